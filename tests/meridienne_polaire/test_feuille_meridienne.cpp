// The meridian-latitude worksheet as a page: the blank sheet and the exercise (statement and
// solution, the three cases) on screen at each scroll offset, printed blank and filled through
// the print frame, and its three arrows ending in a drawn arrowhead when "Flèche.bmp" cannot be
// read.
#include <gtest/gtest.h>

#include <QString>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "meridienne_polaire/feuille_meridienne.h"
#include "meridienne_polaire/solution_meridienne.h"
#include "commun/fenetres/interface.h"
#include "tests/commun/bloc.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/traces_page.h"

using namespace traces_page;

namespace {

// Line n of the body: on screen three lines under the title at T, on paper at 1230.
double Y(double ligne, double decalage = 0) { return decalage + 615 + 205 * ligne; }
double P(double ligne) { return 1230 + 205 * ligne; }

const QString Angle = "    °        '";
const QString Heure = "    h     min     s";

PageImprimee Format() {
  PageImprimee f;
  f.largeur = LargeurMeridienne;
  f.hauteur = HauteurMeridienne;
  return f;
}

class FeuilleMeridienneEssai : public BlocNeuf {
 protected:
  void SetUp() override { InitialiseCouleurs(d); }
  // The window's drawing colour by default.
  std::vector<Trace> Ecran(int membre, double decalage = 0, int32_t couleur = -1) const {
    return SurEcran(d, FeuilleMeridienne(), GeometrieMeridienne(SupportPage::Ecran, membre),
                    membre, decalage, couleur < 0 ? CouleurSurface(d, CouleurTexte) : couleur);
  }
  PageImprimeeEssai Papier(int membre, float marge = 567) {
    return Imprime(d, Format(), FeuilleMeridienne(), GeometrieMeridienne(SupportPage::Papier, membre),
                   membre, 11907, 17010, marge);
  }
  // The cells an exercise leaves, by hand: "c<n>", the longitude as the data block writes it.
  void Exercice(bool solution, int16_t cas, float longitude = 145.05f) {
    for (int c = 1; c <= 27; ++c) d.CellulesTexte[c] = "c" + std::to_string(c);
    d.CellulesTexte[4] = "  145°   3' W";
    d.ModeSolution = solution ? VRAI : FAUX;
    d.CasLatitude = cas;
    d.LongitudeEstimee = longitude;
    d.BordObserve = 0;
  }
};

// The values at x of the nine rows of the three latitude blocks, on screen or on paper below
// the origin oy.
std::vector<std::vector<QString>> Latitudes(const std::vector<Trace>& t, double x, bool ecran,
                                            double oy = 0) {
  std::vector<std::vector<QString>> r;
  for (double l : {47, 49, 51, 54, 56, 58, 61, 63, 65})
    r.push_back(TextesA(t, x, ecran ? Y(l) : oy + P(l)));
  return r;
}

}  // namespace

