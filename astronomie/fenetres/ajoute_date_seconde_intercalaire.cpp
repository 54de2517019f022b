#include "astronomie/fenetres/ajoute_date_seconde_intercalaire.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using editeur_tt::Genre;

AjouteDateSecondeIntercalaire::AjouteDateSecondeIntercalaire(Définitions& d)
    : FenetreCorrectionsTT(d, "AjouteDateSecondeIntercalaire",
                           QStringLiteral(" Nouvelle observation de T.A.I. - U.T.C."), 4500, 2670,
                           8.25) {
  Frame1 = Cadre(this, "Frame1", 30, -60, 4455, 1215);
  Label3 = Etiquette(Frame1, "Label3", QStringLiteral("Nouvelle date"), 120, 120, 4215, 255, 9.75,
                     true, true, Genre::EnValeur);
  Label1 = Etiquette(Frame1, "Label1", QStringLiteral("Mois"), 720, 360, 975, 255, 8.25, true, true);
  Label2 = Etiquette(Frame1, "Label2", QStringLiteral("Année"), 2760, 360, 975, 255, 8.25, true, true);
  Combo1 = new QComboBox;
  PlaceChamp(Combo1, Frame1, "Combo1", 720, 600, 975, 315,
             "Sélectionnez ici le mois de la nouvelle entrée");
  Combo1->addItems({QStringLiteral("Janvier"), QStringLiteral("Juillet")});
  Combo2 = new QComboBox;
  PlaceChamp(Combo2, Frame1, "Combo2", 2760, 600, 975, 315,
             "Sélectionnez ici l'année de la nouvelle entrée");
  for (int annee = 1977; annee <= 2100; ++annee) Combo2->addItem(QString::number(annee));

  Frame2 = Cadre(this, "Frame2", 30, 960, 4455, 1215);
  Label4 = Etiquette(Frame2, "Label4", QStringLiteral("Valeur observée"), 120, 240, 4215, 255, 9.75,
                     true, true, Genre::EnValeur);
  Text1 = new QLineEdit(QStringLiteral("0"));
  PlaceChamp(Text1, Frame2, "Text1", 1560, 600, 495, 300, "Entrez ici la valeur de T.A.I. - U.T.C.");
  Text1->setAlignment(Qt::AlignCenter);
  Label5 = Etiquette(Frame2, "Label5", QStringLiteral("secondes"), 2040, 600, 855, 300, 8.25, false,
                     true, Genre::Valeur);

  Frame3 = Cadre(this, "Frame3", 30, 2040, 4455, 615);
  Command1 = Bouton(this, "Command1", QStringLiteral("&Valider"), 480, 2280, 1455, 255,
                    "Cliquez ici pour valider la saisie");
  Command2 = Bouton(this, "Command2", QStringLiteral("&Annuler"), 2520, 2280, 1455, 255,
                    "Cliquez ici pour annuler la saisie");
  // The buttons lie over the frame behind them.
  Command1->raise();
  Command2->raise();

  FixeAnnulation(Command2);
  for (QWidget* w : {static_cast<QWidget*>(Combo1), static_cast<QWidget*>(Combo2),
                     static_cast<QWidget*>(Text1)}) {
    EntreeActive(w, Command1);
    DoubleClicActive(w, Command1);
  }
  SelectionneAuFocus(Text1);

  connect(Command1, &QPushButton::clicked, this, [this] { Valider(); });
  connect(Command2, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });

  // What to propose: the present half-year and the value in force now.
  const PropositionAjoutTT p = PropositionAjoutObservationTT(d_);
  Combo2->setCurrentIndex(p.annee - 1977);
  Combo1->setCurrentIndex(p.mois == 1 ? 0 : 1);
  Text1->setText(QString::fromStdString(p.valeur));
}

void AjouteDateSecondeIntercalaire::Valider() {
  const int annee = 1977 + Combo2->currentIndex();
  const int mois = Combo1->currentIndex() == 0 ? 1 : 7;
  const auto r = AjouteObservationTT(d_, annee, mois, Text1->text().toStdString());
  switch (r.issue) {
    case IssueEditionTT::Enregistree: done(QDialog::Accepted); return;
    case IssueEditionTT::ValeurNonEntiere:
      Signale(r);
      RendLaMain(Text1);
      return;
    case IssueEditionTT::DateDejaEnregistree:
    case IssueEditionTT::ObservationAbsente:
    case IssueEditionTT::ErreurFichier:
      // Nothing was written; the dialog stays open to choose again or give up.
      Signale(r);
      return;
  }
}
