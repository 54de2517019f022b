/*
 * Builds the add dialog from a form description, fills its month and year lists, proposes the
 * present half-year and value, and on Valider hands the chosen date and typed text to
 * AjouteObservationTT. The form model names each control, and the constructor then fetches each
 * widget by that same name, so a name changed in one place must be changed in the other. The year
 * list and the year are tied by an offset of 1977, both when proposing a date and when reading it
 * back.
 */
#include "astronomie/fenetres/ajoute_date_seconde_intercalaire.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Controls with a .dans value are placed inside the named frame. The two lists and the value field
// name Command1 for Enter and double-click, so those keys validate the dialog like the button
// does.
plateforme::Formulaire Modele() {
  using namespace plateforme;
  using namespace editeur_tt;
  using G = GenreControle;
  return {
      .nom = "AjouteDateSecondeIntercalaire",
      .titre = " Nouvelle observation de T.A.I. - U.T.C.",
      .largeur = 4500,
      .hauteur = 2670,
      .controles =
          {
              Cadre("Frame1", {30, -60, 4455, 1215}),
              Etiquette("Label3", "Nouvelle date", {120, 120, 4215, 255}, 9.75, true, true,
                        Genre::EnValeur, "Frame1"),
              Etiquette("Label1", "Mois", {720, 360, 975, 255}, 8.25, true, true, Genre::Simple,
                        "Frame1"),
              Etiquette("Label2", "Année", {2760, 360, 975, 255}, 8.25, true, true,
                        Genre::Simple, "Frame1"),
              {.genre = G::Liste,
               .nom = "Combo1",
               .place = {720, 600, 975, 315},
               .dans = "Frame1",
               .bulle = "Sélectionnez ici le mois de la nouvelle entrée",
               .entree = "Command1",
               .doubleClic = "Command1"},
              {.genre = G::Liste,
               .nom = "Combo2",
               .place = {2760, 600, 975, 315},
               .dans = "Frame1",
               .bulle = "Sélectionnez ici l'année de la nouvelle entrée",
               .entree = "Command1",
               .doubleClic = "Command1"},
              Cadre("Frame2", {30, 960, 4455, 1215}),
              Etiquette("Label4", "Valeur observée", {120, 240, 4215, 255}, 9.75, true, true,
                        Genre::EnValeur, "Frame2"),
              {.genre = G::Texte,
               .nom = "Text1",
               .place = {1560, 600, 495, 300},
               .texte = "0",
               .dans = "Frame2",
               .bulle = "Entrez ici la valeur de T.A.I. - U.T.C.",
               .style = SelectionAuFocus,
               .alignement = Alignement::Centre,
               .entree = "Command1",
               .doubleClic = "Command1"},
              Etiquette("Label5", "secondes", {2040, 600, 855, 300}, 8.25, false, true,
                        Genre::Valeur, "Frame2"),
              Cadre("Frame3", {30, 2040, 4455, 615}),
              Bouton("Command1", "&Valider", {480, 2280, 1455, 255},
                     "Cliquez ici pour valider la saisie"),
              Bouton("Command2", "&Annuler", {2520, 2280, 1455, 255},
                     "Cliquez ici pour annuler la saisie", Role::Annulation),
          },
  };
}

}  // namespace

AjouteDateSecondeIntercalaire::AjouteDateSecondeIntercalaire(Définitions& d)
    : FenetreCorrectionsTT(d, Modele()) {
  Frame1 = Cadre(QStringLiteral("Frame1"));
  Label3 = Etiquette(QStringLiteral("Label3"));
  Label1 = Etiquette(QStringLiteral("Label1"));
  Label2 = Etiquette(QStringLiteral("Label2"));
  Combo1 = Liste(QStringLiteral("Combo1"));
  Combo2 = Liste(QStringLiteral("Combo2"));
  Frame2 = Cadre(QStringLiteral("Frame2"));
  Label4 = Etiquette(QStringLiteral("Label4"));
  Text1 = Texte(QStringLiteral("Text1"));
  Label5 = Etiquette(QStringLiteral("Label5"));
  Frame3 = Cadre(QStringLiteral("Frame3"));
  Command1 = Bouton(QStringLiteral("Command1"));
  Command2 = Bouton(QStringLiteral("Command2"));
  // The buttons lie over the frame behind them.
  Command1->raise();
  Command2->raise();
  // Only two items, so index 0 is January (month 1) and index 1 is July (month 7); Valider reads
  // this same mapping back.
  Combo1->addItems({QStringLiteral("Janvier"), QStringLiteral("Juillet")});
  // Years 1977 to 2100, one per index: index = year - 1977, so 2009 sits at index 32.
  for (int annee = 1977; annee <= 2100; ++annee) Combo2->addItem(QString::number(annee));
  connect(Command1, &QPushButton::clicked, this, [this] { Valider(); });
  connect(Command2, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
  // What to propose: the present half-year and the value in force now.
  const PropositionAjoutTT p = PropositionAjoutObservationTT(d_);
  // The same 1977 offset as the list: a proposed year of 2025 selects index 48.
  Combo2->setCurrentIndex(p.annee - 1977);
  // Month 1 selects Janvier; any other proposed month, that is 7, selects Juillet.
  Combo1->setCurrentIndex(p.mois == 1 ? 0 : 1);
  Text1->setText(QString::fromStdString(p.valeur));
}

// Rebuilds the date from the list indices and lets AjouteObservationTT check the value and write
// the file. Every refusal keeps the dialog open.
void AjouteDateSecondeIntercalaire::Valider() {
  const int annee = 1977 + Combo2->currentIndex();
  const int mois = Combo1->currentIndex() == 0 ? 1 : 7;
  // Besides writing the file, this call sets JourJulienMemorise, SaisieValidee and AnneeDecimale
  // in d_, as the editor header lists.
  const auto r = AjouteObservationTT(d_, annee, mois, Text1->text().toStdString());
  switch (r.issue) {
    case IssueEditionTT::Enregistree: done(QDialog::Accepted); return;
    // The value was refused. Focus goes back to the value field with its text selected, so the
    // user can type over it at once.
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
