// Loaded by the loader tests. The call counter shows whether the library
// was unloaded: a fresh load starts it at zero again.
#include <cstdint>

namespace {
int calls = 0;
}

extern "C" std::int32_t TestEntry(std::int32_t x)
{
    return x * 2 + 1;
}

extern "C" int TestCalls()
{
    return ++calls;
}
