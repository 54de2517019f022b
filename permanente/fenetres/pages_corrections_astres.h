// The two pages of the corrections of passage, rising and setting as data of the page engine,
// drawn from the cells of CalculeCorrectionsAstres (permanente/corrections_astres.h): the planet
// page and the Moon page, both from one layout (the entry column, 18 longitude columns, the
// rules with a thick one after the entry column). The supports differ by the left reference, the
// top of the headings and the row height, and on paper by the title, centred in capitals.
#pragma once

#include "astronomie/definitions.h"
#include "commun/fenetres/impression.h"
#include "commun/page.h"
#include "permanente/corrections_astres.h"
#include "plateforme/surface.h"

class QWidget;

namespace corrections_astres {

const PageDessin& PageCorrections(PageCorrectionsAstres page);
GeometriePage GeometrieCorrections(PageCorrectionsAstres page, SupportPage support);

// The printed design: 11695 x 11110 twips, portrait.
PageImprimee FormatPageCorrections();

void AfficheCorrectionsLune(plateforme::Surface& s, const Définitions& d);
void AfficheCorrectionsAstresErrants(plateforme::Surface& s, const Définitions& d);
// One job each through the print frame; ImpressionAbandonnee tells on return whether the run
// must stop.
void ImprimeCorrectionsLune(Définitions& d, QWidget* fenetre);
void ImprimeCorrectionsAstresErrants(Définitions& d, QWidget* fenetre);

}  // namespace corrections_astres
