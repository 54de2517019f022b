/*
 * Sets the interface colours in the program-wide block, writing one packed colour per role.
 */
#include "astronomie/definitions.h"

namespace {
// Red fills the low byte, green the next and blue the third. For example, Rvb(0, 0, 200) = 200 ×
// 65536 = 13107200, which BleuDe reads back as 200.
constexpr int32_t Rvb(int r, int v, int b) { return r + 256 * v + 65536 * b; }
}

void InitialiseCouleurs(Définitions& d) {
  // The table runs from 1 to 11, the same values as CouleurRole, so each role indexes its own
  // entry.
  d.CouleursInterface[CouleurFond] = Rvb(236, 233, 216);
  d.CouleursInterface[CouleurTexte] = Rvb(0, 0, 0);
  d.CouleursInterface[CouleurBordure] = Rvb(50, 50, 50);
  d.CouleursInterface[CouleurLegende] = Rvb(0, 0, 200);
  d.CouleursInterface[CouleurChamp] = Rvb(255, 255, 200);
  d.CouleursInterface[CouleurPage] = Rvb(255, 255, 255);
  d.CouleursInterface[CouleurFondProgression] = Rvb(255, 200, 200);
  d.CouleursInterface[CouleurProgression] = Rvb(255, 0, 0);
  d.CouleursInterface[CouleurTrame] = Rvb(230, 230, 230);
  d.CouleursInterface[CouleurZoneImprimable] = Rvb(128, 128, 128);
  d.CouleursInterface[CouleurNonVisible] = Rvb(150, 150, 150);
}
