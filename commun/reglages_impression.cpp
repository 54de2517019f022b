/*
 * Does the window-free work of the printer set-up. It looks up quality codes and builds the French
 * texts of the refusal and confirmation boxes. It converts margins between millimetre boxes and
 * stored twips, and checks them against the printer's unmarkable edges. It also computes the sheet
 * preview's scale and origin and validates a stored record. The functions share no state: each
 * takes Définitions, MargesMm or BordsFeuille values and returns a result. The margin checks walk
 * the four edges through one table of member pointers, so their order and names stay the same
 * everywhere.
 */
#include "commun/reglages_impression.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>

#include "commun/textes_nombres.h"
#include "plateforme/runtime.h"
#include "plateforme/typographie.h"

// A quality's rank is its index in this table. The codes run from -4 for the best down to -1.
const std::array<LigneQualiteImpression, 4> TableQualitesImpression = {{
    {"Haute résolution", -4},
    {"Résolution moyenne", -3},
    {"Basse résolution", -2},
    {"Résolution brouillon", -1},
}};

// Linear search over four rows. A code outside the table gives nullopt, not a rank.
std::optional<int> RangQualiteImpression(int16_t code) {
  for (size_t i = 0; i < TableQualitesImpression.size(); ++i)
    if (TableQualitesImpression[i].code == code) return static_cast<int>(i);
  return std::nullopt;
}

// ---------------------------------------------------------------------------------------------
// Texts

std::string TexteMessageParametreRefuse(const std::vector<std::string>& paragraphes) {
  // The heading is followed by three "\r " breaks, and paragraphs are then joined by "\r \r". An
  // empty vector gives the heading alone.
  std::string t = "                                LE PROGRAMME A DÉTECTÉ UNE ERREUR.\r \r \r";
  for (size_t i = 0; i < paragraphes.size(); ++i) {
    if (i > 0) t += "\r \r";
    t += paragraphes[i];
  }
  return t;
}

// `retour` only changes "une imprimante" into "une autre imprimante" in the second paragraph.
std::vector<std::string> ParagraphesImprimanteRefusee(bool retour) {
  return {
      "      Ceci indique que l'imprimante sélectionnée n'est pas reconnue par le logiciel, ou "
      "qu'elle n'est pas correctement connectée.",
      retour ? "      Vérifiez que l'imprimante est correctement connectée, puis sélectionnez une "
               "imprimante dans la liste."
             : "      Vérifiez que l'imprimante est correctement connectée, puis sélectionnez une "
               "autre imprimante dans la liste.",
  };
}

std::vector<std::string> ParagraphesFormatRefuse(bool initial, const std::string& imprimante) {
  std::vector<std::string> p = {
      "      Ceci indique que l'imprimante sélectionnée ne supporte pas ce format de "
      "feuille, ou qu'elle n'est pas correctement connectée.",
      "      Vérifiez que l'imprimante " + imprimante +
          " est correctement connectée, puis sélectionnez un autre format de feuille.",
  };
  // Only the first-run dialog gets the third paragraph, because only it has the Renoncer button.
  if (initial) p.push_back("      Cliquez sur «\u00A0Renoncer\u00A0» pour renoncer à utiliser une imprimante.");
  return p;
}

std::vector<std::string> ParagraphesQualiteRefusee(bool initial, const std::string& imprimante) {
  std::vector<std::string> p = {
      "      Ceci indique que l'imprimante sélectionnée ne supporte pas cette qualité "
      "d'impression, ou qu'elle n'est pas correctement connectée.",
      "      Vérifiez que l'imprimante " + imprimante +
          " est correctement connectée, puis sélectionnez une autre qualité d'impression.",
  };
  if (initial) p.push_back("      Cliquez sur «\u00A0Renoncer\u00A0» pour renoncer à utiliser une imprimante.");
  return p;
}

std::string TexteQuestionConfiguration() {
  const char* paragraphes[] = {
      "     Au premier lancement du programme ou après une modification des pilotes "
      "d'imprimantes, il est nécessaire de configurer l'impression. Cette opération va ajuster "
      "les paramètres de l'imprimante détectée.",
      "     Cette opération ne va pas affecter vos autres programmes. Elle ne vise qu'à ajuster "
      "certains paramètres internes au logiciel.",
      "     À tout moment, le réglage des paramètres d'impression pourra être ajusté à nouveau à "
      "partir du menu principal.",
      "     L'aide en ligne est activée en appuyant sur la touche F1.",
      "     Voulez-vous poursuivre la configuration de l'impression\u00A0?",
  };
  std::string t;
  for (const char* p : paragraphes) {
    // The separator goes only between paragraphs: `t` is empty only before the first one, since no
    // paragraph is empty.
    if (!t.empty()) t += "\r\n\n";
    t += p;
  }
  return t;
}

