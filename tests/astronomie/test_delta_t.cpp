// Delta T from its three sources, the leap-second file and its start-up check.
#include <erfa.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "tests/commun/bloc.h"
#include "astronomie/calendrier.h"
#include "astronomie/corrections_tt.h"
#include "astronomie/delta_t.h"
#include "tests/commun/chemins_essai.h"
#include "tests/commun/dossier_temporaire.h"
#include "plateforme/horloge.h"

namespace fs = std::filesystem;

namespace {

double JourJulienDe(int annee, int mois, int jour, float heure = 0) {
  auto b = std::make_unique<Définitions>();
  b->Annee = static_cast<int16_t>(annee);
  b->Mois = static_cast<int16_t>(mois);
  b->Jour = static_cast<int16_t>(jour);
  b->Heure = heure;
  CalculeJourJulien(*b);
  return b->JourJulien;
}

// An observation dated as the program dates it: 0 h UT of the day, decimal year in single.
EnregistrementCorrectionTT Observation(int annee, int mois, double secondes) {
  return {AnneeDecimaleDe(JourJulienDe(annee, mois, 1)), secondes};
}

void EcritObservations(const fs::path& dossier, const std::vector<EnregistrementCorrectionTT>& r,
                       const std::string& suite = "") {
  const auto o = CodeCorrectionsTT(r);
  EcritContenu(dossier / "CorrectionsTT.dat", std::string(o.begin(), o.end()) + suite);
}

}  // namespace

// ----------------------------------------------------------------------------------------------
// Formula and table.

class DeltaTAvant1977 : public BlocNeuf {};

TEST_F(DeltaTAvant1977, ValeursPubliees) {
  struct Cas { int annee; double secondes; const char* quoi; };
  const Cas cas[] = {
      {1709, -4.26, "parabola, last year before the table"},
      {1710, -2.00, "table, first year: two seconds above the parabola"},
      {1800, 9.01, "table year"},
      {1900, -3.00, "table year"},
      {1950, 28.96, "table year, exact"},
      {1975, 45.10, "between 1970 and 1980"},
  };
  for (const auto& c : cas) {
    d.JourJulien = JourJulienDe(c.annee, 1, 1);
    CalculeDeltaT(d);
    EXPECT_NEAR(d.DeltaT * 60, c.secondes, 0.005) << c.annee << ": " << c.quoi;
  }
  d.JourJulien = JourJulienDe(1950, 1, 1);
  CalculeDeltaT(d);
  EXPECT_EQ(d.AnneeDecimale, 1950.0f);
  EXPECT_FLOAT_EQ(d.ValeurInterpolee, 28.96f);
  EXPECT_NEAR(d.DeltaT, 0.48267, 0.000005);
  EXPECT_EQ(d.DeltaT, static_cast<double>(d.ValeurInterpolee / 60)) << "rounded to single";
}

TEST_F(DeltaTAvant1977, ParaboleAvant1710) {
  // 0.41 + 1.2053 T + 0.4992 T^2 minutes, T = -3 (1600 January 0.5).
  d.JourJulien = 2415020.0 - 3 * 36525.0;
  d.AnneeDecimale = 123.0f;
  CalculeDeltaT(d);
  EXPECT_DOUBLE_EQ(d.DeltaT, 0.41 - 3 * 1.2053 + 9 * 0.4992);
  EXPECT_EQ(d.SiecleJulien, -3.0);
  EXPECT_EQ(d.AnneeDecimale, 123.0f) << "the parabola leaves the decimal year alone";
}

