// The great-circle exercise window Orthodromie, a member of the exercise windows: caption
// " Calcul de route orthodromique", centred on its owner, help context 51, the program's colours.
// At every activation: the route's two refusals (same meridian, context 50; over 90°, context
// 27: the box, then the window closes and nothing is written), the statement, page 1 from its
// top. Two pages, the preliminary calculations and the distance and course, turned by the page
// button and each shown from its top; "Pg &Up" and "Pg &Down" move 22 lines, the keys 20, down
// to -7380 on page 1 and -13530 on page 2. The solution shows the special case of Table 1
// (context 49). "&Imprimer" prints page 1, then page 2 unless page 1 was abandoned, each a print
// job (and a PDF file) of its own; the window stays open.
#pragma once

#include "droites/fenetres/formulaire_exercice.h"

// The page button of both route windows names the sheet it shows next: the distance and course
// from page 1, LegendeVersCalculsPreliminaires back from page 2. Alt+C turns the page either way;
// no other button of these windows takes the C.
inline constexpr const char* LegendeVersDistanceEtCap = "Distance et &cap";
inline constexpr const char* BulleVersDistanceEtCap =
    "Cliquez ici pour afficher le canevas pour le calcul de la distance et du cap";

MembreExercice MembreOrthodromie();

class Orthodromie : public FormulaireExercice {
  Q_OBJECT

 public:
  Orthodromie(Définitions& d, QWidget* proprietaire);
};
