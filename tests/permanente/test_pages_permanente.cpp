// The pages of the permanent tables on the recording surface, screen and paper: the places of
// the telling texts and boxes, the rounding of the texts' y (the lines keep theirs), the
// conversion pages within the picture and filling their printed designs, the interpolation
// blocks, the passage-correction rules and their pens, and the printed scale and fonts.
#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "commun/fenetres/dessin_page.h"
#include "permanente/conversion.h"
#include "permanente/corrections_astres.h"
#include "permanente/fenetres/page_interpolation.h"
#include "permanente/fenetres/pages_conversion.h"
#include "permanente/fenetres/pages_corrections_astres.h"
#include "permanente/interpolation.h"
#include "plateforme/imprimantes.h"
#include "plateforme/surface.h"
#include "tests/commun/bloc.h"
#include "tests/commun/papier_a4.h"

using plateforme::SurfaceEnregistreuse;
using plateforme::Trace;

namespace {

// Compared with the defaulted ==, so box coordinates must match exactly, halves included.
struct Rect {
  double x1, y1, x2, y2;
  bool operator==(const Rect&) const = default;
};

// The pointers point into traces and stay valid only while that vector lives unchanged.
std::vector<const Trace*> DeGenre(const std::vector<Trace>& traces, Trace::Genre genre) {
  std::vector<const Trace*> r;
  for (const Trace& t : traces)
    if (t.genre == genre) r.push_back(&t);
  return r;
}
std::vector<Rect> Boites(const std::vector<Trace>& traces) {
  std::vector<Rect> r;
  for (const Trace* t : DeGenre(traces, Trace::Genre::Boite))
    r.push_back({t->x1, t->y1, t->x2, t->y2});
  return r;
}
// Looks for an exact match with no tolerance, so a box that is off by half a twip is not found.
bool ABoite(const std::vector<Trace>& traces, const Rect& r) {
  const auto b = Boites(traces);
  return std::find(b.begin(), b.end(), r) != b.end();
}

// The text drawn at x, y (nullptr when none).
const Trace* TexteA(const std::vector<Trace>& traces, const std::string& texte, double x,
                    double y) {
  // Returns the first text trace that matches both the string and the exact x and y.
  for (const Trace& t : traces)
    if (t.genre == Trace::Genre::Texte && t.texte == QString::fromStdString(texte) && t.x1 == x &&
        t.y1 == y)
      return &t;
  return nullptr;
}

// An expected text defaults to size 8, not bold and not italic. A nullptr font means the font the
// caller passes to Verifie.
struct Attendu {
  std::string texte;
  double x, y;
  const char* police = nullptr;  // nullptr: the support's font
  double taille = 8;
  bool gras = false;
  bool italique = false;
};

// A missing text stops the checks of this call at the ASSERT, so the texts listed after it are not
// checked.
void Verifie(const std::vector<Trace>& traces, const std::vector<Attendu>& attendus,
             const char* policeSupport, const std::string& quoi) {
  for (const Attendu& a : attendus) {
    const Trace* t = TexteA(traces, a.texte, a.x, a.y);
    ASSERT_NE(t, nullptr) << quoi << ": « " << a.texte << " » at " << a.x << ", " << a.y;
    EXPECT_EQ(t->police.nom, a.police ? a.police : policeSupport) << quoi << ": " << a.texte;
    EXPECT_EQ(t->police.taille, a.taille) << quoi << ": " << a.texte;
    EXPECT_EQ(t->police.gras, a.gras) << quoi << ": " << a.texte;
    EXPECT_EQ(t->police.italique, a.italique) << quoi << ": " << a.texte;
  }
}

// The extent of everything drawn.
Rect Etendue(const std::vector<Trace>& traces) {
  // Starts from inverted extremes so the first trace sets every side. With no traces the inverted
  // rectangle is returned unchanged.
  Rect r{1e9, 1e9, -1e9, -1e9};
  for (const Trace& t : traces) {
    const QRectF e = t.Etendue();
    r.x1 = std::min(r.x1, e.left());
    r.y1 = std::min(r.y1, e.top());
    r.x2 = std::max(r.x2, e.right());
    r.y2 = std::max(r.y2, e.bottom());
  }
  return r;
}
// The extent of the boxes and lines.
Rect EtendueTraits(const std::vector<Trace>& traces) {
  // Texts are left out here. Both ends of each line are taken because a line may be drawn in
  // either direction.
  Rect r{1e9, 1e9, -1e9, -1e9};
  for (const Trace& t : traces)
    if (t.genre == Trace::Genre::Boite || t.genre == Trace::Genre::Ligne) {
      r.x1 = std::min({r.x1, t.x1, t.x2});
      r.y1 = std::min({r.y1, t.y1, t.y2});
      r.x2 = std::max({r.x2, t.x1, t.x2});
      r.y2 = std::max({r.y2, t.y1, t.y2});
    }
  return r;
}

SurfaceEnregistreuse Papier() {
  SurfaceEnregistreuse s;
  // Flags the recording surface as a printer, which the paper tests rely on.
  s.imprimante = true;
  return s;
}

// ---------------------------------------------------------------------------------------------
// Conversion

class DessinConversion : public BlocNeuf {
 protected:
  // Computes the conversion tables and sets the print scale to 1, so printed coordinates stay in
  // design units.
  void SetUp() override {
    CalculeConversion(d);
    d.EchelleImpression = 1;
  }
  std::vector<Trace> Ecran(int page) {
    SurfaceEnregistreuse s;
    // Pages 2 and 3 share one drawing and differ only by their starting degree, 0 or 180. Any
    // other page number records nothing.
    if (page == 1) conversion::AfficheConversionTemps(s, d);
    if (page == 2 || page == 3)
      conversion::AfficheConversionDegreLongitude(s, d, page == 2 ? 0 : 180);
    if (page == 4) conversion::AfficheConversionMinuteLongitude(s, d);
    return s.traces;
  }
  std::vector<Trace> SurPapier(int page) {
    SurfaceEnregistreuse s = Papier();
    ArgumentsPage a;
    // Page 3 gets 180 as its first argument, like the screen call; every other page gets 0.
    a.arguments = {page == 3 ? 180 : 0, 0, 0};
    DessinePage(s, d, conversion::PageConversion(page),
                conversion::GeometrieConversion(page, SupportPage::Papier), a);
    return s.traces;
  }
};

TEST_F(DessinConversion, Page1EcranEntiereDansLImage) {
  const std::vector<Trace> s = Ecran(1);
  const char* titre = "TRANSFORMATION DES UNITÉS DE TEMPS EN LONGITUDE";
  // H = 140: B1 = 210, B2 = 1890.
  std::vector<Attendu> t = {
      {titre, 6232 - 73 * 47, 0, nullptr, 10, true},
      {"ARGUMENT\u00A0: HEURE DE TEMPS", 4740, 350},
      {"ARGUMENT\u00A0: MINUTES DE TEMPS", 2200, 2030},
      {"ARGUMENT\u00A0: SECONDES DE TEMPS", 6970, 2030},
      {"  7", 3260, 1330},  // 7 h: column 1, row 2
      {"105   00", 3740, 1330},
      {"  0", 1060, 1050},
      {"    0   00", 1540, 1050},
      {"24", 9860, 1610},
      {"360   00", 10340, 1610},
      {"39", 3900, 4270},  // 39 min: the right pair, row 9
      {"  9   45", 4700, 4270},
      {"39", 8700, 4270},  // and as seconds
      {"  9   45", 9500, 4270},
      {"30", 1850, 7630},  // the last row, whole
      {"  7   30", 2650, 7630},
      {"60", 3900, 7630},
      {"15   00", 4700, 7630},
      {"60", 8700, 7630},
      {"Minutes", 1680, 2310},
      {"    de    ", 1680, 2450},
      {"  temps", 3730, 2590},
      {" Secondes", 6395, 2310},
      {"   d'angle", 9415, 2590},
      {"h", 1230, 927, "Arial", 7},
      {"°", 1800, 927, nullptr, 12},
      {"'", 2120, 927, nullptr, 12},
      {"m", 2015, 2887, "Arial", 7},
      {"s", 8865, 2887, "Arial", 7},
  };
  // The five hour-and-degree headings stand 2200 twips apart, starting at x 940.
  for (int i = 0; i < 5; ++i) t.push_back({"heure      degrés", 940 + 2200.0 * i, 630});
  // The mark of seconds of arc: two "'" 40 twips apart.
  for (double x : {7630, 7935, 7975, 9680, 9985, 10025}) t.push_back({"'", x, 2887, nullptr, 12});
  Verifie(s, t, "MS Sans Serif", "page 1");
  // The lower tables' frames close at 7910, within the picture of 11895 x 7935; so does every
  // text.
  EXPECT_TRUE(ABoite(s, {1430, 1925, 5565, 7910}));
  EXPECT_TRUE(ABoite(s, {6230, 1925, 10365, 7910}));
  EXPECT_TRUE(ABoite(s, {405, 280, 11440, 1855}));  // the upper frame
  const Rect e = Etendue(s);
  EXPECT_GE(e.x1, 0);
  EXPECT_GE(e.y1, 0);
  EXPECT_LE(e.x2, 11895);
  EXPECT_LE(e.y2, 7935);
  // Checks the exact number of texts, so a text added or dropped anywhere on the page fails the
  // test.
  EXPECT_EQ(DeGenre(s, Trace::Genre::Texte).size(), 1u + 1 + 5 + 15 + 50 + 2 + 24 + 14 + 248);
}

TEST_F(DessinConversion, PagesDesDegresEtDesMinutesALEcran) {
  {
    const std::vector<Trace> s = Ecran(2);
    Verifie(s,
            {{"TRANSFORMATION DE LA LONGITUDE EN UNITÉS DE TEMPS", 6232 - 73 * 49, 0, nullptr, 10,
              true},
             {"ARGUMENT\u00A0: DEGRÉS DE LONGITUDE", 4550, 450},
             {"    0° à 36°", 1720, 825},
             {"  36° à 72°", 3620, 825},
             {"144° à 180°", 9320, 825},
             {"  0", 1550, 1275},
             {"  0", 2200, 1275},
             {"00", 2550, 1275},
             {"149", 9150, 450 + (5.5 + 5 + 0) * 150},  // 149 = 144 + 5
             {"  9", 9800, 1275 + 5 * 150},
             {"56", 10150, 1275 + 5 * 150},
             {"180", 9150, 7575},
             {"12", 9800, 7575},
             {"°", 1790, 1142, nullptr, 12},
             {"h", 2350, 1142, "Arial", 7},
             {"m", 2700, 1142, "Arial", 7}},
            "MS Sans Serif", "page 2");
    EXPECT_TRUE(ABoite(s, {1162, 357, 10698, 7818}));
    // The heading band keeps its half-twip y, unlike the texts, whose y is rounded.
    EXPECT_TRUE(ABoite(s, {1198, 393, 10662, 694.5}));  // the heading band
  }
  {
    const std::vector<Trace> s = Ecran(3);
    Verifie(s,
            {{"180° à 216°", 1720, 825},
             {"360", 9150, 7575},
             {"24", 9800, 7575},
             {"00", 10150, 7575},
             {"180", 1550, 1275},
             {"12", 2200, 1275}},
            "MS Sans Serif", "page 3");
  }
  {
    // Page 4: B = 471, H = 157. The units' y, 1351,5, is rounded to the even 1352; the boxes
    // keep their halves.
    const std::vector<Trace> s = Ecran(4);
    Verifie(s,
            {{"ARGUMENT\u00A0: MINUTES DE LONGITUDE", 4600, 471},
             {"0,00", 3270, 942},
             {"0,25", 3900, 942},
             {"0,75", 5300, 942},
             {"'", 2815, 1352, nullptr, 12},
             {"m", 3280, 1352, "Arial", 7},
             {"s", 3570, 1352, "Arial", 7},
             {"  0", 2600, 1570, nullptr, 8, true},
             {"0", 3200, 1570},
             {"00", 3400, 1570},
             {"14", 2600, 3925, nullptr, 8, true},
             {"0", 5300, 3925},
             {"59", 5500, 3925},
             {"60", 6400, 6751, nullptr, 8, true},
             {"4", 9100, 6751},
             {"03", 9300, 6751}},
            "MS Sans Serif", "page 4");
    EXPECT_TRUE(ABoite(s, {3068, 1274, 3732, 6968.5}));  // the data box of the first quarter
    EXPECT_TRUE(ABoite(s, {2332, 296, 9668, 7004.5}));   // the frame
  }
}

// On paper each page's outermost boxes run from x 0 to its own design width and its lowest line
// lies at its design height; the texts of page 1 stand lower in their boxes.
TEST_F(DessinConversion, PagesImprimeesRemplissentLeurDessin) {
  // Design width and height of each printed page; pages 2 and 3 share one design.
  const struct {
    int page;
    double largeur, hauteur;
  } pages[] = {{1, 11045, 12060}, {2, 9536, 11538}, {3, 9536, 11538}, {4, 7336, 10188}};
  for (const auto& p : pages) {
    const std::vector<Trace> s = SurPapier(p.page);
    const Rect e = EtendueTraits(s);
    EXPECT_EQ(e.x1, 0) << p.page;
    EXPECT_EQ(e.x2, p.largeur) << p.page;
    EXPECT_EQ(e.y2, p.hauteur) << p.page;
    // Every box on paper is drawn with a pen of width 3.
    for (const Trace* t : DeGenre(s, Trace::Genre::Boite)) EXPECT_EQ(t->largeurTrait, 3);
    const PageImprimee f = conversion::FormatPageConversion(p.page);
    EXPECT_EQ(f.largeur, p.largeur);
    EXPECT_EQ(f.hauteur, p.hauteur);
    // Each page reports page 1's design size as its scale extent.
    EXPECT_EQ(f.largeurEchelle, 11045);
    EXPECT_EQ(f.hauteurEchelle, 12060);
  }
  // Page 1: X = -395, H = 180, B1 = 1530, B2 = 4320.
  Verifie(SurPapier(1),
          {{"ARGUMENT\u00A0: HEURE DE TEMPS", 4345, 1755},
           {"heure      degrés", 545, 2115},
           {"h", 835, 2537, "Arial", 7},
           {"  0", 665, 2700},
           {"    0   00", 1145, 2700},
           {"ARGUMENT\u00A0: MINUTES DE TEMPS", 1805, 4545},
           {"Minutes", 1285, 4905},
           {"m", 1620, 5687, "Arial", 7},
           {"  0", 1455, 5850},
           {"60", 8305, 11790}},
          "Arial", "printed page 1");
  // On printed page 3 the texts stand 2700 twips lower than their design places.
  Verifie(SurPapier(3), {{"180° à 216°", 558, 2700 + 450}, {"180", 388, 2700 + 990}}, "Arial",
          "printed page 3");
  Verifie(SurPapier(4), {{"  0", 268, 2700 + 1260, nullptr, 8, true}}, "Arial", "printed page 4");
}

// ---------------------------------------------------------------------------------------------
// Interpolation

using DessinInterpolation = BlocNeuf;

TEST_F(DessinInterpolation, Ecran) {
  d.Minute = 5;
  CalculeInterpolation(d);
  SurfaceEnregistreuse s;
  interpolation::AfficheInterpolation(s, d);
  std::vector<Attendu> t;
  // On screen both blocks, 6060 twips apart, carry the same headings and the same minute title;
  // only their rows differ.
  for (double dx : {0, 6060}) {
    t.push_back({" 5 m", 2745 + dx, 157, nullptr, 8, true});
    t.push_back({"Correction moyenne", 1745 + dx, 628});
    t.push_back({"v", 4570 + dx, 785, nullptr, 8, false, true});
    t.push_back({"d", 4570 + dx, 1256, nullptr, 8, false, true});
    t.push_back({"CORR.", 5050 + dx, 1020});
    t.push_back({"Planètes", 1050 + dx, 1412});
    t.push_back({"s", 475 + dx, 1709, "Arial", 7});
    t.push_back({"°", 1135 + dx, 1726, nullptr, 12});
    t.push_back({"'", 5230 + dx, 1726, nullptr, 12});
  }
  // The left block rows 0 to 30, the right block rows 30 to 60; row 30 shows in both.
  const auto c = [this](int r, int k) { return d.CellulesTexte[CelluleInterpolation(r, k)]; };
  t.push_back({"00", 300, 1900, nullptr, 8, true});
  t.push_back({c(0, IncrementSoleil), 1000, 1900});
  t.push_back({"30", 6360, 1900, nullptr, 8, true});
  // Column x offsets from the block's text start at 7060: Moon at +2300, variation at +3450,
  // correction at +4050.
  t.push_back({c(30, IncrementLune), 7060 + 2300, 1900});
  // Row 30 lies 36 steps of 157 twips below row 0.
  t.push_back({"30", 300, 1900 + 36 * 157, nullptr, 8, true});
  t.push_back({c(30, IncrementPointVernal), 2150, 1900 + 36 * 157});
  t.push_back({"60", 6360, 1900 + 36 * 157, nullptr, 8, true});
  t.push_back({c(60, VariationHoraire), 7060 + 3450, 1900 + 36 * 157});
  t.push_back({c(60, CorrectionMoyenne), 7060 + 4050, 1900 + 36 * 157});
  Verifie(s.traces, t, "MS Sans Serif", "screen");
  // Minute 5, row 60: 15 × 6 = 90, shown as 1 and 30,0.
  EXPECT_EQ(c(60, IncrementSoleil), "  1   30,0");
  // The boxes of both blocks.
  for (double dx : {0, 6060}) {
    EXPECT_TRUE(ABoite(s.traces, {130 + dx, 471, 4170 + dx, 7866})) << dx;
    EXPECT_TRUE(ABoite(s.traces, {4200 + dx, 471, 5650 + dx, 7866})) << dx;
    EXPECT_TRUE(ABoite(s.traces, {130 + dx, 48.5, 5650 + dx, 441})) << dx;
    EXPECT_TRUE(ABoite(s.traces, {100 + dx, 18.5, 5680 + dx, 7896})) << dx;
  }
  // Four boxes per block: two column frames, the heading band and the outer frame.
  EXPECT_EQ(Boites(s.traces).size(), 8u);
  // Twelve lines per block.
  EXPECT_EQ(DeGenre(s.traces, Trace::Genre::Ligne).size(), 2u * (3 + 1 + 6 + 2));
  const Rect e = Etendue(s.traces);
  EXPECT_LE(e.x2, 12000);
  EXPECT_LE(e.y2, 7935);
  // The screen draws no general title at the origin; only the printed page has one.
  EXPECT_EQ(TexteA(s.traces, "TABLES D'INTERPOLATION GÉNÉRALES", 0, 0), nullptr);
}

TEST_F(DessinInterpolation, Papier) {
  d.Minute = 58;
  CalculeInterpolation(d);
  d.EchelleImpression = 1;
  SurfaceEnregistreuse s = Papier();
  DessinePage(s, d, interpolation::PageInterpolation(),
              interpolation::GeometrieInterpolation(SupportPage::Papier));
  const Trace* titre = s.Texte("TABLES D'INTERPOLATION GÉNÉRALES");
  ASSERT_NE(titre, nullptr);
  EXPECT_EQ(titre->y1, 0);
  // For a text, x2 holds its width, so this checks that the title is centred on the 12230-twip
  // page width.
  EXPECT_EQ(titre->x1, (12230 - titre->x2) / 2) << "centred";
  EXPECT_TRUE(titre->police.gras);
  EXPECT_EQ(titre->police.taille, 10);
  Verifie(s.traces,
          {{"58 m", 2940, 1120, nullptr, 8, true},
           {"59 m", 9170, 1120, nullptr, 8, true},
           {"00", 395, 2897, nullptr, 8, true},
           {"00", 6625, 2897, nullptr, 8, true},
           {"14   30,0", 1195, 2897},
           {"14   45,0", 7425, 2897},  // minute 59
           {"  0,0", 11475, 2897},     // its row 0 corrects nothing
           {"60", 395, 2897 + 72 * 160, nullptr, 8, true},
           {"15   00,0", 7425, 2897 + 72 * 160},
           {"18,0", 10875, 2897 + 72 * 160},
           {"s", 570, 2703, "Arial", 7}},
          "Arial", "paper");
  EXPECT_TRUE(ABoite(s.traces, {25, 1440, 4365, 14737}));
  EXPECT_TRUE(ABoite(s.traces, {4390, 1440, 5845, 14737}));
  EXPECT_TRUE(ABoite(s.traces, {25, 1015, 5845, 1415}));
  // The two outer frames, 0–5870 and 6230–12100, end at y 14762, the height that
  // FormatPageInterpolation reports.
  EXPECT_TRUE(ABoite(s.traces, {0, 990, 5870, 14762}));
  EXPECT_TRUE(ABoite(s.traces, {6230, 990, 12100, 14762}));
  for (const Trace* t : DeGenre(s.traces, Trace::Genre::Ligne)) EXPECT_EQ(t->largeurTrait, 3);
  EXPECT_EQ(EtendueTraits(s.traces).y2, 14762);
  const PageImprimee f = interpolation::FormatPageInterpolation();
  EXPECT_EQ(f.largeur, 12230);
  EXPECT_EQ(f.hauteur, 14762);
}

// ---------------------------------------------------------------------------------------------
// Corrections of passage, rising and setting

using DessinCorrectionsAstres = BlocNeuf;

// Like Rect, but also carries the pen width, so a rule drawn with the wrong pen fails the
// comparison.
struct Ligne {
  double x1, y1, x2, y2;
  int largeur;
  bool operator==(const Ligne&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Ligne& l) {
  return o << "(" << l.x1 << ", " << l.y1 << ")-(" << l.x2 << ", " << l.y2 << ") " << l.largeur;
}
std::vector<Ligne> Lignes(const std::vector<Trace>& traces) {
  std::vector<Ligne> r;
  for (const Trace* t : DeGenre(traces, Trace::Genre::Ligne))
    r.push_back({t->x1, t->y1, t->x2, t->y2, t->largeurTrait});
  return r;
}
// The rules of a page in their order: x0 - 140, x0 + 755, x0 + 11555 across.
std::vector<Ligne> RèglesAttendues(double x0, double yt, double y25, double y45, double yb,
                                   double ytEpais, int fine, int epaisse) {
  // With x0 = 200, the left edge is at 60, the thick rule at 955 and the right edge at 11755. The
  // first column rule is at 200 + 1200 + 155 = 1555.
  const double x1 = x0 - 140, xs = x0 + 755, xr = x0 + 11555;
  // The order is the top rule, the two partial horizontals at y25 and y45, the bottom, the left
  // edge and the thick rule at index 5. Then come 17 column rules and the right edge: 24 lines in
  // all.
  std::vector<Ligne> r = {{x1, yt, xr, yt, fine},   {xs, y25, xr, y25, fine},
                          {x1, y45, xr, y45, fine}, {x1, yb, xr, yb, fine},
                          {x1, yt, x1, yb, fine},   {xs, ytEpais, xs, yb, epaisse}};
  for (int k = 2; k <= 18; ++k)
    r.push_back({x0 + 600 * k + 155, y25, x0 + 600 * k + 155, yb, fine});
  r.push_back({xr, yt, xr, yb, fine});
  return r;
}

TEST_F(DessinCorrectionsAstres, Ecran) {
  CalculeCorrectionsAstres(d);
  SurfaceEnregistreuse planetes, lune;
  corrections_astres::AfficheCorrectionsAstresErrants(planetes, d);
  corrections_astres::AfficheCorrectionsLune(lune, d);
  // On screen the rules differ only in their bottom: 6830 for the planets and 7614 for the Moon.
  // Thin rules use pen 1 and the thick one pen 2.
  EXPECT_EQ(Lignes(planetes.traces), RèglesAttendues(200, 235.5, 706.5, 1020.5, 6830, 255.5, 1, 2));
  EXPECT_EQ(Lignes(lune.traces), RèglesAttendues(200, 235.5, 706.5, 1020.5, 7614, 255.5, 1, 2));
  Verifie(planetes.traces,
          {{"Correction à l'heure du passage pour les astres errants", 4200, 0},
           {"Variation", 200, 314},
           {"par", 390, 550},
           {"24 heures", 160, 785},
           {"LONGITUDE", 5600, 392},
           {" 10°", 1100, 785},
           {"180°", 11300, 785},
           {"m", 415, 1060, nullptr, 7, true},
           {"m", 1210, 1060, nullptr, 7},
           {"0,2", 350, 1256, nullptr, 8, true},
           {"0,0", 1150, 1256},
           {"0,1", 11350, 1256},
           {"6,0", 350, 6594, nullptr, 8, true},  // row 35
           {"3,0", 11350, 6594}},
          "MS Sans Serif", "planets");
  Verifie(lune.traces,
          {{"Correction à l'heure du passage et aux heures de levers et couchers de la Lune pour "
            "la longitude",
            2400, 0},
           {"pour 10°", 220, 471},
           {"    de", 230, 628},
           {"longitude", 180, 785},
           {"m", 380, 1060, nullptr, 7, true},
           {"m", 1240, 1060, nullptr, 7},
           {"  0,1", 200, 1256, nullptr, 8, true},
           {"    0,1", 1000, 1256},
           {"10,0", 200, 7379, nullptr, 8, true},  // row 40, just above the bottom rule
           {"180,0", 11200, 7379}},
          "MS Sans Serif", "Moon");
  EXPECT_EQ(planetes.Texte("par") != nullptr, true);
  EXPECT_EQ(lune.Texte("par"), nullptr);
  EXPECT_EQ(planetes.Texte("pour 10°"), nullptr);
  EXPECT_LE(Etendue(lune.traces).y2, 7935);
  EXPECT_LE(Etendue(lune.traces).x2, 11895);
}

// Printed with a printable width of 11000 twips: the scale is 0,875, the texts Arial 7, the
// title 9, the unit row 6, the thin rules 3 and the thick one 5; the titles in capitals, the
// Moon's without "pour la longitude"; the Moon table reaches the foot of the design.
TEST_F(DessinCorrectionsAstres, Imprimees) {
  auto imprimante = std::make_shared<plateforme::ImprimanteEnregistreuse>();
  // The recording printer is installed only around the two print calls and is restored before any
  // assertion can return early.
  plateforme::InstalleImprimantes({imprimante});
  PapierA4MargesDixMillimetres(d);
  d.MargeGauche = 453;
  // Leaves a printable width of 11000 twips on the 11906-twip page.
  d.MargeDroite = 11906 - 453 - 11000;
  CalculeCorrectionsAstres(d);
  corrections_astres::ImprimeCorrectionsAstresErrants(d, nullptr);
  corrections_astres::ImprimeCorrectionsLune(d, nullptr);
  plateforme::RetablitImprimantes();
  EXPECT_EQ(d.ImpressionAbandonnee, FAUX);
  EXPECT_EQ(d.EchelleImpression, 0.875f);
  ASSERT_EQ(imprimante->travaux.size(), 2u);
  const double s = 0.875, ox = d.OrigineDessinX, oy = d.OrigineDessinY;
  // The design is centred in the printable width: 453 + (11000 − 11695 × 0,875) / 2 = 836,4375.
  EXPECT_EQ(ox, 453 + (11000 - 11695 * s) / 2);
  const char* titres[] = {"CORRECTION À L'HEURE DU PASSAGE POUR LES ASTRES ERRANTS",
                          "CORRECTION À L'HEURE DU PASSAGE ET AUX HEURES DE LEVERS ET COUCHERS DE "
                          "LA LUNE"};
  for (int page = 0; page < 2; ++page) {
    const auto& feuilles = imprimante->travaux[static_cast<size_t>(page)].feuilles;
    ASSERT_EQ(feuilles.size(), 1u);
    const std::vector<Trace>& t = feuilles[0];
    const Trace* titre = nullptr;
    for (const Trace* x : DeGenre(t, Trace::Genre::Texte))
      if (x->texte == QString::fromUtf8(titres[page])) titre = x;
    ASSERT_NE(titre, nullptr) << page;
    EXPECT_EQ(titre->police.taille, 9);
    EXPECT_TRUE(titre->police.gras);
    EXPECT_EQ(titre->police.nom, "Arial");
    // x2 holds the text's width here, so x1 + x2 / 2 is the title's centre.
    EXPECT_NEAR(titre->x1 + titre->x2 / 2, ox + 11695 * s / 2, 1) << "centred";
    EXPECT_EQ(titre->y1, oy);
    int unites = 0, textes = 0;
    for (const Trace* x : DeGenre(t, Trace::Genre::Texte)) {
      if (x == titre) continue;
      EXPECT_EQ(x->police.nom, "Arial");
      if (x->texte == "m") {
        ++unites;
        EXPECT_EQ(x->police.taille, 6);
        // Every unit "m" sits on the scaled design y of 1925.
        EXPECT_EQ(x->y1, oy + 1925 * s);
      } else {
        ++textes;
        EXPECT_EQ(x->police.taille, 7) << x->texte.toStdString();
      }
    }
    // Each page prints 19 unit marks.
    EXPECT_EQ(unites, 19);
    const std::vector<Ligne> regles = Lignes(t);
    ASSERT_EQ(regles.size(), 24u);
    // Index 5 is the thick rule, in the order that RèglesAttendues lays out.
    for (size_t k = 0; k < regles.size(); ++k) EXPECT_EQ(regles[k].largeur, k == 5 ? 5 : 3) << k;
    // The thick rule starts at the top rule; the top rule and the edges fill the design width.
    EXPECT_EQ(regles[5].y1, oy + 770 * s);
    EXPECT_EQ(regles[0].x1, ox);
    EXPECT_EQ(regles[0].x2, ox + 11695 * s);
    // The bottom rule lies at design y 10010 for the planets and 11110 for the Moon.
    EXPECT_EQ(regles[3].y1, oy + (page == 0 ? 10010 : 11110) * s);
    EXPECT_EQ(regles[1].y1, oy + 1430 * s);
    EXPECT_EQ(regles[2].y1, oy + 1870 * s);
  }
  // Design places of the headings: "par" at 330, 1210; "pour 10°" at 160, 1100.
  const auto trouve = [&](int page, const char* texte, double x, double y) {
    for (const Trace* t :
         DeGenre(imprimante->travaux[static_cast<size_t>(page)].feuilles[0], Trace::Genre::Texte))
      if (t->texte == QString::fromUtf8(texte) && t->x1 == ox + x * s && t->y1 == oy + y * s)
        return true;
    return false;
  };
  EXPECT_TRUE(trouve(0, "Variation", 140, 880));
  EXPECT_TRUE(trouve(0, "par", 330, 1210));
  EXPECT_TRUE(trouve(0, "24 heures", 100, 1540));
  EXPECT_TRUE(trouve(0, "LONGITUDE", 5540, 990));
  EXPECT_TRUE(trouve(1, "pour 10°", 160, 1100));
  EXPECT_TRUE(trouve(1, "    de", 170, 1320));
  EXPECT_TRUE(trouve(1, "longitude", 120, 1540));
  EXPECT_TRUE(trouve(1, "  0,1", 140, 1980 + 220));
  // The last cell of the Moon table: x 140 + 600 × 18 + 200 = 11140, y 1980 + 220 × 40 = 10780,
  // which is row 40.
  EXPECT_TRUE(trouve(1, "180,0", 140 + 600 * 18 + 200, 1980 + 220 * 40));
}

}  // namespace
