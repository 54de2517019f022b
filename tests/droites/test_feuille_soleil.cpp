// The Sun's preliminary worksheet as page data: the blank and the filled sheet on screen at the
// three scroll offsets, their differences, the two mended cuts of the estimated position, and
// the printed pages on the recording printer.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "commun/fenetres/dessin_page.h"
#include "commun/fenetres/interface.h"
#include "droites/fenetres/canevas_soleil.h"
#include "droites/feuille_soleil.h"
#include "droites/solution_soleil.h"
#include "droites/textes_visee.h"
#include "plateforme/imprimantes.h"
#include "plateforme/surface.h"
#include "tests/commun/bloc.h"
#include "tests/commun/papier_a4.h"
#include "tests/droites/traces_feuille.h"

using plateforme::SurfaceEnregistreuse;
using plateforme::Trace;
using namespace essai_feuille;
using traces_page::DeGenre;

namespace {

std::vector<const Trace*> Boites(const std::vector<Trace>& traces) {
  return DeGenre(traces, Trace::Genre::Boite);
}

std::vector<QString> TextesA(const SurfaceEnregistreuse& s, double x, double y) {
  return traces_page::TextesA(s.traces, x, y);
}

const Trace* TexteA(const SurfaceEnregistreuse& s, const QString& texte, double x, double y) {
  for (const Trace* t : s.Textes())
    if (t->texte == texte && t->x1 == x && t->y1 == y) return t;
  return nullptr;
}

class FeuilleSoleil : public BlocNeuf {
 protected:
  void SetUp() override { InitialiseCouleurs(d); }

