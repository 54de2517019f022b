// The worked examples of the help pages, read back from the program: each phrase quoted by a
// page must be there, and its numbers must be the ones the program prints in the table named.
// Tables that hang on no ephemeris are compared exactly; the numbers of the year's documents,
// which follow the computed positions, within a tenth or two of their last digit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "annuelle/passages_greenwich.h"
#include "annuelle/phases_lune.h"
#include "annuelle/planetes_visibles.h"
#include "astronomie/calendrier.h"
#include "astronomie/delta_t.h"
#include "astronomie/soleil.h"
#include "astronomie/temps_sideral.h"
#include "etoiles/catalogue_etoiles.h"
#include "etoiles/cellules_catalogue.h"
#include "etoiles/cellules_polaire.h"
#include "etoiles/tables_polaire.h"
#include "navigation/bataille.h"
#include "navigation/dieumegard.h"
#include "navigation/facteur_cos_lat.h"
#include "navigation/tables_estime.h"
#include "orthodromie/route.h"
#include "permanente/conversion.h"
#include "permanente/corrections_astres.h"
#include "permanente/interpolation.h"
#include "plateforme/enregistrements.h"
#include "tests/commun/bloc.h"
#include "tests/commun/contextes_aide.h"

namespace {

// The text of a help page: tags dropped, entities and non-breaking blanks as plain characters,
// runs of blanks and line breaks as one blank.
std::string TexteAide(const std::string& page) {
  std::ifstream f(DossierAideSources() / page);
  std::string t((std::istreambuf_iterator<char>(f)), {});
  t = std::regex_replace(t, std::regex("<[^>]*>"), " ");
  for (const auto& [entite, c] : std::vector<std::pair<std::string, std::string>>{
           {"&#x27;", "'"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}, {"&nbsp;", " "},
           {"\u00a0", " "}})
    for (std::size_t i; (i = t.find(entite)) != std::string::npos;) t.replace(i, entite.size(), c);
  return std::regex_replace(t, std::regex("\\s+"), " ");
}

// The numbers of a text, in order: "5° 39,8'" gives 5 and 39.8; a sign (hyphen, minus sign or
// plus) in front of a number is kept.
std::vector<double> Nombres(std::string t) {
  for (std::size_t i; (i = t.find("−")) != std::string::npos;) t.replace(i, std::string("−").size(), "-");
  std::vector<double> n;
  static const std::regex nombre(R"(([+-]\s?)?\d+(,\d+)?)");
  for (auto it = std::sregex_iterator(t.begin(), t.end(), nombre); it != std::sregex_iterator(); ++it) {
    std::string s = it->str();
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    std::replace(s.begin(), s.end(), ',', '.');
    n.push_back(std::stod(s));
  }
  return n;
}

// One quotation: the phrase of the page, and what the program prints for it (several cells
// joined by blanks when the page reads them together).
struct Citation {
  std::string phrase;
  std::string programme;
};

void VerifieCitations(const std::string& page, const std::vector<Citation>& citations) {
  const std::string aide = TexteAide(page);
  ASSERT_FALSE(aide.empty()) << page;
  for (const Citation& c : citations) {
    EXPECT_NE(aide.find(c.phrase), std::string::npos) << page << " : « " << c.phrase << " »";
    EXPECT_EQ(Nombres(c.phrase), Nombres(c.programme))
        << page << " : « " << c.phrase << " », le programme écrit « " << c.programme << " »";
  }
}

class ExemplesAide : public BlocNeuf {};

}  // namespace

// Increments and the v correction of minute 23.
TEST_F(ExemplesAide, Interpolation) {
  d.Minute = 23;
  CalculeInterpolation(d);
  auto cellule = [&](int r, int k) { return d.CellulesTexte[CelluleInterpolation(r, k)]; };
  int ligneV = -1;
  for (int r = 0; r <= 60; ++r)
    if (cellule(r, VariationHoraire) == "12,3") ligneV = r;
  ASSERT_GE(ligneV, 0);
  VerifieCitations("interpolation.html",
                   {{"l'accroissement de la Lune est 5° 39,8'", cellule(44, IncrementLune)},
                    {"celui du Soleil 5° 56,0'", cellule(44, IncrementSoleil)},
                    {"celui du point vernal 5° 57,0'", cellule(44, IncrementPointVernal)},
                    {"v = 12,3'", cellule(ligneV, VariationHoraire)},
                    {"correction vaut 4,8'", cellule(ligneV, CorrectionMoyenne)}});
}

