// The Moon exercise from the main window's menu item to the paper: the entry window EntreeLune
// applied with the random altitude (its draw fixed to no error), the exercise opened by the menu
// handler and solved, over sights of both limbs from 1900 to 2100, against ERFA; its views
// grabbed in both modes; its three sheets printed on the PDF printer and read back; and the blank
// Moon sheet from its own menu item.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPushButton>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "droites/fenetres/canevas_lune.h"
#include "droites/fenetres/exo_lune.h"
#include "droites/feuille_lune.h"
#include "plateforme/dialogues.h"
#include "plateforme/imprimantes.h"
#include "principal/fenetres/documents.h"
#include "principal/fenetres/principal_fenetre.h"
#include "saisie/fenetres/entree_exercice.h"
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

// The Moon's Greenwich hour angle and declination (degrees, geocentric apparent) at `ut`, from
// ERFA.
reference::AngleHoraireDeclinaison LuneErfa(double ut, double deltaTMinutes) {
  return reference::Equatoriales(reference::Corps::Lune, {ut, ut + deltaTMinutes / 1440.0});
}

class LuneBoutEnBout : public essai_exercice::BoutEnBoutEssai {
 protected:
  // The menu item "Droite de hauteur &Lune": the entry window loads the record of `s` and is
  // applied with its random altitude, then `exercice` works the exercise window while it is
  // open and closes it.
  void ExerciceDuMenu(const Saisie& s, const std::function<void(ExoLune&)>& exercice) {
    BoutEnBoutEssai::ExerciceDuMenu<ExoLune>("Droite_Lune", "Droite de hauteur &Lune", 46,
                                        "EntreeLune", "ExoLune", s, exercice);
  }
};

// Sights of both limbs from 1900 to 2100, true altitudes from 7° to 60°, both hemispheres and
// both sides of the meridian, the random error at zero: the estimated position lies on the line
// of position within the tables' roundings (2'), hv is ERFA's geocentric altitude and Ze the
// Moon's azimuth within 1.5°.
TEST_F(LuneBoutEnBout, ViseesContreErfa) {
  struct Cas {
    int an, mois, jour, heure, minute, seconde;
    float L;
    double hauteur;
    bool est;
    int16_t bord;
  };
  const Cas cas[] = {
      {1905, 3, 11, 4, 12, 31, 47.5f, 30, true, 0},
      {1931, 11, 2, 19, 47, 5, -33.0f, 12, false, 1},
      {1968, 7, 21, 23, 40, 10, 10.0f, 55, true, 0},   // the hour after 23 h
      {2009, 1, 5, 9, 5, 7, -47.5f, 8, false, 1},  // a low Moon on the equator's side
      {2024, 12, 31, 23, 59, 59, -45.0f, 40, false, 0},  // h + 1 is 0 h of the next year
      {2050, 6, 15, 12, 0, 0, 0.0f, 25, true, 1},
      {2077, 9, 30, 6, 33, 20, 60.0f, 18, false, 0},
      {2095, 2, 28, 15, 20, 45, -20.0f, 45, true, 1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.an << "-" << c.mois << "-" << c.jour << " L " << c.L
                                    << " h " << c.hauteur << " limb " << c.bord);
    // Delta T as the entry window computes it for the day of the sight.
    Saisie s{c.an, c.mois, c.jour, c.heure, c.minute, c.seconde, c.L, 0, 3, 4.5f, c.bord};
    Saisit(s, AstreExercice::Lune);
    const double ut = d.DateHeureExercice;
    const auto lune = LuneErfa(ut, d.DeltaT);
    const double ah = essai_visee::AngleHorairePourHauteur(c.L, lune.dec, c.hauteur, c.est);
    ASSERT_GE(ah, 0);
    s.longitude = static_cast<float>(std::remainder(lune.gha - ah, 360.0));
    const double ahExact = lune.gha - s.longitude;
    const double hauteur = essai_visee::HauteurExacte(c.L, lune.dec, ahExact);
    const double azimut = essai_visee::AzimutExact(c.L, lune.dec, ahExact);
    ExerciceDuMenu(s, [&](ExoLune& w) {
      EXPECT_FALSE(d.CellulesTexte[2].empty());
      w.BoutonMode->click();
      EXPECT_EQ(d.ModeSolution, VRAI);
      EXPECT_LE(std::fabs(d.Intercept), 2.0f) << "cell 208 " << d.CellulesTexte[208];
      EXPECT_LE(essai_visee::EcartAzimuts(d.AzimutVrai, azimut), 1.5)
          << "Ze " << d.AzimutVrai << " ERFA " << azimut;
      EXPECT_NEAR(d.HauteurInstrumentaleExercice, hauteur, 1.5 / 60) << "hv";
      EXPECT_EQ(d.CellulesTexte[102],
                c.bord == 1 ? "Lune, bord supérieur" : "Lune, bord inférieur");
    });
  }
}

