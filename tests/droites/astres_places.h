// What the window tests of the star and the Moon share with the other exercise tests: a sight
// made where the star or the Moon stands at a chosen altitude (the estimated longitude found from
// the body's own hour angle), and the star file of a test's program folder.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "astronomie/calendrier.h"
#include "astronomie/definitions.h"
#include "astronomie/delta_t.h"
#include "astronomie/etoiles.h"
#include "astronomie/lune.h"
#include "astronomie/position_etoile.h"
#include "astronomie/soleil.h"
#include "etoiles/catalogue_etoiles.h"
#include "tests/commun/chemins_essai.h"
#include "tests/commun/instant.h"
#include "tests/droites/exercice_essai.h"
#include "tests/droites/visee_essai.h"

namespace essai_exercice {

// The star file as the program installs it.
inline std::filesystem::path EtoilesInstallees() {
  return std::filesystem::path(VELTARIS_SOURCES) / "donnees" / "Images et fichiers Pack 1" /
         "Etoiles.dat";
}

// The star file copied into the program folder `programme`, as installed, and the star table
// built from it as the entry window builds it; false when the table cannot be built.
inline bool InstalleEtoilesEssai(Définitions& d, const std::filesystem::path& programme) {
  std::filesystem::path copie = programme / "Images et fichiers Pack 1";
  std::filesystem::create_directories(copie);
  copie /= "Etoiles.dat";
  std::filesystem::copy_file(EtoilesInstallees(), copie);
  d.NombreEtoiles = static_cast<int16_t>(std::filesystem::file_size(copie) / 84);
  return CalculeListesEtoiles(d);
}

// `s` with the estimated longitude (whole minutes) at which a body of Greenwich hour angle `gha`
// and declination `dec` (degrees) stands `hauteur` degrees high, east or west of the meridian,
// for the latitude of `s`. `astre` names the body in the failure when it never does.
inline Saisie LongitudeOuHauteur(Saisie s, double gha, double dec, double hauteur, bool est,
                                 const char* astre) {
  const double ah = essai_visee::AngleHorairePourHauteur(s.latitude, dec, hauteur, est);
  EXPECT_GE(ah, 0) << astre << " never stands " << hauteur << " degrees high there";
  s.longitude = static_cast<float>(std::round(std::remainder(gha - ah, 360.0) * 60) / 60);
  return s;
}

// `s` with the estimated longitude (whole minutes) at which star `s.etoile` stands `hauteur`
// degrees high, east or west of the meridian. Reads the star file of the program folder.
inline Saisie LEtoileA(Définitions& d, Saisie s, double hauteur, bool est) {
  d.JourJulien = JourJulienDeLaDate(d, s.an, s.mois, s.jour, static_cast<float>(s.heure),
                                    s.minute, s.seconde);
  CalculeDeltaT(d);
  d.LatitudeObservateur = 0;
  d.LongitudeObservateur = 0;
  CalculeSiecleJulien(d);
  CalculeSoleil(d);
  d.NumeroEtoile = s.etoile;
  EXPECT_TRUE(LitEtoile(d));
  CalculeEtoile(d);
  return LongitudeOuHauteur(s, d.AngleHoraireGreenwich, d.Declinaison, hauteur, est,
                            "the star");
}

// The Moon's Greenwich hour angle and declination at the instant of `s` (UT), after the Sun of
// that instant, with the Delta T of that day.
struct LuneA {
  double gha, dec;
};
inline LuneA LuneDe(const Saisie& s) {
  auto b = std::make_unique<Définitions>();
  b->JourJulien = JourJulienDeLaDate(*b, s.an, s.mois, s.jour, static_cast<float>(s.heure),
                                     s.minute, s.seconde);
  CalculeDeltaT(*b);
  b->LatitudeObservateur = 0;
  b->LongitudeObservateur = 0;
  CalculeSoleil(*b);
  CalculeLune(*b);
  return {b->AngleHoraireLocal, b->Declinaison};
}

// `s` with the estimated longitude (whole minutes) at which the Moon's centre stands `hauteur`
// degrees high (geocentric), east or west of the meridian, for the latitude of `s`.
inline Saisie LaLuneA(Saisie s, double hauteur, bool est) {
  const LuneA l = LuneDe(s);
  return LongitudeOuHauteur(s, l.gha, l.dec, hauteur, est, "the Moon");
}

}  // namespace essai_exercice
