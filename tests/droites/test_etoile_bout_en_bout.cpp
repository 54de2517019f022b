// The star exercise from the main window's menu item to the paper: the entry window EntreeEtoile
// with Véga chosen in the star list and applied with its random altitude (the draw fixed to no
// error), the exercise opened and solved; its views grabbed in both modes; its three sheets
// printed on the PDF printer and read back; and the blank star sheet from its own menu item.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "astronomie/calendrier.h"
#include "astronomie/delta_t.h"
#include "astronomie/etoiles.h"
#include "astronomie/position_etoile.h"
#include "astronomie/soleil.h"
#include "droites/cellules_visee.h"
#include "droites/fenetres/canevas_etoile.h"
#include "droites/fenetres/exo_etoile.h"
#include "droites/feuille_etoile.h"
#include "plateforme/dialogues.h"
#include "plateforme/imprimantes.h"
#include "principal/fenetres/principal_fenetre.h"
#include "saisie/fenetres/choix_etoile_exercice.h"
#include "saisie/fenetres/entree_exercice.h"
#include "tests/commun/chemins_essai.h"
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

constexpr int Vega = 144;

class EtoileBoutEnBout : public essai_exercice::BoutEnBoutEssai {
 protected:
  void SetUp() override {
    // The star file and its lists in the test's program folder, as installed.
    const std::filesystem::path source =
        std::filesystem::path(VELTARIS_SOURCES) / "donnees" / "Images et fichiers Pack 1";
    const std::filesystem::path dossier = Programme() / "Images et fichiers Pack 1";
    std::filesystem::create_directories(dossier);
    for (const char* f : {"Etoiles.dat", "Etoiles par nom.dat", "Etoiles par constellation.dat"})
      std::filesystem::copy_file(source / f, dossier / f);
    d.NombreEtoiles = static_cast<int16_t>(std::filesystem::file_size(dossier / "Etoiles.dat") / 84);
    BoutEnBoutEssai::SetUp();
  }
};

// Véga chosen in the list, the exercise opened by the menu, the three views in both modes, the
// three sheets printed and read back.
TEST_F(EtoileBoutEnBout, VuesEtFeuillesImprimees) {
  // Véga some 40° high east of the meridian from 47° 30' N on a June evening.
  Saisie s{2024, 6, 21, 21, 30, 0, 47.5f, 0, -2, 2.5f, 0, 1};
  {
    auto b = std::make_unique<Définitions>();
    b->JourJulien = JourJulienDeLaDate(*b, s.an, s.mois, s.jour, static_cast<float>(s.heure),
                                       s.minute, s.seconde);
    CalculeDeltaT(*b);
    CalculeSiecleJulien(*b);
    CalculeSoleil(*b);
    b->NumeroEtoile = Vega;
    ASSERT_TRUE(LitEtoile(*b));
    CalculeEtoile(*b);
    const double ah = essai_visee::AngleHorairePourHauteur(47.5, b->Declinaison, 40, true);
    s.longitude = static_cast<float>(
        std::round(std::remainder(b->AngleHoraireGreenwich - ah, 360.0) * 60) / 60);
  }
  Enregistre(s);
  QAction* item = principal->Action(QStringLiteral("Droite_Etoile"));
  ASSERT_NE(item, nullptr);
  ASSERT_EQ(item->text(), "Droite de hauteur &Étoile");
  ASSERT_TRUE(item->isEnabled());
  std::vector<std::string> feuille1, feuille2;
  std::string designation;
  {
    ScenarioVerifie scenario;
    scenario.LaisseFaire()  // the wait window fills the star table
        .Remplit([&](QWidget& f) {
          auto& entree = dynamic_cast<EntreeExercice&>(f);
          EXPECT_EQ(d.ContexteAideCourant, 42);
          entree.Bouton(QStringLiteral("Command5"))->click();  // the star list
          entree.Command1->click();
        })
        .Remplit([&](QWidget& f) {
          auto& choix = dynamic_cast<ChoixEtoileExercice&>(f);
          const auto& etoiles = choix.EtoilesDeLaListe();
          const auto vega = std::find(etoiles.begin(), etoiles.end(), Vega);
          ASSERT_NE(vega, etoiles.end());
          choix.Combo1->setCurrentIndex(static_cast<int>(vega - etoiles.begin()));
          choix.Command1->click();
        })
        .Remplit([&](QWidget& f) {
          auto& w = dynamic_cast<ExoEtoile&>(f);
          EXPECT_EQ(d.NumeroEtoile, Vega);
          const std::vector<QImage> vues = essai_exercice::CaptureVues(w, "exo-etoile");
          ASSERT_EQ(vues.size(), 14u);
          for (size_t i = 0; i < vues.size(); ++i)
            EXPECT_GT(essai_exercice::Encre(vues[i]), 0.01) << i;
          for (size_t i : {0, 1, 2, 6, 7, 8}) EXPECT_NE(vues[i], vues[i + 3]) << "statement " << i;
          w.BoutonMode->click();
          // The estimated position on the line of position: the intercept within the tables'
          // roundings.
          EXPECT_LE(std::fabs(d.Intercept), 2.0f);
          for (int c : {3, 4, 14, 17, 19, 20, 21, 22, 24, 103, 104, 105, 106, 107, 108, 500, 501,
                        503})
            feuille1.push_back(d.CellulesTexte[CelluleEtoile(c)]);
          for (int c : {200, 201, 202, 203, 204, 205, 206, 207, 208, 300, 301, 302, 303, 304})
            feuille2.push_back(d.CellulesTexte[CelluleEtoile(c)]);
          designation = d.CellulesTexte[CelluleEtoile(102)];
          w.Imprimer->click();
          EXPECT_EQ(d.ImpressionAbandonnee, FAUX);
          w.Retour->click();
        });
    item->trigger();
    EXPECT_EQ(FenetresOuvertes(scenario),
              (std::vector<QString>{"AttenteListesEtoiles", "EntreeEtoile",
                                    "ChoixEtoileExercice", "ExoEtoile"}));
  }
  EXPECT_NE(designation.find("Lyrae\u00A0; Véga"), std::string::npos) << designation;
  essai_exercice::GardePdf(impressions.Chemin());
  // The file's name takes a plain blank for the non-breaking one before the semicolon.
  const std::string nomFichier =
      QString::fromStdString("Droite de hauteur Étoile " + designation).simplified().toStdString();
  EXPECT_NE(nomFichier.find("Lyrae ; Véga"), std::string::npos) << nomFichier;
  const std::vector<QString> textes =
      essai_exercice::PagesDuSeulPdf(impressions.Chemin(), nomFichier, {false, false, true});
  ASSERT_EQ(textes.size(), 3u);
  EXPECT_TRUE(ContientSansBlancs(textes[0], TitreFeuilleEtoile));
  EXPECT_TRUE(ContientSansBlancs(textes[0], QString::fromStdString(designation)));
  for (const std::string& c : feuille1)
    EXPECT_TRUE(ContientSansBlancs(textes[0], QString::fromStdString(c))) << c;
  EXPECT_TRUE(ContientSansBlancs(textes[1], "DROITE DE HAUTEUR\u00A0: INTERCEPT ET AZIMUT."));
  for (const std::string& c : feuille2)
    EXPECT_TRUE(ContientSansBlancs(textes[1], QString::fromStdString(c))) << c;
  EXPECT_TRUE(textes[2].contains("47°30' N")) << "the plot's graduations";
}

