#include "astronomie/fenetres/effectue_correction_secondes_intercalaire.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using editeur_tt::Genre;

EffectueCorrectionSecondesIntercalaire::EffectueCorrectionSecondesIntercalaire(Définitions& d)
    : FenetreCorrectionsTT(d, "EffectueCorrectionSecondesIntercalaire",
                           QStringLiteral(" Correction des valeurs de T.A.I. - U.T.C."), 4575, 2880,
                           8.25) {
  Label1 = Etiquette(this, "Label1", QString(), 240, 240, 4095, 735, 9.75, true, true,
                     Genre::EnValeur);
  Label2 = Etiquette(this, "Label2", QStringLiteral("Ancienne correction :"), 240, 1245, 1575, 255,
                     8.25, false, false);
  Label5 = Etiquette(this, "Label5", QString(), 2040, 1235, 615, 285, 8.25, false, true, Genre::Valeur);
  Label4_0 = Etiquette(this, "Label4(0)", QStringLiteral("secondes"), 2760, 1245, 855, 255, 8.25,
                       false, false);
  Label3 = Etiquette(this, "Label3", QStringLiteral("Nouvelle correction  :"), 240, 1845, 1575, 255,
                     8.25, false, false);
  Text2 = new QLineEdit;
  PlaceChamp(Text2, this, "Text2", 2040, 1800, 615, 285,
             "Saisissez ici la valeur corrigée de T.A.I. - U.T.C.");
  Text2->setAlignment(Qt::AlignCenter);
  Label4_1 = Etiquette(this, "Label4(1)", QStringLiteral("secondes"), 2760, 1845, 855, 255, 8.25,
                       false, false);
  Command1 = Bouton(this, "Command1", QStringLiteral("&Corriger"), 360, 2400, 1695, 255,
                    "Valide la correction");
  Command2 = Bouton(this, "Command2", QStringLiteral("&Annuler"), 2520, 2400, 1695, 255,
                    "Annule la correction");
  FixeAnnulation(Command2);
  EntreeActive(Text2, Command1);
  SelectionneAuFocus(Text2);

  if (const auto o = LitObservation(d_.EnregistrementSelectionne, erreurLecture_)) {
    lue_ = true;
    const QString valeur = QString::fromStdString(TexteValeurTT(o->TAIMoinsUTC));
    Label5->setText(valeur);
    Text2->setText(valeur);
    Label1->setText(QString::fromStdString(TitreCorrectionTT(d_, *o)));
  }
  Command1->setEnabled(lue_);

  connect(Command1, &QPushButton::clicked, this, [this] { Corriger(); });
  connect(Command2, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
}

void EffectueCorrectionSecondesIntercalaire::Activation() {
  FenetreCorrectionsTT::Activation();
  if (!lue_ && isVisible()) {
    Signale(erreurLecture_);
    QTimer::singleShot(0, this, [this] { done(QDialog::Rejected); });
  }
}

void EffectueCorrectionSecondesIntercalaire::Corriger() {
  const auto r = CorrigeObservationTT(d_, d_.EnregistrementSelectionne, Text2->text().toStdString());
  switch (r.issue) {
    case IssueEditionTT::Enregistree: done(QDialog::Accepted); return;
    case IssueEditionTT::ValeurNonEntiere:
      Signale(r);
      RendLaMain(Text2);
      return;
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
