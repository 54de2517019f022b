// Pole-star Tables A, B, C and the azimuth table: the texts, the cells against an independent
// evaluation of the series in double precision, and the navigator's use of the tables against
// the exact spherical triangle of ERFA's apparent place.
#include <erfa.h>
#include <erfam.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "astronomie/calendrier.h"
#include "astronomie/delta_t.h"
#include "astronomie/etoiles.h"
#include "astronomie/position_etoile.h"
#include "astronomie/soleil.h"
#include "tests/commun/bloc.h"
#include "tests/commun/delta_t_reference.h"
#include "etoiles/cellules_polaire.h"
#include "etoiles/tables_polaire.h"
#include "tests/etoiles/fichiers_etoiles.h"
#include "tests/commun/instant.h"

using namespace polaire;

namespace {

constexpr double Pi = 3.14159265358979;

// The whole number of tenths a cell shows: blanks and the comma dropped ("+  0,5" gives 5,
// " -  5,7" gives -57, "358,8" gives 3588).
int Dixiemes(const std::string& cellule) {
  std::string t;
  for (const char c : cellule)
    if (c != ' ' && c != ',') t += c;
  return std::stoi(t);
}

// The block as the window leaves it before computing: the year, 0 h UT, the Delta T that the
// year dialog computed for today's date in that year.
void PrepareAnnee(Définitions& d, int annee) {
  JourJulienDeLaDate(d, annee, 6, 15);
  CalculeDeltaT(d);
  d.Annee = static_cast<int16_t>(annee);
  d.Heure = 0;
  d.Minute = 0;
  d.Seconde = 0;
}

// The apparent place of the pole star at 0 h UT of date m, by the astronomy procedures.
struct Place {
  double p, alpha;  // radians
};
Place PlaceDate(Définitions& d, int m, bool avecDeltaT) {
  JourJulienDeLaDate(d, d.Annee, MoisDate(m), JourDate(m));
  if (avecDeltaT) CalculeDeltaT(d);
  CalculeSiecleJulien(d);
  CalculeSoleil(d);
  d.NumeroEtoile = NumeroEtoilePolaire;
  EXPECT_TRUE(LitEtoile(d));
  CalculeEtoile(d);
  return {Pi / 2 - d.Declinaison * Pi / 180, d.AscensionDroite * Pi / 180};
}

// Every cell value of the four tables in double precision, in tenths, unrounded: the series
// of the tables worked without a single-precision step.
struct ValeursDoubles {
  double A[741];
  double B[14][9];
  double C[9][19];
  double Z[19][9];
};
void EvalueEnDouble(Définitions& d, int annee, ValeursDoubles& v) {
  PrepareAnnee(d, annee);
  double p0 = 0, a0 = 0;
  for (int m = 1; m <= 13; ++m) {
    const Place pl = PlaceDate(d, m, m == 13);
    p0 += pl.p;
    a0 += pl.alpha;
  }
  p0 /= 13;
  a0 /= 13;
  const double minutes = 180 / Pi * 60;
  for (int k = 0; k <= 740; ++k) v.A[k] = -p0 * std::cos(k / 2.0 * Pi / 180 - a0) * minutes * 10;
  for (int m = 1; m <= 13; ++m) {
    const Place pl = PlaceDate(d, m, true);
    for (int i = 0; i <= 8; ++i) {
      const double t = i * Pi / 4 - a0;
      v.B[m][i] = (-(pl.p - p0) * std::cos(t) + p0 * std::sin(t) * (a0 - pl.alpha)) * minutes * 10;
    }
  }
  for (int j = 1; j <= 8; ++j)
    for (int i = 0; i <= 18; i += 3) {
      const double s = std::sin(i * Pi / 18 - a0);
      v.C[j][i] = p0 * p0 / 2 * s * s * std::tan(j * Pi / 18) * minutes * 10;
    }
  for (int i = 0; i <= 18; ++i)
    for (int j = 0; j <= 8; ++j) {
      double z = -std::sin(20 * i * Pi / 180 - a0) * p0 / std::cos(10 * j * Pi / 180) * 180 / Pi;
      if (z < 0) z += 360;
      v.Z[i][j] = z * 10;
    }
}

// A cell equals the rounded double value, unless that value lies so near a half that the
// single-precision steps may decide the last digit.
void AttendArrondi(const std::string& cellule, double x, const std::string& quoi) {
  const int lu = Dixiemes(cellule);
  const double fraction = x - std::floor(x);
  if (std::fabs(fraction - 0.5) < 0.01) {
    EXPECT_TRUE(lu == std::floor(x) || lu == std::ceil(x)) << quoi << ": " << cellule << " for " << x;
  } else {
    EXPECT_EQ(lu, std::nearbyint(x)) << quoi << ": " << cellule << " for " << x;
  }
}

}  // namespace

