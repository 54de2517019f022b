// The printer set-up without windows: formats and qualities, the refusal texts, the margin boxes,
// the margins narrower than a printer's strip, the sheet preview's arithmetic and the first-run
// margin rule.
#include <gtest/gtest.h>

#include "tests/commun/bloc.h"
#include "commun/reglages_impression.h"

// Checks the printer set-up helpers against exact expected values. They cover the paper and
// quality tables, the wording of refusal and first-run messages, how a margin box reads its text,
// twip/millimetre conversion of the four margins, the narrow-margin test and its question, the
// sheet-preview scale and origins, and the first-run margin reset. The BlocNeuf tests write fields
// of the fixture's settings block `d`, call one helper, then read `d` back. Table-driven cases
// stream their label so a failure names its case.
TEST(TableFormatsPapier, LigneA4ProposeeParDefaut) {
  EXPECT_EQ(TableFormatsPapier()[RangFormatA4].code, 9);
  EXPECT_STREQ(TableFormatsPapier()[RangFormatA4].libelle, "A4 (21 × 29,7 cm)");
}

TEST(TableQualitesImpression, QuatreCodes) {
  const char* libelles[] = {"Haute résolution", "Résolution moyenne", "Basse résolution",
                            "Résolution brouillon"};
  // Quality codes run from -4 to -1, so rank i pairs with code -4 + i, e.g. rank 2 "Basse
  // résolution" is code -2; the lookup must invert that exactly.
  for (int i = 0; i < 4; ++i) {
    EXPECT_STREQ(TableQualitesImpression[i].libelle, libelles[i]);
    EXPECT_EQ(TableQualitesImpression[i].code, -4 + i);
    EXPECT_EQ(RangQualiteImpression(static_cast<int16_t>(-4 + i)), i);
  }
  // Codes just outside the range (0, -5), a positive one and a resolution-like 600 must all yield
  // no rank.
  for (int16_t code : {0, -5, 1, 600}) EXPECT_FALSE(RangQualiteImpression(code)) << code;
}

TEST(MessageParametreRefuse, LignesSepareesParUnBlancEtUnRetourChariot) {
  EXPECT_EQ(TexteMessageParametreRefuse({"A", "B"}),
            "                                LE PROGRAMME A DÉTECTÉ UNE ERREUR.\r \r \rA\r \rB");
  EXPECT_EQ(TexteMessageParametreRefuse(ParagraphesFormatRefuse(true, "HP")),
            "                                LE PROGRAMME A DÉTECTÉ UNE ERREUR.\r \r \r"
            "      Ceci indique que l'imprimante sélectionnée ne supporte pas ce format de "
            "feuille, ou qu'elle n'est pas correctement connectée.\r \r"
            "      Vérifiez que l'imprimante HP est correctement connectée, puis sélectionnez "
            "un autre format de feuille.\r \r"
            "      Cliquez sur «\u00A0Renoncer\u00A0» pour renoncer à utiliser une imprimante.");
  // The menu twins do not name a give-up button.
  EXPECT_EQ(ParagraphesFormatRefuse(false, "HP").size(), 2u);
  // Only the variant that offers a give-up button gains the extra paragraph: two paragraphs from
  // the menu, three otherwise.
  EXPECT_EQ(ParagraphesQualiteRefusee(false, "HP").size(), 2u);
  EXPECT_EQ(ParagraphesQualiteRefusee(true, "HP").size(), 3u);
  // The menu and non-menu refusals of a printer share their count but must word the second
  // paragraph differently.
  EXPECT_NE(ParagraphesImprimanteRefusee(false)[1], ParagraphesImprimanteRefusee(true)[1]);
}

// The first-run question, exact: five paragraphs joined by CR LF LF.
TEST(QuestionConfiguration, TexteExact) {
  // Each paragraph starts with five spaces and ends in "\r\n\n"; the last has no terminator and
  // keeps a non-breaking space before its question mark.
  EXPECT_EQ(TexteQuestionConfiguration(),
            "     Au premier lancement du programme ou après une modification des pilotes "
            "d'imprimantes, il est nécessaire de configurer l'impression. Cette opération va "
            "ajuster les paramètres de l'imprimante détectée.\r\n\n"
            "     Cette opération ne va pas affecter vos autres programmes. Elle ne vise qu'à "
            "ajuster certains paramètres internes au logiciel.\r\n\n"
            "     À tout moment, le réglage des paramètres d'impression pourra être ajusté à "
            "nouveau à partir du menu principal.\r\n\n"
            "     L'aide en ligne est activée en appuyant sur la touche F1.\r\n\n"
            "     Voulez-vous poursuivre la configuration de l'impression\u00A0?");
}