TEST_F(FeuilleMeridienneEssai, Vierge) {
  RemplitCanevasViergeMeridienne(d);
  const auto t = Ecran(MeridienneVierge);
  const Trace* titre = Texte(t, TitreMeridienne);
  ASSERT_NE(titre, nullptr);
  EXPECT_EQ(titre->x1, 1979);
  EXPECT_EQ(titre->y1, 0);
  EXPECT_TRUE(titre->police.gras);
  EXPECT_EQ(titre->police.taille, 10);
  EXPECT_EQ(titre->police.nom, "MS Sans Serif");

  EXPECT_EQ(TextesA(t, 700, 615), std::vector<QString>{"Date\u00A0:"});
  EXPECT_EQ(TextesA(t, 7500, 615), std::vector<QString>{"Hauteur de l'œil\u00A0:"});
  // The labels made of placeholders, the longitude in time on its three lines.
  EXPECT_EQ(TextesA(t, 700, Y(12)), std::vector<QString>{"      °\u00A0:"});
  EXPECT_EQ(TextesA(t, 700, Y(15)), std::vector<QString>{"      '\u00A0:"});
  EXPECT_EQ(TextesA(t, 700, Y(18)), std::vector<QString>{Angle + "\u00A0:"});
  EXPECT_EQ(TextesA(t, 700, Y(39)), std::vector<QString>{"D pour     h\u00A0:"});
  EXPECT_EQ(TextesA(t, 700, Y(45)), std::vector<QString>{"Correction pour     min   s\u00A0:"});
  for (double l : {18, 27, 30}) EXPECT_EQ(TextesA(t, 3200, Y(l)), std::vector<QString>{Heure}) << l;
  EXPECT_EQ(TextesA(t, 700, Y(25)), std::vector<QString>{"(le                           )"});
  // The corrections: thirteen and fourteen blanks before their minute mark.
  EXPECT_EQ(TextesA(t, 10000, Y(21)), std::vector<QString>{QString(13, ' ') + "'"});
  EXPECT_EQ(TextesA(t, 10000, Y(24)), std::vector<QString>{QString(14, ' ') + "'"});
  EXPECT_EQ(TextesA(t, 10000, Y(33)), std::vector<QString>{"89° 60,0'"});
  // Every latitude row shows the placeholder.
  for (const auto& v : Latitudes(t, 10000, true)) EXPECT_EQ(v, std::vector<QString>{Angle});

  // Styles: "d = " regular among bold labels; the right column's "+" of the corrections
  // underlined, its other signs not.
  const Trace* d_ = Texte(t, "d = ");
  ASSERT_NE(d_, nullptr);
  EXPECT_FALSE(d_->police.gras);
  EXPECT_TRUE(Texte(t, "Cas n° 1\u00A0:")->police.souligne);
  EXPECT_TRUE(Texte(t, "L = Dz - D")->police.gras);
  EXPECT_EQ(Texte(t, "L = Dz - D")->x1, 1900);
  for (const auto& [x, l, souligne] : {std::tuple{9600.0, 15.0, true}, {9600.0, 21.0, true},
                                       {9600.0, 24.0, true}, {9600.0, 36.0, false},
                                       {9600.0, 56.0, false}, {2800.0, 15.0, false}}) {
    bool vu = false;
    for (const Trace& s : t)
      if (s.genre == Trace::Genre::Texte && s.x1 == x && s.y1 == Y(l)) {
        vu = true;
        EXPECT_TRUE(s.police.gras);
        EXPECT_EQ(s.police.souligne, souligne) << x << " " << l;
      }
    EXPECT_TRUE(vu) << x << " " << l;
  }
  // The window's colours.
  for (const Trace& s : t) EXPECT_EQ(s.couleur, CouleurSurface(d, CouleurTexte));

  // The boxes: 40, pen 1; the date's, the five around fields in labels, a value's.
  const auto boites = DeGenre(t, Trace::Genre::Boite);
  EXPECT_EQ(boites.size(), 40u);
  for (const Trace* b : boites) EXPECT_EQ(b->largeurTrait, 1);
  EXPECT_NE(Boite(t, 3157, 582, 6718, 838), nullptr);
  EXPECT_NE(Boite(t, 657, Y(12) - 33, 1318, Y(12) + 213), nullptr);
  EXPECT_NE(Boite(t, 657, Y(15) - 33, 1318, Y(15) + 213), nullptr);
  EXPECT_NE(Boite(t, 657, Y(18) - 33, 1718, Y(18) + 213), nullptr);
  // The hour's a pixel wider on its left than the design's 1307: the solution's figures kept
  // a white pixel from its edge.
  EXPECT_NE(Boite(t, 1292, Y(39) - 33, 1868, Y(39) + 213), nullptr);
  // The minutes' two pixels wider on its right: "14 min 55 s :" kept a white pixel from it.
  EXPECT_NE(Boite(t, 2042, Y(45) - 33, 3103, Y(45) + 213), nullptr);
  // The left column's value boxes hold "00 h 13 min 00 s": 140 wider than the right's.
  EXPECT_NE(Boite(t, 3157, Y(30) - 33, 4418, Y(30) + 223), nullptr);
  EXPECT_NE(Boite(t, 9957, Y(65) - 33, 11078, Y(65) + 223), nullptr);

  // The three arrows, pen 3, each ending in the picture at (7200, y - 102.5), 102.5 x 205.
  const auto lignes = DeGenre(t, Trace::Genre::Ligne);
  ASSERT_EQ(lignes.size(), 7u);
  for (const Trace* l : lignes) EXPECT_EQ(l->largeurTrait, 3);
  const double points[7][4] = {{5200, Y(54), 6200, Y(54)}, {6200, Y(54), 6200, Y(50)},
                               {6200, Y(50), 7200, Y(50)}, {5200, Y(57), 7200, Y(57)},
                               {5200, Y(60), 6200, Y(60)}, {6200, Y(60), 6200, Y(64)},
                               {6200, Y(64), 7200, Y(64)}};
  for (int k = 0; k < 7; ++k) {
    EXPECT_EQ(lignes[k]->x1, points[k][0]) << k;
    EXPECT_EQ(lignes[k]->y1, points[k][1]) << k;
    EXPECT_EQ(lignes[k]->x2, points[k][2]) << k;
    EXPECT_EQ(lignes[k]->y2, points[k][3]) << k;
  }
  const auto pointes = DeGenre(t, Trace::Genre::Image);
  ASSERT_EQ(pointes.size(), 3u);
  const double yPointes[] = {Y(50), Y(57), Y(64)};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(pointes[k]->x1, 7200);
    EXPECT_EQ(pointes[k]->y1, yPointes[k] - 102.5);
    EXPECT_EQ(pointes[k]->x2, 102.5);
    EXPECT_EQ(pointes[k]->y2, 205);
    EXPECT_FALSE(pointes[k]->image.isNull()) << "the installed Flèche.bmp";
  }
  EXPECT_TRUE(DeGenre(t, Trace::Genre::BoitePleine).empty());
  // The arrows and heads come last.
  EXPECT_EQ(t.back().genre, Trace::Genre::Image);
}

