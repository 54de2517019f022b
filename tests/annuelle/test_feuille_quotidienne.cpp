// The daily page's computation: its cell map, the wait window's hooks, and the shared samples
// giving the same cells as the body procedures called sample by sample.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <vector>

#include "tests/annuelle/commun_feuille.h"
#include "annuelle/phases_lune.h"
#include "tests/commun/chemins_essai.h"
#include "annuelle/echantillons_feuille.h"
#include "commun/textes_nombres.h"

TEST(FeuilleQuotidienne, CarteDesCellulesEtSuivi) {
  auto bloc = std::make_unique<Définitions>();
  Définitions& d = *bloc;
  for (int i = 0; i <= 2100; ++i) d.CellulesTexte[i] = "ancien";
  d.JourJulienAffiche = JourJulienDe(2024, 6, 21);
  std::vector<int> etapes;
  std::string legende;
  SuiviFeuilleQuotidienne suivi{[&](const std::string& l) { legende = l; },
                                [&](int k) { etapes.push_back(k); }};
  CalculeFeuilleQuotidienne(d, suivi);

  EXPECT_EQ(legende, "Calcul pour le vendredi 21 juin 2024");
  ASSERT_EQ(etapes.size(), 33u);
  for (int k = 1; k <= 33; ++k) EXPECT_EQ(etapes[k - 1], k);
  EXPECT_EQ(d.CellulesTexte[1], "Vendredi 21 juin 2024");

  // Cells the maps do not name are emptied, below 1000 and from 1000 to 2000; beyond, untouched.
  std::vector<bool> nommee(2001, false);
  nommee[1] = nommee[820] = nommee[821] = true;
  for (int r = 1; r <= 33; ++r)
    for (int k = 1; k <= 24; ++k) nommee[24 * r + k] = true;
  for (int q = 0; q <= 28; ++q)
    for (int k = 0; k <= 13; ++k) nommee[1000 + 15 * q + k] = true;
  for (int c = 1451; c <= 1466; ++c) nommee[c] = true;
  for (int i = 1; i <= 2000; ++i) {
    if (!nommee[i]) {
      EXPECT_EQ(d.CellulesTexte[i], "") << "cell " << i;
    }
  }
  EXPECT_EQ(d.CellulesTexte[0], "ancien");
  EXPECT_EQ(d.CellulesTexte[2001], "ancien");

  // Hour labels and blank hourly rows; latitude labels and blank latitude rows.
  for (int r = 1; r <= 29; ++r) {
    if (r % 7 == 0) {
      EXPECT_EQ(d.CellulesTexte[24 * r + 1], "   ");
      for (int k = 2; k <= 13; ++k) EXPECT_EQ(d.CellulesTexte[24 * r + k], "") << r << "," << k;
    } else {
      const int h = r - r / 7 - 1;
      EXPECT_EQ(d.CellulesTexte[24 * r + 1], " " + DeuxChiffres(h) + " ");
    }
  }
  const char* etiquettes[34] = {"",     "70 N", "68  ", "66  ", "64  ", "62 N", "", "60 N", "58  ",
                                "56  ", "54  ", "52 N", "",     "50 N", "45  ", "40  ", "35  ", "30 N",
                                "",     "20 N", "10 N", " 0    ", "10 S", "20 S", "",  "30 S", "35  ",
                                "40  ", "45  ", "50 S", "",     "52 S", "54  ", "56 S"};
  for (int r = 1; r <= 33; ++r) {
    EXPECT_EQ(d.CellulesTexte[24 * r + 20], etiquettes[r]) << r;
    if (std::string(etiquettes[r]).empty()) {
      for (int k = 14; k <= 24; ++k) EXPECT_EQ(d.CellulesTexte[24 * r + k], "") << r << "," << k;
    }
  }
  EXPECT_EQ(LatitudeDeLigne(21), 0);
  EXPECT_EQ(LatitudeDeLigne(26), -35);
  EXPECT_EQ(LatitudeDeLigne(14), 45);
  for (int q = 0; q <= 28; ++q)
    EXPECT_EQ(d.CellulesTexte[1000 + 15 * q], q % 7 == 6 ? "   " : DeuxChiffres(q - q / 7));

  // What the job leaves in the block.
  EXPECT_FLOAT_EQ(d.LatitudeObservateur, static_cast<float>(-56 * 3.14159265358979 / 180));
  EXPECT_EQ(d.LongitudeObservateur, 0.0f);
}