// The blank star sheet from its menu item: shown, scrolled, printed on one page, its labels read
// back, and the window still open after the print.
TEST_F(EtoileBoutEnBout, CanevasVierge) {
  CanevasDuMenu("Etoileprélim", "Droite de hauteur d'&Étoile, calculs préliminaires",
                "CanevasEtoile", "canevas-etoile", -4100);
  LibellesImprimes(
      {TitreFeuilleEtoile, "Date\u00A0:", "Heure\u00A0:", "Latitude estimée\u00A0:", "Hauteur de l'œil\u00A0:",
       "Longitude estimée\u00A0:", "Collimation\u00A0:", "Astre observé\u00A0:", "Hauteur instrumentale\u00A0:",
       "Calcul de AHag", "(Éphémérides quotidiennes)", "AHso pour", "h\u00A0:",
       "(heure ronde de T.U.)", "Corr. pour", "min s\u00A0:",
       "(Tables d'interpolation, colonne point vernal)", "AHso\u00A0:", "AV\u00A0:",
       "(Catalogue d'étoiles)", "AHao", "Si AHao > 360°\u00A0:", "360° '", "- G si Ouest\u00A0:",
       "+ G si Est\u00A0:", "AHag\u00A0:", "Recherche de la déclinaison\u00A0:", "Déclinaison\u00A0:",
       "Calcul de la hauteur vraie\u00A0:", "(Tables de correction des hauteurs observées)",
       "Hauteur observée\u00A0:", "Première correction\u00A0:", "Hauteur vraie\u00A0:", "Calcul de L +/- D\u00A0:",
       "Latitude\u00A0:", "– Additionner si L et D sont de pôles contraires.",
       "– Retrancher si L et D sont de même pôle.", "Calcul de l'angle au pôle (P)\u00A0:",
       "– Si AHag < 180°, P = AHag.", "– Si AHag > 180°, P = 360° - AHag.", "360°\u00A0:",
       "Angle au Pôle\u00A0:", "359° 60'", "mètres", "h min s"});
}

}  // namespace