// Scrolled: at -4100 the first line shown is 18 (y 205); at -8200 the page ends with line 65
// at 5740, its box at 5963, the heads moved with it.
TEST_F(FeuilleMeridienneEssai, Defilement) {
  RemplitCanevasViergeMeridienne(d);
  const auto milieu = Ecran(MeridienneVierge, -4100);
  EXPECT_EQ(TextesA(milieu, 700, 205), std::vector<QString>{Angle + "\u00A0:"});
  EXPECT_EQ(TextesA(milieu, 7500, 205), std::vector<QString>{"Hauteur observée\u00A0:"});
  EXPECT_EQ(Texte(milieu, TitreMeridienne)->y1, -4100);
  const auto bas = Ecran(MeridienneVierge, -8200);
  EXPECT_EQ(TextesA(bas, 7500, 5740), std::vector<QString>{"Latitude\u00A0:"});
  EXPECT_NE(Boite(bas, 9957, 5707, 11078, 5963), nullptr);
  EXPECT_EQ(TextesA(bas, 700, 0), std::vector<QString>{"(Éphémérides quotidiennes)"});
  const auto pointes = DeGenre(bas, Trace::Genre::Image);
  ASSERT_EQ(pointes.size(), 3u);
  EXPECT_EQ(pointes[2]->y1, Y(64, -8200) - 102.5);
}

