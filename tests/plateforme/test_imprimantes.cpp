// Printers: paper sizes, refusals, one job a page, the sheets a drawing covers, cancellation,
// the printers by position, and the PDF printer: one file a print run, named after the
// document, never over another file nor through anything at its name, nothing kept of a run it
// could not write.
#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <functional>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "plateforme/dossiers_utilisateur.h"
#include "plateforme/enregistrements.h"
#include "plateforme/formats_papier.h"
#include "plateforme/horloge.h"
#include "plateforme/imprimantes.h"
#include "tests/commun/disque_plein.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/noms_dossier.h"
#include "tests/commun/limite_fichiers.h"
#include "tests/commun/place_occupee.h"
#include "tests/commun/processus_fils.h"
#include "tests/commun/sortie_programme.h"

using namespace plateforme;

TEST(FormatsPapier, TaillesReellesEnTwips) {
  // ISO 216 (A3, A4, A5 in mm) and the North American inch sizes; 1440 twips an inch,
  // 25.4 mm an inch, rounded to the nearest twip.
  struct Cas { int16_t code; int32_t largeur, hauteur; const char* quoi; };
  const Cas cas[] = {
      {9, 11906, 16838, "A4 210 x 297 mm"},
      {10, 11906, 16838, "A4 small is A4 paper"},
      {8, 16838, 23811, "A3 297 x 420 mm"},
      {11, 8391, 11906, "A5 148 x 210 mm"},
      {1, 12240, 15840, "Letter 8.5 x 11 in"},
      {5, 12240, 20160, "Legal 8.5 x 14 in"},
      {4, 24480, 15840, "Ledger 17 x 11 in, long side across"},
      {39, 21420, 15840, "US fanfold 14 7/8 x 11 in"},
      {40, 12240, 17280, "German fanfold 8.5 x 12 in"},
  };
  for (const Cas& c : cas) {
    const auto t = TailleFormatPapier(c.code);
    ASSERT_TRUE(t) << c.quoi;
    EXPECT_EQ(t->largeur, c.largeur) << c.quoi;
    EXPECT_EQ(t->hauteur, c.hauteur) << c.quoi;
  }
  for (int16_t code : {0, 19, 38, 41, -1}) EXPECT_FALSE(TailleFormatPapier(code)) << code;
}

TEST(Imprimantes, ReglagesRefusesGardentLAncienneValeur) {
  ImprimanteEnregistreuse imp;
  imp.FixeFormatPapier(9);
  imp.formatsRefuses = {8};
  imp.qualitesRefusees = {-4};
  imp.orientationsRefusees = {Paysage};
  EXPECT_THROW(imp.FixeFormatPapier(8), ErreurImprimante);
  EXPECT_THROW(imp.FixeFormatPapier(19), ErreurImprimante);  // no such format
  EXPECT_EQ(imp.FormatPapier(), 9);
  imp.FixeQualite(-3);
  EXPECT_THROW(imp.FixeQualite(-4), ErreurImprimante);
  EXPECT_EQ(imp.Qualite(), -3);
  EXPECT_THROW(imp.FixeOrientation(Paysage), ErreurImprimante);
  EXPECT_EQ(imp.Orientation(), Portrait);
  EXPECT_EQ(imp.TailleFeuille(), QSizeF(11906, 16838));
}

TEST(Imprimantes, UnTravailUnePageAuRepereDuCadre) {
  ImprimanteEnregistreuse imp;
  {
    SurfaceImprimante page(imp);
    page.FixeRepere(744.1875, 1063.125, 0.875);
    page.FontName = "Comic Sans MS";
    page.FontSize = 24;
    page.CurrentX = 0;
    page.CurrentY = 4252;
    page.Print("Veltaris");
    page.Line(0, 0, 11907, 0);
    EXPECT_EQ(page.Page(), 1);
    page.Fin();
  }
  ASSERT_EQ(imp.travaux.size(), 1u);
  ASSERT_EQ(imp.travaux[0].feuilles.size(), 1u);
  const Feuille& f = imp.travaux[0].feuilles[0];
  ASSERT_EQ(f.size(), 2u);
  EXPECT_EQ(f[0].texte, "Veltaris");
  EXPECT_DOUBLE_EQ(f[0].x1, 744.1875);
  EXPECT_DOUBLE_EQ(f[0].y1, 1063.125 + 0.875 * 4252);
  EXPECT_EQ(f[0].police.taille, 21);  // 24 x 7/8
  EXPECT_DOUBLE_EQ(f[1].x2, 744.1875 + 0.875 * 11907);
  EXPECT_EQ(imp.annulations, 0);
}

