// What the five windows of the leap-second editor share: forms of the kit (plateforme/
// formulaire.h) with the editor's three kinds of label, its buttons in MS Sans Serif 8.25, and
// the editor's message boxes. Escape acts as the window's "&Annuler" or "&Retour" everywhere
// (its cancel button); Enter acts as a given button on given controls, and on a focused button.
#pragma once

#include <QString>

#include <optional>
#include <string>

#include "astronomie/corrections_tt.h"
#include "astronomie/definitions.h"
#include "astronomie/editeur_corrections_tt.h"
#include "plateforme/formulaire.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace editeur_tt {

// Kinds of labels, by their colours: plain (text 2 on 1), highlighted (text 4 on 1), value
// (text 2 on 5, bordered). Plain and highlighted labels let the window show through, wrap, and
// hold their text at the top.
enum class Genre { Simple, EnValeur, Valeur };

// Rows of the editor's forms.
plateforme::Controle Etiquette(const char* nom, const char* texte, plateforme::RectT place,
                               double taille, bool gras, bool centre, Genre genre = Genre::Simple,
                               const char* dans = nullptr);
plateforme::Controle Bouton(const char* nom, const char* texte, plateforme::RectT place,
                            const char* bulle, plateforme::Role role = plateforme::Role::Aucun);
plateforme::Controle Cadre(const char* nom, plateforme::RectT place);

}  // namespace editeur_tt

class FenetreCorrectionsTT : public plateforme::Dialogue {
 protected:
  // `formulaire`: the window's rows; its font and frame are the editor's.
  FenetreCorrectionsTT(Définitions& d, plateforme::Formulaire formulaire);

  // The focus in the box, its text selected (after a refused value).
  static void RendLaMain(QLineEdit* champ);

  // The message box of a refused or failed edit (OK, Help, exclamation, help context 2000).
  void Signale(const CompteRenduEditionTT& compteRendu);

  // Record `numero` of the file (from 1), or the reason it cannot be read in `erreur`.
  static std::optional<EnregistrementCorrectionTT> LitObservation(int numero,
                                                                  CompteRenduEditionTT& erreur);

  Définitions& d_;
};

// The three dialogs about the observation chosen in the list (EnregistrementSelectionne): ask to
// correct, correct, delete. The observation is read when the dialog is built; Label1 takes its
// text from it and Command1 (the dialog's action) is enabled only when it was read; Command2
// ("&Annuler") closes. One that could not be read (the file changed under the list) is said at
// the dialog's activation, and the dialog closes.
class FenetreObservationTT : public FenetreCorrectionsTT {
 public:
  // The tooltips; an observation that could not be read is said and the dialog closes.
  void Activation() override;

  QLabel* Label1;
  QPushButton* Command1;
  QPushButton* Command2;  // &Annuler

 protected:
  using TexteObservation = std::string (*)(Définitions&, const EnregistrementCorrectionTT&);
  // `formulaire` holds Label1, Command1 and Command2; `texteLabel1` gives Label1's text.
  FenetreObservationTT(Définitions& d, plateforme::Formulaire formulaire,
                       TexteObservation texteLabel1);

  // The observation read; std::nullopt when it could not be.
  const std::optional<EnregistrementCorrectionTT>& Observation() const { return observation_; }

 private:
  std::optional<EnregistrementCorrectionTT> observation_;
  CompteRenduEditionTT erreurLecture_;
};
