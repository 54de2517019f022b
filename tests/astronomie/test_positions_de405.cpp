// The Sun, Moon, planets and the sidereal time against JPL DE405 at the 300 instants of the
// reference file (1961-2059), each run at the file's Delta T: apparent geocentric right
// ascension (as an angle on the sky, times cos Dec), declination, Greenwich hour angle, and
// the horizontal parallax and semi-diameter of the Sun and Moon. The almanac prints to 0.1'
// (6"); the bounds are the largest errors measured over the file with a little room, so that
// a wrong term, frame or time scale fails.
#include <erfa.h>
#include <erfam.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "astronomie/lune.h"
#include "astronomie/planetes.h"
#include "astronomie/soleil.h"
#include "principal/textes.h"
#include "tests/astronomie/reference_de405.h"
#include "tests/commun/bloc.h"

namespace {

double Ecart(double a, double b) {  // degrees into seconds of arc, through 360
  return std::remainder(a - b, 360.0) * 3600.0;
}

struct Pires {
  double ad = 0, dec = 0, angleHoraire = 0, parallaxe = 0, demiDiametre = 0;
  std::string instantAd, instantDec;
};

// Largest errors of one body over the file. `calcule` leaves the body in the block.
Pires Mesure(Définitions& d, const std::string& corps, const std::function<void()>& calcule,
             bool disque) {
  Pires p;
  for (const reference::InstantDE405& i : reference::InstantsDE405()) {
    d.JourJulien = i.jourJulien;
    d.DeltaT = i.deltaT / 60.0;
    calcule();
    const double dec = i[corps + "_dec"];
    const double ad = std::fabs(Ecart(d.AscensionDroite, i[corps + "_ra"])) * std::cos(dec * ERFA_DD2R);
    const double ecartDec = std::fabs((d.Declinaison - dec) * 3600.0);
    if (ad > p.ad) p.instantAd = i.texte;
    if (ecartDec > p.dec) p.instantDec = i.texte;
    p.ad = std::max(p.ad, ad);
    p.dec = std::max(p.dec, ecartDec);
    p.angleHoraire =
        std::max(p.angleHoraire, std::fabs(Ecart(d.AngleHoraireGreenwich, i[corps + "_gha"])));
    if (disque) {
      p.parallaxe = std::max(p.parallaxe, std::fabs((d.Parallaxe - i[corps + "_hp"]) * 3600.0));
      p.demiDiametre =
          std::max(p.demiDiametre, std::fabs((d.DemiDiametre - i[corps + "_sd"]) * 3600.0));
    }
  }
  std::printf("%-8s RA x cos Dec %5.2f\" (%s)  Dec %5.2f\" (%s)  GHA %5.2f\"", corps.c_str(), p.ad,
              p.instantAd.c_str(), p.dec, p.instantDec.c_str(), p.angleHoraire);
  if (disque) std::printf("  HP %4.2f\"  SD %4.2f\"", p.parallaxe, p.demiDiametre);
  std::printf("\n");
  return p;
}

// Largest error of the Greenwich hour angle of Aries over the file, seconds of arc.
double PireTempsSideral(Définitions& d) {
  double pire = 0;
  for (const reference::InstantDE405& i : reference::InstantsDE405()) {
    d.JourJulien = i.jourJulien;
    d.DeltaT = i.deltaT / 60.0;
    CalculeSoleil(d);
    pire = std::max(pire, std::fabs(Ecart(d.TempsSideralGreenwich, i["gast"])));
  }
  return pire;
}

}  // namespace

using PositionsDE405 = BlocNeuf;

// The Greenwich hour angle of Aries: measured 0.23" at most.
TEST_F(PositionsDE405, TempsSideral) {
  const double pire = PireTempsSideral(d);
  std::printf("GHA of Aries %.2f\"\n", pire);
  EXPECT_LT(pire, 0.4);
}

// The Sun: measured 0.45" in right ascension, 0.12" in declination (the aberration's
// constant taken for a circular orbit leaves up to 0.34"); the parallax and semi-diameter
// from the radius vector within 0.01".
TEST_F(PositionsDE405, Soleil) {
  const Pires p = Mesure(d, "Sun", [&] { CalculeSoleil(d); }, true);
  EXPECT_LT(p.ad, 0.8);
  EXPECT_LT(p.dec, 0.5);
  EXPECT_LT(p.angleHoraire, 1.0);
  EXPECT_LT(p.parallaxe, 0.05);
  EXPECT_LT(p.demiDiametre, 0.05);
}

// The planets: measured 0.45" (Venus), 0.88" and 1.14" in declination (Mars), 0.64"
// (Jupiter), 0.74" (Saturn).
TEST_F(PositionsDE405, Planetes) {
  struct Cas {
    const char* nom;
    const char* colonne;
    double borne;  // seconds of arc, right ascension and declination
  };
  const Cas cas[] = {
      {"Vénus", "Venus", 0.8}, {"Mars", "Mars", 1.6}, {"Jupiter", "Jupiter", 1.0},
      {"Saturne", "Saturn", 1.1},
  };
  for (const Cas& c : cas) {
    d.NomPlanete = c.nom;
    const Pires p = Mesure(d, c.colonne, [&] { ASSERT_TRUE(CalculePlanete(d)); }, false);
    EXPECT_LT(p.ad, c.borne) << c.nom;
    EXPECT_LT(p.dec, c.borne) << c.nom;
    // Right ascension as an angle: at declinations within 28 degrees, under 1.14 times the
    // error on the sky, plus the sidereal time's.
    EXPECT_LT(p.angleHoraire, 1.14 * c.borne + 0.4) << c.nom;
  }
}

