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

class QLineEdit;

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
