// The meridian-latitude and pole-star exercises from the main window's menu items to the paper:
// the entry window applied with the random altitude (its draw fixed to no error), the exercise
// opened by the menu handler, its page grabbed in both modes at every offset (saved under
// $VELTARIS_CAPTURES when it is set), the solution printed on the PDF printer and read back; and
// the two blank sheets from their own menu items.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "astronomie/etoiles.h"
#include "droites/fenetres/formulaire_exercice.h"
#include "meridienne_polaire/feuille_meridienne.h"
#include "meridienne_polaire/feuille_polaire.h"
#include "plateforme/imprimantes.h"
#include "principal/fenetres/principal_fenetre.h"
#include "saisie/fenetres/entree_exercice.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/pages_pdf.h"
#include "tests/commun/papier_a4.h"
#include "tests/commun/scenario_verifie.h"
#include "tests/droites/exercice_essai.h"
#include "tests/meridienne_polaire/fenetres_essai.h"
#include "tests/principal/outils_fenetres.h"

using essai_exercice::ContientSansBlancs;
using essai_exercice::Saisie;

namespace {

// "dd° mm,m' N" of the latitude cells (26 and 303), in degrees, signed.
double LitLatitude(const std::string& t) {
  // The whole text must match, leading blanks allowed: degrees, minutes, one tenth digit, an
  // optional space, then N or S; " 47° 30,0' N" gives 47 + (30 + 0/10)/60 = 47.5.
  static const std::regex forme(R"(\s*(\d+)° +(\d+),(\d)' ?([NS]))");
  std::smatch m;
  // Any other form gives NaN, so the EXPECT_NEAR that reads a cell fails instead of comparing
  // against a number taken from a misread text.
  if (!std::regex_match(t, m, forme)) return std::nan("");
  const double v = std::stod(m[1]) + (std::stod(m[2]) + std::stod(m[3]) / 10.0) / 60.0;
  // South comes back negative, so "12° 06,0' S" gives -12.1.
  return m[4] == "S" ? -v : v;
}

class MeridiennePolaireBoutEnBout : public essai_exercice::BoutEnBoutEssai {
 protected:
  void SetUp() override {
    // Both files are copied into place before the base SetUp runs, so they are present by the time
    // any test body starts.
    essai_meridienne_polaire::CopieInstalle(CheminFlecheMeridienne);
    essai_meridienne_polaire::CopieInstalle(CheminFichierEtoiles);
    BoutEnBoutEssai::SetUp();
  }