TEST_F(FeuilleMeridienneEssai, ExerciceEnonceEtSolution) {
  // The statement: the limb in the title; no longitude in time on lines 27 and 30, no
  // latitude values, their boxes all drawn.
  Exercice(false, 0);
  d.CellulesTexte[26] = "latitude d'avant";
  auto t = Ecran(MeridienneExercice, 0, plateforme::RGB(0, 0, 128));
  const QString inferieur = QString(TitreMeridienne) + " (bord inférieur).";
  ASSERT_NE(Texte(t, inferieur), nullptr);
  EXPECT_EQ(Texte(t, inferieur)->x1, 1176);
  EXPECT_EQ(TextesA(t, 700, Y(18)), std::vector<QString>{"145°   3' W\u00A0:"}) << "two blanks dropped";
  EXPECT_TRUE(TextesA(t, 3200, Y(27)).empty());
  EXPECT_TRUE(TextesA(t, 3200, Y(30)).empty());
  EXPECT_EQ(TextesA(t, 3200, Y(18)), std::vector<QString>{"c12"});
  for (const auto& v : Latitudes(t, 10000, true)) EXPECT_TRUE(v.empty());
  EXPECT_EQ(TextesA(t, 10000, Y(21)), std::vector<QString>{"    c22"});
  EXPECT_EQ(TextesA(t, 10000, Y(24)), std::vector<QString>{"    c23"});
  EXPECT_EQ(DeGenre(t, Trace::Genre::Boite).size(), 40u);
  EXPECT_NE(Boite(t, 3157, 582, 5718, 838), nullptr);
  EXPECT_NE(Boite(t, 657, Y(18) - 33, 1818, Y(18) + 213), nullptr);
  // Black on white, whatever the window's colours.
  for (const Trace& s : t) EXPECT_EQ(s.couleur, plateforme::Noir);
  d.BordObserve = 1;
  t = Ecran(MeridienneExercice);
  const QString superieur = QString(TitreMeridienne) + " (bord supérieur).";
  ASSERT_NE(Texte(t, superieur), nullptr);
  EXPECT_EQ(Texte(t, superieur)->x1, 1176);
  EXPECT_EQ(Texte(t, inferieur), nullptr);

  // The solution: the longitude in time on the line of its side (0 is west).
  struct Cote {
    float longitude;
    std::vector<QString> ouest, est;
  };
  for (const Cote& c : {Cote{145.05f, {"c12"}, {}}, Cote{0.0f, {"c12"}, {}}, Cote{-145.05f, {}, {"c12"}}}) {
    Exercice(true, 2, c.longitude);
    t = Ecran(MeridienneExercice);
    EXPECT_EQ(TextesA(t, 3200, Y(27)), c.ouest) << c.longitude;
    EXPECT_EQ(TextesA(t, 3200, Y(30)), c.est) << c.longitude;
  }

  // One block of values by the case; cell 26 drawn only there.
  const std::vector<QString> rien;
  const std::vector<std::vector<QString>> attendu[] = {
      {{"c25"}, {"c19"}, {"c26"}, rien, rien, rien, rien, rien, rien},
      {rien, rien, rien, {"c25"}, {"c19"}, {"c26"}, rien, rien, rien},
      {rien, rien, rien, rien, rien, rien, {"c19"}, {"c25"}, {"c26"}},
  };
  for (int16_t cas = 1; cas <= 3; ++cas) {
    Exercice(true, cas);
    EXPECT_EQ(Latitudes(Ecran(MeridienneExercice), 10000, true), attendu[cas - 1]) << cas;
  }
  Exercice(true, 4);
  for (const auto& v : Latitudes(Ecran(MeridienneExercice), 10000, true)) EXPECT_TRUE(v.empty());
}

