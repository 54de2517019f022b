/*
 * Builds the star choice dialog and ties its three order options to the drop-down list. The
 * constructor checks the option for the order the record opened with; that fires its toggled
 * signal, so Classe runs and the list is filled before the dialog shows. Classe stores the order
 * in d_, rebuilds liste_ and the combo from ListeEtoiles, and saves the record. PrendValeur turns
 * the combo's current row back into a star number through liste_.etoiles, so the combo rows and
 * liste_.etoiles must stay in the same order.
 */
#include "saisie/fenetres/choix_etoile_exercice.h"

namespace {

plateforme::Formulaire Modele(int contexte) {
  using namespace plateforme;
  using G = GenreControle;
  // The three options share the left edge 240, the width 4095 and the height 255; they differ only
  // in top (240, 720, 1200, so 480 twips apart), name, text and tooltip.
  auto option = [](const char* nom, double haut, const char* texte, const char* bulle) {
    return Controle{
        .genre = G::Option, .nom = nom, .place = {240, haut, 4095, 255}, .texte = texte,
        .bulle = bulle};
  };
  Formulaire f{.nom = "ChoixEtoileExercice",
               .titre = " Choix de l'étoile observée",
               .largeur = 4575,
               .hauteur = 2985,
               .aide = contexte};
  // Tab order: the list, the buttons, the options.
  f.controles = {{.genre = G::Liste,
                  .nom = "Combo1",
                  .place = {240, 1680, 4095, 315},
                  .bulle = "Sélectionnez l'étoile dans cette liste",
                  .entree = "Command1"}};
  // The buttons are appended after the list, which puts them second in the tab order.
  for (const Controle& c : BoutonsDialogueExercice({480, 2280, 1575, 375}, {2520, 2280, 1575, 375},
                                                   "Valider la sélection",
                                                   "Annuler la procédure en cours"))
    f.controles.push_back(c);
  f.controles.push_back(option("Option1", 240, "Classement par &Nom",
                               "Cochez cette option pour classer les étoiles par nom"));
  f.controles.push_back(option("Option2", 720, "Classement par &Constellation",
                               "Cochez cette option pour classer les étoiles par constellation"));
  f.controles.push_back(option("Option3", 1200, "Classement par ascension &Droite",
                               "Cochez cette option pour classer les étoiles par ascension droite"));
  return f;
}

}  // namespace

ChoixEtoileExercice::ChoixEtoileExercice(Définitions& d, QWidget* proprietaire)
    : DialogueExercice(Modele(d.ContexteAideCourant), d, proprietaire) {
  Option1 = Option(QStringLiteral("Option1"));
  Option2 = Option(QStringLiteral("Option2"));
  Option3 = Option(QStringLiteral("Option3"));
  Combo1 = Liste(QStringLiteral("Combo1"));
  // Choosing an order, by the user or at loading, fills the list.
  connect(Option1, &QRadioButton::toggled, this, [this](bool b) {
    if (b) Classe(ClassementParNom);
  });
  connect(Option2, &QRadioButton::toggled, this, [this](bool b) {
    if (b) Classe(ClassementParConstellation);
  });
  connect(Option3, &QRadioButton::toggled, this, [this](bool b) {
    if (b) Classe(ClassementParAscensionDroite);
  });
  // Any order other than by name or by constellation checks Option3. Checking a button fires
  // toggled(true), which fills the list here.
  const int16_t classement = ClassementOuvert(d_.ClassementEtoiles);
  (classement == ClassementParNom           ? Option1
   : classement == ClassementParConstellation ? Option2
                                              : Option3)
      ->setChecked(true);
  Combo1->setFocus();
}

void ChoixEtoileExercice::Classe(int16_t classement) {
  d_.ClassementEtoiles = classement;
  liste_ = ListeEtoiles(d_, classement);
  Combo1->clear();
  for (const std::string& ligne : liste_.lignes) Combo1->addItem(QString::fromStdString(ligne));
  // liste_.selection places the list on the exercise's star.
  Combo1->setCurrentIndex(liste_.selection);
  // Nothing to choose in an empty list.
  Command1->setEnabled(!liste_.etoiles.empty());
  Enregistre();
}

void ChoixEtoileExercice::PrendValeur() {
  const int i = Combo1->currentIndex();
  // A row of -1, as in an empty combo, or a row past liste_.etoiles leaves both star fields
  // unchanged.
  if (i < 0 || i >= static_cast<int>(liste_.etoiles.size())) return;
  d_.NumeroEtoile = liste_.etoiles[static_cast<std::size_t>(i)];
  d_.EtoileExercice = d_.NumeroEtoile;
}
