#pragma once

#include <csignal>
#include <sys/resource.h>

// A full disk without root: while it lives, this process cannot make a file grow past `octets`
// bytes. SIGXFSZ is ignored meanwhile, so that a write past the limit fails with EFBIG instead
// of ending the process; both are put back afterwards.
class LimiteTaille {
  public:
    explicit LimiteTaille(rlim_t octets) {
        getrlimit(RLIMIT_FSIZE, &avant_);
        ancien_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite = avant_;
        limite.rlim_cur = octets;
        setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~LimiteTaille() {
        setrlimit(RLIMIT_FSIZE, &avant_);
        std::signal(SIGXFSZ, ancien_);
    }
    LimiteTaille(const LimiteTaille&) = delete;
    LimiteTaille& operator=(const LimiteTaille&) = delete;

  private:
    rlimit avant_{};
    void (*ancien_)(int) = SIG_DFL;
};
