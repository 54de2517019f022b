// Time of one save of the exercise record in the user's data folder (the path prepared, then the
// record's head written) when the folder rule must ask who is in a group: a machine of 50 000
// accounts and 10 000 groups. Three homes of alice's: 700 (no folder open to a group, the rule
// asks nothing), 775 of her own group (the home alone open to it), and every folder 775 under
// umask 002 (each folder made open to her group). The rule reads the databases when a judgment
// first asks of a group, unless their files are as at the last read: the all-775 save must stay
// within twice the 700 one. Counters: the time of the first save after the password file
// changed (premiere_ms), reads of /etc/passwd and /etc/group in that save and in the next one
// (opens of the files), and of /etc/passwd in the two judgments of the printouts' folder that a
// PDF makes (before and after its folders are made) after the file changed again.
//
// Each home runs in a child process of its own, as alice, with the benchmark's own password and
// group databases bound over /etc/passwd and /etc/group in a mount namespace of its own: the
// super-user only. The parent asks the child for one save at a time and takes the time the child
// measured (manual time: the fork and the set-up are not counted).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sched.h>
#include <stdlib.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "plateforme/dossiers_utilisateur.h"
#include "plateforme/enregistrements.h"

namespace fs = std::filesystem;

namespace {

constexpr int kComptes = 50000, kGroupes = 10000;
constexpr uid_t kAlice = 60001;

// The databases: root, 49 999 other accounts each with a group of its own number among the
// 10 000 (three members each, named), alice last, her group naming no one.
void EcritBases(const fs::path& dossier) {
  std::ofstream passwd(dossier / "passwd"), group(dossier / "group");
  passwd << "root:x:0:0:root:/root:/bin/sh\n";
  group << "root:x:0:\n";
  for (int i = 1; i < kComptes; ++i)
    passwd << "compte" << i << ":x:" << 100000 + i << ':' << 200000 + i % kGroupes
           << "::/nonexistent:/usr/sbin/nologin\n";
  for (int g = 0; g < kGroupes - 1; ++g) {
    group << "groupe" << g << ":x:" << 200000 + g << ":";
    for (int m = 0; m < 3; ++m) group << (m ? "," : "") << "compte" << 1 + (g * 7 + m * 1237) % (kComptes - 1);
    group << '\n';
  }
  passwd << "alice:x:60001:60001::/nonexistent:/bin/sh\n";
  group << "alice:x:60001:\n";
}

enum Maison { k700, k775, kTout775 };

// In the child, as root: the databases bound, the home made, then alice. Empty, or what failed.
std::string Prepare(const fs::path& racine, Maison maison) {
  if (::unshare(CLONE_NEWNS) != 0) return std::string("unshare : ") + std::strerror(errno);
  // Nothing bound here is seen from the machine's namespace.
  if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
    return std::string("/ privé : ") + std::strerror(errno);
  for (const char* f : {"passwd", "group"})
    if (::mount((racine / f).c_str(), (fs::path("/etc") / f).c_str(), nullptr, MS_BIND, nullptr) != 0)
      return std::string("/etc/") + f + " : " + std::strerror(errno);
  const fs::path home = racine / "maison";
  fs::create_directory(home);
  if (::chown(home.c_str(), kAlice, kAlice) != 0) return std::string("chown : ") + std::strerror(errno);
  fs::permissions(home, maison == k700 ? fs::perms::owner_all
                                       : fs::perms::owner_all | fs::perms::group_all |
                                             fs::perms::others_read | fs::perms::others_exec);
  ::umask(maison == kTout775 ? 002 : 022);
  ::setenv("HOME", home.c_str(), 1);
  ::unsetenv("XDG_DATA_HOME");
  if (::setgroups(0, nullptr) != 0 || ::setgid(kAlice) != 0 || ::setuid(kAlice) != 0)
    return "changement d'utilisateur impossible";
  plateforme::FixeDossierProgramme(racine / "programme");
  plateforme::FixeDossierProgrammeInscriptible(false);
  return "";
}

// One save of the exercise record, as the exercise window saves it; empty, or why it failed.
std::string Enregistre() {
  const auto chemin = plateforme::PrepareCheminModifiable("\\Images et fichiers Pack 3\\Pratique.dat");
  if (!chemin) return chemin.Erreur().message;
  static const std::uint8_t kDebut[] = {'e', 'n', 'r', 'e', 'g'};
  if (const auto e = plateforme::RemplaceDebutFichier(*chemin, kDebut)) return e->message;
  return "";
}

// The two judgments of the printouts' folder that a PDF makes; empty, or the refusal.
std::string JugeImpressions() {
  for (int i = 0; i < 2; ++i)
    if (const auto d = plateforme::DossierImpressionsUtilisateur(); !d) return d.refus;
  return "";
}

// Opens of the two files while `travail` runs, counted by inotify.
std::string CompteLectures(const fs::path& racine, const std::function<std::string()>& travail,
                           double& passwd, double& group) {
  const int i = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (i < 0) return "inotify";
  const int p = ::inotify_add_watch(i, (racine / "passwd").c_str(), IN_OPEN);
  const int g = ::inotify_add_watch(i, (racine / "group").c_str(), IN_OPEN);
  std::string refus = travail();
  passwd = group = 0;
  alignas(inotify_event) char tampon[4096];
  for (ssize_t n; (n = ::read(i, tampon, sizeof tampon)) > 0;)
    for (char* e = tampon; e < tampon + n;) {
      const auto* ev = reinterpret_cast<const inotify_event*>(e);
      if (ev->wd == p) ++passwd;
      else if (ev->wd == g) ++group;
      e += sizeof(inotify_event) + ev->len;
    }
  ::close(i);
  return refus;
}

void BM_EnregistrementDansLeDossierDeDonnees(benchmark::State& etat) {
  if (::geteuid() != 0) {
    etat.SkipWithError("needs the super-user: a mount namespace and alice's account");
    return;
  }
  const auto maison = static_cast<Maison>(etat.range(0));
  etat.SetLabel(maison == k700 ? "HOME 700" : maison == k775 ? "HOME 775" : "tout 775, umask 002");
  std::string modele = (fs::temp_directory_path() / "veltaris-banc-XXXXXX").string();
  if (!::mkdtemp(modele.data())) {
    etat.SkipWithError("mkdtemp");
    return;
  }
  const fs::path racine = modele;
  fs::permissions(racine, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
  EcritBases(racine);
  fs::create_directories(racine / "programme" / "Images et fichiers Pack 3");
  std::ofstream(racine / "programme" / "Images et fichiers Pack 3" / "Pratique.dat") << "installé";
  // The password database's module loaded here, before the fork, as any lookup loads it.
  (void)::getpwuid(0);

  int demande[2], reponse[2];
  if (::pipe2(demande, O_CLOEXEC) != 0 || ::pipe2(reponse, O_CLOEXEC) != 0) {
    etat.SkipWithError("pipe");
    return;
  }
  const pid_t fils = ::fork();
  if (fils == 0) {
    ::close(demande[1]);
    ::close(reponse[0]);
    // Each answer: the seconds of one save (negative: failed), then at the end the counts.
    const auto repond = [&](double x) { return ::write(reponse[1], &x, sizeof x) == sizeof x; };
    std::string refus = Prepare(racine, maison);
    if (refus.empty()) refus = Enregistre();  // the first: the folders made and the copy
    // The folders of a home in use: its configuration folder, the printouts' made by a PDF.
    if (refus.empty())
      refus = plateforme::FaitDossiers(racine / "maison" / ".config").cause.value_or("");
    if (refus.empty())
      refus = plateforme::FaitDossiers(racine / "maison" / "Documents" / "Veltaris" / "Impressions")
                  .cause.value_or("");
    if (!refus.empty()) {
      std::fprintf(stderr, "%s\n", refus.c_str());
      repond(-1);
      std::_Exit(1);
    }
    repond(0);  // ready: the databases read once, their times now the parent's to change
    char c;
    while (::read(demande[0], &c, 1) == 1) {
      if (c == 'c') {  // the parent changed the password file's times before asking
        double passwd = 0, group = 0, passwdSuivante = 0, groupSuivante = 0;
        refus = CompteLectures(racine, Enregistre, passwd, group);
        if (refus.empty()) refus = CompteLectures(racine, Enregistre, passwdSuivante, groupSuivante);
        if (!refus.empty()) std::fprintf(stderr, "%s\n", refus.c_str());
        repond(refus.empty() ? passwd : -1);
        repond(group);
        repond(passwdSuivante);
        continue;
      }
      if (c == 'p') {  // likewise
        double passwdPdf = 0, groupPdf = 0;
        refus = CompteLectures(racine, JugeImpressions, passwdPdf, groupPdf);
        if (!refus.empty()) std::fprintf(stderr, "%s\n", refus.c_str());
        repond(refus.empty() ? passwdPdf : -1);
        continue;
      }
      const auto debut = std::chrono::steady_clock::now();
      refus = Enregistre();
      const std::chrono::duration<double> duree = std::chrono::steady_clock::now() - debut;
      if (!refus.empty()) std::fprintf(stderr, "%s\n", refus.c_str());
      if (!repond(refus.empty() ? duree.count() : -1)) break;
    }
    std::_Exit(0);
  }
  ::close(demande[0]);
  ::close(reponse[1]);
  const auto demandeUn = [&](char c, double& x) {
    return ::write(demande[1], &c, 1) == 1 && ::read(reponse[0], &x, sizeof x) == sizeof x && x >= 0;
  };
  // The password file as an administrator's edit leaves it: new times (each change its own).
  long changements = 0;
  const auto change = [&] {
    const struct timespec temps[2] = {{0, UTIME_NOW}, {1000000000 + ++changements, 0}};
    return ::utimensat(AT_FDCWD, (racine / "passwd").c_str(), temps, 0) == 0;
  };
  double pret = -1, premiere = 0;
  if (::read(reponse[0], &pret, sizeof pret) != sizeof pret || pret < 0 || !change() ||
      !demandeUn('e', premiere)) {
    etat.SkipWithError("la première sauvegarde a échoué (voir stderr)");
    ::close(demande[1]);
    ::waitpid(fils, nullptr, 0);
    return;
  }
  etat.counters["premiere_ms"] = premiere * 1000;
  for (auto _ : etat) {
    double secondes = 0;
    if (!demandeUn('e', secondes)) {
      etat.SkipWithError("la sauvegarde a échoué (voir stderr)");
      break;
    }
    etat.SetIterationTime(secondes);
  }
  double passwd = 0, group = 0, passwdSuivante = 0, passwdPdf = 0;
  if (change() && demandeUn('c', passwd) && ::read(reponse[0], &group, sizeof group) == sizeof group &&
      ::read(reponse[0], &passwdSuivante, sizeof passwdSuivante) == sizeof passwdSuivante &&
      change() && demandeUn('p', passwdPdf)) {
    etat.counters["lectures_passwd"] = passwd;
    etat.counters["lectures_group"] = group;
    etat.counters["lectures_passwd_suivante"] = passwdSuivante;
    etat.counters["lectures_passwd_pdf"] = passwdPdf;
  }
  ::close(demande[1]);
  int statut = 0;
  ::waitpid(fils, &statut, 0);
  ::close(reponse[0]);
  std::error_code e;
  fs::remove_all(racine, e);
}
BENCHMARK(BM_EnregistrementDansLeDossierDeDonnees)
    ->Arg(k700)
    ->Arg(k775)
    ->Arg(kTout775)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
