// The fixed-step searches of rising, setting and twilight, on event altitudes made by hand: a
// straight line through zero at a known second shows which sample each stage stops on.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "annuelle/recherche_evenements.h"
#include "commun/textes_nombres.h"

namespace {
// E(t) = pente (t - zero); the azimuth carries the sample's instant, to see which one was read.
Echantillonneur Droite(double zero, double pente, std::vector<int32_t>* appels = nullptr) {
  return [=](int32_t t) {
    if (appels) appels->push_back(t);
    return Echantillon{static_cast<float>(pente * (t - zero)), static_cast<double>(t)};
  };
}
}  // namespace

TEST(RechercheEvenements, SoleilLeverEtAzimut) {
  int16_t signe = 0;
  // Rising at 6 h 00 min 07 s: the 20-second sample 21 620 shows it.
  const auto ev = RechercheEvenementSoleil(Droite(21607, 1e-3), SensEvenement::Montant, true, signe);
  ASSERT_TRUE(ev.trouve);
  EXPECT_EQ(ev.t, 21620);
  EXPECT_EQ(TexteHeure(60.0 * ev.minute), "  6  00");
  EXPECT_FALSE(ev.auDessusInitial);
  // The azimuth is that of the first 5-second sample from t - 40 that shows it: 21 610.
  EXPECT_EQ(ev.secondeDebutAffinage, 21580);
  EXPECT_EQ(ev.azimut, 21610);
  EXPECT_EQ(signe, -1) << "the sign from before the event is kept";
}

TEST(RechercheEvenements, SoleilSensEtAbsences) {
  int16_t signe = 0;
  // A Sun that sets at 16 h: an upward search finds nothing and says "above at 0 h".
  auto couchant = Droite(57607, -1e-3);
  auto lever = RechercheEvenementSoleil(couchant, SensEvenement::Montant, true, signe);
  EXPECT_FALSE(lever.trouve);
  EXPECT_EQ(lever.t, 86420);
  EXPECT_TRUE(lever.auDessusInitial);
  EXPECT_FALSE(lever.azimutCalcule);
  auto coucher = RechercheEvenementSoleil(couchant, SensEvenement::Descendant, true, signe);
  ASSERT_TRUE(coucher.trouve);
  EXPECT_EQ(coucher.t, 57620);
  // An event at 23 h 59 min 55 s is seen by the last sample, 86 400, and written 24 00.
  auto tard = RechercheEvenementSoleil(Droite(86395, 1e-3), SensEvenement::Montant, false, signe);
  ASSERT_TRUE(tard.trouve);
  EXPECT_EQ(TexteHeure(60.0 * tard.minute), "24  00");
  // 10 s after that: not seen at all.
  EXPECT_FALSE(RechercheEvenementSoleil(Droite(86405, 1e-3), SensEvenement::Montant, false, signe).trouve);
}

TEST(RechercheEvenements, LuneEtapeFine) {
  int16_t signe = 0;
  struct Cas { double zero; bool trouve; int32_t t; const char* heure; const char* quoi; };
  const Cas cas[] = {
      {3000.4, true, 3001, "  0  50", "coarse at 3120, fine from 2911 stops at 3001"},
      {86600, true, 86600, "24  03", "after the last coarse sample 86 320: the fine stage finds it"},
      {86737, true, 86737, "24  06", "the latest event that can be found, 24 h 05 min 37 s"},
      {86738, false, 86738, nullptr, "one second later: not found, t is the fine stage's end + 1"},
      {40 * 60 + 30, true, 2430, "  0  40", "on a half minute: the even minute"},
  };
  for (const auto& c : cas) {
    const auto ev = RechercheEvenementLune(Droite(c.zero, 1e-3), SensEvenement::Montant, signe);
    EXPECT_EQ(ev.trouve, c.trouve) << c.quoi;
    EXPECT_EQ(ev.t, c.t) << c.quoi;
    if (c.heure) {
      EXPECT_EQ(TexteHeure(60.0 * ev.minute), c.heure) << c.quoi;
    }
  }
}

