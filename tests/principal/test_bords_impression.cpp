// The printed pages against the margins, on the PDF printer, which cannot mark 240 twips (12
// points, 4.2 mm) along each edge of the sheet. The margins count from the sheet's edge, as the
// margins dialog draws them: with 10 mm all round, every page's ink stays at least 10 mm from
// every edge, and a page centred between the margins leaves as much paper on its left as on its
// right. With no margin at all, a page printed at scale 1 that fills the sheet's width or height
// (the meridian passages, the Moon phases) reaches into the strip the printer cannot mark: the
// frame asks, "Annuler" prints nothing more and keeps no file; the pages that fit print without
// a word inside the strip.
#include <gtest/gtest.h>

#include <QImage>
#include <QRegularExpression>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <string>

#include "annuelle/fenetres/ephemerides_quotidiennes.h"
#include "annuelle/fenetres/greenwich.h"
#include "annuelle/fenetres/phase_de_la_lune.h"
#include "annuelle/fenetres/planetes_visibles_fenetre.h"
#include "canevas/fenetres/mercator.h"
#include "commun/fenetres/impression.h"
#include "commun/fenetres/interface.h"
#include "commun/fenetres/pages_de_garde.h"
#include "etoiles/fenetres/cartes_du_ciel.h"
#include "etoiles/fenetres/polaire.h"
#include "plateforme/dialogues.h"
#include "plateforme/horloge.h"
#include "plateforme/imprimantes.h"
#include "principal/fenetres/mode_emploi.h"
#include "tests/commun/bloc.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/pages_pdf.h"
#include "tests/commun/scenario_verifie.h"
#include "tests/principal/documents_2026.h"

using namespace plateforme;

