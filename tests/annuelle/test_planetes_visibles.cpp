// The visible-planets table of a year, against PyEphem (an independent ephemeris and the IAU
// boundaries) and on its edge cases.
#include <erfa.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "tests/commun/bloc.h"
#include "astronomie/calendrier.h"
#include "tests/commun/chemins_essai.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/annuelle/enregistrement_repere.h"
#include "plateforme/enregistrements.h"
#include "astronomie/noms_etoiles.h"
#include "annuelle/planetes_visibles.h"
#include "annuelle/reperes_constellation.h"

namespace {

const std::filesystem::path Sources = VELTARIS_SOURCES;
const char* const Planetes[4] = {"Vénus", "Mars", "Jupiter", "Saturne"};

// One row of tests/annuelle/donnees/planetes_pyephem.csv (made by planetes_pyephem.py beside
// it, with python3-ephem 4.1.4).
struct Reference {
  int annee, mois, instant;
  std::string planete;
  double hauteur;            // degrees, with refraction, for the observer at 0, 0, 0 m
  std::string constellation; // IAU abbreviation
  double frontiere;          // degrees to the nearest other constellation (1 means 1 or more)
  std::vector<std::string> voisines;  // other constellations within 0.5 degree
};

std::vector<Reference> References() {
  std::ifstream f(Sources / "tests" / "annuelle" / "donnees" / "planetes_pyephem.csv");
  std::vector<Reference> r;
  std::string ligne;
  while (std::getline(f, ligne)) {
    std::vector<std::string> champs;
    std::stringstream flux(ligne);
    std::string champ;
    while (std::getline(flux, champ, ';')) champs.push_back(champ);
    if (champs.size() == 7) champs.emplace_back();
    if (champs.size() != 8) throw std::runtime_error("ligne: " + ligne);
    Reference x{std::stoi(champs[0]), std::stoi(champs[1]), std::stoi(champs[2]), champs[3],
                std::stod(champs[4]), champs[5], std::stod(champs[6]), {}};
    std::stringstream v(champs[7]);
    for (std::string a; v >> a;) x.voisines.push_back(a);
    r.push_back(x);
  }
  return r;
}

std::string NomFrancais(Définitions& d, const std::string& abreviation) {
  d.ConstellationEtoile = abreviation;
  AbreviationEnConstellation(d);
  return d.ConstellationEtoile;
}

void PoseRepere(Définitions& d, const std::string& abreviation, double ad, double dec) {
  d.NombreReperes = 1;
  d.AbreviationRepere.Redim(1, 1);
  d.AscensionDroiteRepere.Redim(1, 1);
  d.DeclinaisonRepere.Redim(1, 1);
  d.AbreviationRepere[1] = abreviation;
  d.AscensionDroiteRepere[1] = ad;
  d.DeclinaisonRepere[1] = dec;
}

// The planet's text with the block's landmarks at an instant of 2026 (their apparent places
// within half a degree of their mean ones).
std::string TexteDeLaPlanete(Définitions& d, bool& sansRepere) {
  const ReperesPrepares reperes(d);
  ReperesPrepares::Instant instant(reperes, 2461206.75, 1.15);
  return TextePlaneteParmi(d, instant, sansRepere);
}

}  // namespace

using PlanetesVisibles = BlocNeuf;

TEST_F(PlanetesVisibles, TexteDUnePlaneteSelonSaHauteurObservee) {
  PoseRepere(d, "Leo", 150, 12);
  struct Cas {
    double hauteurObservee, hauteurGeocentrique;
    const char* attendu;
    const char* quoi;
  } cas[] = {
      {0.0, -0.4, "Lion", "exactly on the horizon: visible"},
      {0.2, -0.3, "Lion", "below the true horizon, lifted above it by refraction"},
      {-1e-9, 0.1, "non visible", "just below"},
      {35.0, 35.0, "Lion", "high"},
      {-20.0, -20.0, "non visible", "low"},
  };
  for (const auto& c : cas) {
    d.AscensionDroite = 151;
    d.Declinaison = 11;
    d.HauteurObservee = c.hauteurObservee;
    d.HauteurGeocentrique = c.hauteurGeocentrique;
    bool sansRepere = true;
    EXPECT_EQ(TexteDeLaPlanete(d, sansRepere), c.attendu) << c.quoi;
    EXPECT_FALSE(sansRepere) << c.quoi;
  }
}

TEST_F(PlanetesVisibles, SansRepereAMoinsDe90DegresLaPlaneteEstVisibleSansConstellation) {
  PoseRepere(d, "Leo", 150, 12);
  d.AscensionDroite = 330;  // 180 degrees of right ascension away, near the opposite point
  d.Declinaison = -12;
  d.HauteurObservee = 10;
  d.ConstellationEtoile = "avant";
  bool sansRepere = false;
  EXPECT_EQ(TexteDeLaPlanete(d, sansRepere), "visible");
  EXPECT_TRUE(sansRepere);
  EXPECT_EQ(d.ConstellationEtoile, "avant");
  // Below the horizon it does not matter.
  d.HauteurObservee = -10;
  EXPECT_EQ(TexteDeLaPlanete(d, sansRepere), "non visible");
  EXPECT_FALSE(sansRepere);
  // An abbreviation the name table does not know is shown as it stands.
  PoseRepere(d, "Xyz", 330, -12);
  d.HauteurObservee = 10;
  EXPECT_EQ(TexteDeLaPlanete(d, sansRepere), "Xyz");
}

