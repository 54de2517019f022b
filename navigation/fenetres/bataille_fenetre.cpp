/*
 * Builds the Bataille tables window by handing a constant description to FenetreTableDemiPages,
 * which does the rest: titles, tooltips, help context, page count and bataille's page computation,
 * drawing and printing.
 */
#include "navigation/fenetres/bataille_fenetre.h"

#include "navigation/bataille.h"
#include "navigation/fenetres/pages_bataille.h"

namespace {

constexpr int ContexteAide = 28;

const TableDemiPages TablesBataille = {
    .nom = "Bataille",
    .titre = " Tables de Bataille",
    .aide = ContexteAide,
    .bulleImpression = "Imprimer les tables de Bataille",
    .bulleDefilement = "Défilement Vertical",
    .ligneGarde = "Tables de Bataille",
    .nombrePages = bataille::NombrePages,
    .secondeMoitie = 30,
    .calculePage = bataille::CalculePage,
    .affichePage = bataille::AffichePage,
    .imprimePage = bataille::ImprimePage,
};

}  // namespace

Bataille::Bataille(Définitions& d, QWidget* proprietaire)
    : FenetreTableDemiPages(d, TablesBataille, proprietaire) {}
