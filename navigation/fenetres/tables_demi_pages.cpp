/*
 * Builds the document-window description for a table shown by halves from a TableDemiPages, and
 * the window class that is built from that description. The description wires in the table's three
 * routines: calculePage fills the cells, affichePage draws PageAffichee from them, and imprimePage
 * prints PageImprimee from them. Each computation runs between the hourglass pointer and the
 * normal one. The cells hold a single page, so a print first overwrites them and then computes the
 * page on show again. The half shown lives only in DecalageVertical.
 */
#include "navigation/fenetres/tables_demi_pages.h"

#include "plateforme/dialogues.h"

namespace {

// A page computed under the hourglass.
void CalculeSousSablier(const TableDemiPages& t, Définitions& d, int page) {
  plateforme::PointeurSablier();
  t.calculePage(d, page);
  plateforme::PointeurNormal();
}

}  // namespace

DescriptionDocument DescriptionTableDemiPages(const TableDemiPages& t) {
  DescriptionDocument f;
  f.nom = t.nom;
  f.titre = t.titre;
  f.largeur = 11910;
  f.hauteur = 8265;
  f.aide = t.aide;
  f.image = {0, 0, 11895, 7935};
  f.boutons = {
      {.nom = "Command1", .legende = "&Imprimer", .place = {600, 7980, 1575, 255},
       .bulle = t.bulleImpression, .action = ActionBouton::Impression},
      {.nom = "Command4", .legende = "<<   Pg. &Préc.", .place = {2880, 7980, 1575, 255},
       .bulle = "Page précédente", .action = ActionBouton::Page, .pas = -1},
      {.nom = "Command3", .legende = "Défilt. &Vertical", .place = {5160, 7980, 1575, 255},
       .bulle = t.bulleDefilement, .action = ActionBouton::Bascule},
      {.nom = "Command5", .legende = "Pg. &Suiv   >>", .place = {7440, 7980, 1575, 255},
       .bulle = "Page suivante", .action = ActionBouton::Page, .pas = +1},
      {.nom = "Command2", .legende = "&Retour", .place = {9720, 7980, 1575, 255},
       .bulle = "Retour à l'écran principal", .action = ActionBouton::Retour},
  };
  // Both page keys toggle the half; neither turns the page.
  f.pageHaut = "Command3";
  f.pageBas = "Command3";
  f.calcul = Moment::PremiereActivation;
  f.calculAChaquePage = true;
  // The page computed for display is always PageAffichee, read from the block at the time of the
  // call.
  f.calcule = [t](FenetreDocument& w) { CalculeSousSablier(t, w.Bloc(), w.Bloc().PageAffichee); };
  f.lectureImprimante = Moment::Chargement;
  f.titreDocument = "Veltaris – Tables de navigation";
  f.lignesGarde[0] = t.ligneGarde;
  f.pages = VariablePage<&Définitions::PageAffichee>(1, t.nombrePages);
  f.pages.auChargement = 1;
  // The half: 0 the first rows, anything else the second.
  f.moitie.lit = [](const Définitions& d) { return d.DecalageVertical == 0 ? 0 : 1; };
  f.moitie.ecrit = [t](Définitions& d, int moitie) {
    // Choosing the second half always writes the table's own secondeMoitie, whatever offset was
    // there before.
    d.DecalageVertical = moitie == 0 ? int16_t{0} : t.secondeMoitie;
  };
  f.moitie.premiere = 0;
  f.moitie.nombre = 2;
  f.moitie.auChargement = 0;
  f.dessine = [t](FenetreDocument& w) { t.affichePage(*w.Picture1, w.Bloc()); };
  f.imprimePage = [t](FenetreDocument& w, int page) {
    Définitions& d = w.Bloc();
    // This is set before imprimePage, because the print routine reads PageImprimee rather than the
    // page argument.
    d.PageImprimee = static_cast<int16_t>(page);
    CalculeSousSablier(t, d, page);
    t.imprimePage(d, &w);  // the print frame shows the hourglass
    // The cells hold the page on show again; its drawing is left as it is.
    CalculeSousSablier(t, d, d.PageAffichee);
  };
  return f;
}

// Each button is looked up by the name DescriptionTableDemiPages gave it, so these names must
// match that list.
FenetreTableDemiPages::FenetreTableDemiPages(Définitions& d, const TableDemiPages& table,
                                             QWidget* proprietaire)
    : FenetreDocument(d, DescriptionTableDemiPages(table), proprietaire) {
  Command1 = Bouton(QStringLiteral("Command1"));
  Command2 = Bouton(QStringLiteral("Command2"));
  Command3 = Bouton(QStringLiteral("Command3"));
  Command4 = Bouton(QStringLiteral("Command4"));
  Command5 = Bouton(QStringLiteral("Command5"));
}
