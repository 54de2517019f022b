#include "astronomie/fenetres/supprime_correction_secondes_intercalaire.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

plateforme::Formulaire Modele() {
  using namespace editeur_tt;
  return {
      .nom = "SupprimeCorrectionSecondesIntercalaire",
      .titre = "Suppression d'une observation de T.A.I. - U.T.C.",
      .largeur = 4230,
      .hauteur = 1590,
      .controles =
          {
              Etiquette("Label1", "", {240, 240, 3735, 615}, 8.25, false, false),
              Bouton("Command1", "&Supprimer", {360, 1200, 1575, 255}, "Confirme la suppression"),
              Bouton("Command2", "&Annuler", {2280, 1200, 1575, 255}, "Annule la suppression",
                     plateforme::Role::Annulation),
          },
  };
}

}  // namespace

SupprimeCorrectionSecondesIntercalaire::SupprimeCorrectionSecondesIntercalaire(Définitions& d)
    : FenetreCorrectionsTT(d, Modele()) {
  Label1 = Etiquette(QStringLiteral("Label1"));
  Command1 = Bouton(QStringLiteral("Command1"));
  Command2 = Bouton(QStringLiteral("Command2"));
  if (const auto o = LitObservation(d_.EnregistrementSelectionne, erreurLecture_)) {
    lue_ = true;
    Label1->setText(QString::fromStdString(QuestionSuppressionTT(d_, *o)));
  }
  Command1->setEnabled(lue_);

  connect(Command1, &QPushButton::clicked, this, [this] { Supprimer(); });
  connect(Command2, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
}

void SupprimeCorrectionSecondesIntercalaire::Activation() {
  plateforme::Dialogue::Activation();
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
