// Random sights of the Sun, a star, a planet or the Moon solved by the program as the exercise
// window solves them (the statement first), for the tests that read the solved sheets: sights
// from 1990 to 2039 at latitudes within 65°, the body between 8° and 85°, kept when the solution
// went through to the azimuth.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "astronomie/etoiles.h"
#include "droites/cellules_visee.h"
#include "droites/messages_droite.h"
#include "droites/solution_etoile.h"
#include "droites/solution_lune.h"
#include "droites/solution_planete.h"
#include "droites/solution_soleil.h"
#include "etoiles/catalogue_etoiles.h"
#include "plateforme/enregistrements.h"
#include "saisie/hauteur_aleatoire.h"
#include "tests/commun/visees_au_hasard.h"

class VuesResolues : public VuesAuHasard {
 protected:
  std::vector<MessageDroite> messages;
  AfficheMessageDroite affiche = [this](const MessageDroite& m) { messages.push_back(m); };
  // The body of the last sight: the planet's name, the star's designation.
  std::string nomAstre;

  // The star catalogue and its lists, before the first star.
  void PrepareEtoiles() {
    d.NombreEtoiles = static_cast<int16_t>(
        std::filesystem::file_size(plateforme::CheminInstalle(CheminFichierEtoiles)) / 84);
    ASSERT_TRUE(CalculeListesEtoiles(d));
  }

  void VueAuHasard() {
    VuesAuHasard::VueAuHasard(1990, 2039, -65, 65);
    d.ModeSolution = VRAI;
  }

  bool Hauteur(AstreExercice astre) {
    if (!HauteurAuHasard(astre, 8, 85)) return false;
    d.PointAberrant = FAUX;
    messages.clear();
    return true;
  }

  const std::string& Cellule(int n) const { return d.CellulesTexte[n]; }

  // A solution that went through to the azimuth (cell 304 of the body's map).
  bool Resolue(AstreExercice astre) const {
    const int azimut = astre == AstreExercice::Etoile ? CelluleEtoile(304) : 304;
    return d.PointAberrant == FAUX && d.PointVraisemblable == VRAI && !Cellule(azimut).empty();
  }

  // One random sight of `astre` (a planet or a star drawn at random), worked as its exercise
  // window works it: in statement mode, the statement written (`enonce`, when given, reads it
  // then), then solved; false when the body stands outside the altitudes kept or the solution
  // stopped before the azimuth.
  bool ResoutAuHasard(AstreExercice astre, const std::function<void()>& enonce = {}) {
    VueAuHasard();
    nomAstre.clear();
    if (astre == AstreExercice::Planete) {
      static const char* const planetes[] = {"Vénus", "Mars", "Jupiter", "Saturne"};
      const int k = Entre(0, 3);
      d.NomPlanete = planetes[k];
      d.PlaneteExercice = static_cast<int16_t>(k);
      nomAstre = d.NomPlanete;
    } else if (astre == AstreExercice::Etoile) {
      d.EtoileExercice = static_cast<int16_t>(Entre(1, d.NombreEtoiles));
    }
    if (!Hauteur(astre)) return false;
    d.ModeSolution = FAUX;
    if (!Travaille(astre)) return false;
    EcritEnonce(astre);
    if (enonce) enonce();
    d.ModeSolution = VRAI;
    return Travaille(astre) && Resolue(astre);
  }

  // The body's computation in the mode ModeSolution holds; false for a star that cannot be read.
  bool Travaille(AstreExercice astre) {
    switch (astre) {
      case AstreExercice::Soleil: CalculeSolutionSoleil(d, affiche); return true;
      case AstreExercice::Lune: CalculeSolutionLune(d, affiche); return true;
      case AstreExercice::Planete: CalculeSolutionPlanete(d, PrendDonneesPlanete(d), affiche); return true;
      case AstreExercice::Etoile: {
        const DonneesEtoileExercice etoile = PrendDonneesEtoile(d);
        EXPECT_TRUE(etoile.lisible);
        if (!etoile.lisible) return false;
        nomAstre = etoile.designation;
        const bool faite = CalculeSolutionEtoile(d, etoile, affiche);
        EXPECT_TRUE(faite);
        return faite;
      }
      default: ADD_FAILURE() << "not a sight of the altitude sheets"; return false;
    }
  }

  // The statement as the window writes it after the statement-mode computation.
  void EcritEnonce(AstreExercice astre) {
    switch (astre) {
      case AstreExercice::Soleil: RemplitEnonceSoleil(d); break;
      case AstreExercice::Lune: RemplitEnonceLune(d); break;
      case AstreExercice::Planete: RemplitEnoncePlanete(d, PrendDonneesPlanete(d)); break;
      case AstreExercice::Etoile: RemplitEnonceEtoile(d, PrendDonneesEtoile(d)); break;
      default: ADD_FAILURE() << "not a sight of the altitude sheets";
    }
  }

  // The sight and its body, for a failure's message.
  std::string VueResolue() const { return Visee() + (nomAstre.empty() ? "" : " " + nomAstre); }
};