TEST_F(ExemplesAide, Conversion) {
  CalculeConversion(d);
  auto c = [&](int i) { return d.CellulesTexte[i]; };
  VerifieCitations(
      "conversion.html",
      {{"Page 2, ligne 47° : 3 h 08 min",
        "2 47 " + c(CelluleConversionDegre(47, 1)) + " " + c(CelluleConversionDegre(47, 2))},
       {"Page 4, ligne 23', colonne 0,50 : 1 min 34 s",
        "4 23 0,50 " + c(CelluleConversionMinuteArc(23, 1)) + " " +
            c(CelluleConversionMinuteArc(23, 4))},
       {"2 h donnent 30°", "2 " + c(CelluleConversionHeure(2, 1))},
       {"ligne 37 : 9° 15'",
        "37 " + c(CelluleConversionMinuteTemps(37, 1)) + " " + c(CelluleConversionMinuteTemps(37, 2))},
       {"ligne 12 : 3' 00''",
        "12 " + c(CelluleConversionMinuteTemps(12, 1)) + " " +
            c(CelluleConversionMinuteTemps(12, 2))}});
}

TEST_F(ExemplesAide, CorrectionsDePassage) {
  CalculeCorrectionsAstres(d);
  auto ligne = [&](auto cellule, int derniere, const std::string& v) {
    for (int r = 1; r <= derniere; ++r)
      if (Nombres(d.CellulesTexte[cellule(r, 0)]) == Nombres(v)) return r;
    return -1;
  };
  const int lune = ligne(CelluleCorrectionLune, DerniereLigneLune, "1,5");
  const int planete = ligne(CelluleCorrectionPlanetes, DerniereLignePlanetes, "2,4");
  ASSERT_GT(lune, 0);
  ASSERT_GT(planete, 0);
  VerifieCitations("astres.html",
                   {{"la ligne 1,5 et la colonne 150° donnent 22,5 minutes",
                     "1,5 150 " + d.CellulesTexte[CelluleCorrectionLune(lune, 15)]},
                    {"la ligne 2,4 et la colonne 100° donnent 0,7 minute",
                     "2,4 100 " + d.CellulesTexte[CelluleCorrectionPlanetes(planete, 10)]}});
}

TEST_F(ExemplesAide, EstimeEtCosLatitude) {
  VerifieCitations("estime.html",
                   {{"route 037°, distance 34 milles : N.S. = 27,2 et E.W. = 20,5",
                     "037 34 " + tables_estime::TexteValeur(tables_estime::NordSud(37, 34)) + " " +
                         tables_estime::TexteValeur(tables_estime::EstOuest(37, 34))},
                    {"20,5 × 1,41 = 28,9'",
                     "20,5 " + facteur_cos_lat::TexteInverseCosinus(45) + " 28,9"}});
  VerifieCitations("coslat.html",
                   {{"latitude moyenne de 45° donne 20,5 × 1,41",
                     "45 20,5 " + facteur_cos_lat::TexteInverseCosinus(45)},
                    {"60 × 0,50 = 30 milles l'un de l'autre par 60° de latitude",
                     "60 " + facteur_cos_lat::TexteCosinus(60) + " 30 60"}});
  EXPECT_NEAR(20.5 * 1.41, 28.9, 0.05);
}

