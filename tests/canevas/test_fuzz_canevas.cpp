// Random Mercator sheets and line-of-position plots, their values bounded to what the program
// can hand them: a mean position from the sheet's bars (up to 71° and 181°) or from the exercise
// record (70° 59', 180° 59'), 10 to 60 minutes of latitude, the screen or paper at any print
// scale the settings hold (0 included), any intercept and azimuth a reduction gives. Nothing may
// be undefined (UBSan stops the suite), every element lies on the sheet's frame and every label
// is short. A longer run: VELTARIS_FUZZ_ITERATIONS.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "astronomie/definitions.h"
#include "canevas/grille_mercator.h"
#include "canevas/trace_droite.h"
#include "plateforme/runtime.h"
#include "tests/commun/fuzz.h"

TEST(FuzzCanevas, FeuillesEtTracesDesBornesDuProgramme) {
  OctetsFuzz f(4703);
  auto bloc = std::make_unique<Définitions>();
  Définitions& d = *bloc;
  const int iterations = IterationsFuzz(500);
  int completes = 0, traces = 0;
  for (int i = 0; i < iterations; ++i) {
    const bool papier = f.Entier(0, 1) == 1;
    const double echelle = f.Entier(0, 4) == 0 ? 0.0 : f.Reel(0.05, 3.0);
    const SupportGrille support = papier ? SupportPapier(echelle) : SupportEcran();
    const double police = papier ? rt::Arrondi(8 * echelle) : 8;
    const int k = f.Entier(10, 60);
    const double latitude = f.Entier(0, 3) == 0 ? (f.Entier(0, 1) ? 71.0 : -71.0) : f.Reel(-71, 71);
    const double longitude =
        f.Entier(0, 3) == 0 ? (f.Entier(0, 1) ? 181.0 : -181.0) : f.Reel(-181, 181);
    d.MargeCarte = 100;
    const std::string cas = std::to_string(latitude) + " " + std::to_string(longitude) + ", k " +
                            std::to_string(k) + (papier ? ", paper " : ", screen ") +
                            std::to_string(echelle);
    const GrilleMercator g = CalculeGrilleMercator(d, support, k, latitude, longitude, police);
    const double marge = 1;  // twips of rounding around the frame
    for (const auto* liste : {&g.trame, &g.etiquettes})
      for (const ElementCanevas& e : *liste) {
        ASSERT_TRUE(std::isfinite(e.x1) && std::isfinite(e.y1) && std::isfinite(e.x2) &&
                    std::isfinite(e.y2))
            << cas;
        ASSERT_LE(e.texte.size(), 16u) << cas << " \"" << e.texte << "\"";
        if (e.genre != ElementCanevas::Genre::Texte) {
          for (const double x : {e.x1, e.x2})
            ASSERT_TRUE(x >= -marge && x <= support.largeur + marge) << cas << " x " << x;
          for (const double y : {e.y1, e.y2})
            ASSERT_TRUE(y >= -marge && y <= support.hauteur + marge) << cas << " y " << y;
        }
      }
    if (!g.complete) continue;
    ++completes;

    // The plot of a sight at that position.
    d.Intercept = static_cast<float>(f.Entier(0, 4) == 0 ? f.DoubleHostile() : f.Reel(-23, 23));
    d.AzimutVrai = static_cast<float>(f.Entier(0, 4) == 0 ? f.Entier(0, 4) * 90.0 : f.Reel(0, 360));
    d.LatitudeEstimee = static_cast<float>(latitude);
    d.LongitudeEstimee = static_cast<float>(longitude);
    const int kTrace = ExtensionTrace(d.Intercept, d.AzimutVrai);
    if (kTrace == 0) continue;
    ASSERT_TRUE(kTrace >= 10 && kTrace <= ExtensionTraceMaximale) << cas;
    const GrilleMercator gt =
        CalculeGrilleMercator(d, support, kTrace, latitude, longitude, police);
    if (!gt.complete) continue;
    ++traces;
    const MarquesSolution m = CalculeMarquesSolution(d, support, f.Entier(1, 5));
    for (const double v : {m.xE, m.yE, m.xI, m.yI, m.x1, m.y1, m.x2, m.y2})
      ASSERT_TRUE(std::isfinite(v)) << cas << ", intercept " << d.Intercept << ", azimuth "
                                    << d.AzimutVrai;
  }
  EXPECT_GT(completes, 0);
  EXPECT_GT(traces, 0);
}
