// The apparent place of a star against ERFA.
#include <erfa.h>
#include <erfam.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "tests/commun/bloc.h"
#include "tests/commun/chemins_essai.h"
#include "tests/commun/delta_t_reference.h"
#include "astronomie/etoiles.h"
#include "astronomie/horizon.h"
#include "astronomie/position_etoile.h"
#include "astronomie/soleil.h"

namespace fs = std::filesystem;

namespace {

// A star of a J2000 catalogue (ICRS, epoch J2000.0): degrees, proper motions as rates of right
// ascension and of declination in seconds of arc a year, parallax in seconds of arc, radial
// velocity in km/s.
struct EtoileJ2000 {
  const char* nom;
  int numero;  // record of the star file
  double ad, dec, mpAD, mpDec, parallaxe, vitesse;
};

// Apparent place of date (true equator and equinox): ERFA's ICRS -> CIRS transformation, with
// the equation of the origins to come back to the equinox.
void PlaceErfa(const EtoileJ2000& e, double tt, double& ad, double& dec) {
  double ri = 0, di = 0, eo = 0;
  eraAtci13(e.ad * ERFA_DD2R, e.dec * ERFA_DD2R, e.mpAD * ERFA_DAS2R, e.mpDec * ERFA_DAS2R,
            e.parallaxe, e.vitesse, tt, 0.0, &ri, &di, &eo);
  ad = eraAnp(ri - eo);
  dec = di;
}

// The program's place: the Sun of the instant, the record, the star.
void PlaceProgramme(Définitions& d, int numero, double jj, double deltaT) {
  d.JourJulien = jj;
  d.DeltaT = deltaT / 60.0;
  CalculeSoleil(d);
  d.NumeroEtoile = static_cast<int16_t>(numero);
  ASSERT_TRUE(LitEtoile(d));
  CalculeEtoile(d);
}

int NumeroDe(Définitions& d, const std::string& nom) {
  for (int16_t n = 1;; ++n) {
    d.NumeroEtoile = n;
    if (!LitEtoile(d)) return 0;
    if (d.NomEtoile.substr(0, d.NomEtoile.find_last_not_of(' ') + 1) == nom) return n;
  }
}

}  // namespace

using PositionEtoile = BlocNeuf;

// At the catalogue epoch the proper motion adds nothing: the place taken back to J2000.0 and
// carried forward again by ERFA comes out the same whatever the motion.
TEST_F(PositionEtoile, MouvementPropreNulALEpoqueDuCatalogue) {
  d.JourJulien = EpoqueCatalogueEtoiles;
  d.DeltaT = 63.8 / 60.0;
  CalculeSoleil(d);
  struct Cas { double ad, dec; };
  for (const Cas c : {Cas{101.2872, -16.7161}, Cas{37.9596, 89.2642}, Cas{359.9, -60.0}, Cas{0.1, 5.0}}) {
    auto immobile = std::make_unique<Définitions>(d);
    immobile->AscensionDroite = c.ad;
    immobile->Declinaison = c.dec;
    immobile->MouvementPropreAD = immobile->MouvementPropreDec = 0;
    CalculeEtoile(*immobile);
    d.AscensionDroite = c.ad;
    d.Declinaison = c.dec;
    // The 63.8 s of Delta T and ERFA's light time across the Earth's orbit (up to 500 s) move it
    // by less than 1e-4".
    d.MouvementPropreAD = 5.0;
    d.MouvementPropreDec = -3.0;
    const double siecle = d.SiecleJulien;
    CalculeEtoile(d);
    EXPECT_NEAR(d.AscensionDroite, immobile->AscensionDroite, 5e-8) << c.ad;
    EXPECT_NEAR(d.Declinaison, immobile->Declinaison, 5e-8) << c.ad;
    EXPECT_EQ(d.SiecleJulien, siecle);
  }
}

// A right ascension that the precession brings just below 0 comes out just below 360.
TEST_F(PositionEtoile, AscensionDroitePositive) {
  d.JourJulien = EpoqueCatalogueEtoiles - 365.25 * 20;  // 20 years back: alpha decreases by ~15'
  d.DeltaT = 1.0;
  CalculeSoleil(d);
  d.AscensionDroite = 0.1;
  d.Declinaison = 0.0;
  d.MouvementPropreAD = d.MouvementPropreDec = 0;
  CalculeEtoile(d);
  EXPECT_GT(d.AscensionDroite, 359.5);
  EXPECT_LT(d.AscensionDroite, 360.0);
}