// The sight of the Dieumegard and Bataille pages, read in the tables' own cells.
TEST_F(ExemplesAide, DieumegardEtBataille) {
  using namespace dieumegard;
  VerifieCitations(
      "dieumegard.html",
      {{"colonne 310, ligne 40' : 0,4580", "310 40 " + TexteTable1(310, 40)},
       {"colonne 46, ligne 10' : 0,1595", "46 10 " + TexteTable2(46, 10)},
       {"colonne 20, ligne 25' : 0,0282", "20 25 " + TexteTable2(20, 25)},
       {"colonne 22 milles : 0,6459 à 60 dizaines, 0,6455 à 62 dizaines",
        "22 " + TexteTable3(22, 60) + " 60 " + TexteTable3(22, 62) + " 62"},
       {"colonne 25, ligne 45' : 0,0993", "25 45 " + TexteTableA(25, 45)},
       {"0,3253 et 0,3255 se trouvent dans la colonne 47, aux lignes 34' et 35'",
        TexteTableA(47, 34) + " " + TexteTableA(47, 35) + " 47 34 35"}});
  // The sums of the page.
  EXPECT_NEAR(0.4580 + 0.1595 + 0.0282, 0.6457, 1e-9);
  EXPECT_NEAR(0.2261 + 0.0993, 0.3254, 1e-9);

  using namespace bataille;
  VerifieCitations(
      "bataille.html",
      {{"colonne 49°, ligne 46 : 0,47", "49 46 " + bataille::TexteValeur(ProduitTable1(49, 46))},
       {"colonne 20° (D), ligne 46 (L) : 0,25",
        "20 46 " + bataille::TexteValeur(ProduitTable2(20, 46))},
       {"On y trouve 0,22 dans la colonne 16°", bataille::TexteValeur(ProduitTable2(16, 41)) + " 16"}});
  EXPECT_EQ(90 - 41, 49);  // the row of b = 41 carries P = 49 in its right-hand columns
}

// A Table 1 value above 1 between 180° and 270°: the page names its angle.
TEST_F(ExemplesAide, CasParticulierDeLaTable1) {
  VerifieCitations("cas_dieumegard.html",
                   {{"pour AHag = 240° 0', la table donne 1,8239", "240 0 " + dieumegard::TexteTable1(240, 0)}});
}

TEST_F(ExemplesAide, RouteOrthodromique) {
  d.LatitudeEstimee = 45.0f;
  d.LongitudeEstimee = 10.0f;
  d.LatitudeArrivee = 40.0f;
  d.LongitudeArrivee = 60.0f;
  ASSERT_EQ(VerifieRouteOrthodromie(d), RefusRoute::Aucun);
  PrepareEnonceOrthodromie(d);
  d.ModeSolution = VRAI;
  ASSERT_TRUE(CalculeSolutionOrthodromie(d, [](const MessageDroite&) {}));
  auto c = [&](int i) { return d.CellulesTexte[i]; };
  VerifieCitations(
      "exo_ortho.html",
      {{"de 45° N, 10° W à 40° N, 60° W, G2 - G1 = 50°, he = 53° 23', distance 36° 37', soit 2197 milles",
        "45 10 40 60 2 1 50 " + c(207) + " " + c(208) + " " + c(213)},
       {"m = -0,45, n = +0,59, m + n = +0,14, Z = 79,5°", c(300) + " " + c(301) + " + " + c(302) + " " + c(303)},
       {"route 360° - Z = 280,5°", "360 " + c(304)}});
}

// --- The year's documents: their numbers follow the computed positions, compared within a few
// tenths of their last digit, and the page's own arithmetic exactly.

namespace {

// Date fields of a day at 0 h UT, Delta T of the day, the observer at Greenwich at sea level.
void Jour(Définitions& d, int annee, int mois, int jour) {
  d.Annee = static_cast<int16_t>(annee);
  d.Mois = static_cast<int16_t>(mois);
  d.Jour = static_cast<int16_t>(jour);
  d.Heure = 0;
  d.Minute = 0;
  d.Seconde = 0;
  d.LatitudeObservateur = 0;
  d.LongitudeObservateur = 0;
  d.HauteurObservateur = 0;
  CalculeJourJulien(d);
  CalculeDeltaT(d);
}

// The phrase is on the page; its numbers, read as degrees and minutes (or hours, minutes and
// seconds), lie within `tolerance` of the program's value in the same unit.
void VerifieProche(const std::string& page, const std::string& phrase, double programme,
                   double tolerance, std::size_t premier = 0) {
  const std::string aide = TexteAide(page);
  EXPECT_NE(aide.find(phrase), std::string::npos) << page << " : « " << phrase << " »";
  const std::vector<double> n = Nombres(phrase);
  ASSERT_GT(n.size(), premier) << phrase;
  double valeur = 0;
  for (std::size_t i = premier; i < n.size(); ++i) valeur = valeur * 60 + std::fabs(n[i]);
  EXPECT_NEAR(valeur, programme, tolerance) << page << " : « " << phrase << " »";
}

}  // namespace

