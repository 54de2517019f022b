// The daily page without a usable leap-second file (missing, or empty): Delta T comes from the
// observations installed with the program, so the page is the one of the installed file, and
// the same whatever was computed before it in the same block. With a file damaged early, the
// installed observations past its last good record: the page is the installed file's too. And
// the file's memory serves two threads at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <latch>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "astronomie/corrections_tt.h"
#include "astronomie/delta_t.h"
#include "tests/annuelle/commun_feuille.h"
#include "tests/commun/dossier_temporaire.h"

namespace {

constexpr JourDeTest kJour{2026, 3, 15, "15 mars 2026"};

std::unique_ptr<Définitions> PageApres(const JourDeTest& avant, const JourDeTest& jour) {
  auto bloc = std::make_unique<Définitions>();
  bloc->JourJulienAffiche = JourJulienDe(avant.annee, avant.mois, avant.jour);
  CalculeFeuilleQuotidienne(*bloc);
  bloc->JourJulienAffiche = JourJulienDe(jour.annee, jour.mois, jour.jour);
  CalculeFeuilleQuotidienne(*bloc);
  return bloc;
}

// Moon's Greenwich hour angle of hour h (row of the Sun-and-Moon table, column 7).
std::string AngleHoraireLune(const Définitions& d, int h) {
  const int r = h + h / 6 + 1;
  return d.CellulesTexte[24 * r + 7];
}

}  // namespace

TEST(FeuilleQuotidienneSansSecondes, LaListeInstalleeSansRienGarderDUnAutreCalcul) {
  // The page with the installed file (the build's program folder).
  const auto installee = PageDuJour(kJour);

  for (const bool vide : {false, true}) {
    const std::string quoi = vide ? "fichier vide" : "sans fichier";
    DossierProgrammeEssai programme;
    if (vide) EcritContenu(programme / "CorrectionsTT.dat", "");

    const auto seule = PageDuJour(kJour);
    const auto apres = PageApres({1950, 6, 1, "1er juin 1950"}, kJour);
    int differentes = 0;
    for (int i = 1; i <= 2000; ++i)
      if (seule->CellulesTexte[i] != apres->CellulesTexte[i]) ++differentes;
    EXPECT_EQ(differentes, 0) << quoi << ": cells that differ after a page of 1950";

    // The day's Delta T, as the page takes it at its start.
    Définitions& d = *seule;
    d.JourJulien = d.JourJulienAffiche;
    CalculeDeltaT(d);
    EXPECT_GE(d.DeltaT * 60, 60.0) << quoi;
    EXPECT_LE(d.DeltaT * 60, 80.0) << quoi;

    // The Moon's hour angle turns about 14.5 degrees an hour, 0.24' a second of time: 0.2' is a
    // Delta T within 0.8 s of the installed file's.
    double ecart = 0;
    for (int h = 0; h <= 24; ++h) {
      ASSERT_FALSE(AngleHoraireLune(d, h).empty()) << quoi << ", " << h << " h";
      double e = std::fabs(LitAngle(AngleHoraireLune(d, h)) - LitAngle(AngleHoraireLune(*installee, h)));
      e = std::min(e, 360 - e) * 60;
      ecart = std::max(ecart, e);
    }
    EXPECT_LE(ecart, 0.2) << quoi << ": largest difference of the Moon's hour angles, arc-minutes";
  }
}

// A list whose record 2 holds 10.5 s (not a whole number): its first record, then the installed
// observations from the next date on. Every cell of the page is the installed list's.
TEST(FeuilleQuotidienneSansSecondes, EnregistrementDeuxEndommage) {
  const JourDeTest jours[] = {{1985, 6, 1, "1er juin 1985"}, kJour, {2100, 12, 31, "31 décembre 2100"}};
  std::vector<std::string> installees;
  for (const auto& j : jours) installees.push_back(TextePage(*PageDuJour(j)));

  DossierProgrammeEssai programme;
  auto liste = CorrectionsTTInstallees();
  liste[1].TAIMoinsUTC = 10.5;
  const auto octets = CodeCorrectionsTT(liste);
  EcritContenu(programme / "CorrectionsTT.dat", std::string(octets.begin(), octets.end()));
  const auto lu = LectureCorrectionsTTCourante();
  ASSERT_TRUE(lu);
  ASSERT_EQ(lu->lecture->premierEndommage, 2u);
  ASSERT_EQ(lu->lecture->observations.size(), 1u);
  for (std::size_t k = 0; k < installees.size(); ++k)
    EXPECT_TRUE(TextePage(*PageDuJour(jours[k])) == installees[k]) << jours[k].quoi;
}

// Two threads at once, the list rewritten by the editor's writer just before each round: each
// takes Delta T for every day of its page's year, as the year of passages does, then computes
// the daily page; both read the list again during the round (a page alone asks for Delta T
// three times, too seldom to meet the other thread). Each thread's Delta T and page are those
// computed alone.
TEST(FeuilleQuotidienneSansSecondes, DeuxFilsALaFoisListeReecrite) {
  DossierProgrammeEssai programme;
  const JourDeTest jours[2] = {{1985, 6, 1, "1er juin 1985"}, kJour};
  const auto Calcule = [](const JourDeTest& j) {
    auto b = std::make_unique<Définitions>();
    std::string t;
    const double premier = JourJulienDe(j.annee, 1, 1), suivant = JourJulienDe(j.annee + 1, 1, 1);
    for (double jour = premier; jour < suivant; ++jour) {
      b->JourJulien = jour;
      CalculeDeltaT(*b);
      t += std::to_string(b->DeltaT) + "\n";
    }
    return t + TextePage(*PageDuJour(j));
  };
  ASSERT_FALSE(EcritCorrectionsTT(CorrectionsTTInstallees()));
  std::string seuls[2];
  for (int k = 0; k < 2; ++k) seuls[k] = Calcule(jours[k]);
  for (int tour = 1; tour <= 20; ++tour) {
    ASSERT_FALSE(EcritCorrectionsTT(CorrectionsTTInstallees()));
    std::string calcules[2];
    std::thread fils[2];
    std::latch depart(2);  // both begin together, while the list just written is read again
    for (int k = 0; k < 2; ++k)
      fils[k] = std::thread([&, k] {
        depart.arrive_and_wait();
        calcules[k] = Calcule(jours[k]);
      });
    for (auto& f : fils) f.join();
    for (int k = 0; k < 2; ++k)
      ASSERT_TRUE(calcules[k] == seuls[k]) << jours[k].quoi << ", tour " << tour;
  }
}
