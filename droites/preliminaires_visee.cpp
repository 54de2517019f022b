/*
 * Shared pieces of the altitude sight sheets, all working on one Définitions block. The block's
 * calendar fields are scratch: several functions here reset JourJulien from DateHeureExercice and
 * recompute those fields, overwriting what earlier calls left. Cell writers pass each sight cell
 * number through the body's mapping function, so one routine serves every body. Numeric helpers
 * return values in tenths, as the sheet prints them.
 */
#include "droites/preliminaires_visee.h"

#include <algorithm>
#include <cmath>

#include "astronomie/calendrier.h"
#include "astronomie/horizon.h"
#include "droites/arithmetique_visee.h"
#include "droites/cellules_visee.h"
#include "plateforme/runtime.h"

// Each row holds the blanks before the position, collimation and altitude texts, then the cell
// mapping.
const MembreEnonce EnonceSoleil{2, 6, 0, CelluleSimple};
const MembreEnonce EnonceEtoile{0, 6, 0, CelluleEtoile};
const MembreEnonce EnoncePlanete{0, 9, 2, CelluleSimple};
const MembreEnonce EnonceLune{0, 7, 0, CelluleSimple};
const MembreEnonce EnoncePolaire{0, 7, 0, CelluleEtoile};

void RestaureHauteurInstrumentale(Définitions& d) {
  d.HauteurInstrumentaleExercice = d.HauteurInstrumentaleInitiale;
  // The flag is only ever cleared here, never set back to true; a False left by an earlier step
  // stays.
  if (d.HauteurInstrumentaleExercice < 0) d.AstreAuDessusHorizon = FAUX;
}

void EcritDonneesVisee(Définitions& d, const MembreEnonce& membre, const std::string& date,
                       const std::string& astre) {
  auto cellule = [&](int c) -> std::string& { return d.CellulesTexte[membre.cellule(c)]; };
  d.JourJulien = d.DateHeureExercice;
  // Heure, Minute and Seconde, read just below, only hold the sight's time after this
  // recomputation.
  CalculeDateCalendrier(d);
  cellule(101) = TexteHeureMinuteSeconde(static_cast<int>(d.Heure), d.Minute, d.Seconde);
  cellule(2) = date;
  cellule(3) = TextePosition(d.LatitudeEstimee, Coordonnee::Latitude, membre.blancsPosition);
  cellule(4) = TextePosition(d.LongitudeEstimee, Coordonnee::Longitude, membre.blancsPosition);
  cellule(5) = TexteHauteurOeil(d.HauteurOeil);
  cellule(6) = TexteCollimation(d.Collimation, membre.blancsCollimation);
  cellule(7) = TexteHauteurVisee(d.HauteurInstrumentaleExercice, membre.blancsHauteur);
  cellule(102) = astre;
}

double HeureRondeVisee::FractionHeure() const { return minute / 60.0 + seconde / 3600.0; }

int64_t HeureRondeVisee::Increment(double degresParHeure) const {
  return DixiemesVisee(static_cast<float>(degresParHeure * FractionHeure()));
}

int64_t HeureRondeVisee::Correction(int64_t dixiemesParHeure) const {
  // Tenths times seconds over 3600: a half is exact in a double, and no other quotient comes
  // near one, so the rounding is that of the exact product.
  const double secondes = 60.0 * minute + seconde;
  // Example: 5 min 7 s is 307 s. A change of -12 tenths an hour gives 12 × 307 / 3600 ≈ 1.02,
  // which rounds to 1 tenth. The sign is dropped, so the result is never negative.
  return rt::EnEntier(std::fabs(static_cast<double>(dixiemesParHeure)) * secondes / 3600.0);
}

void InstantDeLaVisee(Définitions& d) {
  d.JourJulien = d.DateHeureExercice;
  CalculeDateCalendrier(d);
}

