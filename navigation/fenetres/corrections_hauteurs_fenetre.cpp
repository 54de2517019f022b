/*
 * Describes the altitude-correction tables window as a DescriptionDocument for FenetreDocument:
 * four buttons, one computation of every text at load under the hourglass, screen paging through
 * PageAffichee and printing page by page. The constructor then fetches the buttons into its
 * pointers by name, so each name given to Bouton must match an entry of f.boutons.
 */
#include "navigation/fenetres/corrections_hauteurs_fenetre.h"

#include "navigation/corrections_hauteurs.h"
#include "navigation/fenetres/pages_corrections_hauteurs.h"

namespace {

constexpr int ContexteAide = 26;

DescriptionDocument Decrit() {
  using namespace corrections_hauteurs;
  DescriptionDocument f;
  f.nom = "CorrectionsHauteurs";
  f.titre = " Tables de correction des hauteurs observées";
  f.largeur = 11910;
  f.hauteur = 8265;
  f.aide = ContexteAide;
  f.image = {0, 0, 11895, 7915};
  f.boutons = {
      {.nom = "Command2", .legende = "&Impression", .place = {600, 7960, 1815, 270},
       .bulle = "Imprimer les tables", .action = ActionBouton::Impression},
      {.nom = "Command4", .legende = "Page &Précédente", .place = {3480, 7960, 1815, 270},
       .bulle = "Page précédente", .action = ActionBouton::Page, .pas = -1},
      // The caption's first ampersand is kept as the window has always had it.
      {.nom = "Command3", .legende = "Page &Suivante", .place = {6600, 7960, 1815, 270},
       .bulle = "Page suivante", .action = ActionBouton::Page, .pas = +1},
      {.nom = "Command1", .legende = "&Retour", .place = {9480, 7960, 1815, 270},
       .bulle = "Retour à l'écran principal", .action = ActionBouton::Retour},
  };
  // Page Up and Page Down act as Command4 and Command3, so the keys step by -1 and +1 like the
  // buttons.
  f.pageHaut = "Command4";
  f.pageBas = "Command3";
  // Every text of the document once, under the arrow with hourglass; paging only redraws.
  f.calcul = Moment::Chargement;
  f.sablier = true;
  f.calcule = [](FenetreDocument& w) { CalculeTablesCorrections(w.Bloc()); };
  f.lectureImprimante = Moment::Chargement;
  f.titreDocument = "Veltaris – Tables de navigation";
  f.lignesGarde[0] = "Tables de corrections";
  f.lignesGarde[1] = "Pour les";
  f.lignesGarde[2] = "Hauteurs observées";
  // PageAffichee runs from 1 to NombrePagesEcran and is reset to 1 whenever the window loads.
  f.pages = VariablePage<&Définitions::PageAffichee>(1, NombrePagesEcran);
  f.pages.auChargement = 1;
  f.dessine = [](FenetreDocument& w) {
    AffichePage(*w.Picture1, w.Bloc(), w.Bloc().PageAffichee);
  };
  f.imprimePage = [](FenetreDocument& w, int page) {
    // The printed page is recorded in the shared block as well as passed on, so code that reads
    // PageImprimee from the block sees the page being printed.
    w.Bloc().PageImprimee = static_cast<int16_t>(page);
    ImprimePageCorrections(w.Bloc(), &w, page);
  };
  return f;
}

}  // namespace

CorrectionsHauteurs::CorrectionsHauteurs(Définitions& d, QWidget* proprietaire)
    : FenetreDocument(d, Decrit(), proprietaire) {
  Command1 = Bouton(QStringLiteral("Command1"));
  Command2 = Bouton(QStringLiteral("Command2"));
  Command3 = Bouton(QStringLiteral("Command3"));
  Command4 = Bouton(QStringLiteral("Command4"));
}
