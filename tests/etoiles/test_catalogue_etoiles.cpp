// The yearly star table: the texts of its cells, the full and the reduced fills, the star files
// it refuses, and the printed degrees and minutes against ERFA's apparent places.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "astronomie/calendrier.h"
#include "astronomie/delta_t.h"
#include "astronomie/etoiles.h"
#include "tests/commun/bloc.h"
#include "tests/commun/delta_t_reference.h"
#include "etoiles/catalogue_etoiles.h"
#include "etoiles/cellules_catalogue.h"
#include "tests/etoiles/fichiers_etoiles.h"
#include "tests/commun/instant.h"
#include "tests/etoiles/reference_etoiles.h"

using catalogue::Cellule;
using catalogue::CelluleMinutesAngleHoraire;
using catalogue::CelluleMinutesDeclinaison;
namespace champ = catalogue;

namespace {

int NombreEtoilesInstallees() {
  return static_cast<int>(std::filesystem::file_size(plateforme::CheminInstalle(CheminFichierEtoiles)) / 84);
}

// The value in degrees of a date's minutes cell for the degree printed on 1 January: "45,3"
// lies in that degree, "314 00,8" in its own ("+" or "-" in front of a declination is left to
// the caller).
double ValeurDate(const std::string& t, int degresPremierJanvier) {
  const auto blanc = t.find(' ');
  const int degres = blanc == std::string::npos ? degresPremierJanvier : std::stoi(t.substr(0, blanc));
  const std::string minutes = blanc == std::string::npos ? t : t.substr(blanc + 1);
  EXPECT_EQ(minutes.size(), 4u) << t;
  EXPECT_LT(std::stoi(minutes.substr(0, 2)), 60) << t;
  return degres + (std::stoi(minutes.substr(0, 2)) + (minutes[3] - '0') / 10.0) / 60.0;
}

}  // namespace

// Texts of the cells, one row per case.
TEST(TextesCatalogue, Regles) {
  struct Cas {
    std::string obtenu;
    const char* attendu;
    const char* quoi;
  };
  const Cas cas[] = {
      {TexteNumeroEtoile(7), "    7", "number under 10"},
      {TexteNumeroEtoile(42), "  42", "number under 100"},
      {TexteNumeroEtoile(123), "123", "number of three digits"},
      {TexteMagnitude(0.03f), "  0,0", "magnitude rounding to 0"},
      {TexteMagnitude(-0.04f), "  0,0", "negative magnitude rounding to 0"},
      {TexteMagnitude(1.25f), "+1,2", "12.5 tenths go to the even 12"},
      {TexteMagnitude(-1.46f), " -1,5", "negative magnitude"},
      {TexteMagnitude(0.46f), "+0,5", "magnitude under 1"},
      {TexteAscensionDroiteEtoile((5 + 7 / 60.0) * 15), "  5 07", "5 h 7 min"},
      {TexteAscensionDroiteEtoile((5 + 59.7 / 60.0) * 15), "  6 00", "a carry into the hours"},
      {TexteAscensionDroiteEtoile((9 + 59.7 / 60.0) * 15), "10 00", "a carry that adds a digit"},
      {TexteAscensionDroiteEtoile((23 + 59.7 / 60.0) * 15), "  0 00", "24 h is 0 h"},
      {TexteAscensionDroiteEtoile((23 + 14.2 / 60.0) * 15), "23 14", "two-digit hours"},
      {TexteDegresAngleHoraire(AngleHoraireSideral(360 - 5.25).degres), "    5", "hour angle under 10"},
      {TexteDegresAngleHoraire(AngleHoraireSideral(360 - 45.5).degres), "  45", "hour angle under 100"},
      {TexteDegresAngleHoraire(AngleHoraireSideral(360 - 313.4).degres), "313", "hour angle of three digits"},
      {TexteDegresAngleHoraire(AngleHoraireSideral(0.00001).degres), "    0", "359° 59,9994' is 0° 00,0'"},
      {TexteDegresDeclinaison(-5.5), "S    5", "south, under 10"},
      {TexteDegresDeclinaison(45.2), "N  45", "north"},
      {TexteDegresDeclinaison(0.0), "N    0", "exactly 0 is N, as its minutes' sign"},
      {TexteDegresDeclinaison(-0.0001), "N    0", "a declination that prints as 0 is N"},
      {TexteDegresDeclinaison(-(44 + 59.97 / 60)), "S  45", "a declination carried into its degree"},
      {TexteMinutesDeclinaison(-5.5, 5), "-30,0", "south declination minutes"},
      {TexteMinutesDeclinaison(45.0 + 0.5 / 60, 45), "+00,5", "leading zeros"},
      // Every date reads as a valid angle: minutes 00,0 to 59,9, carried into the degree, and the
      // date's own degree before them when it is not the one printed for 1 January.
      {TexteMinutesCatalogue(AngleHoraireSideral(259.00005), 101), "00,0", "100° 59,997' is 101° 00,0'"},
      {TexteMinutesCatalogue(AngleHoraireSideral(259.00005), 100), "101 00,0", "carried past the printed degree"},
      {TexteMinutesDeclinaison(45.99995, 45), "+46 00,0", "0.99995 of declination"},
      {TexteMinutesCatalogue(AngleHoraireSideral(360 - (314 + 0.8 / 60)), 313), "314 00,8", "past the next degree"},
      {TexteMinutesCatalogue(AngleHoraireSideral(360 - (312 + 47.5 / 60)), 313), "312 47,5", "below the degree"},
      {TexteMinutesDeclinaison(20 - 0.2 / 60, 20), "+19 59,8", "declination just below its degree"},
      {TexteMinutesDeclinaison(-(7 + 1.0 / 600), 7), "-00,1", "south, within the degree"},
      {TexteMinutesDeclinaison(-0.0001, 0), "+00,0", "a declination that prints as 0 is +"},
      {TexteMinutesCatalogue(AngleHoraireSideral(0.01), 359), "59,4", "hour angle just under 360"},
      {TexteMinutesCatalogue(AngleHoraireSideral(359.99), 359), "0 00,6", "hour angle past 360"},
      {TitreCatalogueEtoiles(2010), "ÉTOILES 2010", "title"},
  };
  for (const Cas& c : cas) EXPECT_EQ(c.obtenu, c.attendu) << c.quoi;
}

