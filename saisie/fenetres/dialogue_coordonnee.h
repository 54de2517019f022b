// The position dialogs: degrees, minutes and hemisphere of one coordinate of the exercise
// record, each on a value bar (largest value at the top) with its label beside it. "&Valider"
// stores degrees + minutes / 60, negative when the hemisphere bar is at 0 (south, east), in the
// coordinate's variable and rewrites the record (the frame of dialogue_exercice.h). The stored
// value opens at its whole degrees and its minutes rounded, 60 minutes kept at 59 without carry;
// a stored zero opens in the northern (western) hemisphere. Help context: ContexteAideCourant.
//
// A member is a description (MembreCoordonnee); the estimated position's two are here, and the
// great-circle arrival point's two are two more descriptions.
//
// Opening: OuvreModal(new ChoixLatitudeExercice(d, proprietaire), proprietaire), no arguments;
// the caller then shows the twelve record variables again (LatitudeEstimee here), whichever
// button closed the dialog.
#pragma once

#include "plateforme/formulaire.h"
#include "saisie/fenetres/dialogue_exercice.h"

struct MembreCoordonnee {
  const char* nom = nullptr;    // object name of the window
  const char* titre = nullptr;  // caption
  float Définitions::*valeur = nullptr;  // the coordinate, degrees, north (west) positive
  bool longitude = false;  // degrees 0 to 180 and their text padded for three digits; W and E
  double hauteur = 0;      // client area 4545 x hauteur twips
  plateforme::RectT degres{};       // Label1
  plateforme::Alignement alignementNombres = plateforme::Alignement::Gauche;  // Label1, Label2
  double hautBoutons = 0;           // top of Command1 and Command2
  const char* bulles[5] = {};       // Label1, Label2, Label3, Command1, Command2
  bool suitLeGlissement = true;     // false: the labels follow a dragged thumb when let go
};

extern const MembreCoordonnee MembreLatitudeExercice;
extern const MembreCoordonnee MembreLongitudeExercice;

class DialogueCoordonnee : public DialogueBarres {
 public:
  DialogueCoordonnee(const MembreCoordonnee& membre, Définitions& d, QWidget* proprietaire);

  QScrollBar* VScroll1 = nullptr;  // degrees
  QScrollBar* VScroll2 = nullptr;  // minutes
  QScrollBar* VScroll3 = nullptr;  // hemisphere: 1 north (west), 0 south (east)
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
};

// The estimated latitude (LatitudeEstimee): 0° to 70° 59', N or S.
class ChoixLatitudeExercice : public DialogueCoordonnee {
 public:
  ChoixLatitudeExercice(Définitions& d, QWidget* proprietaire)
      : DialogueCoordonnee(MembreLatitudeExercice, d, proprietaire) {}
};

// The estimated longitude (LongitudeEstimee): 0° to 180° 59', W or E.
class ChoixLongitudeExercice : public DialogueCoordonnee {
 public:
  ChoixLongitudeExercice(Définitions& d, QWidget* proprietaire)
      : DialogueCoordonnee(MembreLongitudeExercice, d, proprietaire) {}
};
