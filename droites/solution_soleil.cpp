#include "droites/solution_soleil.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "astronomie/angles.h"
#include "astronomie/calendrier.h"
#include "astronomie/horizon.h"
#include "astronomie/soleil.h"
#include "droites/arithmetique_visee.h"
#include "droites/cellules_visee.h"
#include "droites/preliminaires_visee.h"
#include "droites/reduction.h"
#include "droites/textes_visee.h"
#include "plateforme/runtime.h"

VariationDeclinaison VariationDeclinaisonSoleil(double d0, double d24, int minute, int seconde,
                                                int64_t aLHeure) {
  // 25 = 600 tenths of a minute a degree over 24 hours.
  return VariationDeclinaisonHoraire(d0, d24, 25.0, minute, seconde, aLHeure);
}

VariationDeclinaison VariationDeclinaisonHoraire(double debut, double fin, double dixiemesParDegre,
                                                 int minute, int seconde, int64_t aLHeure) {
  VariationDeclinaison v;
  // The sheet shows d rounded, and the correction is worked from that printed d (not from the
  // change truncated to the tenth), so that it is the printed d times the printed time.
  v.d = std::llabs(rt::EnEntier(dixiemesParDegre * (fin - debut)));
  v.correction = HeureRondeVisee{minute, seconde}.Correction(v.d);
  v.sens = fin > debut ? 1 : (fin < debut ? -1 : 0);
  // |D| grows when D moves away from 0: a declination of 0 (or no change) grows.
  v.croissante = v.sens == 0 || aLHeure == 0 || (aLHeure > 0) == (v.sens > 0);
  v.aLHeure = aLHeure;
  v.aLaVisee = aLHeure + v.sens * v.correction;
  return v;
}

double PremiereCorrectionSoleil(Définitions& d, float ho) {
  constexpr float demiDiametreMoyen = 16.0f / 60.0f;  // 16', as the single 0.26666668
  d.HauteurObservee = ho;
  CalculeRefractionObservee(d);
  const double refraction = d.TravailDouble1;
  const double depression = 0.0295 * std::sqrt(std::max(0.0, static_cast<double>(d.HauteurOeil)));
  const float hoRadians = static_cast<float>(ho * astro::PI / 180.0);
  const double parallaxe =
      std::cos(static_cast<double>(hoRadians)) * 6367.0 / 149597906.0 * 180.0 / astro::PI;
  const double c1 = demiDiametreMoyen - refraction - depression + parallaxe;
  return static_cast<double>(rt::EnEntier(600.0 * c1)) / 600.0;
}

namespace {

const char* BordSoleil(int16_t bord) { return bord == 0 ? "Bord inférieur" : "Bord supérieur"; }

void VideCellules(Définitions& d) {
  for (int c = PremiereCelluleSoleil; c <= DerniereCelluleSoleil; ++c) d.CellulesTexte[c].clear();
}

// The data of the sight, the same texts in the statement and in the solution, with the date
// formatted afresh.
void EcritDonneesSoleil(Définitions& d) {
  d.JourJulien = d.DateHeureExercice;
  FormateDateHeure(d);
  EcritDonneesVisee(d, EnonceSoleil, d.DateTexte,
                    std::string("Soleil, ") + BordSoleil(d.BordObserve));
}

}  // namespace

void RemplitEnonceSoleil(Définitions& d) {
  VideCellules(d);
  RestaureHauteurInstrumentale(d);
  EcritDonneesSoleil(d);
  EcritHeureRondeEnonce(d, EnonceSoleil);
  for (const CelluleSoleil& c : CellulesSoleil)
    if (c.enonce != EcritRien && c.enonce != EcritDonnee)
      d.CellulesTexte[c.cellule] = GabaritVisee(c.enonce);
  d.SigneIntercept = 3;
  d.QuadrantAzimut = 5;
}

