// What every window of the documents shares: design coordinates in twips, the colours of the
// colour table, the help context of a window and the program's message boxes. Dialogs are built
// from rows by the form kit (plateforme/formulaire.h) dressed with HabillageProgramme.
#pragma once

#include <QColor>
#include <QObject>
#include <QRect>
#include <QString>
#include <QWidget>

#include <optional>
#include <string>

#include "astronomie/definitions.h"
#include "astronomie/fenetres/habillage.h"
#include "plateforme/dialogues.h"
#include "plateforme/formulaire.h"
#include "plateforme/twips.h"

// Windows are designed in twips: the program's one rule (rounded to the pixel).
using plateforme::Pixels;
using plateforme::RectTwips;

// A colour of the colour table (entries 1 to 11).
QColor CouleurInterface(const Définitions& d, int role);
// Background and text colour of a widget (and of the children that inherit its palette): the
// form kit's rule.
inline void AppliqueCouleurs(QWidget* w, const QColor& fond, const QColor& texte) {
  plateforme::Colore(w, fond, texte);
}
// The packed colour value (red + 256 green + 65536 blue) of a colour-table entry, for
// drawing on a surface.
int32_t CouleurSurface(const Définitions& d, int role);

// The help context of a window or of a menu item (what F1 opens there), kept on the object.
using plateforme::ContexteAideDe;
using plateforme::FixeContexteAide;

// A message box of the program: it names the application's help file and, with a Help button,
// opens it at `contexte`. The text keeps its CR / CR LF line breaks (shown as Qt shows them).
plateforme::Message MessageProgramme(const std::string& texte, const QString& titre,
                                     plateforme::Boutons boutons, plateforme::Icone icone,
                                     int contexte, bool boutonAide = true);

// A text with CR LF or lone CR line breaks as Qt shows it: each CR LF, and
// each remaining CR or LF, is one line break.
QString TexteAffiche(const std::string& texte);