TEST(Imprimantes, TailleDesPolicesArrondieAuPair) {
  ImprimanteEnregistreuse imp;
  SurfaceImprimante page(imp);
  struct Cas { double nominale, echelle, imprimee; };
  const Cas cas[] = {{24, 0.875, 21}, {48, 0.875, 42}, {10, 1.25, 12}, {12, 1.125, 14},
                     {4, 0.625, 2}, {12, 0.875, 10}, {8, 0.8125, 6},
                     // The "er" of the star catalogue's dates: never below one point.
                     {4, 0.125, 1}, {4, 0.25, 1}};
  for (const Cas& c : cas) {
    page.FixeRepere(0, 0, c.echelle);
    EXPECT_EQ(page.TailleImprimee(c.nominale), c.imprimee) << c.nominale << " x " << c.echelle;
  }
  page.Annule();
}

TEST(Imprimantes, DessinQuiDebordeCompteUneFeuilleDePlus) {
  ImprimanteEnregistreuse imp;
  imp.bordHaut = imp.bordBas = 300;  // a printer that cannot mark the top and bottom rims
  SurfaceImprimante page(imp);
  page.Line(1000, 16000, 5000, 16000);  // within the area (it ends at 16538)
  EXPECT_EQ(page.Page(), 1);
  page.CurrentX = 1000;
  page.CurrentY = 16400;
  page.Print("Pied de page");  // its cell runs past 16538
  EXPECT_EQ(page.Page(), 2);
  page.Fin();
  ASSERT_EQ(imp.travaux.size(), 1u);
  ASSERT_EQ(imp.travaux[0].feuilles.size(), 2u);
  // The second sheet carries what ran over, moved up by one printable height; the drawing is
  // placed from the printable corner, 300 twips down the sheet.
  const Trace& texte2 = imp.travaux[0].feuilles[1][1];
  EXPECT_EQ(texte2.texte, "Pied de page");
  EXPECT_DOUBLE_EQ(texte2.y1, 300 + 16400 - (16838 - 600));

  // Past the right edge is a further sheet as well; a drawing ending on the edge is not.
  imp.bordHaut = imp.bordBas = 0;
  SurfaceImprimante large(imp);
  large.Line(0, 5000, 11906, 5000);
  EXPECT_EQ(large.Page(), 1);
  large.Line(0, 5000, 12500, 5000);
  EXPECT_EQ(large.Page(), 2);
  large.Annule();
}

TEST(Imprimantes, TravailAnnuleNImprimeRien) {
  ImprimanteEnregistreuse imp;
  {
    SurfaceImprimante page(imp);
    page.Print("brouillon");
    page.Annule();
    EXPECT_FALSE(page.Ouvert());
  }
  {
    SurfaceImprimante abandonnee(imp);  // neither ended nor cancelled: cancelled
    abandonnee.Print("perdu");
  }
  EXPECT_TRUE(imp.travaux.empty());
  EXPECT_EQ(imp.annulations, 2);
}

TEST(Imprimantes, PanneALaDemande) {
  ImprimanteEnregistreuse imp;
  imp.travauxAvantPanne = 1;
  SurfaceImprimante premiere(imp);
  premiere.Print("1");
  premiere.Fin();
  SurfaceImprimante seconde(imp);
  seconde.Print("2");
  EXPECT_THROW(seconde.Fin(), ErreurImprimante);
  EXPECT_EQ(imp.travaux.size(), 1u);
}

