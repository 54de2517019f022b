// Reading what a worksheet drew on the recording surface or printer: its lines, its boxes, the
// texts at a place.
#pragma once

#include <gtest/gtest.h>

#include <QString>

#include <vector>

#include "plateforme/surface.h"

namespace essai_feuille {

// The y of line n of the worksheets' grid, the title at 0.
inline double Y(double ligne) { return 1230 + 205 * ligne; }

// The calls of one kind, in drawing order.
inline std::vector<const plateforme::Trace*> DeGenre(const std::vector<plateforme::Trace>& traces,
                                                      plateforme::Trace::Genre genre) {
  std::vector<const plateforme::Trace*> r;
  for (const plateforme::Trace& t : traces)
    if (t.genre == genre) r.push_back(&t);
  return r;
}
inline std::vector<const plateforme::Trace*> Boites(const std::vector<plateforme::Trace>& traces) {
  return DeGenre(traces, plateforme::Trace::Genre::Boite);
}

// The texts drawn with their top-left corner at (x, y).
inline std::vector<QString> TextesA(const plateforme::SurfaceEnregistreuse& s, double x, double y) {
  std::vector<QString> r;
  for (const plateforme::Trace* t : s.Textes())
    if (t->x1 == x && t->y1 == y) r.push_back(t->texte);
  return r;
}

// The title of a screen sheet: at (x, 0), "MS Sans Serif" bold 10.
inline void AttendTitreEcran(const plateforme::SurfaceEnregistreuse& s, const QString& titre,
                             double x) {
  const plateforme::Trace* t = s.Texte(titre);
  ASSERT_NE(t, nullptr) << titre.toStdString();
  EXPECT_EQ(t->x1, x);
  EXPECT_EQ(t->y1, 0);
  EXPECT_TRUE(t->police.gras);
  EXPECT_EQ(t->police.taille, 10);
  EXPECT_EQ(t->police.nom, "MS Sans Serif");
}

}  // namespace essai_feuille
