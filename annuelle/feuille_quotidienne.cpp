/*
 * Fills the text cells of the daily sheet for the block's displayed day: 24 cells a row, row r
 * field k at 24 r + k. Cell 1 holds the date, and cells 820 and 821 hold the Moon and Sun footers.
 * Hourly rows give Greenwich hour angle, declination, v, d and parallax of the Sun and Moon.
 * Latitude rows give sunrise, sunset, twilights and moonrise and moonset with their variation for
 * 10° W, searched in samples built for each latitude. Everything passes through the shared block:
 * each instant is set in Heure/Seconde, turned into a Julian day, then the Sun or Moon routine
 * overwrites the block's angles, so each step reads them before the next computation.
 */
#include "annuelle/feuille_quotidienne.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "astronomie/calendrier.h"
#include "astronomie/delta_t.h"
#include "annuelle/echantillons_feuille.h"
#include "astronomie/lune.h"
#include "astronomie/phase_lune.h"
#include "annuelle/recherche_evenements.h"
#include "plateforme/runtime.h"
#include "astronomie/soleil.h"
#include "astronomie/theories.h"
#include "commun/textes_nombres.h"

namespace {

constexpr double kPi = 3.14159265358979;

// Indexed by row 0 to 33; an empty label makes the row a spacer between latitude groups, and rows
// 22 onward are south.
const char* const kEtiquettes[34] = {
    "",     "70 N", "68  ", "66  ", "64  ", "62 N", "",     "60 N", "58  ", "56  ", "54  ", "52 N",
    "",     "50 N", "45  ", "40  ", "35  ", "30 N", "",     "20 N", "10 N", " 0    ", "10 S",
    "20 S", "",     "30 S", "35  ", "40  ", "45  ", "50 S", "",     "52 S", "54  ", "56 S"};

// Rows 1 to 33 reach at most cell 24 × 33 + 24 = 816, under the footer cells 820 and 821.
std::string& Champ(Définitions& d, int r, int k) { return d.CellulesTexte[24 * r + k]; }

// Date fields of the day are set; the instant is 0 h + heure + seconde.
void PoseInstant(Définitions& d, float heure, int32_t seconde) {
  d.Heure = heure;
  d.Minute = 0;
  d.Seconde = seconde;
  CalculeJourJulien(d);
}

void Soleil(Définitions& d, float heure) {
  PoseInstant(d, heure, 0);
  CalculeSoleil(d);
}
void Lune(Définitions& d, float heure) {
  PoseInstant(d, heure, 0);
  CalculeLune(d);
}

// Hourly part of row r (1 to 29).
void LigneHoraire(Définitions& d, int r, LettresHemisphere& lettresSoleil,
                  LettresHemisphere& lettresLune) {
  // Rows 7, 14, 21 and 28 are spacers. Otherwise h = r − r/7 − 1 maps rows to hours 0 to 24: row 1
  // → 0, row 8 → 6, row 22 → 18, row 29 → 24.
  if (r % 7 == 0) {
    Champ(d, r, 1) = "   ";
    return;
  }
  const int h = r - r / 7 - 1;
  const float heure = static_cast<float>(h);
  // Rows 1, 8, 15, 22 and 29 open a group, so the hemisphere letters are given the first row of
  // each group.
  const bool debutGroupe = (r % 7 == 1);
  Champ(d, r, 1) = " " + DeuxChiffres(h) + " ";

  Soleil(d, heure);
  Champ(d, r, 2) = TexteAngle(d.AngleHoraireGreenwich, ChampDegres::AngleHoraire);
  lettresSoleil.Pose(Champ(d, r, 4), debutGroupe, d.Declinaison);
  Champ(d, r, 5) = TexteAngle(std::fabs(d.Declinaison), ChampDegres::Declinaison);
  Champ(d, r, 6) = TexteMinutes(std::fabs(d.Declinaison), ChampDegres::Declinaison);

  // The Moon of the next hour (for v and d), then of the hour.
  Lune(d, heure + 1);
  // The Moon of h + 1 must be computed first and saved in the reference fields: the second call,
  // at h, overwrites the block's angles that this row prints.
  d.AngleHoraireReference = static_cast<float>(d.AngleHoraireGreenwich);
  d.DeclinaisonReference = static_cast<float>(d.Declinaison);
  Lune(d, heure);
  Champ(d, r, 7) = TexteAngle(d.AngleHoraireGreenwich, ChampDegres::AngleHoraire);
  Champ(d, r, 8) = TexteMinutes(d.AngleHoraireGreenwich, ChampDegres::AngleHoraire);

  // v: the excess of the hour's change of hour angle over 14° 19'.
  float delta = static_cast<float>(d.AngleHoraireReference - d.AngleHoraireGreenwich);
  // Wraps across 360°: 350° at h and 4.5° at h + 1 give −345.5 + 360 = 14.5°.
  if (delta < 0) delta = delta + 360;
  // 14.3166666667° is 14° 19'. A change of 14.5° gives (14.5 − 14.31667) × 60 = 11.0', passed as
  // 110 tenths.
  const float v = static_cast<float>((delta - 14.3166666667) * 60);
  Champ(d, r, 3) = TexteDixiemes(rt::EnEntier(rt::Arrondi(v * 10)));

  lettresLune.Pose(Champ(d, r, 9), debutGroupe, d.Declinaison);
  Champ(d, r, 10) = TexteAngle(std::fabs(d.Declinaison), ChampDegres::Declinaison);
  Champ(d, r, 11) = TexteMinutes(std::fabs(d.Declinaison), ChampDegres::Declinaison);

  // d: change of declination over the hour, without sign.
  const int64_t d10 = rt::EnEntier(std::fabs(d.Declinaison - d.DeclinaisonReference) * 600);
  Champ(d, r, 12) = TexteDixiemes(d10);

  const int64_t hp = rt::EnEntier(rt::Arrondi(std::fabs(d.Parallaxe) * 600));
  Champ(d, r, 13) = "  " + TexteDeuxChiffres(hp);
}

// Latitude part of row r (1 to 33).
void LigneLatitude(Définitions& d, int r, EchantillonsFeuille& echantillons) {
  const std::string etiquette = kEtiquettes[r];
  Champ(d, r, 20) = etiquette;
  // Spacer rows keep an empty label and get no events.
  if (etiquette.empty()) return;
  d.LatitudeObservateur = static_cast<float>(LatitudeDeLigne(r) * kPi / 180);
  echantillons.NouvelleLatitude(d);

  // Sun: rising, morning twilight, setting, evening twilight.
  d.SensEvenement = 0;
  // The rising and setting searches share the refined sampler, and each returns the second its
  // refinement started from, which is stored in the block before the next search.
  const Echantillonneur affinage = echantillons.SoleilLeverExact();
  const auto lever = RechercheEvenementSoleil(echantillons.SoleilLever(), SensEvenement::Montant,
                                              true, d.SignePrecedent, &affinage);
  d.SecondeDebutAffinage = lever.secondeDebutAffinage;
  const auto aube = RechercheEvenementSoleil(echantillons.SoleilCrepuscule(),
                                             SensEvenement::Montant, false, d.SignePrecedent);
  d.SensEvenement = -1;
  const auto coucher =
      RechercheEvenementSoleil(echantillons.SoleilLever(), SensEvenement::Descendant, true,
                               d.SignePrecedent, &affinage);
  d.SecondeDebutAffinage = coucher.secondeDebutAffinage;
  const auto crepuscule = RechercheEvenementSoleil(
      echantillons.SoleilCrepuscule(), SensEvenement::Descendant, false, d.SignePrecedent);

  const char* horizonSoleil = lever.auDessusInitial ? "S.A.H." : "S.S.H.";
  Champ(d, r, 15) = lever.trouve ? TexteHeure(60.0 * lever.minute) : horizonSoleil;
  Champ(d, r, 16) = lever.trouve ? TexteAzimut(rt::EnEntier(lever.azimut)) : "  -  ";
  Champ(d, r, 14) = aube.trouve ? TexteHeure(60.0 * aube.minute) : "A.T.N.";
  // No sunset: the Sun stays on its side of 0 h, unless it rose during the day (the first day
  // of midnight sun), when it stays above.
  const bool dessusSansCoucher = coucher.auDessusInitial || lever.trouve;
  Champ(d, r, 18) = coucher.trouve ? TexteHeure(60.0 * coucher.minute)
                                   : (dessusSansCoucher ? "S.A.H." : "S.S.H.");
  Champ(d, r, 17) = coucher.trouve ? TexteAzimut(rt::EnEntier(coucher.azimut)) : "  -  ";
  Champ(d, r, 19) = crepuscule.trouve ? TexteHeure(60.0 * crepuscule.minute) : "C.T.N.";

  // Moon: rising, then setting, each with its variation for 10° W.
  echantillons.FinSoleil(d);
  for (const SensEvenement sens : {SensEvenement::Montant, SensEvenement::Descendant}) {
    const bool montant = sens == SensEvenement::Montant;
    // Rising fills fields 21 and 22, setting fields 23 and 24.
    const int kHeure = montant ? 21 : 23;
    const auto ev = RechercheEvenementLune(echantillons.Lune(), sens, d.SignePrecedent);
    if (ev.trouve) {
      Champ(d, r, kHeure) = TexteHeure(60.0 * ev.minute);
      const int32_t secondes =
          VariationEvenementLune(echantillons.LuneDixDegres(), sens, ev.t, d.SignePrecedent);
      // Seconds become tenths of a minute: 90 s → 90 × 10 / 60 = 15, shown as 1.5 minutes.
      Champ(d, r, kHeure + 1) = TexteDixiemes(rt::EnEntier(secondes * 10 / 60.0));
    } else {
      Champ(d, r, kHeure) = montant ? (ev.auDessusInitial ? " L.A.H." : " L.S.H.") : " P.D.C.";
      Champ(d, r, kHeure + 1) = "    -   ";
    }
    // Puts the hour and longitude back to 0 before the next direction or latitude.
    d.Heure = 0;
    d.LongitudeObservateur = 0;
  }
}

}  // namespace

