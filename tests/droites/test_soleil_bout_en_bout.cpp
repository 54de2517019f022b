// The Sun exercise from the main window's menu item to the paper: the entry window EntreeSoleil
// applied with the random altitude (its draw fixed to no error), the exercise opened by the menu
// handler, solved over a table of sights against ERFA, its views grabbed in both modes, its
// three sheets printed on the PDF printer and read back; and the blank Sun sheet from its own
// menu item.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPushButton>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "droites/fenetres/canevas_soleil.h"
#include "droites/fenetres/exo_soleil.h"
#include "droites/feuille_soleil.h"
#include "plateforme/dialogues.h"
#include "plateforme/imprimantes.h"
#include "principal/fenetres/documents.h"
#include "saisie/fenetres/entree_exercice.h"
#include "principal/fenetres/principal_fenetre.h"
#include "tests/annuelle/reference_erfa.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/pages_pdf.h"
#include "tests/commun/papier_a4.h"
#include "tests/commun/scenario_verifie.h"
#include "tests/droites/exercice_essai.h"
#include "tests/droites/visee_essai.h"
#include "tests/principal/outils_fenetres.h"

using essai_exercice::ContientSansBlancs;
using essai_exercice::Saisie;

namespace {

// The Sun's altitude and azimuth (degrees, geocentric, no refraction) at `ut` seen from latitude
// L and longitude G (west +), from ERFA's apparent place and sidereal time.
struct HauteurAzimut {
  double hauteur, azimut;
};
HauteurAzimut SoleilErfa(double ut, double deltaTMinutes, double L, double G) {
  const auto e = reference::Equatoriales(reference::Corps::Soleil,
                                         {ut, ut + deltaTMinutes / 1440.0});
  const double ah = e.gha - G;
  return {essai_visee::HauteurExacte(L, e.dec, ah), essai_visee::AzimutExact(L, e.dec, ah)};
}

// The UT of the day `jour0` (0 h) at which the Sun, rising (`matin`) or setting, stands at
// `hauteur` for L, G: a scan every 5 minutes, then halving to a second.
double InstantDeHauteur(double jour0, double deltaT, double L, double G, double hauteur,
                        bool matin) {
  auto f = [&](double t) { return SoleilErfa(jour0 + t, deltaT, L, G).hauteur - hauteur; };
  const double pas = 5.0 / 1440;
  for (double t = 0; t < 1; t += pas) {
    const double a = f(t), b = f(t + pas);
    if (matin ? (a < 0 && b >= 0) : (a > 0 && b <= 0)) {
      double g = t, dd = t + pas;
      while (dd - g > 0.5 / 86400) {
        const double m = (g + dd) / 2;
        if ((f(m) < 0) == matin) g = m; else dd = m;
      }
      return jour0 + (g + dd) / 2;
    }
  }
  return -1;
}

class SoleilBoutEnBout : public essai_exercice::BoutEnBoutEssai {
 protected:
  // The menu item "Droite de hauteur &Soleil": the entry window loads the record of `s` and is
  // applied, then `exercice` works the exercise window while it is open and closes it.
  void ExerciceDuMenu(const Saisie& s, const std::function<void(ExoSoleil&)>& exercice) {
    BoutEnBoutEssai::ExerciceDuMenu<ExoSoleil>("Droite_Soleil", "Droite de hauteur &Soleil", 37,
                                        "EntreeSoleil", "ExoSoleil", s, exercice);
  }
};

// Over sights of true altitudes from 7° to 60°, both hemispheres, both sides of the meridian and
// of Greenwich, the random error at zero: the estimated position lies on the line of position
// within the tables' roundings (2') and Ze is the Sun's azimuth within 1.5°.
TEST_F(SoleilBoutEnBout, ViseesContreErfa) {
  struct Cas {
    int an, mois, jour;
    float L, G;
    double hauteur;
    bool matin;
    int16_t bord;
  };
  const Cas cas[] = {
      {2024, 6, 21, 47.5f, 3.25f, 40, false, 0},    // Brittany, summer afternoon
      {2009, 1, 5, -33.0f, -110.0f, 25, true, 1},   // southern summer morning, far east
      {2025, 9, 23, 0.0f, 60.0f, 60, false, 0},     // equator, equinox, high Sun
      {2027, 4, 30, 10.0f, -150.0f, 7.6f, true, 0},  // just above 7°
      {2030, 12, 21, 50.0f, -20.0f, 12, true, 1},   // winter solstice, low Sun all day
      {2019, 3, 10, -45.0f, 75.0f, 35, false, 0},   // southern autumn afternoon, west
      {1998, 8, 15, 35.0f, -140.0f, 50, true, 0},
      {2040, 11, 2, -15.0f, 10.0f, 20, false, 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.an << "-" << c.mois << "-" << c.jour << " L " << c.L
                                    << " G " << c.G << " h " << c.hauteur);
    const double jour0 = JourJulienDeLaDate(d, c.an, c.mois, c.jour);
    Saisit({c.an, c.mois, c.jour, 12, 0, 0, c.L, c.G}, AstreExercice::Soleil);
    const double ut = InstantDeHauteur(jour0, d.DeltaT, c.L, c.G, c.hauteur, c.matin);
    ASSERT_GT(ut, 0);
    const int secondes = static_cast<int>(std::lround((ut - jour0) * 86400));
    const Saisie s{c.an, c.mois, c.jour, secondes / 3600, secondes / 60 % 60, secondes % 60,
                   c.L, c.G, 2, 4.5f, c.bord};
    const HauteurAzimut vrai = SoleilErfa(jour0 + secondes / 86400.0, d.DeltaT, c.L, c.G);
    ASSERT_GE(vrai.hauteur, 7);
    ASSERT_LE(vrai.hauteur, 60);
    ExerciceDuMenu(s, [&](ExoSoleil& w) {
      EXPECT_EQ(d.CellulesTexte[2].empty(), false);
      w.BoutonMode->click();
      EXPECT_LE(std::fabs(d.Intercept), 2.0f) << "cell 208 " << d.CellulesTexte[208];
      EXPECT_LE(essai_visee::EcartAzimuts(d.AzimutVrai, vrai.azimut), 1.5)
          << "Ze " << d.AzimutVrai << " ERFA " << vrai.azimut;
      EXPECT_NEAR(d.HauteurInstrumentaleExercice, vrai.hauteur, 1.5 / 60) << "hv";
    });
  }
}

// One exercise seen and printed: each view in both modes grabbed (saved under
// $VELTARIS_CAPTURES when it is set), the three sheets printed to PDF, one file each, their text
// read back.
TEST_F(SoleilBoutEnBout, VuesEtFeuillesImprimees) {
  const Saisie s{2024, 6, 21, 14, 35, 42, 47.5f, 3.25f, -3, 2.5f, 0};
  std::vector<std::string> feuille1, feuille2;
  ExerciceDuMenu(s, [&](ExoSoleil& w) {
    // Views 1 and 2 at 0, -4100 and -8200, view 3 once; in both modes.
    const std::vector<QImage> vues = essai_exercice::CaptureVues(w, "exo-soleil");
    ASSERT_EQ(vues.size(), 14u);
    for (size_t i = 0; i < vues.size(); ++i) EXPECT_GT(essai_exercice::Encre(vues[i]), 0.01) << i;
    for (size_t i : {0, 1, 2, 6, 7, 8}) EXPECT_NE(vues[i], vues[i + 3]) << "statement " << i;
    EXPECT_NE(vues[12], vues[13]) << "the plot";
    EXPECT_EQ(w.Vue(), 1);
    w.BoutonMode->click();
    for (int c : {3, 14, 15, 16, 18, 19, 20, 21, 22, 23, 24, 103, 104, 105, 106, 107, 108})
      feuille1.push_back(d.CellulesTexte[c]);
    for (int c : {200, 201, 202, 203, 204, 205, 206, 207, 208, 300, 301, 302, 303, 304})
      feuille2.push_back(d.CellulesTexte[c]);
    w.Imprimer->click();
    EXPECT_EQ(d.ImpressionAbandonnee, FAUX);
  });
  essai_exercice::GardePdf(impressions.Chemin());
  // One file named after the exercise and its body: the two sheets, then the plot in landscape.
  const std::vector<QString> textes = essai_exercice::PagesDuSeulPdf(
      impressions.Chemin(), "Droite de hauteur Soleil", {false, false, true});
  ASSERT_EQ(textes.size(), 3u);
  const QString& texte1 = textes[0];
  const QString& texte2 = textes[1];
  EXPECT_TRUE(ContientSansBlancs(texte2, "DROITE DE HAUTEUR\u00A0: INTERCEPT ET AZIMUT."));
  EXPECT_TRUE(textes[2].contains("47°30' N")) << "the plot's graduations";
  EXPECT_TRUE(ContientSansBlancs(texte1, TitreFeuilleSoleil));
  for (const std::string& c : feuille1)
    EXPECT_TRUE(ContientSansBlancs(texte1, QString::fromStdString(c))) << c;
  // The longitude on its G line without its hemisphere, the latitude of L ± D with its own.
  EXPECT_TRUE(ContientSansBlancs(texte1, "-GsiOuest:-3°15'"));
  EXPECT_TRUE(ContientSansBlancs(texte1, "DROITE DE HAUTEUR") && texte1.contains("Bord inférieur"));
  for (const std::string& c : feuille2)
    EXPECT_TRUE(ContientSansBlancs(texte2, QString::fromStdString(c))) << c;
}

// The blank Sun sheet from its menu item: one page, its labels, and the window still open.
TEST_F(SoleilBoutEnBout, CanevasVierge) {
  CanevasDuMenu("SoleilPrelim", "Droite de hauteur de &Soleil, calculs préliminaires",
                "CanevasSoleil", "canevas-soleil", -4100);
  LibellesImprimes(
      {TitreFeuilleSoleil, "Date\u00A0:", "Heure\u00A0:", "Latitude estimée\u00A0:", "Hauteur de l'œil\u00A0:",
       "Longitude estimée\u00A0:", "Collimation\u00A0:", "Bord observé\u00A0:", "Hauteur instrumentale\u00A0:",
       "Calcul de AHvg", "AHvo pour", "h\u00A0:", "(heure ronde de T.U.)", "Corr. pour",
       "min s\u00A0:", "(Tables d'interpolation, colonne Soleil, planètes)", "AHvo\u00A0:",
       "- G si Ouest\u00A0:", "+ G si Est\u00A0:", "AHvg\u00A0:", "Calcul de la déclinaison\u00A0:", "D pour",
       "(heures rondes de T.U.)", "d =", "(Tables d'interpolation ou", "interpolation à vue)",
       "Déclinaison\u00A0:", "Calcul de la hauteur vraie\u00A0:",
       "(Tables de correction des hauteurs observées)", "Hauteur observée\u00A0:",
       "Première correction\u00A0:", "Deuxième correction\u00A0:", "Hauteur vraie\u00A0:",
       "Calcul de L +/- D\u00A0:", "Latitude\u00A0:", "– Additionner si L et D sont de pôles contraires.",
       "– Retrancher si L et D sont de même pôle.", "Calcul de l'angle au pôle (P)\u00A0:",
       "– Si AHvg < 180°, P = AHvg.", "– Si AHvg > 180°, P = 360° - AHvg.", "360°\u00A0:",
       "Angle au Pôle\u00A0:", "359° 60'", "mètres", "h min s"});
}

}  // namespace
