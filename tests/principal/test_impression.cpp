// Printing through the frame and the document driver, on the recording printer: one job a page,
// the overflow question, the error path, the double-sided order, the title pages.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QWidget>

#include <cerrno>
#include <set>

#include "tests/commun/bloc.h"
#include "plateforme/dialogues.h"
#include "plateforme/enregistrements.h"
#include "tests/commun/papier_a4.h"
#include "tests/commun/scenario_verifie.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/principal/outils_fenetres.h"
#include "commun/fenetres/impression.h"
#include "commun/fenetres/imprime_document.h"
#include "plateforme/imprimantes.h"
#include "commun/fenetres/pages_de_garde.h"
#include "commun/fenetres/test_imprimante.h"
#include "commun/ordre_impression.h"

using namespace plateforme;

namespace {

class Impression : public BlocNeuf {
 protected:
  void SetUp() override {
    InstalleImprimantes({imprimante});
    InstalleMiseEnPage([this](Définitions& bloc, QWidget* proprietaire) {
      ++miseEnPage;
      EXPECT_EQ(bloc.MiseEnPageDepuisMenu, VRAI);
      EXPECT_EQ(proprietaire, &fenetre);
    });
    InstalleTestImprimante([this](Définitions&, QWidget* proprietaire) {
      ++testImprimante;
      // The printing window: the document's, or the title page's wait window.
      EXPECT_NE(proprietaire, nullptr);
    });
    // A4 (its real size), 10 mm margins all round, high quality.
    PapierA4MargesDixMillimetres(d);
    fenetre.show();
  }
  void TearDown() override {
    InstalleMiseEnPage(nullptr);
    InstalleTestImprimante(nullptr);
    RetablitImprimantes();
    EXPECT_FALSE(PointeurEstSablier());
  }

  // A table page whose text says its number, near the bottom of the design.
  void ImprimePageNumero(int n, double y = 16000) {
    PageImprimee page;
    page.largeur = 11907;
    page.hauteur = 17010;
    CadreImpression(d, &fenetre, page, [n, y](SurfaceImprimante& s) {
      s.CurrentX = 500;
      s.CurrentY = y;
      s.Print(QString("Page %1").arg(n));
    });
  }

  // Texts of each job, joined: "Page 1", "." ...; the title page gives its first line.
  std::vector<QString> Travaux() const {
    std::vector<QString> r;
    for (const auto& t : imprimante->travaux) {
      const auto textes = t.Textes();
      QString s;
      for (const QString& x : textes)
        if (!x.isEmpty()) {
          s = x;
          break;
        }
      r.push_back(s);
    }
    return r;
  }

  std::shared_ptr<ImprimanteEnregistreuse> imprimante = std::make_shared<ImprimanteEnregistreuse>();
  QWidget fenetre;
  int miseEnPage = 0, testImprimante = 0;
};

}  // namespace

TEST_F(Impression, UnePageUnTravailAuCadre) {
  ScenarioVerifie scenario;
  PageImprimee page;
  page.taille = 10;
  CadreImpression(d, &fenetre, page, [](SurfaceImprimante& s) {
    EXPECT_TRUE(PointeurEstSablier());
    s.CurrentX = 100;
    s.CurrentY = 200;
    s.Print("Soleil");
    s.Line(0, 0, 11907, 17010);
  });
  EXPECT_EQ(d.ImpressionAbandonnee, FAUX);
  EXPECT_TRUE(scenario.Demandes().empty());
  ASSERT_EQ(imprimante->travaux.size(), 1u);
  const auto& travail = imprimante->travaux[0];
  EXPECT_EQ(travail.format, 9);
  EXPECT_EQ(travail.orientation, Portrait);
  EXPECT_EQ(travail.qualite, -4);
  ASSERT_EQ(travail.feuilles.size(), 1u);
  const Trace& texte = travail.feuilles[0][0];
  // (11906 - 1134) / 11907 = 0.9047: 7/8; origin (10772 - 10418.625) / 2 + 567.
  EXPECT_EQ(d.EchelleImpression, 0.875f);
  EXPECT_DOUBLE_EQ(texte.x1, 743.6875 + 0.875 * 100);
  EXPECT_DOUBLE_EQ(texte.y1, d.OrigineDessinY + 0.875 * 200);
  EXPECT_EQ(texte.police.nom, "Arial");
  EXPECT_EQ(texte.police.taille, 9);  // 10 x 7/8 = 8.75
  EXPECT_EQ(travail.feuilles[0][1].largeurTrait, 1);
  EXPECT_DOUBLE_EQ(travail.feuilles[0][1].x2, d.OrigineDessinX + d.LargeurDessin);
  EXPECT_DOUBLE_EQ(travail.feuilles[0][1].y2, d.OrigineDessinY + d.HauteurDessin);
  // A page printed on its own is a print run of its own, named after the page's document.
  EXPECT_EQ(travail.document, "Impression");
  EXPECT_EQ(imprimante->documentsTermines, std::vector<QString>{"Impression"});
  EXPECT_FALSE(imprimante->DocumentOuvert());
}

