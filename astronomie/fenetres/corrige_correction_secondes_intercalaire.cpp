#include "astronomie/fenetres/corrige_correction_secondes_intercalaire.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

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
    : FenetreCorrectionsTT(d, Modele()) {
  Label1 = Etiquette(QStringLiteral("Label1"));
  Command1 = Bouton(QStringLiteral("Command1"));
  Command2 = Bouton(QStringLiteral("Command2"));
  if (const auto o = LitObservation(d_.EnregistrementSelectionne, erreurLecture_)) {
    lue_ = true;
    Label1->setText(QString::fromStdString(QuestionCorrectionTT(d_, *o)));
  }
  Command1->setEnabled(lue_);

  connect(Command1, &QPushButton::clicked, this, [this] {
    plateforme::OuvreModal(new EffectueCorrectionSecondesIntercalaire(d_), this);
    // Corrected or not, the question is answered.
    done(QDialog::Accepted);
  });
  connect(Command2, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
}

void CorrigeCorrectionSecondesIntercalaire::Activation() {
  plateforme::Dialogue::Activation();
  if (!lue_ && isVisible()) {
    Signale(erreurLecture_);
    QTimer::singleShot(0, this, [this] { done(QDialog::Rejected); });
  }
}
