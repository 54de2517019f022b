// What the printer set-up dialogs and the test panel compute without a window: the paper formats
// and print qualities offered, the texts of their boxes, the margin boxes, the sheet preview's
// scale and origin, and the margin rule of the first-run configuration.
// Pure C++: the windows are in fenetres/.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "astronomie/definitions.h"
#include "commun/formats_papier_table.h"

// ---------------------------------------------------------------------------------------------
// Paper formats: TableFormatsPapier and LigneFormatPapier (formats_papier_table.h).
// The A4 row, proposed when the printer's own size has no row.
inline constexpr int RangFormatA4 = 8;

// Print qualities: the printer's quality codes, best first.
struct LigneQualiteImpression {
  const char* libelle;
  int16_t code;
};
extern const std::array<LigneQualiteImpression, 4> TableQualitesImpression;
std::optional<int> RangQualiteImpression(int16_t code);

// ---------------------------------------------------------------------------------------------
// The refusal box of the printer, paper-format and print-quality dialogs: the capitalised error
// line, then the paragraphs, parts separated by lines holding one blank, every line ended by a
// carriage return alone.
std::string TexteMessageParametreRefuse(const std::vector<std::string>& paragraphes);

inline constexpr const char* TitreImprimanteInconnue = "Imprimante inconnue";
inline constexpr const char* TitreFormatRefuse = "Votre Système ne supporte pas ce format de papier";
inline constexpr const char* TitreQualiteRefusee =
    "Votre Système ne supporte pas cette qualité d'impression";

// The paragraphs of each refusal. `initial`: the first-run dialog (it names its give-up button);
// `retour`: the return button of the printer dialog, which asks for a printer, not another one.
std::vector<std::string> ParagraphesImprimanteRefusee(bool retour);
std::vector<std::string> ParagraphesFormatRefuse(bool initial, const std::string& imprimante);
std::vector<std::string> ParagraphesQualiteRefusee(bool initial, const std::string& imprimante);

// The question that opens the first-run configuration, and the zero-margin question.
inline constexpr const char* TitreQuestionConfiguration = "AVERTISSEMENT IMPORTANT";
std::string TexteQuestionConfiguration();
inline constexpr const char* TitreMargeNulle = "Une des marges est nulle";
std::string TexteMargeNulle();

// ---------------------------------------------------------------------------------------------
// Margins: edited in whole millimetres from 0 to 50, stored in twips.
inline constexpr double TwipsParMillimetre = 56.7;
inline constexpr double MargeMaximaleMm = 50;
inline constexpr float MargeMaximaleTwips = 2835;  // 50 mm

// One margin box after it is read: its new text and its millimetre value. The decimal sign is the
// comma or the point. A number above 50
// becomes 50 and, since a negative margin would print outside the sheet, one below 0 becomes 0;
// the value is rounded to a whole millimetre (halves away from zero) and shown with at least
// two digits followed by " mm".
struct CaseMarge {
  std::string texte;
  float millimetres;
};
CaseMarge MetAJourCaseMarge(const std::string& texte);

// The millimetre values of the four margins, as the margins dialog and the test panel hold them.
struct MargesMm {
  float gauche = 0, droite = 0, enTete = 0, piedDePage = 0;
};
MargesMm MargesEnMillimetres(const Définitions& d);
// The shared margins (twips) from millimetres.
void FixeMarges(Définitions& d, const MargesMm& m);
bool UneMargeNulle(const MargesMm& m);

// The preview of the sheet in a picture of `largeur` x `hauteur` twips: the sheet fills 80 % of
// the picture along its limiting side and is centred, its corner on whole twips. A page without
// a size gives a scale of 0 (nothing to show).
struct ApercuFeuille {
  float echelle = 0;   // picture twips per paper twip
  float origineX = 0;  // the sheet's top-left corner in the picture, twips
  float origineY = 0;
};
ApercuFeuille CalculeApercu(double largeur, double hauteur, int32_t largeurPage,
                            int32_t hauteurPage);

// The first-run configuration's margin rule: a margin below 0, or one above 50 mm, sets all four
// to 0. Exactly 0 and exactly 50 mm stay.
void RegleMargesConfiguration(Définitions& d);

// What a printer cannot mark along each edge of the sheet, the edges named as the margins name
// them, in twips.
struct BordsFeuille {
  double gauche = 0, droite = 0, enTete = 0, piedDePage = 0;
};
// Whether a margin is narrower than what the printer cannot mark along its edge: a page printed
// there loses what falls in that strip, or runs onto a further sheet.
bool UneMargeEtroite(const MargesMm& m, const BordsFeuille& bords);
// Its question, in the form of the zero-margin one: the margins too narrow for `imprimante`
// (its name as the printer dialogs show it), each with its edge's strip.
inline constexpr const char* TitreMargeEtroite = "Une des marges est trop étroite pour l'imprimante";
std::string TexteMargeEtroite(const std::string& imprimante, const MargesMm& m,
                              const BordsFeuille& bords);

// The margins the first-run configuration proposes, in whole millimetres: 10 mm, or more when a
// printer of the list cannot mark `bordsNonImprimables` twips along an edge
// (plateforme::BordsNonImprimablesMaximaux) so that every page fits on every printer offered;
// never beyond 50 mm.
inline constexpr float MargeProposeeMm = 10;
float MargeProposeeMillimetres(double bordsNonImprimables);

// A printer may be called configured only with a paper format of the table, a page size that is
// that format's (within a centimetre each way: records stored in whole centimetres, 11907 x
// 17010 for A4, are the same sheet) and four margins within what the margins dialog allows
// (0 to 50 mm). A stored record that is not so is a bad record: emptied, and the first-run
// configuration asked again.
bool FormatEtPageValides(const Définitions& d);
