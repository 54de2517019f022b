// The star sight: the hour angles of the worksheet, the statement and the blank worksheet in the
// star slots, the inputs the window keeps, and whole solutions of sights made from a known
// position, measured against ERFA.
#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "astronomie/calendrier.h"
#include "astronomie/delta_t.h"
#include "astronomie/etoiles.h"
#include "astronomie/horizon.h"
#include "astronomie/position_etoile.h"
#include "astronomie/soleil.h"
#include "droites/cellules_visee.h"
#include "droites/reduction.h"
#include "droites/solution_etoile.h"
#include "droites/textes_visee.h"
#include "etoiles/catalogue_etoiles.h"
#include "plateforme/enregistrements.h"
#include "plateforme/horloge.h"
#include "saisie/hauteur_aleatoire.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/instant.h"
#include "tests/droites/visee_essai.h"
#include "tests/etoiles/fichiers_etoiles.h"
#include "tests/etoiles/reference_etoiles.h"

using namespace essai_visee;

namespace {

// The placeholders of the star slots, built from their counts.
const std::string P16 = Blancs(6) + "°" + Blancs(8) + "'";
const std::string P15 = Blancs(14) + "'";
const std::string P14 = Blancs(4) + "°" + Blancs(8) + "'";
const std::string P13 = Blancs(4) + "°" + Blancs(7) + "'";
const std::string P12 = Blancs(11) + "°";
const std::string P10 = Blancs(9) + "'";
const std::string P9 = Blancs(8) + "'";
const std::string P8 = Blancs(7) + "'";

int NombreEtoilesInstallees() {
  return static_cast<int>(
      std::filesystem::file_size(plateforme::CheminInstalle(CheminFichierEtoiles)) / 84);
}

class EtoileVisee : public Visee {
 protected:
  void SetUp() override {
    d.NombreEtoiles = static_cast<int16_t>(NombreEtoilesInstallees());
    // The star table, as the entry window builds it before every star exercise.
    ASSERT_TRUE(CalculeListesEtoiles(d));
  }
  void TearDown() override { plateforme::FixeHasard(nullptr); }

  // Véga on Monday 5 January 2009 at 9 h 05 min 07 s UT from 47° 30' N, 3° 15' W; the date and
  // Delta T as the entry window leaves them.
  void Exercice(int annee = 2009, int mois = 1, int jour = 5, int h = 9, int m = 5, int s = 7) {
    d.DateHeureExercice = JourJulienDeLaDate(d, annee, mois, jour, static_cast<float>(h), m, s);
    d.JourJulien = d.DateHeureExercice;
    CalculeDeltaT(d);
    FormateDateHeure(d);
    d.LatitudeEstimee = 47.5f;
    d.LongitudeEstimee = 3.25f;
    d.HauteurOeil = 2.5f;
    d.Collimation = 0;
    d.EtoileExercice = 144;
    d.HauteurInstrumentaleInitiale = 35.1234f;
    d.HauteurInstrumentaleExercice = 0;
    Drapeaux();
  }

  // The slots 3900 to 4400, for a comparison.
  std::vector<std::string> Emplacements() const {
    std::vector<std::string> v;
    for (int c = 3900; c <= 4400; ++c) v.push_back(Cellule(c));
    return v;
  }
};

}  // namespace