TEST(Imprimantes, ImprimantesParPosition) {
  auto a = std::make_shared<ImprimanteEnregistreuse>("A");
  auto b = std::make_shared<ImprimanteEnregistreuse>("B");
  InstalleImprimantes({a, b});
  EXPECT_EQ(NombreImprimantes(), 2);
  EXPECT_EQ(NomImprimante(1), "B");
  EXPECT_EQ(&ImprimanteCourante(), a.get());
  ChoisitImprimante(1);
  EXPECT_EQ(&ImprimanteCourante(), b.get());
  EXPECT_EQ(PositionImprimanteCourante(), 1);
  EXPECT_THROW(ChoisitImprimante(2), ErreurImprimante);
  EXPECT_THROW(ChoisitImprimante(-1), ErreurImprimante);
  EXPECT_EQ(&ImprimanteCourante(), b.get());

  InstalleImprimantes({});
  EXPECT_EQ(NombreImprimantes(), 0);
  EXPECT_THROW(ImprimanteCourante(), ErreurImprimante);

  // The system's list ends with the PDF printer of the user's printouts' folder.
  RetablitImprimantes();
  ASSERT_GE(NombreImprimantes(), 1);
  EXPECT_EQ(NomImprimante(NombreImprimantes() - 1), ImprimantePDF().NomPeripherique());
}

// The PDF printer's name shows where its files go, the home written "~" (the home of the data
// folder, not Qt's); without a folder, why in short.
TEST(Imprimantes, NomDeLImprimantePDF) {
  DossierTemporaire maison;
  VariableEssai home("HOME", maison.Chemin().string());
  const struct {
    const char* quoi;
    DossierSur dossier;
    QString nom;
  } cas[] = {
      {"sous le dossier personnel", {maison / "Documents" / "Veltaris" / "Impressions", ""},
       QStringLiteral("PDF\u00A0: ~/Documents/Veltaris/Impressions")},
      {"le dossier personnel lui-même", {maison.Chemin(), ""}, QStringLiteral("PDF\u00A0: ~")},
      {"ailleurs", {"/srv/impressions", ""}, QStringLiteral("PDF\u00A0: /srv/impressions")},
      {"un nom qui commence comme le dossier personnel",
       {maison.Chemin().string() + "-autre/Impressions", ""},
       "PDF\u00A0: " + QString::fromStdString(maison.Chemin().string()) + "-autre/Impressions"},
      {"sans dossier personnel", {"~/Documents/Veltaris/Impressions", kCauseSansDossierPersonnel},
       QStringLiteral("PDF\u00A0: aucun dossier personnel")},
      {"dossier peu sûr",
       {"/tmp/Documents/Veltaris/Impressions",
        std::string(kCauseDossierPeuSur) + "le dossier «\u00A0/tmp\u00A0» de HOME est ouvert en "
                                           "écriture aux autres utilisateurs"},
       QStringLiteral("PDF\u00A0: aucun dossier sûr")},
  };
  for (const auto& c : cas) EXPECT_EQ(ImprimantePDF(c.dossier).NomPeripherique(), c.nom) << c.quoi;
}

