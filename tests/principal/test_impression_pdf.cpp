// Title pages printed for real on the PDF printer, read back with poppler's pdftotext and
// pdffonts: the lines where the frame puts them, in the fonts that stand for the page's fonts.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QWidget>

#include <cerrno>
#include <map>

#include "tests/commun/bloc.h"
#include "plateforme/dialogues.h"
#include "plateforme/enregistrements.h"
#include "tests/commun/scenario_verifie.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/limite_fichiers.h"
#include "commun/fenetres/impression.h"
#include "plateforme/imprimantes.h"
#include "commun/fenetres/pages_de_garde.h"
#include "tests/commun/sortie_programme.h"

using namespace plateforme;

namespace {

// The words of a page with their boxes, in points, from pdftotext -bbox.
struct Mot {
  QString texte;
  double xMin, yMin, xMax, yMax;
};

std::vector<Mot> Mots(const std::filesystem::path& pdf) {
  const QString html = SortieDe("pdftotext", {"-bbox", QString::fromStdString(pdf.string()), "-"});
  static const QRegularExpression modele(
      R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
  std::vector<Mot> mots;
  for (auto it = modele.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    mots.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                    m.captured(3).toDouble(), m.captured(4).toDouble()});
  }
  return mots;
}

const Mot* Cherche(const std::vector<Mot>& mots, const QString& texte) {
  for (const Mot& m : mots)
    if (m.texte == texte) return &m;
  return nullptr;
}

class ImpressionPDF : public BlocNeuf {
 protected:
  void SetUp() override {
    InstalleImprimantes({pdf});
    InstalleTestImprimante([this](Définitions&, QWidget*) { ++testImprimante; });
    d.LargeurPage = 11906;
    d.HauteurPage = 16838;
    d.CodeFormatPapier = 9;
    d.CodeQualiteImpression = -4;
    d.MargeGauche = d.MargeDroite = d.MargeEnTete = d.MargePiedDePage = 567;
  }
  void TearDown() override {
    InstalleTestImprimante(nullptr);
    RetablitImprimantes();
  }
  DossierTemporaire dossier;
  std::shared_ptr<ImprimantePDF> pdf = std::make_shared<ImprimantePDF>(dossier / "Impressions");
  QWidget fenetre;
  int testImprimante = 0;
};

}  // namespace

TEST_F(ImpressionPDF, PageDeGardeTexteAuxPlacesDuCadre) {
  // The title page of the corrections of passage, rising and setting times.
  d.TitreDocument = "Veltaris – Partie permanente";
  d.LigneGarde1 = "Tables d'interpolation";
  d.LigneGarde2 = "Aux passages";
  d.LigneGarde3 = "Levers et couchers";
  ScenarioVerifie scenario;
  scenario.LaisseFaire();
  OuvreModal(new ImpressionPageDeGarde(d), &fenetre);
  ASSERT_EQ(d.ImpressionAbandonnee, FAUX);
  ASSERT_EQ(testImprimante, 0);
  // A page printed on its own is a document of its own.
  const auto fichier = pdf->DernierFichier();
  ASSERT_TRUE(std::filesystem::exists(fichier));
  EXPECT_EQ(fichier.filename().string().rfind("Impression ", 0), 0u) << fichier;

  // The sheet is A4.
  const QString infos = SortieDe("pdfinfo", {QString::fromStdString(fichier.string())});
  EXPECT_TRUE(infos.contains(QRegularExpression(R"(Page size:\s+595(\.\d+)? x 84[12](\.\d+)? pts)")))
      << infos.toStdString();

  const auto mots = Mots(fichier);
  // Left margin 595.3 (a twentieth of the width), scale 7/8: origin x 743.7 - 0.4 twips, and
  // line tops at OrigineDessinY + 7/8 y, from the sheet's edge as the margins count (whatever
  // the PDF printer cannot mark), in points (20 twips a point).
  ASSERT_EQ(d.EchelleImpression, 0.875f);
  struct Ligne { const char* premierMot; double y; double taille; };
  const Ligne lignes[] = {{"Veltaris", 4252, 21}, {"Tables", 4902, 42}, {"Aux", 6302, 42},
                          {"Levers", 7702, 42}};
  for (const Ligne& l : lignes) {
    SCOPED_TRACE(l.premierMot);
    const Mot* m = Cherche(mots, l.premierMot);
    ASSERT_NE(m, nullptr);
    const double x = d.OrigineDessinX / 20.0;
    const double haut = (d.OrigineDessinY + 0.875 * l.y) / 20.0;
    // The glyphs begin within a tenth of the size of the cell's left edge and top.
    EXPECT_NEAR(m->xMin, x, 0.1 * l.taille);
    EXPECT_NEAR(m->yMin, haut, 0.15 * l.taille);
    // and are about as tall as the font size.
    EXPECT_NEAR(m->yMax - m->yMin, l.taille, 0.35 * l.taille);
  }
  // The lines do not overlap: each begins below the end of the one above.
  const Mot* l1 = Cherche(mots, "Veltaris");
  const Mot* l2 = Cherche(mots, "Tables");
  const Mot* l3 = Cherche(mots, "Aux");
  const Mot* l4 = Cherche(mots, "Levers");
  EXPECT_LT(l1->yMax, l2->yMin);
  EXPECT_LT(l2->yMax, l3->yMin);
  EXPECT_LT(l3->yMax, l4->yMin);
  EXPECT_TRUE(Cherche(mots, "passages"));
  EXPECT_TRUE(Cherche(mots, "couchers"));

  // Comic Sans MS prints in Comic Neue, embedded.
  const QString polices = SortieDe("pdffonts", {QString::fromStdString(fichier.string())});
  EXPECT_TRUE(polices.contains("ComicNeue")) << polices.toStdString();
  EXPECT_FALSE(polices.contains("DejaVu")) << polices.toStdString();
}

