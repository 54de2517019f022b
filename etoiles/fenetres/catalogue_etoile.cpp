/*
 * Runs the star catalogue window. At first activation it checks the star file and fills the table
 * through the wait window. On failure it shows a message and closes rejected; otherwise it shows
 * the name list. ModeCatalogue chooses between the lists and the catalogue pages. The captions of
 * Command7 and Command4 record which list or view is on screen, because each names the other one.
 * DecalageClassementNom, ConstellationSuivante and PageCatalogue give the screen position.
 * Printing first builds the ordered list of pages, then prints each page by setting its own print
 * variable and calling the matching Imprime method.
 */
#include "etoiles/fenetres/catalogue_etoile.h"

#include <QTimer>

#include <algorithm>
#include <cstdlib>

#include "commun/fenetres/impression.h"
#include "etoiles/catalogue_etoiles.h"
#include "etoiles/cellules_catalogue.h"
#include "etoiles/fenetres/attente_etoiles.h"
#include "etoiles/fenetres/pages_listes.h"
#include "plateforme/boite_image.h"
#include "plateforme/dialogues.h"
#include "plateforme/surface.h"

namespace {

// ModeCatalogue holds kClassement while a list (names or constellations) is shown and kResultats
// while a catalogue page is shown; PageSuivante and PagePrecedente branch on it.
const char* const kClassement = "Classement";
const char* const kResultats = "Résultats";
// Captions are compared as text. A caption names the view the button would switch to, so Command7
// reading kLegendeConstellations means the name list is on screen.
const QString kLegendeNom = QStringLiteral("Recherche par &Nom");
const QString kLegendeConstellations = QStringLiteral("&Constellations");
const QString kLegendeAscensions = QStringLiteral("&Ascensions verses");
const QString kLegendeDeclinaisons = QStringLiteral("&Déclinaisons");

// The number of stars the table really holds: a negative NombreEtoiles counts as 0 and anything
// above 282 as 282, matching the fill, which leaves out stars past capacity.
int NombreEtoilesTable(const Définitions& d) {
  return std::clamp<int>(d.NombreEtoiles, 0, catalogue::CapaciteEtoiles);
}

}  // namespace

