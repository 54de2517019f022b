// Every text the program computes for its tables, its almanac documents of 1900, 2026 and 2100
// and a few hundred random sights of each exercise, read as a navigator reads it: no minute or
// second of 60 (a sexagesimal part is 0 to 59, carried into the degree, the hour or the minute),
// no "-0,0" (a value that prints as zero has no minus sign), every value of the star catalogue a
// valid angle. The checks read the form of the texts only, whatever the last digit of a body's
// place.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "annuelle/feuille_quotidienne.h"
#include "annuelle/passages_greenwich.h"
#include "annuelle/phases_lune.h"
#include "annuelle/planetes_visibles.h"
#include "astronomie/calendrier.h"
#include "astronomie/delta_t.h"
#include "astronomie/etoiles.h"
#include "droites/solution_etoile.h"
#include "droites/solution_lune.h"
#include "droites/solution_planete.h"
#include "droites/solution_soleil.h"
#include "etoiles/catalogue_etoiles.h"
#include "etoiles/cellules_catalogue.h"
#include "etoiles/tables_polaire.h"
#include "meridienne_polaire/solution_meridienne.h"
#include "meridienne_polaire/solution_polaire.h"
#include "navigation/bataille.h"
#include "navigation/cellules_bataille.h"
#include "navigation/cellules_dieumegard.h"
#include "navigation/cellules_tables_estime.h"
#include "navigation/corrections_hauteurs.h"
#include "navigation/dieumegard.h"
#include "navigation/facteur_cos_lat.h"
#include "navigation/tables_estime.h"
#include "orthodromie/route.h"
#include "permanente/conversion.h"
#include "permanente/corrections_astres.h"
#include "permanente/interpolation.h"
#include "plateforme/enregistrements.h"
#include "plateforme/horloge.h"
#include "principal/fenetres/documents.h"
#include "saisie/affichage_donnees_exercice.h"
#include "saisie/hauteur_aleatoire.h"
#include "tests/commun/bloc.h"
#include "tests/commun/instant.h"
#include "tests/commun/visees_au_hasard.h"

namespace {

// A part of 60 or more after a larger unit, in one text: "49° 60,0'", "12 h 60 min",
// "13 min 60 s" (and the older "12h. 60m.", "13m. 60s."),
// "0' 60\"", or a whole cell of units and parts apart ("1 60" of a right ascension, "12  60" of
// a time, "312 60,0", "06   60   09").
const std::regex kPartiesEnUnites[] = {
    std::regex(R"((\d+) *° *(\d+)(?:,\d+)? *')"),
    std::regex(R"((\d+) *' *(\d+)(?:,\d+)? *")"),
    std::regex(R"((\d+) *h\.? *(\d+) *m)"),
    std::regex(R"((\d+) *m(?:in)?\.? *(\d+)(?:,\d+)? *s)"),
};
const std::regex kCelluleUnitesParties(R"( *[+-]?\d{1,3} +(\d{2})(?:,\d)?)");
const std::regex kCelluleHeureMinuteSeconde(R"( *\d{1,2} +(\d{2}) +(\d{2}))");
// A minus sign (not a hyphen between digits or letters) before a number that is zero: "-0,0",
// " -0,0'", "- 0'", "-00,0".
const std::regex kMoinsZero(R"((?:^|[^0-9A-Za-z])-\s*0+(?:,0+)?(?![0-9,]))");

// The written forms of 90° and 360° that a worksheet sets above a subtraction so that the
// student borrows: a minuend, not a rounded value.
bool MinuendeDEmprunt(const std::string& t) {
  static const std::regex minuende(R"( *(89° *60,0'|359° *60'?) *)");
  return std::regex_match(t, minuende);
}

class Balayage {
 public:
  // Reads one text; `ou` says where it was printed.
  void Lit(const std::string& ou, const std::string& t) {
    ++lus_;
    if (t.empty()) return;
    std::smatch m;
    // The regular expressions only where their characters stand (they are the sweep's cost).
    if (t.find('-') != std::string::npos && std::regex_search(t, m, kMoinsZero))
      Faute(ou, t, "a zero with a minus sign");
    if (t.find_first_of("'hm") != std::string::npos && !MinuendeDEmprunt(t)) {
      for (const std::regex& forme : kPartiesEnUnites)
        for (auto it = std::sregex_iterator(t.begin(), t.end(), forme); it != std::sregex_iterator();
             ++it)
          if (std::stoi((*it)[2]) >= 60) Faute(ou, t, "a part of 60");
    }
    if (t.find(' ', t.find_first_not_of(' ')) == std::string::npos) return;
    if (std::regex_match(t, m, kCelluleUnitesParties) && std::stoi(m[1]) >= 60)
      Faute(ou, t, "a part of 60");
    if (std::regex_match(t, m, kCelluleHeureMinuteSeconde) &&
        (std::stoi(m[1]) >= 60 || std::stoi(m[2]) >= 60))
      Faute(ou, t, "a part of 60");
  }
  // Every cell of the block, 0 to 6510.
  void LitCellules(const std::string& document, const Définitions& d) {
    for (int c = 0; c <= 6510; ++c)
      if (!d.CellulesTexte[c].empty()) Lit(document + ", cell " + std::to_string(c), d.CellulesTexte[c]);
  }
  // A text that must match `forme` exactly (a minutes cell of its own: "45,3", "312 46,1").
  void Forme(const std::string& ou, const std::string& t, const std::regex& forme) {
    ++lus_;
    if (!std::regex_match(t, forme)) Faute(ou, t, "not a valid angle");
  }
  void Faute(const std::string& ou, const std::string& t, const char* quoi) {
    ++fautes_;
    if (signale && fautes_ <= 60) ADD_FAILURE() << ou << ": \"" << t << "\": " << quoi;
  }
  long lus() const { return lus_; }
  int fautes() const { return fautes_; }
  bool signale = true;

