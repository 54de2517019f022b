#include "astronomie/fenetres/supprime_correction_secondes_intercalaire.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

SupprimeCorrectionSecondesIntercalaire::SupprimeCorrectionSecondesIntercalaire(Définitions& d)
    : FenetreCorrectionsTT(d, "SupprimeCorrectionSecondesIntercalaire",
                           QStringLiteral("Suppression d'une observation de T.A.I. - U.T.C."), 4230,
                           1590, 8.25) {
  Label1 = Etiquette(this, "Label1", QString(), 240, 240, 3735, 615, 8.25, false, false);
  Command1 = Bouton(this, "Command1", QStringLiteral("&Supprimer"), 360, 1200, 1575, 255,
                    "Confirme la suppression");
  Command2 = Bouton(this, "Command2", QStringLiteral("&Annuler"), 2280, 1200, 1575, 255,
                    "Annule la suppression");
  FixeAnnulation(Command2);

  if (const auto o = LitObservation(d_.EnregistrementSelectionne, erreurLecture_)) {
    lue_ = true;
    Label1->setText(QString::fromStdString(QuestionSuppressionTT(d_, *o)));
  }
  Command1->setEnabled(lue_);

  connect(Command1, &QPushButton::clicked, this, [this] { Supprimer(); });
  connect(Command2, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
}

void SupprimeCorrectionSecondesIntercalaire::Activation() {
  FenetreCorrectionsTT::Activation();
  if (!lue_ && isVisible()) {
    Signale(erreurLecture_);
    QTimer::singleShot(0, this, [this] { done(QDialog::Rejected); });
  }
}

void SupprimeCorrectionSecondesIntercalaire::Supprimer() {
  const auto r = SupprimeObservationTT(d_.EnregistrementSelectionne);
  switch (r.issue) {
    case IssueEditionTT::Enregistree: done(QDialog::Accepted); return;
    case IssueEditionTT::ObservationAbsente:
      Signale(r);
      done(QDialog::Rejected);
      return;
    case IssueEditionTT::DateDejaEnregistree:
    case IssueEditionTT::ValeurNonEntiere:
    case IssueEditionTT::ErreurFichier:
      // The old file is kept; the dialog stays open to try again or give up.
      Signale(r);
      return;
  }
}