DescriptionDocument CatalogueEtoile::Decrit(CatalogueEtoile* w) {
  DescriptionDocument f;
  f.nom = "CatalogueEtoile";
  f.titre = " Catalogue d'étoiles";
  f.largeur = 11910;
  f.hauteur = 8265;
  f.aide = 19;
  f.image = {7, 0, 11895, 7915};
  f.boutons = {
      {.nom = "Command2", .legende = "&Impression", .place = {120, 7975, 2055, 255},
       .bulle = "Imprimer le catalogue d'étoiles", .action = ActionBouton::Impression},
      {.nom = "Command5", .legende = "Page &Précédente", .place = {2280, 7975, 1695, 255},
       .bulle = "Afficher la page précédente",
       .clic = [w](FenetreDocument&) { w->PagePrecedente(); }},
      // The list it opens; the tooltip follows the caption, and stays with the design caption.
      // Its letter is N: "&Retour" takes the R.
      {.nom = "Command7", .legende = "Recherche par &nom", .place = {4080, 7975, 1815, 255},
       .clic = [w](FenetreDocument&) { w->AfficheListe(); },
       .bullesSelonLegende = {{"Recherche par &Nom", "Recherche des étoiles par leur nom"},
                              {"&Constellations", "Recherche des étoiles par constellation"}}},
      // The catalogue view it opens.
      {.nom = "Command4", .legende = "&Ascensions verses", .place = {6120, 7975, 1695, 255},
       .bulle = "Affichage de la déclinaison des étoiles du catalogue",
       .clic = [w](FenetreDocument&) { w->AfficheVue(); },
       .bullesSelonLegende = {{"&Ascensions verses",
                               "Affichage de l'ascension verse des étoiles du catalogue"}}},
      {.nom = "Command3", .legende = "Page &Suivante", .place = {7920, 7975, 1695, 255},
       .bulle = "Afficher la page suivante",
       .clic = [w](FenetreDocument&) { w->PageSuivante(); }},
      {.nom = "Command1", .legende = "&Retour", .place = {9720, 7975, 2055, 255},
       .bulle = "Fermer la fenêtre et revenir à l'écran principal",
       .action = ActionBouton::Retour},
  };
  // The PageUp and PageDown keys act as the previous-page and next-page buttons.
  f.pageHaut = "Command5";
  f.pageBas = "Command3";

  // The table once, at the first activation; then the name list from its first entry.
  f.calcul = Moment::PremiereActivation;
  f.lectureImprimante = Moment::PremiereActivation;
  // abandon_ records a failed table so that the drawing step does nothing while the close queued
  // by Abandonne takes effect.
  f.calcule = [w](FenetreDocument&) { w->abandon_ = !w->CalculeTable(); };
  f.dessine = [w](FenetreDocument&) {
    if (w->abandon_) return;
    w->AfficheClassementNom();
    // PageCatalogue is reset to 1 so that the first switch to a catalogue view opens its first
    // page.
    w->Bloc().PageCatalogue = 1;
  };

  f.titreDocument = "Veltaris – Année ";
  f.avecAnnee = true;
  f.lignesGarde[0] = "Catalogue d'étoiles";
  // Each load resets the browsing state: catalogue page 1, the constellation list from its start
  // (empty ConstellationSuivante), list mode, and the name list from offset 0.
  f.chargement = [](FenetreDocument& fenetre) {
    Définitions& d = fenetre.Bloc();
    d.PageCatalogue = 1;
    d.ConstellationSuivante.clear();
    d.ModeCatalogue = kClassement;
    d.DecalageClassementNom = 0;
    FixeLargeursColonnes(d);
  };

  f.imprime = [w](FenetreDocument&) {
    // The print order is rebuilt at every print, so it follows the current star count and indexes;
    // pagesImprimees reports its size.
    w->impression_ = w->OrdreImpression();
    w->Imprime();
  };
  f.pagesImprimees = [w](const Définitions&) { return static_cast<int>(w->impression_.size()); };
  f.imprimePage = [w](FenetreDocument&, int page) {
    // A page number outside 1 to the size of the order prints nothing.
    if (page < 1 || page > static_cast<int>(w->impression_.size())) return;
    const PageDuCatalogue& p = w->impression_[static_cast<size_t>(page - 1)];
    Définitions& d = w->Bloc();
    switch (p.genre) {
      case PageDuCatalogue::Genre::Noms:
        // Each kind of page sets only its own print-side variable before printing, so the screen
        // position (DecalageClassementNom, ConstellationSuivante, PageCatalogue) is left as it
        // was.
        d.DecalageClassementNomImpression = static_cast<int16_t>(p.decalage);
        w->ImprimeClassementNom();
        break;
      case PageDuCatalogue::Genre::Constellations:
        d.ConstellationSuivanteImpression = p.suivante;
        w->ImprimeClassementConstellation();
        break;
      case PageDuCatalogue::Genre::AscensionsVerses:
        d.PageCatalogueImprimee = static_cast<int16_t>(p.page);
        w->ImprimeAscensionsVerses();
        break;
      case PageDuCatalogue::Genre::Declinaisons:
        d.PageCatalogueImprimee = static_cast<int16_t>(p.page);
        w->ImprimeDeclinaisons();
        break;
    }
  };
  return f;
}

CatalogueEtoile::CatalogueEtoile(Définitions& d, QWidget* proprietaire)
    : FenetreDocument(d, Decrit(this), proprietaire) {
  Command1 = Bouton(QStringLiteral("Command1"));
  Command2 = Bouton(QStringLiteral("Command2"));
  Command3 = Bouton(QStringLiteral("Command3"));
  Command4 = Bouton(QStringLiteral("Command4"));
  Command5 = Bouton(QStringLiteral("Command5"));
  Command7 = Bouton(QStringLiteral("Command7"));
}

// ---------------------------------------------------------------------------------------------
// The table

bool CatalogueEtoile::CalculeTable() {
  // The cells hold at most 282 stars, and nothing must be written past the last one.
  const EtatFichierEtoiles etat = VerifieFichierEtoiles();
  // A missing, empty or oversized star file stops before any cell is written, showing the text
  // from MessageFichierEtoiles.
  if (etat != EtatFichierEtoiles::Correct) {
    Abandonne(MessageFichierEtoiles(etat));
    return false;
  }
  // A record that cannot be read also stops the window; the table's cells are then partly empty.
  if (!AttenteEtoiles(Bloc(), this)) {
    Abandonne("     Le fichier des étoiles n'a pas pu être lu en entier.");
    return false;
  }
  return true;
}

