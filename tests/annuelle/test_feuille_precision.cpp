// The daily page against an independent reference (ERFA): hourly hour angles and declinations of
// every body, and rising, setting and twilight at every latitude with the page's own horizon
// definitions (upper limb, 34' of refraction; the Moon with its parallax and semi-diameter;
// twilight at the Sun's centre 6° below); and the printed event minutes against the program's
// own event instants.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tests/annuelle/commun_feuille.h"
#include "astronomie/delta_t.h"
#include "astronomie/lune.h"
#include "astronomie/soleil.h"
#include "tests/annuelle/reference_erfa.h"
#include "tests/commun/chemins_essai.h"

namespace {

using reference::Corps;

double EcartAngle(double a, double b) {  // arc-minutes, through 360
  double e = std::fmod(std::fabs(a - b), 360.0);
  if (e > 180) e = 360 - e;
  return 60 * e;
}

struct Ecarts {
  double gha = 0, dec = 0;
};

// Delta T of the page's day, in days: the page's own, which the reference is given.
double DeltaTDuJour(Définitions& d) {
  d.JourJulien = d.JourJulienAffiche;
  CalculeDeltaT(d);
  return d.DeltaT / 1440;
}

// The reference's altitude of a field's event (degrees, zero at the event) `s` seconds after 0 h
// of the page's day at latitude `phi`, with the page's definitions: the upper limb against 34' of
// refraction, or for twilight the centre 6° below the horizon.
auto HauteurDEvenement(const Définitions& d, double deltaT, Corps corps, double phi, bool crepuscule) {
  return [&d, deltaT, corps, phi, crepuscule](double s) {
    const double jj = d.JourJulienAffiche + s / 86400;
    const auto h = reference::HauteurTopocentrique(corps, {jj, jj + deltaT}, phi);
    return crepuscule ? h.centre + 6 : h.centre + h.demiDiametre + 34.0 / 60;
  };
}

// The page's hours: row of hour h in the Sun-and-Moon table, and in the planets table.
int LigneSoleilLune(int h) { return h + h / 6 + 1; }
int LignePlanetes(int h) { return h + h / 6; }

}  // namespace

TEST(FeuilleQuotidiennePrecision, AnglesHorairesEtDeclinaisons) {
  // Bounds (arc-minutes): the largest errors of the series against ERFA over 1900-2100 that
  // the astronomy tests hold them to (right ascension, the larger coordinate: Sun 16", Moon
  // 75", Venus 66", Mars 420", Jupiter 120", Saturn 240"), plus 4" of sidereal time for the
  // hour angles and 0.05' for the text's rounding.
  struct Borne { Corps corps; const char* nom; double borne; };
  const Borne bornes[] = {
      {Corps::Soleil, "Soleil", 0.45}, {Corps::Lune, "Lune", 1.4},       {Corps::Venus, "Vénus", 1.25},
      {Corps::Mars, "Mars", 7.15},     {Corps::Jupiter, "Jupiter", 2.15}, {Corps::Saturne, "Saturne", 4.15},
  };
  for (const auto& jour : kJoursDeTest) {
    auto page = PageDuJour(jour);
    Définitions& d = *page;
    const double deltaT = DeltaTDuJour(d);
    Ecarts max[6];
    double aries = 0;
    for (int h = 0; h <= 24; ++h) {
      const reference::Instant t{d.JourJulienAffiche + h / 24.0, d.JourJulienAffiche + h / 24.0 + deltaT};
      auto cellule = [&](int r, int k) { return d.CellulesTexte[24 * r + k]; };
      auto planete = [&](int q, int k) { return d.CellulesTexte[1000 + 15 * q + k]; };
      const int r = LigneSoleilLune(h), q = LignePlanetes(h);
      aries = std::max(aries, EcartAngle(LitAngle(planete(q, 1)), reference::AngleHorairePointVernal(t)));
      for (int c = 0; c < 6; ++c) {
        const auto ref = reference::Equatoriales(bornes[c].corps, t);
        std::string gha, dec;
        if (c == 0) { gha = cellule(r, 2); dec = cellule(r, 5); }
        else if (c == 1) { gha = cellule(r, 7); dec = cellule(r, 10); }
        else { gha = planete(q, 2 + 3 * (c - 2)); dec = planete(q, 4 + 3 * (c - 2)); }
        max[c].gha = std::max(max[c].gha, EcartAngle(LitAngle(gha), ref.gha));
        max[c].dec = std::max(max[c].dec, EcartAngle(LitAngle(dec), std::fabs(ref.dec)));
      }
    }
    EXPECT_LE(aries, 4.0 / 60 + 0.05) << jour.quoi << ": Aries";
    for (int c = 0; c < 6; ++c) {
      EXPECT_LE(max[c].gha, bornes[c].borne) << jour.quoi << ": " << bornes[c].nom << " hour angle";
      EXPECT_LE(max[c].dec, bornes[c].borne) << jour.quoi << ": " << bornes[c].nom << " declination";
      std::printf("%s %s: GHA %.2f' dec %.2f'\n", jour.quoi, bornes[c].nom, max[c].gha, max[c].dec);
    }
    std::printf("%s Aries %.3f'\n", jour.quoi, aries);
  }
}