class CatalogueEtoiles : public BlocNeuf {
 protected:
  void SetUp() override { d.NombreEtoiles = static_cast<int16_t>(NombreEtoilesInstallees()); }
};

// The whole table of 2026 over cells another document left: the title, the empty cells, every
// star complete, the bar after each date, the block left at 31 December 12 h.
TEST_F(CatalogueEtoiles, TableComplete) {
  const int N = d.NombreEtoiles;
  ASSERT_EQ(N, 166);
  for (int c = 0; c <= 6510; ++c) d.CellulesTexte[c] = "x";
  d.Annee = 2026;
  std::vector<int> barre;
  ASSERT_TRUE(CalculeCatalogueEtoiles(d, [&](int mois) { barre.push_back(mois); }));

  EXPECT_EQ(barre, (std::vector<int>{1, 3, 5, 7, 9, 11, 12}));
  EXPECT_EQ(d.CellulesTexte[1], "ÉTOILES 2026");
  EXPECT_EQ(d.CellulesTexte[0], "");
  for (int c = 2; c <= 22; ++c) EXPECT_EQ(d.CellulesTexte[c], "") << c;
  for (int c = Cellule(N, champ::Numero) + 23; c <= 6510; ++c) ASSERT_EQ(d.CellulesTexte[c], "") << c;
  for (int n = 1; n <= N; ++n) {
    for (int k = 0; k <= 22; ++k) {
      if (k == champ::ChiffreCode || k == champ::Nom) continue;
      EXPECT_NE(d.CellulesTexte[23 * n + k], "") << "star " << n << " +" << k;
    }
    EXPECT_EQ(d.CellulesTexte[Cellule(n, champ::Numero)], TexteNumeroEtoile(n));
    EXPECT_EQ(d.CellulesTexte[Cellule(n, champ::ChiffreCode)], "");  // no code begins with a digit
  }
  // Identification of a few stars: letter for the Symbol font, constellation, name, magnitude.
  struct Etoile {
    int n;
    const char *lettre, *constellation, *nom, *magnitude;
  };
  for (const Etoile& e : {Etoile{11, "a", "Petite Ourse", "Polaris", "+2,0"},
                          Etoile{45, "a", "Grand Chien", "Sirius", " -1,5"},
                          Etoile{89, "a2", "Ch. de Chasse", "Cor Caroli", "+2,9"},
                          Etoile{128, "m1", "Scorpion", "Xamidimura", "+3,0"},
                          Etoile{3, "b", "Hydre Mâle", "", "+2,8"},
                          Etoile{144, "a", "Lyre", "Véga", "  0,0"}}) {
    EXPECT_EQ(d.CellulesTexte[Cellule(e.n, champ::Lettre)], e.lettre) << e.n;
    EXPECT_EQ(d.CellulesTexte[Cellule(e.n, champ::Constellation)], e.constellation) << e.n;
    EXPECT_EQ(d.CellulesTexte[Cellule(e.n, champ::Nom)], e.nom) << e.n;
    EXPECT_EQ(d.CellulesTexte[Cellule(e.n, champ::Magnitude)], e.magnitude) << e.n;
  }
  EXPECT_EQ(d.Mois, 12);
  EXPECT_EQ(d.Jour, 31);
  EXPECT_EQ(d.Heure, 12.0f);
  EXPECT_EQ(d.Annee, 2026);
  auto fin = std::make_unique<Définitions>();
  EXPECT_EQ(d.JourJulien, JourJulienDeLaDate(*fin, 2026, 12, 31, 12));
}