 private:
  long lus_ = 0;
  int fautes_ = 0;
};

// The sweep's own forms, each checked on a text it must find and on texts at its edge that it
// must let pass.
TEST(BalayageFormes, ReconnaitLesFautes) {
  struct Cas { const char* texte; bool faute; };
  const Cas cas[] = {
      {"  69° 60,0'N", true}, {"22° 60,0' N", true}, {"  12° 60,0'", true}, {"  1 60", true},
      {"12h. 60m. 05s.", true}, {"00h05m60s", true}, {"12 h 60 min 05 s", true},
      {"13 min 60 s", true}, {"12 h 59 min 59 s", false}, {"mag.= -0,0", true}, {"       -0,0'", true},
      {"d = -0,0'", true}, {"- 0'", true}, {"312 60,0", true}, {"06   60   09", true},
      {"  69° 59,9'N", false}, {"  70°   0,0'", false}, {"mag.= -0,1", false}, {"  0 00", false},
      {"    0 - 180 - 180 - 360", false}, {"  89° 60,0'", false}, {"359° 60'", false},
      {"-10,3'", false}, {" -0,05", false}, {"312 46,1", false}, {"+  0,0", false},
  };
  for (const Cas& c : cas) {
    Balayage b;
    b.signale = false;
    b.Lit("case", c.texte);
    EXPECT_EQ(b.fautes() > 0, c.faute) << c.texte;
  }
}

class BalayageLent : public VuesAuHasard {
 protected:
  Balayage b;
  std::vector<MessageDroite> messages;
  AfficheMessageDroite affiche = [this](const MessageDroite& m) { messages.push_back(m); };

  void Nettoie() {
    for (int c = 0; c <= 6510; ++c) d.CellulesTexte[c].clear();
  }
  int NombreEtoiles() const {
    return static_cast<int>(
        std::filesystem::file_size(plateforme::CheminInstalle(CheminFichierEtoiles)) / 84);
  }