namespace {

// Rising, setting and twilight of one test day at every latitude of the page: the printed
// minute is the event's rounded to the nearest minute, so within 30 s of the reference, plus
// the program's own event instants against it (0.4 s at most on these days, a moonset at
// 60° N; the Sun's within 0.07 s) and the reference's bisection (0.05 s): 31 s.
void LeversCouchersCrepuscules(const JourDeTest& jour) {
  constexpr double kBorne = 31;
  struct Evenement { int champ; Corps corps; bool montant; bool crepuscule; double fin; const char* nom; };
  const Evenement evenements[] = {
      {15, Corps::Soleil, true, false, 86400, "lever du Soleil"},
      {18, Corps::Soleil, false, false, 86400, "coucher du Soleil"},
      {14, Corps::Soleil, true, true, 86400, "début du crépuscule civil"},
      {19, Corps::Soleil, false, true, 86400, "fin du crépuscule civil"},
      {21, Corps::Lune, true, false, 86737, "lever de la Lune"},
      {23, Corps::Lune, false, false, 86737, "coucher de la Lune"},
  };
  auto page = PageDuJour(jour);
  Définitions& d = *page;
  const double deltaT = DeltaTDuJour(d);
  int compares = 0, seuls = 0;
  double pire = 0;
  for (int r = 1; r <= 33; ++r) {
    if (std::string(EtiquetteLatitude(r)).empty()) continue;
    const double phi = LatitudeDeLigne(r);
    for (const auto& ev : evenements) {
      const std::string cellule = d.CellulesTexte[24 * r + ev.champ];
      const auto temps = LitHeure(cellule);
      const auto f = HauteurDEvenement(d, deltaT, ev.corps, phi, ev.crepuscule);
      const auto ref = reference::PremierPassage(f, ev.fin, ev.montant);
      if (temps && ref) {
        ++compares;
        const double ecart = std::fabs(*temps - *ref);
        pire = std::max(pire, ecart);
        EXPECT_LE(ecart, kBorne) << jour.quoi << ", " << ev.nom << " at " << phi << "°: page "
                               << cellule << ", reference " << *ref << " s";
        continue;
      }
      if (!temps && !ref) continue;
      // An event on one side only (a rising the page misses, or one it shows that does not
      // happen) fails, but at the end of the search: the page samples the Sun up to 24 h and
      // the Moon up to 24 h 05 min 37 s, so an event within a minute of that end may be seen
      // on one side and not on the other.
      ++seuls;
      const double t = temps ? *temps : *ref;
      EXPECT_GE(t, ev.fin - 60) << jour.quoi << ", " << ev.nom << " at " << phi << "°: page « "
                                << cellule << " », reference "
                                << (ref ? std::to_string(*ref) + " s" : std::string("none"));
    }
  }
  std::printf("%s: %d events compared, %d on one side only, largest difference %.2f s\n",
              jour.quoi, compares, seuls, pire);
  EXPECT_GT(compares, 100) << jour.quoi;
}

}  // namespace

// One test a day, so that they run side by side.
static_assert(std::size(kJoursDeTest) == 3);
TEST(FeuilleQuotidiennePrecision, LeversCouchersCrepusculesJuin) {
  LeversCouchersCrepuscules(kJoursDeTest[0]);
}
TEST(FeuilleQuotidiennePrecision, LeversCouchersCrepusculesDecembre) {
  LeversCouchersCrepuscules(kJoursDeTest[1]);
}
TEST(FeuilleQuotidiennePrecision, LeversCouchersCrepusculesJanvier) {
  LeversCouchersCrepuscules(kJoursDeTest[2]);
}