// Stars whose place crosses a whole degree: Polaris's hour angle goes from 313° 17,7' in January
// 2026 to 313° 58,9' in May and 312° 45,7' in November, Elnath's hour angle falls below 278° in
// November, Enif's declination passes 10° in September; in 2100 Polaris's hour angle runs from
// 270° to 272°. Every date reads as a valid angle: the minutes of the degree printed for
// 1 January, or the date's own degree and its minutes (minutes counted from 1 January's degree
// would read "-13,9" for Polaris in 2026, "270 53,4 74,3 109,2 113,4" in 2100, "-0,3" for
// Elnath).
TEST_F(CatalogueEtoiles, EtoileQuiFranchitUnDegre) {
  d.Annee = 2026;
  ASSERT_TRUE(CalculeCatalogueEtoiles(d));
  auto cellule = [&](int c) { return d.CellulesTexte[c]; };
  EXPECT_EQ(cellule(Cellule(11, champ::DegresAngleHoraire)), "313");
  EXPECT_EQ(cellule(Cellule(11, champ::AscensionDroite)).substr(0, 3), "  3");
  EXPECT_NEAR(ValeurDate(cellule(CelluleMinutesAngleHoraire(11, 1)), 313), 313 + 17.7 / 60, 0.2 / 60);
  EXPECT_NEAR(ValeurDate(cellule(CelluleMinutesAngleHoraire(11, 3)), 313), 313 + 58.9 / 60, 0.2 / 60);
  EXPECT_NEAR(ValeurDate(cellule(CelluleMinutesAngleHoraire(11, 6)), 313), 312 + 45.7 / 60, 0.2 / 60);
  EXPECT_EQ(cellule(CelluleMinutesAngleHoraire(11, 6)).substr(0, 4), "312 ");
  EXPECT_EQ(cellule(Cellule(28, champ::DegresAngleHoraire)), "278");
  EXPECT_EQ(cellule(CelluleMinutesAngleHoraire(28, 6)).substr(0, 6), "277 59");
  EXPECT_EQ(cellule(Cellule(158, champ::DegresDeclinaison)), "N    9");
  EXPECT_EQ(cellule(CelluleMinutesDeclinaison(158, 6)).substr(0, 4), "+10 ");
  // Its declination stays within its degree: N 89.
  EXPECT_EQ(cellule(Cellule(11, champ::DegresDeclinaison)), "N  89");
  for (int k = 1; k <= 7; ++k) EXPECT_EQ(cellule(CelluleMinutesDeclinaison(11, k)).substr(0, 1), "+");

  d.Annee = 2100;
  ASSERT_TRUE(CalculeCatalogueEtoiles(d));
  const int degres = std::stoi(cellule(Cellule(11, champ::DegresAngleHoraire)));
  EXPECT_EQ(degres, 270);
  double precedent = 0;
  for (int k = 1; k <= catalogue::NombreDates; ++k) {
    const double v = ValeurDate(cellule(CelluleMinutesAngleHoraire(11, k)), degres);
    // Rising from January to July.
    if (k > 1 && k < 5) {
      EXPECT_GT(v, precedent) << k;
    }
    precedent = v;
  }
  EXPECT_NEAR(ValeurDate(cellule(CelluleMinutesAngleHoraire(11, 4)), degres), 271 + 52.2 / 60, 0.5 / 60);
}