  // A random sight from 1900 to 2100.
  void VueAuHasard(int latitudeMin, int latitudeMax) {
    VuesAuHasard::VueAuHasard(1900, 2100, latitudeMin, latitudeMax);
    d.ModeSolution = VRAI;
    d.CasParticulierDieumegard = FAUX;
    Nettoie();
  }
  // The sextant reading of the sight, kept when the body stands between 5° and 88°.
  bool Hauteur(AstreExercice astre) {
    if (!HauteurAuHasard(astre, 5, 88)) return false;
    d.PointAberrant = FAUX;
    d.JourJulien = d.DateHeureExercice;
    CalculeDeltaT(d);
    messages.clear();
    return true;
  }
  // The value displays of the exercise windows for the sight.
  void LitAffichages(const std::string& quoi) {
    b.Lit(quoi + ", latitude shown", AfficheLatitude(d.LatitudeEstimee));
    b.Lit(quoi + ", longitude shown", AfficheLongitude(d.LongitudeEstimee));
    b.Lit(quoi + ", collimation shown", AfficheCollimation(d.Collimation));
    b.Lit(quoi + ", altitude shown", AfficheAngle(d.HauteurInstrumentaleExercice));
  }
  std::string Visee() const {
    return d.DateTexte + " L " + std::to_string(d.LatitudeEstimee) + " G " +
           std::to_string(d.LongitudeEstimee) + " hi " +
           std::to_string(d.HauteurInstrumentaleExercice);
  }
};

constexpr int Visees = 300;

}  // namespace

// The permanent and navigation tables (the same every year): every page.
TEST_F(BalayageLent, Tables) {
  CalculeConversion(d);
  b.LitCellules("conversion", d);
  Nettoie();
  CalculeCorrectionsAstres(d);
  b.LitCellules("corrections of passages", d);
  for (int minute = 0; minute < 60; ++minute) {
    Nettoie();
    d.Minute = static_cast<int16_t>(minute);
    CalculeInterpolation(d);
    b.LitCellules("interpolation, minute " + std::to_string(minute), d);
  }
  for (int page = 1; page <= bataille::NombrePages; ++page) {
    bataille::CalculePage(d, page);
    b.LitCellules("Bataille, page " + std::to_string(page), d);
  }
  for (int page = 1; page <= dieumegard::NombrePages; ++page) {
    dieumegard::CalculePage(d, page);
    b.LitCellules("Dieumegard, page " + std::to_string(page), d);
  }
  Nettoie();
  corrections_hauteurs::CalculeTablesCorrections(d);
  b.LitCellules("altitude corrections", d);
  Nettoie();
  facteur_cos_lat::CalculeTable(d);
  b.LitCellules("cos latitude", d);
  for (int route = 0; route < 90; route += tables_estime::NombreRoutesParPage) {
    tables_estime::CalculeRoutes(d, route);
    b.LitCellules("traverse tables, course " + std::to_string(route), d);
  }
  std::printf("[          ] %ld texts of the tables read\n", b.lus());
}

// The almanac documents of a year: every daily page, the Greenwich passages, the Moon's phases,
// the visible planets, the star catalogue (each value a valid angle) and the pole-star tables.
class BalayageAnneeLent : public BalayageLent, public ::testing::WithParamInterface<int> {};

