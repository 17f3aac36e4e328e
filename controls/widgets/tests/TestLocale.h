// The locale a widget test depends on, stated by the test, so that it passes
// whatever locale the caller's shell has (the application object takes the
// C library's locale from the environment). For the life of the object the
// C library's locale (LC_ALL: its number text and the language of system
// messages), Qt's default locale and the program's decimal separator are
// those of one locale; the earlier ones come back after. The default "C" is
// the point locale, in which a test types and expects "2.5".
#pragma once

#include "DecimalSeparator.h"

#include <QLocale>
#include <QString>

#include <clocale>
#include <optional>
#include <string>

namespace axilo::test {

class TestLocale {
public:
    // A locale that is not installed changes nothing and leaves Ok() false.
    explicit TestLocale(const char* Name = "C") : saved_(std::setlocale(LC_ALL, nullptr))
    {
        if (!std::setlocale(LC_ALL, Name))
            return;
        // As the program reads the user's separator: one byte, else a point.
        const char* point = std::localeconv()->decimal_point;
        const unsigned char c = static_cast<unsigned char>(point[0]);
        separator_.emplace(c > ' ' && c < 0x80 && point[1] == 0 ? point[0] : '.');
        QLocale::setDefault(QLocale(QString::fromLatin1(Name)));
    }
    ~TestLocale()
    {
        std::setlocale(LC_ALL, saved_.c_str());
        QLocale::setDefault(savedQt_);
    }
    TestLocale(const TestLocale&) = delete;
    TestLocale& operator=(const TestLocale&) = delete;

    bool Ok() const { return separator_.has_value(); }

private:
    std::string saved_;
    QLocale savedQt_;
    std::optional<DecimalSeparatorScope> separator_;
};

}  // namespace axilo::test
