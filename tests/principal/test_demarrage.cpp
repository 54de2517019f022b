// Start-up files: the scratch file emptied directly, the stars counted without creating the
// star file, the last leap-second observation and the day it names.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>

#include "tests/commun/bloc.h"
#include "astronomie/calendrier.h"
#include "astronomie/etoiles.h"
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
float AnneeDecimaleSimple(double jourJulien) {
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
      {2461406.5, "Vendredi 1er janvier 2027"},  // single precision puts it 25 min before 0 h
      {2454832.5, "Jeudi 1er janvier 2009"},     // ... and here 25 min after
      {2457570.5, "Vendredi 1er juillet 2016"},
      {2461041.5, "Jeudi 1er janvier 2026"},     // exact in single precision
  };
  for (const auto& c : cas) {
    const double x = AnneeDecimaleSimple(c.jourJulien);
    EXPECT_EQ(demarrage::DateObservation(d, x), c.texte) << x;
    EXPECT_DOUBLE_EQ(d.JourJulien, c.jourJulien);
  }
  // Without the rounding, 1 January 2027 would read as the evening before.
  d.JourJulien = 2415020 + (static_cast<double>(AnneeDecimaleSimple(2461406.5)) - 1900) / 100 * 36525;
  EXPECT_LT(d.JourJulien, 2461406.5);
  FormateDateHeure(d);
  EXPECT_EQ(d.DateTexte, "Jeudi 31 décembre 2026");
}

TEST_F(BlocNeuf, EtoilesAuPlus282EtEnregistrementsVerifies) {
  DossierProgrammeEssai dossier;
  fs::create_directories(dossier / "Images et fichiers Pack 1");
  const auto chemin = dossier / "Images et fichiers Pack 1" / "Etoiles.dat";
  EnregistrementEtoile e;
  e.Code = "Alp1";
  e.Constellation = "Orion";
  e.AscensionDroite = 88.79;
  e.Declinaison = 7.41;
  e.Magnitude = 0.5f;
  e.Nom = "Bételgeuse";
  const auto o = CodeEnregistrementEtoile(e);
  const std::string etoile(o.begin(), o.end());

  // 300 stars: the documents hold 282, whatever the file's size (the count is 16 bits: 64 MiB
  // of records would wrap it to 12483).
  std::string trois_cents;
  for (int k = 0; k < 300; ++k) trois_cents += etoile;
  EcritContenu(chemin, trois_cents);
  auto erreur = demarrage::CompteEtoiles(d);
  EXPECT_EQ(d.NombreEtoiles, 282);
  ASSERT_TRUE(erreur.has_value());
  EXPECT_NE(erreur->message.find("contient 300 étoiles"), std::string::npos) << erreur->message;
  EXPECT_NE(erreur->message.find("Etoiles.dat"), std::string::npos);

  // One damaged record among three: reported at start-up, never used.
  EnregistrementEtoile abime = e;
  abime.Declinaison = 123;
  const auto a = CodeEnregistrementEtoile(abime);
  EcritContenu(chemin, etoile + std::string(a.begin(), a.end()) + etoile);
  erreur = demarrage::CompteEtoiles(d);
  EXPECT_EQ(d.NombreEtoiles, 3);
  ASSERT_TRUE(erreur.has_value());
  EXPECT_NE(erreur->message.find("l'enregistrement n° 2 n'est pas une étoile valable"),
            std::string::npos) << erreur->message;
  d.NumeroEtoile = 1;
  EXPECT_TRUE(LitEtoile(d));
  d.NumeroEtoile = 2;
  EXPECT_FALSE(LitEtoile(d));
  EXPECT_EQ(d.Declinaison, 0) << "nothing of the damaged record is taken";
  EXPECT_EQ(d.NomEtoile, std::string(25, ' '));

  // Each field a damaged record can hold.
  const struct {
    std::function<void(EnregistrementEtoile&)> abime;
    const char* quoi;
  } cas[] = {
      {[](EnregistrementEtoile& x) { x.AscensionDroite = 360.5; }, "right ascension past 24 h"},
      {[](EnregistrementEtoile& x) { x.AscensionDroite = -0.1; }, "negative right ascension"},
      {[](EnregistrementEtoile& x) { x.Declinaison = -90.01; }, "declination past the pole"},
      {[](EnregistrementEtoile& x) { x.Declinaison = 90; }, "a star at the north pole"},
      {[](EnregistrementEtoile& x) { x.Declinaison = -90; }, "a star at the south pole"},
      {[](EnregistrementEtoile& x) { x.Declinaison = std::nan(""); }, "declination not a number"},
      {[](EnregistrementEtoile& x) { x.Magnitude = 30; }, "magnitude 30"},
      {[](EnregistrementEtoile& x) { x.Magnitude = -3; }, "magnitude -3"},
      {[](EnregistrementEtoile& x) { x.MouvementPropreAD = 1e30f; }, "proper motion 1e30"},
      {[](EnregistrementEtoile& x) { x.Nom = "B\x01tel"; }, "a control byte in the name"},
      {[](EnregistrementEtoile& x) { x.Constellation = "Ori\xC2\x81n"; }, "an undefined byte"},
      // The code is cut byte by byte: "a\xC3 " would leave half a character in a text.
      {[](EnregistrementEtoile& x) { x.Code = "a\xC3\x83 "; }, "a non-ASCII byte in the code"},
      {[](EnregistrementEtoile& x) { x.Code = "Alp\xC3\xA9"; }, "an accented letter in the code"},
      {[](EnregistrementEtoile& x) { x.Code = std::string("Al\0" "1", 4); }, "NUL in the code"},
      {[](EnregistrementEtoile& x) { x.Code = "Al\x01" "1"; }, "a control byte in the code"},
      {[](EnregistrementEtoile& x) { x.Code = "Alp\x7F"; }, "DEL in the code"},
      {[](EnregistrementEtoile& x) { x.Constellation = std::string("Ori\0on", 6); }, "NUL inside the constellation"},
      {[](EnregistrementEtoile& x) { x.Nom = std::string("B\0tel", 5); }, "NUL inside the name"},
  };
  EXPECT_TRUE(EnregistrementEtoileValide(e));
  {
    EnregistrementEtoile x = e;
    x.Nom = std::string("Véga") + std::string(21, '\0');
    x.Constellation = std::string("Lyre") + std::string(21, '\0');
    EXPECT_TRUE(EnregistrementEtoileValide(x)) << "texts padded with NUL";
  }
  for (const double pres : {89.99, -89.99}) {
    EnregistrementEtoile x = e;
    x.Declinaison = pres;
    EXPECT_TRUE(EnregistrementEtoileValide(x)) << pres << ": near the pole, not at it";
  }
  for (const auto& c : cas) {
    EnregistrementEtoile x = e;
    c.abime(x);
    auto octets = CodeEnregistrementEtoile(x);
    plateforme::LecteurChamps lecteur(octets);
    EXPECT_FALSE(EnregistrementEtoileValide(DecodeEnregistrementEtoile(lecteur))) << c.quoi;
  }
}