namespace {

// One job of one sheet holding `texte` at 1 inch from the printable corner.
void ImprimeTexte(Imprimante& imprimante, const QString& texte, int feuilles = 1) {
  SurfaceImprimante page(imprimante);
  page.FontName = "Arial";
  page.FontSize = 14;
  for (int i = 0; i < feuilles; ++i) {
    page.CurrentX = 1440;
    page.CurrentY = 1440 + i * 16838.0;  // a further sheet for each
    page.Print(i == 0 ? texte : texte + QStringLiteral(" suite"));
  }
  page.Fin();
}

QString TextePage(const std::filesystem::path& pdf, int page) {
  return SortieDe("pdftotext", {"-f", QString::number(page), "-l", QString::number(page),
                                QString::fromStdString(pdf.string()), "-"})
      .simplified();
}

int NombrePages(const std::filesystem::path& pdf) {
  const QString infos = SortieDe("pdfinfo", {QString::fromStdString(pdf.string())});
  const auto m = QRegularExpression(R"(Pages:\s+(\d+))").match(infos);
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The moment of 12 December 2026, 13:05 UTC as the files name it, in the machine's local time.
std::string Moment() {
  return QDateTime(QDate(2026, 12, 12), QTime(13, 5), Qt::UTC)
      .toLocalTime()
      .toString("yyyy-MM-dd HH'h'mm")
      .toStdString();
}

class ImprimantePDFEssai : public ::testing::Test {
 protected:
  void SetUp() override { FixeHeureSysteme(HeureUTC{2026, 12, 12, 13, 5, 0}); }
  void TearDown() override { FixeHeureSysteme(std::nullopt); }
  DossierTemporaire dossier;
  std::filesystem::path sortie = dossier / "Impressions";
};

}  // namespace

TEST_F(ImprimantePDFEssai, UnFichierParDocumentDansLOrdreImprime) {
  ImprimantePDF pdf(sortie);
  pdf.DebutDocument("Passages au méridien 2026");
  ImprimeTexte(pdf, "Titre");
  ImprimeTexte(pdf, "Janvier", 2);  // a job of two sheets
  {
    SurfaceImprimante annulee(pdf);  // a cancelled job prints nothing
    annulee.Print("Brouillon");
    annulee.Annule();
  }
  ImprimeTexte(pdf, "Point");
  EXPECT_TRUE(NomsDans(sortie).size() <= 1u);  // at most the run's file in the making
  pdf.FinDocument();

  const std::string nom = "Passages au méridien 2026 " + Moment() + ".pdf";
  ASSERT_EQ(NomsDans(sortie), std::vector<std::string>{nom});  // nothing else left behind
  EXPECT_EQ(pdf.DernierFichier(), sortie / nom);
  ASSERT_EQ(NombrePages(sortie / nom), 4);
  EXPECT_EQ(TextePage(sortie / nom, 1), "Titre");
  EXPECT_EQ(TextePage(sortie / nom, 2), "Janvier");
  EXPECT_EQ(TextePage(sortie / nom, 3), "Janvier suite");
  EXPECT_EQ(TextePage(sortie / nom, 4), "Point");
  EXPECT_FALSE(pdf.DocumentOuvert());
}

TEST_F(ImprimantePDFEssai, JamaisParDessusUnFichierExistant) {
  std::filesystem::create_directories(sortie);
  // Files already there, among them numbers that no integer holds and names that do not parse:
  // none is read as a number, none is replaced.
  const std::string moment = Moment();
  const std::vector<std::string> anciens = {
      "Impression 2147483647.pdf", "Impression 99999999999.pdf",
      "Feuilles quotidiennes " + moment + " (2147483647).pdf",
      "Feuilles quotidiennes " + moment + " (x).pdf", "Impression 0001.pdf"};
  for (const auto& a : anciens) EcritContenu(sortie / a, "ancien");

  ImprimantePDF pdf(sortie);
  for (const char* jour : {"Premier", "Deuxième", "Troisième"}) {
    pdf.DebutDocument("Feuilles quotidiennes");
    ImprimeTexte(pdf, jour);
    pdf.FinDocument();
  }
  const auto p1 = sortie / ("Feuilles quotidiennes " + moment + ".pdf");
  const auto p2 = sortie / ("Feuilles quotidiennes " + moment + " (2).pdf");
  const auto p3 = sortie / ("Feuilles quotidiennes " + moment + " (3).pdf");
  EXPECT_EQ(TextePage(p1, 1), "Premier");
  EXPECT_EQ(TextePage(p2, 1), "Deuxième");
  EXPECT_EQ(TextePage(p3, 1), "Troisième");
  for (const auto& a : anciens) EXPECT_EQ(ContenuFichier(sortie / a), "ancien") << a;

  // A job outside any run is a document of its own, named "Impression".
  ImprimeTexte(pdf, "Seul");
  const auto seul = sortie / ("Impression " + moment + ".pdf");
  EXPECT_EQ(pdf.DernierFichier(), seul);
  EXPECT_EQ(TextePage(seul, 1), "Seul");
  // The name of a document never leaves the folder.
  pdf.DebutDocument("../Nom/étrange");
  ImprimeTexte(pdf, "Ailleurs");
  pdf.FinDocument();
  EXPECT_EQ(pdf.DernierFichier(), sortie / ("-Nom-étrange " + moment + ".pdf"));
  // Nor holds a character that another system's files refuse (a name from the star file).
  pdf.DebutDocument("Etoile a:b*c?d\"e<f>g|h; Véga");
  ImprimeTexte(pdf, "Clé");
  pdf.FinDocument();
  EXPECT_EQ(pdf.DernierFichier(), sortie / ("Etoile a-b-c-d-e-f-g-h; Véga " + moment + ".pdf"));
  EXPECT_EQ(NomsDans(sortie).size(), anciens.size() + 6);
}

TEST_F(ImprimantePDFEssai, DocumentDansUnDocument) {
  // The test page printed from the test panel that a failed page of a run opened.
  ImprimantePDF pdf(sortie);
  pdf.DebutDocument("Feuilles quotidiennes");
  ImprimeTexte(pdf, "Jour 1");
  pdf.DebutDocument("Page de test");
  EXPECT_EQ(pdf.NomDocument(), "Page de test");
  ImprimeTexte(pdf, "Essai");
  pdf.FinDocument();
  EXPECT_EQ(pdf.DernierFichier(), sortie / ("Page de test " + Moment() + ".pdf"));
  ImprimeTexte(pdf, "Jour 2");
  pdf.FinDocument();
  const auto run = sortie / ("Feuilles quotidiennes " + Moment() + ".pdf");
  ASSERT_EQ(NombrePages(run), 2);
  EXPECT_EQ(TextePage(run, 2), "Jour 2");
  EXPECT_EQ(NombrePages(pdf.DernierFichier()), 2);
}

// A run given up (cancelled half way, or stopped by a failure) leaves no file, not even the
// sheets it printed before; a run nested in it (the test page of the panel a failure opened) is
// kept, and so is the next run.
TEST_F(ImprimantePDFEssai, DocumentAbandonneNeLaisseAucunFichier) {
  ImprimantePDF pdf(sortie);
  pdf.DebutDocument("Tables de Bataille");
  ImprimeTexte(pdf, "Titre");
  pdf.DebutDocument("Page de test");
  ImprimeTexte(pdf, "Essai");
  pdf.FinDocument();
  const std::string essai = "Page de test " + Moment() + ".pdf";
  pdf.AbandonneDocument();
  EXPECT_FALSE(pdf.DocumentOuvert());
  EXPECT_EQ(NomsDans(sortie), std::vector<std::string>{essai}) << "no hidden file either";
  EXPECT_EQ(pdf.DernierFichier(), sortie / essai);

  pdf.DebutDocument("Tables de Bataille");
  ImprimeTexte(pdf, "Titre");
  ImprimeTexte(pdf, "Page 1");
  pdf.FinDocument();
  const std::string bataille = "Tables de Bataille " + Moment() + ".pdf";
  EXPECT_EQ(NomsDans(sortie), (std::vector<std::string>{essai, bataille}));
  EXPECT_EQ(NombrePages(sortie / bataille), 2);
  // Given up before any sheet: nothing, and no run left open.
  pdf.DebutDocument("Phases de la Lune 2026");
  pdf.AbandonneDocument();
  EXPECT_FALSE(pdf.DocumentOuvert());
  EXPECT_EQ(NomsDans(sortie).size(), 2u);
}

TEST_F(ImprimantePDFEssai, BordNonImprimableDUneImprimanteLaser) {
  ImprimantePDF pdf(sortie);
  // 240 twips (1/6 inch, 4.23 mm) on each side of the sheet, whatever its orientation.
  EXPECT_EQ(pdf.ZoneImprimable(), QRectF(240, 240, 11906 - 480, 16838 - 480));
  pdf.FixeOrientation(Paysage);
  EXPECT_EQ(pdf.ZoneImprimable(), QRectF(240, 240, 16838 - 480, 11906 - 480));
  pdf.FixeOrientation(Portrait);
  // A page placed at the printable corner prints 12 points from the paper's edges.
  {
    SurfaceImprimante page(pdf);
    page.FontName = "Arial";
    page.FontSize = 14;
    page.Print("Coin");
    page.Fin();
  }
  const QString boites =
      SortieDe("pdftotext", {"-bbox", QString::fromStdString(pdf.DernierFichier().string()), "-"});
  const auto m = QRegularExpression(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)")re").match(boites);
  ASSERT_TRUE(m.hasMatch()) << boites.toStdString();
  EXPECT_NEAR(m.captured(1).toDouble(), 12.0, 1.0);
  EXPECT_GE(m.captured(2).toDouble(), 12.0);
}

