// What the tests of the sights' worksheets read beyond tests/commun/traces_page.h: the line grid
// and the screen title.
#pragma once

#include <gtest/gtest.h>

#include <QString>

#include <vector>

#include "plateforme/surface.h"
#include "tests/commun/traces_page.h"

namespace essai_feuille {

// The y of line n of the worksheets' grid, the title at 0.
inline double Y(double ligne) { return 1230 + 205 * ligne; }

// The title of a screen sheet: at (x, 0), "MS Sans Serif" bold 10.
inline void AttendTitreEcran(const std::vector<plateforme::Trace>& traces, const QString& titre,
                             double x) {
  const plateforme::Trace* t = traces_page::Texte(traces, titre);
  ASSERT_NE(t, nullptr) << titre.toStdString();
  EXPECT_EQ(t->x1, x);
  EXPECT_EQ(t->y1, 0);
  EXPECT_TRUE(t->police.gras);
  EXPECT_EQ(t->police.taille, 10);
  EXPECT_EQ(t->police.nom, "MS Sans Serif");
}

}  // namespace essai_feuille
