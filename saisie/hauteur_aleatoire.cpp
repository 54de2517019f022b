#include "saisie/hauteur_aleatoire.h"

#include <cmath>

#include "astronomie/angles.h"
#include "astronomie/calendrier.h"
#include "astronomie/delta_t.h"
#include "astronomie/etoiles.h"
#include "astronomie/horizon.h"
#include "astronomie/lune.h"
#include "astronomie/planetes.h"
#include "astronomie/position_etoile.h"
#include "astronomie/soleil.h"
#include "etoiles/tables_polaire.h"
#include "plateforme/horloge.h"
#include "saisie/enregistrement_exercice.h"
#include "saisie/passage_meridien.h"

namespace {

// The astronomy calls of each body, from JourJulien = DateHeureExercice; false when the body
// could not be computed.
bool Soleil(Définitions& d) {
  CalculeDeltaT(d);
  CalculeSoleil(d);
  return true;
}

bool EtoileNumero(Définitions& d, int16_t numero) {
  CalculeDeltaT(d);
  CalculeSiecleJulien(d);
  CalculeSoleil(d);
  d.NumeroEtoile = numero;
  if (!LitEtoile(d)) return false;
  CalculeEtoile(d);
  return true;
}

bool Etoile(Définitions& d) { return EtoileNumero(d, NumeroEtoileExercice(d)); }

// Record 11, when it is the pole star: another star there is no pole-star sight.
bool Polaire(Définitions& d) {
  return EtoilePolaireDisponible() && EtoileNumero(d, NumeroEtoilePolaire);
}

bool Planete(Définitions& d) {
  CalculeDeltaT(d);
  return CalculePlanete(d);
}

bool Lune(Définitions& d) {
  // The almanac procedures add the dip of HauteurObservateur to the Moon's altitude; the
  // exercise adds its own.
  d.HauteurObservateur = 0;
  CalculeDeltaT(d);
  // The Sun of this instant first, as for the other bodies (the Moon's place does not read it).
  CalculeSiecleJulien(d);
  CalculeSoleil(d);
  CalculeLune(d);
  return true;
}

// The Sun at its upper meridian passage on the UT date of the sight.
bool SoleilAuMeridien(Définitions& d) {
  CalculeDateCalendrier(d);
  CalculeDeltaT(d);
  CalculePassageMeridien(d);
  d.JourJulien = d.JourJulienAffiche;
  CalculeDeltaT(d);
  CalculeSiecleJulien(d);
  CalculeSoleil(d);
  return true;
}

enum class Base { Geocentrique, Observee };

struct Variante {
  bool (*calcule)(Définitions&);
  Base base;
  bool refraction;    // R from the base altitude
  bool demiDiametre;  // S, signed by the limb
};

// In the order of AstreExercice.
constexpr Variante Variantes[] = {
    {Soleil, Base::Geocentrique, true, true},
    {Etoile, Base::Geocentrique, true, false},
    {Planete, Base::Geocentrique, true, false},
    {Lune, Base::Observee, false, true},
    {SoleilAuMeridien, Base::Geocentrique, true, true},
    {Polaire, Base::Geocentrique, true, false},
};

}  // namespace

void CalculeHauteurAléatoire(Définitions& d, AstreExercice astre) {
  const Variante& v = Variantes[static_cast<int>(astre)];
  d.LatitudeObservateur = static_cast<float>(d.LatitudeEstimee * astro::PI / 180.0);
  d.LongitudeObservateur = static_cast<float>(d.LongitudeEstimee * astro::PI / 180.0);
  d.JourJulien = d.DateHeureExercice;
  if (!v.calcule(d)) {
    d.HauteurInstrumentaleAleatoire = -1.0f;
    return;
  }

  const double base = v.base == Base::Geocentrique ? d.HauteurGeocentrique : d.HauteurObservee;
  const float R = v.refraction ? static_cast<float>(RefractionHauteurVraie(base) / 60.0) : 0.0f;
  const float D = static_cast<float>(0.0295 * std::sqrt(static_cast<double>(d.HauteurOeil)));
  const float C = static_cast<float>(d.Collimation / 60.0);
  const float S = v.demiDiametre
                      ? static_cast<float>(d.DemiDiametre * (BordSuperieur(d.BordObserve) ? 1.0 : -1.0))
                      : 0.0f;
  d.HauteurInstrumentaleAleatoire = static_cast<float>(base + R + D - C + S);

  plateforme::InitialiseHasard();
  const double r = plateforme::NombreAleatoire();
  const float E = static_cast<float>((r - 0.5) * 10.0 / 60.0);
  d.HauteurInstrumentaleAleatoire =
      static_cast<float>(static_cast<double>(d.HauteurInstrumentaleAleatoire) + E);
}