std::string TexteMargeNulle() {
  return "     Vous avez défini une des marges comme étant nulle. \r\n\n"
         "     L'impression se fait en dehors des marges définies, ce qui risque d'entraîner "
         "l'utilisation de nombreuses pages.\r\n\n"
         "     Voulez-vous néanmoins conserver ces paramètres, ou revoir la mise en page\u00A0?";
}

// ---------------------------------------------------------------------------------------------
// Margins

CaseMarge MetAJourCaseMarge(const std::string& texte) {
  // A French reader types the comma as the decimal sign: "12,5" is twelve and a half, never 12.
  std::string lu = texte;
  // Only the first comma is replaced, so "1,2,3" becomes "1.2,3".
  if (const auto virgule = lu.find(','); virgule != std::string::npos) lu[virgule] = '.';
  double v = rt::Val(lu);
  if (v > MargeMaximaleMm) v = MargeMaximaleMm;
  // Written as !(v >= 0) so that a NaN also becomes 0.
  if (!(v >= 0)) v = 0;
  // Halves away from zero, as the box's number format rounds.
  const long mm = std::lround(v);
  std::string t = std::to_string(mm);
  // The text is padded to two digits: 5 gives "05 mm" and 50 gives "50 mm".
  if (t.size() < 2) t.insert(0, 2 - t.size(), '0');
  t += " mm";
  // The millimetre value is read back from the new text with rt::Val, so it follows what the box
  // shows.
  return {t, static_cast<float>(rt::Val(t))};
}

// The result is not rounded: 567 twips give 10 mm, and 600 twips give about 10.58 mm.
MargesMm MargesEnMillimetres(const Définitions& d) {
  MargesMm m;
  m.gauche = static_cast<float>(d.MargeGauche / TwipsParMillimetre);
  m.droite = static_cast<float>(d.MargeDroite / TwipsParMillimetre);
  m.enTete = static_cast<float>(d.MargeEnTete / TwipsParMillimetre);
  m.piedDePage = static_cast<float>(d.MargePiedDePage / TwipsParMillimetre);
  return m;
}

void FixeMarges(Définitions& d, const MargesMm& m) {
  // The inverse of MargesEnMillimetres: 10 mm give 567 twips.
  d.MargeGauche = static_cast<float>(m.gauche * TwipsParMillimetre);
  d.MargeDroite = static_cast<float>(m.droite * TwipsParMillimetre);
  d.MargeEnTete = static_cast<float>(m.enTete * TwipsParMillimetre);
  d.MargePiedDePage = static_cast<float>(m.piedDePage * TwipsParMillimetre);
}

bool UneMargeNulle(const MargesMm& m) {
  // An exact comparison. Values from MetAJourCaseMarge are whole numbers, so 0 is met exactly.
  return m.gauche == 0 || m.droite == 0 || m.enTete == 0 || m.piedDePage == 0;
}

namespace {

// Pairs each margin with its edge through member pointers, so a single loop covers the four edges
// in one order with one wording.
struct MargeEtBord {
  const char* nom;  // as a sentence names it
  float MargesMm::*marge;
  double BordsFeuille::*bord;
};
constexpr MargeEtBord MargesEtBords[] = {
    {"la marge gauche", &MargesMm::gauche, &BordsFeuille::gauche},
    {"la marge droite", &MargesMm::droite, &BordsFeuille::droite},
    {"l'en-tête", &MargesMm::enTete, &BordsFeuille::enTete},
    {"le pied de page", &MargesMm::piedDePage, &BordsFeuille::piedDePage},
};

// Half a twip spares a margin that the rounding of millimetres puts a hair under the strip.
bool Etroite(const MargesMm& m, const BordsFeuille& b, const MargeEtBord& e) {
  // Example: a strip of 284 twips and a margin of 5 mm (283.5 twips). Since 283.5 < 283.5 is
  // false, the margin passes.
  return static_cast<double>(m.*e.marge) * TwipsParMillimetre < b.*e.bord - 0.5;
}

}  // namespace

bool UneMargeEtroite(const MargesMm& m, const BordsFeuille& bords) {
  return std::any_of(std::begin(MargesEtBords), std::end(MargesEtBords),
                     [&](const MargeEtBord& e) { return Etroite(m, bords, e); });
}

