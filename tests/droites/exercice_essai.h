// What the tests of the exercise windows share (the Sun's, and the star's, the planet's and the
// Moon's after it): a fresh program folder holding the exercise record and the leap-second file;
// the hand-over of an entry window as its "&Appliquer" leaves it; a window of the registry opened
// as the main window opens it; the sheets printed on the PDF printer read back; the views
// grabbed to pictures.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QPointer>
#include <QString>
#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "astronomie/definitions.h"
#include "commun/fenetres/impression.h"
#include "commun/fenetres/interface.h"
#include "droites/fenetres/formulaire_exercice.h"
#include "plateforme/enregistrements.h"
#include "plateforme/horloge.h"
#include "plateforme/imprimantes.h"
#include "principal/fenetres/documents.h"
#include "principal/fenetres/principal_fenetre.h"
#include "saisie/enregistrement_exercice.h"
#include "saisie/hauteur_aleatoire.h"
#include "tests/commun/bloc.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/instant.h"
#include "tests/commun/pages_pdf.h"
#include "tests/commun/papier_a4.h"
#include "tests/commun/scenario_verifie.h"
#include "tests/principal/outils_fenetres.h"

namespace essai_exercice {

// The data of a sight as the entry window takes them.
struct Saisie {
  int an, mois, jour, heure, minute, seconde;  // UT
  float latitude, longitude;                   // degrees, north and west +
  float collimation = 0;                       // arc-minutes
  float oeil = 2.5f;                           // height of eye, metres
  int16_t bord = 0;                            // 0 lower limb, 1 upper
  int16_t etoile = 1;
  int16_t planete = 0;
};

// A fresh block and a fresh program folder (the leap-second file copied in, so that Delta T is
// the program's), for the life of the test.
class ExerciceEssai : public BlocNeuf {
 protected:
  ExerciceEssai() {
    const std::filesystem::path installe = plateforme::DossierProgramme();
    programme_ = std::make_unique<DossierProgrammeEssai>();
    std::error_code e;
    std::filesystem::copy_file(installe / "CorrectionsTT.dat", *programme_ / "CorrectionsTT.dat",
                               e);
    InitialiseCouleurs(d);
    d.BullesAideActives = VRAI;
  }
  ~ExerciceEssai() override { plateforme::FixeHasard(nullptr); }

  // What the entry window finds when it loads: the record written with the random altitude
  // (ModeHauteur 1), DateHeureExercice, and the random draw fixed so that the error is `erreur`
  // arc-minutes (-5 to 5).
  void Enregistre(const Saisie& s, double erreur = 0) {
    d.LatitudeEstimee = s.latitude;
    d.LongitudeEstimee = s.longitude;
    d.Collimation = s.collimation;
    d.HauteurOeil = s.oeil;
    d.BordObserve = s.bord;
    d.EtoileExercice = s.etoile;
    d.PlaneteExercice = s.planete;
    d.ModeHauteur = 1;
    ASSERT_FALSE(EcritEnregistrementExercice(d).has_value());
    d.DateHeureExercice = JourJulienDeLaDate(d, s.an, s.mois, s.jour,
                                             static_cast<float>(s.heure), s.minute, s.seconde);
    // E = (r - 0.5) x 10 / 60 degrees.
    const double r = 0.5 + erreur / 10.0;
    plateforme::FixeHasard([r] { return r; });
  }

  // The entry window's "&Appliquer" with the random altitude, as it leaves the block: the record
  // written, DateHeureExercice, Delta T of the instant and the instrumental altitude made from
  // the true altitude at the estimated position with the error `erreur`, SaisieValidee set.
  void Saisit(const Saisie& s, AstreExercice astre, double erreur = 0) {
    Enregistre(s, erreur);
    CalculeHauteurAléatoire(d, astre);
    d.HauteurInstrumentaleExercice = d.HauteurInstrumentaleAleatoire;
    d.SaisieValidee = VRAI;
  }
  // The same with a typed instrumental altitude (ModeHauteur 0), Delta T computed all the same.
  void SaisitHauteur(const Saisie& s, AstreExercice astre, float hauteur) {
    Saisit(s, astre);
    d.ModeHauteur = 0;
    d.HauteurInstrumentaleSaisie = hauteur;
    ASSERT_FALSE(EcritEnregistrementExercice(d).has_value());
    d.HauteurInstrumentaleExercice = hauteur;
  }

  const std::filesystem::path& Programme() const { return programme_->Chemin(); }

 private:
  std::unique_ptr<DossierProgrammeEssai> programme_;
};

// The exercise reached from the program's main window, the sheets printed on the PDF printer
// into `impressions`, A4 with margins of 10 mm.
class BoutEnBoutEssai : public ExerciceEssai {
 protected:
  void SetUp() override {
    plateforme::InstalleImprimantes({pdf});
    PapierA4MargesDixMillimetres(d);
    principal = std::make_unique<Principal>(d);
  }
  void TearDown() override {
    principal.reset();
    plateforme::RetablitImprimantes();
  }

