// A leap-second file with damaged records: each record checked, the file read as far as its
// last good record, the editor refusing to rewrite it; the file read once and again only when
// it changes.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <string>
#include <thread>

#include "tests/commun/temps_processeur.h"
#include "astronomie/calendrier.h"
#include "astronomie/corrections_tt.h"
#include "astronomie/delta_t.h"
#include "astronomie/editeur_corrections_tt.h"
#include "tests/astronomie/fichier_corrections_tt.h"

namespace {

class CorrectionsTTEndommagees : public AvecFichierCorrectionsTT {
 protected:
  void SetUp() override { OublieCorrectionsTT(); }
  void TearDown() override {
    AvecFichierCorrectionsTT::TearDown();
    OublieCorrectionsTT();
  }
  double DeltaTSecondes(double jourJulien) {
    d.JourJulien = jourJulien;
    CalculeDeltaT(d);
    return d.DeltaT * 60 - 32.184;
  }
};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

}  // namespace

TEST_F(CorrectionsTTEndommagees, ChaqueEnregistrementVerifie) {
  // Each case: a record after one of 1 January 2005 (32 s), and whether it is good.
  const struct {
    double date, valeur;
    bool bon;
    const char* quoi;
  } cas[] = {
      {k1erJanvier2009, 34, true, "a later date, a whole value"},
      {2100.5, -5, true, "late in the range, a negative value"},
      {2101.0, 1000, true, "the last day of the range, the largest value"},
      {-3.6e72, 34, false, "a date of -3.6e72"},
      {kNaN, 34, false, "a date that is no number"},
      {kInf, 34, false, "an infinite date"},
      {2101.01, 34, false, "past 2101"},
      {1899.9, 34, false, "before 1900 (and before the record before)"},
      {k1erJanvier2005, 34, false, "the same date as the record before"},
      {2004.5, 34, false, "a date before the record before"},
      {k1erJanvier2009, 34.5, false, "half a second"},
      {k1erJanvier2009, 1001, false, "past 1000 s"},
      {k1erJanvier2009, -5.00159403528569e120, false, "-5e120 s"},
      {k1erJanvier2009, kNaN, false, "a value that is no number"},
  };
  const EnregistrementCorrectionTT premier{k1erJanvier2005, 32};
  for (const auto& c : cas) {
    const EnregistrementCorrectionTT o{c.date, c.valeur};
    EXPECT_EQ(ObservationTTValide(o, &premier), c.bon) << c.quoi;
    const auto lecture = AnalyseCorrectionsTT(CodeCorrectionsTT({premier, o}));
    EXPECT_EQ(lecture.enregistrements, 2u) << c.quoi;
    EXPECT_EQ(lecture.observations.size(), c.bon ? 2u : 1u) << c.quoi;
    EXPECT_EQ(lecture.premierEndommage, c.bon ? 0u : 2u) << c.quoi;
  }
  EXPECT_FALSE(ObservationTTValide({1899.99, 10}, nullptr));
  EXPECT_TRUE(ObservationTTValide({1900, 10}, nullptr));
}

TEST_F(CorrectionsTTEndommagees, LuJusquAuDernierBonEnregistrement) {
  // A record dated -3.6e72 holding -5e120 s: numbers a double holds, but no observation; the
  // file is read up to the record before it.
  Fichier({{k1erJanvier2005, 32}, {-3.6e72, -5.00159403528569e120}, {k1erJanvier2009, 34}});
  const auto lu = LectureCorrectionsTTCourante();
  ASSERT_TRUE(lu);
  EXPECT_TRUE(lu->lecture->Endommage());
  EXPECT_EQ(lu->lecture->observations.size(), 1u);
  EXPECT_EQ(LitCorrectionsTT()->size(), 1u);
  // Up to the next installed observation, the last good record's value (32 s from 1 January
  // 2005); past it, the installed observations (37 s in 2025), as the message says.
  EXPECT_NEAR(DeltaTSecondes(2453430.5), 32, 1e-9);  // 1 March 2005
  EXPECT_NEAR(DeltaTSecondes(2453736.5), 33, 1e-9);  // 1 January 2006
  EXPECT_NEAR(DeltaTSecondes(2461000.5), 37, 1e-9);
  const std::string message =
      MessageCorrectionsTTEndommage(lu->chemin, *lu->lecture, "Samedi 1er janvier 2005");
  for (const char* attendu : {"CorrectionsTT.dat", "est endommagé", "n° 2",
                              "(samedi 1er janvier 2005)", "fournies avec lui"})
    EXPECT_NE(message.find(attendu), std::string::npos) << attendu << " in " << message;
  // The texts of the editor take the damaged date without an undefined conversion.
  EXPECT_FALSE(LigneObservationTT(d, {-3.6e72, -5.00159403528569e120}).empty());
}

