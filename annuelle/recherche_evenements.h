// Rising, setting and twilight searches of the daily pages: fixed-step sampling of an event
// altitude E(t) (zero at the event), t in seconds after 0 h. The steps are part of the printed
// result (an azimuth is that of a 5-second sample, a Moon variation counts whole seconds), so
// they are not to be tuned. A printed time is the event's instant rounded to the nearest
// minute, placed inside the step that showed it (MinuteLaPlusProche).
// Pure C++: no Qt.
#pragma once

#include <cstdint>
#include <functional>

enum class SensEvenement { Montant, Descendant };

// One sample of the event altitude (degrees) with the body's azimuth at the same instant.
struct Echantillon {
  float hauteur = 0;
  double azimut = 0;
};
using Echantillonneur = std::function<Echantillon(int32_t t)>;

// -1, 0 or +1.
int16_t SigneDe(float e);

// A sample shows the event when the sign changes in the search's direction (a zero counts as the
// crossing): precedent * signe < 1 and precedent < 0 upward, > 0 downward.
bool MontreEvenement(int16_t precedent, int16_t signe, SensEvenement sens);

// One stage: samples debut, debut + pas, ... while t <= fin. Stops at the first sample that shows
// the event (`signePrecedent` keeps the sign from before it); otherwise `signePrecedent` follows
// every sample and `t` is the value after the last one.
// The grid instants over which the sign cannot change (PasSansChangement) are not sampled: the
// result is the same as sampling each one; the last instant of the grid is always sampled.
struct ResultatEtape {
  bool trouve = false;
  int32_t t = 0;
  Echantillon echantillon;  // of the sample that shows the event, or of the last sample
};
ResultatEtape EtapeRecherche(const Echantillonneur& E, int32_t debut, int32_t fin, int32_t pas,
                             SensEvenement sens, int16_t& signePrecedent);

// The skip bound of the searches (the events here, the meridian passages): the value a search
// watches, an event altitude or a passage's tested hour angle, changes by at most
// kVitesseMaximale degrees a second (the hour angle's 15.04°/h for the first point of Aries,
// the fastest; the Moon's declination and parallax add under 0.6°/h to its altitude). After a
// sample `distance` degrees from the nearest value where the sign changes, the next
// (distance - kMargeSaut) / kVitesseMaximale seconds keep its sign: returns the whole number of
// steps of `pas` seconds in them (0 within the margin, or for a distance that is no number).
inline constexpr double kVitesseMaximale = 16.0 / 3600;  // degrees a second
inline constexpr double kMargeSaut = 0.05;               // degrees
int64_t PasSansChangement(double distance, int32_t pas);

// Initial sign at 0 h. A value of exactly zero is taken again 20 s earlier, then 20 s earlier
// still, at most ten times (a body that stayed exactly on the line would otherwise hold the
// search for ever); a zero left after that is sign 0, which the next sample replaces.
// Returns the sample that gave the sign.
Echantillon SigneInitial(const Echantillonneur& E, int16_t& signePrecedent);
inline constexpr int kEssaisSigneInitial = 10;

// The minute (after 0 h) nearest to an event that the sample at t shows, the sample at
// t - pas being from before it (`signeAvant` its sign): the event lies in (t - pas, t]. Rounding
// needs only its side of each half minute (60 k + 30 s) in that step, which one more sample of
// the same event altitude there gives: the minute is that of the altitude's own zero, with no
// interpolation error. An event exactly on a half minute takes the even minute.
int32_t MinuteLaPlusProche(const Echantillonneur& E, int32_t t, int32_t pas, SensEvenement sens,
                           int16_t signeAvant);

// Sun or twilight event of the day: coarse stage every 20 s from 0 to 86 400, the event placed
// inside the step that showed it; with an azimuth, a refinement every 5 s over the 40 s before
// the coarse sample, whose samples come from `affinage` (the same altitude; it also gives the
// azimuth).
struct EvenementSoleil {
  bool trouve = false;
  int32_t t = 0;             // the coarse sample of the event (86 420 when none)
  int32_t minute = 0;        // the printed minute, when found
  bool auDessusInitial = false;  // E >= 0 at the initial sample
  bool azimutCalcule = false;
  double azimut = 0;
  int32_t secondeDebutAffinage = 0;
};
EvenementSoleil RechercheEvenementSoleil(const Echantillonneur& E, SensEvenement sens,
                                         bool avecAzimut, int16_t& signePrecedent,
                                         const Echantillonneur* affinage = nullptr);

// Moon event of the day: coarse stage every 208 s from 0 to 86 320, then every second from 209 s
// before to 209 s after where it stopped (or after 86 528 when it found nothing).
struct EvenementLune {
  bool trouve = false;
  int32_t t = 0;  // the second where the fine stage stopped (its last value + 1 when none)
  int32_t minute = 0;  // the printed minute, when found
  bool auDessusInitial = false;
};
EvenementLune RechercheEvenementLune(const Echantillonneur& E, SensEvenement sens,
                                     int16_t& signePrecedent);

// Variation of a Moon event for 10° of longitude: from the Greenwich event's second tEvenement,
// with `E10` sampling the instant 0 h + 40 min + t at 10° W: coarse every 208 s while
// t <= tEvenement + 3600, then every second around where it stopped. Returns t'' - tEvenement in
// seconds (negative when the event at 10° W comes earlier in local time). When the event at
// 10° W came more than 209 s earlier, the fine stage would see it at its first sample and stop
// there, giving -209 s for any earlier event; the search then steps back (every 208 s, up to an
// hour before the Greenwich event) and forward again second by second to find it.
int32_t VariationEvenementLune(const Echantillonneur& E10, SensEvenement sens,
                               int32_t tEvenement, int16_t& signePrecedent);
