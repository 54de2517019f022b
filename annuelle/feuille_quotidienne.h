// Computation of one daily page into the text cells: the Sun and the Moon (hourly table, rising,
// setting and twilight for 28 latitudes, footers), then the first point of Aries and the planets.
// Runs as the job of the wait window AttenteQuotidienne, or on its own (tests, benchmarks).
// Pure C++: no Qt.
//
// Cell map of the Sun-and-Moon half (cells 1 to 1000 are emptied first):
//   1                date text of the day
//   24 r + k         row r = 1 to 33, field k = 1 to 24: fields 1 to 13 the hourly table (rows
//                    1-6, 8-13, 15-20, 22-27 and 29 are hours 0 to 24; rows 7, 14, 21, 28 blank),
//                    fields 14 to 24 the latitude table (field 20 the label; rows 6, 12, 18, 24
//                    and 30 blank)
//   820, 821         Moon and Sun footers
// Cell map of the first point of Aries and planets (cells 1000 to 2000 are emptied first):
//   1000 + 15 q + k  row q = 0 to 28 (hours 0 to 24, rows 6, 13, 20, 27 blank), k = 0 hour,
//                    1 Aries, 2-4 Venus, 5-7 Mars, 8-10 Jupiter, 11-13 Saturn (hour angle,
//                    declination letter, declination)
//   1451 to 1466     four footer cells a planet: v and d, d alone, magnitude, parallax
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "astronomie/definitions.h"

// What the wait window lends the job: its caption and its progress bar (step k of 33, after
// each row of the Sun-and-Moon table). The window shows the hourglass pointer around the job.
struct SuiviFeuilleQuotidienne {
  std::function<void(const std::string&)> Legende;
  std::function<void(int)> ActualiseProgression;
};
inline constexpr int kEtapesFeuilleQuotidienne = 33;

// How the event searches get their samples. Directe computes every sample by the body
// procedures in the order the searches ask for them. Partagee computes the instants' geocentric
// places once for all latitudes and falls back on the body procedures wherever a sample lies
// close enough to the event line for the shortcut to matter: the cells are the same.
enum class MethodeEchantillons { Directe, Partagee };

// Sun and Moon half. Reads JourJulienAffiche, HauteurObservateur; writes cells 1 to 821, the
// caption; leaves LatitudeObservateur at 56° S, LongitudeObservateur 0, the date fields as
// CalculePhaseLune leaves them; overwrites DeltaT, SensEvenement, SignePrecedent,
// DeclinaisonReference, AngleHoraireReference, SecondeDebutAffinage and every body result.
void CalculeFeuilleQuotidienneSoleilLune(Définitions& d, const SuiviFeuilleQuotidienne& suivi = {},
                                         MethodeEchantillons methode = MethodeEchantillons::Partagee);

// First point of Aries and planets half. Reads JourJulienAffiche; writes cells 1000 to 1466;
// sets LongitudeObservateur to 0; overwrites DeltaT, the date fields, AngleHoraireReference,
// DeclinaisonReference, TravailSimple1, TravailSimple2 and every body result.
void CalculeFeuilleQuotidiennePointVernalPlanètes(Définitions& d);
// The same while the day's hours' places (PlacesHoraires of InstantsHorairesDuJour) live on the
// thread: the page makes them once for both halves.
void CalculeFeuilleQuotidiennePointVernalPlanètesAvec(Définitions& d);

// Puts the block at 0 h UT of the day shown: JourJulien = JourJulienAffiche, its DeltaT and the
// date fields.
void PoseJourAffiche(Définitions& d);

// Julian days (dynamical time) of the whole hours -48 h to 72 h of the day whose date fields and
// DeltaT the block holds, as the body procedures take them: the hours of the page's places, from
// which the places between them are interpolated (PlacesHoraires). Leaves the block as it found
// it.
std::vector<double> InstantsHorairesDuJour(Définitions& d);

// The wait window's whole job: both halves in turn.
void CalculeFeuilleQuotidienne(Définitions& d, const SuiviFeuilleQuotidienne& suivi = {},
                               MethodeEchantillons methode = MethodeEchantillons::Partagee);

// Footer texts of the page.
// The Moon's age at 0 h (days): "12,3 j        ", "  5,3 j        ", "  0,4 j        ".
std::string TexteAgeLune(float age);
// v of a planet (minutes of arc an hour, single precision) from its hour angles at 0 h and 24 h:
// the excess of the day's change over 360°, the change taken through 360° either way.
float VPlanete(float angleHoraire0, float angleHoraire24);
// Its text: "+" when v >= 0, " -" when negative for Venus (planete 0), "-" for the others.
std::string TexteVPlanete(int planete, float v);
// Magnitude at 12 h: "+", " -" or two blanks for zero, then the one-decimal text.
std::string TexteMagnitudePlanete(float m);

// Label of latitude row r (1 to 33), empty on the blank rows, and its latitude (degrees, south
// negative).
const char* EtiquetteLatitude(int r);
int LatitudeDeLigne(int r);