TEST_F(DeltaTAvant1977, Exactement1710SansLigneHorsTable) {
  // T = -1.9 exactly: the first instant of the table, x = 1710.0. The interval 1700-1710 would
  // need a row 0; the one above gives the 1710 row itself.
  d.JourJulien = 2345622.5;  // 2415020 - 1.9 x 36525
  ASSERT_EQ((d.JourJulien - 2415020.0) / 36525.0, -1.9);
  EXPECT_NO_THROW(CalculeDeltaT(d));
  EXPECT_EQ(d.AnneeDecimale, 1710.0f);
  EXPECT_EQ(d.ValeurInterpolee, -2.0f);
  EXPECT_EQ(d.TravailEntier1, 4);
  // One day on, the value has barely moved: no jump at the edge.
  d.JourJulien += 1;
  CalculeDeltaT(d);
  EXPECT_NEAR(d.ValeurInterpolee, -2.0f, 0.01f);
  // One day before: the parabola, about two and a half seconds lower.
  d.JourJulien -= 2;
  CalculeDeltaT(d);
  EXPECT_NEAR(d.DeltaT * 60, -4.68, 0.01);
}

TEST_F(DeltaTAvant1977, TableRechargeeAChaqueAppel) {
  d.AnneesDeltaT[27] = 0;  // 1950 row damaged
  d.ValeursDeltaT[27] = 0;
  d.AnneesDeltaT[50] = 7;  // a row beyond the table filled
  d.ValeursDeltaT[100] = 7;
  d.DeltaT = 3;
  d.JourJulien = JourJulienDe(1950, 1, 1);
  CalculeDeltaT(d);
  EXPECT_FLOAT_EQ(d.ValeurInterpolee, 28.96f);
  EXPECT_EQ(d.AnneesDeltaT[27], 1950.0f);
  EXPECT_EQ(d.AnneesDeltaT[34], 2000.0f);
  EXPECT_EQ(d.ValeursDeltaT[34], 65.18f);
  EXPECT_EQ(d.AnneesDeltaT[50], 0.0f);
  EXPECT_EQ(d.ValeursDeltaT[100], 0.0f);
  EXPECT_EQ(d.SiecleJulien, 0.5) << "T of UT, without the Delta T the block held";
}

TEST_F(DeltaTAvant1977, InterpolationRendLesValeursDeLaTable) {
  // At a table year (the interval's upper end) the five-point formula gives the row's value.
  CalculeDeltaT(d);  // loads the table (JourJulien 0 is before 1710: load it by hand)
  d.JourJulien = JourJulienDe(1950, 1, 1);
  CalculeDeltaT(d);
  struct Cas { float x, secondes; };
  const Cas cas[] = {{1720, 0}, {1800, 9.01f}, {1880, -6}, {1900, -3}, {1960, 33.32f}, {1970, 39.64f}};
  for (const auto& c : cas) {
    d.AnneeDecimale = c.x;
    InterpoleTableDeltaT(d);
    EXPECT_NEAR(d.ValeurInterpolee, c.secondes, 1e-5f) << c.x;
  }
}

// ----------------------------------------------------------------------------------------------
// The leap-second file.

class DeltaTSecondesIntercalaires : public BlocNeuf {
 protected:
  DossierProgrammeEssai programme;
  void Instant(int annee, int mois, int jour, float heure = 0) {
    d.JourJulien = JourJulienDe(annee, mois, jour, heure);
  }
};

