// The visible planets of a year: for each month, whether Venus, Mars, Jupiter and Saturn stand
// above the horizon of an observer on the equator at the Greenwich meridian at 18 h and 22 h UT
// on the 15th and at 2 h and 6 h UT on the 16th, and when one does, the constellation of the
// landmark nearest to it.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "astronomie/definitions.h"
#include "annuelle/reperes_constellation.h"

// The cells of the table: the date label of month m (1 to 12), and planet r (1 Venus, 2 Mars,
// 3 Jupiter, 4 Saturn) at instant j (0 for 18 h, 1 for 22 h, 2 for 2 h, 3 for 6 h). The
// computation fills them, the pages read them, through these two.
inline int CelluleMoisPlanetes(int m) { return 25 * m; }
inline int CellulePlaneteVisible(int m, int j, int r) { return 25 * m + 4 * j + r; }

// Planet positions computed for a year: 12 months x 4 instants x 4 planets.
inline constexpr int NombrePasPlanetesVisibles = 192;

// What the computation could not do, for the wait window to tell the user.
struct BilanPlanetesVisibles {
  // The landmark file could not be used (missing, unreadable or empty): why, in French.
  std::optional<std::string> erreurReperes;
  // Visible planets that no landmark named (none less than 90 degrees away).
  int planetesSansRepere = 0;
  // The French text of the message box; empty when all went well.
  std::string Message() const;
};

// Fills the cells of the visible-planets table of the year Annee.
// Cells 0 to 4000 are cleared; for month m = 1 to 12, cell 25 m holds "15 " and the month's
// name ("15 janvier"), and cells 25 m + 1 to 25 m + 16 the planets "Vénus", "Mars", "Jupiter",
// "Saturne" at 18 h UT on the 15th, then at 22 h, then at 2 h UT and 6 h UT on the 16th: "non
// visible" when HauteurObservee is below 0, otherwise the French name of the constellation of
// the nearest landmark (true angular separation, earlier record on a tie), or "visible" when
// there is no landmark to name it (then reported in the result).
// Delta T, the Sun and the landmarks' apparent places are those of 18 h UT on the 15th for
// the four instants of a month.
// progression(k) is called after each planet position, k = 1 to NombrePasPlanetesVisibles.
// Reads:  Annee; the landmark file.
// Writes: CellulesTexte; the observer (0, 0, 0 m); MouvementPropreAD, MouvementPropreDec (0);
//         Mois (13 on return), Jour, Heure, Minute, Seconde, JourJulien, DeltaT, SiecleJulien,
//         NomPlanete, ConstellationEtoile, the Sun, star and planet results (those of Saturn at
//         6 h UT on 16 December on return); NombreReperes and the three landmark arrays.
BilanPlanetesVisibles CalculePlanètesVisibles(Définitions& d,
                                              const std::function<void(int)>& progression,
                                              const std::filesystem::path& fichierReperes);
// The same with the installed landmark file.
BilanPlanetesVisibles CalculePlanètesVisibles(Définitions& d,
                                              const std::function<void(int)>& progression);

// The text of a planet's cell from what CalculePlanete left: "non visible" when HauteurObservee
// is below 0, otherwise the French name of the constellation of the landmark nearest to
// AscensionDroite, Declinaison among `reperes` (the landmarks at the instant), or "visible"
// with sansRepere set when no landmark is less than 90 degrees away.
// Reads:  HauteurObservee, AscensionDroite, Declinaison; AbreviationRepere of the landmark named.
// Writes: ConstellationEtoile (when a landmark is named).
std::string TextePlaneteParmi(Définitions& d, ReperesPrepares::Instant& reperes,
                              bool& sansRepere);