// The hour angles of the worksheet from given values (the cases a navigator checks by hand).
TEST_F(EtoileVisee, AnglesHoraires) {
  struct Cas {
    double ahsoHeure;
    int minute, seconde;
    double ascensionDroite;
    float longitude;
    // slots 4003, 4004, 4005, 4100, 4101, 4102, 4103, 4006
    const char* textes[8];
    const char* quoi;
  };
  const Cas cas[] = {
      {355.5,
       40,
       0,
       260.0,
       0.0f,
       {"355°␣30,0'", "␣␣10°␣␣␣1,7'", "365°␣31,7'", "100°␣00,0'", "465°␣31,7'", "360°",
        "105°␣31,7'", "105°␣31,7'"},
       "AHso(h) 355° 30,0' and 40 min: AHso passes 360°, and 360° is taken off AHao"},
      {100.0,
       4,
       0,
       300.0,
       0.0f,
       {"100°␣00,0'", "␣␣␣␣1°␣␣␣0,2'", "101°␣00,2'", "␣␣60°␣00,0'", "161°␣00,2'", "", "161°␣00,2'",
        "161°␣00,2'"},
       "AHso + AV under 360°: nothing taken off, the two AHao alike"},
      {123.25,
       0,
       0,
       200.0,
       0.0f,
       {"123°␣15,0'", "␣␣␣␣0°␣␣␣0,0'", "123°␣15,0'", "160°␣00,0'", "283°␣15,0'", "", "283°␣15,0'",
        "283°␣15,0'"},
       "a whole hour: no increment, AHso at the sight is AHso(h)"},
      {5.0,
       0,
       0,
       355.0,
       -20.0f,
       {"␣␣␣␣5°␣00,0'", "␣␣␣␣0°␣␣␣0,0'", "␣␣␣␣5°␣00,0'", "␣␣␣␣5°␣00,0'", "␣␣10°␣00,0'", "",
        "␣␣10°␣00,0'", "␣␣30°␣00,0'"},
       "AHao 10° and G 20° E: AHag 30°"},
      {5.0,
       0,
       0,
       355.0,
       20.0f,
       {"␣␣␣␣5°␣00,0'", "␣␣␣␣0°␣␣␣0,0'", "␣␣␣␣5°␣00,0'", "␣␣␣␣5°␣00,0'", "␣␣10°␣00,0'", "",
        "␣␣10°␣00,0'", "350°␣00,0'"},
       "AHao 10° and G 20° W: AHag 350°"},
      {100.0,
       0,
       0,
       100.0,
       0.0f,
       {"100°␣00,0'", "␣␣␣␣0°␣␣␣0,0'", "100°␣00,0'", "260°␣00,0'", "360°␣00,0'", "", "360°␣00,0'",
        "360°␣00,0'"},
       "AHso + AV of exactly 360°: not above, nothing taken off; AHag 360° stays"},
      {50.0,
       0,
       0,
       0.0,
       0.0f,
       {"␣␣50°␣00,0'", "␣␣␣␣0°␣␣␣0,0'", "␣␣50°␣00,0'", "360°␣00,0'", "410°␣00,0'", "360°",
        "␣␣50°␣00,0'", "␣␣50°␣00,0'"},
       "a right ascension of 0: AV 360°"},
      {359.5,
       59,
       59,
       10.0,
       0.0f,
       {"359°␣30,0'", "␣␣15°␣␣␣2,2'", "374°␣32,2'", "350°␣00,0'", "724°␣32,2'", "360°",
        "364°␣32,2'", "␣␣␣␣4°␣32,2'"},
       "360° is taken off once only: AHao stays above 360°, AHag comes back into 0 to 360"},
      {-0.2,
       0,
       0,
       100.0,
       0.0f,
       {"359°␣48,0'", "␣␣␣␣0°␣␣␣0,0'", "359°␣48,0'", "260°␣00,0'", "619°␣48,0'", "360°",
        "259°␣48,0'", "259°␣48,0'"},
       "a sidereal time just below a whole turn is near 359°, never negative"},
  };
  const int emplacements[8] = {4003, 4004, 4005, 4100, 4101, 4102, 4103, 4006};
  for (const Cas& c : cas) {
    const AnglesHorairesEtoile a = CalculeAnglesHorairesEtoile(c.ahsoHeure, c.minute, c.seconde,
                                                               c.ascensionDroite, c.longitude);
    RemplitTout("x");
    EcritAnglesHorairesEtoile(d, a);
    for (int k = 0; k < 8; ++k) EXPECT_EQ(Cellule(emplacements[k]), B(c.textes[k])) << c.quoi;
    EXPECT_GE(a.ahag, 0) << c.quoi;
    EXPECT_LE(a.ahag, 360 * 600) << c.quoi;
    // Each total is the sum of its printed lines.
    EXPECT_EQ(a.ahso, a.ahsoHeure + a.increment) << c.quoi;
    EXPECT_EQ(a.ahaoBrut, a.ahso + a.av) << c.quoi;
    int ecrites = 0;
    for (int k = 0; k <= 6510; ++k) ecrites += Cellule(k) != "x";
    EXPECT_EQ(ecrites, 8) << c.quoi << ": only the eight slots";
  }
  // The increment is 15° 2,5' an hour, held in single precision: 7° 31,25' for half an hour,
  // a hair above the half in single, printed 7° 31,3'.
  EXPECT_EQ(CalculeAnglesHorairesEtoile(0, 30, 0, 0, 0).increment, 7 * 600 + 313);
}