TEST_F(PlanetesVisibles, MessagesDuBilan) {
  BilanPlanetesVisibles bilan;
  EXPECT_EQ(bilan.Message(), "");
  bilan.planetesSansRepere = 1;
  EXPECT_EQ(bilan.Message(),
            "     Aucun repère de constellation ne se trouve à moins de 90° de 1 position de "
            "planète visible.\n\n     Ces planètes sont indiquées visibles, sans leur "
            "constellation.");
  bilan.planetesSansRepere = 3;
  EXPECT_NE(bilan.Message().find("de 3 positions de planète visible."), std::string::npos);
  bilan.erreurReperes = "Le fichier \"x\" est introuvable.";
  EXPECT_EQ(bilan.Message(),
            "     Le fichier \"x\" est introuvable.\n\n     Les planètes visibles sont indiquées "
            "sans leur constellation.");
}

TEST_F(PlanetesVisibles, UneAnneeContrePyEphem) {
  const auto references = References();
  ASSERT_GE(references.size(), 192u);
  std::map<int, std::vector<const Reference*>> parAnnee;
  for (const auto& r : references) parAnnee[r.annee].push_back(&r);

  int comparees = 0, accord = 0, hauteursJugees = 0;
  double ecartHauteur = 0;
  for (const auto& [annee, lignes] : parAnnee) {
    ASSERT_EQ(lignes.size(), 192u) << annee;
    d.Annee = static_cast<int16_t>(annee);
    // Left-overs that the computation must set or clear.
    d.LatitudeObservateur = 0.7f;
    d.LongitudeObservateur = -1.2f;
    d.HauteurObservateur = 25;
    d.MouvementPropreAD = 3;
    d.MouvementPropreDec = -4;
    for (int c = 0; c <= 4000; ++c) d.CellulesTexte[c] = "x";
    std::vector<double> jours, hauteurs;
    const auto bilan = CalculePlanètesVisibles(d, [&](int k) {
      EXPECT_EQ(k, static_cast<int>(jours.size()) + 1);
      jours.push_back(d.JourJulien);
      hauteurs.push_back(d.HauteurObservee);
    });
    EXPECT_FALSE(bilan.erreurReperes) << *bilan.erreurReperes;
    EXPECT_EQ(bilan.planetesSansRepere, 0);
    EXPECT_EQ(bilan.Message(), "");
    ASSERT_EQ(jours.size(), 192u);

    // The instants: 18 h and 22 h UT on the 15th, 2 h and 6 h UT on the 16th, of the chosen
    // year also in December (Julian days from ERFA).
    for (int m = 1; m <= 12; ++m) {
      const int jour[4] = {15, 15, 16, 16};
      const double heure[4] = {18, 22, 2, 6};
      for (int j = 0; j < 4; ++j) {
        double jd0, jd1;
        ASSERT_EQ(eraCal2jd(annee, m, jour[j], &jd0, &jd1), 0);
        const double attendu = jd0 + jd1 + heure[j] / 24;
        for (int r = 0; r < 4; ++r)
          ASSERT_NEAR(jours[16 * (m - 1) + 4 * j + r], attendu, 1e-6)
              << annee << "-" << m << " instant " << j;
      }
    }
    EXPECT_EQ(d.Mois, 13);
    EXPECT_EQ(d.NomPlanete, "Saturne");
    EXPECT_EQ(d.LatitudeObservateur, 0.0f);
    EXPECT_EQ(d.LongitudeObservateur, 0.0f);
    EXPECT_EQ(d.HauteurObservateur, 0.0f);
    EXPECT_EQ(d.Annee, annee);

    const char* const mois[12] = {"janvier", "février", "mars",      "avril",
                                  "mai",     "juin",    "juillet",   "août",
                                  "septembre", "octobre", "novembre", "décembre"};
    for (int c = 0; c <= 24; ++c) EXPECT_EQ(d.CellulesTexte[c], "") << c;
    for (int m = 1; m <= 12; ++m) {
      EXPECT_EQ(d.CellulesTexte[25 * m], std::string("15 ") + mois[m - 1]);
      for (int k = 17; k <= 24; ++k) EXPECT_EQ(d.CellulesTexte[25 * m + k], "") << 25 * m + k;
    }
    for (int c = 317; c <= 4000; ++c) ASSERT_EQ(d.CellulesTexte[c], "") << c;

    int comparesAnnee = 0, accordAnnee = 0;
    for (const Reference* r : lignes) {
      const int planete = static_cast<int>(std::find(Planetes, Planetes + 4, r->planete) - Planetes);
      const int cellule = 25 * r->mois + 4 * r->instant + 1 + planete;
      const std::string& texte = d.CellulesTexte[cellule];
      // The altitudes themselves above the horizon (below it, refraction formulas part ways).
      if (r->hauteur >= 0) {
        const double h = hauteurs[16 * (r->mois - 1) + 4 * r->instant + planete];
        ecartHauteur = std::max(ecartHauteur, std::fabs(h - r->hauteur));
      }
      const std::string quoi = std::to_string(annee) + "-" + std::to_string(r->mois) +
                               " instant " + std::to_string(r->instant) + " " + r->planete +
                               ": " + texte;
      const bool visible = texte != "non visible";
      // Visibility: the sign of PyEphem's altitude, but within a tenth of a degree of the
      // horizon, where the two refractions and Delta T may differ by that much.
      if (std::fabs(r->hauteur) >= 0.1) {
        ++hauteursJugees;
        EXPECT_EQ(visible, r->hauteur >= 0) << quoi << ", PyEphem " << r->hauteur;
      }
      if (!visible || r->hauteur < 0) continue;
      ++comparesAnnee;
      if (texte == NomFrancais(d, r->constellation)) {
        ++accordAnnee;
        continue;
      }
      std::cout << "[          ] " << quoi << ", PyEphem " << r->constellation << " at "
                << r->frontiere << " degree from another constellation\n";
      // A different name only near a boundary, and the name of a constellation that lies there.
      bool voisine = false;
      for (const auto& v : r->voisines) voisine = voisine || texte == NomFrancais(d, v);
      EXPECT_TRUE(voisine && r->frontiere < 0.3)
          << quoi << ", PyEphem " << r->constellation << " at " << r->frontiere
          << " degree from another constellation";
    }
    EXPECT_GE(accordAnnee, 0.95 * comparesAnnee) << annee << ": " << accordAnnee << " of "
                                                 << comparesAnnee;
    comparees += comparesAnnee;
    accord += accordAnnee;
  }
  ASSERT_GT(comparees, 0);
  EXPECT_GE(accord, 0.95 * comparees) << accord << " of " << comparees;
  EXPECT_GE(hauteursJugees, 900);
  // Meeus's planetary theory and our Delta T and refraction against PyEphem's.
  EXPECT_LT(ecartHauteur, 0.05);
  std::cout << "[          ] constellation agrees on " << accord << " of " << comparees
            << " visible positions; " << hauteursJugees << " altitude signs judged; altitudes "
            << "within " << ecartHauteur << " degree of PyEphem's\n";
}

