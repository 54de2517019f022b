// What the tests of the meridian-latitude and pole-star windows share: the exercise ground of the
// exercise windows (a fresh program folder, the entry window's hand-over, a recording printer,
// A4 paper), the installed files these sheets read ("Etoiles.dat", "Flèche.bmp") copied into the
// test's program folder on request, and the two ways a print run is abandoned.
#pragma once

#include <gtest/gtest.h>

#include <QDialog>
#include <QImage>
#include <QString>

#include <filesystem>
#include <memory>
#include <string_view>

#include "commun/fenetres/impression.h"
#include "droites/fenetres/fenetre_feuille.h"
#include "plateforme/enregistrements.h"
#include "plateforme/imprimantes.h"
#include "plateforme/twips.h"
#include "principal/fenetres/controle_imprimante.h"
#include "tests/commun/chemins_essai.h"
#include "tests/commun/marges_etroites.h"
#include "tests/commun/papier_a4.h"
#include "tests/commun/scenario_verifie.h"
#include "tests/droites/exercice_essai.h"

namespace essai_meridienne_polaire {

// Copies an installed file (its data path: "\Images et fichiers Pack 1\Etoiles.dat") from the
// build's data into the test's program folder.
inline void CopieInstalle(std::string_view cheminAncien) {
  const std::filesystem::path source =
      plateforme::JointCheminDonnees(VELTARIS_DONNEES_TEST, cheminAncien);
  const std::filesystem::path cible = plateforme::CheminInstalle(cheminAncien);
  std::filesystem::create_directories(cible.parent_path());
  std::filesystem::copy_file(source, cible, std::filesystem::copy_options::overwrite_existing);
}

// How a print run is abandoned: "Annuler" at the overflow question (the margins dialog opens),
// or a printer failure (its box, then the printer test panel).
enum class Abandon { Debordement, Panne };

class FenetresEssai : public essai_exercice::FenetresExerciceEssai {
 protected:
  // Prints from `w`, abandoned as `abandon` says, the dialog it opens (the margins dialog or the
  // test panel, both the program's) closed at once; the window is activated again then, as the
  // modal run does it. `scenario` gets the answers; the boxes it was asked stay in it.
  void ImprimeEtAbandonne(FenetreFeuille& w, Abandon abandon, ScenarioVerifie& scenario) {
    InstalleReglagesImpression();
    const auto ferme = [](QWidget& dialogue) { static_cast<QDialog&>(dialogue).reject(); };
    if (abandon == Abandon::Debordement) {
      imprimante->bordBas = 5000;  // either page runs onto a second sheet
      scenario.RepondAnnuler().Remplit(FermeMargesEtroites);
    } else {
      imprimante->travauxAvantPanne = 0;
      scenario.RepondOK().Remplit(ferme);
    }
    w.Imprimer->click();
    imprimante->bordBas = 0;
    imprimante->travauxAvantPanne = -1;
  }
};

// The share of dark pixels in a rectangle of the picture given in design twips (the picture box
// draws 15 twips a pixel).
inline double EncreDans(const QImage& image, double x, double y, double largeur, double hauteur) {
  return essai_exercice::Encre(image.copy(plateforme::Pixels(x), plateforme::Pixels(y),
                                          plateforme::Pixels(largeur),
                                          plateforme::Pixels(hauteur)));
}

}  // namespace essai_meridienne_polaire
