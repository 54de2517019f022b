// The print frame's arithmetic: scale (a multiple of 1/8), centring, printed sizes, messages.
#include <gtest/gtest.h>

#include "tests/commun/bloc.h"
#include "commun/cadre_impression.h"

namespace {

void Papier(Définitions& d, int32_t largeur, int32_t hauteur, float g, float dr, float h,
            float b) {
  d.LargeurPage = largeur;
  d.HauteurPage = hauteur;
  d.MargeGauche = g;
  d.MargeDroite = dr;
  d.MargeEnTete = h;
  d.MargePiedDePage = b;
}

}  // namespace

using CadreImpressionCalcul = BlocNeuf;

TEST_F(CadreImpressionCalcul, ExempleA4MargesDeDixMillimetres) {
  // The frame's worked example: A4 as the paper table has it, four margins of 567 twips.
  Papier(d, 11907, 17010, 567, 567, 567, 567);
  PrepareImpression(d, 11907, 17010, d.MargeGauche);
  CentreDessin(d, d.MargeGauche);
  EXPECT_EQ(d.EchelleImpression, 0.875f);
  EXPECT_EQ(d.LargeurDessin, 10418.625f);
  EXPECT_EQ(d.HauteurDessin, 14883.75f);
  EXPECT_EQ(d.OrigineDessinX, 744.1875f);
  EXPECT_EQ(d.OrigineDessinY, 1063.125f);
  EXPECT_EQ(TaillePoliceImprimee(24, d.EchelleImpression), 21);
  EXPECT_TRUE(CadreImprimable(d));
}

TEST_F(CadreImpressionCalcul, EchelleArrondieAuHuitiemeInferieur) {
  struct Cas { double rapportX, rapportY; float echelle; const char* quoi; };
  const Cas cas[] = {
      {1.0, 1.0, 1.0f, "area equal to the design"},
      {0.99, 0.99, 0.875f, "0.99 times: 7/8, not 0.99"},
      {1.2, 1.2, 1.125f, "1.2 times"},
      {2.3, 2.3, 2.25f, "2.3 times"},
      {0.99, 1.5, 0.875f, "the width is the smaller ratio"},
      {1.5, 0.74, 0.625f, "the height is the smaller ratio"},
      {0.125, 0.125, 0.125f, "one eighth exactly"},
      {0.12, 0.5, 0.0f, "below one eighth rounds to 0"},
  };
  for (const Cas& c : cas) {
    // A design of 8000 x 12000 on paper with no margins.
    Papier(d, static_cast<int32_t>(8000 * c.rapportX), static_cast<int32_t>(12000 * c.rapportY),
           0, 0, 0, 0);
    PrepareImpression(d, 8000, 12000, 0);
    EXPECT_EQ(d.EchelleImpression, c.echelle) << c.quoi;
    EXPECT_EQ(d.LargeurDessin, 8000 * c.echelle) << c.quoi;
    EXPECT_EQ(d.HauteurDessin, 12000 * c.echelle) << c.quoi;
    EXPECT_EQ(CadreImprimable(d), c.echelle >= 0.125f) << c.quoi;
  }
  // No paper size: nothing to print on.
  Papier(d, 0, 0, 0, 0, 0, 0);
  PrepareImpression(d, 8000, 12000, 0);
  EXPECT_FALSE(CadreImprimable(d));
}

TEST_F(CadreImpressionCalcul, CentrageEntreLesMarges) {
  // Unequal margins: the drawing sits in the middle of what they leave.
  Papier(d, 11906, 16838, 1134, 567, 850, 283);
  PrepareImpression(d, 11907, 17010, d.MargeGauche);
  CentreDessin(d, d.MargeGauche);
  const double reste = 11906 - 1134 - 567 - d.LargeurDessin;
  EXPECT_FLOAT_EQ(d.OrigineDessinX, static_cast<float>(reste / 2 + 1134));
  EXPECT_FLOAT_EQ(d.OrigineDessinX - 1134, 11906 - 567 - (d.OrigineDessinX + d.LargeurDessin));
  EXPECT_FLOAT_EQ(d.OrigineDessinY - 850, 16838 - 283 - (d.OrigineDessinY + d.HauteurDessin));
}

