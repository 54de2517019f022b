// The print command of the documents that print a title page: the title page, then the pages
// one job each, single-sided in document order or double-sided by hand (one parity, the
// paper-turn message, the other parity, and the dot sheets where the document's row says). A
// printer that prints both sides itself (the PDF printer) gets a double-sided document in
// reading order, with no paper-turn message and no dot sheet.
// A page abandoned stops the run and closes the document window, unless it failed on a cause
// named that is not the printer's (a picture, the PDF file): the window then stays open.
#pragma once

#include <functional>
#include <string>

#include "astronomie/definitions.h"
#include "commun/ordre_impression.h"

class QWidget;

struct DocumentAImprimer {
  const MembreImpression* membre = nullptr;  // the document's row of TableOrdreImpression()
  int nombrePages = 0;                       // the row's count when 0
  // Prints page n (from 1) through the print frame.
  std::function<void(int page)> imprimePage;
  // The ending of the paper-turn message when the row leaves it to the window (the daily
  // pages: the date of the last day printed).
  std::function<std::string()> finMessage;
};

// Runs the whole print command. Ends with the window open (complete, or stopped on a cause that
// is not the printer's) or closed (abandoned).
void ImprimeDocument(Définitions& d, QWidget* fenetre, const DocumentAImprimer& document);
