// The print frame's arithmetic: the scale of a page (a multiple of 1/8), its centring between
// the margins, the printed font sizes and pen widths, and the frame's message texts.
// Pure C++: the printing itself is in fenetres/impression.h.
#pragma once

#include <cstdint>
#include <string>

#include "astronomie/definitions.h"

// Pen width at set-up, by kind of page.
enum class GenreTrait {
  Epais,    // title pages, sky charts: round(3 x scale), at least 1
  Fin,      // tables, almanac pages, worksheets, exercise sheets, daily and test pages: 1
  Paysage,  // Mercator plotting sheet, line-of-position plots: round(3 x scale) + 1
};

// Design size of the landscape pages (across the paper's width, along its height).
inline constexpr float LargeurPagePaysage = 8485;
inline constexpr float HauteurPagePaysage = 12200;

// Scale of a design of W0 x H0 twips: the smaller of the width and height ratios of the paper
// less the margins (`margeGauche` on the left), rounded down to a multiple of 1/8. Sets
// EchelleImpression, LargeurDessin and HauteurDessin.
void PrepareImpression(Définitions& d, float largeurDessin, float hauteurDessin,
                       float margeGauche);
// The same with the scale taken from another size (the pages of a document printed at the scale
// of its largest page): the scale from largeurEchelle x hauteurEchelle, then LargeurDessin and
// HauteurDessin the page's own design size times it, for the centring.
void PrepareImpression(Définitions& d, float largeurEchelle, float hauteurEchelle,
                       float largeurDessin, float hauteurDessin, float margeGauche);

// Origin of a portrait page, centred between the margins.
void CentreDessin(Définitions& d, float margeGauche);
// Origin of a landscape page: the axes exchanged, centred between the bottom and top margins
// along the long side and between the left and right margins along the short side.
void CentreDessinPaysage(Définitions& d);

// The largest scale any paper of the table gives a page (the smallest design on the largest
// sheet is below 3): beyond it the settings are absurd.
inline constexpr float EchelleMaximale = 16;

// A page can be printed only on a paper size known and with a scale of at least 1/8: a smaller
// scale rounds to 0 and would print nothing but a collapsed page. A scale above EchelleMaximale
// or an origin off any sheet (absurd margins) cannot print either.
bool CadreImprimable(const Définitions& d);

// round(nominal x scale), a half to even.
float TaillePoliceImprimee(float nominale, float echelle);
// Pen width at set-up.
int LargeurTraitInitiale(GenreTrait genre, float echelle);

// Left margin of the title pages: MargeGauche, but at least a twentieth of the paper width.
void CalculeMargeGaucheTitre(Définitions& d);

// The page-overflow question and the printer-error message.
inline constexpr const char* TitreParametresIncompatibles =
    "Paramètres d'impression incompatibles avec le système";
inline constexpr int ContexteDebordementPages = 9;
inline constexpr int ContexteErreurImprimante = 1000;
std::string TexteDebordementPages(int nombreFeuilles);
std::string TexteErreurImprimante();

// What stopped a page or a run: the printer (its refusals, its settings), or a cause that has
// nothing to do with the printer and that the message names first.
enum class GenreEchecImpression {
  Imprimante,     // the printer-error message and the test panel
  Image,          // a picture of the page cannot be read
  TailleFichier,  // the PDF file went past the system's file-size limit
  DisquePlein,    // no room left on the disk for the PDF file
  Ecriture,       // the PDF file cannot be written for another reason (rights, read-only disk)
};
struct EchecImpression {
  GenreEchecImpression genre = GenreEchecImpression::Imprimante;
  std::string cause;  // the French sentence that names it (empty for the printer)
};
// The genre of a write failure from the system's error number.
GenreEchecImpression GenreEchecEcriture(int numero);
// The box of a failure that is not the printer's: its title says the cause, and so does the
// first sentence of its text (the cause itself), followed by what to do; the printer settings
// are not blamed.
inline constexpr int ContexteEchecImpression = 1001;
std::string TitreEchecImpression(GenreEchecImpression genre);
std::string TexteEchecImpression(const EchecImpression& echec);