TEST_F(CadreImpressionCalcul, PagePaysageAxesEchanges) {
  // The Mercator sheet on A4 (real size): long side across. Along the long side (x) it is
  // centred between the bottom and top margins, along the short side (y) between left and right.
  Papier(d, 11906, 16838, 400, 800, 1000, 300);
  PrepareImpression(d, LargeurPagePaysage, HauteurPagePaysage, d.MargeGauche);
  CentreDessinPaysage(d);
  // sx = 10706 / 8485 = 1.26, sy = 15538 / 12200 = 1.27: 1.25.
  EXPECT_EQ(d.EchelleImpression, 1.25f);
  EXPECT_EQ(d.LargeurDessin, 8485 * 1.25f);
  EXPECT_EQ(d.HauteurDessin, 12200 * 1.25f);
  EXPECT_FLOAT_EQ(d.OrigineDessinX, (16838 - 1000 - 300 - 15250) / 2.0f + 300);
  EXPECT_FLOAT_EQ(d.OrigineDessinY, (11906 - 400 - 800 - 10606.25f) / 2 + 400);
}

TEST_F(CadreImpressionCalcul, MargeGaucheDesPagesDeTitre) {
  Papier(d, 11907, 17010, 0, 0, 0, 0);
  CalculeMargeGaucheTitre(d);
  EXPECT_FLOAT_EQ(d.MargeGaucheTitre, 595.35f);  // a twentieth of the width
  // The title page on A4 with no margins: 7/8, line 1 at 1063.1 + 0.875 x 4252.
  PrepareImpression(d, 11907, 17010, d.MargeGaucheTitre);
  CentreDessin(d, d.MargeGaucheTitre);
  EXPECT_EQ(d.EchelleImpression, 0.875f);
  EXPECT_FLOAT_EQ(d.OrigineDessinY, 1063.125f);
  d.MargeGauche = 1000;  // wider than the twentieth: kept
  CalculeMargeGaucheTitre(d);
  EXPECT_EQ(d.MargeGaucheTitre, 1000);
}

TEST(CadreImpressionTailles, PolicesEtTraits) {
  struct Cas { float echelle; float p24, p48, p8; int epais, fin, paysage; };
  const Cas cas[] = {
      {0.875f, 21, 42, 7, 3, 1, 4},   // 2.625 -> 3
      {0.5f, 12, 24, 4, 2, 1, 3},     // 1.5 -> 2 (even)
      {0.125f, 3, 6, 1, 1, 1, 1},     // 0.375 -> 0, at least 1 on title pages; 0 + 1
      {0.625f, 15, 30, 5, 2, 1, 3},   // 1.875 -> 2; 8 x 0.625 = 5
      {0.8125f, 20, 39, 6, 2, 1, 3},  // 19.5 -> 20 (even), 6.5 -> 6 (even)
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(TaillePoliceImprimee(24, c.echelle), c.p24) << c.echelle;
    EXPECT_EQ(TaillePoliceImprimee(48, c.echelle), c.p48) << c.echelle;
    EXPECT_EQ(TaillePoliceImprimee(8, c.echelle), c.p8) << c.echelle;
    EXPECT_EQ(LargeurTraitInitiale(GenreTrait::Epais, c.echelle), c.epais) << c.echelle;
    EXPECT_EQ(LargeurTraitInitiale(GenreTrait::Fin, c.echelle), c.fin) << c.echelle;
    EXPECT_EQ(LargeurTraitInitiale(GenreTrait::Paysage, c.echelle), c.paysage) << c.echelle;
  }
}

TEST(CadreImpressionTextes, MessagesDuCadre) {
  EXPECT_EQ(TexteDebordementPages(2),
            "     Votre système ne supporte pas cette configuration.\r\n\n"
            "     L'impression se fait en dehors des marges définies, ce qui va entraîner "
            "l'utilisation de  2 pages.\r\n\n"
            "     Voulez-vous poursuivre l'impression, ou l'annuler et modifier la valeur des "
            "marges\u00A0?");
  EXPECT_NE(TexteDebordementPages(12).find("l'utilisation de  12 pages."), std::string::npos);
  EXPECT_EQ(TexteErreurImprimante(),
            "     Votre système ne supporte pas cette configuration.\r\n \r\n"
            "     Veuillez corriger les paramètres de votre imprimante.");
  EXPECT_STREQ(TitreParametresIncompatibles,
               "Paramètres d'impression incompatibles avec le système");
}