// Sirius, Canopus, Polaris and Vega read from the installed star file, at three dates, against
// ERFA from their published Hipparcos (2007) J2000 places, proper motions and parallaxes
// (SIMBAD): the bound covers the parallax (Sirius 0.38") and radial velocity, which the star
// file leaves out.
TEST_F(PositionEtoile, QuatreEtoilesContreErfa) {
  const EtoileJ2000 etoiles[] = {
      {"Sirius", 0, 101.28715533, -16.71611586, -0.546010 / std::cos(-16.71611586 * ERFA_DD2R),
       -1.223070, 0.37921, -5.5},
      {"Canopus", 0, 95.98795783, -52.69566139, 0.019930 / std::cos(-52.69566139 * ERFA_DD2R),
       0.023240, 0.01055, 20.3},
      {"Polaris", 0, 37.95456067, 89.26410897, 0.044480 / std::cos(89.26410897 * ERFA_DD2R),
       -0.011850, 0.00754, -17.4},
      {"Véga", 0, 279.23473479, 38.78368894, 0.200940 / std::cos(38.78368894 * ERFA_DD2R),
       0.286230, 0.13023, -13.9},
  };
  const double dates[] = {2433282.5, 2455000.25, 2470171.75};  // 1950 Jan 1, 2009 Jun 17, 2050 Dec 31
  for (const auto& e : etoiles) {
    const int numero = NumeroDe(d, e.nom);
    ASSERT_GT(numero, 0) << e.nom;
    for (const double jj : dates) {
      const double deltaT = DeltaTSecondes(1900.0 + (jj - 2415020.5) / 365.25);
      PlaceProgramme(d, numero, jj, deltaT);
      double ad = 0, dec = 0;
      PlaceErfa(e, jj + deltaT / ERFA_DAYSEC, ad, dec);
      const double ecart = eraSeps(d.AscensionDroite * ERFA_DD2R, d.Declinaison * ERFA_DD2R, ad, dec) * ERFA_DR2AS;
      std::printf("  %-8s JD %.2f  %.2f\"\n", e.nom, jj, ecart);
      EXPECT_LT(ecart, 0.4) << e.nom << " " << jj;
    }
  }
}

// Every star of the file over 600 instants of 1900-2100, against ERFA from the J2000 places of
// the table the file was built from (without parallax: the file has none).
TEST_F(PositionEtoile, PrecisionContreErfa) {
  // The source table is kept with the generators.
  const fs::path csv = fs::path(VELTARIS_SOURCES) / "outils" / "sources" / "etoiles-navigation.csv";
  ASSERT_TRUE(fs::exists(csv)) << csv;
  // The file keeps no catalogue number: each record is matched to the nearest J2000 place.
  std::ifstream flux(csv);
  std::string ligne;
  std::getline(flux, ligne);
  std::vector<EtoileJ2000> table;
  while (std::getline(flux, ligne)) {
    std::vector<std::string> c;
    std::stringstream s(ligne);
    std::string champ;
    while (std::getline(s, champ, ',')) c.push_back(champ);
    table.push_back({"", 0, std::stod(c[3]), std::stod(c[4]), std::stod(c[7]), std::stod(c[8]), 0.0, 0.0});
  }
  const auto taille = fs::file_size(plateforme::CheminInstalle(CheminFichierEtoiles));
  const int N = static_cast<int>(taille / 84);
  std::vector<EtoileJ2000> fichier(static_cast<std::size_t>(N) + 1);
  for (int n = 1; n <= N; ++n) {
    d.NumeroEtoile = static_cast<int16_t>(n);
    ASSERT_TRUE(LitEtoile(d));
    const auto proche = std::min_element(table.begin(), table.end(), [&](const auto& a, const auto& b) {
      return eraSeps(a.ad * ERFA_DD2R, a.dec * ERFA_DD2R, d.AscensionDroite * ERFA_DD2R, d.Declinaison * ERFA_DD2R) <
             eraSeps(b.ad * ERFA_DD2R, b.dec * ERFA_DD2R, d.AscensionDroite * ERFA_DD2R, d.Declinaison * ERFA_DD2R);
    });
    fichier[static_cast<std::size_t>(n)] = *proche;
  }
  const double debut = 2415020.5, fin = 2488069.5;
  const int instants = 600;
  double pire = 0, moyenne = 0;
  int pireEtoile = 0;
  double pireDate = 0;
  for (int i = 0; i < instants; ++i) {
    const double jj = debut + (fin - debut) * (i + 0.5) / instants + 0.137 * (i % 7);
    const double deltaT = DeltaTSecondes(1900.0 + (jj - 2415020.5) / 365.25);
    const int n = 1 + (i * 37) % N;
    PlaceProgramme(d, n, jj, deltaT);
    double ad = 0, dec = 0;
    PlaceErfa(fichier[static_cast<std::size_t>(n)], jj + deltaT / ERFA_DAYSEC, ad, dec);
    const double ecart = eraSeps(d.AscensionDroite * ERFA_DD2R, d.Declinaison * ERFA_DD2R, ad, dec) * ERFA_DR2AS;
    moyenne += ecart / instants;
    if (ecart > pire) {
      pire = ecart;
      pireEtoile = n;
      pireDate = jj;
    }
  }
  std::printf("Stars over %d instants 1900-2100 against ERFA: largest %.4f\" (star %d, JD %.1f), "
              "mean %.4f\"\n", instants, pire, pireEtoile, pireDate, moyenne);
  EXPECT_LT(pire, 0.01);
}

