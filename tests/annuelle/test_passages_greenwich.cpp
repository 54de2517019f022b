// Meridian passages at Greenwich: the texts of the cells, the passage search on bodies whose
// hour angle is known exactly, and a whole year against ERFA.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/commun/bloc.h"
#include "astronomie/calendrier.h"
#include "annuelle/passages_greenwich.h"
#include "tests/annuelle/reference_passages.h"

namespace {

TEST(TextesPassages, HeureMinuteSeconde) {
  struct Cas {
    int h, m, s;
    const char* texte;
  };
  const Cas cas[] = {
      {6, 5, 9, "06   05   09"},    // the example of the page
      {0, 0, 0, "00   00   00"},    // a passage in the first second of the day
      {23, 59, 59, "23   59   59"}, // the last second before 24 h
      {12, 30, 10, "12   30   10"},
  };
  for (const Cas& c : cas) EXPECT_EQ(TextePassage(c.h, c.m, c.s), c.texte) << c.texte;
}

TEST(TextesPassages, VariationDeLaLune) {
  struct Cas {
    int v;
    const char* texte;
  };
  const Cas cas[] = {
      {14, "  1,4"},   // 1.4 min: two blanks, 1, comma, 4
      {5, "    ,5"},   // below one minute: four blanks, no zero before the comma
      {10, "  1,0"},
      {0, "    ,0"},
      {123, "12,3"},   // three digits: no blank
  };
  for (const Cas& c : cas) EXPECT_EQ(TexteVariationLune(c.v), c.texte) << c.v;
}

TEST(TextesPassages, TitreDuMois) {
  EXPECT_EQ(TitreMoisPassages(7, 2010), "JUILLET 2010. - PASSAGES AU MÉRIDIEN DE GREENWICH");
  EXPECT_EQ(TitreMoisPassages(2, 1999), "FÉVRIER 1999. - PASSAGES AU MÉRIDIEN DE GREENWICH");
  EXPECT_EQ(TitreMoisPassages(8, 2100), "AOÛT 2100. - PASSAGES AU MÉRIDIEN DE GREENWICH");
  EXPECT_EQ(TitreMoisPassages(12, 1900), "DÉCEMBRE 1900. - PASSAGES AU MÉRIDIEN DE GREENWICH");
}

TEST(TextesPassages, CellulesDuMois) {
  EXPECT_EQ(CellulePassage(1, 1, 0), 288);    // the first cell of the year
  EXPECT_EQ(CellulePassage(12, 31, 8), 3635); // the last
  EXPECT_EQ(CellulePassage(1, 31, 8), CellulePassage(2, 0, 8));  // day 31 takes day 0's place
}

// A body whose hour angle grows at `vitesse` degrees an hour and is 0 at `heure0` hours after
// 0 h UT of 1 March 2010 (the search's day).
struct CorpsRegulier {
  double heure0, vitesse;
  double operator()(Définitions& d) const {
    const double heures = (d.JourJulien - 2455256.5) * 24.0;
    const double a = std::fmod(vitesse * (heures - heure0), 360.0);
    return a < 0 ? a + 360.0 : a;
  }
};

class RecherchePassage : public BlocNeuf {
 protected:
  void SetUp() override {
    d.Annee = 2010;
    d.Mois = 3;
    d.Jour = 1;
  }
  // Seconds of day of a time.
  static double Secondes(double h, double m, double s) { return 3600 * h + 60 * m + s; }
  std::string Cherche(const CorpsRegulier& corps, int limite = 24) {
    if (!CherchePassage(d, corps, limite)) return "aucun";
    return TextePassage(static_cast<int>(d.Heure), d.Minute, d.Seconde);
  }
};

TEST_F(RecherchePassage, DerniereSecondeEntiereAvantLePassage) {
  struct Cas {
    double secondes;   // instant of the passage after 0 h
    double vitesse;    // degrees an hour
    const char* attendu;
    const char* quoi;
  };
  const Cas cas[] = {
      {Secondes(6, 5, 9.6), 15.0, "06   05   09", "cut to the second, not rounded"},
      {Secondes(6, 5, 9.2), 15.0, "06   05   09", ""},
      {Secondes(0, 0, 0.5), 15.0, "00   00   00", "in the first second of the day"},
      {Secondes(0, 41, 20.5), 14.5, "00   41   20", "between 0 h and 1 h: hour 00"},
      {Secondes(23, 59, 59.5), 15.0, "23   59   59", "in the last second before 24 h"},
      {Secondes(12, 59, 59.9), 14.5, "12   59   59", "just before a whole hour"},
      {Secondes(13, 0, 0.1), 14.5, "13   00   00", "just after a whole hour"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(Cherche({c.secondes / 3600.0, c.vitesse}), c.attendu) << c.quoi;
  }
}

TEST_F(RecherchePassage, PremierDeDeuxPassagesEtPasLePassageInferieur) {
  // The first point of Aries passes at 0 h 2 min and again about 23 h 58 min: the first counts.
  EXPECT_EQ(Cherche({Secondes(0, 2, 0.5) / 3600.0, 15.041}), "00   02   00");
  // Hour angle 180 degrees at 3 h (lower passage) and 0 at 15 h: only the upper passage counts.
  EXPECT_EQ(Cherche({15.0 + 0.5 / 3600, 15.0}), "15   00   00");
}

TEST_F(RecherchePassage, AucunPassageDansLaJournee) {
  // A body slower than the Sun that passed just before 0 h and passes next at 24 h 30 min.
  d.Heure = 7;
  EXPECT_EQ(Cherche({24.5, 14.4}), "aucun");
  // The time fields are left at 0 h of the day, not at a time beyond it.
  EXPECT_EQ(d.Heure, 0);
  EXPECT_EQ(d.Minute, 0);
  EXPECT_EQ(d.Seconde, 0);
}

TEST_F(RecherchePassage, DixDegresOuestJusquaVingtSixHeures) {
  // A Moon passing at Greenwich at 23 h 50 min passes 10 degrees West after 24 h; the second
  // search, which runs to 26 h, still finds it.
  const CorpsRegulier lune{Secondes(23, 50, 0.5) / 3600.0, 14.5};
  EXPECT_EQ(Cherche(lune), "23   50   00");
  d.LongitudeObservateur = static_cast<float>(10 * 3.14159265358979 / 180);
  ASSERT_TRUE(CherchePassage(d, lune, 26));
  const double attendu = Secondes(23, 50, 0.5) + 10.0 / 14.5 * 3600.0;  // 24 h 31 min 22.6 s
  const double trouve = 3600.0 * d.Heure + 60.0 * d.Minute + d.Seconde;
  EXPECT_LE(trouve, attendu);
  EXPECT_GT(trouve + 1.0, attendu - 1e-3);  // float longitude: a few milliseconds
  EXPECT_EQ(d.Heure, 24);
}

// The hour a passage is expected in only saves work: whatever it is (right, an hour or many off,
// past the passage, past the day), the search finds what it finds from 0 h, down to the sine
// it leaves. Passages near 0 h, near a whole hour, near 24 h, after 24 h (none in the day),
// speeds of the Moon to the first point of Aries, Greenwich and 10 degrees West.
TEST_F(RecherchePassage, HeurePrevueNeChangeRien) {
  for (const double passage : {0.01, 0.99, 1.002, 2.5, 6.999, 11.3, 15.0001, 22.97, 23.9995,
                               24.3, 25.7}) {
    for (const double vitesse : {14.2, 14.5, 15.0, 15.041}) {
      const CorpsRegulier corps{passage, vitesse};
      for (const float longitude : {0.0f, static_cast<float>(10 * 3.14159265358979 / 180)}) {
        const int limite = longitude == 0 ? 24 : 26;
        d.LongitudeObservateur = longitude;
        const bool attendu = CherchePassage(d, corps, limite);
        const float heure = d.Heure;
        const int32_t minute = d.Minute, seconde = d.Seconde;
        const double sinus = d.SinusAngleHorairePrecedent;
        for (int prevue = -1; prevue <= 27; ++prevue) {
          d.SinusAngleHorairePrecedent = 7;
          ASSERT_EQ(CherchePassage(d, corps, limite, prevue), attendu)
              << passage << " " << vitesse << " " << prevue;
          ASSERT_EQ(d.Heure, heure) << passage << " " << vitesse << " " << prevue;
          ASSERT_EQ(d.Minute, minute) << passage << " " << vitesse << " " << prevue;
          ASSERT_EQ(d.Seconde, seconde) << passage << " " << vitesse << " " << prevue;
          ASSERT_EQ(d.SinusAngleHorairePrecedent, sinus)
              << passage << " " << vitesse << " " << prevue;
        }
      }
    }
  }
}

// The whole year with bodies of known passages: the cell map, the day counts, the days
// without a passage.
class AnneeReguliere : public BlocNeuf {
 protected:
  // Hour angle of a regular body passing `decalage` hours after 0 h UT of 1 January 2012.
  static AngleHoraireCorps Regulier(double decalage, double vitesse) {
    return [=](Définitions& d) {
      const double heures = (d.JourJulien - 2455927.5) * 24.0;
      const double a = std::fmod(vitesse * (heures - decalage), 360.0);
      return a < 0 ? a + 360.0 : a;
    };
  }
  CorpsPassages Corps() {
    CorpsPassages c;
    c.pointVernal = Regulier(1.0 + 0.5 / 3600, 15.041068);
    c.soleil = Regulier(12.0 + 0.5 / 3600, 15.0);
    c.lune = Regulier(6.0, 14.492);  // misses one day in about 29.5
    c.planete = [this](Définitions& d) {
      ++appelsPlanete[d.NomPlanete];
      // Venus passes 24 h 1 min apart, so it misses a day now and then.
      return Regulier(d.NomPlanete == "Vénus" ? 9.0 : 20.0,
                      d.NomPlanete == "Vénus" ? 360.0 / (24.0 + 1.0 / 60.0) : 15.03)(d);
    };
    return c;
  }
  std::map<std::string, int> appelsPlanete;
};

TEST_F(AnneeReguliere, CellulesJoursEtPassagesManquants) {
  d.Annee = 2012;  // a leap year
  for (int i = 0; i <= 4000; ++i) d.CellulesTexte[i] = "reste";
  std::vector<int> progression;
  CalculePassagesGreenwich(d, Corps(), [&](int m) { progression.push_back(m); });

  EXPECT_EQ(progression, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  EXPECT_EQ(d.CellulesTexte[0], "");
  EXPECT_EQ(d.CellulesTexte[4000], "");
  EXPECT_EQ(d.CellulesTexte[CellulePassage(1, 1, 0)], "Dimanche 1er");
  EXPECT_EQ(d.CellulesTexte[CellulePassage(2, 29, 0)], "Mercredi 29");
  EXPECT_EQ(d.CellulesTexte[CellulePassage(2, 30, 0)], "");
  EXPECT_EQ(d.CellulesTexte[CellulePassage(4, 31, 0)], "");
  EXPECT_EQ(d.CellulesTexte[CellulePassage(12, 31, 0)], "Lundi    31");
  EXPECT_EQ(d.CellulesTexte[CellulePassage(1, 1, 2)], "12   00   00");
  EXPECT_EQ(d.CellulesTexte[CellulePassage(1, 1, 1)], "01   00   00");

  int sansLune = 0, sansVenus = 0;
  for (int m = 1; m <= 12; ++m) {
    for (int j = 1; j <= 31; ++j) {
      const std::string jour = d.CellulesTexte[CellulePassage(m, j, 0)];
      if (jour.empty()) continue;
      for (int k = 1; k <= 8; ++k) {
        const std::string& t = d.CellulesTexte[CellulePassage(m, j, k)];
        if (k == 4) continue;
        EXPECT_TRUE(t == PassageAbsent || (t.size() == 12 && t.substr(0, 2) <= "23" &&
                                           t.substr(5, 2) <= "59" && t.substr(10, 2) <= "59"))
            << m << "/" << j << " field " << k << ": \"" << t << "\"";
      }
      if (d.CellulesTexte[CellulePassage(m, j, 3)] == PassageAbsent) {
        ++sansLune;
        EXPECT_EQ(d.CellulesTexte[CellulePassage(m, j, 4)], VariationAbsente);
      } else {
        // 10 degrees at 14.492 degrees an hour: 2484.1 s, that is 84 s or 1,4 min more than
        // 2400 s.
        EXPECT_EQ(d.CellulesTexte[CellulePassage(m, j, 4)], "  1,4") << m << "/" << j;
      }
      if (d.CellulesTexte[CellulePassage(m, j, 5)] == PassageAbsent) ++sansVenus;
    }
  }
  EXPECT_EQ(sansLune, 12);   // 366 days at 50 min 48 s later each day
  EXPECT_EQ(sansVenus, 0);   // 1 min later each day: from 9 h to about 15 h, no miss
  EXPECT_EQ(appelsPlanete.size(), 4u);
}

TEST_F(AnneeReguliere, UnePlaneteSansPassageNeLaissePasDeTexteFaux) {
  // A planet passing at 23 h 59 min on 1 January 2010 and 2 min later each day misses
  // 2 January and passes at 0 h 1 min on the 3rd.
  d.Annee = 2010;
  CorpsPassages c = Corps();
  c.planete = [](Définitions& d) {
    const double heures = (d.JourJulien - 2455197.5) * 24.0;
    const double periode = 24.0 + 2.0 / 60.0, passage = 23.0 + 59.0 / 60.0 + 0.5 / 3600.0;
    const double a = std::fmod(360.0 / periode * (heures - passage), 360.0);
    return a < 0 ? a + 360.0 : a;
  };
  CalculePassagesGreenwich(d, c);
  EXPECT_EQ(d.CellulesTexte[CellulePassage(1, 1, 5)], "23   59   00");
  EXPECT_EQ(d.CellulesTexte[CellulePassage(1, 1, 0)], "Vendredi 1er");
  EXPECT_EQ(d.CellulesTexte[CellulePassage(1, 2, 5)], PassageAbsent);
  EXPECT_EQ(d.CellulesTexte[CellulePassage(1, 2, 8)], PassageAbsent);
  EXPECT_EQ(d.CellulesTexte[CellulePassage(1, 3, 5)], "00   01   00");
  // The next day's label is its own, not the day after.
  EXPECT_EQ(d.CellulesTexte[CellulePassage(1, 3, 0)], "Dimanche 3");
}

}  // namespace