// The message box comes first. The rejection is queued on a zero timer, so the dialog closes from
// the event loop after the current activation step has returned.
void CatalogueEtoile::Abandonne(const std::string& message) {
  plateforme::BoiteMessage(QString::fromStdString(message), plateforme::Boutons::OK,
                           plateforme::Icone::Exclamation, QStringLiteral("Catalogue d'étoiles"),
                           {}, 0, false, this);
  QTimer::singleShot(0, this, [this] { done(QDialog::Rejected); });
}

listes::Index CatalogueEtoile::Index(listes::Liste liste) {
  listes::Index index = listes::LitIndex(Bloc(), liste);
  // There is one flag per list (0 for names, 1 for constellations), so an incomplete index is
  // reported once per window rather than on every page turn.
  bool& signale = indexSignale_[liste == listes::Liste::ParNom ? 0 : 1];
  if (!signale && listes::IndexIncomplet(Bloc(), index)) {
    signale = true;
    // The pointer is set back to normal so that the box is not shown under the hourglass.
    plateforme::PointeurNormal();
    plateforme::BoiteMessage(QString::fromStdString(listes::MessageIndex(liste)),
                             plateforme::Boutons::OK, plateforme::Icone::Exclamation,
                             QStringLiteral("Catalogue d'étoiles"), {}, 0, false, this);
  }
  return index;
}

// ---------------------------------------------------------------------------------------------
// Screen pages

void CatalogueEtoile::AfficheClassementNom() {
  Définitions& d = Bloc();
  const listes::Index index = Index(listes::Liste::ParNom);
  const EtoilesPageNom rangees = listes::EtoilesPageNom(d, index, d.DecalageClassementNom);
  plateforme::PointeurSablier();
  // NumeroEtoile becomes the last index entry the page can cover, at most 74 entries from the
  // offset. At offset 0 with 200 entries that is entry 73, and with 50 entries it is entry 49.
  // NumeroEtoile is left unchanged when the index is empty.
  const auto lus =
      std::min<size_t>(index.numeros.size(), static_cast<size_t>(d.DecalageClassementNom) + 74);
  if (lus > 0) d.NumeroEtoile = index.numeros[lus - 1];
  DessinePageListeNom(*Picture1, d, rangees, SupportPage::Ecran);
  Picture1->update();
  // Command7 now offers the constellation list, which is also how the other methods know the name
  // list is shown.
  FixeLegende(Command7, kLegendeConstellations);
  plateforme::PointeurNormal();
}

void CatalogueEtoile::AfficheClassementConstellation() {
  Définitions& d = Bloc();
  const listes::Index index = Index(listes::Liste::ParConstellation);
  plateforme::PointeurSablier();
  const listes::PageConstellations page = listes::PageClassementConstellation(
      d, index, d.ConstellationSuivante, listes::LignesColonneEcran, true);
  DessinePageListeConstellation(*Picture1, d, page, SupportPage::Ecran);
  Picture1->update();
  // The page's last group is kept so that the next call continues after it.
  d.ConstellationSuivante = page.derniere;
  FixeLegende(Command7, kLegendeNom);
  plateforme::PointeurNormal();
}

void CatalogueEtoile::PageCatalogueDessinee(VueCatalogue vue) {
  Définitions& d = Bloc();
  // Screen pages hold 28 stars, so 282 stars give 11 pages (309 / 28 in integer division).
  d.EtoilesParPage = catalogue::EtoilesParPageEcran;
  d.NombrePagesCatalogue = static_cast<int16_t>(
      catalogue::NombrePages(NombreEtoilesTable(d), catalogue::EtoilesParPageEcran));
  FixeLargeursColonnes(d);
  // A page from 1 to the last (at least 1, even with no star).
  d.PageCatalogue = static_cast<int16_t>(
      std::clamp<int>(d.PageCatalogue, 1, std::max<int>(1, d.NombrePagesCatalogue)));
  DessinePageCatalogue(*Picture1, d, vue, SupportPage::Ecran, d.PageCatalogue);
  Picture1->update();
}

