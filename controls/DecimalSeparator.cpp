#include "DecimalSeparator.h"

#include <atomic>
#include <locale>
#include <stdexcept>

namespace axilo {

namespace {

std::atomic<char>& Current()
{
    static std::atomic<char> separator{LocaleDecimalSeparator()};
    return separator;
}

}  // namespace

char LocaleDecimalSeparator()
{
    try {
        const std::locale user("");
        const char c = std::use_facet<std::numpunct<char>>(user).decimal_point();
        // A byte of a multi-byte separator is no usable separator.
        if (static_cast<unsigned char>(c) < 0x80 && c > ' ')
            return c;
    } catch (const std::runtime_error&) {
        // Unknown locale name in the environment.
    }
    return '.';
}

char DecimalSeparator() { return Current().load(); }

void SetDecimalSeparator(char separator) { Current().store(separator); }

DecimalSeparatorScope::DecimalSeparatorScope(char separator) : saved_(DecimalSeparator())
{
    SetDecimalSeparator(separator);
}

DecimalSeparatorScope::~DecimalSeparatorScope() { SetDecimalSeparator(saved_); }

}  // namespace axilo