TEST(CaseMarge, MiseAJour) {
  struct Cas { const char* saisie; const char* texte; float mm; const char* quoi; };
  // A box's text is read as a number, rounded half away from zero, clamped to 0..50 mm and shown
  // with at least two digits plus " mm"; the shown text must read back to the same value.
  const Cas cas[] = {
      {"7", "07 mm", 7, "at least two digits"},
      {"12.6", "13 mm", 13, "rounded"},
      {"75", "50 mm", 50, "above 50"},
      {"50", "50 mm", 50, "the largest margin"},
      {"12,5", "13 mm", 13, "the comma is the decimal sign"},
      {"12,4", "12 mm", 12, "the comma is the decimal sign, rounded down"},
      {"1.2,5", "01 mm", 1, "one decimal sign only: the second ends the number"},
      {"12.5", "13 mm", 13, "a half away from zero"},
      {"0.5", "01 mm", 1, "a half away from zero, below 1"},
      {"", "00 mm", 0, "empty box"},
      {"abc", "00 mm", 0, "no number"},
      {"-5", "00 mm", 0, "a negative margin would print outside the sheet"},
      {"-0.4", "00 mm", 0, "slightly negative"},
      {" 10 mm", "10 mm", 10, "the box's own text read back"},
      {"07 mm", "07 mm", 7, "a second update changes nothing"},
      {"1e3", "50 mm", 50, "exponent"},
  };
  for (const Cas& c : cas) {
    // Both the redisplayed text and the stored millimetres are checked, so the two can never drift
    // apart.
    const CaseMarge r = MetAJourCaseMarge(c.saisie);
    EXPECT_EQ(r.texte, c.texte) << c.quoi;
    EXPECT_EQ(r.millimetres, c.mm) << c.quoi;
  }
}

TEST_F(BlocNeuf, MargesEnMillimetresEtRetour) {
  d.MargeGauche = 567;
  d.MargeDroite = 2835;
  d.MargeEnTete = 0;
  d.MargePiedDePage = 283.5f;
  // Twips divide by 56.7 per millimetre: 567 → 10, 2835 → 50, 283.5 → 5; the zero header makes
  // UneMargeNulle true.
  const MargesMm m = MargesEnMillimetres(d);
  EXPECT_EQ(m.gauche, 10);
  EXPECT_EQ(m.droite, 50);
  EXPECT_EQ(m.enTete, 0);
  EXPECT_EQ(m.piedDePage, 5);
  EXPECT_TRUE(UneMargeNulle(m));
  // The way back multiplies by 56.7, so the 1 mm header becomes 56.7 twips and the other three
  // return exactly to their starting values.
  FixeMarges(d, {10, 50, 1, 5});
  EXPECT_EQ(d.MargeGauche, 567.0f);
  EXPECT_EQ(d.MargeDroite, 2835.0f);
  EXPECT_EQ(d.MargeEnTete, 56.7f);
  EXPECT_EQ(d.MargePiedDePage, 283.5f);
}

// A margin narrower than what the printer cannot mark along its edge, compared in twips as the
// frame prints it (56.7 a millimetre); half a twip under the strip still fits. The question
// names each such margin with its strip, in the margins' order, the printer quoted.
TEST(MargeEtroite, SeuilEtTexte) {
  struct Cas {
    const char* quoi;
    MargesMm marges;
    BordsFeuille bords;
    bool etroite;
  };
  // The 5 mm bottom margin is 283.5 twips: a 283.9 strip is within the half-twip allowance and
  // passes, while 284.1 is over it and counts as narrow.
  const Cas cas[] = {
      {"10 mm on a laser printer's 240 twips", {10, 10, 10, 10}, {240, 240, 240, 240}, false},
      {"4 mm (226.8 twips) on 240", {4, 10, 10, 10}, {240, 240, 240, 240}, true},
      {"5 mm (283.5 twips) on a strip 0.4 twip wider", {10, 10, 10, 5}, {0, 0, 0, 283.9}, false},
      {"5 mm on a strip 0.6 twip wider", {10, 10, 10, 5}, {0, 0, 0, 284.1}, true},
      {"the right margin alone", {10, 3, 10, 10}, {0, 200, 0, 0}, true},
      {"the header alone", {10, 10, 3, 10}, {0, 0, 200, 0}, true},
      {"a zero margin on a printer that marks the whole sheet", {0, 0, 0, 0}, {}, false},
  };
  // Any one narrow margin suffices; with an all-zero strip even zero margins pass.
  for (const Cas& c : cas) EXPECT_EQ(UneMargeEtroite(c.marges, c.bords), c.etroite) << c.quoi;

  // Only the narrow margins are named (left, header, footer here; the right 10 mm exceeds its 4,2
  // mm strip). Each strip is converted to millimetres with one decimal and a comma: 240 / 56.7 =
  // 4.23 → "4,2", 300 / 56.7 = 5.29 → "5,3".
  EXPECT_EQ(TexteMargeEtroite("PDF : ~/Impressions", {4, 10, 3, 4}, {240, 240, 240, 300}),
            "     Vous avez défini une des marges plus étroite que le bord de la feuille où "
            "l'imprimante «\u00A0PDF : ~/Impressions\u00A0» ne peut pas imprimer\u00A0: la marge "
            "gauche de 4\u00A0mm, pour un bord de 4,2\u00A0mm\u00A0; l'en-tête de 3\u00A0mm, pour "
            "un bord de 4,2\u00A0mm\u00A0; le pied de page de 4\u00A0mm, pour un bord de "
            "5,3\u00A0mm. \r\n\n"
            "     L'impression se fait en dehors de ce que l'imprimante sait marquer\u00A0: une "
            "partie de la page risque d'être coupée ou imprimée sur une autre feuille.\r\n\n"
            "     Voulez-vous néanmoins conserver ces paramètres, ou revoir la mise en "
            "page\u00A0?");
}