// For 1900, 2026, 2037 and 2100, every star and date: the printed sidereal hour angle (as an
// angle: near the pole a second of arc on the sky is a minute of it) and declination within the
// printed tenth's rounding of ERFA's apparent place at 12 h UT, from the J2000 table the file was
// made from. The pole star's example, 1 July 2037 (309° 12,3', ERFA's place), lies in another
// degree than 1 January's (308°): the date prints its own degree.
TEST_F(CatalogueEtoiles, DegresEtMinutesContreErfa) {
  const auto table = reference::TableJ2000();
  ASSERT_FALSE(table.empty());
  const int N = d.NombreEtoiles;
  std::vector<reference::EtoileJ2000> etoiles(static_cast<std::size_t>(N) + 1);
  for (int n = 1; n <= N; ++n) {
    d.NumeroEtoile = static_cast<int16_t>(n);
    ASSERT_TRUE(LitEtoile(d));
    etoiles[static_cast<std::size_t>(n)] = reference::PlusProche(table, d.AscensionDroite, d.Declinaison);
  }
  for (const int annee : {1900, 2026, 2037, 2100}) {
    d.Annee = static_cast<int16_t>(annee);
    ASSERT_TRUE(CalculeCatalogueEtoiles(d));
    double pireAngleHoraire = 0, pireDeclinaison = 0;
    for (int k = 1; k <= catalogue::NombreDates; ++k) {
      auto instant = std::make_unique<Définitions>();
      const double jj = JourJulienDeLaDate(*instant, annee, catalogue::Dates[k - 1].mois,
                                           catalogue::Dates[k - 1].jour, catalogue::HeureDates);
      auto reperes = reference::InstantTT(jj + DeltaTSecondes(annee + (k - 1) / 6.0) / ERFA_DAYSEC);
      for (int n = 1; n <= N; ++n) {
        const int degresAH = std::stoi(d.CellulesTexte[Cellule(n, champ::DegresAngleHoraire)]);
        const double angleHoraire = ValeurDate(d.CellulesTexte[CelluleMinutesAngleHoraire(n, k)], degresAH);
        const std::string& degresDec = d.CellulesTexte[Cellule(n, champ::DegresDeclinaison)];
        const std::string& minutesDec = d.CellulesTexte[CelluleMinutesDeclinaison(n, k)];
        const double absolue = ValeurDate(minutesDec.substr(1), std::stoi(degresDec.substr(1)));
        const double declinaison = minutesDec[0] == '-' ? -absolue : absolue;
        double ad = 0, dec = 0;
        reference::PlaceApparente(etoiles[static_cast<std::size_t>(n)], reperes, ad, dec);
        const double ecartAH = std::fabs(std::remainder(angleHoraire - (360 - ad / ERFA_DD2R), 360.0)) * 60;
        const double ecartDec = std::fabs(declinaison - dec / ERFA_DD2R) * 60;
        pireAngleHoraire = std::max(pireAngleHoraire, ecartAH);
        pireDeclinaison = std::max(pireDeclinaison, ecartDec);
        EXPECT_LT(ecartAH, 0.06) << annee << " star " << n << " date " << k;
        EXPECT_LT(ecartDec, 0.06) << annee << " star " << n << " date " << k;
      }
    }
    std::printf("  %d: printed hour angles within %.3f', declinations within %.3f' of ERFA\n", annee,
                pireAngleHoraire, pireDeclinaison);
  }
  // The example of the pole star (record 11), 1 July 2037 (the fourth date).
  EXPECT_EQ(d.Annee, 2100);
  d.Annee = 2037;
  ASSERT_TRUE(CalculeCatalogueEtoiles(d));
  EXPECT_EQ(d.CellulesTexte[Cellule(11, champ::DegresAngleHoraire)], "308");
  EXPECT_EQ(d.CellulesTexte[CelluleMinutesAngleHoraire(11, 4)], "309 12,3");
}