// The margins count from the sheet's edge on every printer, as the margins dialog draws them:
// whatever strip a printer cannot mark, the page lands at the same place on the sheet, centred
// (the rule across the design width leaves as much paper on its left as on its right). A page
// that reaches into a strip runs past the printable area: one sheet more, and the question.
TEST_F(Impression, PagePlaceeDepuisLeBordDeLaFeuille) {
  struct Cas {
    const char* quoi;
    double gauche, haut, droit, bas;  // twips the printer cannot mark
    int feuilles;
  };
  // The page, 11907 x 17010 at 7/8 between margins of 567, begins at x 743.6875 and ends
  // 743.6875 from the right edge, begins at y (16838 - 1134 - 14883.75) / 2 + 567 = 977.125.
  const Cas cas[] = {
      {"a printer that marks the whole sheet", 0, 0, 0, 0, 1},
      {"a laser printer's 240 twips all round", 240, 240, 240, 240, 1},
      {"unequal strips, each within its margin", 240, 300, 500, 100, 1},
      {"a left strip of 800: the page's left edge falls in it", 800, 0, 0, 0, 2},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    imprimante = std::make_shared<ImprimanteEnregistreuse>();
    InstalleImprimantes({imprimante});
    imprimante->bordGauche = c.gauche;
    imprimante->bordHaut = c.haut;
    imprimante->bordDroit = c.droit;
    imprimante->bordBas = c.bas;
    ScenarioVerifie scenario;
    if (c.feuilles > 1) scenario.RepondOK();
    QRectF cadre;
    CadreImpression(d, &fenetre, PageImprimee{}, [&](SurfaceImprimante& s) {
      s.CurrentX = 500;
      s.CurrentY = 0;
      s.Print("Page");
      s.Line(0, 1000, 11907, 1000);
      cadre = s.Cadre();
    });
    EXPECT_EQ(TitresBoites(scenario).size(), c.feuilles > 1 ? 1u : 0u);
    ASSERT_EQ(imprimante->travaux.size(), 1u);
    const Feuille& feuille = imprimante->travaux[0].feuilles.at(0);
    EXPECT_EQ(imprimante->travaux[0].feuilles.size(), static_cast<size_t>(c.feuilles));
    ASSERT_EQ(d.EchelleImpression, 0.875f);
    EXPECT_DOUBLE_EQ(feuille.at(0).x1, 743.6875 + 0.875 * 500);
    EXPECT_DOUBLE_EQ(feuille.at(0).y1, 977.125);
    EXPECT_DOUBLE_EQ(feuille.at(1).x1, 743.6875);
    EXPECT_DOUBLE_EQ(11906 - feuille.at(1).x2, 743.6875);
    // What the surface shows, in design twips: the printable area.
    EXPECT_DOUBLE_EQ(cadre.left(), (c.gauche - 743.6875) / 0.875);
    EXPECT_DOUBLE_EQ(cadre.top(), (c.haut - 977.125) / 0.875);
    EXPECT_DOUBLE_EQ(cadre.right(), (11906 - c.droit - 743.6875) / 0.875);
  }
}

TEST_F(Impression, DebordementOKImprimeLesDeuxFeuilles) {
  imprimante->bordBas = 900;  // the printer cannot mark the last 900 twips
  ScenarioVerifie scenario;
  scenario.RepondAvec([](const Message&) {
    EXPECT_FALSE(PointeurEstSablier());  // normal pointer for the question
    return Reponse::OK;
  });
  ImprimePageNumero(1, 17000);
  EXPECT_EQ(d.ImpressionAbandonnee, FAUX);
  ASSERT_EQ(imprimante->travaux.size(), 1u);
  EXPECT_EQ(imprimante->travaux[0].feuilles.size(), 2u);
  ASSERT_EQ(scenario.Demandes().size(), 1u);
  const Message& m = scenario.Demandes()[0].message;
  EXPECT_EQ(m.titre, "Paramètres d'impression incompatibles avec le système");
  EXPECT_EQ(m.texte.toStdString(), TexteDebordementPages(2));
  EXPECT_TRUE(m.texte.contains("l'utilisation de  2 pages."));
  EXPECT_EQ(m.boutons, Boutons::OKAnnuler);
  EXPECT_EQ(m.icone, Icone::Question);
  EXPECT_TRUE(m.boutonAide);
  EXPECT_EQ(m.contexteAide, 9);
  EXPECT_EQ(m.fichierAide, FichierAideProgramme());
  EXPECT_EQ(miseEnPage, 0);
}