TEST_F(DeltaTSecondesIntercalaires, ObservationRetenueSelonLaDate) {
  EcritObservations(programme.Chemin(), {Observation(2008, 1, 33), Observation(2009, 1, 34),
                                         Observation(2009, 7, 35), Observation(2010, 1, 36)});
  struct Cas { int annee, mois, jour; float heure; double tai; const char* quoi; };
  const Cas cas[] = {
      {2008, 12, 31, 12, 33, "half a day before the 2009.0007 record"},
      {2009, 1, 1, 0, 34, "from 2009 January 1, 0 h"},
      {2009, 6, 30, 12, 34, "the day before 1 July"},
      {2009, 7, 1, 0, 35, "a record dated 2009.4962 counts from 2009 July 1, 0 h"},
      {2009, 12, 31, 22, 35, "two hours before the 2010.0 record"},
      {2010, 1, 1, 0, 36, "a record dated 2010.0 counts from 2010 January 1, 0 h"},
      {2031, 5, 1, 0, 36, "after the last record"},
  };
  for (const auto& c : cas) {
    Instant(c.annee, c.mois, c.jour, c.heure);
    CalculeDeltaT(d);
    EXPECT_DOUBLE_EQ(d.DeltaT, (c.tai + 32.184) / 60.0) << c.quoi;
    EXPECT_EQ(d.AnneeDecimale, AnneeDecimaleDe(d.JourJulien)) << c.quoi;
  }
  ASSERT_EQ(Observation(2009, 7, 0).AnneeDecimale, 2009.4962158203125);
  ASSERT_EQ(Observation(2010, 1, 0).AnneeDecimale, 2010.0);
  Instant(2009, 1, 1);
  CalculeDeltaT(d);
  EXPECT_NEAR(d.DeltaT, 1.10307, 0.000005);
}

// A list begun late (one observation typed into a missing list, the early ones deleted): before
// its first record the installed observations give Delta T, whatever Delta T held before, not
// that record's value stretched back over the years.
TEST_F(DeltaTSecondesIntercalaires, AvantLaPremiereObservationLesObservationsInstallees) {
  struct Cas {
    int annee, mois, jour;
    double tai;
    const char* quoi;
  } const cas[] = {
      {1977, 3, 1, 16, "1977: 16 s from 1 January 1977"},
      {1990, 3, 1, 25, "1990: 25 s from 1 January 1990"},
      {2008, 12, 31, 33, "the day before the first record"},
      {2009, 1, 1, 34, "the first record"},
      {2012, 7, 1, 35, "the last record"},
      {2030, 1, 1, 35, "past the last record, the last record"},
  };
  EcritObservations(programme.Chemin(), {Observation(2009, 1, 34), Observation(2012, 7, 35)});
  for (const Cas& c : cas)
    for (const double avant : {0.0, 9.99}) {
      d.DeltaT = avant;  // nothing computed yet, or the Delta T of another date
      Instant(c.annee, c.mois, c.jour);
      CalculeDeltaT(d);
      EXPECT_DOUBLE_EQ(d.DeltaT, (c.tai + 32.184) / 60.0) << c.quoi << ", was " << avant;
    }
  // The installed list begins with the installed observations: read as it stands.
  EXPECT_TRUE(CodeCorrectionsTT(AnalyseCorrectionsTT(CodeCorrectionsTT(CorrectionsTTInstallees())).employees) ==
              CodeCorrectionsTT(CorrectionsTTInstallees()));
}

// With no usable observation Delta T comes from the observations installed with the program,
// whatever Delta T held before (nothing computed yet, or another date's).
TEST_F(DeltaTSecondesIntercalaires, SansObservationLesObservationsInstallees) {
  struct Cas { int annee, mois; double tai; const char* quoi; };
  const Cas cas[] = {
      {1980, 3, 19, "1 January 1980: 19 s"},
      {2016, 12, 36, "the day before the last leap second"},
      {2017, 1, 37, "the last leap second"},
      {2026, 3, 37, "before the installation date"},
      {2040, 1, 37, "after it, its last value"},
  };
  const auto Verifie = [&](const std::string& fichier) {
    for (const Cas& c : cas)
      for (const double avant : {0.0, 0.48267}) {
        d.DeltaT = avant;
        Instant(c.annee, c.mois, c.mois == 12 ? 31 : 1);
        CalculeDeltaT(d);
        EXPECT_DOUBLE_EQ(d.DeltaT, (c.tai + 32.184) / 60.0) << fichier << ", " << c.quoi << ", was " << avant;
        EXPECT_EQ(d.AnneeDecimale, AnneeDecimaleDe(d.JourJulien));
      }
  };
  // Missing file: nothing read, nothing created.
  Verifie("no file");
  EXPECT_FALSE(fs::exists(programme / "CorrectionsTT.dat"));
  // Empty file, a file shorter than one record, a file whose first record is damaged.
  plateforme::EcrivainChamps abime;
  abime.Double(1850.0);
  abime.Double(12.0);
  for (const std::string& contenu :
       {std::string(), std::string(15, '\x40'), std::string(abime.Resultat().begin(), abime.Resultat().end())}) {
    EcritContenu(programme / "CorrectionsTT.dat", contenu);
    Verifie(std::to_string(contenu.size()) + " bytes");
  }
}

