// Samples of the event altitudes for the searches of the daily page, at the latitude of the
// current row. Two ways of getting them, with the same cells (see MethodeEchantillons).
// Pure C++: no Qt.
#pragma once

#include <memory>

#include "astronomie/definitions.h"
#include "annuelle/feuille_quotidienne.h"
#include "annuelle/recherche_evenements.h"

class EchantillonsFeuille {
 public:
  virtual ~EchantillonsFeuille() = default;
  // LatitudeObservateur holds the row's latitude.
  virtual void NouvelleLatitude(Définitions& d) = 0;
  // The Sun at 0 h + t: HauteurLeverCoucher, HauteurCrepuscule (with the azimuth).
  virtual Echantillonneur SoleilLever() = 0;
  virtual Echantillonneur SoleilCrepuscule() = 0;
  // The same as SoleilLever, always by the body procedure (the azimuth is printed).
  virtual Echantillonneur SoleilLeverExact() = 0;
  // After the Sun searches of the row: the block holds what the last Sun sample left.
  virtual void FinSoleil(Définitions& d) = 0;
  // The Moon at 0 h + t, HauteurLeverCoucher; and at 0 h + 40 min + t at 10° W.
  virtual Echantillonneur Lune() = 0;
  virtual Echantillonneur LuneDixDegres() = 0;
};

std::unique_ptr<EchantillonsFeuille> FabriqueEchantillons(Définitions& d,
                                                          MethodeEchantillons methode);

// A sample whose shortcut altitude lies within this many degrees of the event line is computed
// again by the body procedure. The shortcut differs from the procedures by the interpolation of
// smooth geocentric places between whole hours (below 1e-7°) and by rounding.
inline constexpr double kMargeEchantillon = 2e-5;

// The Sun-and-Moon half with the given samples, while the day's hours' places (PlacesHoraires of
// InstantsHorairesDuJour) live on the thread (CalculeFeuilleQuotidienneSoleilLune makes both).
void CalculeFeuilleQuotidienneSoleilLuneAvec(Définitions& d, const SuiviFeuilleQuotidienne& suivi,
                                             EchantillonsFeuille& echantillons);

// For the tests: the Sun-and-Moon half computed with shared samples, each shortcut sample also
// computed by the body procedures; returns the largest difference of the two altitudes (degrees)
// among the samples within 1° of the event line, and counts them.
double EcartMaximalEchantillonsPartages(Définitions& d, long* nombre = nullptr);