// A place made ready once and carried to many instants is the star procedure's own, to the bit
// (the landmarks of the visible planets are computed that way): every star of the file, with its
// proper motion, and places near the pole and either side of 0 h, at three instants. And the
// bound of how far an apparent place lies from the J2000 direction holds, while staying a few
// degrees at most over 1900-2100 (the landmark search keeps only what lies within it).
TEST_F(PositionEtoile, PlacePrepareeEtEcartMaximal) {
  struct Place { double ad, dec, mpAD, mpDec; };
  std::vector<Place> places = {{0.0001, 12, 0, 0}, {359.9999, -20, 0, 0}, {37.9, 89.9, 0, 0},
                               {250, -89.8, 0, 0}, {180, 0, 0, 0}};
  const int N = static_cast<int>(fs::file_size(plateforme::CheminInstalle(CheminFichierEtoiles)) / 84);
  for (int n = 1; n <= N; ++n) {
    d.NumeroEtoile = static_cast<int16_t>(n);
    ASSERT_TRUE(LitEtoile(d));
    places.push_back({d.AscensionDroite, d.Declinaison, d.MouvementPropreAD, d.MouvementPropreDec});
  }
  for (const double jj : {2415020.75, 2461041.5, 2488069.25}) {
    const double deltaT = DeltaTSecondes(1900.0 + (jj - 2415020.5) / 365.25) / 60.0;
    const double borne = EcartMaximalPlaceApparente(jj, deltaT);
    EXPECT_LT(borne, 3.0 * ERFA_DD2R) << jj;
    double pire = 0;
    for (const Place& p : places) {
      const PlaceMoyenneJ2000 e = EtoileVersJ2000(p.ad, p.dec, p.mpAD, p.mpDec);
      double ad = 0, dec = 0;
      PlaceApparenteEtoile(e, jj, deltaT, ad, dec);
      d.JourJulien = jj;
      d.DeltaT = deltaT;
      d.AscensionDroite = p.ad;
      d.Declinaison = p.dec;
      d.MouvementPropreAD = p.mpAD;
      d.MouvementPropreDec = p.mpDec;
      CalculeEtoile(d);
      ASSERT_EQ(ad, d.AscensionDroite) << p.ad << " " << p.dec << " " << jj;
      ASSERT_EQ(dec, d.Declinaison) << p.ad << " " << p.dec << " " << jj;
      if (p.mpAD == 0 && p.mpDec == 0)
        pire = std::max(pire, eraSeps(e.alpha, e.delta, ad * ERFA_DD2R, dec * ERFA_DD2R));
    }
    // A star every 7 degrees over the sky, and the five places above.
    for (double a = 0; a < 360; a += 7)
      for (double b = -87; b <= 87; b += 7) {
        const PlaceMoyenneJ2000 e = EtoileVersJ2000(a, b, 0, 0);
        double ad = 0, dec = 0;
        PlaceApparenteEtoile(e, jj, deltaT, ad, dec);
        pire = std::max(pire, eraSeps(e.alpha, e.delta, ad * ERFA_DD2R, dec * ERFA_DD2R));
      }
    EXPECT_LT(pire, borne) << jj;
    // Not a bound so loose that it would keep every landmark: within a quarter degree of the
    // largest displacement seen.
    EXPECT_LT(borne, pire + 0.25 * ERFA_DD2R) << jj;
  }
}
