// The expression evaluator on arbitrary text. Malformed text and arithmetic
// faults must come back as the front end's own exceptions, and a value that
// comes back must be finite: anything else (a crash, another exception type,
// an infinity or NaN handed to a numeric field) is a fault. Text without a
// "." or "," must evaluate the same whichever decimal separator is in force,
// since intermediate results are written back as text with that separator.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "DecimalSeparator.h"
#include "Exceptions.h"
#include "Evaluator.h"

namespace {

struct Outcome {
    bool ok = false;
    long double value = 0;
    std::string error;
};

Outcome evaluate(std::string_view text, char separator) {
    axilo::DecimalSeparatorScope scope(separator);
    Outcome out;
    try {
        out.value = axilo::Evaluator::Evaluate(text);
        out.ok = true;
        if (!std::isfinite(out.value)) {
            std::fprintf(stderr, "Evaluate gave a non-finite value\n");
            std::abort();
        }
    } catch (const axilo::EAssignError& e) {
        out.error = e.Message();
        if (out.error.rfind("Entry could not be evaluated:\r", 0) != 0) {
            std::fprintf(stderr, "EAssignError without its heading: %s\n", e.what());
            std::abort();
        }
    } catch (const axilo::EMathError& e) {
        out.error = e.Message();
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Outcome point = evaluate(text, '.');
    const Outcome comma = evaluate(text, ',');
    if (text.find_first_of(".,") == std::string_view::npos &&
        (point.ok != comma.ok || point.value != comma.value || point.error != comma.error)) {
        std::fprintf(stderr, "separator changes the result: '.' %s %Lg, ',' %s %Lg\n",
                     point.error.c_str(), point.value, comma.error.c_str(), comma.value);
        std::abort();
    }
    return 0;
}
