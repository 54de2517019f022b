// The two wait windows of the star table: small modal windows that fill the cells while they
// are shown, with their progress bar, and close themselves.
//
// AttenteEtoiles: the whole table of the year Annee, for the star catalogue.
// AttenteListesEtoiles: only the identification cells of every star, for whoever reads a star's
// code, constellation or name from the table (the star-sight exercise and its star dialog). Run
// it before reading them, with the reading window as owner:
//
//     if (!AttenteListesEtoiles(d, this)) { /* the star file could not be read whole */ }
//     const std::string& code = d.CellulesTexte[catalogue::Cellule(n, catalogue::Lettre)];
//
// Both return once the window has closed, false when a record of the star file could not be
// read (its cells are then left as they were, or empty after the full table).
#pragma once

#include "astronomie/definitions.h"
#include "commun/fenetres/fenetre_attente.h"

class QWidget;

// Reads: Annee, NombreEtoiles, the star file. Writes every cell 0 to 6510 (catalogue_etoiles.h),
// the date variables of 31 December 12 h UT and the star and Sun results.
// The caption "Catalogue d'étoiles " and the year; the bar by Mois / 12.
bool AttenteEtoiles(Définitions& d, QWidget* proprietaire);

// Reads: NombreEtoiles, the star file. Writes +0 (number), +2 (the code as stored: "Alp1"),
// +4 (constellation) and +5 (name) of every star, nothing else.
// The caption "Droite de hauteur, étoile"; the bar by NumeroEtoile / NombreEtoiles.
bool AttenteListesEtoiles(Définitions& d, QWidget* proprietaire);

// The two windows' models: captions, and the bar's steps (12 months; one a star).
FenetreAttente::Modele ModeleAttenteEtoiles(const Définitions& d);
FenetreAttente::Modele ModeleAttenteListesEtoiles(const Définitions& d);