void RemplitCanevasViergeSoleil(Définitions& d) {
  VideCellules(d);
  for (const CelluleSoleil& c : CellulesSoleil)
    if (c.vierge != EcritRien) d.CellulesTexte[c.cellule] = GabaritVisee(c.vierge);
}

void CalculeSolutionSoleil(Définitions& d, const AfficheMessageDroite& affiche) {
  auto& cellules = d.CellulesTexte;
  RestaureHauteurInstrumentale(d);
  EcritDonneesSoleil(d);

  // AHvo at the whole hour, the observer at Greenwich.
  const HeureRondeVisee heure = PlaceALHeureRondeGreenwich(d);
  CalculeSoleil(d);
  const int64_t ahvoHeure = DixiemesVisee(d.AngleHoraireLocal);
  cellules[103] = TexteAngleHoraireVisee(DegresVisee(ahvoHeure));

  // Increment for the minutes and seconds, 15° an hour; AHvo at the sight is the sum of the
  // two lines, as the sheet adds them (it may pass 360°).
  InstantDeLaVisee(d);
  const int64_t increment = heure.Increment(IncrementHoraireSoleil);
  cellules[104] = TexteIncrementVisee(DegresViseeSimple(increment));
  const int64_t ahvo = ahvoHeure + increment;
  cellules[105] = TexteAngleHoraireVisee(DegresVisee(ahvo));
  const int64_t ahvg = AngleHoraireLocalDixiemes(ahvo, DixiemesPosition(d.LongitudeEstimee));
  d.AngleHoraireLocalExercice = DegresVisee(ahvg);
  cellules[106] = TexteAngleHoraireVisee(d.AngleHoraireLocalExercice);

  const int64_t declinaisonHeure = DeclinaisonALHeureRonde(d, CalculeSoleil);

  // d, from 0 h and 24 h UT of the day of the sight.
  InstantDeLaVisee(d);
  d.Heure = 0;
  d.Minute = 0;
  d.Seconde = 0;
  CalculeJourJulien(d);
  CalculeSoleil(d);
  const double d0 = d.Declinaison;
  d.DeclinaisonMemorisee = d0;
  d.Heure = 24;
  CalculeJourJulien(d);
  CalculeSoleil(d);
  const double d24 = d.Declinaison;

  // Correction of the declination for the minutes and seconds.
  InstantDeLaVisee(d);
  const VariationDeclinaison v =
      VariationDeclinaisonSoleil(d0, d24, heure.minute, heure.seconde, declinaisonHeure);
  cellules[16] = TexteVariationHoraire(v.d, v.croissante);
  cellules[18] = TexteVariationHoraire(v.correction, v.croissante);
  d.DeclinaisonExercice = DegresVisee(v.aLaVisee);
  cellules[19] = TexteDeclinaisonVisee(d.DeclinaisonExercice);

  // Observed altitude.
  cellules[20] = TexteLigneCollimation(d.Collimation);
  const int64_t ho =
      DixiemesVisee(d.HauteurInstrumentaleExercice) + DixiemesCollimation(d.Collimation);
  d.HauteurInstrumentaleExercice = DegresViseeSimple(ho);
  cellules[21] = TexteHauteurVisee(d.HauteurInstrumentaleExercice);
  d.HauteurSuffisante = d.HauteurInstrumentaleExercice < 7 ? FAUX : VRAI;

  // First and second corrections: the true altitude, the sum of the three lines.
  const int64_t c1 = DixiemesVisee(PremiereCorrectionSoleil(d, d.HauteurInstrumentaleExercice));
  cellules[22] = TextePremiereCorrection(DegresVisee(c1));
  const LigneSecondeCorrection c2 = SecondeCorrectionSoleil(d.Mois, d.BordObserve, 1);
  cellules[23] = c2.texte;
  const int64_t hv = ho + c1 + c2.dixiemes;
  d.HauteurInstrumentaleExercice = DegresViseeSimple(hv);
  cellules[24] = TexteHauteurVisee(d.HauteurInstrumentaleExercice);

  ReductionDieumegardBataille(d, affiche, ReductionSoleil);
}
