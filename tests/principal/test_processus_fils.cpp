// The tests' child processes (tests/commun/processus_fils.h): forked from whatever the tests
// before them left, they end, or fail their test within the time limit; run as another account
// (tests/commun/autre_compte.h), they see only what the test gave that account.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QSemaphore>
#include <QThreadPool>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "tests/commun/autre_compte.h"
#include "tests/commun/chemins_essai.h"
#include "tests/commun/contextes_aide.h"
#include "tests/commun/dossier_temporaire.h"
#include "tests/commun/processus_fils.h"

namespace {

// Runs a piece of work on Qt's pool, as an image conversion does, and waits for it.
void TravailDuPool() {
  QSemaphore fait;
  QThreadPool::globalInstance()->start([&fait] { fait.release(); });
  fait.acquire();
}

}  // namespace

// Qt's pool has just worked, so its thread waits for more: a child forked now still gets its
// pool's work done (a window painted in a child of a test program that painted before).
TEST(ProcessusFils, LePoolDeQtTravailleDansLeFils) {
  TravailDuPool();
  ASSERT_GT(processus_fils::FilsDExecution(), 1) << "the pool's thread is there to be ended";
  EXPECT_EQ(DansUnProcessusFils([] {
              TravailDuPool();
              return std::string();
            }),
            "");
}

// A child that never ends is killed at the limit, and the test says so.
TEST(ProcessusFils, UnFilsQuiNeFinitPasEstArreteALaLimite) {
  const auto debut = std::chrono::steady_clock::now();
  EXPECT_EQ(DansUnProcessusFils(
                [] {
                  for (;;) ::pause();
                  return std::string();
                },
                std::chrono::seconds(1)),
            "le processus n'a pas fini dans le temps imparti (1 s) : arrêté");
  EXPECT_LT(std::chrono::steady_clock::now() - debut, std::chrono::seconds(10));
}

// A thread of the test program's own would be missing from the child: no child then, a fault.
TEST(ProcessusFils, PasDeFilsDUnProgrammeAPlusieursFilsDExecution) {
  std::mutex m;
  std::condition_variable cv;
  bool fin = false;
  std::thread autre([&] {
    std::unique_lock verrou(m);
    cv.wait(verrou, [&] { return fin; });
  });
  const std::string compte = DansUnProcessusFils([] { return std::string("forké"); });
  {
    std::lock_guard verrou(m);
    fin = true;
  }
  cv.notify_one();
  autre.join();
  EXPECT_EQ(compte,
            "le programme de test a 2 fils d'exécution : un processus fils n'y aurait que celui "
            "qui le crée");
}

// A child run as another account reads the help the test copied for it, and nothing of the
// checkout, however open the checkout's folders are here: as from a clone in a home in 700.
TEST(ProcessusFils, UnAutreCompteNeLitQueCeQuOnLuiACopie) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs the super-user, to run the child as another account";
  if (!DroitDeMonter()) GTEST_SKIP() << "needs the right to mount (CAP_SYS_ADMIN), to hide the checkout";
  namespace fs = std::filesystem;
  const std::string carte = ContenuFichier(DossierAideSources() / "contextes.txt");
  ASSERT_FALSE(carte.empty());
  const CopieLisibleParTous aide(DossierAideSources());
  const fs::path caches[] = {fs::path(VELTARIS_SOURCES) / "README.md",
                             DossierAideSources() / "contextes.txt",
                             fs::path(VELTARIS_DONNEES_TEST) / "sources.txt"};
  for (const fs::path& p : caches) ASSERT_TRUE(fs::exists(p)) << p;
  EXPECT_EQ(DansUnProcessusFils([&]() -> std::string {
              if (const std::string f = DevientLeCompte(65534, 65534); !f.empty()) return f;
              std::string fautes;
              if (::getuid() != 65534 || ::getgid() != 65534 || ::getgroups(0, nullptr) != 0)
                fautes += "pas le compte 65534 seul\n";
              for (const fs::path& p : caches)
                if (::access(p.c_str(), F_OK) == 0 || errno != EACCES) fautes += "vu : " + p.string() + "\n";
              if (ContenuFichier(aide.Chemin() / "contextes.txt") != carte) fautes += "copie illisible\n";
              return fautes;
            }),
            "");
}
