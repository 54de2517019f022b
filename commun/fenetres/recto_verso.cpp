/*
 * A two-button dialog for single- or double-sided printing, built from a form model whose name and
 * help context (976 first run, 716 menu) follow `initial`. Activation shows the current mode and
 * makes its button focused and default; a click stores the choice, writes the record only from the
 * menu, and accepts. Closing any other way leaves RectoVerso unchanged, since only Choisit sets
 * it.
 */
#include "commun/fenetres/recto_verso.h"

#include <QLabel>
#include <QPushButton>

#include "astronomie/fenetres/habillage.h"
#include "commun/fenetres/fenetres_reglages.h"

using namespace reglages;

namespace {

plateforme::Formulaire Modele(bool initial) {
  using namespace plateforme;
  using G = GenreControle;
  return {
      .nom = initial ? "PageRectoVersoInitiale" : "PageRectoVerso",
      .titre = " Choix de l'impression recto verso",
      .largeur = 4320,
      .hauteur = 1320,
      .controles =
          {
              {.genre = G::Etiquette,
               .nom = "Label1",
               .place = {120, 120, 3975, 495},
               .police = {.taille = 9.75},
               .style = RetourALaLigne,
               .alignement = Alignement::Centre},
              {.genre = G::Bouton,
               .nom = "Command1",
               .place = {120, 840, 1935, 375},
               .texte = "Impression &simple page",
               .bulle = "Cliquez ici pour passer en impression simple page"},
              {.genre = G::Bouton,
               .nom = "Command2",
               .place = {2160, 840, 1935, 375},
               .texte = "Impression &recto verso",
               .bulle = "Cliquez ici pour passer en impression recto verso"},
          },
      .aide = initial ? 976 : 716,
  };
}

}  // namespace

ChoixRectoVerso::ChoixRectoVerso(Définitions& d, bool initial)
    : plateforme::Dialogue(Modele(initial), HabillageProgramme(d)), d_(d), initial_(initial) {
  mode_ = Etiquette(QStringLiteral("Label1"));
  simple_ = Bouton(QStringLiteral("Command1"));
  rectoVerso_ = Bouton(QStringLiteral("Command2"));
  connect(simple_, &QPushButton::clicked, this, [this] { Choisit(FAUX); });
  connect(rectoVerso_, &QPushButton::clicked, this, [this] { Choisit(VRAI); });
}

void ChoixRectoVerso::Activation() {
  // The base activation runs first; the current mode's button then becomes the default, so Enter
  // keeps the mode as it is.
  plateforme::Dialogue::Activation();
  if (d_.RectoVerso) {
    rectoVerso_->setFocus();
    rectoVerso_->setDefault(true);
    mode_->setText(QStringLiteral("Mode d'impression en cours\u00A0: Impression recto verso."));
  } else {
    simple_->setFocus();
    simple_->setDefault(true);
    mode_->setText(QStringLiteral("Mode d'impression en cours\u00A0: Impression simple page."));
  }
}

void ChoixRectoVerso::Choisit(Drapeau rectoVerso) {
  // The mode is set in the definitions before writing, so the record holds the new choice.
  d_.RectoVerso = rectoVerso;
  if (!initial_) Enregistre(d_, this);
  accept();
}