// The daily page of 15 May 2025: the Sun at 14 h, its d, and the interpolation to 14 h 20 min 36 s.
TEST_F(ExemplesAide, FeuilleQuotidienne) {
  const std::string page = "quotidiennes.html";
  Jour(d, 2025, 5, 15);
  CalculeSoleil(d);
  const double declinaison0 = d.Declinaison;
  d.Heure = 24;
  CalculeJourJulien(d);
  CalculeSoleil(d);
  const double dSoleil = std::fabs(d.Declinaison - declinaison0) * 60 / 24;
  d.Heure = 15;
  CalculeJourJulien(d);
  CalculeSoleil(d);
  const double declinaison15 = d.Declinaison;
  d.Heure = 14;
  CalculeJourJulien(d);
  CalculeSoleil(d);
  VerifieProche(page, "ligne 14 : AHvo = 30° 54,9'", d.AngleHoraireGreenwich * 60, 0.2, 1);
  VerifieProche(page, "et D = N 19° 00,7'", d.Declinaison * 60, 0.2);
  VerifieProche(page, "Soleil, d = 0,6'", dSoleil, 0.1);
  VerifieProche(page, "(elle vaut N 19° 01,3'", declinaison15 * 60, 0.2);
  EXPECT_GT(declinaison15, d.Declinaison);  // north and growing: the correction is added

  d.Minute = 20;
  CalculeInterpolation(d);
  auto cellule = [&](int r, int k) { return d.CellulesTexte[CelluleInterpolation(r, k)]; };
  int ligneD = -1;
  for (int r = 0; r <= 60; ++r)
    if (Nombres(cellule(r, VariationHoraire)) == std::vector<double>{0.6}) ligneD = r;
  ASSERT_GE(ligneD, 0);
  VerifieCitations(page, {{"page de la minute 20, ligne 36 : l'accroissement du Soleil est 5° 09,0'",
                           "20 36 " + cellule(36, IncrementSoleil)},
                          {"en face de d = 0,6 la correction vaut 0,2'",
                           cellule(ligneD, VariationHoraire) + " " + cellule(ligneD, CorrectionMoyenne)}});
  // The page's sums.
  const std::string aide = TexteAide(page);
  const std::string somme = "AHvo = 30° 54,9' + 5° 09,0' = 36° 03,9'";
  const std::string declinaison = "D = N 19° 00,7' + 0,2' = N 19° 00,9'";
  EXPECT_NE(aide.find(somme), std::string::npos);
  EXPECT_NE(aide.find(declinaison), std::string::npos);
  const auto n = Nombres(somme);
  EXPECT_NEAR(n[0] * 60 + n[1] + n[2] * 60 + n[3], n[4] * 60 + n[5], 1e-9);
  const auto m = Nombres(declinaison);
  EXPECT_NEAR(m[0] * 60 + m[1] + m[2], m[3] * 60 + m[4], 1e-9);
}