void CatalogueEtoile::AfficheAscensionsVerses() {
  FixeLegende(Command4, kLegendeDeclinaisons);
  PageCatalogueDessinee(VueCatalogue::AscensionsVerses);
}

void CatalogueEtoile::AfficheDeclinaisons() {
  FixeLegende(Command4, kLegendeAscensions);
  PageCatalogueDessinee(VueCatalogue::Declinaisons);
}

bool CatalogueEtoile::VueAscensionsVerses() const {
  // The hour-angle view is on screen exactly when Command4 offers the declinations.
  return Command4->text() == kLegendeDeclinaisons;
}

// ---------------------------------------------------------------------------------------------
// Buttons

void CatalogueEtoile::AfficheVue() {
  // The view is the one Command4 currently offers, and each view sets Command4 to the other one,
  // so repeated clicks alternate. The first click shows the hour angles.
  Bloc().ModeCatalogue = kResultats;
  if (Command4->text() == kLegendeDeclinaisons)
    AfficheDeclinaisons();
  else
    AfficheAscensionsVerses();
}

// Back to list mode, showing the list Command7 offers. Once the name list has been drawn, that
// list is the constellations.
void CatalogueEtoile::AfficheListe() {
  Bloc().ModeCatalogue = kClassement;
  if (Command7->text() == kLegendeNom)
    AfficheClassementNom();
  else if (Command7->text() == kLegendeConstellations)
    AfficheClassementConstellation();
}

void CatalogueEtoile::PageSuivante() {
  Définitions& d = Bloc();
  if (d.ModeCatalogue == kResultats) {
    // Catalogue pages wrap around: with 11 pages, the next page after 11 is 1. A count of 0 still
    // gives one page.
    const int pages = std::max<int>(1, d.NombrePagesCatalogue);
    d.PageCatalogue = static_cast<int16_t>(d.PageCatalogue >= pages ? 1 : d.PageCatalogue + 1);
    if (VueAscensionsVerses())
      AfficheAscensionsVerses();
    else
      AfficheDeclinaisons();
  } else if (Command7->text() == kLegendeConstellations) {  // the name list is shown
    // The offset alternates between two values: from 0 it becomes EntreesPageNom, and from
    // EntreesPageNom it goes back to 0.
    d.DecalageClassementNom =
        static_cast<int16_t>(std::abs(listes::EntreesPageNom - d.DecalageClassementNom));
    AfficheClassementNom();
  } else if (Command7->text() == kLegendeNom) {  // the constellation list: its next page
    // Continues after ConstellationSuivante, the last group drawn; AfficheClassementConstellation
    // then moves it forward.
    AfficheClassementConstellation();
  }
}

void CatalogueEtoile::PagePrecedente() {
  Définitions& d = Bloc();
  if (d.ModeCatalogue == kResultats) {
    const int pages = std::max<int>(1, d.NombrePagesCatalogue);
    d.PageCatalogue = static_cast<int16_t>(d.PageCatalogue <= 1 ? pages : d.PageCatalogue - 1);
    if (VueAscensionsVerses())
      AfficheAscensionsVerses();
    else
      AfficheDeclinaisons();
  } else if (Command7->text() == kLegendeConstellations) {
    // Going back from offset 0 gives a negative value, which becomes EntreesPageNom; going back
    // from EntreesPageNom gives 0.
    const int decalage = d.DecalageClassementNom - listes::EntreesPageNom;
    d.DecalageClassementNom =
        static_cast<int16_t>(decalage < 0 ? listes::EntreesPageNom : decalage);
    AfficheClassementNom();
  } else if (Command7->text() == kLegendeNom) {
    // The state that draws the page before the one shown: where the page two back ended.
    const listes::Index index = listes::LitIndex(d, listes::Liste::ParConstellation);
    // This reads the index directly, so going back never shows the incomplete-index message.
    d.ConstellationSuivante = listes::SuivantePagePrecedente(
        listes::FinsPagesConstellations(d, index, listes::LignesColonneEcran),
        d.ConstellationSuivante);
    AfficheClassementConstellation();
  }
}

// ---------------------------------------------------------------------------------------------
// Print