TEST_F(EtoileVisee, Enonce) {
  Exercice();
  const DonneesEtoileExercice etoile = PrendDonneesEtoile(d);
  ASSERT_TRUE(etoile.lisible);
  EXPECT_EQ(etoile.numero, 144);
  RemplitTout("x");
  d.QuadrantAzimut = 2;
  d.SigneIntercept = -1;
  RemplitEnonceEtoile(d, etoile);

  const std::pair<int, std::string> attendu[] = {
      {3901, B("09 h 05 min 07 s")},
      {3902, "Lundi 5 janvier 2009"},
      {3903, B("␣␣47°␣30'␣N")},
      {3904, B("␣␣␣␣3°␣15'␣W")},
      {3905, B("␣␣2,5␣mètres")},
      {3906, Blancs(6) + B("␣␣0'")},
      {3907, B("35°␣␣␣7,4'")},
      {3914, "09 h"},
      {3915, P14},
      {3916, P15},
      {3917, "05 min 07 s"},
      {3918, P15},
      {3919, P14},
      {3920, Blancs(6) + "+0'"},
      {3921, P14},
      {3922, P10},
      {3923, P9},
      {3924, P13},
      {4002, "Alpha Lyrae\u00A0; Véga"},
      {4003, P16},
      {4004, P16},
      {4005, P16},
      {4006, P16},
      {4007, P14},
      {4008, P16},
      {4100, P16},
      {4101, P16},
      {4102, P16},
      {4103, P16},
      {4207, P13},
      {4208, P8},
      {4303, P12},
      {4304, P12},
  };
  std::vector<bool> ecrite(4401, false);
  for (const auto& [c, t] : attendu) {
    EXPECT_EQ(Cellule(c), t) << "slot " << c;
    ecrite[static_cast<size_t>(c)] = true;
  }
  for (int c = 3900; c <= 4400; ++c)
    if (!ecrite[static_cast<size_t>(c)]) {
      EXPECT_EQ(Cellule(c), "") << "slot " << c;
    }
  EXPECT_EQ(Cellule(3899), "x") << "the star table below 3900 is not touched";
  EXPECT_EQ(Cellule(4401), "x");
  EXPECT_EQ(Cellule(1), "x");
  EXPECT_EQ(d.QuadrantAzimut, 5);
  EXPECT_EQ(d.SigneIntercept, 3);
  EXPECT_EQ(d.HauteurInstrumentaleExercice, 35.1234f);
  EXPECT_EQ(d.AstreAuDessusHorizon, VRAI);
  EXPECT_EQ(d.JourJulien, d.DateHeureExercice);
  EXPECT_EQ(d.Minute, 5);
  EXPECT_EQ(d.Seconde, 7);

  // The data texts of the other cases.
  struct Cas {
    float latitude, longitude, collimation, hi;
    int slot;
    std::string texte;
    const char* quoi;
  };
  const Cas cas[] = {
      {45 + 59.99f / 60, 3.25f, 0, 35, 3903, B("␣␣46°␣␣␣0'␣N"),
       "the minutes never reach 60: they carry into the degrees"},
      {47.5f, -(4 + 59.99f / 60), 0, 35, 3904, B("␣␣␣␣5°␣␣␣0'␣E"), "nor for a longitude"},
      {-5.1f, 123.25f, 0, 35, 3903, B("␣␣␣␣5°␣␣␣6'␣S"), "latitude south"},
      {-5.1f, 123.25f, 0, 35, 3904, B("123°␣15'␣W"), "three-digit longitude"},
      {47.5f, 3.25f, -3, 35, 3906, Blancs(6) + "␣-3'", "negative collimation, data"},
      {47.5f, 3.25f, -3, 35, 3920, Blancs(6) + "␣-3'", "negative collimation, correction"},
      {47.5f, 3.25f, 2, 35, 3906, Blancs(6) + "+2'", "positive collimation, data"},
      {47.5f, 3.25f, 2, 5 + 5.3f / 60, 3907, B("␣␣5°␣␣␣5,3'"), "one-digit altitude"},
      {47.5f, 3.25f, 2, 35 + 0.6f / 60, 3907, B("35°␣␣␣0,6'"), "altitude under a minute"},
  };
  for (const Cas& c : cas) {
    Exercice();
    d.LatitudeEstimee = c.latitude;
    d.LongitudeEstimee = c.longitude;
    d.Collimation = c.collimation;
    d.HauteurInstrumentaleInitiale = c.hi;
    RemplitEnonceEtoile(d, etoile);
    EXPECT_EQ(Cellule(c.slot), B(c.texte)) << c.quoi;
  }
}