// The passages of 15 May 2025: the Sun's, the Moon's and its variation for 10° West.
TEST_F(ExemplesAide, PassagesAuMeridien) {
  const std::string page = "greenwich.html";
  const CorpsPassages corps = CorpsDuCiel();
  auto secondes = [&] { return 3600.0 * d.Heure + 60.0 * d.Minute + d.Seconde; };
  Jour(d, 2025, 5, 15);
  ASSERT_TRUE(CherchePassage(d, corps.soleil, 24));
  VerifieProche(page, "pour le Soleil 11 h 56 min 20 s", secondes(), 3);
  Jour(d, 2025, 5, 15);
  ASSERT_TRUE(CherchePassage(d, corps.lune, 24));
  const double greenwich = secondes();
  VerifieProche(page, "pour la Lune 01 h 45 min 49 s", greenwich, 5);
  d.LongitudeObservateur = static_cast<float>(10 * 3.14159265358979 / 180);
  ASSERT_TRUE(CherchePassage(d, corps.lune, 26));
  VerifieProche(page, "var. p. 10°.G = 1,5", (secondes() - greenwich - 2400) / 60, 0.1, 1);
  // The page's arithmetic: 47° 30' W is 3 h 10 min; 1,5 × 4,75.
  const std::string aide = TexteAide(page);
  EXPECT_NE(aide.find("11 h 56 min 20 s + 3 h 10 min = 15 h 06 min 20 s"), std::string::npos);
  EXPECT_NE(aide.find("1,5 × 4,75 = 7,1 minutes"), std::string::npos);
  EXPECT_NEAR(1.5 * 4.75, 7.1, 0.05);
  EXPECT_EQ((47 * 60 + 30) * 4, (3 * 60 + 10) * 60);  // seconds of time of 47° 30'
}

TEST_F(ExemplesAide, PhasesDeLaLune) {
  d.AnnéePhases = 2025;
  CalculePhasesLune(d);
  const std::string aide = TexteAide("phases_lune.html");
  const char* phrases[] = {"P.Q. Dimanche 4 à 13 h 52 min", "P.L. Lundi 12 à 16 h 56 min",
                           "D.Q. Mardi 20 à 11 h 59 min", "N.L. Mardi 27 à 03 h 02 min"};
  for (int n = 1; n <= 4; ++n) {
    const std::string phrase = phrases[n - 1];
    EXPECT_NE(aide.find(phrase), std::string::npos) << phrase;
    const std::string libelle =
        std::regex_replace(d.CellulesTexte[CellulePhase(5, n)], std::regex(" +"), " ");
    EXPECT_EQ(phrase.rfind(libelle + " à ", 0), 0u) << phrase << " / " << libelle;
    const auto heure = Nombres(d.CellulesTexte[CelluleHeurePhase(5, n)]);
    const auto cite = Nombres(phrase);
    ASSERT_EQ(heure.size(), 2u);
    EXPECT_EQ(cite[1] * 60 + cite[2], heure[0] * 60 + heure[1]) << phrase;
  }
}

TEST_F(ExemplesAide, PlanetesVisibles) {
  d.Annee = 2025;
  CalculePlanètesVisibles(d, {});
  auto planete = [&](int instant, int r) { return d.CellulesTexte[CellulePlaneteVisible(5, instant, r)]; };
  const int h18 = 0, h22 = 1, h2 = 2, h6 = 3, venus = 1, mars = 2, jupiter = 3, saturne = 4;
  EXPECT_EQ(planete(h6, venus), "Poissons");
  EXPECT_EQ(planete(h6, saturne), "Poissons");
  EXPECT_EQ(planete(h18, venus), "non visible");
  EXPECT_EQ(planete(h18, mars), "Cancer");
  EXPECT_EQ(planete(h22, mars), "Cancer");
  EXPECT_EQ(planete(h18, jupiter), "Taureau");
  EXPECT_EQ(planete(h22, jupiter), "non visible");
  for (int r = venus; r <= saturne; ++r) EXPECT_EQ(planete(h2, r), "non visible") << r;
  const std::string aide = TexteAide("planetes_visibles.html");
  for (const char* phrase :
       {"En mai 2025, à 6 h, Vénus et Saturne sont visibles, toutes deux dans les Poissons",
        "Mars est visible à 18 h et à 22 h, dans le Cancer",
        "Jupiter, dans le Taureau, l'est à 18 h seulement",
        "À 2 h, aucune des quatre planètes n'est au-dessus de l'horizon"})
    EXPECT_NE(aide.find(phrase), std::string::npos) << phrase;
}

