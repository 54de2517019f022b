// Printing of the guide to the almanac: its text title page, then the whole rich text as one
// print job, laid out on the printable area of the current printer.
#pragma once

#include <QRectF>
#include <vector>

#include "astronomie/definitions.h"
#include "plateforme/imprimantes.h"

class QTextDocument;
class QWidget;

// The sheets of a rich text laid out on a printable area (paper twips): one text call per run
// of text of one font on a line, placed by the top-left of its cell. Tabs and line breaks
// separate runs; the rules of the tables are not drawn.
std::vector<plateforme::Feuille> FeuillesDuTexte(const QTextDocument& document,
                                                 const QRectF& zoneImprimable);

// The print command of the guide window: title page (ImpressionPageDeGarde); when it was
// abandoned the guide window closes; otherwise the guide prints whole. A failure of the guide's
// job takes the printer-error path and leaves the window open.
void ImprimeModeEmploi(Définitions& d, QWidget* fenetreGuide, const QTextDocument& guide);