// The row of hour 24 is 0 h of the next day.
TEST(FeuilleQuotidienne, HeureVingtQuatreEstZeroHeureDuLendemain) {
  auto veille = PageDuJour({2024, 12, 20, "veille"});
  auto jour = PageDuJour({2024, 12, 21, "jour"});
  for (int k : {2, 4, 5, 7, 9, 10, 13})
    EXPECT_EQ(veille->CellulesTexte[24 * 29 + k], jour->CellulesTexte[24 * 1 + k]) << k;
  for (int k = 1; k <= 13; ++k)
    EXPECT_EQ(veille->CellulesTexte[1000 + 15 * 28 + k], jour->CellulesTexte[1000 + k]) << k;
}

// The shared samples give the cells that the body procedures give sample by sample, on the three
// days of the golden pages and on a few more (each day is some 500 000 body computations the
// long way). VELTARIS_BALAYAGE=n adds n days spread over 1950-2100.
TEST(FeuilleQuotidienne, EchantillonsPartagesIdentiquesAuCalculDirect) {
  std::vector<JourDeTest> jours(std::begin(kJoursDeTest), std::end(kJoursDeTest));
  jours.push_back({2025, 3, 20, "équinoxe"});
  jours.push_back({2026, 9, 7, "éclipse de Lune"});
  const int n = std::getenv("VELTARIS_BALAYAGE") ? std::atoi(std::getenv("VELTARIS_BALAYAGE")) : 0;
  for (int i = 0; i < n; ++i) {
    const int jour = 1 + (i * 7) % 28, mois = 1 + (i * 5) % 12, annee = 1950 + (i * 151) / std::max(n, 1);
    jours.push_back({annee, mois, jour, "balayage"});
  }
  for (const auto& j : jours) {
    auto partage = PageDuJour(j, MethodeEchantillons::Partagee);
    auto direct = PageDuJour(j, MethodeEchantillons::Directe);
    for (int i = 0; i <= 2000; ++i)
      EXPECT_EQ(partage->CellulesTexte[i], direct->CellulesTexte[i])
          << j.quoi << " " << j.annee << "-" << j.mois << "-" << j.jour << ", cell " << i;
    EXPECT_EQ(partage->SignePrecedent, direct->SignePrecedent);
    EXPECT_EQ(partage->SecondeDebutAffinage, direct->SecondeDebutAffinage);
  }
}

// Near the event line the shortcut altitudes stay far inside the margin beyond which a sample
// is taken from them rather than from the body procedures.
TEST(FeuilleQuotidienne, EcartDesEchantillonsPartages) {
  for (const auto& j : kJoursDeTest) {
    auto bloc = std::make_unique<Définitions>();
    bloc->JourJulienAffiche = JourJulienDe(j.annee, j.mois, j.jour);
    long n = 0;
    const double ecart = EcartMaximalEchantillonsPartages(*bloc, &n);
    // The searches leave out samples whose sign cannot change (more than 0.05° from the line
    // at the start of a stretch), so fewer land within 1° of it than every sample would give.
    EXPECT_GT(n, 3000) << j.quoi;
    EXPECT_LT(ecart, kMargeEchantillon / 20) << j.quoi;
  }
}