// On paper at scale 1 (A4 less 567 twips each side): the blank sheet's columns at 0, 2100,
// 2500, 6600, 8700, 9100, its right boxes to 10178, the date's to 6018, the heads at 6300.
TEST_F(FeuilleMeridienneEssai, ImpressionVierge) {
  RemplitCanevasViergeMeridienne(d);
  const PageImprimeeEssai p = Papier(MeridienneVierge);
  EXPECT_EQ(p.travaux, 1u);
  EXPECT_TRUE(p.demandes.empty());
  EXPECT_EQ(d.ImpressionAbandonnee, FAUX);
  EXPECT_EQ(d.EchelleImpression, 1);
  const double ox = 764.5, oy = 1005;
  EXPECT_EQ(d.OrigineDessinX, ox);
  EXPECT_EQ(d.OrigineDessinY, oy);
  const auto& t = p.traces;
  const Trace* titre = Texte(t, TitreMeridienne);
  ASSERT_NE(titre, nullptr);
  EXPECT_NEAR(titre->x1 + titre->x2 / 2, ox + LargeurMeridienne / 2, 1) << "centred";
  EXPECT_EQ(titre->y1, oy);
  EXPECT_EQ(titre->police.taille, 10);
  for (const Trace& s : t)
    if (s.genre == Trace::Genre::Texte) {
      EXPECT_EQ(s.police.nom, "Arial");
      if (&s != titre) {
        EXPECT_EQ(s.police.taille, 8) << s.texte.toStdString();
      }
    }
  EXPECT_EQ(TextesA(t, ox, oy + P(0)), std::vector<QString>{"Date\u00A0:"});
  EXPECT_EQ(TextesA(t, ox + 6600, oy + P(0)), std::vector<QString>{"Hauteur de l'œil\u00A0:"});
  EXPECT_EQ(TextesA(t, ox + 8700, oy + P(15)), std::vector<QString>{"+"});
  EXPECT_EQ(TextesA(t, ox + 1200, oy + P(54)), std::vector<QString>{"L = Dz - D"});
  for (double l : {18, 27, 30}) EXPECT_EQ(TextesA(t, ox + 2500, oy + P(l)), std::vector<QString>{Heure});
  EXPECT_EQ(TextesA(t, ox + 9100, oy + P(24)), std::vector<QString>{QString(14, ' ') + "'"});
  for (const auto& v : Latitudes(t, ox + 9100, false, oy)) EXPECT_EQ(v, std::vector<QString>{Angle});

  const auto boites = DeGenre(t, Trace::Genre::Boite);
  EXPECT_EQ(boites.size(), 40u);
  for (const Trace* b : boites) EXPECT_EQ(b->largeurTrait, 4);
  EXPECT_NE(Boite(t, ox + 2457, oy + 1197, ox + 6018, oy + 1453), nullptr);
  EXPECT_NE(Boite(t, ox - 43, oy + 3657, ox + 458, oy + 3903), nullptr);
  EXPECT_NE(Boite(t, ox - 43, oy + 4887, ox + 1018, oy + 5133), nullptr);
  // The hour's box as clear of the "pour" of its label as of its hour.
  EXPECT_NE(Boite(t, ox + 544, oy + 9192, ox + 1048, oy + 9438), nullptr);
  // The minutes' box starts clear of the "pour" of its label and holds "14 min 55 s :".
  EXPECT_NE(Boite(t, ox + 1247, oy + 10422, ox + 2303, oy + 10668), nullptr);
  int droites = 0;
  for (const Trace* b : boites)
    if (b->x1 == ox + 9057) {
      ++droites;
      EXPECT_EQ(b->x2, ox + 10178);
    }
  EXPECT_EQ(droites, 21);

  const auto lignes = DeGenre(t, Trace::Genre::Ligne);
  ASSERT_EQ(lignes.size(), 7u);
  for (const Trace* l : lignes) EXPECT_EQ(l->largeurTrait, 6) << "round(5 E) + 1";
  EXPECT_EQ(lignes[0]->x1, ox + 4500);
  EXPECT_EQ(lignes[0]->x2, ox + 5300);
  EXPECT_EQ(lignes[2]->x2, ox + 6300);
  const auto pointes = DeGenre(t, Trace::Genre::Image);
  ASSERT_EQ(pointes.size(), 3u);
  const double yPointes[] = {11377.5, 12812.5, 14247.5};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(pointes[k]->x1, ox + 6300);
    EXPECT_EQ(pointes[k]->y1, oy + yPointes[k]);
    EXPECT_EQ(pointes[k]->x2, 102.5);
    EXPECT_EQ(pointes[k]->y2, 205);
  }
}

