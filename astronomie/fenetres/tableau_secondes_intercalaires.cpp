/*
 * Builds the window that lists the leap-second observations and opens the add, correct and delete
 * dialogs from it. Each activation rebuilds List1 from ListeEditeurCorrectionsTT and enables only
 * the commands the file allows. The correct and delete commands first store the selected row as a
 * record number in the shared d_.EnregistrementSelectionne, which the dialog they open reads when
 * it is built, so that number must be set before the dialog is constructed.
 * OuvreEditeurCorrectionsTT is the entry point from the main window.
 */
#include "astronomie/fenetres/tableau_secondes_intercalaires.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>


#include "astronomie/fenetres/ajoute_date_seconde_intercalaire.h"
#include "astronomie/fenetres/corrige_correction_secondes_intercalaire.h"
#include "astronomie/fenetres/supprime_correction_secondes_intercalaire.h"

namespace {

plateforme::Formulaire Modele() {
  using namespace plateforme;
  using namespace editeur_tt;
  return {
      .nom = "TableauSecondesIntercalaires",
      .titre = " Observations de T.A.I. - U.T.C.",
      .largeur = 6870,
      .hauteur = 4080,
      .controles =
          {
              Cadre("Frame1", {240, 120, 6375, 3255}),
              Etiquette("Label1", "Date", {480, 240, 2655, 375}, 8.25, true, true, Genre::Simple,
                        "Frame1"),
              Etiquette("Label2", "T.A.I. - U.T.C.", {3960, 240, 2175, 375}, 8.25, true, true,
                        Genre::Simple, "Frame1"),
              {.genre = GenreControle::BoiteListe,
               .nom = "List1",
               .place = {240, 600, 5895, 2460},
               .dans = "Frame1",
               .police = {.nom = "Courier New", .taille = 9.75},
               .bulle = "Sélectionnez ici l'entrée à éditer"},
              Bouton("Command1", "&Ajouter", {480, 3600, 1335, 255},
                     "Cliquez ici pour ajouter une nouvelle entrée au tableau"),
              Bouton("Command2", "&Modifier", {1920, 3600, 1335, 255},
                     "Cliquez ici pour modifier l'entrée sélectionnée"),
              Bouton("Command3", "&Supprimer", {3360, 3600, 1455, 255},
                     "Cliquez ici pour supprimer l'entrée sélectionnée"),
              Bouton("Command4", "&Retour", {4920, 3600, 1455, 255},
                     "Cliquez ici pour revenir à l'écran principal", Role::Annulation),
          },
      .police = {.nom = "MS Sans Serif", .taille = 9.75},
  };
}

}  // namespace

TableauSecondesIntercalaires::TableauSecondesIntercalaires(Définitions& d)
    : FenetreCorrectionsTT(d, Modele()) {
  // The widgets are looked up by the names Modele gave them, so a name must match in both places;
  // the pointers must be set before the connections below use them.
  Frame1 = Cadre(QStringLiteral("Frame1"));
  Label1 = Etiquette(QStringLiteral("Label1"));
  Label2 = Etiquette(QStringLiteral("Label2"));
  List1 = BoiteListe(QStringLiteral("List1"));
  Command1 = Bouton(QStringLiteral("Command1"));
  Command2 = Bouton(QStringLiteral("Command2"));
  Command3 = Bouton(QStringLiteral("Command3"));
  Command4 = Bouton(QStringLiteral("Command4"));
  connect(Command1, &QPushButton::clicked, this, [this] { Ajouter(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Modifier(); });
  connect(Command3, &QPushButton::clicked, this, [this] { Supprimer(); });
  connect(Command4, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
}

void TableauSecondesIntercalaires::Activation() {
  plateforme::Dialogue::Activation();
  // Cleared first so that each activation shows the file as it is now, without the lines of the
  // previous one.
  List1->clear();
  const ListeEditeurTT liste = ListeEditeurCorrectionsTT();
  for (const auto& observation : liste.observations)
    List1->addItem(QString::fromStdString(LigneObservationTT(d_, observation)));
  const int n = List1->count();
  // With 5 observations, row 4 is selected, which RetientSelection would record as record 5, the
  // last.
  if (n > 0) List1->setCurrentRow(n - 1);
  // Nothing is offered that the file would refuse.
  Command1->setEnabled(liste.Modifiable());
  Command2->setEnabled(liste.Modifiable() && n > 0);
  Command3->setEnabled(liste.Modifiable() && n > 0);
  // A list that is not the whole file, or that cannot be changed, is said when the window opens,
  // not shown without a word; and again only when what there is to say changes.
  const std::string avis = liste.avis ? liste.avis->message : std::string();
  // avisDonne_ also takes the empty text when there is no notice, so a notice that goes away and
  // later comes back is said again: "X", then none, then "X" shows the box twice.
  if (liste.avis && avis != avisDonne_) Signale(*liste.avis);
  avisDonne_ = avis;
}

bool TableauSecondesIntercalaires::RetientSelection() {
  const int ligne = List1->currentRow();
  if (ligne < 0) return false;
  // Rows count from 0 and records from 1: row 0 is record 1.
  d_.EnregistrementSelectionne = static_cast<int16_t>(ligne + 1);
  return true;
}

void TableauSecondesIntercalaires::Ajouter() {
  // Adding needs no selected line, so EnregistrementSelectionne is left as it is.
  plateforme::OuvreModal(new AjouteDateSecondeIntercalaire(d_), this);
}

void TableauSecondesIntercalaires::Modifier() {
  // The record number is set here, before the dialog is constructed, because the dialog reads the
  // observation when it is built.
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
