// The labels of the Mercator grid as the navigator reads them, on the plots of the line of
// position and on the plotting sheet, on screen and on paper: over a sweep of positions, scales
// and papers, no label's opaque cell lies on another label, and every label stands whole inside
// the plotting area. The cells are those the surfaces measured with the font they draw in.
#include <gtest/gtest.h>

#include <QDialog>
#include <QRectF>
#include <QString>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "canevas/fenetres/mercator.h"
#include "canevas/fenetres/trace_droite.h"
#include "commun/fenetres/interface.h"
#include "plateforme/boite_image.h"
#include "plateforme/imprimantes.h"
#include "plateforme/twips.h"
#include "tests/commun/bloc.h"
#include "tests/commun/releve_pages.h"

using namespace plateforme;

namespace {

// A paper of the sweep: its format code and size in twips, portrait. The plot is printed turned,
// at the scale the page allows (A5 0.75, A4 1.25, A3 1.75: labels of 6, 10 and 14 points).
struct Papier {
  int16_t code;
  int32_t largeur, hauteur;
};
constexpr Papier Papiers[] = {{11, 8391, 11906}, {9, 11906, 16838}, {8, 16838, 23811}};

// What is wrong with the labels of one drawn grid: a label's cell on another's, or out of the
// plotting area (M from each edge of the W x H frame).
struct Fautes {
  int superposees = 0, dehors = 0, longitudes = 0;
  std::string texte;
};
Fautes FautesEtiquettes(const PageRelevee& page, double M) {
  const double W = page.imprimee ? 12000 : 10607, H = page.imprimee ? 8485 : 7500;
  const QRectF zone(M, M, W - 2 * M, H - 2 * M);
  std::vector<const Trace*> etiquettes;
  for (const Trace& t : page.traces)
    if (t.genre == Trace::Genre::Texte) etiquettes.push_back(&t);
  Fautes f;
  const auto cellule = [](const Trace* t) { return QRectF(t->x1, t->y1, t->x2, t->y2); };
  const auto decrit = [&](const Trace* t) {
    const QRectF c = cellule(t);
    return "« " + t->texte.toStdString() + " » (" + std::to_string(std::lround(c.left())) + ".." +
           std::to_string(std::lround(c.right())) + " x " + std::to_string(std::lround(c.top())) +
           ".." + std::to_string(std::lround(c.bottom())) + ")";
  };
  for (size_t i = 0; i < etiquettes.size(); ++i) {
    if (etiquettes[i]->x1 > 2 * M) ++f.longitudes;
    if (!releve::Contient(zone, cellule(etiquettes[i]))) {
      ++f.dehors;
      f.texte += decrit(etiquettes[i]) + " hors de la zone du canevas ; ";
    }
    for (size_t j = i + 1; j < etiquettes.size(); ++j)
      if (releve::Croisent(cellule(etiquettes[i]), cellule(etiquettes[j]))) {
        ++f.superposees;
        f.texte += decrit(etiquettes[j]) + " sur " + decrit(etiquettes[i]) + " ; ";
      }
  }
  return f;
}

// The grids drawn since the last call, screen and paper apart, those at fault, the labels over
// another and those out of the area; the first fault with what drew it.
struct Bilan {
  int grilles[2] = {}, fautives[2] = {}, superposees = 0, dehors = 0;
  // The longitude labels written, and the fewest on one grid: a grid keeps some (its ruled
  // columns stand at most some 0.35 of its width apart, so one is clear of both sides).
  int longitudes = 0, moinsDeLongitudes = 1000;
  std::string premiere;

  void Releve(RelevePages& releve, double M, const std::string& quoi) {
    for (const PageRelevee& page : releve.Prend()) {
      const int papier = page.imprimee ? 1 : 0;
      ++grilles[papier];
      const Fautes f = FautesEtiquettes(page, M);
      longitudes += f.longitudes;
      moinsDeLongitudes = std::min(moinsDeLongitudes, f.longitudes);
      if (f.texte.empty()) continue;
      superposees += f.superposees;
      dehors += f.dehors;
      if (++fautives[papier] == 1 && fautives[1 - papier] == 0)
        premiere = quoi + (papier ? ", papier : " : ", écran : ") + f.texte;
    }
  }
  int Fautives() const { return fautives[0] + fautives[1]; }
  std::string Texte() const {
    return std::to_string(fautives[0]) + " grilles fautives sur " + std::to_string(grilles[0]) +
           " à l'écran, " + std::to_string(fautives[1]) + " sur " + std::to_string(grilles[1]) +
           " sur papier ; " + std::to_string(longitudes) + " étiquettes de longitude ; " +
           std::to_string(superposees) + " étiquettes sur une autre, " +
           std::to_string(dehors) + " hors de la zone ; la première : " + premiere;
  }
};

class EtiquettesGrille : public BlocNeuf {
 protected:
  void SetUp() override {
    InitialiseCouleurs(d);
    imprimante = std::make_shared<ImprimanteEnregistreuse>();
    InstalleImprimantes({imprimante});
    d.ImprimanteConfiguree = VRAI;
    d.CodeQualiteImpression = -4;
    d.MargeGauche = d.MargeDroite = d.MargeEnTete = d.MargePiedDePage = 567;
  }
  void TearDown() override { RetablitImprimantes(); }
  void PrendPapier(const Papier& p) {
    d.CodeFormatPapier = p.code;
    d.LargeurPage = p.largeur;
    d.HauteurPage = p.hauteur;
  }
  std::shared_ptr<ImprimanteEnregistreuse> imprimante;
  std::mt19937 hasard{88};
  int Entre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(hasard); }
};