// The printed rising, setting and twilight minutes, of the Sun and of the Moon, are the
// program's own event instants rounded to the nearest minute: each instant is found here from
// the body procedures themselves at any fraction of a second (scan, then bisection to a
// millisecond), on days the golden pages do not hold, north and south.
TEST(FeuilleQuotidiennePrecision, MinutesLesPlusProchesDesInstantsDuProgramme) {
  constexpr double kPi = 3.14159265358979;
  const JourDeTest jours[] = {
      {1968, 2, 11, "11 février 1968"}, {1987, 9, 23, "23 septembre 1987"},
      {2003, 5, 30, "30 mai 2003"},     {2019, 11, 2, "2 novembre 2019"},
      {2034, 7, 14, "14 juillet 2034"}, {2051, 1, 27, "27 janvier 2051"},
  };
  // 60° N, 52° N, 40° N, 0°, 20° S, 45° S, 56° S.
  const int rangees[] = {7, 11, 15, 21, 23, 28, 33};
  struct Evenement { int champ; bool lune, montant, crepuscule; double fin; };
  const Evenement evenements[] = {
      {15, false, true, false, 86400}, {18, false, false, false, 86400},
      {14, false, true, true, 86400},  {19, false, false, true, 86400},
      {21, true, true, false, 86737},  {23, true, false, false, 86737},
  };
  int compares = 0, presDUneDemiMinute = 0, decales = 0;
  for (const auto& jour : jours) {
    auto page = PageDuJour(jour);
    Définitions& d = *page;
    d.JourJulien = d.JourJulienAffiche;
    CalculeDeltaT(d);
    for (const int r : rangees) {
      d.LatitudeObservateur = static_cast<float>(LatitudeDeLigne(r) * kPi / 180);
      d.LongitudeObservateur = 0;
      for (const auto& ev : evenements) {
        auto hauteur = [&](double s) {
          d.JourJulien = d.JourJulienAffiche + s / 86400;
          if (ev.lune) CalculeLune(d); else CalculeSoleil(d);
          return static_cast<double>(ev.crepuscule ? d.HauteurCrepuscule : d.HauteurLeverCoucher);
        };
        const auto instant = reference::PremierPassage(hauteur, ev.fin, ev.montant, 1e-3);
        const std::string cellule = d.CellulesTexte[24 * r + ev.champ];
        const auto imprime = LitHeure(cellule);
        const std::string quoi = std::string(jour.quoi) + ", " + EtiquetteLatitude(r) + ", field " +
                                 std::to_string(ev.champ) + ": page « " + cellule + " »";
        ASSERT_EQ(imprime.has_value(), instant.has_value()) << quoi;
        if (!instant) continue;
        // The page samples whole seconds (the sign at a half minute decides the minute): an
        // instant within 0.01 s of a half minute may fall either way.
        const double demi = 60 * std::floor(*instant / 60) + 30;
        if (std::fabs(*instant - demi) < 0.01) {
          ++presDUneDemiMinute;
          continue;
        }
        ++compares;
        const double attendu = 60 * std::nearbyint(*instant / 60);
        decales += *imprime != attendu;
        EXPECT_EQ(*imprime, attendu) << quoi << ", the program's instant " << *instant << " s";
      }
    }
  }
  std::printf("%d minutes compared, %d off, %d within 0.01 s of a half minute\n", compares,
              decales, presDUneDemiMinute);
  EXPECT_GT(compares, 200);
}

