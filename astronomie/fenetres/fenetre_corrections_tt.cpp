/*
 * Shared pieces of the editor's dialogs. The editeur_tt functions build the control descriptions
 * the forms are made of. FenetreCorrectionsTT gives each dialog the program's look, the error box
 * and the return of focus. FenetreObservationTT reads the selected observation once, at
 * construction, and labels the dialog with it. When that read fails, the error is shown only at
 * activation, over a visible window, and the dialog then closes.
 */
#include "astronomie/fenetres/fenetre_corrections_tt.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "astronomie/fenetres/habillage.h"
#include "plateforme/enregistrements.h"

namespace editeur_tt {

using plateforme::GenreControle;

plateforme::Controle Etiquette(const char* nom, const char* texte, plateforme::RectT place,
                               double taille, bool gras, bool centre, Genre genre,
                               const char* dans) {
  using namespace plateforme;
  // Genre::Valeur draws a bordered box with the field background. Every other label is
  // transparent, wraps its text and puts it at the top. EnValeur changes only the text colour, to
  // the fixed index 4 instead of the text role.
  const bool valeur = genre == Genre::Valeur;
  return {.genre = GenreControle::Etiquette,
          .nom = nom,
          .place = place,
          .texte = texte,
          .dans = dans,
          .fond = valeur ? RoleChamp : RoleFond,
          .couleurTexte = genre == Genre::EnValeur ? 4 : RoleTexte,
          .police = {.taille = taille, .gras = gras},
          .style = valeur ? unsigned(Bordure) : unsigned(Transparent | RetourALaLigne | HautDuTexte),
          .alignement = centre ? Alignement::Centre : Alignement::Gauche};
}

plateforme::Controle Bouton(const char* nom, const char* texte, plateforme::RectT place,
                            const char* bulle, plateforme::Role role) {
  return {.genre = GenreControle::Bouton,
          .nom = nom,
          .place = place,
          .texte = texte,
          .police = {.taille = 8.25},
          .bulle = bulle,
          .role = role};
}

plateforme::Controle Cadre(const char* nom, plateforme::RectT place) {
  return {.genre = GenreControle::Cadre, .nom = nom, .place = place};
}

}  // namespace editeur_tt

FenetreCorrectionsTT::FenetreCorrectionsTT(Définitions& d, plateforme::Formulaire formulaire)
    : plateforme::Dialogue(formulaire, HabillageProgramme(d)), d_(d) {}

void FenetreCorrectionsTT::RendLaMain(QLineEdit* champ) {
  champ->setFocus(Qt::OtherFocusReason);
  champ->selectAll();
}

void FenetreCorrectionsTT::Signale(const CompteRenduEditionTT& compteRendu) {
  plateforme::Message m;
  m.texte = QString::fromStdString(compteRendu.message);
  m.titre = QString::fromStdString(compteRendu.titre);
  m.boutons = plateforme::Boutons::OK;
  m.icone = plateforme::Icone::Exclamation;
  m.fichierAide = plateforme::FichierAideProgramme();
  m.contexteAide = 2000;
  m.boutonAide = true;
  plateforme::BoiteMessage(m, this);
}

// Reads the whole file on each call. numero counts from 1, so observation 3 is element 2. A failed
// read gives ErreurFichier, with the cause behind the five blanks the other messages begin with. A
// number of 0 or below, or beyond the count, gives ObservationAbsente.
std::optional<EnregistrementCorrectionTT> FenetreCorrectionsTT::LitObservation(
    int numero, CompteRenduEditionTT& erreur) {
  const auto lu = LitCorrectionsTT();
  if (!lu) {
    erreur = {IssueEditionTT::ErreurFichier, kTitreLectureTT, "     " + lu.Erreur().message};
    return std::nullopt;
  }
  if (numero < 1 || static_cast<std::size_t>(numero) > lu->size()) {
    erreur = {IssueEditionTT::ObservationAbsente, kTitreObservationAbsente, kTexteObservationAbsente};
    return std::nullopt;
  }
  return (*lu)[static_cast<std::size_t>(numero) - 1];
}

FenetreObservationTT::FenetreObservationTT(Définitions& d, plateforme::Formulaire formulaire,
                                           TexteObservation texteLabel1)
    : FenetreCorrectionsTT(d, std::move(formulaire)) {
  Label1 = Etiquette(QStringLiteral("Label1"));
  Command1 = Bouton(QStringLiteral("Command1"));
  Command2 = Bouton(QStringLiteral("Command2"));
  // erreurLecture_ is filled only when observation_ stays empty; Activation relies on this
  // pairing.
  observation_ = LitObservation(d_.EnregistrementSelectionne, erreurLecture_);
  if (observation_) Label1->setText(QString::fromStdString(texteLabel1(d_, *observation_)));
  Command1->setEnabled(observation_.has_value());
  connect(Command2, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
}

void FenetreObservationTT::Activation() {
  plateforme::Dialogue::Activation();
  // The isVisible test lets an activation that comes before the window shows pass without a
  // message. The zero-delay timer runs done() after the activation handling has returned.
  if (!observation_ && isVisible()) {
    Signale(erreurLecture_);
    QTimer::singleShot(0, this, [this] { done(QDialog::Rejected); });
  }
}
