// Print settings that the set-up dialogs could never have stored, read from a damaged record,
// and drawings that run off every sheet: refused as a bad record at start-up, and through the
// print frame the printer-error path, never an overflow, a huge job or an undefined conversion.
#include <gtest/gtest.h>

#include <QWidget>

#include <cmath>
#include <limits>
#include <memory>

#include "commun/cadre_impression.h"
#include "commun/fenetres/impression.h"
#include "commun/parametres_impression.h"
#include "commun/reglages_impression.h"
#include "plateforme/dialogues.h"
#include "plateforme/imprimantes.h"
#include "tests/commun/bloc.h"
#include "tests/commun/fuzz.h"
#include "tests/commun/papier_a4.h"
#include "tests/principal/outils_fenetres.h"

using namespace plateforme;

namespace {

class ParametresAbsurdes : public BlocNeuf {
 protected:
  void SetUp() override {
    InstalleImprimantes({imprimante});
    InstalleMiseEnPage([this](Définitions&, QWidget*) { ++miseEnPage; });
    InstalleTestImprimante([this](Définitions&, QWidget*) { ++testImprimante; });
    PapierA4MargesDixMillimetres(d);
  }
  void TearDown() override {
    InstalleMiseEnPage(nullptr);
    InstalleTestImprimante(nullptr);
    RetablitImprimantes();
  }
  // One page through the frame, its drawing given; every box answered OK. The boxes asked:
  // "question" for the overflow question, "erreur" for the printer-error message.
  std::vector<std::string> Imprime(const DessinPage& dessin, bool paysage = false) {
    Scenario s;
    s.RepondOK().RepondOK().RepondOK();
    PageImprimee page;
    page.paysage = paysage;
    if (paysage) {
      page.largeur = LargeurPagePaysage;
      page.hauteur = HauteurPagePaysage;
    }
    CadreImpression(d, nullptr, page, dessin);
    std::vector<std::string> r;
    for (const Message& m : Boites(s)) {
      EXPECT_EQ(m.titre, QString::fromUtf8(TitreParametresIncompatibles));
      r.push_back(m.texte.contains("Voulez-vous poursuivre") ? "question"
                  : m.texte.contains("Veuillez corriger")    ? "erreur"
                                                             : m.texte.toStdString());
    }
    return r;
  }
  static void Cadre(SurfaceImprimante& s) { s.Box(0, 0, 11907, 17010); }

  std::shared_ptr<ImprimanteEnregistreuse> imprimante = std::make_shared<ImprimanteEnregistreuse>();
  int miseEnPage = 0, testImprimante = 0;
};

using Boites_ = std::vector<std::string>;
const Boites_ kErreur = {"erreur"};

}  // namespace

TEST_F(ParametresAbsurdes, EnregistrementsRefusesAuDemarrage) {
  // Each case: the fields a damaged record can hold; only sound ones are taken.
  const struct {
    int32_t largeur, hauteur;
    int16_t format;
    float marge;
    bool accepte;
    const char* quoi;
  } cas[] = {
      {11906, 16838, 9, 567, true, "A4, 10 mm"},
      {11907, 17010, 9, 2835, true, "A4 in whole centimetres, 50 mm"},
      {11906, 16838, 9, 0, true, "no margin"},
      {11906, 16838, 9, -3e38f, false, "margins of -3e38 (a valid format)"},
      {11906, 16838, 9, 2836, false, "a margin past 50 mm"},
      {11906, 16838, 9, -1, false, "a negative margin"},
      {11906, 16838, 9, std::numeric_limits<float>::quiet_NaN(), false, "a margin not a number"},
      {2147483647, 16838, 9, 567, false, "a page 2147483647 twips wide"},
      {11906, 16838, 8, 567, false, "A4 sizes under the A3 code"},
      {0, 0, 9, 567, false, "no page size"},
      {11906, 16838, 10, 567, false, "a code not in the table"},
  };
  for (const auto& c : cas) {
    d.LargeurPage = c.largeur;
    d.HauteurPage = c.hauteur;
    d.CodeFormatPapier = c.format;
    d.MargeGauche = d.MargeDroite = d.MargeEnTete = d.MargePiedDePage = 567;
    d.MargeDroite = c.marge;
    EXPECT_EQ(FormatEtPageValides(d), c.accepte) << c.quoi;
  }
}

TEST_F(ParametresAbsurdes, MargesAbsurdesPrennentLaVoieDErreur) {
  // -3e38: the frame's sums overflowed into the sheet count (-2147483648 squared).
  d.MargeGauche = d.MargeDroite = d.MargeEnTete = d.MargePiedDePage = -3e38f;
  EXPECT_EQ(Imprime(Cadre), kErreur);
  EXPECT_EQ(d.ImpressionAbandonnee, VRAI);
  EXPECT_EQ(testImprimante, 1);
  EXPECT_TRUE(imprimante->travaux.empty());
}

