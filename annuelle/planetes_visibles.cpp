#include "annuelle/planetes_visibles.h"

#include "astronomie/calendrier.h"
#include "astronomie/delta_t.h"
#include "plateforme/enregistrements.h"
#include "astronomie/noms_etoiles.h"
#include "astronomie/planetes.h"
#include "annuelle/reperes_constellation.h"
#include "plateforme/runtime.h"
#include "astronomie/soleil.h"

namespace {

constexpr const char* NomsMois[12] = {"janvier", "février", "mars",      "avril",
                                      "mai",     "juin",    "juillet",   "août",
                                      "septembre", "octobre", "novembre", "décembre"};

constexpr const char* Planetes[4] = {"Vénus", "Mars", "Jupiter", "Saturne"};

// 18 h and 22 h UT on the 15th, then 2 h and 6 h UT on the 16th (hours past 24 carry).
constexpr float Instants[4] = {18, 22, 26, 30};

}  // namespace

std::string BilanPlanetesVisibles::Message() const {
  if (erreurReperes)
    return "     " + *erreurReperes +
           "\n\n     Les planètes visibles sont indiquées sans leur constellation.";
  if (planetesSansRepere > 0)
    return "     Aucun repère de constellation ne se trouve à moins de 90° de " +
           rt::TexteEntier(planetesSansRepere) +
           (planetesSansRepere > 1 ? " positions de planète visible" : " position de planète visible") +
           ".\n\n     Ces planètes sont indiquées visibles, sans leur constellation.";
  return "";
}

std::string TextePlaneteParmi(Définitions& d, ReperesPrepares::Instant& reperes,
                              bool& sansRepere) {
  sansRepere = false;
  if (d.HauteurObservee < 0) return "non visible";
  const int32_t i = reperes.LePlusProche(d.AscensionDroite, d.Declinaison);
  if (i == 0) {
    sansRepere = true;
    return "visible";
  }
  d.ConstellationEtoile = d.AbreviationRepere[i];
  AbreviationEnConstellation(d);
  return d.ConstellationEtoile;
}

BilanPlanetesVisibles CalculePlanètesVisibles(Définitions& d,
                                              const std::function<void(int)>& progression) {
  return CalculePlanètesVisibles(d, progression,
                                 plateforme::CheminInstalle(FichierReperesConstellation));
}

BilanPlanetesVisibles CalculePlanètesVisibles(Définitions& d,
                                              const std::function<void(int)>& progression,
                                              const std::filesystem::path& fichierReperes) {
  BilanPlanetesVisibles bilan;
  for (int c = 0; c <= 4000; ++c) d.CellulesTexte[c].clear();
  d.LongitudeObservateur = 0;
  d.LatitudeObservateur = 0;
  d.MouvementPropreAD = 0;
  d.MouvementPropreDec = 0;
  d.HauteurObservateur = 0;
  int pas = 0;

  bilan.erreurReperes = LitReperesConstellation(d, fichierReperes);
  // The landmarks' mean places made ready once for the twelve months.
  const ReperesPrepares reperes(d);

  for (d.Mois = 1; d.Mois <= 12; ++d.Mois) {
    d.CellulesTexte[CelluleMoisPlanetes(d.Mois)] = std::string("15 ") + NomsMois[d.Mois - 1];
    d.Jour = 15;
    d.Heure = 18;
    d.Minute = 0;
    d.Seconde = 0;
    CalculeJourJulien(d);
    CalculeDeltaT(d);
    CalculeSiecleJulien(d);
    CalculeSoleil(d);
    // Only the landmarks that can be the nearest to a planet get their apparent place.
    ReperesPrepares::Instant reperesDuMois(reperes, d.JourJulien, d.DeltaT);
    for (int j = 0; j < 4; ++j) {
      const float instant = Instants[j];
      if (j > 0) {
        // Delta T, the Sun and the landmarks stay those of 18 h on the 15th.
        d.Heure = instant;
        d.Minute = 0;
        d.Seconde = 0;
        d.Jour = 15;
        CalculeJourJulien(d);
      }
      for (int r = 1; r <= 4; ++r) {
        d.NomPlanete = Planetes[r - 1];
        CalculePlanete(d);
        ++pas;
        if (progression) progression(pas);
        bool sansRepere = false;
        d.CellulesTexte[CellulePlaneteVisible(d.Mois, j, r)] =
            TextePlaneteParmi(d, reperesDuMois, sansRepere);
        // With no landmark file at all, the first message says it for every planet.
        if (sansRepere && !bilan.erreurReperes) ++bilan.planetesSansRepere;
      }
    }
  }
  return bilan;
}