TEST_F(ImprimantePDFEssai, LimiteDeTailleRienNEstGarde) {
  ImprimantePDF pdf(sortie);
  pdf.DebutDocument("Mode d'emploi");
  ImprimeTexte(pdf, "Un");
  {
    // Not a byte more than 8 KiB per file: the fonts and the end of the file do not fit.
    LimiteTailleFichiers limite(8192);
    try {
      for (int i = 0; i < 3; ++i) ImprimeTexte(pdf, "Page suivante du document");
      pdf.FinDocument();
      ADD_FAILURE() << "a truncated file was taken as written";
    } catch (const ErreurEcriture& e) {
      const std::string cause = e.what();
      EXPECT_NE(cause.find(CauseErreurSysteme(EFBIG)), std::string::npos) << cause;
      EXPECT_NE(cause.find("«\u00A0" + sortie.string() + "\u00A0»"), std::string::npos) << cause;
    }
    // Said once: the end of the run does not throw it again.
    if (pdf.DocumentOuvert()) {
      EXPECT_NO_THROW(pdf.FinDocument());
    }
  }
  EXPECT_FALSE(pdf.DocumentOuvert());
  EXPECT_TRUE(NomsDans(sortie).empty());  // no partial PDF, no file in the making
  EXPECT_TRUE(pdf.DernierFichier().empty());

  // The next run, with room again, is written whole.
  pdf.DebutDocument("Mode d'emploi");
  ImprimeTexte(pdf, "Deux");
  pdf.FinDocument();
  EXPECT_EQ(TextePage(pdf.DernierFichier(), 1), "Deux");
}