// The exercise on paper: the right half 200 twips further right, its boxes to 10378, the date's
// to 5018, the arrows to 5500 and 6500; the limb in the centred title; one case's values.
TEST_F(FeuilleMeridienneEssai, ImpressionExercice) {
  Exercice(true, 2);
  d.BordObserve = 1;
  const PageImprimeeEssai p = Papier(MeridienneExercice);
  ASSERT_EQ(p.travaux, 1u);
  const double ox = 764.5, oy = 1005;
  const auto& t = p.traces;
  const Trace* titre = Texte(t, QString(TitreMeridienne) + " (bord supérieur).");
  ASSERT_NE(titre, nullptr);
  EXPECT_NEAR(titre->x1 + titre->x2 / 2, ox + LargeurMeridienne / 2, 1);
  EXPECT_EQ(TextesA(t, ox + 6800, oy + P(0)), std::vector<QString>{"Hauteur de l'œil\u00A0:"});
  EXPECT_EQ(TextesA(t, ox + 8900, oy + P(15)), std::vector<QString>{"+"});
  EXPECT_EQ(TextesA(t, ox + 9300, oy + P(6)), std::vector<QString>{"c7"});
  EXPECT_EQ(TextesA(t, ox + 9300, oy + P(24)), std::vector<QString>{"    c23"});
  EXPECT_EQ(TextesA(t, ox, oy + P(18)), std::vector<QString>{"  145°   3' W\u00A0:"}) << "cell 4 whole on paper";
  EXPECT_EQ(TextesA(t, ox + 2500, oy + P(27)), std::vector<QString>{"c12"});
  EXPECT_TRUE(TextesA(t, ox + 2500, oy + P(30)).empty());
  const std::vector<QString> rien;
  EXPECT_EQ(Latitudes(t, ox + 9300, false, oy),
            (std::vector<std::vector<QString>>{rien, rien, rien, {"c25"}, {"c19"}, {"c26"}, rien, rien, rien}));
  EXPECT_NE(Boite(t, ox + 2457, oy + 1197, ox + 5018, oy + 1453), nullptr);
  int droites = 0;
  for (const Trace* b : DeGenre(t, Trace::Genre::Boite))
    if (b->x1 == ox + 9257) {
      ++droites;
      EXPECT_EQ(b->x2, ox + 10378);
    }
  EXPECT_EQ(droites, 21);
  const auto lignes = DeGenre(t, Trace::Genre::Ligne);
  ASSERT_EQ(lignes.size(), 7u);
  EXPECT_EQ(lignes[0]->x1, ox + 4500);
  EXPECT_EQ(lignes[0]->x2, ox + 5500);
  EXPECT_EQ(lignes[3]->x2, ox + 6500);
  for (const Trace* i : DeGenre(t, Trace::Genre::Image)) EXPECT_EQ(i->x1, ox + 6500);

  // Statement: neither line 27 nor 30 gets the longitude in time, no latitude values.
  Exercice(false, 0);
  const PageImprimeeEssai enonce = Papier(MeridienneExercice);
  EXPECT_TRUE(TextesA(enonce.traces, ox + 2500, oy + P(27)).empty());
  EXPECT_TRUE(TextesA(enonce.traces, ox + 2500, oy + P(30)).empty());
  for (const auto& v : Latitudes(enonce.traces, ox + 9300, false, oy)) EXPECT_TRUE(v.empty());
  EXPECT_EQ(DeGenre(enonce.traces, Trace::Genre::Boite).size(), 40u);
}