TEST_F(EtoileVisee, CanevasVierge) {
  RemplitTout("x");
  d.QuadrantAzimut = 2;
  d.SigneIntercept = -1;
  d.PointAberrant = VRAI;
  RemplitCanevasViergeEtoile(d);
  // Cell, its placeholder, and the slot's when it differs.
  struct Cas {
    int cellule;
    std::string texte;
    std::string emplacement;
  };
  const Cas attendu[] = {
      {2, "", ""},
      {102, "", ""},
      {101, Blancs(6) + "h" + Blancs(5) + "min" + Blancs(5) + "s", ""},
      {3, P16, ""},
      {4, P16, ""},
      {103, P16, ""},
      {104, P16, ""},
      {105, P16, ""},
      {106, P16, ""},
      {108, P16, ""},
      {500, P16, ""},
      {501, P16, ""},
      {503, P16, ""},
      {5, Blancs(9) + "mètres", ""},
      {6, Blancs(12) + "'", ""},
      {20, Blancs(12) + "'", ""},
      {7, P13, ""},
      {21, P13, ""},
      {24, P13, ""},
      {207, P13, ""},
      {14, Blancs(3) + "h", ""},
      {15, P14, ""},
      {107, P14, ""},
      {16, P15, ""},
      {18, P15, ""},
      {17, Blancs(4) + "min" + Blancs(4) + "s", ""},
      {19, P13, P14},
      {22, P10, ""},
      {23, P9, ""},
      {208, P8, ""},
      {303, P12, ""},
      {304, P12, ""},
      {502, "360°" + Blancs(8) + "'", ""},
  };
  std::vector<bool> ecrite(601, false);
  for (const Cas& c : attendu) {
    EXPECT_EQ(Cellule(c.cellule), c.texte) << "cell " << c.cellule;
    EXPECT_EQ(Cellule(CelluleEtoile(c.cellule)), c.emplacement.empty() ? c.texte : c.emplacement)
        << "slot of cell " << c.cellule;
    ecrite[static_cast<size_t>(c.cellule)] = true;
  }
  for (int c = 1; c <= 600; ++c)
    if (!ecrite[static_cast<size_t>(c)]) {
      EXPECT_EQ(Cellule(c), "") << "cell " << c;
    }
  EXPECT_EQ(Cellule(4200), "x") << "a slot without a placeholder keeps its text";
  EXPECT_EQ(Cellule(601), "x");
  EXPECT_EQ(d.QuadrantAzimut, 5);
  EXPECT_EQ(d.SigneIntercept, 3);
  EXPECT_EQ(d.PointAberrant, VRAI);
}

// The designation from the star table: the Greek letter in full and the code's index, the
// Latin genitive, the proper name.
TEST_F(EtoileVisee, Designation) {
  struct Cas {
    const char* code;
    const char* constellation;
    const char* nom;
    const char* designation;
  };
  const Cas cas[] = {
      {"Alp1", "Centaure", "Rigil Kentaurus", "Alpha 1 Centauri\u00A0; Rigil Kentaurus"},
      {"Alp", "Grand Chien", "Sirius", "Alpha Canis Majoris\u00A0; Sirius"},
      {"Bet", "Lion", "", "Bêta Leonis"},
      {"Mu", "Lion", "", "Mu Leonis"},
      {"Pi 2", "Lion", "", "Pi 2 Leonis"},
      {"Gam", "Petite Ourse", "   ", "Gamma Ursae Minoris"},
      {"Xyz", "Inconnue", "Nom", "Xyz Inconnue\u00A0; Nom"},
  };
  Exercice();
  d.EtoileExercice = 3;
  for (const Cas& c : cas) {
    d.CellulesTexte[23 * 3 + 2] = c.code;
    d.CellulesTexte[23 * 3 + 4] = c.constellation;
    d.CellulesTexte[23 * 3 + 5] = c.nom;
    const DonneesEtoileExercice etoile = PrendDonneesEtoile(d);
    EXPECT_EQ(etoile.designation, c.designation);
    RemplitEnonceEtoile(d, etoile);
    EXPECT_EQ(Cellule(4002), c.designation);
  }
}

