// The tests' child processes (tests/commun/processus_fils.h): forked from whatever the tests
// before them left, they end, or fail their test within the time limit.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QSemaphore>
#include <QThreadPool>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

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
