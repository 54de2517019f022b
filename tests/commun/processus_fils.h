// A piece of a test run in a child process (fork), for what must not touch the test program:
// a file-size limit, a signal's default action, another user. The child runs `travail` and
// hands back what went wrong ("" when nothing did); a child ended by a signal says which, and a
// child still running after `limite` is killed and said to be.
//
// The child is forked from a process of one thread. Qt keeps the threads of its pool (image
// conversions and scaling, hence the painting of a window) idle for 30 s after their work; a
// child forked meanwhile has none of them but a pool that counts them, and its first painting
// waits for ever for work that no thread takes. So the pool's threads are ended first, and a
// test program that still runs another thread is told so rather than forked.
#pragma once

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QThreadPool>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <exception>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>

// The time a child may take: the slowest child of the tests (a PDF printed under a file-size
// limit, LimiteTailleFichiers.ImpressionPDFEchoueSansRienLaisser) takes 0.13 s under the
// sanitizers, the others under 0.07 s. Two hundred times that leaves room for any load a test
// machine sees, and ends a hung child long before ctest ends the whole suite (900 s) without
// saying which test hung.
inline constexpr std::chrono::seconds kLimiteProcessusFils{30};

namespace processus_fils {

// Threads of this process, from /proc.
inline std::ptrdiff_t FilsDExecution() {
  std::error_code e;
  const std::filesystem::directory_iterator taches("/proc/self/task", e);
  return e ? -1 : std::distance(taches, std::filesystem::directory_iterator());
}

// The same once the threads that have done their work are gone: a thread of the pool says it is
// done a little before the system ends it. Waits at most a second.
inline std::ptrdiff_t FilsDExecutionApresFin() {
  const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(1);
  std::ptrdiff_t n = FilsDExecution();
  while (n > 1 && std::chrono::steady_clock::now() < fin) {
    ::usleep(1000);
    n = FilsDExecution();
  }
  return n;
}

// Waits for `fils` to end, at most until `fin`; false when it has not.
inline bool AttendFin(pid_t fils, std::chrono::steady_clock::time_point fin, int& etat) {
  for (;;) {
    const pid_t r = ::waitpid(fils, &etat, WNOHANG);
    if (r == fils) return true;
    if (r < 0 && errno != EINTR) return true;  // no child to wait for: nothing left to end
    if (std::chrono::steady_clock::now() >= fin) return false;
    ::usleep(10000);
  }
}

}  // namespace processus_fils

inline std::string DansUnProcessusFils(const std::function<std::string()>& travail,
                                       std::chrono::seconds limite = kLimiteProcessusFils) {
  QThreadPool::globalInstance()->waitForDone();  // ends its threads
  if (const std::ptrdiff_t n = processus_fils::FilsDExecutionApresFin(); n != 1)
    return "le programme de test a " + std::to_string(n) +
           " fils d'exécution : un processus fils n'y aurait que celui qui le crée";
  int tube[2];
  if (::pipe2(tube, O_CLOEXEC) != 0) return "pipe impossible";
  const pid_t fils = ::fork();
  if (fils < 0) {
    ::close(tube[0]);
    ::close(tube[1]);
    return "fork impossible";
  }
  if (fils == 0) {
    ::close(tube[0]);
    std::string compte;
    try {
      compte = travail();
    } catch (const std::exception& e) {
      compte = std::string("exception : ") + e.what();
    }
    for (std::size_t ecrits = 0; ecrits < compte.size();) {
      const ssize_t n = ::write(tube[1], compte.data() + ecrits, compte.size() - ecrits);
      if (n <= 0) break;
      ecrits += static_cast<std::size_t>(n);
    }
    ::close(tube[1]);
    std::_Exit(0);  // nothing of the test program's own ending runs twice
  }
  ::close(tube[1]);
  const auto fin = std::chrono::steady_clock::now() + limite;
  std::string compte;
  bool aTemps = true;
  char tampon[4096];
  for (;;) {
    const auto reste = std::chrono::duration_cast<std::chrono::milliseconds>(
        fin - std::chrono::steady_clock::now());
    pollfd attente{tube[0], POLLIN, 0};
    const int p = ::poll(&attente, 1, static_cast<int>(std::max<long long>(reste.count(), 0)));
    if (p < 0 && errno == EINTR) continue;
    if (p == 0) {
      aTemps = false;
      break;
    }
    const ssize_t n = p < 0 ? -1 : ::read(tube[0], tampon, sizeof tampon);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    compte.append(tampon, static_cast<std::size_t>(n));
  }
  ::close(tube[0]);
  int etat = 0;
  if (aTemps) aTemps = processus_fils::AttendFin(fils, fin, etat);
  if (!aTemps) {
    ::kill(fils, SIGKILL);
    while (::waitpid(fils, &etat, 0) < 0 && errno == EINTR) {
    }
    return compte + "le processus n'a pas fini dans le temps imparti (" +
           std::to_string(limite.count()) + " s) : arrêté";
  }
  if (WIFSIGNALED(etat))
    return compte + "le processus a été arrêté par le signal " + std::to_string(WTERMSIG(etat)) +
           " (" + ::strsignal(WTERMSIG(etat)) + ")";
  if (!WIFEXITED(etat) || WEXITSTATUS(etat) != 0)
    return compte + "le processus s'est terminé avec le code " + std::to_string(WEXITSTATUS(etat));
  return compte;
}