TEST_F(ParametresAbsurdes, PageImmenseNiQuestionNiTravail) {
  // A page 2147483647 twips wide offered "90186 pages" and, on OK, made every sheet.
  d.LargeurPage = 2147483647;
  EXPECT_EQ(Imprime(Cadre), kErreur);
  EXPECT_EQ(d.ImpressionAbandonnee, VRAI);
  EXPECT_TRUE(imprimante->travaux.empty());
  EXPECT_EQ(LargeurTraitInitiale(GenreTrait::Epais, 1e30f), 1000);
  EXPECT_EQ(LargeurTraitInitiale(GenreTrait::Paysage, std::nanf("")), 1);
}

TEST_F(ParametresAbsurdes, DessinHorsDeToutesFeuilles) {
  // Each case: a drawing, and whether it is printed (1 sheet or the overflow question) or
  // refused through the printer-error path.
  const struct {
    double x;
    Boites_ boites;
    std::size_t feuilles;  // of the job printed; 0: none
    const char* quoi;
  } cas[] = {
      {5000, {}, 1, "on the page"},
      {20000, {"question"}, 2, "one sheet to the right: the overflow question, OK prints both"},
      {20000.0 * FeuillesMaximales + 1, kErreur, 0, "past every sheet: set-up error"},
      {1e300, kErreur, 0, "a coordinate of 1e300"},
      {std::nan(""), kErreur, 0, "a coordinate that is no number"},
  };
  for (const auto& c : cas) {
    imprimante->travaux.clear();
    const auto boites = Imprime([&](SurfaceImprimante& s) { s.Line(100, 100, c.x, 16000); });
    EXPECT_EQ(boites, c.boites) << c.quoi;
    if (c.feuilles == 0) {
      EXPECT_TRUE(imprimante->travaux.empty()) << c.quoi;
      EXPECT_EQ(d.ImpressionAbandonnee, VRAI) << c.quoi;
    } else {
      ASSERT_EQ(imprimante->travaux.size(), 1u) << c.quoi;
      EXPECT_EQ(imprimante->travaux[0].feuilles.size(), c.feuilles) << c.quoi;
    }
  }
  // A drawing within reach of the bound but spread over more sheets than a page may take.
  imprimante->travaux.clear();
  const auto boites = Imprime([](SurfaceImprimante& s) { s.Line(0, 0, 150000, 150000); });
  EXPECT_EQ(boites, kErreur);
  EXPECT_TRUE(imprimante->travaux.empty());
}

TEST_F(ParametresAbsurdes, FuzzEnregistrementParLeCadre) {
  // Random records, read as the start-up reads them, then printed through the frame whether
  // or not they were accepted: no undefined conversion, no job past FeuillesMaximales sheets,
  // and an accepted record always prints.
  OctetsFuzz f(36);
  const auto& formats = TableFormatsPapier();
  const int iterations = IterationsFuzz(1500);
  for (int i = 0; i < iterations; ++i) {
    plateforme::EcrivainChamps e;
    const FormatFeuille& ligne = formats[static_cast<std::size_t>(f.Entier(0, formats.size() - 1))];
    const bool brut = f.Entier(0, 3) == 0;
    e.Entier16(static_cast<int16_t>(f.Entier(-1, 0)));
    e.Entier32(f.Entier(0, 2) ? ligne.hauteur + f.Entier(-600, 600) : static_cast<int32_t>(f.Hasard()()));
    e.Entier32(f.Entier(0, 2) ? ligne.largeur + f.Entier(-600, 600) : static_cast<int32_t>(f.Hasard()()));
    e.Entier16(f.Entier(0, 3) ? ligne.code : static_cast<int16_t>(f.Hasard()()));
    e.Entier16(1);
    e.Entier16(static_cast<int16_t>(f.Entier(-4, -1)));
    e.Entier16(static_cast<int16_t>(f.Entier(-1, 0)));
    e.Entier16(0);
    for (int m = 0; m < 4; ++m)
      e.Simple(f.Entier(0, 2) ? static_cast<float>(f.Reel(0, 2835))
                              : static_cast<float>(f.DoubleHostile()));
    plateforme::Octets octets = e.Prend();
    if (brut) {
      const std::string b = f.Octets(TailleParametresImpression);
      octets.assign(b.begin(), b.end());
    }
    plateforme::LecteurChamps champs(octets);
    DecodeParametresImpression(champs, d);
    const bool accepte = FormatEtPageValides(d);
    imprimante->travaux.clear();
    CalculeMargeGaucheTitre(d);
    const bool paysage = f.Entier(0, 3) == 0;
    (void)Imprime([](SurfaceImprimante& s) {
      s.Box(0, 0, 8485, 12200);
      s.CurrentX = 200;
      s.CurrentY = 200;
      s.Print(QStringLiteral("Veltaris"));
    }, paysage);
    ASSERT_LE(imprimante->travaux.size(), 1u);
    if (!imprimante->travaux.empty()) {
      ASSERT_LE(imprimante->travaux[0].feuilles.size(), static_cast<std::size_t>(FeuillesMaximales));
    }
    if (accepte) {
      ASSERT_EQ(imprimante->travaux.size(), 1u) << "an accepted record prints";
    }
  }
}
