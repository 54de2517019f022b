// Every landed document printed on the PDF printer with the margins at 0 mm (the default):
// pages are placed from the printable corner, so no printed word comes closer to the paper's
// edge than the printer's unprintable border (240 twips, 12 points), on any page. As on a real
// printer, a page printed at scale 1 that fills the sheet's width or height (the meridian
// passages, the visible planets, the Moon phases) does not fit inside the border with no margin:
// the frame asks, "Annuler" prints nothing more and keeps no file, and with 10 mm margins the
// page fits.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

#include "annuelle/fenetres/ephemerides_quotidiennes.h"
#include "annuelle/fenetres/greenwich.h"
#include "annuelle/fenetres/phase_de_la_lune.h"
#include "annuelle/fenetres/planetes_visibles_fenetre.h"
#include "commun/fenetres/impression.h"
#include "commun/fenetres/interface.h"
#include "commun/fenetres/pages_de_garde.h"
#include "plateforme/dialogues.h"
#include "plateforme/horloge.h"
#include "plateforme/imprimantes.h"
#include "principal/fenetres/mode_emploi.h"
#include "tests/commun/bloc.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/pages_pdf.h"
#include "tests/commun/scenario_verifie.h"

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
  // title page), then at 10 mm.
  auto imprime = [&](auto& fenetre, bool calculAvantImpression) {
    for (const float marge : {0.0f, 567.0f}) {
      d.MargeGauche = d.MargeDroite = d.MargeEnTete = d.MargePiedDePage = marge;
      ScenarioVerifie scenario;
      if (marge == 0) {
        if (calculAvantImpression) scenario.LaisseFaire();  // the wait window, once
        fenetre.show();
        fenetre.Activation();
      }
      scenario.LaisseFaire();  // the title page
      if (marge == 0) scenario.RepondAnnuler();
      fenetre.Command2->click();
      EXPECT_EQ(d.ImpressionAbandonnee, marge == 0 ? VRAI : FAUX) << fenetre.objectName().toStdString();
    }
    d.MargeGauche = d.MargeDroite = d.MargeEnTete = d.MargePiedDePage = 0;
  };
  {
    Greenwich w(d, nullptr);
    imprime(w, true);
  }
  {
    PlanètesVisibles w(d, nullptr);
    imprime(w, true);
  }
  {
    PhaseDeLaLune w(d, nullptr);
    imprime(w, false);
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

  // The yearly documents once (the run given up at the overflow question leaves no file, not
  // even its title page), the daily page, the two picture title pages, the guide.
  const auto fichiers = FichiersPdf(dossier.Chemin());
  ASSERT_EQ(fichiers.size(), 7u);
  // Each named after its document and the year of its title page.
  auto nommes = [&](const std::string& debut) {
    return std::count_if(fichiers.begin(), fichiers.end(), [&](const std::filesystem::path& f) {
      return f.filename().string().rfind(debut, 0) == 0;
    });
  };
  EXPECT_EQ(nommes("Passages au méridien 2026 "), 1);
  EXPECT_EQ(nommes("Planètes visibles 2026 "), 1);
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