// One exercise seen and printed: each view in both modes grabbed (saved under
// $VELTARIS_CAPTURES when it is set), the three sheets printed to PDF, one file each, their text
// read back.
TEST_F(LuneBoutEnBout, VuesEtFeuillesImprimees) {
  Saisie s{2024, 6, 14, 21, 17, 42, 47.5f, 0, -3, 2.5f, 1};
  Saisit(s, AstreExercice::Lune);
  const auto lune = LuneErfa(d.DateHeureExercice, d.DeltaT);
  s.longitude = static_cast<float>(std::round(
      std::remainder(lune.gha - essai_visee::AngleHorairePourHauteur(47.5, lune.dec, 35, false),
                     360.0) * 60) / 60);
  std::vector<std::string> feuille1, feuille2;
  std::string v;
  ExerciceDuMenu(s, [&](ExoLune& w) {
    // Views 1 and 2 at 0, -4100 and -8200, view 3 once; in both modes.
    const std::vector<QImage> vues = essai_exercice::CaptureVues(w, "exo-lune");
    ASSERT_EQ(vues.size(), 14u);
    for (size_t i = 0; i < vues.size(); ++i) EXPECT_GT(essai_exercice::Encre(vues[i]), 0.01) << i;
    for (size_t i : {0, 1, 2, 6, 7, 8}) EXPECT_NE(vues[i], vues[i + 3]) << "statement " << i;
    EXPECT_NE(vues[12], vues[13]) << "the plot";
    EXPECT_EQ(w.Vue(), 1);
    w.BoutonMode->click();
    for (int c : {3, 14, 15, 16, 18, 19, 20, 21, 22, 23, 24, 25, 26, 103, 104, 105, 106, 107, 108,
                  500, 502})
      feuille1.push_back(d.CellulesTexte[c]);
    for (int c : {200, 201, 202, 203, 204, 205, 206, 207, 208, 300, 301, 302, 303, 304})
      feuille2.push_back(d.CellulesTexte[c]);
    v = d.CellulesTexte[500];
    w.Imprimer->click();
    EXPECT_EQ(d.ImpressionAbandonnee, FAUX);
  });
  essai_exercice::GardePdf(impressions.Chemin());
  // One file named after the exercise and its body: the two sheets, then the plot in landscape.
  const std::vector<QString> textes = essai_exercice::PagesDuSeulPdf(
      impressions.Chemin(), "Droite de hauteur Lune", {false, false, true});
  ASSERT_EQ(textes.size(), 3u);
  const QString& texte1 = textes[0];
  const QString& texte2 = textes[1];
  EXPECT_TRUE(ContientSansBlancs(texte1, TitreFeuilleLune));
  for (const std::string& c : feuille1)
    EXPECT_TRUE(ContientSansBlancs(texte1, QString::fromStdString(c))) << c;
  // π printed as the Greek letter; the upper limb's third correction; v in its line.
  EXPECT_TRUE(texte1.contains(QStringLiteral("π"))) << texte1.toStdString();
  EXPECT_TRUE(ContientSansBlancs(texte1, "Lune, bord supérieur"));
  EXPECT_TRUE(ContientSansBlancs(texte1, "Corr. pour v = " + QString::fromStdString(v) + "\u00A0:"));
  EXPECT_TRUE(ContientSansBlancs(texte2, "DROITE DE HAUTEUR\u00A0: INTERCEPT ET AZIMUT."));
  for (const std::string& c : feuille2)
    EXPECT_TRUE(ContientSansBlancs(texte2, QString::fromStdString(c))) << c;
  EXPECT_TRUE(textes[2].contains("47°30' N")) << "the plot's graduations";
}

// The blank Moon sheet from its menu item: shown, scrolled, printed on one page, its labels read
// back, and the window still open after the print.
TEST_F(LuneBoutEnBout, CanevasVierge) {
  CanevasDuMenu("Luneprélim", "Droite de hauteur de &Lune, calculs préliminaires",
                "CanevasLune", "canevas-lune", -4100);
  LibellesImprimes(
      {TitreFeuilleLune, "Date\u00A0:", "Heure\u00A0:", "Latitude estimée\u00A0:", "Hauteur de l'œil\u00A0:",
       "Longitude estimée\u00A0:", "Collimation\u00A0:", "Bord observé\u00A0:", "Hauteur instrumentale\u00A0:",
       "Calcul de AHag", "(Éphémérides quotidiennes)", "AHao pour", "h\u00A0:",
       "(heure ronde de T.U.)", "Corr. pour", "min s\u00A0:", "(Tables d'interpolation, colonne Lune)",
       "Corr. pour v = '\u00A0:", "(Tables d'interpolation, colonne v ou d)", "AHao\u00A0:",
       "- G si Ouest\u00A0:", "+ G si Est\u00A0:", "AHag\u00A0:", "Calcul de la déclinaison\u00A0:", "D pour",
       "(heures rondes de T.U.)", "d =", "(Tables d'interpolation ou", "interpolation à vue)",
       "Déclinaison\u00A0:", "Calcul de la hauteur vraie\u00A0:",
       "(Corrections des hauteurs observées de la Lune)", "Hauteur observée\u00A0:",
       "Première correction\u00A0:", "(Dépression)", "Deuxième correction\u00A0:", "Pour", "π", "=",
       "(Réfraction, parallaxe, demi-diamètre)", "Troisième correction\u00A0:",
       "(Si observation du bord supérieur)", "Hauteur vraie\u00A0:", "Calcul de L +/- D\u00A0:",
       "Latitude\u00A0:", "– Additionner si L et D sont de pôles contraires.",
       "– Retrancher si L et D sont de même pôle.", "Calcul de l'angle au pôle (P)\u00A0:",
       "– Si AHag < 180°, P = AHag.", "– Si AHag > 180°, P = 360° - AHag.", "360°\u00A0:",
       "Angle au Pôle\u00A0:", "359° 60'", "mètres", "h min s"});
}

}  // namespace
