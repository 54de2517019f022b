// The small dialogs of the exercise entry, one pattern: each reads the exercise record into the
// twelve shared variables when it loads, shows one value in its controls, and "&Valider"
// (Command1) stores that value in its shared variable and rewrites the whole record; "&Annuler"
// (Command2), Escape on any control and the close box close it without writing. The colours
// come from CouleursInterface (window and buttons CouleurFond, texts CouleurTexte, labels
// CouleurChamp), the tooltips follow BullesAideActives at every activation, the focus is on
// "&Valider" when it opens (the star dialog: its list).
//
// Whatever closed it, the twelve variables then hold the record as the file holds it, but when
// the file could not be written: then the message "     Impossible d'enregistrer les données de
// l'exercice : ", the path and the cause is shown, the value chosen stays in the variables for
// this run and the file keeps its old record. A record that cannot be read leaves the variables
// as they were (the entry window has said so).
//
// Members: the position dialogs (DialogueCoordonnee), the height-of-eye, collimation and
// instrumental-altitude dialogs (DialogueBarres), the limb dialog and the star dialog.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "astronomie/definitions.h"
#include "plateforme/enregistrements.h"
#include "plateforme/formulaire.h"

// The help of the record's two boxes (F1 in them): the section of the exercises' page on the
// record ("exercices.html#fichier"), which tells what each box means and what to do for each
// cause it names.
inline constexpr int ContexteAideEnregistrementExercice = 3004;
// The message of a record that could not be written.
void SignaleEcritureExercice(const plateforme::ErreurFichier& erreur, QWidget* proprietaire);
// The message of a record that is there but could not be read (the entry windows show it).
void SignaleLectureExercice(const plateforme::ErreurFichier& erreur, QWidget* proprietaire);

class DialogueExercice : public plateforme::Dialogue {
 public:
  QPushButton* Command1 = nullptr;  // "&Valider"
  QPushButton* Command2 = nullptr;  // "&Annuler": also Escape and the close box

 protected:
  // The form must hold Command1 and Command2; Command2 is made the cancel button.
  DialogueExercice(const plateforme::Formulaire& formulaire, Définitions& d,
                   QWidget* proprietaire);

  // Valider: the member's value into its shared variable.
  virtual void PrendValeur() = 0;
  // Rewrites the whole record from the twelve variables; a failure is shown.
  void Enregistre();

  Définitions& d_;

 private:
  void Valide();
};

// One bar of a dialog and the label that shows its value.
struct BarreDialogue {
  const char* barre = nullptr;      // object name of a BarreV row with the Inversee style
  const char* etiquette = nullptr;  // object name of its label
  int maximum = 0;                  // the range is 0 to maximum, largest at the top
  std::function<std::string(int)> texte;  // the label's text for a value
};

// A dialog of bars: the form, its bars, the positions a stored value gives them, and the value
// their positions give back.
struct MembreBarres {
  plateforme::Formulaire formulaire;
  std::vector<BarreDialogue> barres;
  std::function<std::vector<int>(const Définitions&)> positions;
  std::function<void(Définitions&, const std::vector<int>&)> valeur;
  // False: a label keeps its text while the thumb is dragged and follows when it is let go.
  bool suitLeGlissement = true;
};

class DialogueBarres : public DialogueExercice {
 public:
  DialogueBarres(const MembreBarres& membre, Définitions& d, QWidget* proprietaire);

  // The bars and their labels, in the member's order (VScroll1, VScroll2 ...).
  std::vector<QScrollBar*> Barres;
  std::vector<QLabel*> Etiquettes;

 protected:
  void PrendValeur() override;

 private:
  std::function<void(Définitions&, const std::vector<int>&)> valeur_;
};

// The rows every member ends with: "&Valider" (Command1) and "&Annuler" (Command2) at their
// places, with their tooltips.
inline constexpr const char* BulleAnnulerSelection =
    "Annule la sélection et revient à l'écran précédent";
std::vector<plateforme::Controle> BoutonsDialogueExercice(
    const plateforme::RectT& valider, const plateforme::RectT& annuler, const char* bulleValider,
    const char* bulleAnnuler = BulleAnnulerSelection);
