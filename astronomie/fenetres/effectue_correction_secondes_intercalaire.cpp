/*
 * Correction dialog. The base reads the selected observation and writes its title text into
 * Label1; the constructor shows the stored value both as the old value and as the starting text of
 * Text2. Corriger sends the typed text with the selected number to CorrigeObservationTT, which
 * reads the file again, so a row deleted in the meantime comes back as ObservationAbsente.
 */
#include "astronomie/fenetres/effectue_correction_secondes_intercalaire.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

plateforme::Formulaire Modele() {
  using namespace plateforme;
  using namespace editeur_tt;
  return {
      .nom = "EffectueCorrectionSecondesIntercalaire",
      .titre = " Correction des valeurs de T.A.I. - U.T.C.",
      .largeur = 4575,
      .hauteur = 2880,
      .controles =
          {
              Etiquette("Label1", "", {240, 240, 4095, 735}, 9.75, true, true, Genre::EnValeur),
              Etiquette("Label2", "Ancienne correction\u00A0:", {240, 1245, 1575, 255}, 8.25, false,
                        false),
              Etiquette("Label5", "", {2040, 1235, 615, 285}, 8.25, false, true, Genre::Valeur),
              Etiquette("Label4(0)", "secondes", {2760, 1245, 855, 255}, 8.25, false, false),
              Etiquette("Label3", "Nouvelle correction\u00A0:", {240, 1845, 1575, 255}, 8.25, false,
                        false),
              {.genre = GenreControle::Texte,
               .nom = "Text2",
               .place = {2040, 1800, 615, 285},
               .bulle = "Saisissez ici la valeur corrigée de T.A.I. - U.T.C.",
               .style = SelectionAuFocus,
               .alignement = Alignement::Centre,
               .entree = "Command1"},
              Etiquette("Label4(1)", "secondes", {2760, 1845, 855, 255}, 8.25, false, false),
              Bouton("Command1", "&Corriger", {360, 2400, 1695, 255}, "Valide la correction"),
              Bouton("Command2", "&Annuler", {2520, 2400, 1695, 255}, "Annule la correction",
                     Role::Annulation),
          },
  };
}

}  // namespace

EffectueCorrectionSecondesIntercalaire::EffectueCorrectionSecondesIntercalaire(Définitions& d)
    : FenetreObservationTT(d, Modele(), TitreCorrectionTT) {
  Label2 = Etiquette(QStringLiteral("Label2"));
  Label5 = Etiquette(QStringLiteral("Label5"));
  Label4_0 = Etiquette(QStringLiteral("Label4(0)"));
  Label3 = Etiquette(QStringLiteral("Label3"));
  Text2 = Texte(QStringLiteral("Text2"));
  Label4_1 = Etiquette(QStringLiteral("Label4(1)"));
  // When the read failed, both fields keep the empty texts of the model and the base has disabled
  // Command1. Activation then shows the error and closes the dialog.
  if (const auto& o = Observation()) {
    // TexteValeurTT writes no leading blank, so an unchanged value of 34 is sent back as "34",
    // which the value check accepts.
    const QString valeur = QString::fromStdString(TexteValeurTT(o->TAIMoinsUTC));
    Label5->setText(valeur);
    Text2->setText(valeur);
  }
  connect(Command1, &QPushButton::clicked, this, [this] { Corriger(); });
}

void EffectueCorrectionSecondesIntercalaire::Corriger() {
  const auto r = CorrigeObservationTT(d_, d_.EnregistrementSelectionne, Text2->text().toStdString());
  switch (r.issue) {
    case IssueEditionTT::Enregistree: done(QDialog::Accepted); return;
    // A value that is not whole returns focus to Text2 with its text selected.
    case IssueEditionTT::ValeurNonEntiere:
      Signale(r);
      RendLaMain(Text2);
      return;
    // Closing as rejected stops the user from retrying a number that no longer names an
    // observation.
    case IssueEditionTT::ObservationAbsente:
      // The file changed under the list: nothing to correct any more.
      Signale(r);
      done(QDialog::Rejected);
      return;
    case IssueEditionTT::DateDejaEnregistree:
    case IssueEditionTT::ErreurFichier:
      // The old file is kept; the dialog stays open to try again or give up.
      Signale(r);
      return;
  }
}
