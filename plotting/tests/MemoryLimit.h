// Tests where memory is short: the address space (ulimit -v) lowered for a
// while, so that an allocation fails as it would on a machine without the
// memory.
#pragma once

#include <cstdio>

#include <sys/resource.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define AXILO_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define AXILO_ADDRESS_SANITIZER 1
#endif
#endif

namespace axilo::test {

// For its lifetime the address space is what the process holds plus Room.
class MemoryLimit {
public:
    explicit MemoryLimit(long long Room)
    {
        if (::getrlimit(RLIMIT_AS, &saved_) != 0)
            return;
        long long pages = 0;
        if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(f, "%lld", &pages) != 1)
                pages = 0;
            std::fclose(f);
        }
        rlimit lowered = saved_;
        lowered.rlim_cur = static_cast<rlim_t>(pages * ::sysconf(_SC_PAGESIZE) + Room);
        active_ = pages > 0 && ::setrlimit(RLIMIT_AS, &lowered) == 0;
    }
    ~MemoryLimit()
    {
        if (active_)
            ::setrlimit(RLIMIT_AS, &saved_);
    }
    MemoryLimit(const MemoryLimit&) = delete;
    MemoryLimit& operator=(const MemoryLimit&) = delete;
    bool Active() const { return active_; }

private:
    rlimit saved_{};
    bool active_ = false;
};

}  // namespace axilo::test
