// The window of the star catalogue of a year: the star table computed once, at the first
// activation, behind AttenteEtoiles; then one page at a time of the two star lists (by name, by
// constellation) or of the catalogue (hour angles or declinations, 28 stars a page); the whole
// catalogue printed after a title page: the two name pages, the constellation pages, then the
// hour-angle and declination pages of each 45 stars.
// Before: Annee (the chosen year), NombreEtoiles. Nothing is read after it closes.
#pragma once

#include <QPushButton>

#include <string>
#include <vector>

#include "astronomie/definitions.h"
#include "commun/fenetres/fenetre_document.h"
#include "etoiles/fenetres/pages_catalogue.h"
#include "etoiles/listes_etoiles.h"

class CatalogueEtoile : public FenetreDocument {
 public:
  CatalogueEtoile(Définitions& d, QWidget* proprietaire);

  // The screen pages; each clears Picture1 and draws the page of the state, and sets the
  // caption of the button that offers the other list or view.
  void AfficheClassementNom();
  void AfficheClassementConstellation();
  void AfficheAscensionsVerses();
  void AfficheDeclinaisons();
  // The printed pages, one job each through the print frame.
  void ImprimeClassementNom();
  void ImprimeClassementConstellation();
  void ImprimeAscensionsVerses();
  void ImprimeDeclinaisons();

  // The buttons.
  void PageSuivante();    // Command3
  void PagePrecedente();  // Command5
  void AfficheVue();      // Command4
  void AfficheListe();    // Command7

  QPushButton* Command1 = nullptr;  // "&Retour"
  QPushButton* Command2 = nullptr;  // "&Impression"
  QPushButton* Command3 = nullptr;  // "Page &Suivante"
  QPushButton* Command4 = nullptr;  // "&Ascensions verses" / "&Déclinaisons"
  QPushButton* Command5 = nullptr;  // "Page &Précédente"
  QPushButton* Command7 = nullptr;  // "&Constellations" / "Recherche par &Nom"

  // One page of the print run.
  struct PageDuCatalogue {
    enum class Genre { Noms, Constellations, AscensionsVerses, Declinaisons };
    Genre genre;
    int decalage = 0;      // Noms: the first entry (0, 74)
    std::string suivante;  // Constellations: the group before the page
    int page = 0;          // the catalogue page (1 to ⌈N / 45⌉)
  };
  // The print order, single-sided: the name pages, the constellation pages (where the walk of
  // the index ends each printed page), then for each 45 stars their hour angles and their
  // declinations.
  std::vector<PageDuCatalogue> OrdreImpression();

 private:
  static DescriptionDocument Decrit(CatalogueEtoile* w);
  // The first activation's computation; false when the window must close.
  bool CalculeTable();
  // Closes the window after the message (deferred: the activation is running).
  void Abandonne(const std::string& message);
  // An index read for a drawing: a missing or short file is said once per opening.
  listes::Index Index(listes::Liste liste);
  bool VueAscensionsVerses() const;  // the hour-angle view is the one shown (or last shown)
  void PageCatalogueDessinee(VueCatalogue vue);

  bool abandon_ = false;
  bool indexSignale_[2] = {false, false};
  std::vector<PageDuCatalogue> impression_;
};
