/*
 * Question dialog shown before a correction. The base FenetreObservationTT reads the selected
 * observation and writes the question into Label1. Corriger opens the correction dialog modally,
 * then closes this one as accepted whatever that dialog did.
 */
#include "astronomie/fenetres/corrige_correction_secondes_intercalaire.h"

#include <QPushButton>

#include "astronomie/fenetres/effectue_correction_secondes_intercalaire.h"

namespace {

plateforme::Formulaire Modele() {
  using namespace editeur_tt;
  return {
      .nom = "CorrigeCorrectionSecondesIntercalaire",
      .titre = " Ajustement de T.A.I. - U.T.C.",
      .largeur = 4485,
      .hauteur = 1815,
      .controles =
          {
              Etiquette("Label1", "", {360, 240, 3735, 735}, 8.25, true, true),
              Bouton("Command1", "&Corriger", {480, 1320, 1575, 255},
                     "Cliquez ici pour corriger l'observation"),
              Bouton("Command2", "&Annuler", {2400, 1320, 1575, 255},
                     "Cliquez ici pour fermer la fenêtre et revenir à l'écran précédent",
                     plateforme::Role::Annulation),
          },
  };
}

}  // namespace

CorrigeCorrectionSecondesIntercalaire::CorrigeCorrectionSecondesIntercalaire(Définitions& d)
    : FenetreObservationTT(d, Modele(), QuestionCorrectionTT) {
  connect(Command1, &QPushButton::clicked, this, [this] {
    // The base enables Command1 only when it read the observation, so the correction dialog opens
    // on a number that existed at that read.
    plateforme::OuvreModal(new EffectueCorrectionSecondesIntercalaire(d_), this);
    // Corrected or not, the question is answered.
    done(QDialog::Accepted);
  });
}
