// A test's child process run as another account, which reads only what the test gave it.
#pragma once

#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "tests/commun/chemins_essai.h"
#include "tests/commun/disque_plein.h"

// In a child process of a test run by root: becomes the account `uid` (group `gid`, no other
// group), in a mount namespace of its own where the checkout (the sources, and the test programs'
// folder with its data) is an empty folder closed to it, as when the project is cloned into a home
// in 700 or a folder of mktemp -d. So the child finds only what the test put for that account in
// a folder it can read (CopieLisibleParTous), wherever the checkout lies. Run by another user, it
// does nothing: the child is then the user who owns the checkout. Where root may not mount (a
// container without CAP_SYS_ADMIN), the checkout stays in view. Its fault, "" when none.
inline std::string DevientLeCompte(uid_t uid, gid_t gid) {
  if (::geteuid() != 0) return "";
  if (DroitDeMonter()) {
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
      return std::string("espace de montage du fils impossible\u00A0: ") + std::strerror(errno);
    // The programs' folder first: it may lie in the sources, which hide it once covered.
    for (const std::string& dossier : {essai::DossierProgrammes(), essai::DossierSources()}) {
      std::error_code e;
      if (!std::filesystem::is_directory(dossier, e)) continue;  // out of this child's view already
      if (::mount("tmpfs", dossier.c_str(), "tmpfs", MS_RDONLY, "mode=0700,size=4k") != 0)
        return "«\u00A0" + dossier + "\u00A0» impossible à cacher\u00A0: " + std::strerror(errno);
    }
  }
  if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
    return "changement d'utilisateur impossible";
  return "";
}