// The star number taken from the record: below 1 star 1, above NombreEtoiles the last; with no
// star record at all the exercise cannot open.
TEST_F(EtoileVisee, NumeroEtFichier) {
  Exercice();
  const int n = d.NombreEtoiles;
  struct Cas {
    int16_t etoileExercice;
    int16_t numero;
  };
  for (const Cas c :
       {Cas{0, 1}, Cas{-3, 1}, Cas{12, 12}, Cas{static_cast<int16_t>(n), static_cast<int16_t>(n)},
        Cas{static_cast<int16_t>(n + 40), static_cast<int16_t>(n)}}) {
    d.EtoileExercice = c.etoileExercice;
    const DonneesEtoileExercice etoile = PrendDonneesEtoile(d);
    EXPECT_EQ(etoile.numero, c.numero) << c.etoileExercice;
    EXPECT_EQ(d.NumeroEtoile, c.numero) << c.etoileExercice;
    EXPECT_TRUE(etoile.lisible) << c.etoileExercice;
    EXPECT_EQ(d.EtoileExercice, c.etoileExercice) << "the record's value is left as stored";
  }

  d.NombreEtoiles = 0;
  d.EtoileExercice = 1;
  EXPECT_FALSE(PrendDonneesEtoile(d).lisible) << "an empty star file";

  const MessageDroite& m = MessageEtoileIlisible();
  EXPECT_NE(m.texte.find("«\u00A0Etoiles.dat\u00A0»"), std::string::npos);
  EXPECT_EQ(m.style, 48);
  EXPECT_EQ(m.contexteAide, 42);
}

// A star file missing or shorter than the star's record: the data say so, and the solution
// writes nothing.
TEST_F(EtoileVisee, FichierAbsentOuCourt) {
  Exercice();
  DossierProgrammeEssai dossier;
  for (const bool court : {false, true}) {
    if (court)
      EcritFichierEtoiles(dossier, {EtoileFaite("Alp", "Lyre", 279.2, 38.8),
                                    EtoileFaite("Bet", "Lyre", 282.5, 33.4)});
    d.NombreEtoiles = 5;
    d.EtoileExercice = 5;
    const DonneesEtoileExercice etoile = PrendDonneesEtoile(d);
    EXPECT_FALSE(etoile.lisible) << court;
    RemplitTout("x");
    Drapeaux();
    d.HauteurInstrumentaleExercice = 12.0f;
    EXPECT_FALSE(CalculeSolutionEtoile(d, etoile, affiche)) << court;
    for (int c = 0; c <= 6510; ++c) ASSERT_EQ(Cellule(c), "x") << c;
    EXPECT_EQ(d.HauteurInstrumentaleExercice, 12.0f);
    EXPECT_EQ(d.AstreAuDessusHorizon, VRAI);
    EXPECT_EQ(d.PointAberrant, FAUX);
    EXPECT_TRUE(messages.empty());
  }
}

// A printer test page printed between two runs rewrites cells 1 to 1466, DateTexte and DeltaT:
// the statement and the solution keep the star, the date and the values taken at the start.
TEST_F(EtoileVisee, DonneesGardeesApresUnePageTest) {
  Exercice(2024, 6, 21, 23, 30, 0);
  d.LatitudeEstimee = 40.0f;
  d.LongitudeEstimee = 10.0f;
  d.HauteurInstrumentaleInitiale = 40.0f;
  const DonneesEtoileExercice etoile = PrendDonneesEtoile(d);
  RemplitEnonceEtoile(d, etoile);
  const std::vector<std::string> enonce = Emplacements();
  d.ModeSolution = VRAI;
  ASSERT_TRUE(CalculeSolutionEtoile(d, etoile, affiche));
  const std::vector<std::string> solution = Emplacements();
  const float intercept = d.Intercept;

  for (int c = 1; c <= 1466; ++c) d.CellulesTexte[c] = "page test";
  d.DateTexte = "Mardi 1er juillet 2025";
  d.DeltaT = 1.0e6;  // absurd on purpose, so that any use of it shows
  d.NumeroEtoile = 7;

  RemplitEnonceEtoile(d, etoile);
  EXPECT_EQ(Emplacements(), enonce);
  ASSERT_TRUE(CalculeSolutionEtoile(d, etoile, affiche));
  EXPECT_EQ(Emplacements(), solution);
  EXPECT_EQ(d.Intercept, intercept);
  EXPECT_EQ(Cellule(3902), "Vendredi 21 juin 2024");
  EXPECT_EQ(Cellule(4002), "Alpha Lyrae\u00A0; Véga");
}

