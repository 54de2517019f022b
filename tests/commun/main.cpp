// The main of every test program: the tests' paths read, a mount namespace of its own, a
// QApplication (offscreen) for the windows, then the tests, then a check that every help context
// the program handed over while they ran opens a page.
#include <gtest/gtest.h>

#include <QApplication>

#include "plateforme/dialogues.h"
#include "plateforme/enregistrements.h"
#include "plateforme/polices.h"
#include "tests/commun/chemins_essai.h"
#include "tests/commun/contextes_aide.h"
#include "tests/commun/disque_plein.h"

namespace {

class ContextesAideDesTests : public ::testing::Environment {
 public:
  void TearDown() override {
    for (const std::string& faute : ContextesSansPage(plateforme::ContextesAideRemis()))
      ADD_FAILURE() << "aide : " << faute;
  }
};

}  // namespace

int main(int argc, char** argv) {
  // The paths first: a test's child may cover the checkout (a /tmp of its own over a build in
  // /tmp, another account's view) before it asks for them, whichever tests share the program.
  essai::DossierSources();
  // Before any thread: the mounts of the tests (a full disk) stay in the program's own namespace.
  PrepareEspaceDeMontage();
  // As the program: a write past the file-size limit fails, it does not end the process.
  plateforme::IgnoreSignalTailleFichier();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  plateforme::InstallePolices();
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new ContextesAideDesTests);
  return RUN_ALL_TESTS();
}
