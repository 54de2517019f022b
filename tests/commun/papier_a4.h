// The paper of the printing tests: A4 (210 x 297 mm, in twips), margins of 10 mm, high quality,
// on a printer taken as configured.
#pragma once

#include "astronomie/definitions.h"

inline void PapierA4MargesDixMillimetres(Définitions& d) {
  d.ImprimanteConfiguree = VRAI;
  d.CodeFormatPapier = 9;
  d.CodeQualiteImpression = -4;
  d.LargeurPage = 11906;
  d.HauteurPage = 16838;
  d.MargeGauche = d.MargeDroite = d.MargeEnTete = d.MargePiedDePage = 567;
}