// From star 170 on, the star's own table cells lie among the slots that the statement clears:
// the designation taken at the start survives them.
TEST_F(EtoileVisee, DesignationAuDelaDe169Etoiles) {
  DossierProgrammeEssai dossier;
  std::vector<EnregistrementEtoile> etoiles(171, EtoileFaite("Bet", "Lion", 100.0, 10.0));
  etoiles[169] = EtoileFaite("Alp", "Lyre", 279.23, 38.78, 0.0f, "Véga");
  EcritFichierEtoiles(dossier, etoiles);
  d.NombreEtoiles = 171;
  ASSERT_TRUE(CalculeListesEtoiles(d));
  Exercice();
  d.NombreEtoiles = 171;
  d.EtoileExercice = 170;
  const DonneesEtoileExercice etoile = PrendDonneesEtoile(d);
  ASSERT_TRUE(etoile.lisible);
  EXPECT_EQ(etoile.designation, "Alpha Lyrae\u00A0; Véga");
  RemplitEnonceEtoile(d, etoile);
  ASSERT_TRUE(CalculeSolutionEtoile(d, etoile, affiche));
  RemplitEnonceEtoile(d, etoile);
  EXPECT_EQ(Cellule(4002), "Alpha Lyrae\u00A0; Véga");
  EXPECT_EQ(Cellule(23 * 170 + 2), "") << "the table's cell itself is cleared";
}

TEST_F(EtoileVisee, HauteurSuffisante) {
  struct Cas {
    float hi, collimation;
    Drapeau suffisante;
    const char* quoi;
  };
  const Cas cas[] = {
      {7.0f, 0, VRAI, "ho of exactly 7° is enough"},
      {7.0f - 0.1f / 60, 0, FAUX, "a tenth of a minute lower is not"},
      {6.95f, 3, VRAI, "the collimation brings ho over 7°"},
      {7.02f, -2, FAUX, "the collimation takes it under"},
  };
  Exercice();
  const DonneesEtoileExercice etoile = PrendDonneesEtoile(d);
  for (const Cas& c : cas) {
    Drapeaux();
    d.HauteurInstrumentaleInitiale = c.hi;
    d.Collimation = c.collimation;
    d.HauteurSuffisante = c.suffisante == VRAI ? FAUX : VRAI;
    ASSERT_TRUE(CalculeSolutionEtoile(d, etoile, affiche));
    EXPECT_EQ(d.HauteurSuffisante, c.suffisante) << c.quoi;
  }
}

// A negative instrumental altitude clears the above-horizon flag and the rest still runs; a
// height of eye of 0 leaves the refraction alone in the correction.
TEST_F(EtoileVisee, HauteurNegativeEtOeilNul) {
  Exercice();
  d.HauteurOeil = 0;
  d.HauteurInstrumentaleInitiale = -2.0f;
  const DonneesEtoileExercice etoile = PrendDonneesEtoile(d);
  ASSERT_TRUE(CalculeSolutionEtoile(d, etoile, affiche));
  EXPECT_EQ(d.AstreAuDessusHorizon, FAUX);
  EXPECT_EQ(Cellule(3907), B("-␣␣2°␣␣␣0,0'"));
  EXPECT_FALSE(Cellule(4207).empty());

  Drapeaux();
  d.HauteurInstrumentaleInitiale = 30.0f;
  ASSERT_TRUE(CalculeSolutionEtoile(d, etoile, affiche));
  d.HauteurObservee = 30.0;
  CalculeRefractionObservee(d);
  EXPECT_NEAR(d.TravailDouble1 * 60, 1.7, 0.05);
  EXPECT_EQ(Cellule(3922), B("␣␣␣␣1,7'")) << "the refraction of 30°, its sign before the line";
}

// Statement mode shows no special-case message; each switch to the solution shows it again.
TEST_F(EtoileVisee, CasParticulierSelonLeMode) {
  Exercice();
  const DonneesEtoileExercice etoile = PrendDonneesEtoile(d);
  // The star's hour angle at Greenwich, then a longitude that puts AHag at 100°.
  ASSERT_TRUE(CalculeSolutionEtoile(d, etoile, affiche));
  double g = d.AngleHoraireLocalExercice + d.LongitudeEstimee - 100.0;
  g = std::fmod(g + 540.0, 360.0) - 180.0;
  d.LongitudeEstimee = static_cast<float>(g);
  d.LatitudeEstimee = 60.0f;
  messages.clear();
  d.ModeSolution = FAUX;
  ASSERT_TRUE(CalculeSolutionEtoile(d, etoile, affiche));
  // From the longitude printed to the whole minute.
  EXPECT_NEAR(d.AngleHoraireLocalExercice, 100.0, 0.6 / 60);
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(d.CasParticulierDieumegard, FAUX);
  d.ModeSolution = VRAI;
  ASSERT_TRUE(CalculeSolutionEtoile(d, etoile, affiche));
  ASSERT_TRUE(CalculeSolutionEtoile(d, etoile, affiche));
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1].contexteAide, 49);
  EXPECT_EQ(d.CasParticulierDieumegard, VRAI);
}

