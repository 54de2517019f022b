// Watches folders for what is made in them (inotify): every name created or moved in while the
// watch lives, even one removed again at once (a temporary file written and then taken away),
// which a look at the folder afterwards would never see.
#pragma once

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

class TemoinDossiers {
 public:
  TemoinDossiers() : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (fd_ < 0) refus_ = std::string("inotify_init1: ") + std::strerror(errno);
  }
  ~TemoinDossiers() {
    if (fd_ >= 0) ::close(fd_);
  }
  TemoinDossiers(const TemoinDossiers&) = delete;
  TemoinDossiers& operator=(const TemoinDossiers&) = delete;

  // Watches one more folder.
  void Surveille(const std::filesystem::path& dossier) {
    if (fd_ >= 0 && ::inotify_add_watch(fd_, dossier.c_str(), IN_CREATE | IN_MOVED_TO) < 0)
      refus_ = "inotify_add_watch " + dossier.string() + ": " + std::strerror(errno);
  }
  // Why the folders cannot be watched; empty when they are.
  const std::string& Refus() const { return refus_; }

  // The names made in the watched folders since the last call (the events are queued by the
  // calls that made them, so they are all there when those calls have returned).
  std::vector<std::string> Crees() {
    std::vector<std::string> noms;
    alignas(inotify_event) char tampon[16 * (sizeof(inotify_event) + NAME_MAX + 1)];
    for (;;) {
      const ssize_t n = fd_ < 0 ? -1 : ::read(fd_, tampon, sizeof tampon);
      if (n <= 0) break;
      for (ssize_t i = 0; i < n;) {
        const auto* e = reinterpret_cast<const inotify_event*>(tampon + i);
        if (e->len > 0) noms.emplace_back(e->name);
        if (e->mask & IN_Q_OVERFLOW) noms.emplace_back("(events lost)");
        i += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
      }
    }
    return noms;
  }

 private:
  int fd_;
  std::string refus_;
};