  // The sheet drawn on a surface in the window's colours.
  SurfaceEnregistreuse Ecran(int membre, double decalage = 0) {
    return traces_page::SurfaceSurEcran(d, FeuilleCalculsPreliminairesSoleil(), GeometrieFeuilleSoleil(SupportPage::Ecran),
                                        membre, decalage, CouleurSurface(d, CouleurTexte),
                                        CouleurSurface(d, CouleurPage));
  }
  // Every cell the sheet reads named after its number.
  void CellulesNommees() {
    for (int c : {2, 3, 4, 5, 6, 7, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 101, 102, 103,
                  104, 105, 106, 107, 108})
      d.CellulesTexte[c] = "c" + std::to_string(c);
    // A position's text: the latitude read from its fifth character, the longitude without its
    // last two.
    d.CellulesTexte[3] = "    c3 N";
    d.CellulesTexte[4] = "c4 W";
  }
};

TEST_F(FeuilleSoleil, ViergeALEcran) {
  RemplitCanevasViergeSoleil(d);
  d.ModeSolution = VRAI;  // left by an exercise: the blank sheet does not read it
  const SurfaceEnregistreuse s = Ecran(FeuilleSoleilVierge);
  AttendTitreEcran(s.traces, TitreFeuilleSoleil, 2782);
  // 92 texts but for the two empty cells of the date and the body; "Date :" on line 0; the
  // last line, 57, at 12915.
  EXPECT_EQ(s.Textes().size(), 90u);
  EXPECT_NE(TexteA(s, "Date\u00A0:", 700, 1230), nullptr);
  EXPECT_EQ(TextesA(s, 10000, 12915), std::vector<QString>{"      °        '"});
  // The window's colours: the text colour, the fill taking it.
  for (const Trace* t : s.Textes()) EXPECT_EQ(t->couleur, CouleurSurface(d, CouleurTexte));
  // 34 boxes: the blank date box (3157, 1197) to (6718, 1453), the last (9957, 12882) to
  // (11078, 13138), the time box to x 11318.
  const auto boites = Boites(s.traces);
  ASSERT_EQ(boites.size(), 34u);
  EXPECT_EQ(boites.front()->x1, 3157);
  EXPECT_EQ(boites.front()->y1, 1197);
  EXPECT_EQ(boites.front()->x2, 6718);
  EXPECT_EQ(boites.front()->y2, 1453);
  EXPECT_EQ(boites.back()->x1, 9957);
  EXPECT_EQ(boites.back()->y1, 12882);
  EXPECT_EQ(boites.back()->x2, 11078);
  EXPECT_EQ(boites.back()->y2, 13138);
  double droite = 0;
  for (const Trace* b : boites) {
    droite = std::max(droite, b->x2);
    EXPECT_EQ(b->largeurTrait, 1);
  }
  EXPECT_EQ(droite, 11318);
  // The hour boxes at x 1700 end 10 twips higher.
  int heures = 0;
  for (const Trace* b : boites)
    if (b->x1 == 1657) {
      ++heures;
      EXPECT_EQ(b->x2, 2718);
      EXPECT_EQ(b->y2 - b->y1, 246);
    }
  EXPECT_EQ(heures, 4);
}

TEST_F(FeuilleSoleil, Defilement) {
  RemplitCanevasViergeSoleil(d);
  const SurfaceEnregistreuse haut = Ecran(FeuilleSoleilVierge);
  for (double decalage : {-4100.0, -8200.0}) {
    const SurfaceEnregistreuse s = Ecran(FeuilleSoleilVierge, decalage);
    ASSERT_EQ(s.traces.size(), haut.traces.size());
    for (size_t i = 0; i < s.traces.size(); ++i) {
      EXPECT_EQ(s.traces[i].x1, haut.traces[i].x1);
      EXPECT_EQ(s.traces[i].y1, haut.traces[i].y1 + decalage) << i;
    }
  }
  EXPECT_EQ(Boites(Ecran(FeuilleSoleilVierge, -8200).traces).back()->y2, 4938);
}

// Where the blank and the filled sheet differ, cell by cell.
TEST_F(FeuilleSoleil, ViergeEtRemplie) {
  CellulesNommees();
  d.LongitudeEstimee = 3;
  d.ModeSolution = VRAI;
  // Above 180° the solution subtracts AHvg from 359° 60' as the blank sheet offers; below, its
  // two rows stay empty (test_operations_feuilles.cpp).
  d.AngleHoraireLocalExercice = 200;
  const SurfaceEnregistreuse vierge = Ecran(FeuilleSoleilVierge);
  const SurfaceEnregistreuse remplie = Ecran(FeuilleSoleilRemplie);
  struct Cas {
    double x, ligne;
    std::vector<QString> vierge, remplie;
  };
  const Cas cas[] = {
      {10000, 6, {"    c22"}, {"c6"}},     // collimation of the data
      {10000, 18, {"    c22"}, {"c20"}},    // collimation of the true altitude
      {3200, 24, {"c105"}, {"c4"}},        // - G si Ouest (a west longitude, the solution)
      {3200, 27, {"c105"}, {}},            // + G si Est
      {10000, 36, {"c19"}, {"c3 N"}},      // latitude of L ± D: cell 3 from its 5th character
      {10000, 24, {"    c22"}, {"    c22"}},
      {10000, 27, {"     c23"}, {"     c23"}},
      {10000, 51, {"359° 60'"}, {"359° 60'"}},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(TextesA(vierge, c.x, Y(c.ligne)), c.vierge) << c.x << " " << c.ligne;
    EXPECT_EQ(TextesA(remplie, c.x, Y(c.ligne)), c.remplie) << c.x << " " << c.ligne;
  }
  // The polar angle's heading and rules: lines 48, 51, 54 blank; 51, 54, 57 filled.
  EXPECT_NE(TexteA(vierge, "Calcul de l'angle au pôle (P)\u00A0:", 700, Y(48)), nullptr);
  EXPECT_NE(TexteA(vierge, "– Si AHvg > 180°, P = 360° - AHvg.", 700, Y(54)), nullptr);
  EXPECT_NE(TexteA(remplie, "Calcul de l'angle au pôle (P)\u00A0:", 700, Y(51)), nullptr);
  EXPECT_NE(TexteA(remplie, "– Si AHvg < 180°, P = AHvg.", 700, Y(54)), nullptr);
  EXPECT_NE(TexteA(remplie, "– Si AHvg > 180°, P = 360° - AHvg.", 700, Y(57)), nullptr);
  // The date box is 1000 twips narrower on the filled sheet; 91 texts at most.
  EXPECT_EQ(Boites(remplie.traces).front()->x2, 5718);
  EXPECT_EQ(Boites(remplie.traces).size(), 34u);
  EXPECT_EQ(remplie.Textes().size(), 91u);
  // The filled sheet draws black on white whatever the window's colours.
  EXPECT_EQ(remplie.BackColor, plateforme::Blanc);
  for (const Trace* t : remplie.Textes()) EXPECT_EQ(t->couleur, plateforme::Noir);
}

// The styles that the sheet gives its signs and its one regular label.
TEST_F(FeuilleSoleil, Styles) {
  RemplitCanevasViergeSoleil(d);
  const SurfaceEnregistreuse s = Ecran(FeuilleSoleilVierge);
  struct Cas {
    const char* texte;
    double x, ligne;
    bool gras, souligne;
  };
  const Cas cas[] = {{"d = ", 700, 39, false, false},
                     {"+", 9600, 18, true, true},
                     {"+", 9600, 24, true, true},
                     {"+", 9600, 27, true, true},
                     {"+", 9600, 39, true, true},
                     {"+", 7800, 42, true, true},
                     {"-", 9600, 54, true, false},
                     {"+", 2800, 18, true, false},
                     {"-", 2800, 24, true, false},
                     {"+", 2800, 27, true, false},
                     {"Calcul de AHvg", 700, 12, true, true},
                     {"(Éphémérides quotidiennes)", 700, 13, false, false},
                     {"D\u00A0:", 8100, 42, true, false},
                     {"359° 60'", 10000, 51, false, false}};
  for (const Cas& c : cas) {
    const Trace* t = TexteA(s, QString::fromUtf8(c.texte), c.x, Y(c.ligne));
    ASSERT_NE(t, nullptr) << c.texte << " " << c.ligne;
    EXPECT_EQ(t->police.gras, c.gras) << c.texte << " " << c.ligne;
    EXPECT_EQ(t->police.souligne, c.souligne) << c.texte << " " << c.ligne;
    EXPECT_EQ(t->police.taille, 8);
  }
  // The two notes 45 twips below their lines, and the hour cells at 2140 and 1700.
  EXPECT_NE(TexteA(s, "(heure ronde de T.U.)", 700, Y(16) + 45), nullptr);
  EXPECT_NE(TexteA(s, "(Tables d'interpolation, colonne Soleil, planètes)", 700, Y(19) + 45),
            nullptr);
  EXPECT_NE(TexteA(s, "   h\u00A0:", 2140, Y(15)), nullptr);
  EXPECT_NE(TexteA(s, "     min   s\u00A0:", 1700, Y(42)), nullptr);
  // The blank sheet repeats AHvo on the three lines 21, 24 and 27.
  for (double l : {21, 24, 27}) EXPECT_EQ(TextesA(s, 3200, Y(l)).size(), 1u);
}

// The G lines show the estimated longitude without its hemisphere, the line naming it; the
// latitude of L ± D keeps its hemisphere. Longitudes and latitudes under 10° with minutes under
// 10 are shorter texts: a fixed slice (the first 11 characters, characters 5 to 13) would cut them.
TEST_F(FeuilleSoleil, LongitudeEtLatitudeDeLaSolution) {
  struct Cas {
    float longitude;
    Drapeau mode;
    double ligne;  // 0: on neither line
    const char* attendue;
  };
  const Cas cas[] = {
      {3.1f, VRAI, 24, "      3°   6'"},          // 3° 06' W: the minutes kept
      {-3.1f, VRAI, 27, "      3°   6'"},         // 3° 06' E
      {0.0f, VRAI, 24, "      0°   0'"},          // 0 counts as west
      {123.5f, VRAI, 24, "  123° 30'"},
      {-45.0f + 5.0f / 60, VRAI, 27, "    44° 55'"},
      {3.1f, FAUX, 0, ""},                      // the statement shows neither
  };
  for (const Cas& c : cas) {
    d.LongitudeEstimee = c.longitude;
    d.CellulesTexte[4] = TextePosition(c.longitude, Coordonnee::Longitude, 2);
    d.ModeSolution = c.mode;
    const SurfaceEnregistreuse s = Ecran(FeuilleSoleilRemplie);
    for (double l : {24.0, 27.0}) {
      const std::vector<QString> attendu =
          l == c.ligne ? std::vector<QString>{QString::fromUtf8(c.attendue)}
                       : std::vector<QString>{};
      EXPECT_EQ(TextesA(s, 3200, Y(l)), attendu) << c.longitude << " line " << l;
    }
  }
  const struct {
    float latitude;
    const char* attendue;
  } latitudes[] = {{5.5f, "  5° 30' N"}, {47.5f, "47° 30' N"}, {-9.05f, "  9°   3' S"}};
  for (const auto& l : latitudes) {
    d.CellulesTexte[3] = TextePosition(l.latitude, Coordonnee::Latitude, 2);
    for (Drapeau mode : {FAUX, VRAI}) {
      d.ModeSolution = mode;
      EXPECT_EQ(TextesA(Ecran(FeuilleSoleilRemplie), 10000, Y(36)),
                std::vector<QString>{QString::fromUtf8(l.attendue)})
          << l.latitude;
    }
  }
}

// Printed on A4 (11907 x 17010 twips) through the frame, blank and filled: the scale, the
// centring, the sizes of texts, title and pens, and the page's items at their design places.
TEST_F(FeuilleSoleil, ImpriméeSurA4) {
  struct Cas {
    float marge;
    float echelle, x, y;
    int texte, titre, plume;
  };
  const Cas cas[] = {{0, 1.125f, 115.875f, 1114.875f, 9, 11, 4},
                     {567, 1, 764.5f, 1936, 8, 10, 4},
                     {1134, 0.875f, 1413.125f, 2757.125f, 7, 9, 4}};
  CellulesNommees();
  d.ModeSolution = VRAI;
  d.LongitudeEstimee = -2;
  d.AngleHoraireLocalExercice = 200;  // the polar block whole
  for (const bool remplie : {false, true}) {
    for (const Cas& c : cas) {
      SCOPED_TRACE(testing::Message() << (remplie ? "filled " : "blank ") << c.marge);
      const PageFeuille f = MembreCanevasSoleil().pages.at(0).feuille;
      const traces_page::PageImprimeeEssai imprimee = traces_page::Imprime(
          d, f.format, *f.page, f.geometrie(SupportPage::Papier),
          remplie ? FeuilleSoleilRemplie : FeuilleSoleilVierge, 11907, 17010, c.marge);
      EXPECT_EQ(d.ImpressionAbandonnee, FAUX);
      EXPECT_EQ(d.EchelleImpression, c.echelle);
      EXPECT_EQ(d.OrigineDessinX, c.x);
      EXPECT_EQ(d.OrigineDessinY, c.y);
      ASSERT_EQ(imprimee.travaux, 1u);
      EXPECT_TRUE(imprimee.demandes.empty());
      const std::vector<Trace>& page = imprimee.traces;
      auto a = [&c](double design) { return design * c.echelle; };
      int textes = 0;
      for (const Trace& t : page) {
        if (t.genre != Trace::Genre::Texte) continue;
        ++textes;
        EXPECT_EQ(t.police.nom, "Arial");
        EXPECT_EQ(t.couleur, plateforme::Noir);
        if (t.texte == TitreFeuilleSoleil) {
          EXPECT_EQ(t.police.taille, c.titre);
          EXPECT_EQ(t.y1, c.y);
          // Centred on the scaled design width by its printed width.
          EXPECT_NEAR(t.x1 + t.x2 / 2, c.x + a(LargeurFeuilleSoleil) / 2, 1);
        } else {
          EXPECT_EQ(t.police.taille, c.texte) << t.texte.toStdString();
        }
        if (t.texte == "Date\u00A0:") {
          EXPECT_EQ(t.x1, c.x);
          EXPECT_EQ(t.y1, c.y + a(1230));
        }
        if (t.texte == "c108") {  // right value column, line 57
          EXPECT_EQ(t.x1, c.x + a(9100));
          EXPECT_EQ(t.y1, c.y + a(12915));
        }
        if (t.texte == "Heure\u00A0:") {
          EXPECT_EQ(t.x1, c.x + a(6600));
        }
      }
      EXPECT_EQ(textes, remplie ? 91 : 92);
      const auto boites = Boites(page);
      ASSERT_EQ(boites.size(), 34u);
      double droite = 0, bas = 0;
      for (const Trace* b : boites) {
        EXPECT_EQ(b->largeurTrait, c.plume);
        droite = std::max(droite, b->x2);
        bas = std::max(bas, b->y2);
      }
      // The time box reaches 40 twips past the design width; the last box ends the page.
      EXPECT_EQ(droite, c.x + a(10418));
      EXPECT_EQ(bas, c.y + a(13138));
      EXPECT_EQ(boites.front()->x2, c.x + a(2500 + (remplie ? 2518 : 3518)));
    }
  }
}

}  // namespace
