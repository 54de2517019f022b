// The pole-star worksheet as a page: the blank sheet and the exercise on screen at each scroll
// offset (the longitude on the line of its side in the solution only), and the printed page's
// frame, fonts, pens, columns and 29 boxes.
#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <string>
#include <vector>

#include "meridienne_polaire/feuille_polaire.h"
#include "meridienne_polaire/solution_polaire.h"
#include "commun/fenetres/interface.h"
#include "tests/commun/bloc.h"
#include "tests/commun/traces_page.h"

using namespace traces_page;

namespace {

double Y(double ligne, double decalage = 0) { return decalage + 1230 + 205 * ligne; }

PageImprimee Format() {
  PageImprimee f;
  f.largeur = LargeurPolaire;
  f.hauteur = HauteurPolaire;
  return f;
}

class FeuillePolaireEssai : public BlocNeuf {
 protected:
  void SetUp() override { InitialiseCouleurs(d); }
  std::vector<Trace> Ecran(int membre, double decalage = 0) const {
    return SurEcran(d, FeuillePolaire(), GeometriePolaire(SupportPage::Ecran), membre, decalage,
                    CouleurSurface(d, CouleurTexte));
  }
  PageImprimeeEssai Papier(int membre, float largeur, float hauteur, float marge) {
    return Imprime(d, Format(), FeuillePolaire(), GeometriePolaire(SupportPage::Papier), membre,
                   largeur, hauteur, marge);
  }
  void Exercice(bool solution, float longitude) {
    for (int c : {300, 301, 302, 303, 304, 3901, 3902, 3903, 3905, 3906, 3907, 3914, 3917, 3920,
                  3921, 3922, 3924, 4002, 4003, 4004, 4005, 4006, 4102, 4103})
      d.CellulesTexte[c] = "c" + std::to_string(c);
    d.CellulesTexte[3904] = "    4° 30' W et plus";
    d.ModeSolution = solution ? VRAI : FAUX;
    d.LongitudeEstimee = longitude;
  }
};

}  // namespace

TEST_F(FeuillePolaireEssai, Vierge) {
  d.ModeSolution = VRAI;  // left by an exercise: the blank sheet never shows a longitude
  RemplitCanevasViergePolaire(d);
  const auto t = Ecran(PolaireVierge);
  const Trace* titre = Texte(t, TitrePolaire);
  ASSERT_NE(titre, nullptr);
  EXPECT_EQ(titre->x1, 2052);
  EXPECT_EQ(titre->y1, 0);
  EXPECT_EQ(titre->police.taille, 10);
  EXPECT_TRUE(titre->police.gras);
  EXPECT_EQ(TextesA(t, 700, 1230), std::vector<QString>{"Date\u00A0:"});
  EXPECT_EQ(TextesA(t, 3200, Y(9)), std::vector<QString>{"Alpha Ursae Minoris\u00A0; Étoile Polaire"});
  EXPECT_EQ(TextesA(t, 2140, Y(15)), std::vector<QString>{"    h\u00A0:"});
  EXPECT_EQ(TextesA(t, 1700, Y(18)), std::vector<QString>{"    min     s\u00A0:"});
  EXPECT_TRUE(Texte(t, "    min     s\u00A0:")->police.gras);
  EXPECT_EQ(TextesA(t, 10000, Y(24)), std::vector<QString>{QString(13, ' ') + "'"});
  // The two notes 45 twips below their lines, regular.
  EXPECT_EQ(TextesA(t, 700, 4555), std::vector<QString>{"(heure ronde de T.U.)"});
  EXPECT_EQ(TextesA(t, 700, 5170),
            std::vector<QString>{"(Tables d'interpolation, colonne point vernal)"});
  EXPECT_FALSE(Texte(t, "(heure ronde de T.U.)")->police.gras);
  EXPECT_TRUE(TextesA(t, 3200, Y(30)).empty());
  EXPECT_TRUE(TextesA(t, 3200, Y(33)).empty());
  // The "+" of Tables A and B underlined (±), not Table C's.
  for (const auto& [ligne, souligne] : {std::pair{36.0, true}, {39.0, true}, {42.0, false}}) {
    bool vu = false;
    for (const Trace& s : t)
      if (s.genre == Trace::Genre::Texte && s.x1 == 9600 && s.y1 == Y(ligne)) {
        vu = true;
        EXPECT_EQ(s.texte, "+");
        EXPECT_TRUE(s.police.gras);
        EXPECT_EQ(s.police.souligne, souligne) << ligne;
      }
    EXPECT_TRUE(vu) << ligne;
  }
  for (const Trace& s : t) EXPECT_EQ(s.couleur, CouleurSurface(d, CouleurTexte));

  // 29 boxes: date and body to 6718, the time to 11318, the fields inside the labels.
  const auto boites = DeGenre(t, Trace::Genre::Boite);
  EXPECT_EQ(boites.size(), 29u);
  for (const Trace* b : boites) EXPECT_EQ(b->largeurTrait, 1);
  EXPECT_NE(Boite(t, 3157, 1197, 6718, 1453), nullptr);
  EXPECT_NE(Boite(t, 3157, Y(9) - 33, 6718, Y(9) + 223), nullptr);
  EXPECT_NE(Boite(t, 9957, 1197, 11318, 1453), nullptr);
  EXPECT_NE(Boite(t, 1657, Y(15) - 33, 2718, Y(15) + 213), nullptr);
  EXPECT_NE(Boite(t, 1657, Y(18) - 33, 2718, Y(18) + 213), nullptr);
  EXPECT_NE(Boite(t, 3157, Y(30) - 33, 4278, Y(30) + 223), nullptr);
  EXPECT_NE(Boite(t, 9957, Y(45) - 33, 11078, Y(45) + 223), nullptr);
  EXPECT_TRUE(DeGenre(t, Trace::Genre::Ligne).empty());
}