std::string TexteAgeLune(float age) {
  const int64_t dixiemes = rt::EnEntier(rt::Arrondi(age * 10));
  std::string t = std::to_string(dixiemes);
  if (age < 1) t = "0" + t;
  if (age < 10) t = " " + t;
  t = t.substr(0, 2) + "," + t.substr(2) + " j        ";
  if (age < 10) t = " " + t;
  return t;
}

namespace {

// Only an exact quarter value gives a label; any other phase adds nothing to the footer.
const char* TextePhase(float phase) {
  if (phase == 0.0f) return "NL";
  if (phase == 0.25f) return "PQ";
  if (phase == 0.5f) return "PL";
  if (phase == 0.75f) return "DQ";
  return "";
}

void PiedsDePage(Définitions& d) {
  Soleil(d, 12);
  const std::string demiDiametreSoleil =
      TexteDeuxChiffres(rt::EnEntier(rt::Arrondi(d.DemiDiametre * 600)));
  Soleil(d, 0);
  d.DeclinaisonReference = static_cast<float>(d.Declinaison);
  Soleil(d, 24);
  // The Sun's declination at 0 h and 24 h, its change divided by 24, gives d per hour in tenths of
  // a minute.
  const int64_t dSoleil =
      rt::EnEntier(std::fabs(d.DeclinaisonReference - d.Declinaison) * 600 / 24);
  d.CellulesTexte[821] =
      "1/2 Diam.=" + demiDiametreSoleil + "   d=" + TexteUneDecimale(dSoleil);

  Lune(d, 12);
  const std::string demiDiametreLune =
      TexteDeuxChiffres(rt::EnEntier(rt::Arrondi(d.DemiDiametre * 600)));
  // Lune(d, 12) left the Julian day at noon, so the phase and age are computed from the displayed
  // day itself.
  d.JourJulien = d.JourJulienAffiche;
  CalculePhaseLune(d);
  d.CellulesTexte[820] = "1/2 Diam.=" + demiDiametreLune + "        Âge=" + TexteAgeLune(d.AgeLune) +
                         TextePhase(d.Phase);
}

}  // namespace