// The reduced fill writes +0, +2 (the code as stored), +4 and +5 of every star and nothing else.
TEST_F(CatalogueEtoiles, RemplissageReduit) {
  const int N = d.NombreEtoiles;
  for (int c = 0; c <= 6510; ++c) d.CellulesTexte[c] = "x";
  std::vector<int> barre;
  ASSERT_TRUE(CalculeListesEtoiles(d, [&](int n) { barre.push_back(n); }));
  ASSERT_EQ(static_cast<int>(barre.size()), N);
  EXPECT_EQ(barre.front(), 1);
  EXPECT_EQ(barre.back(), N);
  EXPECT_EQ(d.CellulesTexte[1], "x");
  for (int n = 1; n <= N; ++n) {
    for (const int k : {1, 3, 6, 7, 8, 14, 15, 16, 22}) EXPECT_EQ(d.CellulesTexte[23 * n + k], "x") << n << " +" << k;
    EXPECT_EQ(d.CellulesTexte[Cellule(n, champ::Numero)], TexteNumeroEtoile(n));
  }
  EXPECT_EQ(d.CellulesTexte[Cellule(89, champ::Lettre)], "Alp2");
  EXPECT_EQ(d.CellulesTexte[Cellule(2, champ::Lettre)], "Bet");
  EXPECT_EQ(d.CellulesTexte[Cellule(128, champ::Lettre)], "Mu 1");
  EXPECT_EQ(d.CellulesTexte[Cellule(89, champ::Constellation)], "Ch. de Chasse");
  EXPECT_EQ(d.CellulesTexte[Cellule(89, champ::Nom)], "Cor Caroli");
  EXPECT_EQ(d.CellulesTexte[Cellule(3, champ::Nom)], "");
  for (int c = 23 * (N + 1); c <= 6510; ++c) ASSERT_EQ(d.CellulesTexte[c], "x") << c;
}

// Star files the catalogue cannot take, and the one it can fill to its last cell.
TEST(CatalogueEtoilesEntrees, FichiersRefuses) {
  {
    DossierProgrammeEssai dossier;
    EXPECT_EQ(VerifieFichierEtoiles(), EtatFichierEtoiles::AbsentOuVide);
    EcritFichierEtoiles(dossier, {});
    EXPECT_EQ(VerifieFichierEtoiles(), EtatFichierEtoiles::AbsentOuVide);
    EXPECT_EQ(MessageFichierEtoiles(EtatFichierEtoiles::AbsentOuVide),
              "     Le fichier des étoiles est introuvable ou vide.");
  }
  EXPECT_EQ(VerifieFichierEtoiles(), EtatFichierEtoiles::Correct);
  EXPECT_EQ(MessageFichierEtoiles(EtatFichierEtoiles::Correct), "");
  EXPECT_NE(MessageFichierEtoiles(EtatFichierEtoiles::TropDEtoiles).find("282"), std::string::npos);
}

