/*
 * Builds the delete dialog from a fixed form and, on "&Supprimer", deletes record number
 * EnregistrementSelectionne through SupprimeObservationTT. The base FenetreObservationTT has
 * already read that record and given Label1 its question text (QuestionSuppressionTT) before the
 * constructor body runs, so Command1 exists and is enabled only for a record that was read. The
 * outcome of the deletion decides whether the dialog closes accepted, closes rejected after a
 * message, or stays open.
 */
#include "astronomie/fenetres/supprime_correction_secondes_intercalaire.h"

#include <QPushButton>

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
    : FenetreObservationTT(d, Modele(), QuestionSuppressionTT) {
  // Only Command1 is connected here; Command2 carries the cancel role in the form, so it and
  // Escape close the dialog.
  connect(Command1, &QPushButton::clicked, this, [this] { Supprimer(); });
}

void SupprimeCorrectionSecondesIntercalaire::Supprimer() {
  const auto r = SupprimeObservationTT(d_.EnregistrementSelectionne);
  switch (r.issue) {
    case IssueEditionTT::Enregistree: done(QDialog::Accepted); return;
    // A record already gone cannot be deleted by trying again, so the box is shown and the dialog
    // closes rejected rather than staying open.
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