// What serves past the last good record, and what the message says of it: the installed
// observations dated after it, or, when none is, that record itself.
TEST_F(CorrectionsTTEndommagees, ApresLaDerniereBonneLesObservationsInstallees) {
  const auto& installees = CorrectionsTTInstallees();
  constexpr double k1erJanvier2030 = 2030.0007;
  const std::string debut =
      "     Le fichier des secondes intercalaires «\u00A0CorrectionsTT.dat\u00A0» est endommagé\u00A0: son "
      "enregistrement n° ";
  const std::string fin =
      "\r\n\n     L'éditeur des secondes intercalaires ne modifiera pas ce fichier tant qu'il "
      "n'aura pas été remplacé par un fichier intact.";
  const Observations cinq(installees.begin(), installees.begin() + 5);
  Observations cinqEtAbime = cinq;
  cinqEtAbime.push_back({kNaN, 33});
  struct Cas {
    const char* quoi;
    Observations fichier;
    Observations employees;
    std::string date, texte;
  };
  const Cas cas[] = {
      {"damaged from the first record", {{kNaN, 33}, {k1erJanvier2009, 34}}, installees, "",
       "1 n'est pas une observation valable.\r\n\n     Aucune de ses observations n'est "
       "utilisée\u00A0: le programme emploie celles qui sont fournies avec lui."},
      {"one good record", {{k1erJanvier2005, 31}, {kNaN, 33}},
       [&] {
         // The installed ones up to 1 July 2004, the record, the installed from 1 July 2005.
         Observations r(installees.begin(), installees.begin() + 66);
         r.push_back({k1erJanvier2005, 31});
         r.insert(r.end(), installees.begin() + 67, installees.end());
         return r;
       }(),
       "Samedi 1er janvier 2005",
       "2 n'est pas une observation valable.\r\n\n     Seule l'observation qui le précède est "
       "utilisée\u00A0; après elle (samedi 1er janvier 2005), le programme emploie celles qui sont "
       "fournies avec lui."},
      {"the first five installed, then damage", cinqEtAbime, installees, "Mardi 1er janvier 1974",
       "6 n'est pas une observation valable.\r\n\n     Seules les 5 observations qui le "
       "précèdent sont utilisées\u00A0; après la dernière (mardi 1er janvier 1974), le programme "
       "emploie celles qui sont fournies avec lui."},
      {"past the last installed date", {{k1erJanvier2005, 32}, {k1erJanvier2030, 38}, {2029.0, 39}},
       [&] {
         Observations r(installees.begin(), installees.begin() + 66);
         r.insert(r.end(), {{k1erJanvier2005, 32}, {k1erJanvier2030, 38}});
         return r;
       }(),
       "Mardi 1er janvier 2030",
       "3 n'est pas une observation valable.\r\n\n     Seules les 2 observations qui le "
       "précèdent sont utilisées\u00A0; la dernière (mardi 1er janvier 2030) sert aussi pour toutes "
       "les dates qui la suivent."},
      {"one good record past the last installed date", {{k1erJanvier2030, 38}, {kInf, 39}},
       [&] {
         Observations r = installees;
         r.push_back({k1erJanvier2030, 38});
         return r;
       }(),
       "Mardi 1er janvier 2030",
       "2 n'est pas une observation valable.\r\n\n     Seule l'observation qui le précède est "
       "utilisée\u00A0; elle (mardi 1er janvier 2030) sert aussi pour toutes les dates qui la suivent."},
  };
  ASSERT_EQ(installees[66].AnneeDecimale, static_cast<double>(AnneeDecimaleDe(2453371.5)));
  ASSERT_EQ(installees[67].AnneeDecimale, static_cast<double>(AnneeDecimaleDe(2453552.5)));
  for (const Cas& c : cas) {
    const auto lecture = AnalyseCorrectionsTT(CodeCorrectionsTT(c.fichier));
    EXPECT_TRUE(CodeCorrectionsTT(lecture.employees) == CodeCorrectionsTT(c.employees)) << c.quoi;
    EXPECT_EQ(MessageCorrectionsTTEndommage("CorrectionsTT.dat", lecture, c.date), debut + c.texte + fin)
        << c.quoi;
  }
  // Delta T takes them: 2025 in a file damaged after its 2005 record.
  Fichier(cas[1].fichier);
  EXPECT_NEAR(DeltaTSecondes(2453430.5), 31, 1e-9) << "1 March 2005: the good record";
  EXPECT_NEAR(DeltaTSecondes(2461000.5), 37, 1e-9) << "2025: the installed observations";
}

