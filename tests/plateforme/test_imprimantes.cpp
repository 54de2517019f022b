// Printers: paper sizes, refusals, one job a page, the sheets a drawing covers, cancellation,
// the printers by position and the PDF printer's numbered files.
#include <gtest/gtest.h>

#include <QProcess>

#include "tests/commun/dossier_temporaire.h"
#include "plateforme/formats_papier.h"
#include "plateforme/imprimantes.h"

using namespace plateforme;

TEST(FormatsPapier, TaillesReellesEnTwips) {
  // ISO 216 (A3, A4, A5 in mm) and the North American inch sizes; 1440 twips an inch,
  // 25.4 mm an inch, rounded to the nearest twip.
  struct Cas { int16_t code; int32_t largeur, hauteur; const char* quoi; };
  const Cas cas[] = {
      {9, 11906, 16838, "A4 210 x 297 mm"},
      {10, 11906, 16838, "A4 small is A4 paper"},
      {8, 16838, 23811, "A3 297 x 420 mm"},
      {11, 8391, 11906, "A5 148 x 210 mm"},
      {1, 12240, 15840, "Letter 8.5 x 11 in"},
      {5, 12240, 20160, "Legal 8.5 x 14 in"},
      {4, 24480, 15840, "Ledger 17 x 11 in, long side across"},
      {39, 21420, 15840, "US fanfold 14 7/8 x 11 in"},
      {40, 12240, 17280, "German fanfold 8.5 x 12 in"},
  };
  for (const Cas& c : cas) {
    const auto t = TailleFormatPapier(c.code);
    ASSERT_TRUE(t) << c.quoi;
    EXPECT_EQ(t->largeur, c.largeur) << c.quoi;
    EXPECT_EQ(t->hauteur, c.hauteur) << c.quoi;
  }
  for (int16_t code : {0, 19, 38, 41, -1}) EXPECT_FALSE(TailleFormatPapier(code)) << code;
}

TEST(Imprimantes, ReglagesRefusesGardentLAncienneValeur) {
  ImprimanteEnregistreuse imp;
  imp.FixeFormatPapier(9);
  imp.formatsRefuses = {8};
  imp.qualitesRefusees = {-4};
  imp.orientationsRefusees = {Paysage};
  EXPECT_THROW(imp.FixeFormatPapier(8), ErreurImprimante);
  EXPECT_THROW(imp.FixeFormatPapier(19), ErreurImprimante);  // no such format
  EXPECT_EQ(imp.FormatPapier(), 9);
  imp.FixeQualite(-3);
  EXPECT_THROW(imp.FixeQualite(-4), ErreurImprimante);
  EXPECT_EQ(imp.Qualite(), -3);
  EXPECT_THROW(imp.FixeOrientation(Paysage), ErreurImprimante);
  EXPECT_EQ(imp.Orientation(), Portrait);
  EXPECT_EQ(imp.TailleFeuille(), QSizeF(11906, 16838));
}

TEST(Imprimantes, UnTravailUnePageAuRepereDuCadre) {
  ImprimanteEnregistreuse imp;
  {
    SurfaceImprimante page(imp);
    page.FixeRepere(744.1875, 1063.125, 0.875);
    page.FontName = "Comic Sans MS";
    page.FontSize = 24;
    page.CurrentX = 0;
    page.CurrentY = 4252;
    page.Print("Veltaris");
    page.Line(0, 0, 11907, 0);
    EXPECT_EQ(page.Page(), 1);
    page.Fin();
  }
  ASSERT_EQ(imp.travaux.size(), 1u);
  ASSERT_EQ(imp.travaux[0].feuilles.size(), 1u);
  const Feuille& f = imp.travaux[0].feuilles[0];
  ASSERT_EQ(f.size(), 2u);
  EXPECT_EQ(f[0].texte, "Veltaris");
  EXPECT_DOUBLE_EQ(f[0].x1, 744.1875);
  EXPECT_DOUBLE_EQ(f[0].y1, 1063.125 + 0.875 * 4252);
  EXPECT_EQ(f[0].police.taille, 21);  // 24 x 7/8
  EXPECT_DOUBLE_EQ(f[1].x2, 744.1875 + 0.875 * 11907);
  EXPECT_EQ(imp.annulations, 0);
}

TEST(Imprimantes, TailleDesPolicesArrondieAuPair) {
  ImprimanteEnregistreuse imp;
  SurfaceImprimante page(imp);
  struct Cas { double nominale, echelle, imprimee; };
  const Cas cas[] = {{24, 0.875, 21}, {48, 0.875, 42}, {10, 1.25, 12}, {12, 1.125, 14},
                     {4, 0.625, 2}, {12, 0.875, 10}, {8, 0.8125, 6},
                     // The "er" of the star catalogue's dates: never below one point.
                     {4, 0.125, 1}, {4, 0.25, 1}};
  for (const Cas& c : cas) {
    page.FixeRepere(0, 0, c.echelle);
    EXPECT_EQ(page.TailleImprimee(c.nominale), c.imprimee) << c.nominale << " x " << c.echelle;
  }
  page.Annule();
}

