// The planet exercise from the main window's menu item to the paper, for each of the four
// planets: the entry window EntreePlanete loads the record and its planet and is applied with the
// random altitude (its draw fixed to no error), the exercise opened by the menu handler, its
// solution measured against ERFA, its views grabbed in both modes, its three sheets printed on
// the PDF printer and read back; and the blank planet sheet from its own menu item.
#include <gtest/gtest.h>

#include <erfa.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "droites/fenetres/canevas_planete.h"
#include "droites/fenetres/exo_planete.h"
#include "droites/feuille_planete.h"
#include "plateforme/dialogues.h"
#include "plateforme/imprimantes.h"
#include "principal/fenetres/principal_fenetre.h"
#include "saisie/fenetres/entree_exercice.h"
#include "tests/astronomie/reference_planetes.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/pages_pdf.h"
#include "tests/commun/papier_a4.h"
#include "tests/commun/scenario_verifie.h"
#include "tests/droites/planete_essai.h"
#include "tests/principal/outils_fenetres.h"

using essai_exercice::ContientSansBlancs;
using essai_exercice::Saisie;

namespace {

class PlaneteBoutEnBout : public essai_exercice::BoutEnBoutEssai {
 protected:
  // The menu item "Droite de hauteur &Planète": the entry window loads the record of `s`, shows
  // its planet and is applied; then `exercice` works the exercise window and closes it.
  void ExerciceDuMenu(const Saisie& s, const std::function<void(ExoPlanete&)>& exercice) {
    d.NomPlanete = "Saturne";  // what a daily page left: the entry window sets it
    BoutEnBoutEssai::ExerciceDuMenu<ExoPlanete>(
        "Droite_Planète", "Droite de hauteur &Planète", 43, "EntreePlanete", "ExoPlanete", s,
        exercice, [&](EntreeExercice& entree) {
          EXPECT_EQ(entree.Combo1->currentText().trimmed().toStdString(),
                    NomPlaneteExercice(s.planete))
              << "the list shows the record's planet, centred";
        });
  }
};

// Each planet: the estimated position on the line of position within the tables' roundings
// (2'), Ze its azimuth by ERFA within 1.5°; the views in both modes; the three sheets on paper.
TEST_F(PlaneteBoutEnBout, QuatrePlanetesDuMenuAuPapier) {
  struct Cas {
    Saisie saisie;
    double hauteur;
    bool est;
  };
  auto saisie = [](int planete, int an, int mois, int jour, int h, int m, int s, float L,
                   float collimation, float oeil) {
    Saisie r{an, mois, jour, h, m, s, L, 0, collimation, oeil};
    r.planete = static_cast<int16_t>(planete);
    return r;
  };
  const Cas cas[] = {
      {saisie(0, 2024, 2, 10, 7, 12, 41, 47.5f, -3, 2.5f), 12, true},  // Venus in the morning
      {saisie(1, 2025, 1, 16, 2, 59, 59, 40.0f, 0, 0), 55, false},     // Mars at opposition
      {saisie(2, 2023, 12, 15, 21, 40, 0, -20.0f, 2, 4), 35, false},   // Jupiter, south
      {saisie(3, 2030, 9, 1, 22, 15, 30, 10.0f, 1, 11.5f), 8, true},   // Saturn, low, east
  };
  static const int numeroErfa[4] = {2, 4, 5, 6};
  for (const Cas& c : cas) {
    const std::string planete = NomPlaneteExercice(c.saisie.planete);
    SCOPED_TRACE(planete);
    Saisie s = c.saisie;
    ASSERT_TRUE(essai_planete::PlaceLaPlanete(d, s, c.hauteur, c.est));
    const DossierTemporaire dossier;
    pdf = std::make_shared<plateforme::ImprimantePDF>(dossier.Chemin());
    plateforme::InstalleImprimantes({pdf});
    std::vector<std::string> feuille1, feuille2;
    ExerciceDuMenu(s, [&](ExoPlanete& w) {
      EXPECT_EQ(d.CellulesTexte[102], planete);
      const std::vector<QImage> vues = essai_exercice::CaptureVues(w, "exo-planete-" + planete);
      ASSERT_EQ(vues.size(), 14u);
      for (size_t i = 0; i < vues.size(); ++i) EXPECT_GT(essai_exercice::Encre(vues[i]), 0.01) << i;
      for (size_t i : {0, 1, 2, 6, 7, 8}) EXPECT_NE(vues[i], vues[i + 3]) << "statement " << i;
      EXPECT_NE(vues[12], vues[13]) << "the plot";

      w.BoutonMode->click();
      EXPECT_EQ(d.PointVraisemblable, VRAI);
      EXPECT_LE(std::fabs(d.Intercept), 2.0f) << "cell 208 " << d.CellulesTexte[208];
      const double jj = d.DateHeureExercice;
      const double tt = jj + d.DeltaT / 1440.0;
      const reference::PlaceErfa place = reference::PlaneteErfa(numeroErfa[s.planete], tt);
      const double tsv = eraGst06a(jj, 0.0, tt, 0.0);
      const double azimut = essai_visee::AzimutExact(
          s.latitude, essai_visee::Deg(place.dec),
          essai_visee::Deg(tsv - place.ad) - static_cast<double>(s.longitude));
      EXPECT_LE(essai_visee::EcartAzimuts(d.AzimutVrai, azimut), 1.5)
          << "Ze " << d.AzimutVrai << " ERFA " << azimut;
      for (int k : {3, 14, 15, 16, 18, 19, 20, 21, 22, 23, 24, 103, 104, 105, 106, 107, 108, 500,
                    502})
        feuille1.push_back(d.CellulesTexte[k]);
      for (int k : {200, 201, 202, 203, 204, 205, 206, 207, 208, 300, 301, 302, 303, 304})
        feuille2.push_back(d.CellulesTexte[k]);
      feuille1.push_back("Corr. pour v = " + d.CellulesTexte[500] + " : " +
                         d.CellulesTexte[501]);
      w.Imprimer->click();
      EXPECT_EQ(d.ImpressionAbandonnee, FAUX);
    });
    essai_exercice::GardePdf(dossier.Chemin());
    const std::vector<QString> textes = essai_exercice::PagesDuSeulPdf(
        dossier.Chemin(), "Droite de hauteur Planète " + planete, {false, false, true});
    ASSERT_EQ(textes.size(), 3u);
    EXPECT_TRUE(ContientSansBlancs(textes[0], TitreFeuillePlanete));
    EXPECT_TRUE(textes[0].contains(QString::fromStdString(planete)));
    for (const std::string& k : feuille1)
      EXPECT_TRUE(ContientSansBlancs(textes[0], QString::fromStdString(k))) << k;
    EXPECT_TRUE(ContientSansBlancs(textes[1], "DROITE DE HAUTEUR\u00A0: INTERCEPT ET AZIMUT."));
    for (const std::string& k : feuille2)
      EXPECT_TRUE(ContientSansBlancs(textes[1], QString::fromStdString(k))) << k;
    EXPECT_TRUE(textes[1].contains(QString::fromStdString(planete)));
  }
}

// The blank planet sheet from its menu item: one page, its labels and placeholders, and the
// window still open after the print.
TEST_F(PlaneteBoutEnBout, CanevasVierge) {
  CanevasDuMenu("Planeteprelim", "Droite de hauteur de &Planète, calculs préliminaires",
                "CanevasPlanete", "canevas-planete", -8200);
  const auto fichiers = FichiersPdf(impressions.Chemin());
  ASSERT_EQ(fichiers.size(), 1u);
  EXPECT_NE(fichiers[0].filename().string().find("Canevas Planète"), std::string::npos);
  LibellesImprimes(
      {TitreFeuillePlanete, "Date\u00A0:", "Heure\u00A0:", "Latitude estimée\u00A0:", "Hauteur de l'œil\u00A0:",
       "Longitude estimée\u00A0:", "Collimation\u00A0:", "Planète observée\u00A0:", "Hauteur instrumentale\u00A0:",
       "Calcul de AHag", "AHao pour", "h\u00A0:", "(heure ronde de T.U.)", "Corr. pour", "min s\u00A0:",
       "(Tables d'interpolation, colonne Soleil, planètes)", "Corr. pour v = '\u00A0:",
       "(Tables d'interpolation, colonne v ou d)", "AHao\u00A0:", "- G si Ouest\u00A0:", "+ G si Est\u00A0:",
       "AHag\u00A0:", "Calcul de la déclinaison\u00A0:", "D pour", "(heures rondes de T.U.)", "d =",
       "(Tables d'interpolation ou", "interpolation à vue)", "Déclinaison\u00A0:",
       "Calcul de la hauteur vraie\u00A0:", "(Tables de correction des hauteurs observées)",
       "Hauteur observée\u00A0:", "Première correction\u00A0:", "(dépression, réfraction)",
       "Deuxième correction\u00A0:", "(parallaxe, facultative)", "Hauteur vraie\u00A0:",
       "Calcul de L +/- D\u00A0:", "Latitude\u00A0:", "– Additionner si L et D sont de pôles contraires.",
       "– Retrancher si L et D sont de même pôle.", "Calcul de l'angle au pôle (P)\u00A0:",
       "– Si AHag < 180°, P = AHag.", "– Si AHag > 180°, P = 360° - AHag.", "360°\u00A0:",
       "Angle au Pôle\u00A0:", "359° 60'", "mètres", "h min s"});
}

}  // namespace
