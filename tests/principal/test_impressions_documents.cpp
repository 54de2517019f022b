// The print commands of the documents with a title page, opened from the window registry as the
// main window opens them: double-sided, the PDF printer (which prints both sides itself) gets one
// file, every page once in reading order, with no paper-turn message and no dot sheet, while a
// printer that prints one side gets the run by hand; and a run cancelled or stopped half way
// leaves no file at all.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QPushButton>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "astronomie/calendrier.h"
#include "commun/fenetres/fenetre_document.h"
#include "commun/fenetres/impression.h"
#include "commun/fenetres/interface.h"
#include "commun/ordre_impression.h"
#include "astronomie/etoiles.h"
#include "plateforme/dialogues.h"
#include "plateforme/enregistrements.h"
#include "plateforme/imprimantes.h"
#include "principal/fenetres/documents.h"
#include "tests/commun/bloc.h"
#include "tests/principal/documents_2026.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/instant.h"
#include "tests/commun/image_coupee.h"
#include "tests/commun/limite_fichiers.h"
#include "tests/commun/pages_pdf.h"
#include "tests/commun/papier_a4.h"
#include "tests/commun/scenario_verifie.h"
#include "tests/principal/outils_fenetres.h"

using namespace plateforme;

namespace {

// A document printed double-sided: its window in the registry, and the wait windows its first
// activation opens (its computation).
struct DocumentRectoVerso {
  const char* fenetre;
  int attentes;
};

// The twelve documents that print double-sided.
const DocumentRectoVerso DocumentsRectoVerso[] = {
    {"Greenwich", 1},      {"Ephémérides_quotidiennes", 1},
    {"Polaire", 0},        {"CartesDuCiel", 0},
    {"CatalogueEtoile", 1}, {"TablesDestime", 0},
    {"Bataille", 0},       {"Dieumegard", 0},
    {"CorrectionsHauteurs", 0}, {"Astres", 0},
    {"Interpolation", 0},  {"Conversion", 0},
};

class ImpressionsDocuments : public BlocNeuf {
 protected:
  void SetUp() override {
    PrepareDocuments2026(d);
    InstalleMiseEnPage([this](Définitions&, QWidget*) { ++miseEnPage; });
    InstalleTestImprimante([this](Définitions&, QWidget*) { ++testImprimante; });
  }
  void TearDown() override {
    InstalleMiseEnPage(nullptr);
    InstalleTestImprimante(nullptr);
    RetablitImprimantes();
  }

  // The document window `nom` from the registry, shown and activated (its wait windows run).
  std::unique_ptr<FenetreDocument> Ouvre(const DocumentRectoVerso& document) {
    const FabriqueFenetre fabrique = FabriqueDe(QString::fromUtf8(document.fenetre));
    EXPECT_TRUE(fabrique) << document.fenetre;
    if (!fabrique) return nullptr;
    std::unique_ptr<FenetreDocument> w(dynamic_cast<FenetreDocument*>(fabrique(d, nullptr).release()));
    EXPECT_NE(w, nullptr) << document.fenetre;
    if (!w) return nullptr;
    ScenarioVerifie scenario;
    for (int k = 0; k < document.attentes; ++k) scenario.LaisseFaire();
    w->show();
    w->Activation();
    return w;
  }

  // The print command of `w`: the title page runs by itself; `boites` answers the boxes asked
  // after it (OK each). The titles of the boxes asked.
  std::vector<QString> Imprime(FenetreDocument& w, int boites) {
    ScenarioVerifie scenario;
    scenario.LaisseFaire();  // the title page
    for (int k = 0; k < boites; ++k) scenario.RepondOK();
    QPushButton* impression = w.BoutonImpression();
    EXPECT_NE(impression, nullptr);
    EXPECT_TRUE(impression && impression->isEnabled());
    if (impression) impression->click();
    EXPECT_EQ(d.ImpressionAbandonnee, FAUX);
    return TitresBoites(scenario);
  }

  int miseEnPage = 0, testImprimante = 0;
};
// Twelve documents printed three times each: a heavy test.
using ImpressionsDocumentsLent = ImpressionsDocuments;

// The whole text of a PDF file, page after page (pdftotext separates them by a form feed).
QString TexteDuPdf(const std::filesystem::path& pdf) { return TexteMisEnPage(pdf); }

}  // namespace

