// A nearly full file system for one test: no file of the process may grow past `octets` while
// this object lives (RLIMIT_FSIZE). A write past it fails with EFBIG instead of ending the
// process (SIGXFSZ ignored meanwhile).
#pragma once

#include <signal.h>
#include <sys/resource.h>

class LimiteTailleFichiers {
 public:
  explicit LimiteTailleFichiers(rlim_t octets) {
    getrlimit(RLIMIT_FSIZE, &avant_);
    signalAvant_ = signal(SIGXFSZ, SIG_IGN);
    rlimit limite = avant_;
    limite.rlim_cur = octets;
    setrlimit(RLIMIT_FSIZE, &limite);
  }
  ~LimiteTailleFichiers() {
    setrlimit(RLIMIT_FSIZE, &avant_);
    signal(SIGXFSZ, signalAvant_);
  }
  LimiteTailleFichiers(const LimiteTailleFichiers&) = delete;
  LimiteTailleFichiers& operator=(const LimiteTailleFichiers&) = delete;

 private:
  rlimit avant_{};
  sighandler_t signalAvant_ = SIG_DFL;
};
