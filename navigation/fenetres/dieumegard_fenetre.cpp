/*
 * Builds the Dieumegard tables window from a constant description handed to FenetreTableDemiPages.
 * dieumegard::CalculePage recomputes the cells of each page before it is shown or printed, and the
 * page functions draw and print them.
 */
#include "navigation/fenetres/dieumegard_fenetre.h"

#include "navigation/dieumegard.h"
#include "navigation/fenetres/pages_dieumegard.h"

namespace {

constexpr int ContexteAide = 27;

const TableDemiPages TablesDieumegard = {
    .nom = "Dieumegard",
    .titre = " Tables de Dieumegard",
    .aide = ContexteAide,
    .bulleImpression = "Imprimer les tables de Dieumegard",
    .bulleDefilement = "Défilement Vertical (PgUp/PgDn)",
    .ligneGarde = "Tables de Dieumegard",
    .nombrePages = dieumegard::NombrePages,
    // The drawing turns it into 30, or 25 in Table 3.
    .secondeMoitie = 1,
    .calculePage = dieumegard::CalculePage,
    .affichePage = dieumegard::AffichePage,
    .imprimePage = dieumegard::ImprimePage,
};

}  // namespace

Dieumegard::Dieumegard(Définitions& d, QWidget* proprietaire)
    : FenetreTableDemiPages(d, TablesDieumegard, proprietaire) {}