TEST_F(PlanetesVisibles, SansFichierDeReperesLaVisibiliteEstCalculeeEtLeManqueSignale) {
  DossierTemporaire dossier;
  d.Annee = 2010;
  auto bilan = CalculePlanètesVisibles(d, nullptr, dossier / "absent.dat");
  ASSERT_TRUE(bilan.erreurReperes.has_value());
  EXPECT_NE(bilan.Message().find("introuvable"), std::string::npos) << bilan.Message();
  EXPECT_NE(bilan.Message().find("sans leur constellation"), std::string::npos);
  EXPECT_EQ(d.NombreReperes, 0);
  int visibles = 0, nonVisibles = 0;
  for (int m = 1; m <= 12; ++m) {
    for (int s = 1; s <= 16; ++s) {
      const auto& t = d.CellulesTexte[25 * m + s];
      ASSERT_TRUE(t == "visible" || t == "non visible") << t;
      (t == "visible" ? visibles : nonVisibles)++;
    }
  }
  EXPECT_GT(visibles, 0);
  EXPECT_GT(nonVisibles, 0);

  // An empty file: the same, with its own message.
  EcritContenu(dossier / "vide.dat", "");
  bilan = CalculePlanètesVisibles(d, nullptr, dossier / "vide.dat");
  ASSERT_TRUE(bilan.erreurReperes.has_value());
  EXPECT_NE(bilan.Message().find("aucun repère"), std::string::npos) << bilan.Message();
}

TEST_F(PlanetesVisibles, ReperesTousTropLoinSontSignales) {
  // One landmark near the north celestial pole: the planets, within 30 degrees of the equator,
  // are more than 60 degrees from it, and those south of the equator more than 90: visible
  // ones there have no landmark to name them.
  DossierTemporaire dossier;
  EcritContenu(dossier / "pole.dat", EnregistrementRepere("UMi", 37.95, 89.26));
  d.Annee = 2010;
  const auto bilan = CalculePlanètesVisibles(d, nullptr, dossier / "pole.dat");
  EXPECT_FALSE(bilan.erreurReperes);
  int sansRepere = 0;
  for (int m = 1; m <= 12; ++m)
    for (int s = 1; s <= 16; ++s) sansRepere += d.CellulesTexte[25 * m + s] == "visible";
  EXPECT_GT(sansRepere, 0);
  EXPECT_EQ(bilan.planetesSansRepere, sansRepere);
  EXPECT_NE(bilan.Message().find("à moins de 90°"), std::string::npos);
}
