/*
 * Describes the window of the dead-reckoning tables for the document window. Each page is keyed by
 * its first course, RouteEcran, and is computed by tables_estime::CalculePage whenever it is
 * shown. Six buttons print the tables, step 3 degrees (one page) or 12 degrees (four pages), or go
 * back. Printing sets RouteImpression for each printed page and computes from it, so RouteEcran is
 * never touched by a print run.
 */
#include "navigation/fenetres/tables_destime.h"

#include "navigation/cellules_tables_estime.h"
#include "navigation/fenetres/page_tables_estime.h"
#include "plateforme/dialogues.h"
#include "navigation/tables_estime.h"

namespace {

constexpr int ContexteAide = 29;

DescriptionDocument Decrit() {
  DescriptionDocument f;
  f.nom = "TablesDestime";
  f.titre = " Tables de point estimé";
  f.largeur = 11910;
  f.hauteur = 8265;
  f.aide = ContexteAide;
  f.image = {0, 0, 12000, 7915};
  f.boutons = {
      {.nom = "Command2", .legende = "&Impression", .place = {240, 7975, 1800, 255},
       .bulle = "Imprimer les tables de point estimé", .action = ActionBouton::Impression},
      {.nom = "Command3", .legende = "<<  R&etour rapide", .place = {2160, 7975, 1800, 255},
       .bulle = "Retour rapide (12 degrés)", .action = ActionBouton::Page, .pas = -12},
      {.nom = "Command4", .legende = "< Page &Précédente", .place = {4080, 7975, 1800, 255},
       .bulle = "Page précédente", .action = ActionBouton::Page, .pas = -3},
      {.nom = "Command5", .legende = "Page &Suivante >", .place = {6000, 7975, 1800, 255},
       .bulle = "Page suivante", .action = ActionBouton::Page, .pas = +3},
      {.nom = "Command6", .legende = "&Avance Rapide >>", .place = {7920, 7975, 1800, 255},
       .bulle = "Avance rapide (12 degrés)", .action = ActionBouton::Page, .pas = +12},
      {.nom = "Command1", .legende = "&Retour", .place = {9840, 7975, 1800, 255},
       .bulle = "Retour à l'écran principal", .action = ActionBouton::Retour},
  };
  // Only Escape is handled: no page keys.
  // Each page is computed when it is shown, from its first course.
  f.calcul = Moment::Chargement;
  f.calculAChaquePage = true;
  // The window shows the hourglass around the display computation. The print path below sets and
  // restores the pointer itself.
  f.sablier = true;
  f.calcule = [](FenetreDocument& w) { tables_estime::CalculePage(w.Bloc()); };
  f.lectureImprimante = Moment::Chargement;
  f.titreDocument = "Veltaris – Tables de navigation";
  f.lignesGarde[0] = "Tables de point";
  f.lignesGarde[1] = "Estimé";
  // First courses 0, 3 … 87, wrapping both ways (modulo 90).
  f.pages = VariablePage<&Définitions::RouteEcran>(0, 90);
  f.pages.auChargement = 0;
  f.dessine = [](FenetreDocument& w) { tables_estime::AffichePage(*w.Picture1, w.Bloc()); };
  // Page n of the run has the first course 3 (n - 1); the page on show stays as it was.
  f.imprimePage = [](FenetreDocument& w, int page) {
    Définitions& d = w.Bloc();
    // With three courses a page, page 1 starts at course 0 and page 30 starts at 87, the last
    // start the screen uses.
    d.RouteImpression = static_cast<int16_t>(tables_estime::NombreRoutesParPage * (page - 1));
    plateforme::PointeurSablier();
    tables_estime::CalculePageImpression(d);
    plateforme::PointeurNormal();
    // Printing happens only after the computation, because ImprimePage reads the cells just filled
    // from RouteImpression.
    tables_estime::ImprimePage(d, &w);
  };
  return f;
}

}  // namespace

// The buttons are looked up by the names Decrit gave them.
TablesDestime::TablesDestime(Définitions& d, QWidget* proprietaire)
    : FenetreDocument(d, Decrit(), proprietaire) {
  Command1 = Bouton(QStringLiteral("Command1"));
  Command2 = Bouton(QStringLiteral("Command2"));
  Command3 = Bouton(QStringLiteral("Command3"));
  Command4 = Bouton(QStringLiteral("Command4"));
  Command5 = Bouton(QStringLiteral("Command5"));
  Command6 = Bouton(QStringLiteral("Command6"));
}