HeureRondeVisee PlaceALHeureRondeGreenwich(Définitions& d) {
  InstantDeLaVisee(d);
  // The minutes and seconds are saved before they are zeroed. CalculeJourJulien then rebuilds
  // JourJulien at the whole hour, with the observer at 0, 0.
  const HeureRondeVisee heure{d.Minute, d.Seconde};
  d.Minute = 0;
  d.Seconde = 0;
  d.LatitudeObservateur = 0;
  d.LongitudeObservateur = 0;
  CalculeJourJulien(d);
  return heure;
}

int64_t DeclinaisonALHeureRonde(Définitions& d, void (*calculeAstre)(Définitions&)) {
  PlaceALHeureRondeGreenwich(d);
  // The calendar fields are read back from the new Julian day before the body's procedure runs.
  CalculeDateCalendrier(d);
  calculeAstre(d);
  const int64_t declinaison = DixiemesVisee(d.Declinaison);
  d.CellulesTexte[14] = TexteHeureMinuteSeconde(static_cast<int>(d.Heure), {}, {});
  // Cell 15 is printed from the rounded tenths, so the text and the returned value always agree.
  d.CellulesTexte[15] = TexteDeclinaisonVisee(DegresVisee(declinaison));
  return declinaison;
}

void EcritHeureRondeEnonce(Définitions& d, const MembreEnonce& membre) {
  d.CellulesTexte[membre.cellule(14)] = TexteHeureMinuteSeconde(static_cast<int>(d.Heure), {}, {});
  d.CellulesTexte[membre.cellule(17)] = TexteHeureMinuteSeconde({}, d.Minute, d.Seconde);
}

LigneSecondeCorrection SecondeCorrectionSoleil(int mois, int16_t bord, int blancs) {
  // An out-of-range month is clamped: 0 reads January's row, 13 reads December's.
  const size_t i = static_cast<size_t>(std::clamp(mois, 1, 12) - 1);
  const SecondeCorrection& ligne = CorrectionMensuelleSoleil[i];
  const float minutes = bord == 0 ? ligne.inferieur : ligne.superieur;
  // Example: 0.27 minutes gives 2.7, which rounds to 3 tenths.
  const int64_t dixiemes = rt::EnEntier(rt::Arrondi(10.0f * minutes));
  return {minutes, dixiemes, TexteSecondeCorrection(dixiemes, blancs)};
}

double AngleHoraireLocalVisee(double ahao, float longitude) {
  double ahag = ahao - longitude;
  // Example: AHao 10 with longitude 30 gives -20, then 340. AHao 350 with longitude -20 gives 370,
  // then 10.
  if (ahag < 0) ahag += 360;
  if (ahag > 360) ahag -= 360;
  return ahag;
}

float CorrectionRefractionDepression(Définitions& d, float ho) {
  d.HauteurObservee = ho;
  CalculeRefractionObservee(d);
  // The refraction routine takes ho through the block, and its result comes back in the scratch
  // field TravailDouble1.
  const double refraction = d.TravailDouble1;
  // Example: a height of eye of 4 gives 0.0295 × 2 = 0.059° of dip.
  const double depression = 0.0295 * std::sqrt(std::max(0.0, static_cast<double>(d.HauteurOeil)));
  return static_cast<float>(-refraction - depression);
}

void VideCellulesVisee(Définitions& d, int premiere, int derniere) {
  // The range is inclusive; if premiere is greater than derniere, nothing is cleared.
  for (int c = premiere; c <= derniere; ++c) d.CellulesTexte[c].clear();
}

void EcritColonneCellules(Définitions& d, std::span<const LigneCellulesVisee> lignes,
                          ColonneCellules colonne) {
  for (const LigneCellulesVisee& l : lignes) {
    const char* texte = colonne == ColonneCellules::Vierge ? l.vierge : l.enonce;
    // A null text, such as a statement data cell, leaves the cell's current content untouched.
    if (texte) d.CellulesTexte[l.cellule] = texte;
  }
}
