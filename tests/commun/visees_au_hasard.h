// Random sights made by the program itself: a date, a position to the whole minute, a height of
// eye, a collimation, a limb and the program's own random altitude error; the sextant reading
// is the program's random instrumental altitude at the estimated position.
#pragma once

#include <random>
#include <string>

#include "astronomie/calendrier.h"
#include "astronomie/delta_t.h"
#include "plateforme/horloge.h"
#include "saisie/hauteur_aleatoire.h"
#include "tests/commun/bloc.h"
#include "tests/commun/instant.h"


class VuesAuHasard : public BlocNeuf {
 protected:
  std::mt19937 hasard{45};

  void TearDown() override { plateforme::FixeHasard(nullptr); }

  int Entre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(hasard); }

  // A sight of a year from `anneeMin` to `anneeMax`, at a latitude from `latitudeMin` to
  // `latitudeMax` (whole degrees), any longitude.
  void VueAuHasard(int anneeMin, int anneeMax, int latitudeMin, int latitudeMax) {
    d.DateHeureExercice = JourJulienDeLaDate(d, Entre(anneeMin, anneeMax), Entre(1, 12),
                                             Entre(1, 28), static_cast<float>(Entre(0, 23)),
                                             Entre(0, 59), Entre(0, 59));
    d.JourJulien = d.DateHeureExercice;
    CalculeDeltaT(d);
    FormateDateHeure(d);
    d.LatitudeEstimee = static_cast<float>(Entre(latitudeMin * 60, latitudeMax * 60)) / 60.0f;
    d.LongitudeEstimee = static_cast<float>(Entre(-180 * 60, 180 * 60)) / 60.0f;
    d.HauteurOeil = static_cast<float>(Entre(0, 250)) / 10.0f;
    d.Collimation = static_cast<float>(Entre(-12, 12));
    d.BordObserve = static_cast<int16_t>(Entre(0, 1));
    const double erreur = std::uniform_real_distribution<double>(0.0, 1.0)(hasard);
    plateforme::FixeHasard([erreur] { return erreur; });
  }

  // The sextant reading of the sight, kept when the body stands between `bas` and `haut`
  // degrees (both excluded).
  bool HauteurAuHasard(AstreExercice astre, float bas, float haut) {
    CalculeHauteurAléatoire(d, astre);
    const float hi = d.HauteurInstrumentaleAleatoire;
    if (!(hi > bas && hi < haut)) return false;
    d.HauteurInstrumentaleInitiale = hi;
    d.HauteurInstrumentaleExercice = hi;
    d.AstreAuDessusHorizon = VRAI;
    d.HauteurSuffisante = VRAI;
    d.PointVraisemblable = VRAI;
    return true;
  }

  // The sight's data, for a failure's message.
  std::string Visee() const {
    return d.DateTexte + " L " + std::to_string(d.LatitudeEstimee) + " G " +
           std::to_string(d.LongitudeEstimee) + " oeil " + std::to_string(d.HauteurOeil) +
           " coll " + std::to_string(d.Collimation) + " bord " + std::to_string(d.BordObserve) +
           " hi " + std::to_string(d.HauteurInstrumentaleInitiale);
  }
};