// The Moon: ELP 2000-82B with its terms below 2e-7 left out (1.15" at most from the whole series
// over 1900-2100) and its light time, no annual aberration: measured 1.32" in right ascension,
// 0.54" in declination, 0.36" in horizontal parallax, 0.12" in semi-diameter (the almanac asks
// 0.05', 3").
TEST_F(PositionsDE405, Lune) {
  const Pires p = Mesure(d, "Moon", [&] { CalculeLune(d); }, true);
  EXPECT_LT(p.ad, 2.0);
  EXPECT_LT(p.dec, 1.2);
  EXPECT_LT(p.angleHoraire, 2.0 * 1.14 + 0.4);
  EXPECT_LT(p.parallaxe, 0.6);
  EXPECT_LT(p.demiDiametre, 0.3);
}

namespace {

// The bounds a text of figures gives, one list line each (« - 0,6 seconde d'arc pour le Soleil,
// Vénus et le point vernal », « - 1,2 seconde d'arc pour Mars et 1,5 pour la Lune. »): each name
// with the figure it follows, in seconds of arc.
std::map<std::string, double> BornesDuTexte(const std::string& texte) {
  std::map<std::string, double> bornes;
  static const std::regex nombre("(\\d+),(\\d) (?:seconde d'arc )?pour ");
  std::size_t debut = 0;
  while (debut < texte.size()) {
    std::size_t fin = texte.find('\n', debut);
    if (fin == std::string::npos) fin = texte.size();
    std::string ligne = texte.substr(debut, fin - debut);
    debut = fin + 1;
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    if (ligne.find_first_not_of(' ') == std::string::npos || ligne.compare(ligne.find_first_not_of(' '), 2, "- ") != 0)
      continue;
    std::vector<std::smatch> chiffres;
    for (auto it = std::sregex_iterator(ligne.begin(), ligne.end(), nombre); it != std::sregex_iterator(); ++it)
      chiffres.push_back(*it);
    for (std::size_t k = 0; k < chiffres.size(); ++k) {
      const double borne = std::stod(chiffres[k][1].str() + "." + chiffres[k][2].str());
      const auto a = static_cast<std::size_t>(chiffres[k].position(0) + chiffres[k].length(0));
      const auto b = k + 1 < chiffres.size() ? static_cast<std::size_t>(chiffres[k + 1].position(0)) : ligne.size();
      std::string noms = std::regex_replace(ligne.substr(a, b - a), std::regex("( et |\\.)$"), "");
      noms = std::regex_replace(noms, std::regex(" et "), ", ");
      std::size_t i = 0;
      for (std::size_t j; (j = noms.find(", ", i)) != std::string::npos; i = j + 2)
        bornes[noms.substr(i, j - i)] = borne;
      bornes[noms.substr(i)] = borne;
    }
  }
  return bornes;
}

}  // namespace

// The start-up warning gives the precision measured here, over the years of the file: for each
// body it names, a bound on the Greenwich hour angle and the declination (what the tables print).
// Every body of the file is named once, and no error measured exceeds its bound.
TEST_F(PositionsDE405, AvertissementDuDemarrage) {
  const std::string texte = textes::AvertissementPrecision();
  int premiere = 9999, derniere = 0;
  for (const reference::InstantDE405& i : reference::InstantsDE405()) {
    premiere = std::min(premiere, std::stoi(i.texte.substr(0, 4)));
    derniere = std::max(derniere, std::stoi(i.texte.substr(0, 4)));
  }
  EXPECT_NE(texte.find("JPL DE405 de " + std::to_string(premiere) + " à " + std::to_string(derniere)),
            std::string::npos)
      << "the years measured, " << premiere << " to " << derniere;

  std::map<std::string, double> mesures;
  auto pire = [](const Pires& p) { return std::max(p.angleHoraire, p.dec); };
  mesures["le Soleil"] = pire(Mesure(d, "Sun", [&] { CalculeSoleil(d); }, false));
  mesures["la Lune"] = pire(Mesure(d, "Moon", [&] { CalculeLune(d); }, false));
  for (const auto& [nom, colonne] : std::vector<std::pair<std::string, std::string>>{
           {"Vénus", "Venus"}, {"Mars", "Mars"}, {"Jupiter", "Jupiter"}, {"Saturne", "Saturn"}}) {
    d.NomPlanete = nom;
    mesures[nom] = pire(Mesure(d, colonne, [&] { ASSERT_TRUE(CalculePlanete(d)); }, false));
  }
  mesures["le point vernal"] = PireTempsSideral(d);

  const std::map<std::string, double> bornes = BornesDuTexte(texte);
  EXPECT_EQ(bornes.size(), mesures.size()) << ::testing::PrintToString(bornes);
  for (const auto& [nom, mesure] : mesures) {
    const auto it = bornes.find(nom);
    if (it == bornes.end()) {
      ADD_FAILURE() << nom << ": not in the warning";
      continue;
    }
    std::printf("%-16s %.2f\" (the warning: %.1f\")\n", nom.c_str(), mesure, it->second);
    EXPECT_LE(mesure, it->second) << nom;
  }
}