// The printed minute is the event's instant rounded to the nearest minute, whatever sample of
// the step shows it: a 20-second sample can come up to 20 s after the event and a 1-second one
// at hh:mm:30 just after an event before it. Events every 0.37 s over a quarter of an hour (so
// at every place within the steps), both ways, against the instant's own rounding.
TEST(RechercheEvenements, MinuteLaPlusProche) {
  for (double zero = 21600.11; zero < 22500; zero += 0.37)
    for (const auto sens : {SensEvenement::Montant, SensEvenement::Descendant}) {
      const double pente = sens == SensEvenement::Montant ? 1e-3 : -1e-3;
      const int32_t attendu = static_cast<int32_t>(std::nearbyint(zero / 60));
      int16_t signe = 0;
      const auto soleil = RechercheEvenementSoleil(Droite(zero, pente), sens, true, signe);
      const auto lune = RechercheEvenementLune(Droite(zero, pente), sens, signe);
      ASSERT_TRUE(soleil.trouve && lune.trouve) << zero;
      ASSERT_EQ(soleil.minute, attendu) << "Sun, event at " << zero << " s";
      ASSERT_EQ(lune.minute, attendu) << "Moon, event at " << zero << " s";
    }
  // At the end of the day: the last 20-second step before 86 380 holds the half minute 86 370.
  struct Cas { double zero; const char* heure; const char* quoi; };
  const Cas bords[] = {
      {86369, "23  59", "shown by the sample 86 380, before the half minute"},
      {86371, "24  00", "shown by the same sample, after it"},
      {86395, "24  00", "shown by the last sample, 86 400"},
      {21630, "  6  00", "exactly on a half minute: the even minute"},
      {21690, "  6  02", "exactly on the next one: the even minute"},
  };
  for (const auto& c : bords) {
    int16_t signe = 0;
    const auto ev = RechercheEvenementSoleil(Droite(c.zero, 1e-3), SensEvenement::Montant, false, signe);
    ASSERT_TRUE(ev.trouve) << c.quoi;
    EXPECT_EQ(TexteHeure(60.0 * ev.minute), c.heure) << c.quoi;
    EXPECT_EQ(signe, -1) << c.quoi << ": the sign from before the event is kept";
  }
}

TEST(RechercheEvenements, SigneInitialBorne) {
  // A body exactly on the line at and before 0 h: ten retries 20 s apart, then sign 0; no hang.
  std::vector<int32_t> appels;
  int16_t signe = 5;
  auto plat = [&](int32_t t) {
    appels.push_back(t);
    return Echantillon{t <= 0 ? 0.0f : 1.0f, 0.0};
  };
  SigneInitial(plat, signe);
  EXPECT_EQ(signe, 0);
  ASSERT_EQ(appels.size(), 1u + kEssaisSigneInitial);
  EXPECT_EQ(appels[1], -20);
  EXPECT_EQ(appels.back(), -200);
  // Zero at 0 h but below 20 s earlier: the sign is taken there, and the 0 h sample itself then
  // shows the rising.
  int16_t s2 = 0;
  auto montee = [](int32_t t) { return Echantillon{t < 0 ? -1.0f : (t == 0 ? 0.0f : 1.0f), 0.0}; };
  const auto ev = RechercheEvenementSoleil(montee, SensEvenement::Montant, false, s2);
  EXPECT_TRUE(ev.trouve);
  EXPECT_EQ(ev.t, 0);
}

