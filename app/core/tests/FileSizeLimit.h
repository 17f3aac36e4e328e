// A lowered file-size limit for the tests of runs that cannot write their
// results: while it lives, a write beyond the limit fails with EFBIG
// (SIGXFSZ ignored), as a write on a full drive fails, with no full drive
// and no root needed.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace axilo::test {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : handler_(std::signal(SIGXFSZ, SIG_IGN))
    {
        saved_ = getrlimit(RLIMIT_FSIZE, &old_) == 0;
        rlimit lower = old_;
        lower.rlim_cur = bytes;
        lowered_ = saved_ && setrlimit(RLIMIT_FSIZE, &lower) == 0;
    }
    ~FileSizeLimit()
    {
        if (saved_)
            setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, handler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool Lowered() const { return lowered_; }

private:
    void (*handler_)(int);
    rlimit old_{};
    bool saved_ = false;
    bool lowered_ = false;
};

}  // namespace axilo::test