TEST_F(ImpressionPDF, PageDuCadreEnArialEtPageDeGardeImage) {
  PageImprimee page;
  CadreImpression(d, &fenetre, page, [](SurfaceImprimante& s) {
    s.FontName = "Arial";
    s.FontSize = 12;
    s.CurrentX = 1000;
    s.CurrentY = 1000;
    s.Print("Ascension droite");
    s.Line(1000, 1400, 10000, 1400);
  });
  const auto arial = pdf->DernierFichier();
  d.TitreDocument = "Veltaris – Année 2026";
  d.LigneGarde1 = "Partie annuelle";
  ScenarioVerifie scenario;
  scenario.LaisseFaire();
  OuvreModal(new ImprimePageDeGarde(d), &fenetre);
  ASSERT_EQ(testImprimante, 0);

  const auto garde = pdf->DernierFichier();
  ASSERT_NE(arial, garde);
  ASSERT_TRUE(std::filesystem::exists(arial));
  ASSERT_TRUE(std::filesystem::exists(garde));
  EXPECT_TRUE(SortieDe("pdffonts", {QString::fromStdString(arial.string())})
                  .contains("LiberationSans"));
  const auto mots = Mots(arial);
  const Mot* m = Cherche(mots, "Ascension");
  ASSERT_NE(m, nullptr);
  EXPECT_NEAR(m->xMin, (d.OrigineDessinX + 0.875 * 1000) / 20, 1.5);

  // The picture title page: its lines, and the sextant as an image of 1600 x 1200.
  const auto motsGarde = Mots(garde);
  EXPECT_TRUE(Cherche(motsGarde, "Partie"));
  EXPECT_TRUE(Cherche(motsGarde, "2026"));
  const QString images = SortieDe("pdfimages", {"-list", QString::fromStdString(garde.string())});
  EXPECT_TRUE(images.contains(QRegularExpression(R"(\b1600\s+1200\b)"))) << images.toStdString();
  // A line drawing kept as it is: compressed without loss, never as a JPEG.
  EXPECT_FALSE(images.contains("jpeg")) << images.toStdString();
  EXPECT_TRUE(images.contains(QRegularExpression(R"(1600\s+1200\s+\w+\s+\d+\s+\d+\s+image\b)")))
      << images.toStdString();
}