TEST(RechercheEvenements, VariationDixDegres) {
  struct Cas { double decalage; int32_t variation; const char* texte; const char* quoi; };
  const Cas cas[] = {
      {120, 120, "  2,0", "two minutes later in local time at 10° W"},
      {-100, -100, " -1,7", "earlier, within the fine stage's reach"},
      {-209, -209, " -3,5", "at the fine stage's first sample"},
      // Earlier than the fine stage reaches: found by stepping back instead of stopping at -209 s.
      {-500, -500, " -8,3", "earlier than the fine stage reaches"},
      {-1000.5, -1000, "-16,7", "a quarter of an hour earlier"},
      {-4000, -3745, "-62,4", "more than an hour earlier: the step back is bounded"},
      {2000, 2000, "33,3", "a large delay found by the coarse stage"},
  };
  for (const auto& c : cas) {
    const int32_t tEvenement = 30000;
    int16_t signe = -1;  // as the Greenwich search left it: below before the rising
    const int32_t v = VariationEvenementLune(Droite(tEvenement + c.decalage, 1e-3),
                                             SensEvenement::Montant, tEvenement, signe);
    EXPECT_EQ(v, c.variation) << c.quoi;
    EXPECT_EQ(TexteDixiemes(static_cast<int64_t>(std::nearbyint(v * 10 / 60.0))), c.texte) << c.quoi;
  }
}

// A stage that skips the grid instants whose sign cannot change gives what sampling every instant
// gives (the same instant, sample and sign left), on event altitudes that change no faster than a
// body's (here up to 15°/h), grazing the line or crossing it, over every step the searches use.
TEST(RechercheEvenements, EtapeSansEchantillonsInutiles) {
  constexpr double kPi = 3.14159265358979;
  struct Pas { int32_t debut, fin, pas; };
  const Pas etapes[] = {{0, 86400, 20}, {0, 86400, 208}, {3000, 3418, 1}, {21580, 21620, 5}};
  long appelsTotal = 0, appelsReference = 0;
  for (const double amplitude : {57.0, 20.0, 3.0, 0.3})
    for (const double decalage : {0.0, 0.04, -0.02, 0.5, 2.9})
      for (const double phase : {0.0, 7000.5, 43210.0, 80001.0})
        for (const auto sens : {SensEvenement::Montant, SensEvenement::Descendant})
          for (const auto& e : etapes) {
            // 57° of amplitude over a day: at most 57 * 2 pi / 24 = 14.9°/h.
            long appels = 0;
            const Echantillonneur E = [&](int32_t t) {
              ++appels;
              const double h = amplitude * std::sin(2 * kPi * (t - phase) / 86400) - decalage;
              return Echantillon{static_cast<float>(h), static_cast<double>(t)};
            };
            int16_t signe = SigneDe(E(e.debut - e.pas).hauteur);
            int16_t signeReference = signe;
            // Reference: every grid instant.
            ResultatEtape reference;
            int32_t t = e.debut;
            for (; t <= e.fin; t += e.pas) {
              reference.echantillon = E(t);
              const int16_t s = SigneDe(reference.echantillon.hauteur);
              if (MontreEvenement(signeReference, s, sens)) {
                reference.trouve = true;
                break;
              }
              signeReference = s;
            }
            reference.t = t;
            appelsReference += appels;
            appels = 0;
            const ResultatEtape r = EtapeRecherche(E, e.debut, e.fin, e.pas, sens, signe);
            appelsTotal += appels;
            const std::string quoi = "amplitude " + std::to_string(amplitude) + " décalage " +
                                     std::to_string(decalage) + " phase " + std::to_string(phase) +
                                     " pas " + std::to_string(e.pas);
            ASSERT_EQ(r.trouve, reference.trouve) << quoi;
            ASSERT_EQ(r.t, reference.t) << quoi;
            ASSERT_EQ(r.echantillon.hauteur, reference.echantillon.hauteur) << quoi;
            ASSERT_EQ(r.echantillon.azimut, reference.echantillon.azimut) << quoi;
            ASSERT_EQ(signe, signeReference) << quoi;
          }
  // Most instants are far from the line: far fewer samples.
  EXPECT_LT(appelsTotal * 4, appelsReference);
}