std::string TexteMargeEtroite(const std::string& imprimante, const MargesMm& m,
                              const BordsFeuille& bords) {
  std::string liste;
  for (const MargeEtBord& e : MargesEtBords) {
    // Only narrow margins are listed, in table order, separated by a non-breaking blank and "; ".
    if (!Etroite(m, bords, e)) continue;
    if (!liste.empty()) liste += "\u00A0; ";
    // The strip is shown in tenths of a millimetre. For 300 twips, 300 / 56.7 × 10 = 52.9, which
    // rounds to 53 and prints as "5,3".
    liste += std::string(e.nom) + " de " + std::to_string(std::lround(m.*e.marge)) +
             "\u00A0mm, pour un bord de " +
             TexteUneDecimale(std::lround(bords.*e.bord / TwipsParMillimetre * 10)) + "\u00A0mm";
  }
  return "     Vous avez défini une des marges plus étroite que le bord de la feuille où "
         "l'imprimante " + plateforme::Guillemets(imprimante) + " ne peut pas imprimer\u00A0: " +
         liste + ". \r\n\n"
         "     L'impression se fait en dehors de ce que l'imprimante sait marquer\u00A0: une partie "
         "de la page risque d'être coupée ou imprimée sur une autre feuille.\r\n\n"
         "     Voulez-vous néanmoins conserver ces paramètres, ou revoir la mise en page\u00A0?";
}

ApercuFeuille CalculeApercu(double largeur, double hauteur, int32_t largeurPage,
                            int32_t hauteurPage) {
  ApercuFeuille a;
  // A missing size on either side leaves the scale at 0 and puts the origin at the centre of the
  // picture.
  if (largeurPage <= 0 || hauteurPage <= 0 || largeur <= 0 || hauteur <= 0) {
    a.origineX = static_cast<float>(std::nearbyint(largeur / 2));
    a.origineY = static_cast<float>(std::nearbyint(hauteur / 2));
    return a;
  }
  // The side with the larger page-to-picture ratio limits the scale. Example: picture 4000 × 3000,
  // page 11907 × 16840. The ratios are 2.98 and 5.61, so the height limits. The scale is 0.8 ×
  // 3000 / 16840 = 0.1425, the sheet is 1697 × 2400, the origin is (1152, 300).
  if (largeurPage / largeur >= hauteurPage / hauteur)
    a.echelle = static_cast<float>(0.8 * largeur / largeurPage);
  else
    a.echelle = static_cast<float>(0.8 * hauteur / hauteurPage);
  // nearbyint rounds in the current rounding mode, which is to nearest, halves to even, unless it
  // has been changed.
  a.origineX = static_cast<float>(std::nearbyint((largeur - double(a.echelle) * largeurPage) / 2));
  a.origineY = static_cast<float>(std::nearbyint((hauteur - double(a.echelle) * hauteurPage) / 2));
  return a;
}

void RegleMargesConfiguration(Définitions& d) {
  auto uneDes = [&](auto condition) {
    return condition(d.MargeGauche) || condition(d.MargeDroite) || condition(d.MargeEnTete) ||
           condition(d.MargePiedDePage);
  };
  auto aZero = [&] { d.MargeGauche = d.MargeDroite = d.MargeEnTete = d.MargePiedDePage = 0; };
  // There are two passes: a negative margin zeroes all four, and then one above 2835 twips (50 mm)
  // does. Exactly 0 and exactly 2835 pass both tests.
  if (uneDes([](float m) { return m < 0; })) aZero();
  if (uneDes([](float m) { return m > MargeMaximaleTwips; })) aZero();
}

float MargeProposeeMillimetres(double bordsNonImprimables) {
  double mm = MargeProposeeMm;
  // Example: a strip of 700 twips is 12.3 mm, which is above 10, so the ceiling gives 13 mm. The
  // result is then capped at 50.
  if (bordsNonImprimables / TwipsParMillimetre > mm)
    mm = std::ceil(bordsNonImprimables / TwipsParMillimetre);
  return static_cast<float>(std::min<double>(mm, MargeMaximaleMm));
}

bool FormatEtPageValides(const Définitions& d) {
  const int ligne = LigneFormatPapier(d.CodeFormatPapier);
  // A negative row means the paper code has no row in the table.
  if (ligne < 0) return false;
  const FormatFeuille& f = TableFormatsPapier()[static_cast<std::size_t>(ligne)];
  // 567 twips are 10 mm at 56.7 twips per millimetre. Both sides are widened to 64 bits so the
  // difference of two extreme int32 values cannot overflow.
  constexpr int64_t centimetre = 567;
  if (std::llabs(int64_t{d.LargeurPage} - f.largeur) > centimetre ||
      std::llabs(int64_t{d.HauteurPage} - f.hauteur) > centimetre)
    return false;
  for (const float m : {d.MargeGauche, d.MargeDroite, d.MargeEnTete, d.MargePiedDePage})
    if (!(m >= 0 && m <= MargeMaximaleTwips)) return false;  // NaN too
  return true;
}