// The built-in observations are those of the installed file, record for record.
TEST(CorrectionsTTInstallees, IntegreesAuProgrammeCommeLeFichier) {
  const std::string installe = ContenuFichier(fs::path(VELTARIS_SOURCES) / "donnees" / "CorrectionsTT.dat");
  ASSERT_EQ(installe.size(), 111u * 16);
  const auto integrees = CodeCorrectionsTT(CorrectionsTTInstallees());
  EXPECT_TRUE(std::string(integrees.begin(), integrees.end()) == installe);
}

TEST_F(DeltaTSecondesIntercalaires, EnregistrementCoupeEndommage) {
  // Half of a third record (a date of 2020) after two whole ones: the cut record is damaged,
  // so past the last whole one the installed observations serve, as after any damaged record,
  // not its value stretched over the years the lost record covered.
  plateforme::EcrivainChamps reste;
  reste.Double(2020.0);
  const auto o = reste.Resultat();
  EcritObservations(programme.Chemin(), {Observation(2009, 1, 34), Observation(2012, 7, 35)},
                    std::string(o.begin(), o.end()));
  Instant(2013, 1, 1);
  CalculeDeltaT(d);
  EXPECT_DOUBLE_EQ(d.DeltaT, (35 + 32.184) / 60.0) << "the last whole record";
  Instant(2021, 1, 1);
  CalculeDeltaT(d);
  EXPECT_DOUBLE_EQ(d.DeltaT, (37 + 32.184) / 60.0) << "the installed observations past it";
}

TEST_F(DeltaTSecondesIntercalaires, Depuis1977LeFichierPasLaTable) {
  EcritObservations(programme.Chemin(), {Observation(1977, 1, 16), Observation(1978, 1, 17)});
  Instant(1977, 1, 1);  // T = 0.77 exactly is the first instant of the file
  ASSERT_GE(d.SiecleJulien = (d.JourJulien - 2415020.0) / 36525.0, 0.77);
  CalculeDeltaT(d);
  EXPECT_DOUBLE_EQ(d.DeltaT, (16 + 32.184) / 60.0);
  Instant(1976, 12, 30);
  CalculeDeltaT(d);
  EXPECT_NEAR(d.DeltaT * 60, 47.5, 0.5) << "still the table";
}

// ----------------------------------------------------------------------------------------------
// The installed file.

