// Exception classes shared by the front end. Every failure the user may see
// is one of these; the message is what the information box shows ("\r"
// marks a line break, see InfoBox.h).
#pragma once

#include <stdexcept>
#include <string>

namespace axilo {

// Root of all front-end exceptions: an error with a message.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
};

// Raised by Checks::Check when no exception class is given.
class EAssertionFailed : public Exception { public: using Exception::Exception; };

// A text that is no number where one was required.
class EConvertError : public Exception { public: using Exception::Exception; };

// Out-of-range index of a list.
class EListError : public Exception { public: using Exception::Exception; };

// An enumeration value that names no item.
class ERangeError : public Exception { public: using Exception::Exception; };

// An accessor of one column kind used on a column of another kind.
class EInvalidCast : public Exception { public: using Exception::Exception; };

// A column definition stream that ends early or holds an unexpected value.
class EReadError : public Exception { public: using Exception::Exception; };

// Input/output and file-format errors (the word reader).
class EInOutError : public Exception { public: using Exception::Exception; };

// Malformed numeric entry; the message begins "Entry could not be evaluated:".
class EAssignError : public Exception { public: using Exception::Exception; };

// Arithmetic faults. They are never turned into silent infinities or NaNs.
class EMathError : public Exception { public: using Exception::Exception; };
class EZeroDivide : public EMathError { public: using EMathError::EMathError; };
class EInvalidOp : public EMathError { public: using EMathError::EMathError; };
class EOverflow : public EMathError { public: using EMathError::EMathError; };

// Library loader family; callers catch EDLLError for all of them.
class EDLLError : public Exception { public: using Exception::Exception; };
class EInitError : public EDLLError { public: using EDLLError::EDLLError; };
class EFileNotFoundError : public EDLLError { public: using EDLLError::EDLLError; };
class EDLLNotOpenError : public EDLLError { public: using EDLLError::EDLLError; };

// Checks of the numeric edit: value not integral, below the lower limit,
// above the upper limit.
class EIntError : public Exception { public: using Exception::Exception; };
class EMinError : public Exception { public: using Exception::Exception; };
class EMaxError : public Exception { public: using Exception::Exception; };

// Messages of the arithmetic faults.
inline constexpr const char* kDivisionByZeroMessage = "Division by zero";
inline constexpr const char* kInvalidOpMessage = "Invalid floating point operation";
inline constexpr const char* kOverflowMessage = "Floating point overflow";

}  // namespace axilo