// Each sheet computation starts here, so Delta T and the calendar fields match the displayed day
// before any instant is set.
void PoseJourAffiche(Définitions& d) {
  d.JourJulien = d.JourJulienAffiche;
  CalculeDeltaT(d);
  CalculeDateCalendrier(d);
}

const char* EtiquetteLatitude(int r) { return (r >= 1 && r <= 33) ? kEtiquettes[r] : ""; }

int LatitudeDeLigne(int r) {
  const std::string e = EtiquetteLatitude(r);
  if (e.empty()) return 0;
  const int latitude = static_cast<int>(rt::Val(e.substr(0, 2)));
  // Rows 22 to 33 are south: row 22 "10 S" gives −10, row 21 " 0" gives 0, row 14 "45" gives 45.
  return r >= 22 ? -latitude : latitude;
}

// Gives 121 hourly instants, from 48 h before to 72 h after the day's 0 h, each with DeltaT / 1440
// added. The block fields that PoseInstant and the Julian-day routine may overwrite are saved
// first and restored after, so the caller's instant is unchanged.
std::vector<double> InstantsHorairesDuJour(Définitions& d) {
  const float heure = d.Heure;
  const int32_t minute = d.Minute, seconde = d.Seconde;
  const double jourJulien = d.JourJulien, travailDouble1 = d.TravailDouble1;
  const int16_t travailEntier1 = d.TravailEntier1, travailEntier2 = d.TravailEntier2;
  const float travailSimple1 = d.TravailSimple1;
  std::vector<double> instants;
  for (int h = -48; h <= 72; ++h) {
    PoseInstant(d, static_cast<float>(h), 0);
    instants.push_back(d.JourJulien + d.DeltaT / 1440.0);
  }
  d.Heure = heure;
  d.Minute = minute;
  d.Seconde = seconde;
  d.JourJulien = jourJulien;
  d.TravailDouble1 = travailDouble1;
  d.TravailEntier1 = travailEntier1;
  d.TravailEntier2 = travailEntier2;
  d.TravailSimple1 = travailSimple1;
  return instants;
}

