// Fonts: the names the pages are designed for, mapped to the fonts this system has.
#pragma once

#include <QString>

namespace plateforme {

// Maps Arial, MS Sans Serif, Times New Roman, Courier New, Verdana, Tahoma and Comic Sans MS to
// the installed Liberation, DejaVu and Comic Neue fonts. Called once at start-up.
void InstallePolices();

// The Symbol font's Latin letters become the Greek letters they stand for (a → α, p → π ...).
QString TexteSymbole(const QString& latin);

}  // namespace plateforme
