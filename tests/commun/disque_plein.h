// A full disk for one test: a small memory file system mounted over a folder, then filled to its
// last byte, so that a write into it fails with ENOSPC as on a real full disk. Mounting needs the
// right to (the tests run as root); when it is refused, Monte() is false and says why.
#pragma once

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

class DisquePlein {
 public:
  // A file system of `octets` over `dossier` (created if needed).
  explicit DisquePlein(const std::filesystem::path& dossier, std::size_t octets = 256 * 1024)
      : dossier_(dossier) {
    std::filesystem::create_directories(dossier_);
    const std::string options = "size=" + std::to_string(octets);
    if (::mount("tmpfs", dossier_.c_str(), "tmpfs", 0, options.c_str()) == 0)
      monte_ = true;
    else
      refus_ = std::strerror(errno);
  }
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