// The daily page's help says which phase the page prints: the last principal phase passed at
// 0 h, every day. Its worked example is held to the program: the page of the day it names prints
// the phase it says, although the Moon-phase document puts another phase on that same day (at
// the hour it gives), and the next day's page prints that other phase.
TEST(FeuilleQuotidienne, AideDitLaPhaseImprimee) {
  std::ifstream f(std::filesystem::path(VELTARIS_SOURCES) / "donnees" / "Aide" /
                  "quotidiennes.html");
  ASSERT_TRUE(f.is_open());
  std::string texte((std::istreambuf_iterator<char>(f)), {});
  EXPECT_NE(texte.find("href=\"phases_lune.html\""), std::string::npos)
      << "the help leads to the Moon-phase document, where the day of a phase is read";
  texte = std::regex_replace(texte, std::regex("<[^>]*>"), "");
  texte = std::regex_replace(texte, std::regex("\\s+|&nbsp;"), " ");  // a non-breaking blank too
  EXPECT_NE(texte.find("dernière phase principale passée à 0 h"), std::string::npos);
  static const char* const mois[] = {"janvier", "février", "mars",      "avril",   "mai",
                                     "juin",    "juillet", "août",      "septembre", "octobre",
                                     "novembre", "décembre"};
  std::smatch m;
  ASSERT_TRUE(std::regex_search(
      texte, m,
      std::regex("le (\\d+)(?:er)? ([a-zéû]+) (\\d{4}), la feuille porte (NL|PQ|PL|DQ), bien "
                 "que le (dernier quartier|premier quartier|pleine lune|nouvelle lune) tombe ce "
                 "jour-là à (\\d+) h (\\d+) ; (NL|PQ|PL|DQ) paraît sur la feuille du (\\d+)")))
      << texte;
  const int jour = std::stoi(m[1]);
  const int annee = std::stoi(m[3]);
  const int numeroMois =
      static_cast<int>(std::find(std::begin(mois), std::end(mois), m[2].str()) - std::begin(mois)) + 1;
  ASSERT_LE(numeroMois, 12) << m[2];
  const std::string imprimee = m[4], phaseDuJour = m[5], suivante = m[8];
  const int heure = std::stoi(m[6]), minute = std::stoi(m[7]);
  EXPECT_EQ(std::stoi(m[9]), jour + 1);

  // The two pages.
  const auto page = PageDuJour({annee, numeroMois, jour, "exemple de l'aide"});
  EXPECT_TRUE(page->CellulesTexte[820].ends_with(imprimee)) << page->CellulesTexte[820];
  const auto lendemain = PageDuJour({annee, numeroMois, jour + 1, "lendemain"});
  EXPECT_TRUE(lendemain->CellulesTexte[820].ends_with(suivante)) << lendemain->CellulesTexte[820];

  // The Moon-phase document: that phase on that day, at the hour the help gives. The help's
  // minute is the true one (DE405); the document's series may differ from it by up to 2.5 min
  // (its ERFA test), so the minute is asked within 3.
  const std::map<std::string, std::string> libelles = {{"nouvelle lune", "N.L."},
                                                       {"premier quartier", "P.Q."},
                                                       {"pleine lune", "P.L."},
                                                       {"dernier quartier", "D.Q."}};
  const std::map<std::string, std::string> abreviations = {
      {"N.L.", "NL"}, {"P.Q.", "PQ"}, {"P.L.", "PL"}, {"D.Q.", "DQ"}};
  const std::string libelle = libelles.at(phaseDuJour);
  EXPECT_EQ(abreviations.at(libelle), suivante);
  EXPECT_NE(suivante, imprimee);
  auto bloc = std::make_unique<Définitions>();
  bloc->AnnéePhases = static_cast<int16_t>(annee);
  CalculePhasesLune(*bloc);
  bool trouvee = false;
  for (int n = 1; n <= 5; ++n) {
    const std::string& cellule = bloc->CellulesTexte[CellulePhase(numeroMois, n)];
    if (cellule.rfind(libelle, 0) != 0) continue;
    if (std::atoi(cellule.substr(cellule.find_last_of(' ') + 1).c_str()) != jour) continue;
    trouvee = true;
    int h = -1, mn = -1;
    std::sscanf(bloc->CellulesTexte[CelluleHeurePhase(numeroMois, n)].c_str(), "%d h %d", &h, &mn);
    EXPECT_EQ(h, heure) << bloc->CellulesTexte[CelluleHeurePhase(numeroMois, n)];
    EXPECT_LE(std::abs(mn - minute), 3) << bloc->CellulesTexte[CelluleHeurePhase(numeroMois, n)];
  }
  EXPECT_TRUE(trouvee) << libelle << " le " << jour;
}

// The day's hours for the places between them: -48 h to 72 h as the body procedures take them
// (dynamical time), and the block left as it was found, so that its callers restore nothing.
TEST(FeuilleQuotidienne, InstantsHorairesDuJourLaissentLeBloc) {
  auto bloc = std::make_unique<Définitions>();
  Définitions& d = *bloc;
  d.Annee = 2026;
  d.Mois = 2;
  d.Jour = 28;
  d.Heure = 7.5f;
  d.Minute = 13;
  d.Seconde = 42;
  d.DeltaT = 1.153;
  d.JourJulien = 1234.5;
  d.TravailDouble1 = -1;
  d.TravailEntier1 = -2;
  d.TravailEntier2 = -3;
  d.TravailSimple1 = -4;
  const std::vector<double> heures = InstantsHorairesDuJour(d);
  ASSERT_EQ(heures.size(), 121u);
  const double zeroHeure = JourJulienDe(2026, 2, 28) + 1.153 / 1440;
  EXPECT_DOUBLE_EQ(heures[0], zeroHeure - 2);
  EXPECT_DOUBLE_EQ(heures[48], zeroHeure);
  EXPECT_DOUBLE_EQ(heures[120], zeroHeure + 3);
  EXPECT_EQ(d.Heure, 7.5f);
  EXPECT_EQ(d.Minute, 13);
  EXPECT_EQ(d.Seconde, 42);
  EXPECT_EQ(d.JourJulien, 1234.5);
  EXPECT_EQ(d.TravailDouble1, -1);
  EXPECT_EQ(d.TravailEntier1, -2);
  EXPECT_EQ(d.TravailEntier2, -3);
  EXPECT_EQ(d.TravailSimple1, -4);
  EXPECT_EQ(d.Annee, 2026);
  EXPECT_EQ(d.Mois, 2);
  EXPECT_EQ(d.Jour, 28);
}