// A real full disk under the folder: the run stops with the system's cause, "disque plein", and
// its number, which the print frame turns into the box "Disque plein"; nothing is left but what
// filled the disk.
TEST_F(ImprimantePDFEssai, DisqueReellementPlein) {
  DisquePlein disque(sortie);
  if (!disque.Monte()) GTEST_SKIP() << "no file system may be mounted here: " << disque.Refus();
  ASSERT_TRUE(disque.Remplit());
  ImprimantePDF pdf(sortie);
  pdf.DebutDocument("Feuilles quotidiennes 2026");
  try {
    for (int i = 0; i < 3; ++i) ImprimeTexte(pdf, "Page du document");
    pdf.FinDocument();
    ADD_FAILURE() << "a document written on a full disk was taken as written";
  } catch (const ErreurEcriture& e) {
    EXPECT_EQ(e.Numero(), ENOSPC);
    const std::string cause = e.what();
    EXPECT_NE(cause.find("\u00A0: " + CauseErreurSysteme(ENOSPC) + "."), std::string::npos) << cause;
    EXPECT_NE(cause.find("«\u00A0" + sortie.string() + "\u00A0»"), std::string::npos) << cause;
  }
  if (pdf.DocumentOuvert()) {
    EXPECT_NO_THROW(pdf.FinDocument());
  }
  EXPECT_EQ(NomsDans(sortie), std::vector<std::string>{"bourrage"});
  EXPECT_TRUE(pdf.DernierFichier().empty());
}

