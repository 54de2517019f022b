// The data entry of the great-circle route: EntreeOrtho, a member of the exercise entry window
// (saisie/fenetres/entree_exercice.h) with only the four positions of the route, departure on the
// left and arrival on the right, latitudes above longitudes. The departure is the estimated
// position of the sight exercises (their own dialogs), the arrival has its two dialogs, members of
// the coordinate dialog (saisie/fenetres/dialogue_coordonnee.h) on LatitudeArrivee and
// LongitudeArrivee. No date, no random altitude: "&Appliquer" sets only SaisieValidee; a key on
// the arrival-longitude button opens its dialog once.
//
// Opening: OuvreModal(new EntreeExercice(MembreEntreeOrtho(), d, proprietaire), proprietaire);
// the arrival dialogs: OuvreModal(new DialogueCoordonnee(MembreLatitudeArrivee, d, proprietaire),
// proprietaire), and the caller shows LatitudeArrivee again, however the dialog closed.
#pragma once

#include "saisie/fenetres/dialogue_coordonnee.h"
#include "saisie/fenetres/entree_exercice.h"

// "Choix de la latitude du lieu d'arrivée": 0° to 70° 59', N or S, into LatitudeArrivee.
extern const MembreCoordonnee MembreLatitudeArrivee;
// "Choix de la longitude du lieu d'arrivée": 0° to 180° 59', W or E, into LongitudeArrivee.
extern const MembreCoordonnee MembreLongitudeArrivee;

// " Calcul de route orthodromique : saisie des données", help context 51.
MembreEntree MembreEntreeOrtho();