// At -4100 line 14 stands at 0 and line 45 at 6355, its boxes ending at 6578; at -8200 line
// 34 at 0 and line 45 at 2255.
TEST_F(FeuillePolaireEssai, Defilement) {
  RemplitCanevasViergePolaire(d);
  const auto milieu = Ecran(PolaireVierge, -4100);
  EXPECT_EQ(TextesA(milieu, 7500, 0), std::vector<QString>{"des étoiles et des planètes.)"});
  EXPECT_EQ(TextesA(milieu, 7500, 6355), std::vector<QString>{"Latitude\u00A0:"});
  EXPECT_EQ(BasDesBoites(milieu), 6578);
  const auto fin = Ecran(PolaireVierge, -8200);
  EXPECT_EQ(TextesA(fin, 7500, 2255), std::vector<QString>{"Latitude\u00A0:"});
  EXPECT_EQ(TextesA(fin, 700, Y(36, -8200)), std::vector<QString>{"AHsg\u00A0:"});
}

// The longitude's first 11 characters in the solution only: on the west line for 0 or west,
// on the east line for east.
TEST_F(FeuillePolaireEssai, LongitudeDeLaSolution) {
  struct Cas {
    bool solution;
    float longitude;
    std::vector<QString> ouest, est;
  };
  const std::vector<QString> rien, longitude{"    4° 30' "};
  for (const Cas& c : {Cas{true, 4.5f, longitude, rien}, Cas{true, 0.0f, longitude, rien},
                       Cas{true, -4.5f, rien, longitude}, Cas{false, 4.5f, rien, rien},
                       Cas{false, -4.5f, rien, rien}}) {
    Exercice(c.solution, c.longitude);
    const auto t = Ecran(PolaireExercice);
    EXPECT_EQ(TextesA(t, 3200, Y(30)), c.ouest) << c.solution << " " << c.longitude;
    EXPECT_EQ(TextesA(t, 3200, Y(33)), c.est) << c.solution << " " << c.longitude;
  }
  // A text of 11 characters or fewer is drawn whole.
  Exercice(true, 4.5f);
  d.CellulesTexte[3904] = "  4° 30' W";
  EXPECT_EQ(TextesA(Ecran(PolaireExercice), 3200, Y(30)), std::vector<QString>{"  4° 30' W"});
  // The exercise draws black on white; the values where the blank sheet draws its placeholders.
  const auto t = Ecran(PolaireExercice);
  for (const Trace& s : t) EXPECT_EQ(s.couleur, plateforme::Noir);
  EXPECT_EQ(TextesA(t, 10000, Y(24)), std::vector<QString>{"    c3922"});
  EXPECT_EQ(TextesA(t, 10000, Y(27)), std::vector<QString>{"c3924"});
  EXPECT_EQ(TextesA(t, 10000, Y(33)), std::vector<QString>{"c3924"});
  EXPECT_EQ(TextesA(t, 3200, Y(42)), std::vector<QString>{"c304"});
  EXPECT_EQ(TextesA(t, 3200, Y(24)), std::vector<QString>{"c4102"});
  EXPECT_EQ(DeGenre(t, Trace::Genre::Boite).size(), 29u);
}