namespace {

// A sight of a star made from a known position: the star's true altitude there is `hauteur`,
// the instrumental altitude is the entry window's with no random error. The reference azimuth
// is ERFA's apparent place of the J2000 star with ERFA's sidereal time.
class EtoileViseeConnue : public EtoileVisee {
 protected:
  std::vector<reference::EtoileJ2000> table = reference::TableJ2000();

  struct Resultat {
    bool faite = false;
    float intercept = 0;
    double ecartZe = 0;
  };

  Resultat Vise(int numero, double jj, float latitude, double hauteur, bool est, float collimation,
                float oeil) {
    d.DateHeureExercice = jj;
    d.JourJulien = jj;
    CalculeDeltaT(d);
    const double deltaT = d.DeltaT;

    // The star where the program puts it, seen from Greenwich.
    d.LatitudeObservateur = 0;
    d.LongitudeObservateur = 0;
    CalculeSiecleJulien(d);
    CalculeSoleil(d);
    d.NumeroEtoile = static_cast<int16_t>(numero);
    EXPECT_TRUE(LitEtoile(d));
    const reference::EtoileJ2000 j2000 =
        reference::PlusProche(table, d.AscensionDroite, d.Declinaison);
    CalculeEtoile(d);
    const double ahg = d.AngleHoraireGreenwich, dec = d.Declinaison, ad = d.AscensionDroite;
    const double ah = AngleHorairePourHauteur(latitude, dec, hauteur, est);
    if (ah < 0 || std::fabs(ah - 180) > 179.5) return {};
    const float longitude = static_cast<float>(std::fmod(ahg - ah + 540.0, 360.0) - 180.0);

    d.LatitudeEstimee = latitude;
    d.LongitudeEstimee = longitude;
    d.Collimation = collimation;
    d.HauteurOeil = oeil;
    d.EtoileExercice = static_cast<int16_t>(numero);
    plateforme::FixeHasard([] { return 0.5; });
    CalculeHauteurAléatoire(d, AstreExercice::Etoile);
    d.HauteurInstrumentaleInitiale = d.HauteurInstrumentaleAleatoire;
    // The Sun of another season in the block: the solution takes the Sun of its own instant.
    d.JourJulien = jj + 182.6;
    CalculeSoleil(d);

    const DonneesEtoileExercice etoile{static_cast<int16_t>(numero), "", "", deltaT, true};
    Drapeaux();
    d.ModeSolution = VRAI;
    EXPECT_TRUE(CalculeSolutionEtoile(d, etoile, affiche));
    EXPECT_EQ(d.PointAberrant, FAUX);
    EXPECT_EQ(d.AstreAuDessusHorizon, VRAI);
    EXPECT_EQ(d.HauteurSuffisante, VRAI);
    EXPECT_EQ(d.PointVraisemblable, VRAI);
    EXPECT_NEAR(d.DeclinaisonExercice, dec, 0.05 / 60) << "the apparent place of the instant, as printed";
    EXPECT_EQ(Cellule(4100), TexteAngleHoraireVisee(static_cast<float>(360.0 - ad)));

    // ERFA: apparent place of date and apparent sidereal time.
    const double tt = jj + deltaT / 1440.0;
    reference::Instant instant = reference::InstantTT(tt);
    double adErfa = 0, decErfa = 0;
    reference::PlaceApparente(j2000, instant, adErfa, decErfa);
    const double tsv = eraGst06a(jj, 0.0, tt, 0.0);
    const double azimut = AzimutExact(latitude, Deg(decErfa), Deg(tsv - adErfa) - longitude);
    return {true, d.Intercept, EcartAzimuts(d.AzimutVrai, azimut)};
  }
};

}  // namespace

