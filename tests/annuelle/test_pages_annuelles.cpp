// The month page of the passages and the Moon-phase page drawn on the recording surface:
// places of the texts and rules, screen and paper, from the cells of their computations.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <utility>

#include "tests/commun/bloc.h"
#include "astronomie/calendrier.h"
#include "annuelle/fenetres/pages_passages.h"
#include "annuelle/fenetres/pages_phases.h"
#include "annuelle/passages_greenwich.h"
#include "annuelle/phases_lune.h"
#include "plateforme/surface.h"

using plateforme::SurfaceEnregistreuse;
using plateforme::Trace;

namespace {

class PagePassages : public BlocNeuf {
 protected:
  void SetUp() override {
    d.Annee = 2010;
    // Cells as the computation leaves them, for July (the days' names and numbers come from
    // the calendar: Thursday 1 July 2010).
    for (int j = 1; j <= 31; ++j) {
      for (int k = 1; k <= 8; ++k)
        d.CellulesTexte[CellulePassage(7, j, k)] = TextePassage(k, j, 9);
    }
    d.CellulesTexte[CellulePassage(7, 4, 3)] = PassageAbsent;
    d.CellulesTexte[CellulePassage(7, 4, 4)] = VariationAbsente;
  }
  // The horizontal rules drawn, by their y.
  static std::vector<double> Horizontales(const SurfaceEnregistreuse& s) {
    std::vector<double> y;
    for (const Trace& t : s.traces)
      if (t.genre == Trace::Genre::Ligne && t.y1 == t.y2) y.push_back(t.y1);
    return y;
  }
  static double Max(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }
};

TEST_F(PagePassages, EcranJuillet) {
  SurfaceEnregistreuse s;
  DessinePagePassages(s, d, 7, PassagesEcran, 0, 1);
  const Trace* titre = s.Texte("JUILLET 2010. - PASSAGES AU MÉRIDIEN DE GREENWICH");
  ASSERT_NE(titre, nullptr);
  EXPECT_EQ(titre->y1, 0);
  EXPECT_TRUE(titre->police.gras);
  EXPECT_EQ(titre->police.taille, 10);
  EXPECT_NEAR(titre->x1 + titre->x2 / 2, 6000, 1);  // centred on the 12000 twips of the box

  struct Place {
    const char* texte;
    double x, y;
  };
  // T = 495, L = 165; day j at T + (6 + j + (j - 1) \ 5) L.
  const Place places[] = {
      {"Lune", 4500, 495},
      {"Date", 530, 495 + 3 * 165},
      {"Point Vernal", 1545, 990},
      {"Heure du", 4135, 825},
      {"10°.G", 5080, 1155},
      {"01   01   09", 1650, 495 + 7 * 165},          // day 1, Aries
      {"08   06   09", 9350, 495 + (6 + 6 + 1) * 165}, // day 6, Saturn, after the empty line
      {"         -", 4050, 495 + 10 * 165},           // day 4: no Moon passage
      {"    -", 5065, 495 + 10 * 165},
  };
  for (const Place& p : places) {
    const Trace* t = s.Texte(QString::fromUtf8(p.texte));
    ASSERT_NE(t, nullptr) << p.texte;
    EXPECT_EQ(t->x1, p.x) << p.texte;
    EXPECT_EQ(t->y1, p.y) << p.texte;
    EXPECT_EQ(t->police.nom, "MS Sans Serif") << p.texte;
  }
  // Day numbers apart from the names, in bold, at both ends of the row, 380 twips before the
  // rules at 1460 and 11830; a day below 10 has a figure space before its digit, so that the
  // units line up; the first is « 1er », inside its column.
  auto Textes = [&](const char* texte) {
    std::vector<const Trace*> vus;
    for (const Trace& t : s.traces)
      if (t.genre == Trace::Genre::Texte && t.texte == QString::fromUtf8(texte)) vus.push_back(&t);
    return vus;
  };
  EXPECT_EQ(Textes("Jeudi").size(), 10u);  // the 1st, 8th, 15th, 22nd and 29th, twice
  EXPECT_EQ(Textes("Lundi").size(), 8u);
  for (const char* texte : {"Jeudi", "\u20071er", "\u20075", "14"}) {
    const std::vector<const Trace*> vus = Textes(texte);
    ASSERT_GE(vus.size(), 2u) << texte;
    const bool nom = std::string(texte) == "Jeudi";
    EXPECT_EQ(vus[0]->x1, nom ? 100 : 1080) << texte;
    EXPECT_EQ(vus[1]->x1, nom ? 10500 : 11450) << texte;
    EXPECT_TRUE(vus[0]->police.gras) << texte;
  }
  const std::vector<const Trace*> premier = Textes("\u20071er");
  ASSERT_EQ(premier.size(), 2u);
  EXPECT_LT(premier[0]->x1 + premier[0]->x2, 1460);
  EXPECT_LT(premier[1]->x1 + premier[1]->x2, 11830);
  const Trace* unite = s.Texte("s");
  ASSERT_NE(unite, nullptr);
  EXPECT_EQ(unite->police.nom, "Arial");
  EXPECT_EQ(unite->police.taille, 7);
  EXPECT_EQ(unite->x1, 1800 + 630);
  // A 31-day month ends its bottom rule at 7837.5, inside the 7915 of the picture.
  EXPECT_EQ(Max(Horizontales(s)), 7837.5);
}

TEST_F(PagePassages, PapierEtFevrier) {
  SurfaceEnregistreuse s;
  s.imprimante = true;
  DessinePagePassages(s, d, 7, PassagesPapier, 0, 1.25);
  const Trace* date = s.Texte("Date");
  ASSERT_NE(date, nullptr);
  EXPECT_EQ(date->x1, 590 - 20);
  EXPECT_EQ(date->y1, 1380 + 3 * 230);
  EXPECT_EQ(date->police.nom, "Arial");
  EXPECT_EQ(date->police.taille, 8);  // nominal: the printer page scales it
  // With the bottom rule of a 31-day month at 11615 the table fills the design page.
  EXPECT_EQ(Max(Horizontales(s)), 11615);
  for (const Trace& t : s.traces)
    if (t.genre == Trace::Genre::Ligne) {
      EXPECT_EQ(t.largeurTrait, 4);  // 3 x 1.25 rounded
    }

  // February of a common year: 28 rows, the bottom 1.5 line under day 28.
  SurfaceEnregistreuse f;
  DessinePagePassages(f, d, 2, PassagesEcran, 0, 1);
  EXPECT_EQ(d.NombreJoursMois, 28);
  EXPECT_EQ(Max(Horizontales(f)), 495 + (6 + 28 + 5) * 165 + 1.5 * 165);
}

// January 2027 (Friday the 1st), both date columns, on screen and on paper: the units of the days
// of one digit stand on those of the days of two, within 0.1 mm on the support, « 1er » by its
// « 1 », and « 11 », which the fonts kern, too. An edge is the text's x plus the width of its text
// up to the units, measured as the page measures it: on the recording surface, with the text's
// own font.
TEST_F(BlocNeuf, UnitesDesJoursEnLigne) {
  d.Annee = 2027;
  const struct {
    const char* quoi;
    MisePagePassages mise;
    double echelle;  // the print scale: 0.1 mm on paper is 5.67 / echelle design twips
  } supports[] = {{"écran", PassagesEcran, 1}, {"papier", PassagesPapier, 1.25}};
  // A day of the month, whatever blank pads it.
  const QRegularExpression jourDuMois(QStringLiteral("^[ \u2007]?(\\d{1,2})(er)?$"));
  for (const auto& support : supports) {
    SCOPED_TRACE(support.quoi);
    SurfaceEnregistreuse s;
    s.imprimante = support.mise.imprimee;
    DessinePagePassages(s, std::as_const(d), 1, support.mise, 0, support.echelle);
    // The units' right edge of days 1 to 31 in each column, by day.
    std::map<double, std::map<int, double>> colonnes;
    for (const Trace* t : s.Textes()) {
      const QRegularExpressionMatch m = jourDuMois.match(t->texte);
      if (!m.hasMatch()) continue;
      s.FontName = t->police.nom;
      s.FontSize = t->police.taille;
      s.FontBold = t->police.gras;
      s.Crenage = t->police.crenage;
      const QString unites = m.captured(2).isEmpty() ? t->texte : t->texte.chopped(2);
      colonnes[t->x1][m.captured(1).toInt()] = t->x1 + s.TextWidth(unites);
    }
    ASSERT_EQ(colonnes.size(), 2u);
    for (const auto& [x, bords] : colonnes) {
      ASSERT_EQ(bords.size(), 31u) << "column at " << x;
      EXPECT_EQ(bords.begin()->first, 1);
      for (const auto& [jour, bord] : bords)
        EXPECT_NEAR(bord, bords.at(10), 1440 / 25.4 * 0.1 / support.echelle)
            << "column at " << x << ", day " << jour;
    }
  }
}

TEST(PagePhasesCodes, CodeDeLImage) {
  EXPECT_EQ(CodeImagePhase("N.L. Lundi    4", "21"), "00");
  EXPECT_EQ(CodeImagePhase("P.Q. Lundi    4", "00"), "07");
  EXPECT_EQ(CodeImagePhase("P.L. Lundi    4", "00"), "14");
  EXPECT_EQ(CodeImagePhase("D.Q. Lundi    4", "00"), "21");
  EXPECT_EQ(CodeImagePhase("????", "14"), "14");  // the code of the phase before
  EXPECT_EQ(CheminImagePhase("07").filename(), "Lune07.bmp");
  EXPECT_EQ(CheminImagePhase("07").parent_path().filename(), "Images et fichiers Pack 1");
}

TEST_F(BlocNeuf, PagePhasesEcranEtPapier) {
  InitialiseCouleurs(d);
  d.AnnéePhases = 2014;
  CalculePhasesLune(d);
  SurfaceEnregistreuse s;
  DessinePagePhases(s, d, PhasesEcran, 1);
  const Trace* titre = s.Texte("2014. - PHASES DE LA LUNE");
  ASSERT_NE(titre, nullptr);
  EXPECT_EQ(titre->x1, 250 + 6132 - 73 * 25);
  EXPECT_EQ(titre->y1, 0);

  int images = 0, bandes = 0;
  std::vector<double> imagesFevrier;
  for (const Trace& t : s.traces) {
    if (t.genre == Trace::Genre::Image) {
      ++images;
      EXPECT_EQ(t.x2, 400);
      if (t.y1 == 300 + 1.5 * 200 + 3 * 200 - 100) imagesFevrier.push_back(t.x1);
    }
    if (t.genre == Trace::Genre::BoitePleine) {
      ++bandes;
      EXPECT_EQ(t.x1, 150);
      EXPECT_EQ(t.x2, 11670);
      EXPECT_EQ(t.couleur, plateforme::RGB(230, 230, 230));
    }
  }
  EXPECT_EQ(bandes, 6);  // January, March, ... November
  // February 2014 has three phases (pictures at the first three places only); 50 in the year.
  EXPECT_EQ(imagesFevrier, (std::vector<double>{1500, 3570, 5640}));
  EXPECT_EQ(images, 50);
  const Trace* janvier = s.Texte("Janvier");
  ASSERT_NE(janvier, nullptr);
  EXPECT_EQ(janvier->x1, 250);
  EXPECT_EQ(janvier->y1, 500);
  EXPECT_TRUE(janvier->police.gras);
  const Trace* premier = s.Texte(QString::fromStdString(d.CellulesTexte[7]));
  ASSERT_NE(premier, nullptr);
  EXPECT_EQ(premier->x1, 1500 + 550);
  EXPECT_FALSE(premier->police.gras);

  SurfaceEnregistreuse papier;
  papier.imprimante = true;
  DessinePagePhases(papier, d, PhasesPapier, 1);
  const Trace* aout = papier.Texte("Août");
  ASSERT_NE(aout, nullptr);
  EXPECT_EQ(aout->x1, 125);
  EXPECT_EQ(aout->y1, 1375 + 1.5 * 250 + 3 * 250 * 7 - 125);
  for (const Trace& t : papier.traces) {
    if (t.genre == Trace::Genre::Image) {
      EXPECT_EQ(t.x2, 500);
    }
  }
}

}  // namespace