// The printed page: an area of exactly 10378 x 11908 gives scale 1 at the margins' corner,
// fonts 8 and 10, boxes of 4 pixels; the columns 0, 2100, 2500, 6600, 8700, 9100; a ratio of
// 0.9 gives 0.875 (fonts 7 and 9, pen 4), one of 1.2 gives 1.125 (fonts 9 and 11).
TEST_F(FeuillePolaireEssai, Impression) {
  Exercice(true, 4.5f);
  const PageImprimeeEssai p = Papier(PolaireExercice, 10378 + 1000, 11908 + 1000, 500);
  EXPECT_EQ(p.travaux, 1u);
  EXPECT_TRUE(p.demandes.empty());
  EXPECT_EQ(d.EchelleImpression, 1);
  EXPECT_EQ(d.OrigineDessinX, 500);
  EXPECT_EQ(d.OrigineDessinY, 500);
  const auto& t = p.traces;
  const double o = 500;
  const Trace* titre = Texte(t, TitrePolaire);
  ASSERT_NE(titre, nullptr);
  EXPECT_EQ(titre->police.taille, 10);
  EXPECT_EQ(titre->police.nom, "Arial");
  EXPECT_NEAR(titre->x1 + titre->x2 / 2, o + LargeurPolaire / 2, 1);
  EXPECT_EQ(titre->y1, o);
  EXPECT_EQ(TextesA(t, o, o + 1230), std::vector<QString>{"Date\u00A0:"});
  EXPECT_EQ(TextesA(t, o + 2500, o + 1230), std::vector<QString>{"c3902"});
  EXPECT_EQ(TextesA(t, o + 6600, o + 1230), std::vector<QString>{"Heure\u00A0:"});
  EXPECT_EQ(TextesA(t, o + 9100, o + 1230), std::vector<QString>{"c3901"});
  EXPECT_EQ(TextesA(t, o + 1440, o + Y(15)), std::vector<QString>{"c3914\u00A0:"});
  EXPECT_EQ(TextesA(t, o + 1000, o + Y(18)), std::vector<QString>{"c3917\u00A0:"});
  EXPECT_EQ(TextesA(t, o + 2100, o + Y(18)), std::vector<QString>{"+"});
  EXPECT_EQ(TextesA(t, o + 8700, o + Y(18)), std::vector<QString>{"+"});
  EXPECT_EQ(TextesA(t, o, o + 4555), std::vector<QString>{"(heure ronde de T.U.)"});
  EXPECT_EQ(TextesA(t, o + 2500, o + 7380), std::vector<QString>{"    4° 30' "});
  EXPECT_TRUE(TextesA(t, o + 2500, o + 7995).empty());
  EXPECT_EQ(Texte(t, "Date\u00A0:")->police.taille, 8);
  const auto boites = DeGenre(t, Trace::Genre::Boite);
  ASSERT_EQ(boites.size(), 29u);
  for (const Trace* b : boites) EXPECT_EQ(b->largeurTrait, 4);
  const double premieres[5][4] = {{2457, 1197, 6018, 1453},
                                  {2457, 3042, 6018, 3298},
                                  {9057, 1197, 10418, 1453},
                                  {957, 4272, 2018, 4518},
                                  {957, 4887, 2018, 5133}};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(boites[k]->x1, o + premieres[k][0]) << k;
    EXPECT_EQ(boites[k]->y1, o + premieres[k][1]) << k;
    EXPECT_EQ(boites[k]->x2, o + premieres[k][2]) << k;
    EXPECT_EQ(boites[k]->y2, o + premieres[k][3]) << k;
  }
  EXPECT_EQ(boites[5]->x2, o + 3578);
  EXPECT_EQ(boites.back()->x2, o + 10178);
  EXPECT_EQ(boites.back()->y2, o + Y(45) + 223);

  // East: the longitude on the "+ G si Est :" line.
  d.LongitudeEstimee = -4.5f;
  const PageImprimeeEssai est = Papier(PolaireExercice, 10378 + 1000, 11908 + 1000, 500);
  EXPECT_EQ(TextesA(est.traces, o + 2500, o + 7995), std::vector<QString>{"    4° 30' "});
  EXPECT_TRUE(TextesA(est.traces, o + 2500, o + 7380).empty());

  struct Echelle {
    float largeur, echelle;
    double texte, titre;
  };
  for (const Echelle& e : {Echelle{10378 * 0.9f + 1, 0.875f, 7, 9}, Echelle{10378 * 1.2f + 1, 1.125f, 9, 11}}) {
    const PageImprimeeEssai q = Papier(PolaireExercice, e.largeur, 17010, 0);
    EXPECT_EQ(d.EchelleImpression, e.echelle);
    EXPECT_EQ(Texte(q.traces, "Date\u00A0:")->police.taille, e.texte);
    EXPECT_EQ(Texte(q.traces, TitrePolaire)->police.taille, e.titre);
    for (const Trace* b : DeGenre(q.traces, Trace::Genre::Boite)) EXPECT_EQ(b->largeurTrait, 4);
  }
}
