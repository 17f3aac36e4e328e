// The library's only export, under both names the callers look for.
#include <cstdint>

#include "run_control.h"

extern "C" __attribute__((visibility("default"))) int32_t IAXILO(int32_t arg) {
    // No C++ exception may cross into the caller.
    return axilo::guardedEntry([arg] { return axilo::runEngine(arg, axilo::systemLocalTime); });
}

extern "C" __attribute__((visibility("default"))) int32_t IAXILO_alias(int32_t arg) __asm__("_IAXILO");
extern "C" int32_t IAXILO_alias(int32_t arg) {
    return IAXILO(arg);
}