// The Sun's marks on the edge days of the polar day and night at 70°, 68° and 66° N in 2006,
// against the reference. A mark stands where an event does not happen and says on which side
// of the horizon the Sun stays: for the sunrise, its side at 0 h; for the sunset, its side at
// the end of the day. They differ only on the first day of midnight sun, where the Sun, below
// at 0 h, rises soon after and does not set: its sunset reads « S.A.H. ».
TEST(FeuilleQuotidiennePrecision, MarquesDuSoleilAuxJoursPolaires) {
  struct Cas {
    JourDeTest jour;
    int rangee;
    const char* lever;
    const char* coucher;
  };
  const Cas cas[] = {
      // First day of midnight sun (rising 00:25:29 by JPL DE405 at 70° N).
      {{2006, 5, 16, "16 mai 2006, 70° N"}, 1, "  0  25", "S.A.H."},
      {{2006, 5, 26, "26 mai 2006, 68° N"}, 2, "  0  20", "S.A.H."},
      {{2006, 6, 12, "12 juin 2006, 66° N"}, 3, "  0  14", "S.A.H."},
      // Its last day: above at 0 h, sets and does not rise again: the side at 0 h.
      {{2006, 7, 27, "27 juillet 2006, 70° N"}, 1, "S.A.H.", "23  42"},
      // The first day after the polar night: below at 0 h, rises and sets.
      {{2006, 1, 17, "17 janvier 2006, 70° N"}, 1, "11  44", "12  37"},
  };
  for (const Cas& c : cas) {
    auto page = PageDuJour(c.jour);
    Définitions& d = *page;
    const std::string lever = d.CellulesTexte[24 * c.rangee + 15];
    const std::string coucher = d.CellulesTexte[24 * c.rangee + 18];
    EXPECT_EQ(lever, c.lever) << c.jour.quoi;
    EXPECT_EQ(coucher, c.coucher) << c.jour.quoi;
    // A field without a time has no azimuth.
    EXPECT_EQ(d.CellulesTexte[24 * c.rangee + 16] == "  -  ", !LitHeure(lever)) << c.jour.quoi;
    EXPECT_EQ(d.CellulesTexte[24 * c.rangee + 17] == "  -  ", !LitHeure(coucher)) << c.jour.quoi;

    // The reference: the upper limb against 34' below the horizon, as the page's events.
    const auto f = HauteurDEvenement(d, DeltaTDuJour(d), Corps::Soleil, LatitudeDeLigne(c.rangee), false);
    auto cote = [](double e) { return e >= 0 ? "S.A.H." : "S.S.H."; };
    const auto levee = reference::PremierPassage(f, 86400, true);
    const auto couchee = reference::PremierPassage(f, 86400, false);
    // A time within the 30 s of its rounding and the reference's own (31 s, as above); a mark
    // where the reference finds no event, on the side the Sun stays.
    if (LitHeure(lever)) {
      ASSERT_TRUE(levee) << c.jour.quoi;
      EXPECT_LE(std::fabs(*LitHeure(lever) - *levee), 31) << c.jour.quoi;
    } else {
      EXPECT_FALSE(levee) << c.jour.quoi;
      EXPECT_EQ(lever, cote(f(0))) << c.jour.quoi << ": the Sun at 0 h " << f(0) << "°";
    }
    if (LitHeure(coucher)) {
      ASSERT_TRUE(couchee) << c.jour.quoi;
      EXPECT_LE(std::fabs(*LitHeure(coucher) - *couchee), 31) << c.jour.quoi;
    } else {
      EXPECT_FALSE(couchee) << c.jour.quoi;
      EXPECT_EQ(coucher, cote(f(86400))) << c.jour.quoi << ": the Sun at 24 h " << f(86400) << "°";
    }
  }
}

namespace {

// One row of the table of marks of the daily page's help: the field, the mark, what it says.
struct LectureMarque {
  std::string caseAide, marque, lecture;
};

std::vector<LectureMarque> TableDesMarques() {
  std::ifstream f(std::filesystem::path(VELTARIS_SOURCES) / "donnees" / "Aide" / "quotidiennes.html");
  std::string html((std::istreambuf_iterator<char>(f)), {});
  html = std::regex_replace(html, std::regex("\\s+"), " ");
  std::vector<LectureMarque> table;
  static const std::regex ligne("<tr><td>([^<]*)</td><td>([^<]*)</td><td>(.*?)</td></tr>");
  for (auto it = std::sregex_iterator(html.begin(), html.end(), ligne); it != std::sregex_iterator();
       ++it)
    table.push_back({(*it)[1], (*it)[2], std::regex_replace((*it)[3].str(), std::regex("<[^>]*>"), "")});
  return table;
}

}  // namespace