std::vector<CatalogueEtoile::PageDuCatalogue> CatalogueEtoile::OrdreImpression() {
  using G = PageDuCatalogue::Genre;
  Définitions& d = Bloc();
  std::vector<PageDuCatalogue> ordre;
  // Name pages are printed at offsets 0, EntreesPageNom, twice that, and so on, while the offset
  // stays below EntreesListeNom.
  for (int decalage = 0; decalage < listes::EntreesListeNom; decalage += listes::EntreesPageNom)
    ordre.push_back({G::Noms, decalage, {}, 0});
  // The printed constellation pages start after the last group of the page before.
  const listes::Index index = listes::LitIndex(d, listes::Liste::ParConstellation);
  const std::vector<std::string> fins =
      listes::FinsPagesConstellations(d, index, listes::LignesColonneImpression);
  std::string suivante;
  // The k == 0 test keeps at least one constellation page, starting from the empty state, even
  // when no page ends are found. Each later page starts at the end of the one before, so n page
  // ends give n pages.
  for (size_t k = 0; k == 0 || k < fins.size(); ++k) {
    ordre.push_back({G::Constellations, 0, suivante, 0});
    if (k < fins.size()) suivante = fins[k];
  }
  const int pages =
      catalogue::NombrePages(NombreEtoilesTable(d), catalogue::EtoilesParPageImprimee);
  // Each catalogue page is then printed twice, hour angles and then declinations: 282 stars at 45
  // per page give 7 pages, so 14 printed pages.
  for (int p = 1; p <= pages; ++p) {
    ordre.push_back({G::AscensionsVerses, 0, {}, p});
    ordre.push_back({G::Declinaisons, 0, {}, p});
  }
  return ordre;
}

void CatalogueEtoile::ImprimeClassementNom() {
  Définitions& d = Bloc();
  FixeLargeursColonnes(d);
  const listes::Index index = Index(listes::Liste::ParNom);
  const EtoilesPageNom rangees =
      listes::EtoilesPageNom(d, index, d.DecalageClassementNomImpression);
  PageImprimee format;
  format.largeur = LargeurPageListeNom;
  format.hauteur = HauteurPageListe;
  CadreImpression(d, this, format, [&](plateforme::SurfaceImprimante& s) {
    DessinePageListeNom(s, d, rangees, SupportPage::Papier);
  });
}

void CatalogueEtoile::ImprimeClassementConstellation() {
  Définitions& d = Bloc();
  const listes::Index index = Index(listes::Liste::ParConstellation);
  const listes::PageConstellations page = listes::PageClassementConstellation(
      d, index, d.ConstellationSuivanteImpression, listes::LignesColonneImpression, false);
  PageImprimee format;
  format.largeur = LargeurPageListeConstellation;
  format.hauteur = HauteurPageListe;
  CadreImpression(d, this, format, [&](plateforme::SurfaceImprimante& s) {
    DessinePageListeConstellation(s, d, page, SupportPage::Papier);
  });
  // As on screen, the printed position moves on to the page's last group.
  d.ConstellationSuivanteImpression = page.derniere;
}

void CatalogueEtoile::ImprimeAscensionsVerses() {
  Définitions& d = Bloc();
  // Printed pages use 45 stars each through EtoilesParPageImprimee and PageCatalogueImprimee, so
  // printing leaves the screen page count and the current page alone.
  d.EtoilesParPageImprimee = catalogue::EtoilesParPageImprimee;
  FixeLargeursColonnes(d);
  PageImprimee format;
  format.largeur = LargeurPageCatalogue;
  format.hauteur = HauteurPageCatalogue;
  CadreImpression(d, this, format, [&d](plateforme::SurfaceImprimante& s) {
    DessinePageCatalogue(s, d, VueCatalogue::AscensionsVerses, SupportPage::Papier,
                         d.PageCatalogueImprimee);
  });
}

// Prints in the same way as ImprimeAscensionsVerses, but draws the declination view.
void CatalogueEtoile::ImprimeDeclinaisons() {
  Définitions& d = Bloc();
  d.EtoilesParPageImprimee = catalogue::EtoilesParPageImprimee;
  FixeLargeursColonnes(d);
  PageImprimee format;
  format.largeur = LargeurPageCatalogue;
  format.hauteur = HauteurPageCatalogue;
  CadreImpression(d, this, format, [&d](plateforme::SurfaceImprimante& s) {
    DessinePageCatalogue(s, d, VueCatalogue::Declinaisons, SupportPage::Papier,
                         d.PageCatalogueImprimee);
  });
}