// On the PDF printer, double-sided: one file named after the document, holding exactly the
// pages of the single-sided run in the same order (reading order: no dot sheet, nothing moved),
// and no paper-turn message. On a printer that prints one side: the run by hand, the
// paper-turn message between the two passes and the dot sheets where the document's row says.
TEST_F(ImpressionsDocumentsLent, RectoVersoSurLImprimantePdfEtALaMain) {
  for (const DocumentRectoVerso& document : DocumentsRectoVerso) {
    SCOPED_TRACE(document.fenetre);
    const MembreImpression* membre = MembreOrdreImpression(document.fenetre);
    ASSERT_NE(membre, nullptr);
    ASSERT_TRUE(membre->rectoVerso);
    DossierTemporaire recto, rectoVerso;
    auto pdfRecto = std::make_shared<ImprimantePDF>(recto.Chemin());
    auto pdfRectoVerso = std::make_shared<ImprimantePDF>(rectoVerso.Chemin());
    auto uneFace = std::make_shared<ImprimanteEnregistreuse>();
    InstalleImprimantes({pdfRecto, pdfRectoVerso, uneFace});
    std::unique_ptr<FenetreDocument> w = Ouvre(document);
    ASSERT_NE(w, nullptr);

    d.RectoVerso = FAUX;
    EXPECT_TRUE(Imprime(*w, 0).empty());
    ChoisitImprimante(1);
    d.RectoVerso = VRAI;
    EXPECT_TRUE(Imprime(*w, 0).empty()) << "no paper to turn in a file";
    const auto fichiersRecto = FichiersPdf(recto.Chemin());
    const auto fichiers = FichiersPdf(rectoVerso.Chemin());
    ASSERT_EQ(fichiersRecto.size(), 1u);
    ASSERT_EQ(fichiers.size(), 1u);
    const std::string nom = NomDocumentImprime(*membre, d.TitreDocument);
    EXPECT_EQ(fichiers[0].filename().string().rfind(nom + " ", 0), 0u) << fichiers[0];
    const int pages = NombrePagesPdf(fichiers[0]);
    EXPECT_GE(pages, 3);
    EXPECT_EQ(pages, NombrePagesPdf(fichiersRecto[0]));
    EXPECT_EQ(TexteDuPdf(fichiers[0]), TexteDuPdf(fichiersRecto[0]));

    // By hand on the printer that prints one side: the row's sequence.
    ChoisitImprimante(2);
    EXPECT_EQ(Imprime(*w, 1), std::vector<QString>{TitreRetournementRame});
    const std::vector<EtapeImpression> etapes = SequenceImpression(*membre, pages - 1, true);
    std::vector<bool> points;  // each job after the title page: a dot sheet or not
    for (const EtapeImpression& e : etapes)
      if (e.genre != EtapeImpression::Genre::Message)
        points.push_back(e.genre == EtapeImpression::Genre::Point);
    ASSERT_EQ(uneFace->travaux.size(), points.size() + 1);
    for (size_t k = 0; k < points.size(); ++k) {
      const std::vector<QString> textes = uneFace->travaux[k + 1].Textes();
      EXPECT_EQ(!textes.empty() && textes.back() == ".", points[k]) << "job " << k + 1;
    }
    EXPECT_EQ(uneFace->documentsTermines.size(), 1u);
    w.reset();
  }
  EXPECT_EQ(miseEnPage + testImprimante, 0);
}

// A run cancelled at the overflow question after its title page keeps no file, not even the
// title page, and the window closes.
TEST_F(ImpressionsDocuments, UneImpressionAbandonneeNeLaisseAucunFichier) {
  DossierTemporaire impressions;
  InstalleImprimantes({std::make_shared<ImprimantePDF>(impressions.Chemin())});
  {
    // No margins: the full page of the Moon's phases runs past the PDF printer's border.
    d.MargeGauche = d.MargeDroite = d.MargeEnTete = d.MargePiedDePage = 0;
    QPointer<FenetreDocument> w = Ouvre({"PhaseDeLaLune", 0}).release();
    ASSERT_FALSE(w.isNull());
    w->setAttribute(Qt::WA_DeleteOnClose);
    ScenarioVerifie scenario;
    scenario.LaisseFaire().RepondAnnuler();  // the title page, then the overflow question
    w->BoutonImpression()->click();
    EXPECT_EQ(TitresBoites(scenario),
              std::vector<QString>{QString::fromUtf8(TitreParametresIncompatibles)});
    EXPECT_EQ(d.ImpressionAbandonnee, VRAI);
    EXPECT_EQ(miseEnPage, 1);
    QApplication::processEvents();
    EXPECT_TRUE(w.isNull() || !w->isVisible()) << "the abandoned run closes the window";
    delete w.data();
    EXPECT_TRUE(FichiersPdf(impressions.Chemin()).empty());
    PapierA4MargesDixMillimetres(d);
  }
}