// Vega in the catalogue of 2025 and the first point of Aries of 1 May, 21 h.
TEST_F(ExemplesAide, CatalogueEtoiles) {
  const std::string page = "catalogue.html";
  Jour(d, 2025, 5, 1);
  d.Heure = 21;
  CalculeJourJulien(d);
  CalculeTempsSideral(d);
  VerifieProche(page, "la feuille quotidienne donne AHso = 175° 02,4'", d.TempsSideralGreenwich * 60, 0.2);

  d.Annee = 2025;
  d.NombreEtoiles = static_cast<int16_t>(
      std::filesystem::file_size(plateforme::CheminInstalle("\\Images et fichiers Pack 1\\Etoiles.dat")) /
      84);
  ASSERT_TRUE(CalculeCatalogueEtoiles(d));
  int vega = 0;
  for (int n = 1; n <= catalogue::CapaciteEtoiles; ++n)
    if (d.CellulesTexte[catalogue::Cellule(n, catalogue::Nom)] == "Véga") vega = n;
  ASSERT_GT(vega, 0);
  auto c = [&](int i) { return Nombres(d.CellulesTexte[i]); };
  const int mai = 3;  // the third date: 1 May
  const double av = c(catalogue::Cellule(vega, catalogue::DegresAngleHoraire))[0] * 60 +
                    c(catalogue::CelluleMinutesAngleHoraire(vega, mai))[0];
  const double dec = std::fabs(c(catalogue::Cellule(vega, catalogue::DegresDeclinaison))[0]) * 60 +
                     c(catalogue::CelluleMinutesDeclinaison(vega, mai))[0];
  EXPECT_EQ(d.CellulesTexte[catalogue::Cellule(vega, catalogue::Constellation)], "Lyre");
  VerifieProche(page, "colonne du 1er mai, AV = 80° 32,8'", av, 0.2, 1);
  VerifieProche(page, "et D = N 38° 48,1'", dec, 0.2);
  const std::string somme = "= 175° 02,4' + 80° 32,8' = 255° 35,2'";
  EXPECT_NE(TexteAide(page).find(somme), std::string::npos);
  const auto n = Nombres(somme);
  EXPECT_NEAR(n[0] * 60 + n[1] + n[2] * 60 + n[3], n[4] * 60 + n[5], 1e-9);
}

// The pole-star tables of 2025 at AHsg = 90°, 1 May, hv 50°.
TEST_F(ExemplesAide, TablesPolaire) {
  const std::string page = "polaire.html";
  d.Annee = 2025;
  ASSERT_TRUE(CalculeTablesPolaire(d));
  auto dixiemes = [&](int cellule) { return Nombres(d.CellulesTexte[cellule]).at(0); };
  const double a = dixiemes(polaire::CelluleTableA(180));  // T = 90°
  const double b = dixiemes(polaire::CelluleTableB(5, 2));  // 1 May, T = 90°
  const double c = dixiemes(polaire::CelluleTableC(5, 9));  // h = 50°, T = 90°
  auto signe = [](const std::string& phrase) { return Nombres(phrase).back(); };
  const std::string pa = "colonne 90, ligne 0 : A = -27,2'", pb = "colonne 90° : B = +0,2'",
                    pc = "ligne 50°, colonne 90° : C = +0,1'";
  const std::string aide = TexteAide(page);
  for (const std::string& p : {pa, pb, pc}) EXPECT_NE(aide.find(p), std::string::npos) << p;
  EXPECT_NEAR(signe(pa), a, 0.2);
  EXPECT_NEAR(signe(pb), b, 0.2);
  EXPECT_NEAR(signe(pc), c, 0.2);
  const std::string latitude = "50° 12,0' - 27,2' + 0,2' + 0,1' = 49° 45,1'";
  EXPECT_NE(aide.find(latitude), std::string::npos);
  const auto n = Nombres(latitude);
  EXPECT_NEAR(n[0] * 60 + n[1] + n[2] + n[3] + n[4], n[5] * 60 + n[6], 1e-9);
}
