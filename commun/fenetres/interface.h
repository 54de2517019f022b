// Small helpers shared by this subsystem's windows: design coordinates in twips, the colours of
// the colour table, and the hooks to work that other parts of the program fill in.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>

#include "definitions.h"
#include "dialogues.h"

// Windows are designed in twips, 15 to a screen pixel.
inline int Pixels(double twips) { return static_cast<int>(twips / 15.0 + 0.5); }
inline QRect RectTwips(double x, double y, double largeur, double hauteur) {
  return QRect(Pixels(x), Pixels(y), Pixels(largeur), Pixels(hauteur));
}

// A colour of the colour table (entries 1 to 11).
QColor CouleurInterface(const Définitions& d, int role);
// Background and text colour of a widget (and of the children that inherit its palette).
void AppliqueCouleurs(QWidget* w, const QColor& fond, const QColor& texte);
// The old runtime's colour value (red + 256 green + 65536 blue) of a colour-table entry, for
// drawing on a surface.
int32_t CouleurSurface(const Définitions& d, int role);

// Work that other parts of the program provide. Each starts as a step that does nothing, and the
// program's start fills it in once the part exists.
struct Crochets {
  // The start-up printer check and first-run configuration, with its owner.
  std::function<void(Définitions&, QWidget* proprietaire)> ControleImprimante;
};
Crochets& LesCrochets();

// A message box of the program: it names the application's help file and, with a Help button,
// opens it at `contexte`. The text keeps the old line breaks (shown as Qt shows them).
plateforme::Message MessageProgramme(const std::string& texte, const QString& titre,
                                     plateforme::Boutons boutons, plateforme::Icone icone,
                                     int contexte, bool boutonAide = true);

// A text of the old line-break conventions (CR LF, lone CR) as Qt shows it: each CR LF, and
// each remaining CR or LF, is one line break.
QString TexteAffiche(const std::string& texte);
