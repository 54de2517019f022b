#include "annuelle/recherche_evenements.h"

#include <algorithm>
#include <cmath>

int16_t SigneDe(float e) { return static_cast<int16_t>(e > 0 ? 1 : (e < 0 ? -1 : 0)); }

bool MontreEvenement(int16_t precedent, int16_t signe, SensEvenement sens) {
  if (precedent * signe >= 1) return false;
  return sens == SensEvenement::Montant ? precedent < 0 : precedent > 0;
}

int64_t PasSansChangement(double distance, int32_t pas) {
  const double loin = distance - kMargeSaut;
  if (!(loin > 0)) return 0;
  return static_cast<int64_t>(std::min(loin / kVitesseMaximale / pas, 1e9));
}

ResultatEtape EtapeRecherche(const Echantillonneur& E, int32_t debut, int32_t fin, int32_t pas,
                             SensEvenement sens, int16_t& signePrecedent) {
  ResultatEtape r;
  // The last instant of the grid is always sampled: when nothing is found, its sample is the
  // one returned, and the samplers keep what their last sample left.
  const int32_t dernier = fin >= debut ? debut + (fin - debut) / pas * pas : debut;
  int32_t t = debut;
  while (t <= fin) {
    r.echantillon = E(t);
    const int16_t s = SigneDe(r.echantillon.hauteur);
    if (MontreEvenement(signePrecedent, s, sens)) {
      r.trouve = true;
      r.t = t;
      return r;
    }
    signePrecedent = s;
    const int64_t sauts =
        PasSansChangement(std::fabs(static_cast<double>(r.echantillon.hauteur)), pas);
    int64_t suivant = t + (sauts + 1) * static_cast<int64_t>(pas);
    if (t < dernier && suivant > dernier) suivant = dernier;
    t = suivant > fin ? dernier + pas : static_cast<int32_t>(suivant);
  }
  r.t = t;
  return r;
}

Echantillon SigneInitial(const Echantillonneur& E, int16_t& signePrecedent) {
  Echantillon e = E(0);
  for (int essai = 1; essai <= kEssaisSigneInitial && e.hauteur == 0; ++essai) e = E(-20 * essai);
  signePrecedent = SigneDe(e.hauteur);
  return e;
}

int32_t MinuteLaPlusProche(const Echantillonneur& E, int32_t t, int32_t pas, SensEvenement sens,
                           int16_t signeAvant) {
  // The event lies in (debut, fin); each half minute inside is sampled to see which side it is.
  double debut = t - pas, fin = t;
  const int32_t premiere = 60 * static_cast<int32_t>(std::floor((t - pas - 30) / 60.0)) + 90;
  for (int32_t demi = premiere; demi <= t; demi += 60) {
    const float h = E(demi).hauteur;
    if (h == 0) return static_cast<int32_t>(std::nearbyint(demi / 60.0));
    if (MontreEvenement(signeAvant, SigneDe(h), sens)) {
      fin = demi;
      break;
    }
    debut = demi;
  }
  // No half minute lies strictly inside (debut, fin): every instant there has the same minute.
  return static_cast<int32_t>(std::floor((debut + fin) / 120 + 0.5));
}

EvenementSoleil RechercheEvenementSoleil(const Echantillonneur& E, SensEvenement sens,
                                         bool avecAzimut, int16_t& signePrecedent,
                                         const Echantillonneur* affinage) {
  EvenementSoleil ev;
  ev.auDessusInitial = SigneInitial(E, signePrecedent).hauteur >= 0;
  const ResultatEtape grossiere = EtapeRecherche(E, 0, 86400, 20, sens, signePrecedent);
  ev.trouve = grossiere.trouve;
  ev.t = grossiere.t;
  if (ev.trouve) ev.minute = MinuteLaPlusProche(E, ev.t, 20, sens, signePrecedent);
  if (avecAzimut && ev.trouve) {
    // The azimuth of the 5-second sample that shows the event (of the last one, t, if none).
    ev.secondeDebutAffinage = ev.t - 40;
    const Echantillonneur& F = affinage ? *affinage : E;
    signePrecedent = SigneDe(F(ev.secondeDebutAffinage).hauteur);
    const ResultatEtape fine =
        EtapeRecherche(F, ev.secondeDebutAffinage, ev.t, 5, sens, signePrecedent);
    ev.azimutCalcule = true;
    ev.azimut = fine.echantillon.azimut;
  }
  return ev;
}

EvenementLune RechercheEvenementLune(const Echantillonneur& E, SensEvenement sens,
                                     int16_t& signePrecedent) {
  EvenementLune ev;
  ev.auDessusInitial = SigneInitial(E, signePrecedent).hauteur >= 0;
  const ResultatEtape grossiere = EtapeRecherche(E, 0, 86400, 208, sens, signePrecedent);
  const ResultatEtape fine =
      EtapeRecherche(E, grossiere.t - 209, grossiere.t + 209, 1, sens, signePrecedent);
  ev.trouve = grossiere.trouve || fine.trouve;
  ev.t = fine.t;
  if (ev.trouve) ev.minute = MinuteLaPlusProche(E, ev.t, 1, sens, signePrecedent);
  return ev;
}

int32_t VariationEvenementLune(const Echantillonneur& E10, SensEvenement sens,
                               int32_t tEvenement, int16_t& signePrecedent) {
  const int16_t avant = signePrecedent;  // the sign from before the event
  const ResultatEtape grossiere =
      EtapeRecherche(E10, tEvenement, tEvenement + 3600, 208, sens, signePrecedent);
  const int32_t debutFine = grossiere.t - 209;
  const ResultatEtape fine =
      EtapeRecherche(E10, debutFine, grossiere.t + 209, 1, sens, signePrecedent);
  if (!(grossiere.trouve && grossiere.t == tEvenement && fine.trouve && fine.t == debutFine))
    return fine.t - tEvenement;
  // The event at 10° W had already come when the fine stage began: its first sample shows it,
  // and the variation would stop at -209 s whatever its size. Step back every 208 s (up to an
  // hour) to a sample from before the event, then forward every second to the event.
  int32_t t = debutFine;
  while (t > tEvenement - 3600) {
    t -= 208;
    if (!MontreEvenement(avant, SigneDe(E10(t).hauteur), sens)) break;
  }
  signePrecedent = avant;
  const ResultatEtape retour = EtapeRecherche(E10, t, debutFine, 1, sens, signePrecedent);
  return retour.t - tEvenement;
}