TEST_P(BalayageAnneeLent, DocumentsDeLAnnee) {
  const int annee = GetParam();
  const std::string an = std::to_string(annee);

  // The catalogue: right ascension "23 14"; sidereal hour angle and declination of each date
  // "45,3" or, in another degree than 1 January's, "312 46,1" (declination with its sign).
  d.NombreEtoiles = static_cast<int16_t>(NombreEtoiles());
  d.Annee = static_cast<int16_t>(annee);
  ASSERT_TRUE(CalculeCatalogueEtoiles(d));
  static const std::regex ad(R"(( {2}\d|1\d|2[0-3]) [0-5]\d)");
  static const std::regex angleHoraire(R"(((\d|[1-9]\d|[12]\d\d|3[0-5]\d) )?[0-5]\d,\d)");
  static const std::regex degresAngleHoraire(R"(( {4}\d| {2}[1-9]\d|[12]\d\d|3[0-5]\d))");
  static const std::regex declinaison(R"([+-]((\d|[1-8]\d) )?[0-5]\d,\d)");
  static const std::regex degresDeclinaison(R"([NS]  ( {2}\d|[1-8]\d))");
  for (int n = 1; n <= d.NombreEtoiles; ++n) {
    const std::string etoile = "catalogue " + an + ", star " + std::to_string(n);
    b.Forme(etoile + " RA", d.CellulesTexte[catalogue::Cellule(n, catalogue::AscensionDroite)], ad);
    b.Forme(etoile + " SHA degrees",
            d.CellulesTexte[catalogue::Cellule(n, catalogue::DegresAngleHoraire)], degresAngleHoraire);
    b.Forme(etoile + " declination degrees",
            d.CellulesTexte[catalogue::Cellule(n, catalogue::DegresDeclinaison)], degresDeclinaison);
    for (int k = 1; k <= catalogue::NombreDates; ++k) {
      b.Forme(etoile + " SHA date " + std::to_string(k),
              d.CellulesTexte[catalogue::CelluleMinutesAngleHoraire(n, k)], angleHoraire);
      b.Forme(etoile + " declination date " + std::to_string(k),
              d.CellulesTexte[catalogue::CelluleMinutesDeclinaison(n, k)], declinaison);
    }
  }
  b.LitCellules("catalogue " + an, d);

  Nettoie();
  d.Heure = 0;
  d.Minute = 0;
  d.Seconde = 0;
  ASSERT_TRUE(CalculeTablesPolaire(d));
  b.LitCellules("pole-star tables " + an, d);

  Nettoie();
  d.AnnéePhases = static_cast<int16_t>(annee);
  CalculePhasesLune(d);
  b.LitCellules("phases " + an, d);

  Nettoie();
  d.Annee = static_cast<int16_t>(annee);
  CalculePassagesGreenwich(d);
  b.LitCellules("Greenwich passages " + an, d);

  Nettoie();
  d.Annee = static_cast<int16_t>(annee);
  CalculePlanètesVisibles(d, nullptr);
  b.LitCellules("visible planets " + an, d);

  // Every daily page; the minutes of the hour angles and declinations in cells of their own.
  static const std::regex minutes(R"([0-5]\d,\d)");
  const double premier = JourJulienDeLaDate(d, annee, 1, 1);
  const double suivant = JourJulienDeLaDate(d, annee + 1, 1, 1);
  for (double jj = premier; jj < suivant; jj += 1) {
    auto page = std::make_unique<Définitions>();
    page->JourJulienAffiche = jj;
    CalculeFeuilleQuotidienne(*page);
    const std::string jour = "daily page " + an + " day " + std::to_string(static_cast<int>(jj - premier) + 1);
    b.LitCellules(jour, *page);
    for (int r = 1; r <= 29; ++r) {
      if (r % 7 == 0) continue;
      for (const int k : {6, 8, 11})
        b.Forme(jour + ", cell " + std::to_string(24 * r + k), page->CellulesTexte[24 * r + k], minutes);
    }
  }
  std::printf("[          ] %d: %ld texts read\n", annee, b.lus());
}

INSTANTIATE_TEST_SUITE_P(TroisAnnees, BalayageAnneeLent, ::testing::Values(1900, 2026, 2100));

namespace {

// One exercise of the sweep: its entry window, as the main window names it; the random sights
// tried for each one kept; whether its window shows the sight's values; and one random sight,
// which leaves in `quoi` what it is (for a fault's message) when it was solved, nothing when the
// body stood too low or too high or the program declined it.
struct ExerciceBalaye {
  const char* entree;
  int essais;
  bool affichages;
  std::function<void(std::string& quoi)> visee;
};

}  // namespace