// The text rules, one row per case of the tables' formats.
TEST(TextesPolaire, Regles) {
  struct Cas {
    std::string (*texte)(int64_t);
    int64_t n;
    const char* attendu;
  };
  const Cas cas[] = {
      {TexteTableAPolaire, 5, "+  0,5"},        // under 10': two blanks for the tens digit
      {TexteTableAPolaire, -57, " -  5,7"},     // a minus is a blank and a minus
      {TexteTableAPolaire, 412, "+41,2"},
      {TexteTableAPolaire, 0, "+  0,0"},        // a value that rounds to 0 is positive
      {TexteTableAPolaire, -740, " -74,0"},
      {TexteTableBPolaire, 3, "+0,3"},
      {TexteTableBPolaire, -4, " -0,4"},
      {TexteTableBPolaire, 0, "+0,0"},
      {TexteTableCPolaire, 0, "+0,0"},
      {TexteTableCPolaire, 7, "+0,7"},
      {TexteTableCPolaire, 15, "+1,5"},
      {TexteAzimutPolaire, 12, "    1,2"},  // two blanks for each missing digit of three
      {TexteAzimutPolaire, 0, "    0,0"},
      {TexteAzimutPolaire, 123, "  12,3"},
      {TexteAzimutPolaire, 3588, "358,8"},
      {TexteAzimutPolaire, 3600, "360,0"},  // west of north rounding to 360 stays 360,0
  };
  for (const Cas& c : cas) EXPECT_EQ(c.texte(c.n), c.attendu) << c.n;
}

class TablesPolaire : public BlocNeuf {};

// A run over cells another document left: the tables are complete, cells 741 to 1008 and
// 1126 to 2000 are empty, cells past the tables are not touched, and the block is left as
// the window expects.
TEST_F(TablesPolaire, CellulesDuDocument) {
  for (int c = 0; c <= 6510; ++c) d.CellulesTexte[c] = "x";
  PrepareAnnee(d, 2026);
  ASSERT_TRUE(CalculeTablesPolaire(d));

  for (int c = 741; c <= 1008; ++c) EXPECT_EQ(d.CellulesTexte[c], "") << c;
  for (int c = 1126; c <= 2000; ++c) EXPECT_EQ(d.CellulesTexte[c], "") << c;
  for (int c = 3171; c <= 6510; ++c) ASSERT_EQ(d.CellulesTexte[c], "x") << c;
  // Cells of other documents between the tables' own are left alone.
  EXPECT_EQ(d.CellulesTexte[2001], "x");
  EXPECT_EQ(d.CellulesTexte[2011], "x");
  EXPECT_EQ(d.CellulesTexte[2999], "x");

  // Every cell of the four tables in its own format.
  for (int k = 0; k <= DernierIndiceA; ++k) {
    const std::string& t = d.CellulesTexte[CelluleTableA(k)];
    EXPECT_EQ(t, TexteTableAPolaire(Dixiemes(t))) << k;
  }
  EXPECT_EQ(d.CellulesTexte[CelluleTableA(0)], d.CellulesTexte[CelluleTableA(720)]);
  for (int m = 1; m <= NombreDatesB; ++m)
    for (int i = 0; i <= DernierIndiceB; ++i) {
      const std::string& t = d.CellulesTexte[CelluleTableB(m, i)];
      EXPECT_EQ(t, TexteTableBPolaire(Dixiemes(t))) << m << " " << i;
      EXPECT_LT(std::abs(Dixiemes(t)), 10);  // |B| < 0,6': one digit before the comma
    }
  for (int j = 1; j <= DernierIndiceHauteurC; ++j)
    for (int i = 0; i <= DernierIndiceC; i += PasIndiceC) {
      const std::string& t = d.CellulesTexte[CelluleTableC(j, i)];
      EXPECT_EQ(t.substr(0, 1), "+") << j << " " << i;
      EXPECT_EQ(t, TexteTableCPolaire(Dixiemes(t)));
    }
  for (int i = 0; i <= DernierIndiceAzimut; ++i)
    for (int j = 0; j <= DernierIndiceLatitude; ++j) {
      const std::string& t = d.CellulesTexte[CelluleAzimut(i, j)];
      EXPECT_EQ(t, TexteAzimutPolaire(Dixiemes(t))) << i << " " << j;
    }

  // What the run leaves in the block.
  EXPECT_EQ(d.Mois, 12);
  EXPECT_EQ(d.Jour, 31);
  EXPECT_EQ(d.NumeroEtoile, 11);
  EXPECT_EQ(d.LatitudeObservateur, 0.0f);
  EXPECT_EQ(d.LongitudeObservateur, 0.0f);
  EXPECT_NEAR(d.DistancePolaireMoyenne * 180 / Pi, 0.65, 0.05);  // about 39' in 2026
  EXPECT_NEAR(d.AscensionDroiteMoyenne * 180 / Pi, 46.0, 3.0);   // about 3 h 04 min
  auto fin = std::make_unique<Définitions>();
  JourJulienDeLaDate(*fin, 2026, 12, 31);
  CalculeDeltaT(*fin);
  EXPECT_EQ(d.JourJulien, fin->JourJulien);
  EXPECT_EQ(d.DeltaT, fin->DeltaT);
}