namespace {

// The page's day count is the computation's: the day before the 1st of the next month by the
// calendar of the block (Julian up to 1582, Gregorian after), 31 for December.
TEST_F(BlocNeuf, JoursDuMoisCommeLeCalendrier) {
  for (int annee : {-4, -1, 0, 4, 100, 1500, 1582, 1583, 1600, 1700, 1900, 2000, 2010, 2012, 2100,
                    2400}) {
    for (int mois = 1; mois <= 11; ++mois) {
      d.Annee = static_cast<int16_t>(annee);
      d.Mois = static_cast<int16_t>(mois + 1);
      d.Jour = 1;
      d.Heure = 0;
      d.Minute = 0;
      d.Seconde = 0;
      CalculeJourJulien(d);
      d.JourJulien -= 1;
      CalculeDateCalendrier(d);
      EXPECT_EQ(JoursDuMoisPassages(annee, mois), d.Jour) << annee << "/" << mois;
    }
    EXPECT_EQ(JoursDuMoisPassages(annee, 12), 31);
  }
}

// The pages read the block and write nothing: the phase page leaves cell 900 and CheminImage
// as they were, the passages page the date fields.
TEST_F(BlocNeuf, LesPagesNEcriventRienDansLeBloc) {
  InitialiseCouleurs(d);
  d.AnnéePhases = 2014;
  CalculePhasesLune(d);
  d.CellulesTexte[900] = "99";
  d.CheminImage = "avant";
  // An unknown label takes the picture of the phase before it, never a code left in cell 900.
  d.CellulesTexte[CellulePhase(1, 2)] = "???? Jeudi   16";
  SurfaceEnregistreuse s;
  DessinePagePhases(s, std::as_const(d), PhasesEcran, 1);
  EXPECT_EQ(d.CellulesTexte[900], "99");
  EXPECT_EQ(d.CheminImage, "avant");
  std::vector<QString> janvier;
  for (const Trace& t : s.traces)
    if (t.genre == Trace::Genre::Image && t.y1 == 300 + 1.5 * 200 - 100)
      janvier.push_back(QFileInfo(t.texte).fileName());
  ASSERT_GE(janvier.size(), 2u);
  EXPECT_EQ(janvier[1], janvier[0]);
  EXPECT_EQ(CodeImagePhaseDe(d, 1, 2), CodeImagePhaseDe(d, 1, 1));

  d.Annee = 2012;
  d.Jour = 17;
  d.JourJulien = 123.5;
  SurfaceEnregistreuse p;
  DessinePagePassages(p, std::as_const(d), 2, PassagesEcran, 0, 1);
  EXPECT_EQ(d.Jour, 17);
  EXPECT_EQ(d.JourJulien, 123.5);
  // February of a leap year: 29 rows, the bottom rule 1.5 line under day 29.
  double bas = 0;
  for (const Trace& t : p.traces)
    if (t.genre == Trace::Genre::Ligne && t.y1 == t.y2) bas = std::max(bas, t.y1);
  EXPECT_EQ(bas, 495 + (6 + 29 + 5) * 165 + 1.5 * 165);
}

}  // namespace
