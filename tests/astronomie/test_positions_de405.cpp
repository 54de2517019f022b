// The Sun, Moon, planets and the sidereal time against JPL DE405 at the 300 instants of the
// reference file (1961-2059), each run at the file's Delta T: apparent geocentric right
// ascension (as an angle on the sky, times cos Dec), declination, Greenwich hour angle, and
// the horizontal parallax and semi-diameter of the Sun and Moon. The almanac prints to 0.1'
// (6"); the bounds are the largest errors measured over the file with a little room, so that
// a wrong term, frame or time scale fails.
#include <erfa.h>
#include <erfam.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "astronomie/lune.h"
#include "astronomie/planetes.h"
#include "astronomie/precision_de405.h"
#include "astronomie/soleil.h"
#include "tests/astronomie/reference_de405.h"
#include "tests/commun/bloc.h"

namespace {

double Ecart(double a, double b) {  // degrees into seconds of arc, through 360
  return std::remainder(a - b, 360.0) * 3600.0;
}

struct Pires {
  double ad = 0, dec = 0, angleHoraire = 0, parallaxe = 0, demiDiametre = 0;
  std::string instantAd, instantDec;
};

// Largest errors of one body over the file. `calcule` leaves the body in the block.
Pires Mesure(Définitions& d, const std::string& corps, const std::function<void()>& calcule,
             bool disque) {
  Pires p;
  for (const reference::InstantDE405& i : reference::InstantsDE405()) {
    d.JourJulien = i.jourJulien;
    d.DeltaT = i.deltaT / 60.0;
    calcule();
    const double dec = i[corps + "_dec"];
    const double ad = std::fabs(Ecart(d.AscensionDroite, i[corps + "_ra"])) * std::cos(dec * ERFA_DD2R);
    const double ecartDec = std::fabs((d.Declinaison - dec) * 3600.0);
    if (ad > p.ad) p.instantAd = i.texte;
    if (ecartDec > p.dec) p.instantDec = i.texte;
    p.ad = std::max(p.ad, ad);
    p.dec = std::max(p.dec, ecartDec);
    p.angleHoraire =
        std::max(p.angleHoraire, std::fabs(Ecart(d.AngleHoraireGreenwich, i[corps + "_gha"])));
    if (disque) {
      p.parallaxe = std::max(p.parallaxe, std::fabs((d.Parallaxe - i[corps + "_hp"]) * 3600.0));
      p.demiDiametre =
          std::max(p.demiDiametre, std::fabs((d.DemiDiametre - i[corps + "_sd"]) * 3600.0));
    }
  }
  std::printf("%-8s RA x cos Dec %5.2f\" (%s)  Dec %5.2f\" (%s)  GHA %5.2f\"", corps.c_str(), p.ad,
              p.instantAd.c_str(), p.dec, p.instantDec.c_str(), p.angleHoraire);
  if (disque) std::printf("  HP %4.2f\"  SD %4.2f\"", p.parallaxe, p.demiDiametre);
  std::printf("\n");
  return p;
}

// Largest error of the Greenwich hour angle of Aries over the file, seconds of arc.
double PireTempsSideral(Définitions& d) {
  double pire = 0;
  for (const reference::InstantDE405& i : reference::InstantsDE405()) {
    d.JourJulien = i.jourJulien;
    d.DeltaT = i.deltaT / 60.0;
    CalculeSoleil(d);
    pire = std::max(pire, std::fabs(Ecart(d.TempsSideralGreenwich, i["gast"])));
  }
  return pire;
}

}  // namespace

using PositionsDE405 = BlocNeuf;

// The Greenwich hour angle of Aries: measured 0.23" at most.
TEST_F(PositionsDE405, TempsSideral) {
  const double pire = PireTempsSideral(d);
  std::printf("GHA of Aries %.2f\"\n", pire);
  EXPECT_LT(pire, 0.4);
}

// The Sun: measured 0.45" in right ascension, 0.12" in declination (the aberration's
// constant taken for a circular orbit leaves up to 0.34"); the parallax and semi-diameter
// from the radius vector within 0.01".
TEST_F(PositionsDE405, Soleil) {
  const Pires p = Mesure(d, "Sun", [&] { CalculeSoleil(d); }, true);
  EXPECT_LT(p.ad, 0.8);
  EXPECT_LT(p.dec, 0.5);
  EXPECT_LT(p.angleHoraire, 1.0);
  EXPECT_LT(p.parallaxe, 0.05);
  EXPECT_LT(p.demiDiametre, 0.05);
}