TEST(CorrectionsTTInstallees, AccordAvecErfa) {
  plateforme::FixeDossierProgramme(fs::path(VELTARIS_SOURCES) / "donnees");
  plateforme::FixeDossierProgrammeInscriptible(true);
  const auto r = LitCorrectionsTT();
  plateforme::FixeDossierProgramme(std::nullopt);
  plateforme::FixeDossierProgrammeInscriptible(std::nullopt);
  ASSERT_TRUE(r) << r.Erreur().message;
  ASSERT_EQ(r->size(), 111u) << "1 January 1972 to 1 January 2027, every half-year";

  auto b = std::make_unique<Définitions>();
  for (std::size_t k = 0; k < r->size(); ++k) {
    const auto& o = (*r)[k];
    const int annee = 1972 + static_cast<int>(k / 2);
    const int mois = k % 2 ? 7 : 1;
    // Dated as the program dates 0 h UT of that day, a single widened to a double.
    EXPECT_EQ(o.AnneeDecimale, static_cast<double>(AnneeDecimaleDe(JourJulienDe(annee, mois, 1))))
        << annee << "-" << mois;
    b->JourJulien = JourJulienObservation(o.AnneeDecimale);
    CalculeDateCalendrier(*b);
    EXPECT_EQ(b->Annee, annee);
    EXPECT_EQ(b->Mois, mois);
    EXPECT_EQ(b->Jour, 1);
    // ERFA's table of leap seconds (eraDat) is the reference for TAI - UTC.
    double reference = 0;
    ASSERT_GE(eraDat(annee, mois, 1, 0.0, &reference), 0) << annee;
    EXPECT_EQ(o.TAIMoinsUTC, reference) << annee << "-" << mois;
    if (k > 0) {
      EXPECT_GT(o.AnneeDecimale, (*r)[k - 1].AnneeDecimale) << "ascending order";
      EXPECT_GE(JourJulienObservation(o.AnneeDecimale) - JourJulienObservation((*r)[k - 1].AnneeDecimale), 1.0);
    }
  }
  EXPECT_EQ(r->front().TAIMoinsUTC, 10.0);
  EXPECT_EQ(r->back().TAIMoinsUTC, 37.0);
}

TEST(CorrectionsTTInstallees, LeGenerateurLesRefaitALIdentique) {
  DossierTemporaire dossier;
  const fs::path genere = dossier / "CorrectionsTT.dat";
  // The generators are built beside the test folder.
  const fs::path generateur = fs::path(VELTARIS_DONNEES_TEST).parent_path() / "genere_corrections_tt";
  ASSERT_TRUE(fs::exists(generateur)) << generateur;
  const std::string commande = "'" + generateur.string() + "' '" + genere.string() + "' > /dev/null";
  ASSERT_EQ(std::system(commande.c_str()), 0);
  const std::string installe = ContenuFichier(fs::path(VELTARIS_SOURCES) / "donnees" / "CorrectionsTT.dat");
  ASSERT_EQ(installe.size(), 111u * 16);
  EXPECT_TRUE(ContenuFichier(genere) == installe) << "generated file differs from donnees/";
  // The build copies it beside the programs.
  EXPECT_TRUE(ContenuFichier(plateforme::CheminInstalle(kFichierCorrectionsTT)) == installe);
}

// ----------------------------------------------------------------------------------------------
// The start-up check.

class VerificationCorrectionsTT : public BlocNeuf {
 protected:
  DossierProgrammeEssai programme;
  void TearDown() override { plateforme::FixeHeureSysteme(std::nullopt); }
  void Horloge(int annee, int mois, int jour) {
    plateforme::FixeHeureSysteme(HeureUTC{annee, mois, jour, 15, 42, 17, 300});
  }
};

TEST_F(VerificationCorrectionsTT, AJourJusquAu1erJanvier2011) {
  EcritObservations(programme.Chemin(), {Observation(2009, 1, 34), Observation(2011, 1, 34)});
  Horloge(2011, 2, 14);
  VerifieCorrectionsTT(d);
  EXPECT_EQ(d.CorrectionsTTAJour, VRAI) << "February 2011";
  Horloge(2011, 8, 14);
  VerifieCorrectionsTT(d);
  EXPECT_EQ(d.CorrectionsTTAJour, FAUX) << "August 2011: 1 July 2011 is missing";
}

