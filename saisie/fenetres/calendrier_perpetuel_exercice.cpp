#include "saisie/fenetres/calendrier_perpetuel_exercice.h"

#include <cmath>

#include "astronomie/calendrier.h"
#include "astronomie/delta_t.h"

namespace {

plateforme::Formulaire Modele(int contexte) {
  using namespace plateforme;
  Formulaire f{.nom = "CalendrierPerpetuelExercice",
               .titre = " Veltaris",
               .largeur = 6615,
               .hauteur = 3705,
               .aide = contexte,
               .cadre = CadreFenetre::Outil};
  // Tab order: OK, Annuler, the month list, the year box, the days.
  f.controles = CalendrierMensuel::RangeesBoutons(3240);
  const auto mois = CalendrierMensuel::RangeesMois();  // the year box, then the month list
  f.controles.push_back(mois[1]);
  f.controles.push_back(mois[0]);
  for (const Controle& c : CalendrierMensuel::RangeesGrille()) f.controles.push_back(c);
  f.controles.push_back({.genre = GenreControle::Etiquette,
                         .nom = "Label2",
                         .place = {1800, 2760, 3015, 255},
                         .fond = RoleChamp,
                         .style = Bordure,
                         .alignement = Alignement::Centre});
  return f;
}

}  // namespace

CalendrierPerpetuelExercice::CalendrierPerpetuelExercice(Définitions& d, QWidget* proprietaire)
    : CalendrierMensuel(Modele(d.ContexteAideCourant), d, "Label2", fermetureEnCours_,
                        proprietaire) {
  for (int i = 0; i < 7; ++i) Label1[i] = Etiquette(QStringLiteral("Label1(%1)").arg(i));
  Label2 = Etiquette(QStringLiteral("Label2"));
}

void CalendrierPerpetuelExercice::Activation() {
  plateforme::Dialogue::Activation();
  d_.JourJulien = d_.DateHeureExercice;
  d_.PremiereActivation = VRAI;
  fermetureEnCours_ = FAUX;
  d_.AnneeValidee = FAUX;
  // The exercise's time of day is kept for OK; the grid works on 0 h of its day.
  CalculeDateCalendrier(d_);
  d_.HeureConservee = d_.Heure;
  d_.MinuteConservee = d_.Minute;
  d_.SecondeConservee = static_cast<float>(d_.Seconde);
  d_.Heure = 0;
  d_.Minute = 0;
  d_.Seconde = 0;
  CalculeJourJulien(d_);
  d_.JourJulienAffiche = d_.JourJulien;
  Montre(d_.DateTexte);
}

void CalendrierPerpetuelExercice::Valide() {
  // The exercises' almanac runs from 1900 to 2100: the calendar refuses a year typed outside,
  // and this the date it opened on, when the exercise was dated outside.
  d_.JourJulien = d_.JourJulienAffiche;
  CalculeDateCalendrier(d_);
  if (d_.Annee < 1900 || d_.Annee > 2100) {
    RefuseAnnee();
    return;
  }
  d_.AnneeValidee = FAUX;
  d_.CalendrierValide = VRAI;
  d_.Heure = d_.HeureConservee;
  d_.Minute = d_.MinuteConservee;
  d_.Seconde = static_cast<int32_t>(std::nearbyint(d_.SecondeConservee));
  CalculeJourJulien(d_);
  d_.JourJulienMemorise = d_.JourJulien;
  d_.DateHeureExercice = d_.JourJulien;
  CalculeDeltaT(d_);
  done(QDialog::Accepted);
}
