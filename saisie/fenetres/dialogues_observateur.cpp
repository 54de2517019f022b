/*
 * Describes the observer's and sextant's dialogs as data and binds them to the generic classes.
 * The height-of-eye, collimation and instrumental-altitude dialogs are MembreBarres values: each
 * holds a form, its bars, and the two conversions between a stored value and bar positions. The
 * limb dialog is a plain form of two options that ChoixBordExercice reads and sets itself. Fenetre
 * lays out every form from the shared Valider/Annuler rows followed by its own controls. Each
 * derived constructor builds its description, passes it to its base, then keeps named pointers to
 * what the base created.
 */
#include "saisie/fenetres/dialogues_observateur.h"

#include "saisie/reglages_exercice.h"

namespace {

using namespace plateforme;
using G = GenreControle;

// One help context per form, passed to Fenetre as its aide field.
constexpr int ContexteCollimation = 3000;
constexpr int ContexteOeil = 3001;
constexpr int ContexteHauteurInstrumentale = 3002;
constexpr int ContexteBord = 3003;

// nom must equal the BarreDialogue.barre of the same bar, because DialogueBarres finds the bar by
// that name.
Controle Barre(const char* nom, RectT place) {
  return {.genre = G::BarreV, .nom = nom, .place = place, .style = Inversee};
}

// A bordered value label on the field background. Single-bar dialogs centre it; the degree and
// minute labels align left.
Controle Valeur(const char* nom, RectT place, const char* bulle, Alignement alignement) {
  return {.genre = G::Etiquette,
          .nom = nom,
          .place = place,
          .fond = RoleChamp,
          .bulle = bulle,
          .style = Bordure,
          .alignement = alignement};
}

Formulaire Fenetre(const char* nom, const char* titre, double largeur, double hauteur, int aide,
                   std::vector<Controle> boutons, const std::vector<Controle>& autres) {
  // boutons is taken by value and moved in, so the Valider/Annuler rows head controles and the
  // other controls are appended after them.
  Formulaire f{.nom = nom, .titre = titre, .largeur = largeur, .hauteur = hauteur, .aide = aide};
  // Tab order: the buttons, then the bars or the options.
  f.controles = std::move(boutons);
  f.controles.insert(f.controles.end(), autres.begin(), autres.end());
  return f;
}

// Takes one bar from 0 to PositionHauteurOeilMaximale. positions and valeur are the two directions
// of one conversion. p[0] always exists because PrendValeur pushes one value per bar.
MembreBarres Oeil() {
  return {
      .formulaire = Fenetre(
          "ChoixOeilExercice", " Choix de la hauteur de l'œil", 3975, 1095, ContexteOeil,
          BoutonsDialogueExercice({240, 600, 1455, 375}, {2280, 600, 1335, 375},
                                  "Valide la hauteur de l'œil sélectionnée"),
          {Barre("VScroll1", {2760, 120, 135, 300}),
           Valeur("Label1", {1320, 120, 1455, 285}, "Sélectionnez ici la hauteur de l'œil",
                  Alignement::Centre)}),
      .barres = {{"VScroll1", "Label1", PositionHauteurOeilMaximale, TexteHauteurOeilPosition}},
      .positions =
          [](const Définitions& d) {
            return std::vector<int>{PositionHauteurOeil(d.HauteurOeil)};
          },
      .valeur = [](Définitions& d,
                   const std::vector<int>& p) { d.HauteurOeil = HauteurOeilPosition(p[0]); },
  };
}

// Same single-bar shape as Oeil. The value from CollimationPosition is cast to float before it is
// stored in Collimation.
MembreBarres Collimation() {
  return {
      .formulaire = Fenetre(
          "ChoixCollimationExercice", " Choix de la collimation", 2925, 1095, ContexteCollimation,
          BoutonsDialogueExercice({240, 600, 1095, 375}, {1560, 600, 1095, 375},
                                  "Valide la collimation sélectionnée"),
          {Barre("VScroll1", {1680, 120, 135, 300}),
           Valeur("Label1", {1200, 120, 495, 285}, "Sélectionnez ici la collimation",
                  Alignement::Centre)}),
      .barres = {{"VScroll1", "Label1", PositionCollimationMaximale, TexteCollimationPosition}},
      .positions =
          [](const Définitions& d) {
            return std::vector<int>{PositionCollimation(d.Collimation)};
          },
      .valeur =
          [](Définitions& d, const std::vector<int>& p) {
            d.Collimation = static_cast<float>(CollimationPosition(p[0]));
          },
  };
}

// Takes two bars: degrees 0 to 90 and minutes 0 to 59. At opening DecomposeDegres splits
// HauteurInstrumentaleSaisie into degrees and minutes. On validation ComposeDegres rebuilds it
// from p[0] and p[1]; bars at 45 and 30 give ComposeDegres(45, 30).
MembreBarres HauteurInstrumentale() {
  return {
      .formulaire = Fenetre(
          "ChoixHauteurInstrumentaleExercice", " Entrée de la hauteur instrumentale (hi)", 4635,
          1320, ContexteHauteurInstrumentale,
          BoutonsDialogueExercice({480, 720, 1455, 375}, {2520, 720, 1455, 375},
                                  "Valide la hauteur instrumentale sélectionnée"),
          {Barre("VScroll1", {2160, 240, 135, 300}), Barre("VScroll2", {2640, 240, 135, 300}),
           Valeur("Label1", {1800, 240, 375, 285},
                  "Sélectionnez ici la hauteur instrumentale (degrés)", Alignement::Gauche),
           Valeur("Label2", {2280, 240, 375, 285},
                  "Sélectionnez ici la hauteur instrumentale (minutes)", Alignement::Gauche)}),
      .barres = {{"VScroll1", "Label1", 90, TexteDegresHauteur},
                 {"VScroll2", "Label2", 59, TexteMinutesHauteur}},
      .positions =
          [](const Définitions& d) {
            const DegresMinutes dm = DecomposeDegres(d.HauteurInstrumentaleSaisie);
            return std::vector<int>{dm.degres, dm.minutes};
          },
      .valeur =
          [](Définitions& d, const std::vector<int>& p) {
            d.HauteurInstrumentaleSaisie = ComposeDegres(p[0], p[1]);
          },
  };
}

// A plain Formulaire rather than a MembreBarres, because ChoixBordExercice handles its two options
// itself. The two options share one place shape and stand 480 apart vertically, at 120 and 600.
Formulaire Bord() {
  auto option = [](const char* nom, double haut, const char* texte, const char* bulle) {
    return Controle{.genre = G::Option,
                    .nom = nom,
                    .place = {120, haut, 3135, 255},
                    .texte = texte,
                    .bulle = bulle,
                    // Enter on an option validates.
                    .entree = "Command1"};
  };
  return Fenetre(
      "ChoixBordExercice", " Choix du bord observé", 3405, 1530, ContexteBord,
      BoutonsDialogueExercice({120, 1080, 1455, 255}, {1800, 1080, 1455, 255},
                              "Valide la sélection"),
      {option("Option1", 120, "Bord &supérieur",
              "Cochez cette option si vous avez observé le bord supérieur"),
       option("Option2", 600, "Bord &inférieur",
              "Cochez cette option si vous avez observé le bord inférieur")});
}

}  // namespace

