/*
 * Describes the cos(latitude) window for FenetreDocument: two buttons, the table computed once at
 * load, drawn from its cells and printed as a single page after a title page. The constructor
 * fetches both buttons by the names given in the description.
 */
#include "navigation/fenetres/facteur_cos_lat_fenetre.h"

#include "navigation/facteur_cos_lat.h"
#include "navigation/fenetres/page_facteur_cos_lat.h"

namespace {

constexpr int ContexteAide = 30;

DescriptionDocument Decrit() {
  DescriptionDocument f;
  f.nom = "FacteurCosLat";
  f.titre = " Tables donnant Cos (Latitude) et 1/Cos (Latitude)";
  f.largeur = 11910;
  f.hauteur = 8265;
  f.aide = ContexteAide;
  // Wider than the window: the page takes its left part, up to x = 10318.
  f.image = {0, 0, 30271, 7915};
  f.boutons = {
      {.nom = "Command2", .legende = "&Impression", .place = {3000, 7960, 1455, 270},
       .bulle = "Impression des tables", .action = ActionBouton::Impression},
      {.nom = "Command1", .legende = "&Retour", .place = {7560, 7960, 1335, 270},
       .bulle = "Retour à l'écran principal", .action = ActionBouton::Retour},
  };
  // CalculeTable reads nothing from the block, so one computation at load serves every redraw and
  // print.
  f.calcul = Moment::Chargement;
  f.calcule = [](FenetreDocument& w) { facteur_cos_lat::CalculeTable(w.Bloc()); };
  f.lectureImprimante = Moment::Chargement;
  f.titreDocument = "Veltaris – Tables de navigation";
  f.lignesGarde[0] = "Tables donnant";
  f.lignesGarde[1] = "Cos(Latitude) et";
  f.lignesGarde[2] = "1/Cos(Latitude)";
  f.dessine = [](FenetreDocument& w) { facteur_cos_lat::AfficheTable(*w.Picture1, w.Bloc()); };
  // The page number is ignored, because the document has one page only.
  f.imprimePage = [](FenetreDocument& w, int) { facteur_cos_lat::ImprimeTable(w.Bloc(), &w); };
  return f;
}

}  // namespace

FacteurCosLat::FacteurCosLat(Définitions& d, QWidget* proprietaire)
    : FenetreDocument(d, Decrit(), proprietaire) {
  Command1 = Bouton(QStringLiteral("Command1"));
  Command2 = Bouton(QStringLiteral("Command2"));
}