  DossierTemporaire impressions;
  std::shared_ptr<plateforme::ImprimantePDF> pdf =
      std::make_shared<plateforme::ImprimantePDF>(impressions.Chemin());
  std::unique_ptr<Principal> principal;
};

// A window of the registry, shown and activated as the modal entry does it, without an owner
// (the tests act on it while it is open). Null once it has closed (a refused sight).
template <class Fenetre>
QPointer<Fenetre> Ouvre(Définitions& d, const QString& nom) {
  const FabriqueFenetre fabrique = FabriqueDe(nom);
  if (!fabrique) return nullptr;
  auto* w = dynamic_cast<Fenetre*>(fabrique(d, nullptr).release());
  if (!w) return nullptr;
  QPointer<Fenetre> garde(w);
  w->setAttribute(Qt::WA_DeleteOnClose);
  w->show();
  w->Activation();
  QApplication::processEvents();  // a deferred close
  return garde;
}

// The texts of the PDF files printed in `dossier`, one a file, in the order printed.
inline std::vector<QString> TextesPdf(const std::filesystem::path& dossier) {
  std::vector<std::filesystem::path> fichiers = FichiersPdf(dossier);
  std::sort(fichiers.begin(), fichiers.end(), [](const auto& a, const auto& b) {
    return std::filesystem::last_write_time(a) < std::filesystem::last_write_time(b);
  });
  std::vector<QString> textes;
  for (const auto& f : fichiers) textes.push_back(TexteMisEnPage(f));
  return textes;
}

// Copies the PDF files of `dossier` under $VELTARIS_CAPTURES, when it is set, to be looked at.
inline void GardePdf(const std::filesystem::path& dossier) {
  const char* captures = std::getenv("VELTARIS_CAPTURES");
  if (!captures) return;
  std::error_code e;
  for (const auto& f : FichiersPdf(dossier))
    std::filesystem::copy_file(f, std::filesystem::path(captures) / f.filename(),
                               std::filesystem::copy_options::overwrite_existing, e);
}

// Whether a text read back from a PDF holds `attendu`, blanks aside (pdftotext keeps the words
// of a cell but not always its run of blanks).
inline bool ContientSansBlancs(QString texte, QString attendu) {
  return texte.remove(' ').contains(attendu.remove(' '));
}

// Share of the picture's pixels that are dark (the ink of a drawn sheet).
inline double Encre(const QImage& image) {
  int sombres = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 128) ++sombres;
  return image.isNull() ? 0 : static_cast<double>(sombres) / (image.width() * image.height());
}

// Each view of an exercise window in statement and in solution mode, the window grabbed at
// every scroll position of the view from its top down: returned in the order view 1 statement
// (top, then lower), view 1 solution, view 2 statement... and saved as PNG files under
// $VELTARIS_CAPTURES, when it is set, named `prefixe`-vN-enonce-K.png and
// `prefixe`-vN-solution-K.png (K from 0 at the top). The window is left on view 1 in statement
// mode, at the top.
inline std::vector<QImage> CaptureVues(FormulaireExercice& w, const std::string& prefixe) {
  std::vector<QImage> images;
  const char* dossier = std::getenv("VELTARIS_CAPTURES");
  const int vues = static_cast<int>(w.Membre().vues.size());
  for (int v = 1; v <= vues; ++v) {
    for (int mode = 0; mode < 2; ++mode) {
      for (int k = 0;; ++k) {
        QApplication::processEvents();
        const QImage image = w.grab().toImage();
        images.push_back(image);
        if (dossier)
          image.save(QString::fromStdString(std::string(dossier) + "/" + prefixe + "-v" +
                                            std::to_string(v) +
                                            (mode == 0 ? "-enonce-" : "-solution-") +
                                            std::to_string(k) + ".png"));
        const int avant = w.DecalagePage();
        w.PageBas->click();
        // The plot takes no offset: its one picture.
        if (w.DecalagePage() == avant || !w.Membre().vues[v - 1].hautEnArrivant) break;
      }
      while (w.DecalagePage() < 0) w.PageHaut->click();
      w.BoutonMode->click();
    }
    if (w.BoutonVue) w.BoutonVue->click();
  }
  return images;
}

// A print of the exercise window `w` with margins that leave no room for the page (a scale of
// 0): the frame's printer-error box once, the test panel once over the window, no sheet printed
// (`imprimante` holds no job), the run abandoned, the window still open.
inline void VerifieEchelleNulle(Définitions& d, FormulaireExercice& w,
                                const plateforme::ImprimanteEnregistreuse& imprimante) {
  int panneaux = 0;
  InstalleTestImprimante([&](Définitions&, QWidget* proprietaire) {
    ++panneaux;
    EXPECT_EQ(proprietaire, &w);
  });
  QPointer<FormulaireExercice> garde(&w);
  d.MargeGauche = d.MargeDroite = 5900;
  {
    ScenarioVerifie scenario;
    scenario.RepondOK();
    w.Imprimer->click();
    EXPECT_EQ(TitresBoites(scenario),
              std::vector<QString>{"Paramètres d'impression incompatibles avec le système"});
  }
  InstalleTestImprimante(nullptr);
  EXPECT_EQ(panneaux, 1);
  EXPECT_TRUE(imprimante.travaux.empty());
  EXPECT_EQ(d.ImpressionAbandonnee, VRAI);
  EXPECT_FALSE(garde.isNull());
}

}  // namespace essai_exercice