// Members are initialised after the base, so Barres[0] and Etiquettes[0] already exist here.
ChoixOeilExercice::ChoixOeilExercice(Définitions& d, QWidget* proprietaire)
    : DialogueBarres(Oeil(), d, proprietaire), VScroll1(Barres[0]), Label1(Etiquettes[0]) {}

ChoixCollimationExercice::ChoixCollimationExercice(Définitions& d, QWidget* proprietaire)
    : DialogueBarres(Collimation(), d, proprietaire), VScroll1(Barres[0]), Label1(Etiquettes[0]) {}

// VScroll1 holds degrees and VScroll2 minutes because HauteurInstrumentale lists the degree bar
// first.
ChoixHauteurInstrumentaleExercice::ChoixHauteurInstrumentaleExercice(Définitions& d,
                                                                     QWidget* proprietaire)
    : DialogueBarres(HauteurInstrumentale(), d, proprietaire),
      VScroll1(Barres[0]),
      VScroll2(Barres[1]),
      Label1(Etiquettes[0]),
      Label2(Etiquettes[1]) {}

// By the time BordObserve is tested, the base constructor has read the record into d_.
ChoixBordExercice::ChoixBordExercice(Définitions& d, QWidget* proprietaire)
    : DialogueExercice(Bord(), d, proprietaire) {
  // Both options are looked up before one is checked: BordObserve 1 checks Option1, any other
  // value checks Option2.
  Option1 = Option(QStringLiteral("Option1"));
  Option2 = Option(QStringLiteral("Option2"));
  (d_.BordObserve == 1 ? Option1 : Option2)->setChecked(true);
}

// Any state other than Option1 checked stores 0.
void ChoixBordExercice::PrendValeur() { d_.BordObserve = Option1->isChecked() ? 1 : 0; }
