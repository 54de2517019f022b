#include "astronomie/fenetres/tableau_secondes_intercalaires.h"

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <cmath>

#include "astronomie/fenetres/ajoute_date_seconde_intercalaire.h"
#include "astronomie/fenetres/corrige_correction_secondes_intercalaire.h"
#include "astronomie/fenetres/supprime_correction_secondes_intercalaire.h"

TableauSecondesIntercalaires::TableauSecondesIntercalaires(Définitions& d)
    : FenetreCorrectionsTT(d, "TableauSecondesIntercalaires",
                           QStringLiteral(" Observations de T.A.I. - U.T.C."), 6870, 4080, 9.75) {
  Frame1 = Cadre(this, "Frame1", 240, 120, 6375, 3255);
  Label1 = Etiquette(Frame1, "Label1", QStringLiteral("Date"), 480, 240, 2655, 375, 8.25, true, true);
  Label2 = Etiquette(Frame1, "Label2", QStringLiteral("T.A.I. - U.T.C."), 3960, 240, 2175, 375,
                     8.25, true, true);
  List1 = new QListWidget;
  PlaceChamp(List1, Frame1, "List1", 240, 600, 5895, 2460, "Sélectionnez ici l'entrée à éditer");
  QFont courier(QStringLiteral("Courier New"));
  courier.setPixelSize(static_cast<int>(std::lround(9.75 * 96.0 / 72.0)));
  List1->setFont(courier);
  List1->setSelectionMode(QAbstractItemView::SingleSelection);

  Command1 = Bouton(this, "Command1", QStringLiteral("&Ajouter"), 480, 3600, 1335, 255,
                    "Cliquez ici pour ajouter une nouvelle entrée au tableau");
  Command2 = Bouton(this, "Command2", QStringLiteral("&Modifier"), 1920, 3600, 1335, 255,
                    "Cliquez ici pour modifier l'entrée sélectionnée");
  Command3 = Bouton(this, "Command3", QStringLiteral("&Supprimer"), 3360, 3600, 1455, 255,
                    "Cliquez ici pour supprimer l'entrée sélectionnée");
  Command4 = Bouton(this, "Command4", QStringLiteral("&Retour"), 4920, 3600, 1455, 255,
                    "Cliquez ici pour revenir à l'écran principal");
  FixeAnnulation(Command4);

  connect(Command1, &QPushButton::clicked, this, [this] { Ajouter(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Modifier(); });
  connect(Command3, &QPushButton::clicked, this, [this] { Supprimer(); });
  connect(Command4, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
}

void TableauSecondesIntercalaires::Activation() {
  FenetreCorrectionsTT::Activation();
  List1->clear();
  const auto lu = LitCorrectionsTT();
  if (lu) {
    for (const auto& observation : *lu)
      List1->addItem(QString::fromStdString(LigneObservationTT(d_, observation)));
  }
  const int n = List1->count();
  if (n > 0) List1->setCurrentRow(n - 1);
  Command2->setEnabled(n > 0);
  Command3->setEnabled(n > 0);
  if (!lu) {
    // A file that cannot be read is said, not shown as an empty list without a word.
    Signale({IssueEditionTT::ErreurFichier, "Erreur de lecture de T.A.I. - U.T.C.!",
             "     " + lu.Erreur().message});
  }
}

bool TableauSecondesIntercalaires::RetientSelection() {
  const int ligne = List1->currentRow();
  if (ligne < 0) return false;
  d_.EnregistrementSelectionne = static_cast<int16_t>(ligne + 1);
  return true;
}

void TableauSecondesIntercalaires::Ajouter() {
  plateforme::OuvreModal(new AjouteDateSecondeIntercalaire(d_), this);
}

void TableauSecondesIntercalaires::Modifier() {
  if (!RetientSelection()) return;
  plateforme::OuvreModal(new CorrigeCorrectionSecondesIntercalaire(d_), this);
}

void TableauSecondesIntercalaires::Supprimer() {
  if (!RetientSelection()) return;
  plateforme::OuvreModal(new SupprimeCorrectionSecondesIntercalaire(d_), this);
}

void OuvreEditeurCorrectionsTT(QWidget* proprietaire, Définitions& d) {
  plateforme::OuvreModal(new TableauSecondesIntercalaires(d), proprietaire);
}