TEST_F(CorrectionsTTEndommagees, LEditeurNeReecritPasUnFichierEndommage) {
  Fichier({{k1erJanvier2005, 32}, {kNaN, 33}, {k1erJanvier2009, 34}});
  const std::string avant = Octets();
  const CompteRenduEditionTT comptes[] = {
      AjouteObservationTT(d, 2010, 1, "35"),
      CorrigeObservationTT(d, 1, "31"),
      SupprimeObservationTT(1),
  };
  for (const auto& r : comptes) {
    EXPECT_EQ(r.issue, IssueEditionTT::ErreurFichier);
    EXPECT_EQ(r.titre, kTitreFichierEndommageTT);
    EXPECT_NE(r.message.find("endommagé"), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("ne modifiera pas ce fichier"), std::string::npos) << r.message;
  }
  EXPECT_EQ(Octets(), avant) << "the records after the damaged one are not lost";
}

// A list whose length is not a whole number of records: the record that is cut is damaged, and
// is said, refused and kept as any damaged record; a list cut at a whole record is a shorter
// list, intact.
TEST_F(CorrectionsTTEndommagees, UneListeCoupeeDansUnEnregistrementEstEndommagee) {
  const std::string installee = OctetsDe(CorrectionsTTInstallees());
  ASSERT_EQ(installee.size(), 111u * 16);
  Observations deuxiemeAbime = CorrectionsTTInstallees();
  deuxiemeAbime[1].TAIMoinsUTC = 10.5;
  const struct {
    const char* quoi;
    std::string octets;
    std::size_t premierEndommage, observations;
  } cas[] = {
      {"the installed list 7 bytes short", installee.substr(0, 111 * 16 - 7), 111, 110},
      {"one byte past 110 records", installee.substr(0, 110 * 16 + 1), 111, 110},
      {"9 bytes, no whole record", installee.substr(0, 9), 1, 0},
      {"a damaged record 2 before the cut one", OctetsDe(deuxiemeAbime).substr(0, 50), 2, 1},
      {"cut at 110 whole records", installee.substr(0, 110 * 16), 0, 110},
      {"empty", "", 0, 0},
  };
  for (const auto& c : cas) {
    EcritContenu(programme / "CorrectionsTT.dat", c.octets);
    OublieCorrectionsTT();
    const auto lu = LectureCorrectionsTTCourante();
    ASSERT_TRUE(lu) << c.quoi;
    EXPECT_EQ(lu->lecture->premierEndommage, c.premierEndommage) << c.quoi;
    EXPECT_EQ(lu->lecture->observations.size(), c.observations) << c.quoi;
    const bool endommage = c.premierEndommage != 0;
    EXPECT_EQ(ListeEditeurCorrectionsTT().Modifiable(), !endommage) << c.quoi;
    if (!endommage) continue;
    const std::string message = MessageCorrectionsTTEndommage(lu->chemin, *lu->lecture, "");
    EXPECT_NE(message.find("enregistrement n° " + std::to_string(c.premierEndommage) + " "),
              std::string::npos)
        << c.quoi << " : " << message;
    const auto r = AjouteObservationTT(d, 2027, 7, "38");
    EXPECT_EQ(r.titre, kTitreFichierEndommageTT) << c.quoi << " : " << r.message;
    EXPECT_TRUE(Octets() == c.octets) << c.quoi << " : the cut bytes are kept";
  }
}

