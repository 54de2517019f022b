// The four name tables of the stars: the Greek letter of a Bayer code written out in French or
// as the letter that the Symbol font draws, the French name of a constellation in its Latin
// genitive, and the international abbreviation of a constellation in its French name.
// Comparisons are exact and case-sensitive; a text that matches no key is left as it was; the
// first key that matches, in table order, wins.
#pragma once

#include "astronomie/definitions.h"

// TravailTexte1 (a Bayer code such as "Alp1" or "Mu  ") becomes the French name of its letter
// ("Alpha", "Mu"). The first three characters are compared with the three-letter keys, the
// first two with "Mu", "Nu", "Xi", "Pi".
void LettreGrecqueEnClair(Définitions& d);

// TravailTexte1 (a Bayer code) becomes the Symbol-font letter followed by the code's fourth
// character when it has one (the index digit or a blank): "Alp1" gives "a1", "Mu  " gives "m ".
void LettreGrecqueSymbole(Définitions& d);

// TravailTexte1 (a French constellation name, exactly: no trailing blanks) becomes the Latin
// genitive ("Grand Chien" gives "Canis Majoris").
void ConstellationEnLatin(Définitions& d);

// ConstellationEtoile (an abbreviation, blanks at both ends ignored) becomes the French name of
// the constellation ("CMa" gives "Grand Chien"); an unknown abbreviation is left unchanged.
void AbreviationEnConstellation(Définitions& d);

// The tables themselves, for the star-file validator.
struct LettreGrecque {
  const char* cle;
  const char* nom;
  const char* symbole;
};
struct NomConstellation {
  const char* francais;
  const char* latin;
};
struct AbreviationConstellation {
  const char* abreviation;
  const char* francais;
};
extern const LettreGrecque LettresGrecques[24];
extern const NomConstellation ConstellationsLatines[53];
extern const AbreviationConstellation AbreviationsConstellations[88];