namespace {

// The Sun-and-Moon half within the day's hours' places: its shared samples are made from them
// and from the day's Delta T.
void SoleilLuneDansLesPlaces(Définitions& d, const SuiviFeuilleQuotidienne& suivi,
                             MethodeEchantillons methode) {
  auto echantillons = FabriqueEchantillons(d, methode);
  CalculeFeuilleQuotidienneSoleilLuneAvec(d, suivi, *echantillons);
}

}  // namespace

void CalculeFeuilleQuotidienneSoleilLune(Définitions& d, const SuiviFeuilleQuotidienne& suivi,
                                         MethodeEchantillons methode) {
  PoseJourAffiche(d);
  // heures lives until the function ends, over the whole Sun and Moon computation.
  const PlacesHoraires heures(InstantsHorairesDuJour(d));
  SoleilLuneDansLesPlaces(d, suivi, methode);
}

void CalculeFeuilleQuotidienneSoleilLuneAvec(Définitions& d, const SuiviFeuilleQuotidienne& suivi,
                                             EchantillonsFeuille& echantillons) {
  PoseJourAffiche(d);
  // Clears every row and both footers, so a spacer or an event not found leaves no text from the
  // previous day.
  for (int i = 1; i <= 1000; ++i) d.CellulesTexte[i].clear();
  FormateDateHeure(d);
  d.CellulesTexte[1] = d.DateTexte;
  // Both callbacks are optional; progress is reported with the row, 1 to 33.
  if (suivi.Legende) suivi.Legende("Calcul pour le " + EnMinuscules(d.DateTexte));
  d.LatitudeObservateur = 0;
  d.LongitudeObservateur = 0;

  LettresHemisphere lettresSoleil, lettresLune;
  // Rows 30 to 33 have latitudes but no hour.
  for (int r = 1; r <= 33; ++r) {
    if (r <= 29) LigneHoraire(d, r, lettresSoleil, lettresLune);
    LigneLatitude(d, r, echantillons);
    if (suivi.ActualiseProgression) suivi.ActualiseProgression(r);
  }
  PiedsDePage(d);
}

void CalculeFeuilleQuotidienne(Définitions& d, const SuiviFeuilleQuotidienne& suivi,
                               MethodeEchantillons methode) {
  // One set of hours' places serves both halves.
  PoseJourAffiche(d);
  // The planet and vernal-point half then fills its cells in the same block, after the Sun and
  // Moon cells.
  const PlacesHoraires heures(InstantsHorairesDuJour(d));
  SoleilLuneDansLesPlaces(d, suivi, methode);
  CalculeFeuilleQuotidiennePointVernalPlanètesAvec(d);
}
