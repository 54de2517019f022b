// A piece of a test run in a child process (fork), for what must not touch the test program:
// a file-size limit, a signal's default action, another user. The child runs `travail` and
// hands back what went wrong ("" when nothing did); a child ended by a signal says which.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <exception>
#include <functional>
#include <string>

inline std::string DansUnProcessusFils(const std::function<std::string()>& travail) {
  int tube[2];
  if (::pipe(tube) != 0) return "pipe impossible";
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
  std::string compte;
  char tampon[4096];
  for (ssize_t n; (n = ::read(tube[0], tampon, sizeof tampon)) != 0;) {
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    compte.append(tampon, static_cast<std::size_t>(n));
  }
  ::close(tube[0]);
  int etat = 0;
  while (::waitpid(fils, &etat, 0) < 0 && errno == EINTR) {
  }
  if (WIFSIGNALED(etat))
    return compte + "le processus a été arrêté par le signal " + std::to_string(WTERMSIG(etat)) +
           " (" + ::strsignal(WTERMSIG(etat)) + ")";
  if (!WIFEXITED(etat) || WEXITSTATUS(etat) != 0)
    return compte + "le processus s'est terminé avec le code " + std::to_string(WEXITSTATUS(etat));
  return compte;
}