// 1,600 plots, each shown in an exercise window's picture box and printed: positions to the
// whole minute up to 70° either side, intercepts to the tenth from 0 to 22.7' (every scale from
// 10' to 60'), one of three papers. The sight of the first row is one whose top ruled row lies
// near the top edge, its label moved into the corner (L 52°35' S, G 139°08' W, 7.9').
TEST_F(EtiquettesGrille, TracesDeLaDroiteSurEcranEtSurPapier) {
  QDialog fenetre;
  fenetre.resize(Pixels(11910), Pixels(8205));
  auto* picture1 = new BoiteImage(&fenetre);
  picture1->FixeTaille(11895, 7915);
  d.MargeCarte = 100;
  d.ModeSolution = VRAI;
  Bilan bilan;
  RelevePages releve;
  for (int n = 0; n < 1600; ++n) {
    if (n == 0) {
      d.LatitudeEstimee = -(52 + 35 / 60.0f);
      d.LongitudeEstimee = 139 + 8 / 60.0f;
      d.Intercept = 7.9f;
      d.AzimutVrai = 329.5f;
    } else {
      d.LatitudeEstimee = static_cast<float>(Entre(-70 * 60, 70 * 60)) / 60.0f;
      d.LongitudeEstimee = static_cast<float>(Entre(-180 * 60, 180 * 60)) / 60.0f;
      d.Intercept = static_cast<float>(Entre(-227, 227)) / 10.0f;
      d.AzimutVrai = static_cast<float>(Entre(0, 3599)) / 10.0f;
    }
    PrendPapier(Papiers[n % 3]);
    const std::string quoi = "L " + std::to_string(d.LatitudeEstimee) + " G " +
                             std::to_string(d.LongitudeEstimee) + " intercept " +
                             std::to_string(d.Intercept);
    ASSERT_TRUE(AfficheTraceDroite(d, *picture1)) << quoi;
    picture1->Cls();  // ends the page
    ImprimeTraceDroite(d, &fenetre);
    ASSERT_EQ(d.ImpressionAbandonnee, FAUX) << quoi;
    bilan.Releve(releve, d.MargeCarte, quoi);
  }
  EXPECT_EQ(bilan.grilles[0], 1600);
  EXPECT_EQ(bilan.grilles[1], 1600);
  EXPECT_EQ(bilan.Fautives(), 0) << bilan.Texte();
  EXPECT_GE(bilan.moinsDeLongitudes, 1);
}

// The plotting sheet as the user turns its bars: every sheet drawn on the way, and one printed
// now and then, on each paper.
TEST_F(EtiquettesGrille, CanevasDeMercatorSurEcranEtSurPapier) {
  Mercator w(d, nullptr);
  Bilan bilan;
  RelevePages releve;
  for (int n = 0; n < 300; ++n) {
    switch (Entre(0, 3)) {
      case 0: w.VScroll1->setValue(Entre(0, 70)); break;
      case 1: w.VScroll2->setValue(Entre(0, 60)); break;
      case 2: w.VScroll5->setValue(Entre(0, 60)); break;
      default: w.VScroll7->setValue(Entre(10, 60)); break;
    }
    if (n % 10 == 0) {
      w.VScroll3->setValue(Entre(0, 1));
      w.VScroll4->setValue(Entre(0, 180));
      w.VScroll6->setValue(Entre(0, 1));
      PrendPapier(Papiers[n / 10 % 3]);
      w.ImprimeCanevas();
      ASSERT_EQ(d.ImpressionAbandonnee, FAUX);
    }
    const auto texte = [](const QLabel* l) { return l->text().toStdString(); };
    bilan.Releve(releve, d.MargeCarte,
                 "L " + texte(w.Label4) + texte(w.Label5) + texte(w.Label6) + " G " +
                     texte(w.Label7) + texte(w.Label8) + texte(w.Label9) + " extension " +
                     texte(w.Label10));
  }
  EXPECT_GE(bilan.grilles[0], 300);
  EXPECT_EQ(bilan.grilles[1], 30);
  EXPECT_EQ(bilan.Fautives(), 0) << bilan.Texte();
  EXPECT_GE(bilan.moinsDeLongitudes, 1);
}

}  // namespace