namespace {

// A word of pdftotext -bbox that comes within `bord` points of its page's edge.
struct MotAuBord {
  QString mot;
  int page;
  double xMin, yMin, xMax, yMax, largeur, hauteur;
};

std::vector<MotAuBord> MotsAuBord(const std::filesystem::path& pdf, double bord, int& mots) {
  const QString html = SortieDe("pdftotext", {"-bbox", QString::fromStdString(pdf.string()), "-"});
  static const QRegularExpression page(R"re(<page width="([\d.]+)" height="([\d.]+)">)re");
  static const QRegularExpression mot(
      R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
  std::vector<MotAuBord> r;
  int numero = 0;
  double largeur = 0, hauteur = 0;
  for (const QString& ligne : html.split('\n')) {
    if (const auto p = page.match(ligne); p.hasMatch()) {
      ++numero;
      largeur = p.captured(1).toDouble();
      hauteur = p.captured(2).toDouble();
      continue;
    }
    const auto m = mot.match(ligne);
    if (!m.hasMatch()) continue;
    ++mots;
    const MotAuBord w{m.captured(5), numero,   m.captured(1).toDouble(), m.captured(2).toDouble(),
                      m.captured(3).toDouble(), m.captured(4).toDouble(), largeur, hauteur};
    if (w.xMin < bord || w.yMin < bord || w.xMax > w.largeur - bord || w.yMax > w.hauteur - bord)
      r.push_back(w);
  }
  return r;
}

}  // namespace

TEST_F(BlocNeuf, AucunTexteDansLeBordNonImprimable) {
  DossierTemporaire dossier;
  auto pdf = std::make_shared<ImprimantePDF>(dossier.Chemin());
  InstalleImprimantes({pdf});
  InitialiseCouleurs(d);
  d.ImprimanteConfiguree = VRAI;
  d.CodeFormatPapier = 9;
  d.CodeQualiteImpression = -4;
  d.LargeurPage = 11906;
  d.HauteurPage = 16838;
  d.MargeGauche = d.MargeDroite = d.MargeEnTete = d.MargePiedDePage = 0;
  d.RectoVerso = FAUX;
  d.Annee = 2026;
  QWidget fenetre;
  // Each yearly document: computed, printed at 0 mm (refused at the overflow question after its
  // title page when its page reaches into the strip), then at 10 mm.
  auto imprime = [&](auto& fenetre, bool calculAvantImpression, bool deborde) {
    for (const float marge : {0.0f, 567.0f}) {
      d.MargeGauche = d.MargeDroite = d.MargeEnTete = d.MargePiedDePage = marge;
      ScenarioVerifie scenario;
      if (marge == 0) {
        if (calculAvantImpression) scenario.LaisseFaire();  // the wait window, once
        fenetre.show();
        fenetre.Activation();
      }
      scenario.LaisseFaire();  // the title page
      const bool refuse = marge == 0 && deborde;
      if (refuse) scenario.RepondAnnuler();
      fenetre.Command2->click();
      EXPECT_EQ(d.ImpressionAbandonnee, refuse ? VRAI : FAUX) << fenetre.objectName().toStdString();
    }
    d.MargeGauche = d.MargeDroite = d.MargeEnTete = d.MargePiedDePage = 0;
  };
  {
    Greenwich w(d, nullptr);
    imprime(w, true, true);
  }
  {
    // Its page, centred on the whole sheet at 7/8, leaves more than the strip on every side.
    PlanètesVisibles w(d, nullptr);
    imprime(w, true, false);
  }
  {
    PhaseDeLaLune w(d, nullptr);
    imprime(w, false, true);
  }
  {
    // The daily page, as the printer test page prints it.
    FixeHeureSysteme(HeureUTC{2026, 6, 21, 8, 0, 0});
    ScenarioVerifie scenario;
    scenario.LaisseFaire();  // AttenteQuotidienne
    ImprimePageTestQuotidienne(d, &fenetre);
    FixeHeureSysteme(std::nullopt);
  }
  for (const char* partie : {"Partie annuelle", "Partie permanente"}) {
    d.TitreDocument = "Veltaris – Année 2026";
    d.LigneGarde1 = partie;
    d.LigneGarde2.clear();
    d.LigneGarde3.clear();
    ScenarioVerifie scenario;
    scenario.LaisseFaire();
    OuvreModal(new ImprimePageDeGarde(d), &fenetre);
  }
  {
    Mode_Emploi guide(d, nullptr);
    ScenarioVerifie scenario;
    scenario.LaisseFaire();  // its title page
    guide.Command1->click();
  }
  RetablitImprimantes();
  EXPECT_EQ(d.ImpressionAbandonnee, FAUX);

  // The yearly documents once, the visible planets twice (the run given up at the overflow
  // question leaves no file, not even its title page), the daily page, the two picture title
  // pages, the guide.
  const auto fichiers = FichiersPdf(dossier.Chemin());
  ASSERT_EQ(fichiers.size(), 8u);
  // Each named after its document and the year of its title page.
  auto nommes = [&](const std::string& debut) {
    return std::count_if(fichiers.begin(), fichiers.end(), [&](const std::filesystem::path& f) {
      return f.filename().string().rfind(debut, 0) == 0;
    });
  };
  EXPECT_EQ(nommes("Passages au méridien 2026 "), 1);
  EXPECT_EQ(nommes("Planètes visibles 2026 "), 2);
  EXPECT_EQ(nommes("Phases de la Lune 2026 "), 1);
  EXPECT_EQ(nommes("Mode d'emploi "), 1);
  // Points, less pdftotext's rounding of a box that starts on the border itself.
  const double bord = ImprimantePDF::BordNonImprimable / 20 - 0.01;
  int mots = 0;
  for (const auto& f : fichiers) {
    for (const MotAuBord& m : MotsAuBord(f, bord, mots))
      ADD_FAILURE() << f.filename() << ", page " << m.page << ": « " << m.mot.toStdString()
                    << " » at " << m.xMin << ", " << m.yMin << " - " << m.xMax << ", " << m.yMax
                    << " on " << m.largeur << " x " << m.hauteur;
  }
  EXPECT_GT(mots, 5000);  // the pages were read
  // To look at the pages: VELTARIS_GARDE_PDF=<folder> keeps a copy of the files there.
  if (const char* garde = std::getenv("VELTARIS_GARDE_PDF")) {
    std::filesystem::create_directories(garde);
    for (const auto& f : fichiers)
      std::filesystem::copy_file(f, std::filesystem::path(garde) / f.filename(),
                                 std::filesystem::copy_options::overwrite_existing);
  }
}

// With margins of 10 mm all round: the daily page, the pole-star tables, the sky charts (each
// after its title page) and the Mercator plotting sheet (landscape, the margins turned with the
// sheet), rendered back from the PDF files. Every page's ink keeps 10 mm from every edge; the
// daily page and the pole-star tables, drawn symmetric about the middle of their design, leave
// the same white on their left and right.
TEST_F(BlocNeuf, EncreEntreDesMargesDeDixMillimetres) {
  DossierTemporaire dossier;
  PrepareDocuments2026(d);
  InstalleImprimantes({std::make_shared<ImprimantePDF>(dossier.Chemin())});
  QWidget fenetre;
  {
    FixeHeureSysteme(HeureUTC{2026, 6, 21, 8, 0, 0});
    ScenarioVerifie scenario;
    scenario.LaisseFaire();  // AttenteQuotidienne
    ImprimePageTestQuotidienne(d, &fenetre);
    FixeHeureSysteme(std::nullopt);
  }
  auto imprime = [&](FenetreDocument& w) {
    w.show();
    w.Activation();
    ScenarioVerifie scenario;
    scenario.LaisseFaire();  // the title page
    w.BoutonImpression()->click();
  };
  {
    Polaire w(d, nullptr);
    imprime(w);
  }
  {
    CartesDuCiel w(d, nullptr);
    imprime(w);
  }
  {
    Mercator w(d, nullptr);
    w.show();
    w.ImprimeCanevas();
  }
  RetablitImprimantes();
  EXPECT_EQ(d.ImpressionAbandonnee, FAUX);

  struct Document {
    const char* debut;  // of its file's name
    int pages;
    int premiereCentree;  // the first page centred (0: none)
  };
  const Document documents[] = {
      {"Impression ", 1, 1},  // the daily page, printed on its own
      {"Tables de l'étoile Polaire 2026 ", 5, 2},
      {"Cartes du ciel ", 5, 0},  // each chart's ink lies off the middle of its picture
      {"Canevas de Mercator ", 1, 0},
  };
  // 100 dots an inch: a pixel is 0.254 mm. A rule on the margin's very edge greys the pixel
  // before it: the ink may begin one pixel inside the 10 mm. Left and right white of a centred
  // page differ by the design's own half-pixel roundings, far below 1 mm; the old placement from
  // the printable corner moved every page 240 twips (4.2 mm) right, 8.5 mm of difference.
  constexpr int Dpi = 100;
  constexpr double MmParPixel = 25.4 / Dpi;
  const auto fichiers = FichiersPdf(dossier.Chemin());
  ASSERT_EQ(fichiers.size(), std::size(documents));
  int pages = 0;
  for (const Document& document : documents) {
    const auto f = std::find_if(fichiers.begin(), fichiers.end(), [&](const auto& chemin) {
      return chemin.filename().string().rfind(document.debut, 0) == 0;
    });
    ASSERT_NE(f, fichiers.end()) << document.debut;
    ASSERT_EQ(NombrePagesPdf(*f), document.pages) << document.debut;
    for (int page = 1; page <= document.pages; ++page) {
      SCOPED_TRACE(document.debut + std::to_string(page));
      const QImage image = PageRendue(*f, page, Dpi);
      ASSERT_FALSE(image.isNull());
      const QRect encre = BoiteEncre(image, 200);
      ASSERT_FALSE(encre.isNull());
      const double gauche = encre.left() * MmParPixel;
      const double droite = (image.width() - 1 - encre.right()) * MmParPixel;
      const double haut = encre.top() * MmParPixel;
      const double bas = (image.height() - 1 - encre.bottom()) * MmParPixel;
      for (const double blanc : {gauche, droite, haut, bas})
        EXPECT_GE(blanc, 10 - MmParPixel) << "white (mm) left " << gauche << ", right " << droite
                                          << ", top " << haut << ", bottom " << bas;
      if (document.premiereCentree > 0 && page >= document.premiereCentree) {
        EXPECT_LT(std::fabs(gauche - droite), 1.0) << "left " << gauche << ", right " << droite;
      }
      ++pages;
    }
  }
  EXPECT_EQ(pages, 12);
}