// The daily page's help reads each mark of each field as the page prints it. Each row of its
// table of marks (field, mark, reading) is held to the pages where the mark is printed, at every
// latitude, against the reference with the page's own horizons: the reading starts « Pas de
// <the field's event> », which the reference must not find in the day searched (but within its
// last minute, as above), and then says where the body is: « à 0 h », « à 24 h » or « de 0 h à
// 24 h », « le Soleil » or « la Lune », « au-dessus de » or « plus haut que » (above) or
// « sous » (below) « l'horizon » or « 6° sous l'horizon » (twilight), which the reference must
// show. Every mark printed has its row and every row is met on these days: the golden pages'
// (midnight sun and polar night at 70° N, the missing moonrises of 3 January 2024), the first
// day of midnight sun at 70° N, which rises at 0 h 25 and does not set, and its last, above at
// 0 h, which sets at 23 h 42.
TEST(FeuilleQuotidiennePrecision, MarquesLuesCommeLeDitLAide) {
  struct Champ {
    const char* caseAide;
    const char* evenement;  // as the reading names it after « Pas de »
    int champ;
    Corps corps;
    bool montant;
    bool crepuscule;
    double fin;
  };
  const Champ champs[] = {
      {"Lever du Soleil", "lever", 15, Corps::Soleil, true, false, 86400},
      {"Coucher du Soleil", "coucher", 18, Corps::Soleil, false, false, 86400},
      {"Début de l'aube", "début d'aube", 14, Corps::Soleil, true, true, 86400},
      {"Fin du crépuscule", "fin de crépuscule", 19, Corps::Soleil, false, true, 86400},
      {"Lever de la Lune", "lever", 21, Corps::Lune, true, false, 86737},
      {"Coucher de la Lune", "coucher", 23, Corps::Lune, false, false, 86737},
  };
  const std::vector<LectureMarque> table = TableDesMarques();
  ASSERT_FALSE(table.empty()) << "no table of marks in quotidiennes.html";
  std::map<std::pair<int, std::string>, const LectureMarque*> lectures;
  for (const LectureMarque& l : table) {
    const Champ* c = nullptr;
    for (const Champ& k : champs)
      if (l.caseAide == k.caseAide) c = &k;
    ASSERT_NE(c, nullptr) << "the help names a field the page does not have: " << l.caseAide;
    lectures[{c->champ, l.marque}] = &l;
  }

  static const std::regex position(
      "(à 0 h|à 24 h|de 0 h à 24 h), (le Soleil|la Lune) (?:est|reste)(?: déjà| encore)? "
      "(au-dessus de|plus haut que|sous) (l'horizon|6° sous l'horizon)");
  const JourDeTest jours[] = {kJoursDeTest[0], kJoursDeTest[1], kJoursDeTest[2],
                              {2006, 5, 16, "16 mai 2006"}, {2006, 7, 27, "27 juillet 2006"}};
  std::set<const LectureMarque*> rencontrees;
  int verifiees = 0;
  for (const JourDeTest& jour : jours) {
    auto page = PageDuJour(jour);
    Définitions& d = *page;
    const double deltaT = DeltaTDuJour(d);
    for (int r = 1; r <= 33; ++r) {
      if (std::string(EtiquetteLatitude(r)).empty()) continue;
      const double phi = LatitudeDeLigne(r);
      for (const Champ& c : champs) {
        std::string cellule = d.CellulesTexte[24 * r + c.champ];
        if (LitHeure(cellule)) continue;
        cellule = std::regex_replace(cellule, std::regex("^ +| +$"), "");
        const std::string quoi = std::string(jour.quoi) + ", " + std::to_string(phi) + "°, " +
                                 c.caseAide + " « " + cellule + " »";
        const auto it = lectures.find({c.champ, cellule});
        if (it == lectures.end()) {
          ADD_FAILURE() << quoi << ": a mark the help does not read";
          continue;
        }
        const LectureMarque& l = *it->second;
        rencontrees.insert(&l);
        ++verifiees;
        const auto f = HauteurDEvenement(d, deltaT, c.corps, phi, c.crepuscule);
        EXPECT_EQ(l.lecture.rfind(std::string("Pas de ") + c.evenement, 0), 0u)
            << quoi << ": the reading starts with another event: " << l.lecture;
        const auto ev = reference::PremierPassage(f, c.fin, c.montant);
        EXPECT_TRUE(!ev || *ev >= c.fin - 60) << quoi << ": the reference finds it at " << *ev << " s";

        std::smatch m;
        if (!std::regex_search(l.lecture, m, position)) continue;  // no side said (P.D.C.)
        EXPECT_EQ(m[2].str(), c.corps == Corps::Soleil ? "le Soleil" : "la Lune") << quoi;
        EXPECT_EQ(m[4].str(), c.crepuscule ? "6° sous l'horizon" : "l'horizon") << quoi;
        const bool dessus = m[3].str() != "sous";
        const std::string quand = m[1].str();
        auto cote = [&](double s) { return (f(s) >= 0) == dessus; };
        if (quand == "à 0 h") {
          EXPECT_TRUE(cote(0)) << quoi << ": « " << m[0] << " », the reference " << f(0) << "°";
        } else if (quand == "à 24 h") {
          EXPECT_TRUE(cote(86400)) << quoi << ": « " << m[0] << " », the reference " << f(86400) << "°";
        } else {
          // All day: on its side at 0 h, and no crossing out of it.
          EXPECT_TRUE(cote(0)) << quoi << ": « " << m[0] << " », the reference " << f(0) << "° at 0 h";
          const auto sortie = reference::PremierPassage(f, 86400, !dessus);
          EXPECT_FALSE(sortie) << quoi << ": « " << m[0] << " », the reference crosses at " << *sortie << " s";
        }
      }
    }
  }
  for (const LectureMarque& l : table)
    EXPECT_EQ(rencontrees.count(&l), 1u) << l.caseAide << " « " << l.marque << " »: not met on these days";
  std::printf("%d printed marks read as the help says\n", verifiees);
}
