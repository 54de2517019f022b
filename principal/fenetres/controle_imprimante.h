// The start-up printer check with its first-run configuration, and the entries of the main
// window's printer commands.
#pragma once

#include "astronomie/definitions.h"

class QWidget;

// At the end of the opening screen (owner: the opening screen) and from the command
// "Contrôle de l'&Imprimante" (owner: the main window): applies the stored print settings, or,
// when there are none or the printer refuses them, asks whether to configure printing and leads
// through the printer, format, quality, margins and double-sided dialogs, writes the settings
// once at the end and opens the test panel. With no printer installed nothing is shown and
// printing stays off.
void ContrôleImprimante(Définitions& d, QWidget* proprietaire);

// Its steps.
bool AppliqueParametresImpression(Définitions& d);
void ConfigureImpression(Définitions& d, QWidget* proprietaire);

// The printer commands of the main window, each opening its window modally with the main window
// as owner.
void OuvreMenuTestImpression(Définitions& d, QWidget* proprietaire);      // "&Test d'impression"
void OuvreMenuSelectionImprimante(Définitions& d, QWidget* proprietaire); // "&Sélection de l'imprimante"
void OuvreMenuFormatPapier(Définitions& d, QWidget* proprietaire);        // "&Format du papier"
void OuvreMenuMarges(Définitions& d, QWidget* proprietaire);              // "&Marges, en-têtes et pieds de page"
void OuvreMenuQualiteImpression(Définitions& d, QWidget* proprietaire);   // "&Qualité d'impression"
void OuvreMenuRectoVerso(Définitions& d, QWidget* proprietaire);          // "Impression &recto verso"

// Gives the print frame its margins dialog and test panel. Called once at start-up.
void InstalleReglagesImpression();