// What stands in the way of the printouts' folder is named, the folder it stands at, by the
// folder making of the whole-file writes: a FIFO or a link is not called a file, and a link that
// leads nowhere is not made into the folder it names. Nothing is made.
TEST_F(ImprimantePDFEssai, DossierImpossibleNomme) {
  const struct {
    const char* quoi;
    std::function<void(const std::filesystem::path&)> pose;  // at `chose`
    std::string cause;
  } cas[] = {
      {"fichier", [](const auto& p) { EcritContenu(p, "x"); }, CauseErreurSysteme(EEXIST)},
      {"FIFO", [](const auto& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, kCausePasUnDossier},
      {"lien vers un fichier",
       [&](const auto& p) {
         EcritContenu(dossier / "fichier", "x");
         std::filesystem::create_symlink(dossier / "fichier", p);
       },
       kCausePasUnDossier},
      {"lien qui ne mène nulle part",
       [&](const auto& p) { std::filesystem::create_symlink(dossier / "nulle part", p); },
       kCauseLienSansBout},
  };
  for (const auto& c : cas) {
    for (const bool auDessus : {false, true}) {
      const std::string quoi = std::string(c.quoi) + (auDessus ? ", au-dessus" : ", à sa place");
      for (const auto& f : std::filesystem::directory_iterator(dossier.Chemin()))
        std::filesystem::remove_all(f.path());
      const auto chose = dossier / "Chose";
      c.pose(chose);
      const auto impressions = auDessus ? chose / "Veltaris" / "Impressions" : chose;
      const auto avant = NomsDans(dossier.Chemin(), Parcours::Arbre);
      ImprimantePDF pdf(impressions);
      EXPECT_TRUE(pdf.NomPeripherique().endsWith(QString::fromStdString(impressions.string())));
      pdf.DebutDocument("Phases de la Lune 2026");
      try {
        ImprimeTexte(pdf, "Lune");
        ADD_FAILURE() << quoi << " : no error";
      } catch (const ErreurEcriture& e) {
        EXPECT_EQ(std::string(e.what()), "Le fichier PDF ne peut pas être créé dans le dossier «\u00A0" +
                                             impressions.string() + "\u00A0» (le dossier «\u00A0" +
                                             chose.string() + "\u00A0» ne peut pas être créé\u00A0: " +
                                             c.cause + ").")
            << quoi;
      }
      EXPECT_NO_THROW(pdf.FinDocument());
      EXPECT_EQ(NomsDans(dossier.Chemin(), Parcours::Arbre), avant) << quoi << " : something made";
    }
  }
}

namespace {

// link() and linkat() fail with EPERM from now on, as on a file system without hard links (FAT,
// some network shares): for a child process only, it cannot be undone. "" when done, else why not.
std::string SansLiensDurs() {
#ifdef __NR_link
  constexpr unsigned kLink = __NR_link;
#else
  constexpr unsigned kLink = __NR_linkat;
#endif
  sock_filter filtre[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_linkat, 2, 0),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kLink, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EPERM & SECCOMP_RET_DATA)),
  };
  const sock_fprog programme{static_cast<unsigned short>(std::size(filtre)), filtre};
  if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
      ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &programme) != 0)
    return std::string("seccomp: ") + std::strerror(errno);
  return "";
}