TEST_F(VerificationCorrectionsTT, DemiAnneeComparéeEnJours) {
  // Every year of the four-year cycle, each half-year, last observation one half-year late,
  // just on time, or ahead. Comparing the decimal years in single precision let a missing
  // 1 July pass in the years 1 and 2 of the cycle.
  for (int annee = 2011; annee <= 2014; ++annee) {
    for (const int mois : {3, 9}) {
      const int debut = mois < 7 ? 1 : 7;
      struct Cas { int annee, mois; bool aJour; const char* quoi; };
      const Cas cas[] = {
          {debut == 1 ? annee - 1 : annee, debut == 1 ? 7 : 1, false, "half-year before"},
          {annee, debut, true, "first day of the half-year"},
          {debut == 1 ? annee : annee + 1, debut == 1 ? 7 : 1, true, "half-year after"},
      };
      for (const auto& c : cas) {
        EcritObservations(programme.Chemin(), {Observation(2009, 1, 34), Observation(c.annee, c.mois, 35)});
        Horloge(annee, mois, 20);
        VerifieCorrectionsTT(d);
        EXPECT_EQ(d.CorrectionsTTAJour, c.aJour ? VRAI : FAUX)
            << "clock " << annee << "-" << mois << ", last observation " << c.annee << "-" << c.mois
            << ": " << c.quoi;
      }
    }
  }
}

TEST_F(VerificationCorrectionsTT, FichierVideOuAbsentPasAJour) {
  Horloge(2026, 12, 12);
  d.CorrectionsTTAJour = VRAI;
  VerifieCorrectionsTT(d);
  EXPECT_EQ(d.CorrectionsTTAJour, FAUX) << "missing file";
  EXPECT_FALSE(fs::exists(programme / "CorrectionsTT.dat")) << "not created by the check";
  for (const std::string& contenu : {std::string(), std::string(15, '\x7F')}) {
    EcritContenu(programme / "CorrectionsTT.dat", contenu);
    d.CorrectionsTTAJour = VRAI;
    VerifieCorrectionsTT(d);
    EXPECT_EQ(d.CorrectionsTTAJour, FAUX) << contenu.size() << " bytes";
  }
}

TEST_F(VerificationCorrectionsTT, ChampsLaissesAuDebutDeLaDemiAnnee) {
  // AnneeDecimale of the check: x of 1 January or 1 July rounded down to a half year.
  struct Cas { int annee, mois; float anneeDecimale; int moisDebut; };
  const Cas cas[] = {
      {2013, 3, 2013.0f, 1}, {2014, 5, 2014.0f, 1},   // Y mod 4 = 1, 2: Y
      {2011, 2, 2010.5f, 1}, {2012, 6, 2011.5f, 1},   // Y mod 4 = 3, 0: Y - 0.5
      {2013, 7, 2013.0f, 7}, {2012, 12, 2012.0f, 7},  // July to December: Y
  };
  EcritObservations(programme.Chemin(), {Observation(2030, 1, 40)});
  for (const auto& c : cas) {
    Horloge(c.annee, c.mois, 28);
    VerifieCorrectionsTT(d);
    EXPECT_EQ(d.AnneeDecimale, c.anneeDecimale) << c.annee << "-" << c.mois;
    EXPECT_EQ(d.Annee, c.annee);
    EXPECT_EQ(d.Mois, c.moisDebut);
    EXPECT_EQ(d.Jour, 1);
    EXPECT_EQ(d.Heure, 0.0f);
    EXPECT_EQ(d.Minute, 0);
    EXPECT_EQ(d.Seconde, 0);
    EXPECT_EQ(d.JourJulien, JourJulienDe(c.annee, c.moisDebut, 1));
    EXPECT_EQ(d.SiecleJulien, (d.JourJulien - 2415020.0) / 36525.0);
    EXPECT_EQ(d.CorrectionsTTAJour, VRAI);
  }
}

TEST_F(VerificationCorrectionsTT, FichierInstalle) {
  fs::copy_file(fs::path(VELTARIS_SOURCES) / "donnees" / "CorrectionsTT.dat", programme / "CorrectionsTT.dat");
  struct Cas { int annee, mois; bool aJour; };
  const Cas cas[] = {{2026, 12, true}, {2027, 6, true}, {2027, 7, false}};
  for (const auto& c : cas) {
    Horloge(c.annee, c.mois, 1);
    VerifieCorrectionsTT(d);
    EXPECT_EQ(d.CorrectionsTTAJour, c.aJour ? VRAI : FAUX) << c.annee << "-" << c.mois;
  }
}