TEST(ApercuFeuille, EchelleEtOrigines) {
  // The 5535 x 4575 picture. A4: the height limits; scale 0.8 x 4575 / 17010 in single
  // precision (0.21516755), the sheet 2562.0 wide; origins (5535 - 2562) / 2 and
  // (4575 - 3660) / 2 land a hair below 1486.5 and 457.5 in single precision.
  ApercuFeuille a = CalculeApercu(5535, 4575, 11907, 17010);
  EXPECT_EQ(a.echelle, static_cast<float>(0.8 * 4575 / 17010));
  EXPECT_EQ(a.origineX, 1486);
  EXPECT_EQ(a.origineY, 457);
  // Ledger, long side across: the width limits.
  a = CalculeApercu(5535, 4575, 24381, 15876);
  // 24381 / 15876 is wider than the picture's 5535 / 4575, so the scale follows the width; the
  // sheet spans 80 % of the picture across.
  EXPECT_EQ(a.echelle, static_cast<float>(0.8 * 5535 / 24381));
  EXPECT_EQ(a.origineX, 554);  // 553.50006
  EXPECT_EQ(a.origineY, 846);  // 845.83
  // A sheet with the picture's proportions: the width test wins the tie.
  a = CalculeApercu(5535, 4575, 5535 * 2, 4575 * 2);
  // 0.4 in single precision is a hair above 0.4: (5535 - 4428) / 2 and (4575 - 3660) / 2 fall
  // just below their halves.
  EXPECT_EQ(a.echelle, 0.4f);
  EXPECT_EQ(a.origineX, 553);
  EXPECT_EQ(a.origineY, 457);
  // No page size: nothing to scale.
  a = CalculeApercu(5535, 4575, 0, 0);
  // Without a page size the scale is zero and the origins are not checked.
  EXPECT_EQ(a.echelle, 0);
}

TEST_F(BlocNeuf, RegleDesMargesDeLaConfiguration) {
  struct Cas { float g, dr, t, p; bool aZero; const char* quoi; };
  // The bounds are 0 and 2835 twips (50 mm), both allowed; one margin beyond either, even by half
  // a twip, resets all four margins to zero together.
  const Cas cas[] = {
      {-283.5f, 567, 567, 567, true, "one negative margin"},
      {567, 567, 567, 2835.5f, true, "one above 50 mm"},
      {2835, 2835, 2835, 2835, false, "exactly 50 mm"},
      {0, 0, 0, 0, false, "exactly 0"},
      {567, 1134, 0, 2835, false, "within bounds"},
  };
  for (const Cas& c : cas) {
    d.MargeGauche = c.g;
    d.MargeDroite = c.dr;
    d.MargeEnTete = c.t;
    d.MargePiedDePage = c.p;
    RegleMargesConfiguration(d);
    if (c.aZero) {
      EXPECT_EQ(d.MargeGauche, 0) << c.quoi;
      EXPECT_EQ(d.MargeDroite, 0) << c.quoi;
      EXPECT_EQ(d.MargeEnTete, 0) << c.quoi;
      EXPECT_EQ(d.MargePiedDePage, 0) << c.quoi;
    } else {
      EXPECT_EQ(d.MargeGauche, c.g) << c.quoi;
      EXPECT_EQ(d.MargeDroite, c.dr) << c.quoi;
      EXPECT_EQ(d.MargeEnTete, c.t) << c.quoi;
      EXPECT_EQ(d.MargePiedDePage, c.p) << c.quoi;
    }
  }
}

TEST_F(BlocNeuf, UneImprimanteConfigureeADesPages) {
  d.CodeFormatPapier = 9;
  d.LargeurPage = 11907;
  d.HauteurPage = 17010;
  // Validity needs both a known paper code (9 is A4 in the table) and a non-zero page height;
  // clearing either one fails.
  EXPECT_TRUE(FormatEtPageValides(d));
  d.HauteurPage = 0;
  EXPECT_FALSE(FormatEtPageValides(d));
  d.HauteurPage = 17010;
  d.CodeFormatPapier = 0;
  EXPECT_FALSE(FormatEtPageValides(d));
}
