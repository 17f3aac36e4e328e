// The program-wide decimal separator used to write and read numbers shown to
// the user. It starts as the user's locale separator; code that exchanges
// files with the engine switches it to "." for the duration and puts it back.
#pragma once

namespace axilo {

// The separator in force.
char DecimalSeparator();
void SetDecimalSeparator(char separator);

// The decimal separator of the user's locale (LC_ALL / LC_NUMERIC / LANG);
// "." when the locale cannot be read or uses a separator of several bytes.
char LocaleDecimalSeparator();

// Sets the separator for the lifetime of the object and restores the one
// that was in force before, also when leaving by an exception.
class DecimalSeparatorScope {
public:
    explicit DecimalSeparatorScope(char separator);
    ~DecimalSeparatorScope();
    DecimalSeparatorScope(const DecimalSeparatorScope&) = delete;
    DecimalSeparatorScope& operator=(const DecimalSeparatorScope&) = delete;

private:
    char saved_;
};

}  // namespace axilo