// Every cell against the series evaluated in double precision, for three years.
TEST_F(TablesPolaire, CellulesContreEvaluationDouble) {
  auto v = std::make_unique<ValeursDoubles>();
  auto reference = std::make_unique<Définitions>();
  for (const int annee : {1950, 2026, 2090}) {
    EvalueEnDouble(*reference, annee, *v);
    PrepareAnnee(d, annee);
    ASSERT_TRUE(CalculeTablesPolaire(d));
    const std::string an = std::to_string(annee);
    for (int k = 0; k <= 740; ++k) AttendArrondi(d.CellulesTexte[CelluleTableA(k)], v->A[k], an + " A " + std::to_string(k));
    for (int m = 1; m <= 13; ++m)
      for (int i = 0; i <= 8; ++i)
        AttendArrondi(d.CellulesTexte[CelluleTableB(m, i)], v->B[m][i], an + " B " + std::to_string(m));
    for (int j = 1; j <= 8; ++j)
      for (int i = 0; i <= 18; i += 3)
        AttendArrondi(d.CellulesTexte[CelluleTableC(j, i)], v->C[j][i], an + " C " + std::to_string(j));
    for (int i = 0; i <= 18; ++i)
      for (int j = 0; j <= 8; ++j)
        AttendArrondi(d.CellulesTexte[CelluleAzimut(i, j)], v->Z[i][j], an + " Z " + std::to_string(i));
  }
}

// Table A comes from the mean place alone; Table B follows the date; Table C never decreases
// as the altitude rises, down every column.
TEST_F(TablesPolaire, FormesDesTables) {
  PrepareAnnee(d, 2026);
  ASSERT_TRUE(CalculeTablesPolaire(d));
  // A is -p0 cos(T - alpha0): a whole turn apart the same, half a turn apart opposite.
  for (int k = 0; k <= 20; ++k) {
    EXPECT_EQ(d.CellulesTexte[CelluleTableA(k)], d.CellulesTexte[CelluleTableA(k + 720)]);
    EXPECT_NEAR(Dixiemes(d.CellulesTexte[CelluleTableA(k)]), -Dixiemes(d.CellulesTexte[CelluleTableA(k + 360)]), 1);
  }
  bool dateCompte = false;
  for (int i = 0; i <= 8; ++i)
    dateCompte |= d.CellulesTexte[CelluleTableB(1, i)] != d.CellulesTexte[CelluleTableB(7, i)];
  EXPECT_TRUE(dateCompte) << "Table B of January equals that of July";
  for (int i = 0; i <= 18; i += 3) {
    for (int j = 2; j <= 8; ++j)
      EXPECT_GE(Dixiemes(d.CellulesTexte[CelluleTableC(j, i)]), Dixiemes(d.CellulesTexte[CelluleTableC(j - 1, i)]))
          << "T " << 10 * i << " h " << 10 * j;
  }
  // C vanishes where the star is on the meridian (t near 0 or 180) and is largest at 80 degrees
  // six hours away from it.
  int plusGrand = 0;
  for (int i = 0; i <= 18; i += 3) plusGrand = std::max(plusGrand, Dixiemes(d.CellulesTexte[CelluleTableC(8, i)]));
  EXPECT_GE(plusGrand, 10);
}

