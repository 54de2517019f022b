#include "astronomie/fenetres/corrige_correction_secondes_intercalaire.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "astronomie/fenetres/effectue_correction_secondes_intercalaire.h"

CorrigeCorrectionSecondesIntercalaire::CorrigeCorrectionSecondesIntercalaire(Définitions& d)
    : FenetreCorrectionsTT(d, "CorrigeCorrectionSecondesIntercalaire",
                           QStringLiteral(" Ajustement de T.A.I. - U.T.C."), 4485, 1815, 8.25) {
  Label1 = Etiquette(this, "Label1", QString(), 360, 240, 3735, 735, 8.25, true, true);
  Command1 = Bouton(this, "Command1", QStringLiteral("&Corriger"), 480, 1320, 1575, 255,
                    "Cliquez ici pour corriger l'observation");
  Command2 = Bouton(this, "Command2", QStringLiteral("&Annuler"), 2400, 1320, 1575, 255,
                    "Cliquez ici pour fermer la fenêtre et revenir à l'écran précédent");
  FixeAnnulation(Command2);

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
  FenetreCorrectionsTT::Activation();
  if (!lue_ && isVisible()) {
    Signale(erreurLecture_);
    QTimer::singleShot(0, this, [this] { done(QDialog::Rejected); });
  }
}
