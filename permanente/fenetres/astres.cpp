/*
 * Describes the corrections window to the document frame: its size, three buttons, title-page
 * lines, and the callbacks that compute, draw and print the two tables. Both tables go into the
 * cells once at load, and drawing and printing only read them after that. The caption of Command3
 * is the page switch's only state: LuneAffichee reads it, the click swaps it and redraws, and the
 * draw callback picks its page from it.
 */
#include "permanente/fenetres/astres.h"

#include "permanente/corrections_astres.h"
#include "permanente/fenetres/pages_corrections_astres.h"

namespace {

constexpr int ContexteAide = 23;

// The caption over the Moon page, which names the planet page.
constexpr const char* LegendeAstresErrants = "&Astres errants";
constexpr const char* LegendeLune = "&Lune";

// True while the caption reads "&Astres errants": the Moon page is on show and the button offers
// the planet page.
bool LuneAffichee(FenetreDocument& w) {
  return w.Bouton(QStringLiteral("Command3"))->text() == QString::fromUtf8(LegendeAstresErrants);
}

DescriptionDocument Decrit() {
  DescriptionDocument f;
  f.nom = "Astres";
  f.titre =
      " Corrections à l'heure de passage, levers et couchers pour la Lune et les astres errants";
  f.largeur = 11910;
  f.hauteur = 8340;
  f.aide = ContexteAide;
  f.image = {0, 0, 11895, 7935};
  f.boutons = {
      {.nom = "Command2",
       .legende = "&Impression",
       .place = {1560, 7985, 1455, 255},
       .bulle = "Imprimer les tables",
       .action = ActionBouton::Impression},
      {.nom = "Command3",
       .legende = LegendeAstresErrants,
       .place = {4800, 7985, 2175, 255},
       .bulle = "Afficher les corrections pour les couchers, levers et passages de la Lune",
       .action = ActionBouton::Autre,
       .clic =
           [](FenetreDocument& w) {
             QPushButton* bouton = w.Bouton(QStringLiteral("Command3"));
             // The caption is swapped before Dessine because the drawing reads the page from the
             // caption. Over the Moon page the caption becomes "&Lune", and the planet page is
             // drawn.
             w.FixeLegende(bouton,
                           QString::fromUtf8(LuneAffichee(w) ? LegendeLune : LegendeAstresErrants));
             w.Dessine();
           },
       .bullesSelonLegende = {{LegendeAstresErrants,
                               "Afficher les corrections pour les passages des astres errants"}}},
      {.nom = "Command1",
       .legende = "&Retour",
       .place = {8760, 7985, 1575, 255},
       .bulle = "Retour à l'écran principal",
       .action = ActionBouton::Retour},
  };
  // Both tables once; switching and printing read the same cells.
  f.calcul = Moment::Chargement;
  f.calcule = [](FenetreDocument& w) { CalculeCorrectionsAstres(w.Bloc()); };
  f.lectureImprimante = Moment::Chargement;
  f.titreDocument = "Veltaris – Partie permanente";
  f.lignesGarde[0] = "Tables d'interpolation";
  f.lignesGarde[1] = "Aux passages";
  f.lignesGarde[2] = "Levers et couchers";
  f.dessine = [](FenetreDocument& w) {
    if (LuneAffichee(w))
      corrections_astres::AfficheCorrectionsLune(*w.Picture1, w.Bloc());
    else
      corrections_astres::AfficheCorrectionsAstresErrants(*w.Picture1, w.Bloc());
  };
  // Page 1 the planets, page 2 the Moon (the Moon first when double-sided).
  f.imprimePage = [](FenetreDocument& w, int page) {
    // Printing goes by the page number, not the caption, so a run prints both tables whatever page
    // is on show.
    if (page == PageLune)
      corrections_astres::ImprimeCorrectionsLune(w.Bloc(), &w);
    else
      corrections_astres::ImprimeCorrectionsAstresErrants(w.Bloc(), &w);
  };
  return f;
}

}  // namespace

// Bouton is called only after the base constructor has been given the description from Decrit,
// which names the three buttons.
Astres::Astres(Définitions& d, QWidget* proprietaire) : FenetreDocument(d, Decrit(), proprietaire) {
  Command1 = Bouton(QStringLiteral("Command1"));
  Command2 = Bouton(QStringLiteral("Command2"));
  Command3 = Bouton(QStringLiteral("Command3"));
}