// A few hundred random sights of each exercise from 1900 to 2100: every cell of the solved
// sheet and the value displays of the sight.
TEST_F(BalayageLent, Exercices) {
  d.NombreEtoiles = static_cast<int16_t>(NombreEtoiles());
  ASSERT_TRUE(CalculeListesEtoiles(d));
  const ExerciceBalaye exercices[] = {
      {"EntreeSoleil", 10, true,
       [this](std::string& quoi) {
         VueAuHasard(-65, 65);
         if (!Hauteur(AstreExercice::Soleil)) return;
         CalculeSolutionSoleil(d, affiche);
         quoi = "Sun " + Visee();
       }},
      {"EntreeLune", 10, true,
       [this](std::string& quoi) {
         VueAuHasard(-65, 65);
         if (!Hauteur(AstreExercice::Lune)) return;
         CalculeSolutionLune(d, affiche);
         quoi = "Moon " + Visee();
       }},
      // One planet of four drawn for each sight: twice the tries.
      {"EntreePlanete", 20, true,
       [this](std::string& quoi) {
         static const char* const planetes[] = {"Vénus", "Mars", "Jupiter", "Saturne"};
         VueAuHasard(-65, 65);
         const int k = Entre(0, 3);
         d.NomPlanete = planetes[k];
         d.PlaneteExercice = static_cast<int16_t>(k);
         if (!Hauteur(AstreExercice::Planete)) return;
         CalculeSolutionPlanete(d, PrendDonneesPlanete(d), affiche);
         quoi = std::string("planet ") + planetes[k] + " " + Visee();
       }},
      {"EntreeEtoile", 10, true,
       [this](std::string& quoi) {
         VueAuHasard(-65, 65);
         d.EtoileExercice = static_cast<int16_t>(Entre(1, d.NombreEtoiles));
         if (!Hauteur(AstreExercice::Etoile)) return;
         const DonneesEtoileExercice etoile = PrendDonneesEtoile(d);
         ASSERT_TRUE(etoile.lisible);
         ASSERT_TRUE(CalculeSolutionEtoile(d, etoile, affiche));
         quoi = "star " + etoile.designation + " " + Visee();
         b.Lit(quoi + ", star shown", AfficheEtoile(d));
       }},
      {"EntreeMéridienne", 10, true,
       [this](std::string& quoi) {
         VueAuHasard(-60, 60);
         if (!Hauteur(AstreExercice::Meridienne)) return;
         ASSERT_TRUE(CalculeJourPassageMeridienne(d));
         CalculeSolutionMeridienne(d);
         quoi = "meridian " + Visee();
       }},
      {"EntreePolaire", 10, true,
       [this](std::string& quoi) {
         VueAuHasard(10, 70);
         if (!Hauteur(AstreExercice::Polaire)) return;
         ASSERT_TRUE(CalculeSolutionPolaire(d));
         quoi = "pole star " + Visee();
       }},
      // The great-circle route between two random positions to the whole minute.
      {"EntreeOrtho", 10, false,
       [this](std::string& quoi) {
         Nettoie();
         d.LatitudeEstimee = static_cast<float>(Entre(-70 * 60, 70 * 60)) / 60.0f;
         d.LongitudeEstimee = static_cast<float>(Entre(-180 * 60, 180 * 60)) / 60.0f;
         d.LatitudeArrivee = static_cast<float>(Entre(-70 * 60, 70 * 60)) / 60.0f;
         d.LongitudeArrivee = static_cast<float>(Entre(-180 * 60, 180 * 60)) / 60.0f;
         d.ModeSolution = FAUX;
         d.CasParticulierDieumegard = FAUX;
         if (VerifieRouteOrthodromie(d) != RefusRoute::Aucun) return;
         PrepareEnonceOrthodromie(d);
         d.ModeSolution = VRAI;
         if (!CalculeSolutionOrthodromie(d, affiche)) return;
         quoi = "route " + std::to_string(d.LatitudeEstimee) + " " +
                std::to_string(d.LongitudeEstimee) + " to " + std::to_string(d.LatitudeArrivee) +
                " " + std::to_string(d.LongitudeArrivee);
       }},
  };

  std::vector<std::string> balayees;
  for (const ExerciceBalaye& e : exercices) {
    balayees.push_back(e.entree);
    int resolues = 0;
    for (int essai = 0; essai < e.essais * Visees && resolues < Visees; ++essai) {
      std::string quoi;
      e.visee(quoi);
      if (HasFatalFailure()) return;
      if (quoi.empty()) continue;
      ++resolues;
      b.LitCellules(quoi, d);
      if (e.affichages) LitAffichages(quoi);
    }
    EXPECT_EQ(resolues, Visees) << e.entree;
  }
  // Every exercise the main window offers has its row: one for each entry window.
  std::vector<std::string> offerts;
  for (const QString& nom : NomsFenetres())
    if (nom.startsWith("Entree")) offerts.push_back(nom.toStdString());
  std::sort(balayees.begin(), balayees.end());
  std::sort(offerts.begin(), offerts.end());
  EXPECT_EQ(balayees, offerts);
  std::printf("[          ] %ld texts of %zu sights read\n", b.lus(), std::size(exercices) * Visees);
}
