// The pole-star exercise window, a one-page member of the exercise windows: caption " Azimut de
// l'Étoile Polaire et latitude par l'observation de l'Étoile Polaire", help context 47, at 45,
// 285 twips on the screen, the system's colours, five buttons 1815 wide (no view button). Every
// activation works the solution and tests it (below the horizon, under 7°, more than 100'),
// then shows the statement; a star file that cannot give the pole star as record 11 is said in
// its box, and the window closes with nothing written. It stays open after any print.
#pragma once

#include <QDialog>

#include <memory>

#include "droites/fenetres/formulaire_exercice.h"

MembreExercice MembreExoPolaire();

// The pole-star entry window (MembreEntreePolaire), opened only when the star file gives the
// pole star as record 11: otherwise the solution's box (MessageEtoilePolaireIntrouvable) is
// shown over `proprietaire` and nothing opens, before any random altitude is drawn or the
// exercise record written.
std::unique_ptr<QDialog> CreeEntreePolaire(Définitions& d, QWidget* proprietaire);

class ExoPolaire : public FormulaireExercice {
  Q_OBJECT

 public:
  ExoPolaire(Définitions& d, QWidget* proprietaire);
};