TEST_F(CorrectionsTTEndommagees, LEditeurNEcritQueCeQueLeLecteurAccepte) {
  Fichier({{k1erJanvier2005, 32}});
  const std::string avant = Octets();
  for (const char* texte : {"1001", "-1001", "9999999"}) {
    const auto r = AjouteObservationTT(d, 2009, 1, texte);
    EXPECT_EQ(r.issue, IssueEditionTT::ValeurNonEntiere) << texte;
    EXPECT_EQ(r.message, kTexteValeurHorsLimites) << texte;
    EXPECT_EQ(d.SaisieValidee, FAUX);
  }
  EXPECT_EQ(CorrigeObservationTT(d, 1, "1001").message, kTexteValeurHorsLimites);
  EXPECT_EQ(Octets(), avant);
  EXPECT_TRUE(AjouteObservationTT(d, 2009, 1, "1000").Reussi());
  EXPECT_FALSE(LectureCorrectionsTTCourante()->lecture->Endommage());
}

TEST_F(CorrectionsTTEndommagees, LuUneFoisPuisSeulementQuandIlChange) {
  // A file of 65 536 observations (the largest read): ten Delta T took 7.8 s on a large file
  // read again each time.
  Observations r;
  for (int k = 0; k < 65536; ++k) r.push_back({1972.0 + k * 0.0019, 10.0 + k / 2000});
  Fichier(r);
  // A file just written may still change within the same tick of the file system's clock:
  // let that tick pass, as it has for any file of the program folder at start-up.
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  ASSERT_EQ(LitCorrectionsTT()->size(), 65536u);
  const double debut = SecondesProcesseur();
  for (int k = 0; k < 1000; ++k) (void)DeltaTSecondes(2450000.5 + 30 * k);
  const double secondes = SecondesProcesseur() - debut;
  EXPECT_LT(secondes, 1.0) << "1000 Delta T";

  // 1 January 2100, past the last observation; and 2026, the one of its date.
  constexpr double j2100 = 2488069.5, j2026 = 2461041.5;
  EXPECT_NEAR(DeltaTSecondes(j2100), 10 + 65535 / 2000, 1e-9);
  EXPECT_NEAR(DeltaTSecondes(j2026), 24, 1e-9);  // record 28 422, 10 + 28 421 \ 2000
  // Changed behind the program's back, the same size: read again.
  r.back().TAIMoinsUTC = 99;
  Fichier(r);
  EXPECT_NEAR(DeltaTSecondes(j2100), 99, 1e-9);
  // Written by the editor: read again at once.
  ASSERT_TRUE(SupprimeObservationTT(65536).Reussi());
  EXPECT_NEAR(DeltaTSecondes(j2100), 10 + 65534 / 2000, 1e-9);
}

TEST_F(CorrectionsTTEndommagees, FichierTropGrandJamaisLu) {
  EcritContenu(programme / "CorrectionsTT.dat", "");
  std::filesystem::resize_file(programme / "CorrectionsTT.dat", 64 * 1024 * 1024);
  const auto lu = LectureCorrectionsTTCourante();
  ASSERT_FALSE(lu);
  EXPECT_EQ(lu.Erreur().nature, plateforme::ErreurFichier::Nature::Lecture);
  EXPECT_NE(lu.Erreur().message.find("fichier trop grand\u00A0: plus de 1 Mio"), std::string::npos)
      << lu.Erreur().message;
  d.DeltaT = 1.25;
  d.JourJulien = 2461000.5;  // 2025
  CalculeDeltaT(d);
  EXPECT_DOUBLE_EQ(d.DeltaT, (37 + 32.184) / 60) << "no observation: those installed with the program";
}