TEST(Imprimantes, DessinQuiDebordeCompteUneFeuilleDePlus) {
  ImprimanteEnregistreuse imp;
  imp.bordHaut = imp.bordBas = 300;  // a printer that cannot mark the top and bottom rims
  SurfaceImprimante page(imp);
  page.Line(1000, 16000, 5000, 16000);  // within the area (it ends at 16538)
  EXPECT_EQ(page.Page(), 1);
  page.CurrentX = 1000;
  page.CurrentY = 16400;
  page.Print("Pied de page");  // its cell runs past 16538
  EXPECT_EQ(page.Page(), 2);
  page.Fin();
  ASSERT_EQ(imp.travaux.size(), 1u);
  ASSERT_EQ(imp.travaux[0].feuilles.size(), 2u);
  // The second sheet carries what ran over, moved up by one printable height.
  const Trace& texte2 = imp.travaux[0].feuilles[1][1];
  EXPECT_EQ(texte2.texte, "Pied de page");
  EXPECT_DOUBLE_EQ(texte2.y1, 16400 - (16838 - 600));

  // Past the right edge is a further sheet as well; a drawing ending on the edge is not.
  SurfaceImprimante large(imp);
  large.Line(0, 5000, 11906, 5000);
  EXPECT_EQ(large.Page(), 1);
  large.Line(0, 5000, 12500, 5000);
  EXPECT_EQ(large.Page(), 2);
  large.Annule();
}

TEST(Imprimantes, TravailAnnuleNImprimeRien) {
  ImprimanteEnregistreuse imp;
  {
    SurfaceImprimante page(imp);
    page.Print("brouillon");
    page.Annule();
    EXPECT_FALSE(page.Ouvert());
  }
  {
    SurfaceImprimante abandonnee(imp);  // neither ended nor cancelled: cancelled
    abandonnee.Print("perdu");
  }
  EXPECT_TRUE(imp.travaux.empty());
  EXPECT_EQ(imp.annulations, 2);
}

TEST(Imprimantes, PanneALaDemande) {
  ImprimanteEnregistreuse imp;
  imp.travauxAvantPanne = 1;
  SurfaceImprimante premiere(imp);
  premiere.Print("1");
  premiere.Fin();
  SurfaceImprimante seconde(imp);
  seconde.Print("2");
  EXPECT_THROW(seconde.Fin(), ErreurImprimante);
  EXPECT_EQ(imp.travaux.size(), 1u);
}

TEST(Imprimantes, ImprimantesParPosition) {
  auto a = std::make_shared<ImprimanteEnregistreuse>("A");
  auto b = std::make_shared<ImprimanteEnregistreuse>("B");
  InstalleImprimantes({a, b});
  EXPECT_EQ(NombreImprimantes(), 2);
  EXPECT_EQ(NomImprimante(1), "B");
  EXPECT_EQ(&ImprimanteCourante(), a.get());
  ChoisitImprimante(1);
  EXPECT_EQ(&ImprimanteCourante(), b.get());
  EXPECT_EQ(PositionImprimanteCourante(), 1);
  EXPECT_THROW(ChoisitImprimante(2), ErreurImprimante);
  EXPECT_THROW(ChoisitImprimante(-1), ErreurImprimante);
  EXPECT_EQ(&ImprimanteCourante(), b.get());

  InstalleImprimantes({});
  EXPECT_EQ(NombreImprimantes(), 0);
  EXPECT_THROW(ImprimanteCourante(), ErreurImprimante);

  // The system's list ends with the PDF printer.
  RetablitImprimantes();
  ASSERT_GE(NombreImprimantes(), 1);
  EXPECT_EQ(NomImprimante(NombreImprimantes() - 1), "Imprimante PDF (Veltaris)");
}

TEST(Imprimantes, ImprimantePDFNumeroteSesFichiers) {
  DossierTemporaire dossier;
  ImprimantePDF pdf(dossier / "Impressions");
  for (const char* texte : {"Premier travail", "Second travail"}) {
    SurfaceImprimante page(pdf);
    page.FontName = "Arial";
    page.FontSize = 14;
    page.CurrentX = 1440;
    page.CurrentY = 1440;
    page.Print(texte);
    page.Fin();
  }
  const auto premier = dossier / "Impressions" / "Impression 0001.pdf";
  const auto second = dossier / "Impressions" / "Impression 0002.pdf";
  ASSERT_TRUE(std::filesystem::exists(premier));
  ASSERT_TRUE(std::filesystem::exists(second));
  EXPECT_EQ(pdf.DernierFichier(), second);

  QProcess texte;
  texte.start("pdftotext", {QString::fromStdString(second.string()), "-"});
  ASSERT_TRUE(texte.waitForFinished(20000));
  EXPECT_TRUE(texte.readAllStandardOutput().contains("Second travail"));
}
