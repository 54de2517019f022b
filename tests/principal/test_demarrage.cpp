// Start-up files: the scratch file emptied directly, the stars counted without creating the
// star file, the last leap-second observation and the day it names.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/commun/bloc.h"
#include "astronomie/calendrier.h"
#include "principal/demarrage.h"
#include "tests/commun/dossier_temporaire.h"

namespace fs = std::filesystem;

namespace {
std::string Enregistrement(double date, double taiMoinsUtc) {
  plateforme::EcrivainChamps e;
  e.Double(date);
  e.Double(taiMoinsUtc);
  const auto& o = e.Resultat();
  return std::string(o.begin(), o.end());
}

// The decimal year of a date at 0 h UT, computed in single precision as the program dates its
// observations.
float AnneeDecimaleDe(double jourJulien) {
  const double T = (jourJulien - 2415020) / 36525;
  return static_cast<float>(100 * T + 1900);
}
}  // namespace

TEST(Demarrage, FichierTempVideSansVideDat) {
  DossierProgrammeEssai dossier;
  // No "Vide.dat" anywhere: emptying does not depend on it.
  EcritContenu(dossier / "Temp.dat", std::string(48, 'x'));
  EXPECT_FALSE(demarrage::VideFichierTemp().has_value());
  EXPECT_TRUE(fs::exists(dossier / "Temp.dat"));
  EXPECT_EQ(fs::file_size(dossier / "Temp.dat"), 0u);
  EXPECT_FALSE(fs::exists(dossier / "Vide.dat"));
  // Missing: created empty (it is the program's own scratch file).
  fs::remove(dossier / "Temp.dat");
  EXPECT_FALSE(demarrage::VideFichierTemp().has_value());
  EXPECT_EQ(fs::file_size(dossier / "Temp.dat"), 0u);
}

TEST_F(BlocNeuf, CompteEtoilesNeCreeRien) {
  DossierProgrammeEssai dossier;
  d.NombreEtoiles = 99;
  const auto erreur = demarrage::CompteEtoiles(d);
  ASSERT_TRUE(erreur.has_value());
  EXPECT_EQ(d.NombreEtoiles, 0);
  EXPECT_FALSE(fs::exists(dossier / "Images et fichiers Pack 1" / "Etoiles.dat"));
  EXPECT_FALSE(fs::exists(dossier / "Images et fichiers Pack 1"));

  // Only whole 84-byte records count.
  fs::create_directories(dossier / "Images et fichiers Pack 1");
  EcritContenu(dossier / "Images et fichiers Pack 1" / "Etoiles.dat", std::string(84 * 3 + 50, '\0'));
  EXPECT_FALSE(demarrage::CompteEtoiles(d).has_value());
  EXPECT_EQ(d.NombreEtoiles, 3);
}

TEST(Demarrage, DerniereObservation) {
  DossierProgrammeEssai dossier;
  EXPECT_EQ(demarrage::LitDerniereObservation().etat, demarrage::DerniereObservation::Etat::Absent);
  EXPECT_FALSE(fs::exists(dossier / "CorrectionsTT.dat"));  // looking does not create it

  EcritContenu(dossier / "CorrectionsTT.dat", "");
  EXPECT_EQ(demarrage::LitDerniereObservation().etat, demarrage::DerniereObservation::Etat::Vide);
  // A partial record alone is no observation.
  EcritContenu(dossier / "CorrectionsTT.dat", std::string(10, '\1'));
  EXPECT_EQ(demarrage::LitDerniereObservation().etat, demarrage::DerniereObservation::Etat::Vide);

  EcritContenu(dossier / "CorrectionsTT.dat",
               Enregistrement(2015.4962, 36) + Enregistrement(2016.9993, 37) + "abc");
  const auto r = demarrage::LitDerniereObservation();
  EXPECT_EQ(r.etat, demarrage::DerniereObservation::Etat::Presente);
  EXPECT_DOUBLE_EQ(r.anneeDecimale, 2016.9993);
}

TEST_F(BlocNeuf, JourDeLaDerniereObservationArrondiAuJour) {
  // Each case: the date of an observation (0 h UT), and the text the warning must name.
  const struct {
    double jourJulien;
    const char* texte;
  } cas[] = {
      {2461406.5, "Vendredi, 1 janvier 2027"},  // single precision puts it 25 min before 0 h
      {2454832.5, "Jeudi, 1 janvier 2009"},     // ... and here 25 min after
      {2457570.5, "Vendredi, 1 juillet 2016"},
      {2461041.5, "Jeudi, 1 janvier 2026"},     // exact in single precision
  };
  for (const auto& c : cas) {
    const double x = AnneeDecimaleDe(c.jourJulien);
    EXPECT_EQ(demarrage::DateObservation(d, x), c.texte) << x;
    EXPECT_DOUBLE_EQ(d.JourJulien, c.jourJulien);
  }
  // Without the rounding, 1 January 2027 would read as the evening before.
  d.JourJulien = 2415020 + (static_cast<double>(AnneeDecimaleDe(2461406.5)) - 1900) / 100 * 36525;
  EXPECT_LT(d.JourJulien, 2461406.5);
  FormateDateHeure(d);
  EXPECT_EQ(d.DateTexte, "Jeudi, 31 décembre 2026");
}