// The first twelve dates of the means keep the Delta T in force on entry; the tables of a later
// activation (entering with the 31 December value) may differ only by that.
TEST_F(TablesPolaire, DeltaTDesMoyennes) {
  PrepareAnnee(d, 2026);
  ASSERT_TRUE(CalculeTablesPolaire(d));
  const float p0 = d.DistancePolaireMoyenne, a0 = d.AscensionDroiteMoyenne;
  // Re-entering with the same Delta T gives the same means, bit for bit.
  PrepareAnnee(d, 2026);
  ASSERT_TRUE(CalculeTablesPolaire(d));
  EXPECT_EQ(d.DistancePolaireMoyenne, p0);
  EXPECT_EQ(d.AscensionDroiteMoyenne, a0);
  // A Delta T of ten hours shifts the apparent places of the first twelve dates (by their
  // nutation: the aberration's shifts, the Sun's longitude moving alike at all dates, nearly
  // cancel over the year, and an hour's change can vanish in the single-precision mean).
  PrepareAnnee(d, 2026);
  d.DeltaT = 600;
  ASSERT_TRUE(CalculeTablesPolaire(d));
  EXPECT_NE(d.AscensionDroiteMoyenne, a0);
}

// The star file must hold the pole star as record 11.
TEST(TablesPolaireEntrees, EtoilePolaireAbsente) {
  const auto etoile = [](double dec) { return EtoileFaite("Alp ", "Petite Ourse", 37.95, dec, 2.0f, "Polaris"); };
  struct Cas {
    const char* quoi;
    std::vector<EnregistrementEtoile> etoiles;
    bool attendu;
  };
  std::vector<EnregistrementEtoile> dix(10, EtoileFaite("Bet ", "Baleine", 10.0, -18.0));
  auto onze = [&](double dec) {
    auto e = dix;
    e.push_back(etoile(dec));
    return e;
  };
  const Cas cas[] = {
      {"ten records", dix, false},
      {"record 11 at 80 degrees", onze(80.0), false},
      {"record 11 at 87.9 degrees", onze(87.9), false},
      {"record 11 at 88 degrees", onze(88.0), true},
      {"record 11 at 89.26 degrees", onze(89.26), true},
      {"record 11 in the south", onze(-89.5), false},
  };
  for (const Cas& c : cas) {
    DossierProgrammeEssai dossier;
    EcritFichierEtoiles(dossier, c.etoiles);
    EXPECT_EQ(EtoilePolaireDisponible(), c.attendu) << c.quoi;
    auto d = std::make_unique<Définitions>();
    for (int k = 0; k <= 3170; ++k) d->CellulesTexte[k] = "x";
    d->Annee = 2026;
    EXPECT_EQ(CalculeTablesPolaire(*d), c.attendu) << c.quoi;
    if (!c.attendu) {
      EXPECT_EQ(d->CellulesTexte[0], "x") << c.quoi;
      EXPECT_EQ(d->CellulesTexte[1500], "x") << c.quoi;  // nothing emptied
      EXPECT_EQ(d->Mois, 0) << c.quoi;
    }
  }
  {
    DossierProgrammeEssai sansFichier;
    EXPECT_FALSE(EtoilePolaireDisponible());
  }
  EXPECT_TRUE(EtoilePolaireDisponible());  // the installed file
  EXPECT_STREQ(MessageEtoilePolaireAbsente, "     Le fichier des étoiles ne contient pas l'Étoile Polaire.");
}