// A document printed into a folder of its own for each case, the case's thing standing at the
// name the document would take first: "" when each document takes the next name and the thing is
// left as it was, neither written through nor replaced; otherwise what went wrong. The documents
// are read back by the caller (no program is started here: this may run in a child process).
std::string ImprimeACoteDe(std::span<const CasPlaceOccupee> places, const std::filesystem::path& racine) {
  const std::string premier = "Phases de la Lune 2026 " + Moment() + ".pdf";
  const std::string second = "Phases de la Lune 2026 " + Moment() + " (2).pdf";
  const auto imprime = [&](const std::filesystem::path& sortie) -> std::string {
    ImprimantePDF pdf(sortie);
    pdf.DebutDocument("Phases de la Lune 2026");
    try {
      ImprimeTexte(pdf, "Lune");
      pdf.FinDocument();
    } catch (const ErreurEcriture& e) {
      return std::string("refusé : ") + e.what();
    }
    if (pdf.DernierFichier() != sortie / second) return "nommé " + pdf.DernierFichier().string();
    std::vector<std::string> attendus = {premier, second};
    std::sort(attendus.begin(), attendus.end());
    if (NomsDans(sortie) != attendus) return "autre chose laissé";
    return "";
  };
  std::string fautes;
  int n = 0;
  for (const CasPlaceOccupee& c : places) {
    const std::filesystem::path sortie = racine / std::to_string(++n);
    std::filesystem::create_directories(sortie);
    PlaceOccupee place(c, sortie / premier);
    if (!place.Refus().empty()) return std::string(c.quoi) + " impossible à faire : " + place.Refus();
    if (const std::string f = imprime(sortie); !f.empty()) fautes += std::string(c.quoi) + " : " + f + "\n";
    if (const std::string f = place.Intacte(); !f.empty()) fautes += std::string(c.quoi) + " : " + f + "\n";
  }
  // A link that leads nowhere: not followed (nothing appears where it leads), not replaced.
  const std::filesystem::path sortie = racine / "lien vers rien";
  std::filesystem::create_directories(sortie);
  const std::filesystem::path rien = racine / "rien.pdf";
  std::filesystem::create_symlink(rien, sortie / premier);
  if (const std::string f = imprime(sortie); !f.empty()) fautes += "lien vers rien : " + f + "\n";
  std::error_code e;
  if (!std::filesystem::is_symlink(sortie / premier) ||
      std::filesystem::read_symlink(sortie / premier, e) != rien || std::filesystem::exists(rien))
    fautes += "lien vers rien : suivi ou remplacé\n";
  return fautes;
}

// The same with and without hard links, then each document read back.
void VerifieImpressionACoteDe(std::span<const CasPlaceOccupee> places,
                              const std::filesystem::path& racine) {
  EXPECT_EQ(ImprimeACoteDe(places, racine / "liens durs"), "");
  EXPECT_EQ(DansUnProcessusFils([&]() -> std::string {
              if (const std::string refus = SansLiensDurs(); !refus.empty()) return refus;
              EcritContenu(racine / "source", "x");
              if (::link((racine / "source").c_str(), (racine / "lien dur").c_str()) == 0 ||
                  errno != EPERM)
                return "link() n'est pas refusé";
              return ImprimeACoteDe(places, racine / "sans liens durs");
            }),
            "");
  int lus = 0;
  for (const auto& f : std::filesystem::recursive_directory_iterator(racine)) {
    if (f.is_symlink() || !f.path().string().ends_with(" (2).pdf")) continue;
    EXPECT_EQ(TextePage(f.path(), 1), "Lune") << f.path();
    ++lus;
  }
  EXPECT_EQ(lus, 2 * (static_cast<int>(places.size()) + 1));
}

}  // namespace

// Whatever stands at the name a document would take (a FIFO, a socket, a folder, a link to one,
// a link to nothing) is never written through nor replaced: the document takes the next name.
// The same on a file system without hard links, where the document is named by a rename.
TEST_F(ImprimantePDFEssai, JamaisParDessusCeQuiNEstPasUnFichier) {
  VerifieImpressionACoteDe(kPlacesOccupees, dossier.Chemin());
}

// A device node (the numbers of /dev/null, made in the test's folder) at the name: only the
// super-user can make one.
TEST_F(ImprimantePDFEssai, JamaisParDessusUnPeripherique) {
  {
    PlaceOccupee essai(kPeripheriques[0], dossier / "périphérique d'essai");
    if (!essai.Refus().empty())
      GTEST_SKIP() << "no device node may be made here (" << essai.Refus() << ")";
  }
  VerifieImpressionACoteDe(kPeripheriques, dossier.Chemin());
}
