// A sheet window (a blank worksheet, an exercise) looked at as it draws its sheet: what its picture
// shows at each scroll offset that its "Pg &Down" button reaches from the top of the sheet.
#pragma once

#include <gtest/gtest.h>

#include <QPushButton>

#include <vector>

#include "droites/fenetres/fenetre_feuille.h"
#include "tests/commun/releve_pages.h"

namespace vues_feuille {

// The screen pages drawn from the top of the sheet on show down to its lowest offset, each cut
// to what the picture shows (releve::PartieVisible); every offset a multiple of
// releve::MultipleDuDecalage. Its coordinates hold the offset: the pages are looked at where
// they were drawn (releve::DecalagesDocument).
inline std::vector<PageRelevee> VuesDefilees(RelevePages& releve, FenetreFeuille& w) {
  std::vector<PageRelevee> vues;
  if (!w.PageHaut || !w.PageBas) {
    ADD_FAILURE() << w.objectName().toStdString() << " : pas de boutons de défilement";
    return vues;
  }
  const auto prend = [&] {
    EXPECT_EQ(w.DecalagePage() % releve::MultipleDuDecalage, 0) << w.DecalagePage();
    for (PageRelevee& p : releve.Prend())
      if (!p.imprimee) vues.push_back(releve::PartieVisible(p));
  };
  // "Pg &Up" at the top draws the sheet again where it stands.
  for (int k = 0; k < 20 && w.DecalagePage() != 0; ++k) w.PageHaut->click();
  releve.Prend();
  w.PageHaut->click();
  prend();
  for (int k = 0; k < 20; ++k) {
    const int avant = w.DecalagePage();
    w.PageBas->click();
    if (w.DecalagePage() == avant) break;
    prend();
  }
  return vues;
}

}  // namespace vues_feuille
