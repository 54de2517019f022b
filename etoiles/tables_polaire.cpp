#include "etoiles/tables_polaire.h"

#include <cmath>

#include "astronomie/calendrier.h"
#include "astronomie/delta_t.h"
#include "astronomie/etoiles.h"
#include "astronomie/position_etoile.h"
#include "astronomie/soleil.h"
#include "commun/textes_nombres.h"
#include "etoiles/cellules_polaire.h"
#include "plateforme/enregistrements.h"
#include "plateforme/runtime.h"

using namespace polaire;

namespace {

// The tables' own values of pi: the printed last digits follow from them.
constexpr double Pi = 3.14159265358979;
constexpr double PiSur2 = 1.570796326794895;

// A record further than this from the north pole is not the pole star (degrees of declination).
constexpr double DeclinaisonMinimalePolaire = 88.0;

std::string Signe(int64_t n) { return n >= 0 ? "+" : " -"; }

// Apparent place of the pole star at the date of the block (Annee, Mois, Jour, time fields).
void PlaceEtoilePolaire(Définitions& d, bool avecDeltaT) {
  d.NumeroEtoile = NumeroEtoilePolaire;
  CalculeJourJulien(d);
  if (avecDeltaT) CalculeDeltaT(d);
  CalculeSiecleJulien(d);
  CalculeSoleil(d);
  LitEtoile(d);
  CalculeEtoile(d);
}

void PoseDate(Définitions& d, int m) {
  d.Mois = static_cast<int16_t>(MoisDate(m));
  d.Jour = static_cast<int16_t>(JourDate(m));
}

}  // namespace

std::string TexteTableAPolaire(int64_t n) { return Signe(n) + TexteDixiemes(n < 0 ? -n : n); }

std::string TexteTableBPolaire(int64_t n) { return Signe(n) + TexteUneDecimale(n < 0 ? -n : n); }

std::string TexteTableCPolaire(int64_t n) { return Signe(n) + TexteUneDecimale(n < 0 ? -n : n); }

std::string TexteAzimutPolaire(int64_t n) {
  // Whole degrees aligned on three digits, then the tenths.
  return TexteEntierAligne(n / 10, 3) + "," + std::to_string(n % 10);
}

bool EtoilePolaireDisponible() {
  const auto fichier = plateforme::FichierEnregistrements::Ouvre(
      plateforme::CheminInstalle(CheminFichierEtoiles), TailleEnregistrementEtoile,
      TailleMaximaleFichierEtoiles);
  if (!fichier) return false;
  auto lecteur = fichier->Enregistrement(static_cast<std::size_t>(NumeroEtoilePolaire));
  if (!lecteur) return false;
  const EnregistrementEtoile e = DecodeEnregistrementEtoile(*lecteur);
  return EnregistrementEtoileValide(e) && e.Declinaison >= DeclinaisonMinimalePolaire;
}

bool CalculeTablesPolaire(Définitions& d) {
  if (!EtoilePolaireDisponible()) return false;

  for (int c = PremiereCelluleVidee; c <= DerniereCelluleVidee; ++c) d.CellulesTexte[c].clear();
  d.LatitudeObservateur = 0;
  d.LongitudeObservateur = 0;
  d.DistancePolaireMoyenne = 0;
  d.AscensionDroiteMoyenne = 0;
  d.Jour = 1;

  // Mean place of the year: 1st of each month, then 31 December, which alone takes a new Delta T.
  for (int m = 1; m <= NombreDatesB; ++m) {
    PoseDate(d, m);
    PlaceEtoilePolaire(d, m == NombreDatesB);
    d.DistancePolaireMoyenne =
        static_cast<float>(d.DistancePolaireMoyenne + (PiSur2 - d.Declinaison * Pi / 180.0));
    d.AscensionDroiteMoyenne =
        static_cast<float>(d.AscensionDroiteMoyenne + d.AscensionDroite * Pi / 180.0);
  }
  d.DistancePolaireMoyenne = d.DistancePolaireMoyenne / 13.0f;
  d.AscensionDroiteMoyenne = d.AscensionDroiteMoyenne / 13.0f;
  const double p0 = d.DistancePolaireMoyenne;
  const double alpha0 = d.AscensionDroiteMoyenne;

  // Table A, tenths of a minute of arc.
  for (int k = PremierIndiceA; k <= DernierIndiceA; ++k) {
    const float T = static_cast<float>(k / 2.0 * Pi / 180.0);
    const float A = static_cast<float>(-p0 * std::cos(T - alpha0));
    d.CellulesTexte[CelluleTableA(k)] = TexteTableAPolaire(rt::EnEntier(A * 180.0 / Pi * 600.0));
  }

  // Table B: the apparent place of each date against the mean place.
  for (int m = 1; m <= NombreDatesB; ++m) {
    PoseDate(d, m);
    PlaceEtoilePolaire(d, true);
    const double p = PiSur2 - d.Declinaison * Pi / 180.0;
    const double alpha = d.AscensionDroite * Pi / 180.0;
    for (int i = 0; i <= DernierIndiceB; ++i) {
      const float T = static_cast<float>(i * Pi / 4.0);
      const float B = static_cast<float>(-(p - p0) * std::cos(T - alpha0) +
                                         p0 * std::sin(T - alpha0) * (alpha0 - alpha));
      const float b = static_cast<float>(B * 180.0 / Pi * 60.0);
      d.CellulesTexte[CelluleTableB(m, i)] = TexteTableBPolaire(rt::EnEntier(b * 10.0f));
    }
  }

  // Table C by altitude and hour angle.
  for (int j = 1; j <= DernierIndiceHauteurC; ++j) {
    const float h = static_cast<float>(j * Pi / 18.0);
    for (int i = 0; i <= DernierIndiceC; i += PasIndiceC) {
      const float T = static_cast<float>(i * Pi / 18.0);
      const double s = std::sin(T - alpha0);
      const float C = static_cast<float>(p0 * p0 / 2.0 * s * s * std::tan(h));
      const float c = static_cast<float>(C * 180.0 / Pi * 60.0);
      d.CellulesTexte[CelluleTableC(j, i)] = TexteTableCPolaire(rt::EnEntier(c * 10.0f));
    }
  }

  // Azimuth from north, east +, read as a true azimuth 0 to 360.
  d.LatitudeObservateur = 0;
  d.LongitudeObservateur = 0;
  for (int i = 0; i <= DernierIndiceAzimut; ++i) {
    const float T = static_cast<float>(20 * i * Pi / 180.0);
    for (int j = 0; j <= DernierIndiceLatitude; ++j) {
      d.LatitudeObservateur = static_cast<float>(10 * j * Pi / 180.0);
      float Z = static_cast<float>(-std::sin(T - alpha0) * p0 / std::cos(d.LatitudeObservateur));
      Z = static_cast<float>(Z * 180.0 / Pi);
      if (Z < 0) Z = 360.0f + Z;
      d.CellulesTexte[CelluleAzimut(i, j)] = TexteAzimutPolaire(rt::EnEntier(Z * 10.0f));
    }
  }

  d.LatitudeObservateur = 0;
  d.LongitudeObservateur = 0;
  return true;
}