TEST_F(ImpressionPDF, DebordementAccepteImprimeDeuxFeuilles) {
  ScenarioVerifie scenario;
  scenario.RepondOK();
  PageImprimee page;
  CadreImpression(d, &fenetre, page, [](SurfaceImprimante& s) {
    s.CurrentX = 1000;
    s.CurrentY = 1000;
    s.Print("Haut");
    s.CurrentX = 1000;
    s.CurrentY = 18500;  // past the foot of the sheet
    s.Print("Dessous");
  });
  ASSERT_EQ(scenario.Demandes().size(), 1u);
  EXPECT_EQ(d.ImpressionAbandonnee, FAUX);
  const auto fichier = pdf->DernierFichier();
  const QString nom = QString::fromStdString(fichier.string());
  EXPECT_TRUE(SortieDe("pdfinfo", {nom}).contains(QRegularExpression(R"(Pages:\s+2\b)")));
  EXPECT_TRUE(SortieDe("pdftotext", {"-f", "1", "-l", "1", nom, "-"}).contains("Haut"));
  EXPECT_FALSE(SortieDe("pdftotext", {"-f", "1", "-l", "1", nom, "-"}).contains("Dessous"));
  EXPECT_TRUE(SortieDe("pdftotext", {"-f", "2", "-l", "2", nom, "-"}).contains("Dessous"));
}

TEST_F(ImpressionPDF, DebordementAnnuleNEcritAucunFichier) {
  ScenarioVerifie scenario;
  scenario.RepondAnnuler();
  PageImprimee page;
  CadreImpression(d, &fenetre, page, [](SurfaceImprimante& s) {
    s.CurrentY = 18500;
    s.Print("Dessous");
  });
  EXPECT_EQ(d.ImpressionAbandonnee, VRAI);
  EXPECT_TRUE(pdf->DernierFichier().empty());
  EXPECT_TRUE(!std::filesystem::exists(dossier / "Impressions") ||
              std::filesystem::is_empty(dossier / "Impressions"));
}

// A PDF past the file-size limit: the run stops on a box whose title and first sentence say
// so, naming the folder, never the printer settings; no test panel; ImpressionAbandonnee is set
// and no partial PDF is left.
TEST_F(ImpressionPDF, FichierTropGrandSignaleEtRienNEstGarde) {
  const std::string attendu = "     Le fichier PDF n'a pas pu être écrit dans le dossier «\u00A0" +
                              (dossier / "Impressions").string() +
                              "\u00A0»\u00A0: " + plateforme::CauseErreurSysteme(EFBIG) + ".";
  ScenarioVerifie scenario;
  scenario.RepondAvec([&](const Message& m) {
    EXPECT_EQ(m.titre.toStdString(), "Fichier PDF trop grand");
    EXPECT_EQ(m.contexteAide, ContexteEchecImpression);
    EXPECT_TRUE(m.boutonAide);
    EXPECT_EQ(m.texte.toStdString().rfind(attendu, 0), 0u) << m.texte.toStdString();
    EXPECT_EQ(m.texte.toStdString().find("paramètres de votre imprimante"), std::string::npos);
    return Reponse::OK;
  });
  {
    LimiteTailleFichiers limite(8192);
    DocumentImprime document(d, &fenetre, "Passages au méridien 2026");
    for (int mois = 1; mois <= 3 && d.ImpressionAbandonnee == FAUX; ++mois) {
      CadreImpression(d, &fenetre, PageImprimee{}, [mois](SurfaceImprimante& s) {
        s.FontName = "Arial";
        s.FontSize = 12;
        for (int ligne = 0; ligne < 40; ++ligne) {
          s.CurrentX = 1000;
          s.CurrentY = 1000 + 300 * ligne;
          s.Print(QStringLiteral("Mois %1, ligne %2 du tableau des passages").arg(mois).arg(ligne));
        }
      });
    }
    const bool ecrit = document.Termine();
    EXPECT_FALSE(ecrit && d.ImpressionAbandonnee == FAUX);
  }
  EXPECT_EQ(scenario.Demandes().size(), 1u);  // said once
  EXPECT_EQ(d.ImpressionAbandonnee, VRAI);
  EXPECT_FALSE(FermeApresAbandon(d)) << "the printing window stays open";
  EXPECT_EQ(testImprimante, 0);
  EXPECT_TRUE(pdf->DernierFichier().empty());
  EXPECT_TRUE(!std::filesystem::exists(dossier / "Impressions") ||
              std::filesystem::is_empty(dossier / "Impressions"));
}