  // The page grabbed at each offset in both modes; each has ink, and the solution differs from
  // the statement at each offset.
  static void Captures(FormulaireExercice& w, const std::string& prefixe) {
    // The helper reads the six images as the three offsets of one mode followed by the same three
    // offsets of the other; the ASSERT returns before any of them is indexed when the count
    // differs.
    const std::vector<QImage> images = essai_exercice::CaptureVues(w, prefixe);
    ASSERT_EQ(images.size(), 6u) << "three offsets, two modes";
    for (size_t i = 0; i < images.size(); ++i)
      EXPECT_GT(essai_exercice::Encre(images[i]), 0.01) << i;
    // Images i and i + 3 show the same offset in the two modes, so they must differ.
    for (size_t i = 0; i < 3; ++i) EXPECT_NE(images[i], images[i + 3]) << "offset " << i;
    // The capture must leave the window at offset 0 with the mode button offering the solution, so
    // the caller's single click switches to it.
    EXPECT_EQ(w.DecalagePage(), 0);
    EXPECT_EQ(w.BoutonMode->text(), "&Solution");
  }
};

TEST_F(MeridiennePolaireBoutEnBout, LatitudeMeridienne) {
  // At 47° 30' N, 3° 15' W on 21 June 2024, the upper limb.
  const Saisie s{2024, 6, 21, 0, 0, 0, 47.5f, 3.25f, -3, 4.5f, 1};
  std::vector<std::string> cellules;
  // The callback runs while the exercise window is open; it fills cellules, which is only checked
  // after ExerciceDuMenu returns and the PDF exists.
  ExerciceDuMenu("Latitude_méridienne", "Latitude &Méridienne", 36, "EntreeMéridienne",
                 "ExoMeridienne", s, [&](FormulaireExercice& w) {
                   Captures(w, "exo-meridienne");
                   w.BoutonMode->click();
                   // After the switch, cell 26 holds the latitude found, and it must lie within 1'
                   // of the 47.5° entered.
                   EXPECT_NEAR(LitLatitude(d.CellulesTexte[26]), 47.5, 1.0 / 60)
                       << d.CellulesTexte[26];
                   // The texts of cells 13, 19 and 26 are kept exactly as drawn, to be found again
                   // in the printed PDF.
                   for (int c : {13, 19, 26}) cellules.push_back(d.CellulesTexte[c]);
                   w.Imprimer->click();
                   // The print must go through, since SeulPdf below reads the file it leaves.
                   EXPECT_EQ(d.ImpressionAbandonnee, FAUX);
                 });
  const QString texte = SeulPdf();
  EXPECT_TRUE(ContientSansBlancs(texte, QString(TitreMeridienne) + " (bord supérieur)."));
  for (const std::string& c : cellules)
    EXPECT_TRUE(ContientSansBlancs(texte, QString::fromStdString(c))) << c;
  // The solution must print the labels of case 2 with the no-break space the sheet puts before
  // each colon.
  for (const char* libelle : {"Temps de passage au méridien\u00A0:", "Déclinaison au passage\u00A0:",
                              "Distance zénithale\u00A0:", "Cas n° 2\u00A0:", "L = Dz + D",
                              "L et D sont de même signe et L > D."})
    EXPECT_TRUE(ContientSansBlancs(texte, QString::fromUtf8(libelle))) << libelle;
}

TEST_F(MeridiennePolaireBoutEnBout, EtoilePolaire) {
  const Saisie s{2026, 3, 14, 5, 7, 9, 45.5f, 4.5f, 2, 5.5f, 0};
  std::vector<std::string> cellules;
  ExerciceDuMenu("Latitude_Polaire",
                 "&Azimut de l'Étoile Polaire et latitude par l'observation de l'Étoile Polaire",
                 47, "EntreePolaire", "ExoPolaire", s, [&](FormulaireExercice& w) {
                   Captures(w, "exo-polaire");
                   w.BoutonMode->click();
                   // This cell is held to 0.5', half the meridian tolerance.
                   EXPECT_NEAR(LitLatitude(d.CellulesTexte[303]), 45.5, 0.5 / 60)
                       << d.CellulesTexte[303];
                   // Cells 300 to 304 inclusive, five texts in all, must reappear in the PDF.
                   for (int c = 300; c <= 304; ++c) cellules.push_back(d.CellulesTexte[c]);
                   w.Imprimer->click();
                   EXPECT_EQ(d.ImpressionAbandonnee, FAUX);
                 });
  const QString texte = SeulPdf();
  EXPECT_TRUE(ContientSansBlancs(texte, TitrePolaire));
  for (const std::string& c : cellules)
    EXPECT_TRUE(ContientSansBlancs(texte, QString::fromStdString(c))) << c;
  // The West-side row of the longitude correction must be printed in the solution.
  EXPECT_TRUE(ContientSansBlancs(texte, "- G si Ouest\u00A0:"));
}

TEST_F(MeridiennePolaireBoutEnBout, CanevasMeridienne) {
  // The blank sheet comes from its own menu item; LibellesImprimes then looks for each label in
  // what was printed.
  CanevasDuMenu("CanevasMeridienne", "Calcul de la latitude &méridienne",
                "CanevasLatitudeMeridienne", "canevas-meridienne", -8200);
  LibellesImprimes(
      {TitreMeridienne, "Date\u00A0:", "Latitude estimée\u00A0:", "Longitude estimée\u00A0:",
       "Hauteur de l'œil\u00A0:", "Collimation\u00A0:", "Hauteur instrumentale\u00A0:",
       "Conversion de la longitude en unités de temps\u00A0:", "T.pass. à Greenwich\u00A0:",
       "Heure méridienne\u00A0:", "Calcul de la déclinaison\u00A0:", "Calcul de la hauteur vraie\u00A0:",
       "Calcul de la distance zénithale\u00A0:", "Calcul de la latitude\u00A0:", "Cas n° 1\u00A0:", "Cas n° 2\u00A0:",
       "Cas n° 3\u00A0:", "L = Dz - D", "L = Dz + D", "L = D - Dz"});
}

TEST_F(MeridiennePolaireBoutEnBout, CanevasPolaire) {
  // Unlike the meridian sheet, this call passes one more argument, 0.005.
  CanevasDuMenu("PolaireCanevas",
                "&Azimut de la Polaire et latitude par l'observation de l'Étoile Polaire",
                "CanevasPolaire", "canevas-polaire", -8200, 0.005);
  // The three tables A, B and C and the azimuth rows are among the labels the blank pole-star
  // sheet must print.
  LibellesImprimes(
      {TitrePolaire, "Date\u00A0:", "Heure\u00A0:", "Latitude estimée\u00A0:", "Longitude estimée\u00A0:",
       "Alpha Ursae Minoris\u00A0; Étoile Polaire", "Calcul de AHsg", "AHso pour", "Si AHso > 360°\u00A0:",
       "- G si Ouest\u00A0:", "+ G si Est\u00A0:", "AHsg\u00A0:", "Calcul de la hauteur vraie\u00A0:",
       "Calcul de la Latitude\u00A0:", "Table A\u00A0:", "Table B\u00A0:", "Table C\u00A0:",
       "Calcul de l'azimut de l'Étoile Polaire", "Azimut de la Polaire\u00A0:"});
}

}  // namespace
