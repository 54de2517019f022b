// A full disk for one test: a small memory file system mounted over a folder, then filled to its
// last byte, so that a write into it fails with ENOSPC as on a real full disk. Mounting needs the
// right to (the tests run as root) and a mount namespace of the test program's own; without
// either, Monte() is false and says why. A program that holds the right and has no namespace of
// its own (its main did not prepare one) fails the test: only a user without the right skips it.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Why the test program has no mount namespace of its own; empty when it has one.
inline std::string& RefusEspaceDeMontage() {
  static std::string refus = "PrepareEspaceDeMontage() was not called";
  return refus;
}

// Gives the test program a mount namespace of its own, every mount in it private: what a test
// mounts is never seen outside, and goes away with the program however it ends (a SIGKILL between
// the mount and the unmount included). Called first thing in main: unshare moves only the
// calling thread into the new namespace (and the threads it starts afterwards); a thread that Qt
// or the sanitizers started before stays in the machine's.
inline void PrepareEspaceDeMontage() {
  if (::unshare(CLONE_NEWNS) != 0) {
    RefusEspaceDeMontage() = std::string("unshare(CLONE_NEWNS): ") + std::strerror(errno);
    return;
  }
  // Without this, mounts made here would still reach the machine's namespace through the shared
  // peer groups of "/".
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
    RefusEspaceDeMontage() = std::string("making \"/\" private: ") + std::strerror(errno);
    return;
  }
  RefusEspaceDeMontage().clear();
}

// True when the process may mount file systems: CAP_SYS_ADMIN among its effective capabilities,
// which root holds unless a container took it away.
inline bool DroitDeMonter() {
  std::ifstream etat("/proc/self/status");
  for (std::string ligne; std::getline(etat, ligne);)
    if (ligne.rfind("CapEff:", 0) == 0)
      return (std::stoull(ligne.substr(7), nullptr, 16) >> CAP_SYS_ADMIN) & 1;
  return false;
}

class DisquePlein {
 public:
  // A file system of `octets` over `dossier` (created if needed).
  explicit DisquePlein(const std::filesystem::path& dossier, std::size_t octets = 256 * 1024)
      : dossier_(dossier) {
    if (!RefusEspaceDeMontage().empty()) {
      refus_ = "no mount namespace of the test's own: " + RefusEspaceDeMontage();
      // Where mounting is allowed, the namespace could have been had: a fault of the test
      // program, not a machine that forbids it (the test would otherwise skip unseen).
      if (DroitDeMonter()) ADD_FAILURE() << refus_;
      return;
    }
    std::filesystem::create_directories(dossier_);
    const std::string options = "size=" + std::to_string(octets);
    if (::mount("tmpfs", dossier_.c_str(), "tmpfs", 0, options.c_str()) == 0)
      monte_ = true;
    else
      refus_ = std::strerror(errno);
  }
  // Unmounted for the folder to be removed; the namespace would drop it anyway at the end.
  ~DisquePlein() {
    if (monte_) ::umount2(dossier_.c_str(), MNT_DETACH);
  }
  DisquePlein(const DisquePlein&) = delete;
  DisquePlein& operator=(const DisquePlein&) = delete;

  bool Monte() const { return monte_; }
  const std::string& Refus() const { return refus_; }

  // Fills what room is left with the file "bourrage"; true when the disk is full.
  bool Remplit() {
    const int fd = ::open((dossier_ / "bourrage").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd < 0) return false;
    const std::vector<char> bloc(4096, '\0');
    int erreur = 0;
    for (;;) {
      const ssize_t n = ::write(fd, bloc.data(), bloc.size());
      if (n < 0) {
        erreur = errno;
        break;
      }
      // The last block may go in short: the next write says there is no room.
    }
    ::close(fd);
    return erreur == ENOSPC;
  }

 private:
  std::filesystem::path dossier_;
  bool monte_ = false;
  std::string refus_;
};
