// Reading what a worksheet drew on the recording surface or printer: its lines, its boxes, the
// texts at a place; a sheet printed on the recording printer.
#pragma once

#include <gtest/gtest.h>

#include <QString>

#include <memory>
#include <vector>

#include "astronomie/definitions.h"
#include "droites/fenetres/fenetre_feuille.h"
#include "plateforme/imprimantes.h"
#include "plateforme/surface.h"
#include "tests/commun/papier_a4.h"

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

// The sheet printed on its own on the recording printer, on A4 as the set-up stores it (11907 x
// 17010 twips) with the four margins `marge`: the printer's jobs.
inline std::vector<plateforme::ImprimanteEnregistreuse::Travail> ImprimeSurA4(
    Définitions& d, const PageFeuille& feuille, float marge) {
  auto imprimante = std::make_shared<plateforme::ImprimanteEnregistreuse>();
  plateforme::InstalleImprimantes({imprimante});
  PapierA4MargesDixMillimetres(d);
  d.LargeurPage = 11907;
  d.HauteurPage = 17010;
  d.MargeGauche = d.MargeDroite = d.MargeEnTete = d.MargePiedDePage = marge;
  feuille.Imprime(d, nullptr);
  plateforme::RetablitImprimantes();
  return imprimante->travaux;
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
