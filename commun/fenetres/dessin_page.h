// The page engine's drawing: one routine draws any page described in commun/page.h on any
// surface (a picture box, a printer page behind the print frame, the recording surface), and
// one prints a page as a job of the print frame. The drawing reads the block and never writes
// it.
#pragma once

#include <array>
#include <string>

#include "commun/fenetres/impression.h"
#include "commun/page.h"
#include "astronomie/definitions.h"
#include "plateforme/surface.h"

class QWidget;

// What a drawing is asked for beyond the page and the geometry.
struct ArgumentsPage {
  int membre = 0;                    // the member of the page's family
  std::array<int, 3> arguments{};    // the page's arguments (a month, the first month shown...)
  double decalageY = 0;              // screen: the scroll offset added to every y
  double echelle = -1;               // print scale for the pens; below 0: EchelleImpression
  DonneesPage donnees;               // what the page's functions read beyond the block
  // Written with the full path of each picture just before it is read (the window's
  // CheminImage); nothing else of the block is written.
  std::string* cheminImage = nullptr;
};

// Draws the page. On screen the surface is first set up (the member's colours: the window's,
// the fill colour taking the drawing colour, or black on a white page), its font reset and,
// when the geometry says so, cleared. On paper the frame has set the surface up. A picture that
// cannot be read is left out on screen and throws plateforme::ErreurImage on paper, unless its
// item asks for its frame (screen) or for a drawn arrowhead (both supports) in its place.
void DessinePage(plateforme::Surface& s, const Définitions& d, const PageDessin& page,
                 const GeometriePage& g, const ArgumentsPage& a = {});

// Prints the page as one job of the print frame (its size, orientation and the size its scale is
// taken from in `format`).
void ImprimePage(Définitions& d, QWidget* fenetre, const PageImprimee& format,
                 const PageDessin& page, const GeometriePage& g, const ArgumentsPage& a = {});
