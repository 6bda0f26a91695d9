#pragma once
// While alive, no process write may make a file larger than `bytes` (RLIMIT_FSIZE, with
// SIGXFSZ ignored, so the write just fails): simulates a full disk, even for root.

#include <csignal>
#include <sys/resource.h>

class LimiteGravacao {
public:
    explicit LimiteGravacao(rlim_t bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &anterior_);
        rlimit limite = anterior_;
        limite.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~LimiteGravacao() { setrlimit(RLIMIT_FSIZE, &anterior_); }
    LimiteGravacao(const LimiteGravacao&) = delete;
    LimiteGravacao& operator=(const LimiteGravacao&) = delete;

private:
    rlimit anterior_{};
};