TEST_F(Impression, DebordementAnnulerNImprimeRienEtOuvreLesMarges) {
  imprimante->bordBas = 900;
  ScenarioVerifie scenario;
  scenario.RepondAnnuler();
  ImprimePageNumero(1, 17000);
  EXPECT_TRUE(imprimante->travaux.empty());
  EXPECT_EQ(imprimante->annulations, 1);
  EXPECT_EQ(miseEnPage, 1);
  EXPECT_EQ(testImprimante, 0);
  EXPECT_EQ(d.MiseEnPageDepuisMenu, VRAI);
  EXPECT_EQ(d.ImpressionAbandonnee, VRAI);
  // The next page starts afresh.
  ImprimePageNumero(2);
  EXPECT_EQ(d.ImpressionAbandonnee, FAUX);
  EXPECT_EQ(imprimante->travaux.size(), 1u);
}

TEST_F(Impression, ToutEchecPrendLeCheminDErreur) {
  struct Cas {
    const char* quoi;
    std::function<void(ImprimanteEnregistreuse&, Définitions&)> prepare;
  };
  const Cas cas[] = {
      {"printer failure", [](ImprimanteEnregistreuse& i, Définitions&) { i.travauxAvantPanne = 0; }},
      {"paper size refused", [](ImprimanteEnregistreuse& i, Définitions&) { i.formatsRefuses = {9}; }},
      {"quality refused", [](ImprimanteEnregistreuse& i, Définitions&) { i.qualitesRefusees = {-4}; }},
      {"orientation refused",
       [](ImprimanteEnregistreuse& i, Définitions&) { i.orientationsRefusees = {Portrait}; }},
      {"no paper size", [](ImprimanteEnregistreuse&, Définitions& b) { b.CodeFormatPapier = 0; }},
      {"margins leave a scale below 1/8",
       [](ImprimanteEnregistreuse&, Définitions& b) { b.MargeGauche = b.MargeDroite = 5400; }},
      {"paper size of 0 in the settings", [](ImprimanteEnregistreuse&, Définitions& b) { b.LargeurPage = 0; }},
      {"no printer at all", [](ImprimanteEnregistreuse&, Définitions&) { InstalleImprimantes({}); }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    auto bloc = std::make_unique<Définitions>(d);
    imprimante = std::make_shared<ImprimanteEnregistreuse>();
    InstalleImprimantes({imprimante});
    testImprimante = 0;
    c.prepare(*imprimante, d);
    ScenarioVerifie scenario;
    scenario.RepondOK();
    ImprimePageNumero(1);
    EXPECT_EQ(d.ImpressionAbandonnee, VRAI);
    EXPECT_TRUE(imprimante->travaux.empty());
    EXPECT_EQ(testImprimante, 1);
    EXPECT_EQ(miseEnPage, 0);
    ASSERT_EQ(scenario.Demandes().size(), 1u);
    const Message& m = scenario.Demandes()[0].message;
    EXPECT_EQ(m.texte.toStdString(), TexteErreurImprimante());
    EXPECT_EQ(m.titre, "Paramètres d'impression incompatibles avec le système");
    EXPECT_EQ(m.boutons, Boutons::OK);
    EXPECT_EQ(m.icone, Icone::Exclamation);
    EXPECT_TRUE(m.boutonAide);
    EXPECT_EQ(m.contexteAide, 1000);
    d = *bloc;
  }
}

TEST_F(Impression, PageDeTestNeRouvrePasLePanneau) {
  imprimante->travauxAvantPanne = 0;
  ScenarioVerifie scenario;
  scenario.RepondOK();
  PageImprimee page;
  page.ouvreTestImprimante = false;
  CadreImpression(d, &fenetre, page, [](SurfaceImprimante& s) { s.Print("test"); });
  EXPECT_EQ(d.ImpressionAbandonnee, VRAI);
  EXPECT_EQ(testImprimante, 0);
}

TEST_F(Impression, ReponseManquanteTraverseLeCadre) {
  imprimante->bordBas = 900;
  Scenario scenario;  // no answer for the overflow question
  EXPECT_THROW(ImprimePageNumero(1, 17000), ReponseManquante);
  EXPECT_FALSE(scenario.Manque().empty());
  EXPECT_TRUE(imprimante->travaux.empty());
  EXPECT_EQ(testImprimante, 0);
}

// A fault of the program inside a drawing (here a cell out of range) is not a printer problem:
// no printer message, no test panel; the exception goes on to the caller, the job unprinted.
TEST_F(Impression, ErreurDuProgrammeTraverseLeCadre) {
  Scenario scenario;  // no answer queued: any message box would be a missing answer
  PageImprimee page;
  const Définitions& bloc = d;
  EXPECT_THROW(CadreImpression(d, &fenetre, page,
                               [&bloc](SurfaceImprimante& s) {
                                 s.Print("Page 1");
                                 s.Print(QString::fromStdString(bloc.CellulesTexte[6511]));
                               }),
               std::out_of_range);
  EXPECT_TRUE(scenario.Manque().empty()) << scenario.Manque();
  EXPECT_TRUE(imprimante->travaux.empty());
  EXPECT_EQ(testImprimante, 0);
  EXPECT_EQ(d.ImpressionAbandonnee, FAUX);
}

// ---------------------------------------------------------------------------------------------
// The driver

namespace {
DocumentAImprimer Document(const char* fenetre, std::function<void(int)> page, int pages = 0) {
  DocumentAImprimer doc;
  doc.membre = MembreOrdreImpression(fenetre);
  doc.nombrePages = pages;
  doc.imprimePage = std::move(page);
  return doc;
}
}  // namespace

TEST_F(Impression, RectoSeulUnTravailParPage) {
  d.TitreDocument = "Veltaris – Tables de navigation";
  d.LigneGarde1 = "Tables de Bataille";
  ScenarioVerifie scenario;
  scenario.LaisseFaire();
  ImprimeDocument(d, &fenetre, Document("Bataille", [this](int n) { ImprimePageNumero(n); }));
  std::vector<QString> attendu = {"Veltaris – Tables de navigation"};
  for (int n = 1; n <= 10; ++n) attendu.push_back(QString("Page %1").arg(n));
  EXPECT_EQ(Travaux(), attendu);
  EXPECT_TRUE(fenetre.isVisible());
  ASSERT_EQ(scenario.Demandes().size(), 1u);  // the title page's window, no message
  EXPECT_EQ(scenario.Demandes()[0].fenetre, "ImpressionPageDeGarde");
  // One print run, named after the document, holding every job, the title page included.
  for (const auto& travail : imprimante->travaux) EXPECT_EQ(travail.document, "Tables de Bataille");
  EXPECT_EQ(imprimante->documentsTermines, std::vector<QString>{"Tables de Bataille"});
}

TEST_F(Impression, NomDuDocumentImprime) {
  // The year is the title page's.
  struct Cas { const char* fenetre; const char* titre; const char* nom; };
  const Cas cas[] = {
      {"Greenwich", "Veltaris – Année 2026", "Passages au méridien 2026"},
      {"Ephémérides_quotidiennes", "Veltaris – Année 2026", "Feuilles quotidiennes"},
      {"PlanètesVisibles", "Veltaris – Année 1999", "Planètes visibles 1999"},
      {"PhaseDeLaLune", "Veltaris – Année 2100", "Phases de la Lune 2100"},
      {"PhaseDeLaLune", "", "Phases de la Lune"},
      {"Dieumegard", "Veltaris – Tables de navigation", "Tables de Dieumegard"},
      {"Mode_Emploi", "Veltaris – Partie permanente", "Mode d'emploi"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(NomDocumentImprime(*MembreOrdreImpression(c.fenetre), c.titre), c.nom) << c.nom;
  // Every document of the table has a name of its own.
  std::set<std::string> noms;
  for (const MembreImpression& m : TableOrdreImpression()) noms.insert(m.nomDocument);
  EXPECT_EQ(noms.size(), TableOrdreImpression().size());
}

// A failure whose cause is not the printer's (a label picture that cannot be read, the PDF file
// past the file-size limit, a full disk, a folder that refuses the file): the box's title and
// first sentence name the cause, the printer settings are not blamed, the test panel does not
// open, the run stops and the document window stays open. A printer failure at the same place
// still takes the printer's path and closes the window.
TEST_F(Impression, CauseConnueNommeeSansPanneauFenetreOuverte) {
  DossierTemporaire dossier;
  const std::filesystem::path image = dossier / "Bataille1.bmp";
  EcritContenu(image, "BM pas une image");
  const std::string dossierPdf = "«\u00A0/impressions\u00A0»";
  struct Cas {
    const char* quoi;
    std::function<void(ImprimanteEnregistreuse&)> prepare;
    bool imageEnPage3;
    size_t travaux;
    std::string titre;
    std::string debut;  // the text starts with it
  };
  auto ecriture = [&](const std::string& cause, int numero) {
    return [=](ImprimanteEnregistreuse& i) {
      i.panneFinDocument = cause;
      i.numeroPanneFinDocument = numero;
    };
  };
  const std::string tropGrand = "Le fichier PDF n'a pas pu être écrit dans le dossier " +
                                dossierPdf + "\u00A0: " + plateforme::CauseErreurSysteme(EFBIG) + ".";
  const std::string plein = "Le fichier PDF n'a pas pu être écrit dans le dossier " + dossierPdf +
                            "\u00A0: " + plateforme::CauseErreurSysteme(ENOSPC) + ".";
  const std::string refuse = "Le fichier PDF ne peut pas être créé dans le dossier " + dossierPdf +
                             "\u00A0: " + plateforme::CauseErreurSysteme(EACCES) + ".";
  const Cas cas[] = {
      {"damaged label picture on page 3", [](ImprimanteEnregistreuse&) {}, true, 3u,
       "Image illisible", "     L'image «\u00A0" + image.string() + "\u00A0» ne peut pas être lue"},
      {"PDF past the file-size limit", ecriture(tropGrand, EFBIG), false, 13u,
       "Fichier PDF trop grand", "     " + tropGrand},
      {"full disk", ecriture(plein, ENOSPC), false, 13u, "Disque plein", "     " + plein},
      {"folder that refuses the file", ecriture(refuse, EACCES), false, 13u,
       "Fichier PDF impossible à écrire", "     " + refuse},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    imprimante = std::make_shared<ImprimanteEnregistreuse>();
    InstalleImprimantes({imprimante});
    c.prepare(*imprimante);
    testImprimante = 0;
    fenetre.show();
    d.TitreDocument = "Veltaris – Année 2026";
    ScenarioVerifie scenario;
    scenario.LaisseFaire().RepondOK();
    ImprimeDocument(d, &fenetre, Document("Greenwich", [&](int n) {
                      PageImprimee page;
                      CadreImpression(d, &fenetre, page, [&](SurfaceImprimante& s) {
                        if (c.imageEnPage3 && n == 3) s.PaintPicture(image, 100, 100, 1000, 500);
                        s.Print(QString("Page %1").arg(n));
                      });
                    }));
    EXPECT_EQ(imprimante->travaux.size(), c.travaux);
    ASSERT_EQ(scenario.Demandes().size(), 2u);
    const Message& m = scenario.Demandes()[1].message;
    EXPECT_EQ(m.titre.toStdString(), c.titre);
    EXPECT_EQ(m.texte.toStdString().rfind(c.debut, 0), 0u) << m.texte.toStdString();
    EXPECT_EQ(m.texte.toStdString().find("paramètres de votre imprimante"), std::string::npos)
        << "the printer settings are not blamed";
    EXPECT_EQ(m.boutons, Boutons::OK);
    EXPECT_TRUE(m.boutonAide);
    EXPECT_EQ(m.contexteAide, ContexteEchecImpression);
    EXPECT_EQ(testImprimante, 0);
    EXPECT_EQ(d.ImpressionAbandonnee, VRAI);
    EXPECT_TRUE(fenetre.isVisible()) << "the document window stays open";
    EXPECT_FALSE(imprimante->DocumentOuvert());
  }
  // The printer itself refusing page 3: its own message, the test panel, the window closed.
  imprimante = std::make_shared<ImprimanteEnregistreuse>();
  InstalleImprimantes({imprimante});
  imprimante->travauxAvantPanne = 3;
  testImprimante = 0;
  ScenarioVerifie scenario;
  scenario.LaisseFaire().RepondOK();
  ImprimeDocument(d, &fenetre, Document("Greenwich", [this](int n) { ImprimePageNumero(n); }));
  ASSERT_EQ(scenario.Demandes().size(), 2u);
  EXPECT_EQ(scenario.Demandes()[1].message.titre.toStdString(), TitreParametresIncompatibles);
  EXPECT_EQ(scenario.Demandes()[1].message.texte.toStdString(), TexteErreurImprimante());
  EXPECT_EQ(testImprimante, 1);
  EXPECT_FALSE(fenetre.isVisible());
}

// The test page printed from the test panel is a document of its own, also when the panel was
// opened by a failed page of another run.
TEST_F(Impression, PageDeTestDocumentASoi) {
  InstallePageTest([this](Définitions& bloc, QWidget* panneau) {
    PageImprimee page;
    page.ouvreTestImprimante = false;
    CadreImpression(bloc, panneau, page, [](SurfaceImprimante& s) { s.Print("Essai"); });
    EXPECT_EQ(imprimante->NomDocument(), "Page de test");
  });
  imprimante->DebutDocument("Feuilles quotidiennes");
  {
    TestImprimante panneau(d);
    panneau.findChild<QPushButton*>("Command1")->click();
  }
  InstallePageTest(nullptr);
  EXPECT_EQ(imprimante->documentsTermines, std::vector<QString>{"Page de test"});
  ASSERT_EQ(imprimante->travaux.size(), 1u);
  EXPECT_EQ(imprimante->travaux[0].document, "Page de test");
  EXPECT_EQ(imprimante->NomDocument(), "Feuilles quotidiennes");
  imprimante->FinDocument();
}

TEST_F(Impression, RectoVersoDieumegard) {
  d.RectoVerso = VRAI;
  d.TitreDocument = "Veltaris – Tables de navigation";
  size_t travauxAuMessage = 0;
  ScenarioVerifie scenario;
  scenario.LaisseFaire().RepondAvec([&](const Message&) {
    travauxAuMessage = imprimante->travaux.size();
    return Reponse::OK;
  });
  ImprimeDocument(d, &fenetre, Document("Dieumegard", [this](int n) { ImprimePageNumero(n); }));

  std::vector<QString> attendu = {"Veltaris – Tables de navigation"};
  for (int n = 1; n <= 29; n += 2) attendu.push_back(QString("Page %1").arg(n));
  attendu.push_back(".");
  for (int n = 2; n <= 28; n += 2) attendu.push_back(QString("Page %1").arg(n));
  attendu.push_back(".");
  EXPECT_EQ(Travaux(), attendu);
  EXPECT_EQ(travauxAuMessage, 16u);  // title page and 15 pages, then the message
  ASSERT_EQ(scenario.Demandes().size(), 2u);
  const Message& m = scenario.Demandes()[1].message;
  EXPECT_EQ(m.titre, "IMPRESSION EN COURS");
  EXPECT_EQ(m.texte,
            "Retourner la rame de papier quand l'impression des pages impaires est terminée, "
            "c'est-à-dire après l'impression de la table A pour les valeurs de 75° à 89°, puis "
            "appuyez sur OK");
  EXPECT_EQ(m.boutons, Boutons::OK);
  EXPECT_EQ(m.icone, Icone::Information);
  EXPECT_FALSE(m.boutonAide);
  EXPECT_EQ(m.contexteAide, 1000);
  EXPECT_TRUE(fenetre.isVisible());
  // A dot sheet holds only the dot.
  EXPECT_EQ(imprimante->travaux[16].Textes(), std::vector<QString>{"."});
}

TEST_F(Impression, RectoVersoPairesDAbordEtPointAvecLigneVide) {
  d.RectoVerso = VRAI;
  ScenarioVerifie scenario;
  scenario.LaisseFaire().RepondOK();
  ImprimeDocument(d, &fenetre, Document("Polaire", [this](int n) { ImprimePageNumero(n); }));
  EXPECT_EQ(Travaux(), (std::vector<QString>{"", "Page 2", "Page 4", "Page 1", "Page 3", "."}));
  EXPECT_TRUE(scenario.Demandes()[1].message.texte.startsWith(
      "Retourner la rame de papier quand l'impression des pages impaires est terminée"));
  EXPECT_EQ(imprimante->travaux.back().Textes(), (std::vector<QString>{"", "."}));
}

TEST_F(Impression, PageDeTitreAbandonneeNImprimeRien) {
  imprimante->travauxAvantPanne = 0;
  int pages = 0;
  ScenarioVerifie scenario;
  scenario.LaisseFaire().RepondOK();  // the title page's window, the printer-error message
  ImprimeDocument(d, &fenetre, Document("Dieumegard", [&](int) { ++pages; }));
  EXPECT_EQ(pages, 0);
  EXPECT_EQ(testImprimante, 1);
  EXPECT_FALSE(fenetre.isVisible());
}

TEST_F(Impression, AbandonAuSecondPassageFermeSansDernierPoint) {
  d.RectoVerso = VRAI;
  imprimante->travauxAvantPanne = 1 + 15 + 1 + 3;  // page 8 fails
  ScenarioVerifie scenario;
  scenario.LaisseFaire().RepondOK().RepondOK();
  ImprimeDocument(d, &fenetre, Document("Dieumegard", [this](int n) { ImprimePageNumero(n); }));
  const auto travaux = Travaux();
  ASSERT_EQ(travaux.size(), 20u);
  EXPECT_EQ(travaux.back(), "Page 6");
  EXPECT_FALSE(fenetre.isVisible());
  EXPECT_EQ(scenario.Restantes(), 0u);
}

TEST_F(Impression, AbandonAuPremierPassageSansMessage) {
  d.RectoVerso = VRAI;
  imprimante->travauxAvantPanne = 3;  // page 5
  ScenarioVerifie scenario;
  scenario.LaisseFaire().RepondOK();
  ImprimeDocument(d, &fenetre, Document("Dieumegard", [this](int n) { ImprimePageNumero(n); }));
  EXPECT_EQ(Travaux().size(), 3u);
  ASSERT_EQ(scenario.Demandes().size(), 2u);  // no paper-turn message
  EXPECT_EQ(scenario.Demandes()[1].message.contexteAide, 1000);
  EXPECT_EQ(scenario.Demandes()[1].message.titre,
            "Paramètres d'impression incompatibles avec le système");
  EXPECT_FALSE(fenetre.isVisible());
}

TEST_F(Impression, FeuillePointEnEchecPrendLeCheminDErreur) {
  d.RectoVerso = VRAI;
  imprimante->travauxAvantPanne = 16;  // the title page and 15 pages print, the dot fails
  ScenarioVerifie scenario;
  scenario.LaisseFaire().RepondOK().RepondOK();
  ImprimeDocument(d, &fenetre, Document("Dieumegard", [this](int n) { ImprimePageNumero(n); }));
  EXPECT_EQ(Travaux().size(), 16u);
  EXPECT_EQ(testImprimante, 1);
  EXPECT_EQ(d.ImpressionAbandonnee, VRAI);
  EXPECT_EQ(scenario.Demandes().back().message.texte.toStdString(), TexteErreurImprimante());
  EXPECT_FALSE(fenetre.isVisible());
}

TEST_F(Impression, GreenwichAbandonneApresLeMessage) {
  d.RectoVerso = VRAI;
  imprimante->travauxAvantPanne = 6;  // the title page, months 1 to 9; month 11 fails
  ScenarioVerifie scenario;
  scenario.LaisseFaire().RepondOK().RepondOK();
  ImprimeDocument(d, &fenetre, Document("Greenwich", [this](int n) { ImprimePageNumero(n); }));
  EXPECT_EQ(Travaux().size(), 6u);
  ASSERT_EQ(scenario.Demandes().size(), 3u);
  EXPECT_EQ(scenario.Demandes()[2].message.titre, "IMPRESSION EN COURS");
  EXPECT_FALSE(fenetre.isVisible());
}

TEST_F(Impression, JoursQuotidiensFinDeMessageDonneeParLaFenetre) {
  d.RectoVerso = VRAI;
  DocumentAImprimer doc =
      Document("Ephémérides_quotidiennes", [this](int n) { ImprimePageNumero(n); }, 3);
  doc.finMessage = [] { return std::string("des résultats du 3 mars 2026, puis appuyez sur OK"); };
  ScenarioVerifie scenario;
  scenario.LaisseFaire().RepondOK();
  ImprimeDocument(d, &fenetre, doc);
  EXPECT_EQ(Travaux(), (std::vector<QString>{"", "Page 1", "Page 3", ".", "Page 2", "."}));
  EXPECT_TRUE(scenario.Demandes()[1].message.texte.endsWith(
      "c'est-à-dire après l'impression des résultats du 3 mars 2026, puis appuyez sur OK"));
}

// ---------------------------------------------------------------------------------------------
// Title pages

TEST_F(Impression, PageDeGardeTexte) {
  d.MargeGauche = d.MargeDroite = d.MargeEnTete = d.MargePiedDePage = 0;
  d.LargeurPage = 11907;
  d.HauteurPage = 17010;
  d.TitreDocument = "Veltaris – Année 2026";
  d.LigneGarde1 = "Passages au";
  d.LigneGarde2 = "Méridien de Greenwich";
  d.LigneGarde3 = "";
  ScenarioVerifie scenario;
  scenario.LaisseFaire();
  OuvreModal(new ImpressionPageDeGarde(d), &fenetre);
  ASSERT_EQ(imprimante->travaux.size(), 1u);
  const Feuille& f = imprimante->travaux[0].feuilles.at(0);
  ASSERT_EQ(f.size(), 4u);
  // A4 without margins: left margin a twentieth of the width, 7/8, line 1 at 1063.1 + 7/8 x 4252.
  EXPECT_FLOAT_EQ(d.MargeGaucheTitre, 595.35f);
  EXPECT_EQ(d.EchelleImpression, 0.875f);
  struct Ligne { const char* texte; double y; double taille; bool souligne; };
  const Ligne lignes[] = {{"Veltaris – Année 2026", 4252, 21, true},
                          {"Passages au", 4902, 42, false},
                          {"Méridien de Greenwich", 6302, 42, false},
                          {"", 7702, 42, false}};
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(lignes[i].texte);
    EXPECT_EQ(f[i].texte, QString::fromUtf8(lignes[i].texte));
    EXPECT_DOUBLE_EQ(f[i].x1, d.OrigineDessinX);
    EXPECT_DOUBLE_EQ(f[i].y1, 1063.125 + 0.875 * lignes[i].y);
    EXPECT_EQ(f[i].police.nom, "Comic Sans MS");
    EXPECT_EQ(f[i].police.taille, lignes[i].taille);
    EXPECT_TRUE(f[i].police.italique);
    EXPECT_FALSE(f[i].police.gras);
    EXPECT_EQ(f[i].police.souligne, lignes[i].souligne);
    EXPECT_TRUE(f[i].texteTransparent);
  }
}

TEST_F(Impression, PageDeGardeImage) {
  d.TitreDocument = "Veltaris";
  d.LigneGarde1 = "Partie permanente";
  ScenarioVerifie scenario;
  scenario.LaisseFaire();
  OuvreModal(new ImprimePageDeGarde(d), &fenetre);
  ASSERT_EQ(imprimante->travaux.size(), 1u);
  const Feuille& f = imprimante->travaux[0].feuilles.at(0);
  ASSERT_EQ(f.size(), 6u);
  // The opening blank, opaque, at the printer's position.
  EXPECT_EQ(f[0].texte, " ");
  EXPECT_FALSE(f[0].texteTransparent);
  EXPECT_FALSE(f[0].police.souligne);
  EXPECT_EQ(f[0].x1, 0);
  EXPECT_EQ(f[0].y1, 0);
  // The sextant: 80 % of the printable width, 4:3, centred, in paper twips.
  const Trace& image = f[1];
  EXPECT_EQ(image.genre, Trace::Genre::Image);
  EXPECT_TRUE(image.texte.endsWith("Images et fichiers Pack 3/Sextant de garde.bmp"));
  EXPECT_EQ(image.image.size(), QSize(1600, 1200));
  // The title lines print over the top of the picture: its top fifth is blank.
  int noirs = 0;
  for (int y = 0; y < 240; ++y)
    for (int x = 0; x < 1600; ++x) noirs += qGray(image.image.pixel(x, y)) < 128;
  EXPECT_EQ(noirs, 0);
  const double pw = 11906 - 595.3 - 567, ph = 16838 - 1134;
  EXPECT_NEAR(image.x2, 0.8 * pw, 0.01);
  EXPECT_NEAR(image.y2, 0.6 * pw, 0.01);
  EXPECT_NEAR(image.x1, (pw - 0.8 * pw) / 2 + 595.3, 0.01);
  EXPECT_NEAR(image.y1, (ph - 0.6 * pw) / 2 + 567, 0.01);
  // The lines over it, from 3402.
  EXPECT_EQ(f[2].texte, "Veltaris");
  EXPECT_DOUBLE_EQ(f[2].y1, d.OrigineDessinY + d.EchelleImpression * 3402);
  EXPECT_DOUBLE_EQ(f[3].y1, d.OrigineDessinY + d.EchelleImpression * 4052);
  EXPECT_DOUBLE_EQ(f[5].y1, d.OrigineDessinY + d.EchelleImpression * 6852);
  EXPECT_TRUE(f[2].texteTransparent);
}

TEST_F(Impression, PageDeGardeImageSurPapierLarge) {
  d.CodeFormatPapier = 4;  // Ledger, 17 x 11 in
  d.LargeurPage = 24480;
  d.HauteurPage = 15840;
  d.MargeEnTete = d.MargePiedDePage = 3000;
  ScenarioVerifie scenario;
  scenario.LaisseFaire();
  OuvreModal(new ImprimePageDeGarde(d), &fenetre);
  ASSERT_EQ(imprimante->travaux.size(), 1u);
  const Trace& image = imprimante->travaux[0].feuilles.at(0).at(1);
  // 0.75 x 0.8 x the width is more than the height leaves: 80 % of the height instead.
  const double ph = 15840 - 6000;
  EXPECT_NEAR(image.y2, 0.8 * ph, 0.01);
  EXPECT_NEAR(image.x2, 0.8 * ph / 0.75, 0.01);
  EXPECT_NEAR(image.y1, (ph - 0.8 * ph) / 2 + 3000, 0.01);
}

// The picture title page without its picture: the picture is named, not the printer.
TEST_F(Impression, SextantAbsentNommeLImage) {
  DossierProgrammeEssai ailleurs;  // a program folder without the picture
  ScenarioVerifie scenario;
  scenario.LaisseFaire().RepondOK();
  OuvreModal(new ImprimePageDeGarde(d), &fenetre);
  EXPECT_TRUE(imprimante->travaux.empty());
  EXPECT_EQ(testImprimante, 0);
  EXPECT_EQ(d.ImpressionAbandonnee, VRAI);
  ASSERT_EQ(scenario.Demandes().size(), 2u);
  EXPECT_EQ(scenario.Demandes()[1].message.titre, "Image illisible");
  EXPECT_TRUE(scenario.Demandes()[1].message.texte.startsWith("     L'image «\u00A0"));
}