// The planets: measured 0.45" (Venus), 0.88" and 1.14" in declination (Mars), 0.64"
// (Jupiter), 0.74" (Saturn).
TEST_F(PositionsDE405, Planetes) {
  struct Cas {
    const char* nom;
    const char* colonne;
    double borne;  // seconds of arc, right ascension and declination
  };
  const Cas cas[] = {
      {"Vénus", "Venus", 0.8}, {"Mars", "Mars", 1.6}, {"Jupiter", "Jupiter", 1.0},
      {"Saturne", "Saturn", 1.1},
  };
  for (const Cas& c : cas) {
    d.NomPlanete = c.nom;
    const Pires p = Mesure(d, c.colonne, [&] { ASSERT_TRUE(CalculePlanete(d)); }, false);
    EXPECT_LT(p.ad, c.borne) << c.nom;
    EXPECT_LT(p.dec, c.borne) << c.nom;
    // Right ascension as an angle: at declinations within 28 degrees, under 1.14 times the
    // error on the sky, plus the sidereal time's.
    EXPECT_LT(p.angleHoraire, 1.14 * c.borne + 0.4) << c.nom;
  }
}

// The Moon: ELP 2000-82B with its terms below 2e-7 left out (1.15" at most from the whole series
// over 1900-2100) and its light time, no annual aberration: measured 1.32" in right ascension,
// 0.54" in declination, 0.36" in horizontal parallax, 0.12" in semi-diameter (the almanac asks
// 0.05', 3").
TEST_F(PositionsDE405, Lune) {
  const Pires p = Mesure(d, "Moon", [&] { CalculeLune(d); }, true);
  EXPECT_LT(p.ad, 2.0);
  EXPECT_LT(p.dec, 1.2);
  EXPECT_LT(p.angleHoraire, 2.0 * 1.14 + 0.4);
  EXPECT_LT(p.parallaxe, 0.6);
  EXPECT_LT(p.demiDiametre, 0.3);
}

// The figures of the start-up warning (astronomie/precision_de405.h) are the errors measured
// here over the years of the file, rounded up to the tenth of a second of arc: for each body,
// the largest error of its Greenwich hour angle and its declination (what the tables print) is
// at most its figure and more than its figure less 0.1". A figure too low promises what the
// positions do not hold; one too high hides a position that has gone wrong.
TEST_F(PositionsDE405, ChiffresDeLAvertissement) {
  int premiere = 9999, derniere = 0;
  for (const reference::InstantDE405& i : reference::InstantsDE405()) {
    premiere = std::min(premiere, std::stoi(i.texte.substr(0, 4)));
    derniere = std::max(derniere, std::stoi(i.texte.substr(0, 4)));
  }
  EXPECT_EQ(kPremiereAnneeDE405, premiere);
  EXPECT_EQ(kDerniereAnneeDE405, derniere);

  // The largest error of the hour angle and the declination of a body.
  const auto pire = [&](const char* colonne, const std::function<void()>& calcule) {
    const Pires p = Mesure(d, colonne, calcule, false);
    return std::max(p.angleHoraire, p.dec);
  };
  const auto planete = [&](const char* nom, const char* colonne) {
    d.NomPlanete = nom;
    return pire(colonne, [&] { ASSERT_TRUE(CalculePlanete(d)); });
  };
  struct Cas {
    CorpsPrecision corps;
    const char* nom;
    std::function<double()> mesure;  // seconds of arc
  };
  const Cas cas[] = {
      {CorpsPrecision::Soleil, "Sun", [&] { return pire("Sun", [&] { CalculeSoleil(d); }); }},
      {CorpsPrecision::Lune, "Moon", [&] { return pire("Moon", [&] { CalculeLune(d); }); }},
      {CorpsPrecision::Venus, "Venus", [&] { return planete("Vénus", "Venus"); }},
      {CorpsPrecision::Mars, "Mars", [&] { return planete("Mars", "Mars"); }},
      {CorpsPrecision::Jupiter, "Jupiter", [&] { return planete("Jupiter", "Jupiter"); }},
      {CorpsPrecision::Saturne, "Saturn", [&] { return planete("Saturne", "Saturn"); }},
      {CorpsPrecision::PointVernal, "Aries", [&] { return PireTempsSideral(d); }},
  };
  EXPECT_EQ(std::size(kPrecisionsDE405), std::size(cas)) << "one figure a body";
  for (const Cas& c : cas) {
    const int rangs = static_cast<int>(std::count_if(
        std::begin(kPrecisionsDE405), std::end(kPrecisionsDE405),
        [&](const PrecisionDE405& p) { return p.corps == c.corps; }));
    ASSERT_EQ(rangs, 1) << c.nom << ": rows in the table";
    const double chiffre = DixiemesPrecisionDE405(c.corps) / 10.0;
    const double mesure = c.mesure();
    std::printf("%-8s %.2f\" (the warning: %.1f\")\n", c.nom, mesure, chiffre);
    EXPECT_LE(mesure, chiffre) << c.nom << ": the warning promises less than the error";
    EXPECT_LT(chiffre, mesure + 0.1) << c.nom << ": the warning's figure is not the error "
                                     << "rounded up to the tenth";
  }
}
