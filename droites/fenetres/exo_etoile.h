// The star exercise window, a member of the exercise windows: caption " Droite de hauteur :
// Étoile", help context 42, centred on its owner, the system's colours; its work at the first
// activation only, so that it keeps its view, mode and scroll when a dialog of a print closes;
// three views, the star's preliminary worksheet, the intercept-and-azimuth worksheet (the star
// slots) and the plot of the line of position, printed in that order; the four tests of the
// altitude sights, the last speaking of the line of position; it stays open after any print.
//
// At load it takes what every statement and solution write from: the star of the record
// brought into 1 to NombreEtoiles, its designation from the star table and the date text that
// the entry window left (a printer test page printed from the panel of a failed print rewrites
// both in the block). When the star's record cannot be read (no "Etoiles.dat", a file too
// short, none at all) the window does not open: CreeExoEtoile shows MessageEtoileIlisible.
#pragma once

#include <memory>

#include <QDialog>

#include "droites/fenetres/formulaire_exercice.h"

MembreExercice MembreExoEtoile();

class ExoEtoile : public FormulaireExercice {
  Q_OBJECT

 public:
  ExoEtoile(Définitions& d, QWidget* proprietaire);
};

// The window for the registry: nullptr, after the box, when the star cannot be read.
std::unique_ptr<QDialog> CreeExoEtoile(Définitions& d, QWidget* proprietaire);