// A few stars round the sky and the year, each worked whole; the slots written are exactly
// those of the solution.
TEST_F(EtoileViseeConnue, QuelquesEtoiles) {
  struct Cas {
    int numero;
    int an, mois, jour, h, m, s;
    float latitude;
    double hauteur;
    bool est;
    float collimation, oeil;
  };
  const Cas cas[] = {
      {144, 2024, 6, 21, 23, 30, 0, 47.5f, 55, false, -3, 2.5f},  // Véga, summer night
      {11, 2024, 1, 15, 3, 12, 41, 45.0f, 44.5, true, 0, 0},      // the pole star
      {1, 2025, 9, 30, 21, 59, 59, -33.0f, 20, true, 4, 11.5f},   // a southern autumn evening
      {NombreEtoilesInstallees(), 2026, 3, 1, 0, 0, 0, 10.0f, 8, false, -1, 6},  // the last, low
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << "star " << c.numero);
    RemplitTout("x");
    const Resultat r = Vise(
        c.numero, JourJulienDeLaDate(d, c.an, c.mois, c.jour, static_cast<float>(c.h), c.m, c.s),
        c.latitude, c.hauteur, c.est, c.collimation, c.oeil);
    ASSERT_TRUE(r.faite);
    EXPECT_LE(std::fabs(r.intercept), 2.0f);
    EXPECT_LE(r.ecartZe, 1.5);

    int autres = 0;
    for (const LigneCellulesVisee& l : CellulesEtoileVisee) {
      const int slot = CelluleEtoile(l.cellule);
      EXPECT_EQ(Cellule(slot) != "x", l.solution) << "slot " << slot;
    }
    for (int k = 0; k <= 6510; ++k) autres += Cellule(k) != "x";
    EXPECT_EQ(autres, 38) << "nothing but the solution's slots";

    // The run leaves the block as its callers rely on.
    EXPECT_EQ(d.JourJulien, d.DateHeureExercice);
    EXPECT_EQ(d.Minute, c.m);
    EXPECT_EQ(d.Seconde, c.s);
    EXPECT_EQ(d.LatitudeObservateur, 0.0f);
    EXPECT_EQ(d.LongitudeObservateur, 0.0f);
    EXPECT_EQ(Cellule(3917), TexteHeureMinuteSeconde({}, c.m, c.s));
  }
}

// The pole star at 45° N: n is some 62 hundredths-of-a-unit times a hundred; every whole digit
// stands before the comma, in n and in m + n.
TEST_F(EtoileViseeConnue, EtoilePolaireDeuxChiffresAvantLaVirgule) {
  const Resultat r =
      Vise(11, JourJulienDeLaDate(d, 2024, 1, 15, 3, 12, 41), 45.0f, 44.5, true, 0, 2);
  ASSERT_TRUE(r.faite);
  const double n = std::cos(Rad(45.0)) * std::tan(Rad(d.DeclinaisonExercice));
  ASSERT_GT(n, 10.0);
  const int64_t centiemes = std::llround(100 * n);
  const std::string attendu = "+" + std::to_string(centiemes / 100) + "," +
                              std::to_string(centiemes % 100 / 10) + std::to_string(centiemes % 10);
  EXPECT_EQ(Cellule(4301), attendu);
  EXPECT_EQ(Cellule(4301).find(','), 3u) << Cellule(4301);
  EXPECT_EQ(Cellule(4302).find(','), 3u) << Cellule(4302);
  EXPECT_LE(std::fabs(r.intercept), 2.0f);
  EXPECT_LE(r.ecartZe, 1.5);
}

namespace {
class EtoileViseeConnueLent : public EtoileViseeConnue {};
}  // namespace

// Every installed star, once a month for a year, at true altitudes from 8° to 58° and
// latitudes from 55° S to 60° N: the intercept within 2' of 0, Ze within 1.5° of the azimuth.
TEST_F(EtoileViseeConnueLent, ToutesLesEtoilesSurUnAn) {
  const float latitudes[] = {-55, -30, -5, 20, 40, 60};
  const double hauteurs[] = {8, 15, 25, 35, 45, 58};
  int faites = 0;
  float pireIntercept = 0;
  double pireZe = 0;
  for (int n = 1; n <= d.NombreEtoiles; ++n) {
    for (int mois = 1; mois <= 12; ++mois) {
      const double jj =
          JourJulienDeLaDate(d, 2025, mois, 1 + n % 28, static_cast<float>((n * 7 + mois * 5) % 24),
                             (n * 13) % 60, (n * mois) % 60);
      for (int essai = 0; essai < 6; ++essai) {
        const float L = latitudes[(n + mois + essai) % 6];
        const double h = hauteurs[(n * mois + essai) % 6];
        const Resultat r = Vise(n, jj, L, h, (n + mois) % 2 == 0, static_cast<float>(n % 7 - 3),
                                static_cast<float>(mois % 4));
        if (!r.faite) continue;
        ++faites;
        EXPECT_LE(std::fabs(r.intercept), 2.0f) << "star " << n << " month " << mois;
        EXPECT_LE(r.ecartZe, 1.5) << "star " << n << " month " << mois;
        pireIntercept = std::max(pireIntercept, std::fabs(r.intercept));
        pireZe = std::max(pireZe, r.ecartZe);
        break;
      }
    }
  }
  EXPECT_GT(faites, 12 * d.NombreEtoiles * 9 / 10) << "most stars reach the altitudes";
  RecordProperty("pire_intercept", std::to_string(pireIntercept));
  RecordProperty("pire_ze", std::to_string(pireZe));
}