// Bataille printed from its window, stopped half way. When the cause is not the printer's (its
// first label picture damaged, or cut short in its pixel data, which Qt would decode as a whole
// picture with blank rows; the PDF file past the system's file-size limit), the one box's
// title and first sentence name the cause and never the printer settings, no test panel opens,
// no file is kept and the window stays open to print again. The printer refusing a page keeps
// the printer's wording and test panel, and the window closes.
TEST_F(ImpressionsDocuments, UneCauseConnueLaisseLaFenetreOuverte) {
  // The installed pictures, in a program folder of the test's own.
  const std::filesystem::path installe = DossierProgramme();
  DossierProgrammeEssai programme;
  for (const char* pack : {"Images et fichiers Pack 2", "Images et fichiers Pack 3"})
    std::filesystem::copy(installe / pack, programme / pack,
                          std::filesystem::copy_options::recursive);
  const std::filesystem::path image = programme / "Images et fichiers Pack 2" / "Bataille1.bmp";
  ASSERT_TRUE(std::filesystem::exists(image));
  DossierTemporaire impressions;
  const std::filesystem::path intacte = impressions / "Bataille1.bmp";
  std::filesystem::copy_file(image, intacte);
  const std::string dossierPdf = "«\u00A0" + (impressions / "Impressions").string() + "\u00A0»";

  enum class Panne { ImageEndommagee, ImageCoupee, LimiteTaille, Imprimante };
  const std::uintmax_t tailleImage = std::filesystem::file_size(intacte);
  struct Cas {
    const char* quoi;
    Panne panne;
    std::uintmax_t coupe;  // ImageCoupee: the bytes of the picture left
    QString titre;
    std::string debut;  // the text of the box starts with it
    int panneaux;       // test panels opened
    bool fenetreOuverte;
  };
  const std::string illisible = "     L'image «\u00A0" + image.string() + "\u00A0» ne peut pas être lue";
  const Cas cas[] = {
      {"damaged label picture", Panne::ImageEndommagee, 0, QStringLiteral("Image illisible"),
       illisible, 0, true},
      // Its headers whole (62 bytes): cut in its pixel data, near its start, at 2,000 bytes, and
      // by its last byte.
      {"label picture cut to 100 bytes", Panne::ImageCoupee, 100,
       QStringLiteral("Image illisible"), illisible, 0, true},
      {"label picture cut to 2,000 bytes", Panne::ImageCoupee, 2000,
       QStringLiteral("Image illisible"), illisible, 0, true},
      {"label picture one byte short", Panne::ImageCoupee, tailleImage - 1,
       QStringLiteral("Image illisible"), illisible, 0, true},
      {"PDF past the file-size limit", Panne::LimiteTaille, 0,
       QStringLiteral("Fichier PDF trop grand"),
       "     Le fichier PDF n'a pas pu être écrit dans le dossier " + dossierPdf +
           "\u00A0: " + plateforme::CauseErreurSysteme(EFBIG) + ".",
       0, true},
      {"printer refusing the third job", Panne::Imprimante, 0,
       QString::fromUtf8(TitreParametresIncompatibles), TexteErreurImprimante(), 1, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    auto pdf = std::make_shared<ImprimantePDF>(impressions / "Impressions");
    auto enregistreuse = std::make_shared<ImprimanteEnregistreuse>();
    if (c.panne == Panne::Imprimante) {
      enregistreuse->travauxAvantPanne = 2;  // the title page and page 1
      InstalleImprimantes({enregistreuse});
    } else {
      InstalleImprimantes({pdf});
    }
    std::filesystem::copy_file(intacte, image, std::filesystem::copy_options::overwrite_existing);
    if (c.panne == Panne::ImageEndommagee) EcritContenu(image, "BM pas une image");
    if (c.panne == Panne::ImageCoupee) {
      std::filesystem::resize_file(image, c.coupe);
      ASSERT_TRUE(LueParQtSeul(image)) << "a cut that Qt alone refuses tests nothing";
    }
    testImprimante = 0;
    QPointer<FenetreDocument> w = Ouvre({"Bataille", 0}).release();
    ASSERT_FALSE(w.isNull());
    w->setAttribute(Qt::WA_DeleteOnClose);
    QString texte;
    ScenarioVerifie scenario;
    scenario.LaisseFaire().RepondAvec([&](const Message& m) {
      texte = m.texte;
      return Reponse::OK;
    });
    {
      // Some 8 KiB: the title page fits, the pages of tables do not (tens of KiB each).
      std::optional<LimiteTailleFichiers> limite;
      if (c.panne == Panne::LimiteTaille) limite.emplace(8192);
      w->BoutonImpression()->click();
    }
    EXPECT_EQ(TitresBoites(scenario), std::vector<QString>{c.titre});
    EXPECT_TRUE(texte.startsWith(QString::fromStdString(c.debut))) << texte.toStdString();
    if (c.panne != Panne::Imprimante) {
      EXPECT_FALSE(texte.contains(QStringLiteral("paramètres de votre imprimante")))
          << texte.toStdString();
    }
    EXPECT_EQ(d.ImpressionAbandonnee, VRAI);
    EXPECT_EQ(testImprimante, c.panneaux);
    QApplication::processEvents();
    EXPECT_EQ(!w.isNull() && w->isVisible(), c.fenetreOuverte);
    delete w.data();
    EXPECT_TRUE(FichiersPdf(impressions / "Impressions").empty());
    EXPECT_TRUE(enregistreuse->documentsTermines.empty());
  }
}
