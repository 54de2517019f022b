// Under a file-size limit (ulimit -f), every write of the program fails with its French message
// and leaves nothing behind, and the program goes on: the signal the system sends at the limit is
// ignored from start-up. Each case runs in a child process where the signal's default action is
// put back, then the program's start-up step is taken, then the limit is set.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include <QString>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "astronomie/definitions.h"
#include "commun/parametres_impression.h"
#include "plateforme/enregistrements.h"
#include "plateforme/imprimantes.h"
#include "saisie/enregistrement_exercice.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/noms_dossier.h"
#include "tests/commun/processus_fils.h"

namespace fs = std::filesystem;

namespace {

// In the child: the signal's default action, the program's start-up step, then no file may
// grow past `octets`. A failure to set it up is the text returned.
std::string DemarreAvecLimite(rlim_t octets) {
  ::signal(SIGXFSZ, SIG_DFL);
  plateforme::IgnoreSignalTailleFichier();
  rlimit limite{};
  ::getrlimit(RLIMIT_FSIZE, &limite);
  limite.rlim_cur = octets;
  return ::setrlimit(RLIMIT_FSIZE, &limite) == 0 ? "" : "limite impossible à poser";
}

}  // namespace

// A print to the PDF printer past 16 KiB: the printer's French message, no PDF and no hidden
// ".Veltaris-impression-XXXXXX" left in the folder.
TEST(LimiteTailleFichiers, ImpressionPDFEchoueSansRienLaisser) {
  DossierTemporaire dossier;
  const fs::path sortie = dossier / "Impressions";
  const std::string compte = DansUnProcessusFils([&]() -> std::string {
    if (auto faute = DemarreAvecLimite(16 * 1024); !faute.empty()) return faute;
    plateforme::ImprimantePDF pdf(sortie);
    pdf.DebutDocument(QStringLiteral("Passages au méridien 2026"));
    std::string message;
    try {
      for (int feuille = 1; feuille <= 400; ++feuille) {
        plateforme::SurfaceImprimante page(pdf);
        page.FontName = "Arial";
        page.FontSize = 10;
        for (int ligne = 0; ligne < 50; ++ligne) {
          page.CurrentX = 1000;
          page.CurrentY = 1000 + 280 * ligne;
          page.Print(QStringLiteral("Feuille %1, ligne %2 : 12h. 03m. 27s. 23° 26,4' N")
                         .arg(feuille)
                         .arg(ligne));
        }
        page.Fin();
      }
      pdf.FinDocument();
      return "400 feuilles écrites sous une limite de 16 Kio";
    } catch (const plateforme::ErreurEcriture& e) {
      message = e.what();
    }
    if (pdf.DocumentOuvert()) pdf.FinDocument();
    if (message.find(plateforme::CauseErreurSysteme(EFBIG)) == std::string::npos)
      return "message : " + message;
    return "";
  });
  EXPECT_EQ(compte, "");
  EXPECT_EQ(NomsDans(sortie), std::vector<std::string>{}) << "nothing left in " << sortie;
}

// The whole-file writes (print settings, exercise record): the error with the cause, the old file
// kept, no temporary file left beside it.
TEST(LimiteTailleFichiers, EcrituresEntieresEchouentSansRienLaisser) {
  DossierProgrammeEssai programme;
  auto bloc = std::make_unique<Définitions>();
  Définitions& d = *bloc;
  d.CodeFormatPapier = 9;
  d.MargeGauche = 567;
  ASSERT_FALSE(EnregistreParametresImpression(d));
  ASSERT_FALSE(EcritEnregistrementExercice(d));
  const fs::path parametres = *CheminParametresImpression();
  const fs::path exercice = *CheminEnregistrementExercice();
  const std::string avantParametres = ContenuFichier(parametres);
  const std::string avantExercice = ContenuFichier(exercice);
  const std::string cause = plateforme::CauseErreurSysteme(EFBIG);

  const std::string compte = DansUnProcessusFils([&]() -> std::string {
    // Both files are some 40 bytes: none may grow past 20.
    if (auto faute = DemarreAvecLimite(20); !faute.empty()) return faute;
    std::string fautes;
    d.MargeGauche = 851;
    const auto p = EnregistreParametresImpression(d);
    if (!p) fautes += "réglages écrits; ";
    else if (p->message.find("(" + cause + ")") == std::string::npos)
      fautes += "réglages : " + p->message + "; ";
    d.Collimation = 3.0f;
    const auto e = EcritEnregistrementExercice(d);
    if (!e) fautes += "exercice écrit; ";
    else if (e->message.find("(" + cause + ")") == std::string::npos)
      fautes += "exercice\u00A0: " + e->message + "; ";
    return fautes;
  });
  EXPECT_EQ(compte, "");
  EXPECT_EQ(ContenuFichier(parametres), avantParametres);
  EXPECT_EQ(ContenuFichier(exercice), avantExercice);
  EXPECT_EQ(NomsDans(parametres.parent_path()), std::vector<std::string>{parametres.filename()});
  EXPECT_EQ(NomsDans(exercice.parent_path()), std::vector<std::string>{exercice.filename()});
}
