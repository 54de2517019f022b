// The pages of the altitude-correction tables on the recording surface, screen and paper: every
// cell at its place and in its style, the titles, the shaded bands of the screen, the bold
// negatives of page 4, the boxes in their order, and the Moon's rows in their groups.
#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "commun/fenetres/dessin_page.h"
#include "commun/fenetres/interface.h"
#include "navigation/cellules_corrections_hauteurs.h"
#include "navigation/corrections_hauteurs.h"
#include "navigation/fenetres/pages_corrections_hauteurs.h"
#include "plateforme/surface.h"
#include "tests/commun/bloc.h"

using namespace corrections_hauteurs;
using plateforme::SurfaceEnregistreuse;
using plateforme::Trace;

namespace {

// Set as the print scale in `SetUp`. `LuneDeuxiemeCorrection` divides 20 by it: 20 / 0.875 ≈
// 22.857 drawing units, which come out as 20 twips of paper.
constexpr double Echelle = 0.875;

// A rectangle compared exactly. Lines use it too: a vertical line is a box with x1 == x2.
struct Boite {
  double x1, y1, x2, y2;
  bool operator==(const Boite&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Boite& b) {
  return o << "(" << b.x1 << ", " << b.y1 << ")-(" << b.x2 << ", " << b.y2 << ")";
}

// Keeps drawing order, so equality with an expected list also checks the order boxes are drawn in.
std::vector<Boite> Boites(const SurfaceEnregistreuse& s, Trace::Genre genre = Trace::Genre::Boite) {
  std::vector<Boite> r;
  for (const Trace& t : s.traces)
    if (t.genre == genre) r.push_back({t.x1, t.y1, t.x2, t.y2});
  return r;
}

// Every text drawn, by its text (a cell names itself: "c2300").
std::multimap<std::string, const Trace*> ParTexte(const SurfaceEnregistreuse& s) {
  std::multimap<std::string, const Trace*> r;
  for (const Trace* t : s.Textes()) r.emplace(t->texte.toStdString(), t);
  return r;
}

struct TexteAttendu {
  std::string texte;
  double x, y;
  bool gras;
  double taille;
  const char* police;  // nullptr: the support's
};

// The text drawn once, at its place, in its font.
void Verifie(const SurfaceEnregistreuse& s, const std::vector<TexteAttendu>& attendus,
             bool papier, const std::string& quoi) {
  const auto textes = ParTexte(s);
  for (const TexteAttendu& a : attendus) {
    ASSERT_EQ(textes.count(a.texte), 1u) << quoi << ": « " << a.texte << " »";
    const Trace& t = *textes.find(a.texte)->second;
    EXPECT_NEAR(t.x1, a.x, 1e-6) << quoi << ": « " << a.texte << " »";
    EXPECT_EQ(t.y1, a.y) << quoi << ": « " << a.texte << " »";
    EXPECT_EQ(t.police.gras, a.gras) << quoi << ": « " << a.texte << " »";
    EXPECT_EQ(t.police.taille, a.taille) << quoi << ": « " << a.texte << " »";
    EXPECT_EQ(t.police.nom, a.police ? a.police : (papier ? "Arial" : "MS Sans Serif"))
        << quoi << ": « " << a.texte << " »";
  }
}

// A title line: on screen at c - 73 n, on paper centred on the drawn area's width w.
void VerifieTitre(const SurfaceEnregistreuse& s, const std::string& texte, double y, bool papier,
                  double c, double largeur, bool gras, double taille, const std::string& quoi) {
  const Trace* t = s.Texte(QString::fromStdString(texte));
  ASSERT_NE(t, nullptr) << quoi << ": « " << texte << " »";
  EXPECT_EQ(t->y1, y) << quoi << ": « " << texte << " »";
  EXPECT_EQ(t->police.gras, gras) << texte;
  EXPECT_EQ(t->police.taille, taille) << texte;
  if (papier) {
    EXPECT_NEAR(t->x1 + t->x2 / 2, largeur / 2, 1e-6) << quoi << ": « " << texte << " » centred";
  } else {
    EXPECT_EQ(t->x1, c - 73.0 * QString::fromStdString(texte).size())
        << quoi << ": « " << texte << " »";
  }
}

SurfaceEnregistreuse Dessine(Définitions& d, bool papier, int page) {
  SurfaceEnregistreuse s;
  // The printer flag is set before drawing, so `DessinePage` draws for the support chosen.
  s.imprimante = papier;
  const PageCorrections p = papier ? PagePapier(page) : PageEcran(page);
  DessinePage(s, d, *p.page, p.geometrie, p.arguments);
  return s;
}

// Cells that name themselves.
class PagesCorrections : public BlocNeuf {
 protected:
  void SetUp() override {
    // Fills the interface colours that `PremieresCorrections` checks on the shaded bands.
    InitialiseCouleurs(d);
    d.EchelleImpression = static_cast<float>(Echelle);
    // Cells 0 to 6510 cover every cell the pages below read, up to the diameters' 6492 + 15.
    for (int c = 0; c <= 6510; ++c) d.CellulesTexte[c] = "c" + std::to_string(c);
  }
  static std::string C(int cellule) { return "c" + std::to_string(cellule); }
};

}  // namespace

TEST_F(PagesCorrections, PremieresCorrections) {
  for (bool papier : {false, true})
    for (int page = 1; page <= 8; ++page) {
      const std::string quoi = std::string(papier ? "paper" : "screen") + " page " + std::to_string(page);
      const SurfaceEnregistreuse s = Dessine(d, papier, page);
      // Pages 1 to 4 are the Sun, 5 to 8 the stars and planets. q picks which twelve of the 48
      // elevation columns a page shows. For q 2 and 3 the headers move 70 twips right.
      const bool soleil = page <= 4;
      const bool deuxMetres = (page - 1) % 4 >= 2;
      const int q = (page - 1) % 4;
      // Titles.
      VerifieTitre(s,
                   soleil ? "CORRECTION DES HAUTEURS OBSERVÉES DU SOLEIL."
                          : "CORRECTION DES HAUTEURS OBSERVÉES DES ÉTOILES ET DES PLANÈTES.",
                   0, papier, 6362, 11476, true, 10, quoi);
      const std::string sousTitre = soleil
                                        ? "(- réfraction moyenne - dépression + parallaxe + demi-diamètre)"
                                        : "(- réfraction moyenne - dépression)";
      if (papier) {
        VerifieTitre(s, sousTitre, 360, true, 0, 11476, false, 8, quoi);
      } else {
        Verifie(s, {{sousTitre, soleil ? 4030.0 : 5060.0, 195, false, 8, nullptr}}, false, quoi);
      }
      VerifieTitre(s, soleil ? "BORD INFÉRIEUR, PREMIÈRE CORRECTION." : "PREMIÈRE CORRECTION.",
                   papier ? 720 : 390, papier, 6362, 11476, true, 10, quoi);
      // Fixed texts, headers, row labels and every value.
      std::vector<TexteAttendu> t;
      if (papier)
        t = {{"ÉLÉVATION DE L'ŒIL", 5118, 1710, true, 8, nullptr},
             {"Hauteur", 153, 1800, true, 8, nullptr},
             {"Observée", 88, 2160, true, 8, nullptr},
             {"  °   '", 268, 2530, false, 8, nullptr}};
      else
        t = {{"ÉLÉVATION DE L'ŒIL", 5280, 715, true, 8, nullptr},
             {"Hauteur", 290, 780, true, 8, nullptr},
             {"Observée", 215, 1040, true, 8, nullptr},
             {"   °    '", 430, 1310, true, 9, "Arial"}};
      for (int c = 0; c < 12; ++c) {
        const double x = (papier ? 1008 : 1170) + (deuxMetres ? 70 : 0) + 880 * c;
        t.push_back({C(12 * q + c), x, papier ? 2160.0 : 1040.0, true, 8, nullptr});
      }
      for (int j = 0; j < 42; ++j) {
        // Rows come in groups of six with one empty row after each group. Row j 6 is drawn at
        // index 7: 1430 + 130·7 = 2340 on screen.
        const double y = papier ? 2700 + 180 * (j + j / 6) : 1430 + 130 * (j + j / 6);
        // On screen the labels are checked below instead, because their size may shrink.
        if (papier) t.push_back({C(48 + j), 238.0, y, false, 8, "Arial"});
        for (int c = 0; c < 12; ++c) {
          const int i = 12 * q + c;
          // Each column i holds 42 rows: the Sun from cell 2300, the stars from 200. For example,
          // page 7 (q 2) reads column 0, row 0 from cell 200 + 42·24 = 1208.
          const int cellule = (soleil ? 2300 : 200) + 42 * i + j;
          t.push_back({C(cellule), (papier ? 1118 : 1280) + 880.0 * c, y, false, 8, "Arial"});
        }
      }
      Verifie(s, t, papier, quoi);
      // The labels on screen: bold, each within its row's band, a screen pixel short of the row
      // (130 twips); a font whose figures are taller is drawn smaller, down to two thirds.
      for (int j = 0; !papier && j < 42; ++j) {
        const double y = 1430 + 130 * (j + j / 6);
        const auto textes = ParTexte(s);
        ASSERT_EQ(textes.count(C(48 + j)), 1u) << quoi;
        const Trace& e = *textes.find(C(48 + j))->second;
        EXPECT_EQ(e.x1, 400) << quoi;
        EXPECT_TRUE(e.police.gras) << quoi;
        EXPECT_EQ(e.police.nom, "Arial") << quoi;
        EXPECT_LE(e.police.taille, 8) << quoi;
        EXPECT_GE(e.police.taille, 8 * 2.0 / 3) << quoi;
        // A separate surface measures the label's ink in its own font. The ink is moved to the
        // label's place and must lie in [y + 25, y + 155 − one pixel].
        SurfaceEnregistreuse mesure;
        mesure.FontName = e.police.nom;
        mesure.FontSize = e.police.taille;
        mesure.FontBold = true;
        const QRectF encre = mesure.EncreTexte(e.texte).translated(e.x1, e.y1);
        EXPECT_GE(encre.top(), y + 25 - 1e-6) << quoi << ": « " << C(48 + j) << " »";
        EXPECT_LE(encre.bottom(), y + 25 + 130 - plateforme::TwipsParPixel + 1e-6)
            << quoi << ": « " << C(48 + j) << " »";
      }
      // The minute marks over the columns, size 12.
      const std::string marque = papier ? "    '" : "     '";
      int marques = 0;
      for (const Trace* m : s.Textes())
        if (m->texte.toStdString() == marque) {
          EXPECT_EQ(m->x1, (papier ? 1118 : 1280) + 880.0 * marques) << quoi;
          EXPECT_EQ(m->y1, papier ? 2530 : 1310) << quoi;
          EXPECT_EQ(m->police.taille, 12) << quoi;
          ++marques;
        }
      EXPECT_EQ(marques, 12) << quoi;
      // 3 titles, 4 fixed texts, 12 headers, 12 marks, and 42 rows × (1 label + 12 values) = 577
      // texts.
      EXPECT_EQ(s.Textes().size(), 3u + 4 + 12 + 12 + 42 * 13) << quoi;
      // Boxes: label column, header row, twelve columns, outer frame.
      const double x0 = papier ? 0 : 162;
      const double haut = papier ? 1638 : 668, corps = papier ? 2088 : 993,
                   bas = papier ? 11502 : 7782;
      // The label column and header row come first, then the twelve columns at x0 + 36 + 880 b,
      // then the frame. x0 is 162 on screen and 0 on paper.
      std::vector<Boite> boites = {{x0 + 36, haut, x0 + 880, bas},
                                   {x0 + 916, haut, x0 + 11440, papier ? 2052.0 : 957.0}};
      for (int b = 1; b <= 12; ++b) boites.push_back({x0 + 36 + 880 * b, corps, x0 + 880 + 880 * b, bas});
      boites.push_back({x0, papier ? 1602.0 : 632.0, x0 + 11476, papier ? 11538.0 : 7818.0});
      EXPECT_EQ(Boites(s), boites) << quoi;
      for (const Trace& b : s.traces)
        if (b.genre == Trace::Genre::Boite) {
          EXPECT_EQ(b.largeurTrait, 1) << quoi;
        }
      // The shaded bands behind columns 1, 3 ... 11, on screen only, in the band colour.
      std::vector<Boite> bandes;
      if (!papier)
        for (int b = 2; b <= 12; b += 2) bandes.push_back({198.0 + 880 * b, 993, 1042.0 + 880 * b, 7782});
      EXPECT_EQ(Boites(s, Trace::Genre::BoitePleine), bandes) << quoi;
      for (const Trace& b : s.traces)
        if (b.genre == Trace::Genre::BoitePleine) {
          EXPECT_EQ(b.couleur, d.CouleursInterface[CouleurTrame]);
        }
    }
}

// Page 4 alone draws bold, 20 twips further left, exactly the negative values (the Sun's lower
// limb from 26 m); the screen and the paper read the same cells on pages 1 to 8.
TEST_F(PagesCorrections, NegatifsEnGrasSurLaPage4Seulement) {
  // Real values replace the self-naming cells.
  CalculeTablesCorrections(d);
  for (int page = 1; page <= 8; ++page) {
    std::vector<std::multiset<std::string>> lus(2);
    for (bool papier : {false, true}) {
      const SurfaceEnregistreuse s = Dessine(d, papier, page);
      int gras = 0, negatifs = 0;
      for (const Trace* t : s.Textes()) {
        // A value: right of the labels, below the minute marks (within its row's band, a
        // value may stand a few twips above the row's place).
        if (t->x1 < (papier ? 1000 : 1200) || t->y1 <= (papier ? 2530 : 1310)) continue;
        EXPECT_EQ(t->police.nom, "Arial");
        lus[papier].insert(t->texte.toStdString());
        const bool negatif = t->texte.startsWith('-');
        negatifs += negatif;
        gras += t->police.gras;
        EXPECT_EQ(t->police.gras, page == 4 && negatif) << page << ": " << t->texte.toStdString();
        // Adding 880·12 keeps the fmod argument positive. A value 20 twips left of column 0 on
        // screen (x 1260) gives 10540 mod 880 = 860.
        const double colonne = std::fmod(t->x1 - (papier ? 1118 : 1280) + 880 * 12, 880.0);
        EXPECT_EQ(colonne, page == 4 && negatif ? 880 - 20 : 0) << page;
      }
      EXPECT_EQ(gras, page == 4 ? negatifs : 0) << page;
      if (page == 4) {
        EXPECT_GT(negatifs, 0);
      } else if (page < 4) {
        EXPECT_EQ(negatifs, 0) << page;
      }
    }
    // `lus[0]` is the screen and `lus[1]` the paper, indexed by the bool. Both must hold the same
    // 504 values.
    EXPECT_EQ(lus[0], lus[1]) << "page " << page;
    EXPECT_EQ(lus[0].size(), 42u * 12) << page;
  }
  // The zeros of page 4 stay regular: 46 m at 13° 00', 42 m at 11° 30'.
  const SurfaceEnregistreuse s = Dessine(d, false, 4);
  int zeros = 0;
  for (const Trace* t : s.Textes())
    if (t->texte == "    0,0") {
      EXPECT_FALSE(t->police.gras);
      ++zeros;
    }
  EXPECT_EQ(zeros, 6);
}

TEST_F(PagesCorrections, SoleilEtPlanetes) {
  for (bool papier : {false, true}) {
    const std::string quoi = papier ? "paper" : "screen";
    const SurfaceEnregistreuse s = Dessine(d, papier, 9);
    const double x0 = papier ? 0 : 564;
    // Both Sun sections: line 1 then line 2, 2310 twips lower on screen, 3060 on paper.
    const double pas = papier ? 3060 : 2310;
    std::vector<const Trace*> soleil;
    for (const Trace* t : s.Textes())
      if (t->texte == "CORRECTION DES HAUTEURS OBSERVÉES DU SOLEIL.") soleil.push_back(t);
    ASSERT_EQ(soleil.size(), 2u);
    EXPECT_EQ(soleil[0]->y1, 0);
    EXPECT_EQ(soleil[1]->y1, pas);
    VerifieTitre(s, "BORD INFÉRIEUR, DEUXIÈME CORRECTION.", papier ? 360 : 330, papier, 6032, 10632,
                 true, 10, quoi);
    VerifieTitre(s, "BORD SUPÉRIEUR, DEUXIÈME CORRECTION.", papier ? 3420 : 2640, papier, 6032,
                 10632, true, 10, quoi);
    VerifieTitre(s, "CORRECTION DES HAUTEURS OBSERVÉES DES PLANÈTES.", papier ? 6120 : 4620, papier,
                 6032, 10632, true, 10, quoi);
    VerifieTitre(s, "DEUXIÈME CORRECTION.", papier ? 6660 : 5115, papier, 6032, 10632, true, 10, quoi);
    if (papier)
      VerifieTitre(s, "(+ parallaxe)", 6390, true, 0, 10632, false, 8, quoi);
    std::vector<TexteAttendu> t;
    if (!papier) t.push_back({"(+ parallaxe)", 5470, 4868, false, 8, nullptr});
    // The month names are cells 4950 + m, drawn once per section at x0 + 36 + 880 (m − 1). Each
    // section also reads its own row of cells: 4962 + m or 4974 + m.
    for (int m = 1; m <= 12; ++m) {
      // Names once a section: the month names are read twice.
      const double x = x0 + 880 * (m - 1);
      t.push_back({C(4962 + m), x + 226, papier ? 1620.0 : 1485.0, false, 8, nullptr});
      t.push_back({C(4974 + m), x + 226, papier ? 4680.0 : 3795.0, false, 8, nullptr});
    }
    const double yHauteur = papier ? 7290 : 5693, yObservee = papier ? 7830 : 6188;
    t.push_back({"Parallaxe pour une hauteur observée de 0° (", x0 + 3616, yHauteur, false, 8, nullptr});
    // Parallax table: the header for k is cell 5000 + 5k at x0 + 1116 + 720k, with four rows under
    // it. For example, k 2, g 3 is cell 5013, at 5528 + 165·10 = 7178 on screen.
    for (int k = 0; k <= 10; ++k) {
      t.push_back({C(5000 + 5 * k), x0 + 1116 + 720 * k, yObservee, false, 8, nullptr});
      for (int g = 1; g <= 4; ++g)
        t.push_back({C(5000 + 5 * k + g), x0 + 1116 + 720 * k,
                     papier ? 7110 + 180.0 * (g + 7) : 5528 + 165.0 * (g + 7), false, 8, nullptr});
    }
    Verifie(s, t, papier, quoi);
    // Pi and its bracket at their places, or right after the text when its font runs it further.
    const Trace* texte = s.Texte("Parallaxe pour une hauteur observée de 0° (");
    const Trace* pi = s.Texte("p");
    const Trace* parenthese = s.Texte(")");
    ASSERT_TRUE(texte && pi && parenthese);
    // `x2` is a text's width, so pi starts at its column or at the text's end, whichever is
    // further right. The bracket follows pi the same way.
    EXPECT_EQ(pi->x1, std::max(x0 + 6776, texte->x1 + texte->x2)) << quoi;
    EXPECT_EQ(pi->y1, papier ? 7235 : 5638) << quoi;
    EXPECT_EQ(pi->police.nom, "Symbol");
    EXPECT_EQ(pi->police.taille, 12);
    EXPECT_EQ(parenthese->x1, std::max(x0 + 6941, pi->x1 + pi->x2)) << quoi;
    EXPECT_EQ(parenthese->y1, yHauteur) << quoi;
    if (papier) {
      EXPECT_EQ(pi->x1, 6776) << "room enough on paper";
    }
    const auto parTexte = ParTexte(s);
    for (int m = 1; m <= 12; ++m) {
      const auto noms = parTexte.equal_range(C(4950 + m));
      std::vector<double> y;
      for (auto it = noms.first; it != noms.second; ++it) {
        EXPECT_EQ(it->second->x1, x0 + 36 + 880 * (m - 1));
        y.push_back(it->second->y1);
      }
      EXPECT_EQ(y, (papier ? std::vector<double>{900, 3960} : std::vector<double>{825, 3135})) << m;
    }
    // Labels, bold on both sides.
    for (const char* texte : {"Hauteur", "Observée", "  0°", "30°", "60°", "90°"}) {
      const auto r = parTexte.equal_range(texte);
      ASSERT_EQ(std::distance(r.first, r.second), 2) << texte;
      for (auto it = r.first; it != r.second; ++it) EXPECT_TRUE(it->second->police.gras) << texte;
    }
    // Of the two "90°" labels, the first is at the left of the planets' table and the second at
    // the right.
    const auto nonante = parTexte.equal_range("90°");
    EXPECT_EQ(nonante.first->second->x1, x0 + 916);
    EXPECT_EQ(nonante.first->second->y1, papier ? 9090 : 7343);
    EXPECT_EQ(std::next(nonante.first)->second->x1, x0 + 9466);
    // The boxes of the sections and the planets' table.
    std::vector<Boite> boites;
    // Each section has two boxes and its frame, moved down by `pas`. The planets' table adds eight
    // boxes, its frame last.
    for (int section = 0; section < 2; ++section) {
      const double dy = section * pas;
      if (papier) {
        boites.push_back({36, 810 + dy, 10596, 1242 + dy});
        boites.push_back({36, 1278 + dy, 10596, 1890 + dy});
        boites.push_back({0, 774 + dy, 10632, 1926 + dy});
      } else {
        boites.push_back({600, 742.5 + dy, 11160, 1137 + dy});
        boites.push_back({600, 1173 + dy, 11160, 1732.5 + dy});
        boites.push_back({564, 706.5 + dy, 11196, 1768.5 + dy});
      }
    }
    if (papier)
      boites.insert(boites.end(), {{404, 7128, 1668, 8172}, {8904, 7128, 10218, 8172},
                                   {404, 8208, 1668, 9432}, {8904, 8208, 10218, 9432},
                                   {1704, 7128, 8868, 7632}, {1704, 7668, 8868, 8172},
                                   {1704, 8208, 8868, 9432}, {368, 7092, 10254, 9468}});
    else
      boites.insert(boites.end(), {{968, 5546, 2232, 6500}, {9468, 5546, 10782, 6500},
                                   {968, 6536, 2232, 7655}, {9468, 6536, 10782, 7655},
                                   {2268, 5546, 9432, 6005}, {2268, 6041, 9432, 6500},
                                   {2268, 6536, 9432, 7655}, {932, 5510, 10818, 7691}});
    EXPECT_EQ(Boites(s), boites) << quoi;
    std::vector<Boite> lignes;
    for (int section = 0; section < 2; ++section)
      for (int k = 1; k <= 11; ++k) {
        const double x = x0 + 36 + 880 * k, dy = section * pas;
        lignes.push_back(papier ? Boite{x, 810 + dy, x, 1890 + dy} : Boite{x, 742.5 + dy, x, 1732.5 + dy});
      }
    // The planets' table has nine dividers, for k 2 to 10: 564 + 966 + 1440 = 2970 is the first on
    // screen.
    for (int k = 2; k <= 10; ++k) {
      const double x = x0 + 966 + 720 * k;
      lignes.push_back(papier ? Boite{x, 7668, x, 9432} : Boite{x, 6041, x, 7655});
    }
    EXPECT_EQ(Boites(s, Trace::Genre::Ligne), lignes) << quoi;
  }
}

// The values of the real computation: the first column of the planets' table is empty, the
// months' second corrections as the table gives them.
TEST_F(PagesCorrections, SoleilEtPlanetesDuCalcul) {
  CalculeTablesCorrections(d);
  for (bool papier : {false, true}) {
    const SurfaceEnregistreuse s = Dessine(d, papier, 9);
    const double x0 = papier ? 0 : 564;
    // The first column of the planets' table, at x0 + 1116, draws no text from the computation.
    for (const Trace* t : s.Textes()) EXPECT_NE(t->x1, x0 + 1116) << t->texte.toStdString();
    int zeros = 0;
    for (const Trace* t : s.Textes())
      if (t->texte == "+ 0,0") {
        // "+ 0,0" appears ten times, every one on the 90° row.
        EXPECT_EQ(t->y1, papier ? 9090 : 7343) << "only at 90°";
        ++zeros;
      }
    EXPECT_EQ(zeros, 10);
    EXPECT_NE(s.Texte("  0,0"), nullptr) << "April";
    EXPECT_NE(s.Texte("-32,3"), nullptr);
  }
}

TEST_F(PagesCorrections, LuneDepression) {
  for (bool papier : {false, true}) {
    const std::string quoi = papier ? "paper" : "screen";
    const SurfaceEnregistreuse s = Dessine(d, papier, 10);
    VerifieTitre(s, "CORRECTION DES HAUTEURS OBSERVÉES DE LA LUNE.", 0, papier, 6032, 10596, true,
                 10, quoi);
    VerifieTitre(s, "BORD INFÉRIEUR, PREMIÈRE CORRECTION.", papier ? 720 : 390, papier, 6032,
                 10596, true, 10, quoi);
    if (papier)
      VerifieTitre(s, "(- dépression)", 360, true, 0, 10596, false, 8, quoi);
    else
      Verifie(s, {{"(- dépression)", 5230, 195, false, 8, nullptr}}, false, quoi);
    const double x0 = papier ? 0 : 542;
    std::vector<TexteAttendu> t;
    std::vector<Boite> boites;
    // Four blocks of twelve columns, 2340 twips apart on paper and 1430 on screen. Header i is
    // cell i, and its value is cell 200 + 42i + 41, the last of column i's 42 cells. For example,
    // block 1, column 0 reads c12 and c745.
    for (int b = 0; b < 4; ++b) {
      const double Y = papier ? 1980 + 2340 * b : 1040 + 1430 * b;
      for (int c = 0; c < 12; ++c) {
        const int i = 12 * b + c;
        t.push_back({C(i), x0 + 198 + 880 * c, Y + (papier ? 540 : 390), true, 8, nullptr});
        t.push_back({C(200 + 42 * i + 41), x0 + 238 + 880 * c, Y + (papier ? 1080 : 780), false, 8,
                     "Arial"});
      }
      boites.push_back({x0 + 36, Y + 18, x0 + 10560, Y + (papier ? 432 : 307)});
      for (int c = 1; c <= 12; ++c)
        boites.push_back({x0 + 880.0 * c - 844, Y + (papier ? 468 : 343), x0 + 880.0 * c,
                          Y + (papier ? 1422 : 1022)});
      // Each block has a header strip, twelve column boxes and its frame: 14 boxes, 56 in all.
      boites.push_back({x0, Y - 18, x0 + 10596, Y + (papier ? 1458 : 1058)});
    }
    Verifie(s, t, papier, quoi);
    EXPECT_EQ(Boites(s), boites) << quoi;
    std::vector<double> elevations, marques;
    for (const Trace* e : s.Textes()) {
      if (e->texte == "ÉLÉVATION DE L'ŒIL") {
        EXPECT_TRUE(e->police.gras);
        EXPECT_EQ(e->x1, x0 + 4313);
        elevations.push_back(e->y1);
      }
      if (e->texte == "     '") {
        EXPECT_EQ(e->police.taille, 12);
        marques.push_back(e->y1);
      }
    }
    // One elevation title per block, at Y + 90 on paper and Y + 65 on screen. The 48 marks are
    // twelve per block.
    EXPECT_EQ(elevations, papier ? (std::vector<double>{2070, 4410, 6750, 9090})
                                 : (std::vector<double>{1105, 2535, 3965, 5395}));
    EXPECT_EQ(marques.size(), 48u);
  }
}

TEST_F(PagesCorrections, LuneDeuxiemeCorrection) {
  struct Cas {
    bool papier;
    int page;
    int premiere, derniere;
  } const cas[] = {{false, 11, 5, 30}, {false, 12, 25, 50}, {false, 13, 45, 70},
                   {false, 14, 65, 90}, {true, 11, 5, 50},   {true, 12, 45, 90}};
  for (const Cas& k : cas) {
    const bool papier = k.papier;
    const std::string quoi = std::string(papier ? "paper" : "screen") + " page " + std::to_string(k.page);
    const SurfaceEnregistreuse s = Dessine(d, papier, k.page);
    const double x0 = papier ? 0 : 112;
    VerifieTitre(s, "CORRECTION DES HAUTEURS OBSERVÉES DE LA LUNE.", 0, papier, 6032, 11636, true,
                 10, quoi);
    VerifieTitre(s, "BORD INFÉRIEUR, DEUXIÈME CORRECTION.", papier ? 540 : 459, papier, 6032, 11636,
                 true, 10, quoi);
    const std::string sousTitre = "(- réfraction moyenne + parallaxe + demi-diamètre)";
    if (papier)
      VerifieTitre(s, sousTitre, 270, true, 0, 11636, false, 8, quoi);
    std::vector<TexteAttendu> t;
    if (!papier) t.push_back({sousTitre, 3975, 230, false, 8, nullptr});
    // Labels bold on screen, regular on paper; the diameters 20 twips left of their column,
    // 20 twips of the paper when printed.
    const bool gras = !papier;
    t.insert(t.end(), {{"PARALLAXE HORIZONTALE", x0 + 5338, papier ? 1260.0 : 1071.0, false, 8, nullptr},
                       {"Hauteur", x0 + 243, papier ? 1260.0 : 1071.0, gras, 8, nullptr},
                       {"apparente", x0 + 158, papier ? 1800.0 : 1530.0, gras, 8, nullptr},
                       {"°", x0 + 623, papier ? 2357.0 : 2006.0, true, 12, nullptr},
                       {"Diamètre", x0 + 223, papier ? 12600.0 : 7038.0, gras, 8, nullptr},
                       {"de la", x0 + 358, papier ? 12780.0 : 7191.0, gras, 8, nullptr},
                       {"Lune", x0 + 338, papier ? 12960.0 : 7344.0, gras, 8, nullptr}});
    const int lignes = k.derniere - k.premiere + 1;
    EXPECT_EQ(lignes, papier ? 46 : 26);
    for (int p = 1; p <= 15; ++p) {
      const double x = x0 + 1238 + 700 * (p - 1);
      t.push_back({C(5100 + p), x, papier ? 1800.0 : 1530.0, false, 8, nullptr});
      t.push_back({C(6492 + p), x - (papier ? 20 / Echelle : 20), papier ? 12780.0 : 7191.0, gras, 8,
                   nullptr});
    }
    std::vector<double> ys;
    for (int r = 1; r <= lignes; ++r) {
      const int h = k.premiere + r - 1;
      // Division truncates toward zero, so r 1 to 6 keep rang = r and r 7 gives 8. The gap comes
      // after six rows, then after every five (r 11 gives 12, r 12 gives 14). Screen r 1: 918 +
      // 153·8 = 2142.
      const int rang = r + (r - 2) / 5;
      const double y = papier ? 1080 + 180 * (rang + 7) : 918 + 153 * (rang + 7);
      ys.push_back(y);
      // Row h's label is cell 5036 + 16h, and its fifteen values follow it. For example, h 5 gives
      // label c5116 and value c5117.
      t.push_back({C(5036 + 16 * h), x0 + 438, y, gras, 8, nullptr});
      for (int p = 1; p <= 15; ++p)
        t.push_back({C(5036 + 16 * h + p), x0 + 1238 + 700 * (p - 1), y, false, 8, nullptr});
    }
    Verifie(s, t, papier, quoi);
    EXPECT_EQ(ys.front(), papier ? 2520 : 2142) << quoi;
    EXPECT_EQ(ys.back(), papier ? 12060 : 6579) << quoi;
    EXPECT_EQ(ys[6] - ys[5], 2 * (papier ? 180 : 153)) << quoi << ": an empty row after six";
    // The minute marks: one over each parallax, and on paper one over each diameter.
    std::vector<double> marques;
    for (const Trace* m : s.Textes())
      if (m->texte == " '" || m->texte == "'") {
        EXPECT_EQ(m->police.taille, 12);
        // The mark's x cycles over the fifteen columns, so the paper's second row, over the
        // diameters, starts again at column 1.
        EXPECT_EQ(m->x1, x0 + 1428 + 700 * (marques.size() % 15)) << quoi;
        marques.push_back(m->y1);
      }
    ASSERT_EQ(marques.size(), papier ? 30u : 15u) << quoi;
    EXPECT_EQ(marques.front(), papier ? 2357 : 2006);
    EXPECT_EQ(marques.back(), papier ? 12617 : 2006);
    // On paper, the three texts counted here are the two titles and the subtitle checked by
    // `VerifieTitre`. On screen the subtitle is already in t, so only the two titles are added.
    EXPECT_EQ(s.Textes().size(), t.size() + marques.size() + (papier ? 3 : 2)) << quoi;
    // Boxes.
    const double haut = papier ? 1098 : 936, enTeteHaut = papier ? 1638 : 1395,
                 enTeteBas = papier ? 2142 : 1818, corps = papier ? 2178 : 1854,
                 corpsBas = papier ? 12402 : 6867, diametre = papier ? 12438 : 6903,
                 diametreBas = papier ? 13302 : 7632;
    // Three label boxes and the header strip, then three boxes per parallax column, then the
    // frame: 50 boxes.
    std::vector<Boite> boites = {{x0 + 36, haut, x0 + 1100, enTeteBas},
                                 {x0 + 36, corps, x0 + 1100, corpsBas},
                                 {x0 + 36, diametre, x0 + 1100, diametreBas},
                                 {x0 + 1136, haut, x0 + 11600, papier ? 1602.0 : 1359.0}};
    for (int p = 1; p <= 15; ++p) {
      const double g = x0 + 1136 + 700 * (p - 1), dr = x0 + 1100 + 700 * p;
      boites.insert(boites.end(), {{g, enTeteHaut, dr, enTeteBas}, {g, corps, dr, corpsBas},
                                   {g, diametre, dr, diametreBas}});
    }
    boites.push_back({x0, papier ? 1062.0 : 900.0, x0 + 11636, papier ? 13338.0 : 7668.0});
    EXPECT_EQ(Boites(s), boites) << quoi;
  }
}

// Every value of the Moon's pages begins with "+" and has two digits before the comma; the
// page of the dip reads 0 m twice and 46 m.
TEST_F(PagesCorrections, LuneDuCalcul) {
  CalculeTablesCorrections(d);
  for (int page = 11; page <= 14; ++page) {
    const SurfaceEnregistreuse s = Dessine(d, false, page);
    int valeurs = 0;
    for (const Trace* t : s.Textes())
      if (t->x1 >= 1350 && t->y1 >= 2142 && t->y1 <= 6579) {
        EXPECT_TRUE(t->texte.startsWith('+')) << t->texte.toStdString();
        // Sign, then two digits, then the comma at index 3: 26 rows × 15 values each.
        EXPECT_EQ(t->texte.indexOf(','), 3) << t->texte.toStdString();
        ++valeurs;
      }
    EXPECT_EQ(valeurs, 26 * 15) << page;
  }
  // Page 10 on paper, with real values: both zeros stand in the first column, at x 238.
  const SurfaceEnregistreuse s = Dessine(d, true, 10);
  std::vector<std::string> zeros;
  for (const Trace* t : s.Textes())
    if (t->texte == "    0,0") zeros.push_back(std::to_string(t->x1) + " " + std::to_string(t->y1));
  EXPECT_EQ(zeros, (std::vector<std::string>{"238.000000 3060.000000", "238.000000 7740.000000"}));
  EXPECT_NE(s.Texte("- 12,0"), nullptr);
}

TEST(PagesCorrectionsFormats, EchelleDUneTailleCentrageDeLaSienne) {
  struct Cas {
    int page;
    float largeur, hauteur;
  } const cas[] = {{1, 11476, 11538}, {8, 11476, 11538}, {9, 10632, 9468},
                   {10, 10596, 10458}, {11, 11636, 13338}, {12, 11636, 13338}};
  // Each page keeps its own drawn size. The scale box is 11636 × 13338 for every page, the size of
  // pages 11 and 12.
  for (const Cas& c : cas) {
    const PageImprimee f = FormatPagePapier(c.page);
    EXPECT_EQ(f.largeur, c.largeur) << c.page;
    EXPECT_EQ(f.hauteur, c.hauteur) << c.page;
    EXPECT_EQ(f.largeurEchelle, 11636) << c.page;
    EXPECT_EQ(f.hauteurEchelle, 13338) << c.page;
    EXPECT_FALSE(f.paysage);
  }
  // Screen page 15, paper page 13 and page 0 are refused with `std::out_of_range`.
  EXPECT_THROW(PageEcran(15), std::out_of_range);
  EXPECT_THROW(PagePapier(13), std::out_of_range);
  EXPECT_THROW(PageEcran(0), std::out_of_range);
}