// On A4 without margins the scale is 1.125: fonts 9 and 11, boxes round(3.375) + 1, arrows
// round(5.625) + 1.
TEST_F(FeuilleMeridienneEssai, ImpressionAUneAutreEchelle) {
  RemplitCanevasViergeMeridienne(d);
  const PageImprimeeEssai p = Papier(MeridienneVierge, 0);
  EXPECT_EQ(d.EchelleImpression, 1.125f);
  EXPECT_EQ(d.OrigineDessinX, 115.875f);
  EXPECT_EQ(d.OrigineDessinY, 67.5f);
  EXPECT_EQ(Texte(p.traces, TitreMeridienne)->police.taille, 11);
  EXPECT_EQ(Texte(p.traces, "Date\u00A0:")->police.taille, 9);
  for (const Trace* b : DeGenre(p.traces, Trace::Genre::Boite)) EXPECT_EQ(b->largeurTrait, 4);
  for (const Trace* l : DeGenre(p.traces, Trace::Genre::Ligne)) EXPECT_EQ(l->largeurTrait, 7);
  const auto pointes = DeGenre(p.traces, Trace::Genre::Image);
  ASSERT_EQ(pointes.size(), 3u);
  EXPECT_EQ(pointes[0]->x1, 115.875 + 1.125 * 6300);
  EXPECT_EQ(pointes[0]->x2, 1.125 * 102.5);
}

// Without "Flèche.bmp", or with a file that is no picture, each arrow ends in a drawn filled
// arrowhead of the picture's size, on screen and on paper, and the page prints with no error.
TEST_F(FeuilleMeridienneEssai, SansImageDeFleche) {
  for (const bool abimee : {false, true}) {
    SCOPED_TRACE(abimee ? "a damaged file" : "no file");
    DossierProgrammeEssai dossier;
    if (abimee) {
      std::filesystem::create_directories(dossier / "Images et fichiers Pack 3");
      EcritContenu(dossier / "Images et fichiers Pack 3" / "Flèche.bmp", "BM pas une image");
    }
    RemplitCanevasViergeMeridienne(d);
    const auto t = Ecran(MeridienneVierge);
    EXPECT_TRUE(DeGenre(t, Trace::Genre::Image).empty());
    const auto pleines = DeGenre(t, Trace::Genre::BoitePleine);
    ASSERT_EQ(pleines.size() % 3, 0u);
    ASSERT_FALSE(pleines.empty());
    const size_t bandes = pleines.size() / 3;
    const double yPointes[] = {Y(50), Y(57), Y(64)};
    for (size_t k = 0; k < pleines.size(); ++k) {
      const Trace& b = *pleines[k];
      const double y = yPointes[k / bandes];
      EXPECT_GE(b.x1, 7200);
      EXPECT_LE(b.x2, 7302.5);
      EXPECT_GE(b.y1, y - 102.5);
      EXPECT_LE(b.y2, y + 102.5);
      EXPECT_EQ(b.y1 + b.y2, 2 * y) << "centred on the arrow's line";
      EXPECT_EQ(b.couleur, CouleurSurface(d, CouleurTexte));
    }
    // Its left edge the whole height, its tip at the middle of the right edge.
    EXPECT_EQ(pleines[0]->x1, 7200);
    EXPECT_EQ(pleines[0]->y1, Y(50) - 102.5);
    EXPECT_EQ(pleines[0]->y2, Y(50) + 102.5);
    EXPECT_EQ(pleines[bandes - 1]->x2, 7302.5);
    EXPECT_LT(pleines[bandes - 1]->y2 - pleines[bandes - 1]->y1, 205.0 / 8);

    Exercice(true, 1);
    const PageImprimeeEssai p = Papier(MeridienneExercice);
    EXPECT_EQ(p.travaux, 1u) << "printed";
    EXPECT_TRUE(p.demandes.empty()) << "no printer error";
    EXPECT_EQ(d.ImpressionAbandonnee, FAUX);
    const auto papier = DeGenre(p.traces, Trace::Genre::BoitePleine);
    EXPECT_EQ(papier.size(), pleines.size());
    if (!papier.empty()) {
      EXPECT_EQ(papier[0]->x1, 764.5 + 6500);
      EXPECT_EQ(papier[0]->y1, 1005 + 11377.5);
      EXPECT_EQ(papier[0]->y2, 1005 + 11582.5);
    }
  }
}
