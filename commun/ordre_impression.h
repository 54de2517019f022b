// The print order of the documents that print a title page: for each document window, its
// pages, the parity printed first in double-sided mode, the ending of the paper-turn message and
// the place of the sheet holding a single dot. The driver (fenetres/imprime_document.h) follows
// the sequence made from this table.
// Pure C++.
#pragma once

#include <string>
#include <vector>

enum class PlacePoint {
  Aucune,
  ApresMessage,           // right after the paper-turn message
  Derniere,               // after the last page
  ApresMessageEtDerniere, // both
  ApresMessageEtDerniereSiImpair,  // both, the last one only for an odd number of pages
};

struct MembreImpression {
  const char* fenetre;
  int nombrePages;          // 0: given by the window (the days of the daily pages)
  bool rectoVerso;          // false: the document ignores the double-sided setting
  bool pairesDAbord;        // the first pass prints the even pages
  const char* finMessage;   // ending of the paper-turn message ("" when the window makes it)
  PlacePoint point;
  bool ligneVideAvantPoint; // the dot sheet holds an empty line, then "."
  bool abandonApresMessage; // the last page of the first pass is tested after the message
  bool repeint;             // the window repaints after each page
};

const std::vector<MembreImpression>& TableOrdreImpression();
// The row of a window; nullptr when it has none.
const MembreImpression* MembreOrdreImpression(const std::string& fenetre);

// One step of a print run.
struct EtapeImpression {
  enum class Genre { Page, Message, Point };
  Genre genre;
  int page = 0;                     // Page: its number, from 1
  bool ligneVide = false;           // Point: an empty line before the dot
  bool abandonTesteApresMessage = false;  // Page: its abandonment is tested after the message
  bool operator==(const EtapeImpression&) const = default;
};

// The steps after the title page, for `nombrePages` pages, single- or double-sided.
std::vector<EtapeImpression> SequenceImpression(const MembreImpression& membre, int nombrePages,
                                                bool rectoVerso);

// The paper-turn message: its title, its help context, and its text, which asks to turn the
// paper once the odd sheets are printed (the title page is the first sheet, so the first pass
// is the odd sheets even when it holds the document's even pages) and ends with the member's
// ending.
inline constexpr const char* TitreRetournementRame = "IMPRESSION EN COURS";
inline constexpr int ContexteRetournementRame = 1000;
std::string TexteRetournementRame(const std::string& fin);