namespace {

// Polaris, Hipparcos (2007) J2000 place, proper motion, parallax and radial velocity (SIMBAD).
void PlacePolaireErfa(double tt, double& ad, double& dec) {
  const double dec0 = 89.26410897;
  double ri = 0, di = 0, eo = 0;
  eraAtci13(37.95456067 * ERFA_DD2R, dec0 * ERFA_DD2R,
            0.044480 / std::cos(dec0 * ERFA_DD2R) * ERFA_DAS2R, -0.011850 * ERFA_DAS2R, 0.00754,
            -17.4, tt, 0.0, &ri, &di, &eo);
  ad = eraAnp(ri - eo);
  dec = di;
}

}  // namespace

// The navigator's use of the tables: latitude = true altitude + A + B + C, read from the cells
// at T = 0, 90, 180 and 270 degrees, on every date row and altitude row, against the exact
// latitude at which the pole star of ERFA's apparent place of that date stands at that altitude;
// and the azimuth table against the exact azimuth, up to 70 degrees north.
TEST_F(TablesPolaire, LectureDuNavigateurContreErfa) {
  for (const int annee : {1950, 2026, 2090}) {
    PrepareAnnee(d, annee);
    ASSERT_TRUE(CalculeTablesPolaire(d));
    double pireLatitude = 0, pireAzimut = 0, alpha0 = 0, p0 = 0;
    for (int m = 1; m <= 13; ++m) {
      auto instant = std::make_unique<Définitions>();
      const double jj = JourJulienDeLaDate(*instant, annee, MoisDate(m), JourDate(m));
      double alpha = 0, delta = 0;
      PlacePolaireErfa(jj + DeltaTSecondes(annee + (m - 0.5) / 12.0) / ERFA_DAYSEC, alpha, delta);
      alpha0 += alpha / 13;
      p0 += (ERFA_DPI / 2 - delta) / 13;

      for (const int T : {0, 90, 180, 270}) {
        const double t = T * ERFA_DD2R - alpha;
        for (int j = 1; j <= 8; ++j) {
          const double h = 10 * j * ERFA_DD2R;
          // sin h = sin phi sin delta + cos phi cos delta cos t = R sin(phi + psi).
          const double R = std::hypot(std::sin(delta), std::cos(delta) * std::cos(t));
          const double psi = std::atan2(std::cos(delta) * std::cos(t), std::sin(delta));
          const double phi = std::asin(std::sin(h) / R) - psi;
          const int a = Dixiemes(d.CellulesTexte[CelluleTableA(2 * T)]);
          const int b = Dixiemes(d.CellulesTexte[CelluleTableB(m, T / 45)]);
          const int c = Dixiemes(d.CellulesTexte[CelluleTableC(j, (T % 180) / 10)]);
          const double lue = 10 * j * 60.0 + (a + b + c) / 10.0;  // minutes of arc
          const double ecart = std::fabs(lue - phi / ERFA_DD2R * 60);
          pireLatitude = std::max(pireLatitude, ecart);
          EXPECT_LT(ecart, 0.2) << annee << " date " << m << " T " << T << " h " << 10 * j;
        }
      }
      for (int i = 0; i <= 18; ++i) {
        const double t = 20 * i * ERFA_DD2R - alpha;
        for (int j = 0; j <= 7; ++j) {
          const double phi = 10 * j * ERFA_DD2R;
          const double z = std::atan2(-std::cos(delta) * std::sin(t),
                                      std::cos(phi) * std::sin(delta) - std::sin(phi) * std::cos(delta) * std::cos(t));
          double ecart = std::fabs(Dixiemes(d.CellulesTexte[CelluleAzimut(i, j)]) / 10.0 - eraAnp(z) / ERFA_DD2R);
          ecart = std::min(ecart, 360 - ecart);
          pireAzimut = std::max(pireAzimut, ecart);
          EXPECT_LT(ecart, 0.15) << annee << " date " << m << " T " << 20 * i << " phi " << 10 * j;
        }
      }
    }
    std::printf("  %d: latitude within %.3f', azimuth within %.3f deg of ERFA\n", annee, pireLatitude,
                pireAzimut);
    // The mean place of the year, from which every table is worked: ERFA's mean of the same
    // thirteen apparent places, to the single precision it is kept in (2026: 46.6237 degrees).
    EXPECT_NEAR(d.AscensionDroiteMoyenne, alpha0, 2e-6) << annee;
    EXPECT_NEAR(d.DistancePolaireMoyenne, p0, 2e-7) << annee;
  }
}