TEST(CatalogueEtoilesEntrees, CapaciteDesCellules) {
  DossierProgrammeEssai dossier;
  std::vector<EnregistrementEtoile> etoiles;
  for (int n = 1; n <= 283; ++n)
    etoiles.push_back(EtoileFaite(n == 2 ? "2Cen" : "Alp ", "Lyre", (n - 0.5) * 360.0 / 283,
                                  -60.0 + n * 0.4, 1.0f, "N" + std::to_string(n)));
  EcritFichierEtoiles(dossier, etoiles);
  EXPECT_EQ(VerifieFichierEtoiles(), EtatFichierEtoiles::TropDEtoiles);

  // 283 records: the table stops at the 282 the cells hold, writing nothing past cell 6510.
  auto d = std::make_unique<Définitions>();
  d->Annee = 2026;
  d->NombreEtoiles = 283;
  EXPECT_NO_THROW(CalculeCatalogueEtoiles(*d));
  EXPECT_EQ(d->CellulesTexte[Cellule(282, champ::Numero)], "282");
  EXPECT_NE(d->CellulesTexte[6508], "");
  EXPECT_EQ(d->CellulesTexte[6509], "");
  EXPECT_EQ(d->CellulesTexte[6510], "");
  EXPECT_NO_THROW(CalculeListesEtoiles(*d));

  // 282 records: complete, the last cell written 6508. A code beginning with a digit gives
  // that digit in +3 and stays as it is in +2.
  etoiles.pop_back();
  EcritFichierEtoiles(dossier, etoiles);
  EXPECT_EQ(VerifieFichierEtoiles(), EtatFichierEtoiles::Correct);
  d = std::make_unique<Définitions>();
  d->Annee = 2026;
  d->NombreEtoiles = 282;
  EXPECT_TRUE(CalculeCatalogueEtoiles(*d));
  EXPECT_NE(d->CellulesTexte[6508], "");
  EXPECT_EQ(d->CellulesTexte[Cellule(2, champ::ChiffreCode)], "2");
  EXPECT_EQ(d->CellulesTexte[Cellule(2, champ::Lettre)], "2Cen");
  EXPECT_EQ(d->CellulesTexte[Cellule(1, champ::Lettre)], "a");

  // NombreEtoiles larger than the file: the missing records leave their stars empty and the
  // fill says so.
  d->NombreEtoiles = 282;
  etoiles.resize(100);
  EcritFichierEtoiles(dossier, etoiles);
  EXPECT_FALSE(CalculeCatalogueEtoiles(*d));
  EXPECT_NE(d->CellulesTexte[Cellule(100, champ::Numero)], "");
  EXPECT_EQ(d->CellulesTexte[Cellule(101, champ::Numero)], "");
  EXPECT_EQ(d->CellulesTexte[CelluleMinutesDeclinaison(101, 7)], "");
}

// A record whose texts are padded with NUL bytes instead of blanks is read as if padded with
// blanks: its cells, in the full table and in the lists' fill, hold its texts and no NUL.
TEST(CatalogueEtoilesEntrees, TextesBourresDeNul) {
  DossierProgrammeEssai dossier;
  const plateforme::Octets acamar =
      OctetsBourresDeNul(EtoileFaite("The ", "Éridan", 44.6, -40.3, 2.9f, "Acamar"));
  // The fixture: "The" and a NUL, "Éridan" (É in Windows-1252) and 19 NULs, "Acamar" and 19 NULs.
  ASSERT_EQ(std::string(acamar.begin(), acamar.begin() + 4), std::string("The\0", 4));
  ASSERT_EQ(std::string(acamar.begin() + 6, acamar.begin() + 31), "\xC9ridan" + std::string(19, '\0'));
  ASSERT_EQ(std::string(acamar.begin() + 51, acamar.begin() + 76), "Acamar" + std::string(19, '\0'));
  EcritOctetsEtoiles(dossier, {acamar, CodeEnregistrementEtoile(EtoileFaite("Alp ", "Lyre", 279.2,
                                                                            38.8, 0.0f, "Véga"))});

  auto sansNul = [](const Définitions& d) {
    for (int c = 0; c <= 6510; ++c)
      if (d.CellulesTexte[c].find('\0') != std::string::npos) return c;
    return -1;
  };
  auto d = std::make_unique<Définitions>();
  d->Annee = 2026;
  d->NombreEtoiles = 2;
  ASSERT_TRUE(CalculeCatalogueEtoiles(*d));
  EXPECT_EQ(d->CellulesTexte[Cellule(1, champ::Lettre)], "q");  // theta in the Symbol font
  EXPECT_EQ(d->CellulesTexte[Cellule(1, champ::ChiffreCode)], "");
  EXPECT_EQ(d->CellulesTexte[Cellule(1, champ::Constellation)], "Éridan");
  EXPECT_EQ(d->CellulesTexte[Cellule(1, champ::Nom)], "Acamar");
  EXPECT_EQ(d->CellulesTexte[Cellule(2, champ::Nom)], "Véga");
  EXPECT_EQ(sansNul(*d), -1) << "a NUL in a cell of the table";

  d = std::make_unique<Définitions>();
  d->NombreEtoiles = 2;
  ASSERT_TRUE(CalculeListesEtoiles(*d));
  EXPECT_EQ(d->CellulesTexte[Cellule(1, champ::Lettre)], "The");
  EXPECT_EQ(d->CellulesTexte[Cellule(1, champ::Constellation)], "Éridan");
  EXPECT_EQ(d->CellulesTexte[Cellule(1, champ::Nom)], "Acamar");
  EXPECT_EQ(sansNul(*d), -1) << "a NUL in a cell of the lists";
}
