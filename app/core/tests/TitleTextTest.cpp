#include "TitleText.h"

#include <QStringDecoder>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using axilo::DecodeTitleLine;
using axilo::FromWindows1252;

TEST(TitleText, TitleLinesAreUtf8WhenValidElseWindows1252)
{
    struct Case {
        const char* what;
        std::string bytes;
        QString text;
    };
    const std::vector<Case> cases = {
        {"plain ASCII", "Pier 3, north", QStringLiteral("Pier 3, north")},
        {"Windows-1252: degree sign B0, u umlaut FC", "45\xB0 Pfahl M\xFCller", QString::fromUtf8("45° Pfahl Müller")},
        {"the same title in UTF-8", "45\xC2\xB0 Pfahl M\xC3\xBCller", QString::fromUtf8("45° Pfahl Müller")},
        {"Windows-1252 euro 80, dash 96, quotes 93 94", "\x80 5 \x96 \x93x\x94", QString::fromUtf8("€ 5 – “x”")},
        {"UTF-8 of three and four bytes", "\xE2\x82\xAC \xF0\x9F\x8C\x89", QString::fromUtf8("€ 🌉")},
        // A UTF-8 sequence cut at the line's end is not UTF-8: C3 is Ã.
        {"a cut sequence", "M\xC3", QString::fromUtf8("MÃ")},
        // An overlong form (C0 AF) is not valid UTF-8 either.
        {"an overlong form", "a\xC0\xAF", QString::fromUtf8("aÀ¯")},
        {"a leading byte-order mark is the file's, not the title's", "\xEF\xBB\xBFPier", QStringLiteral("Pier")},
        {"empty", "", QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DecodeTitleLine(c.bytes), c.text);
    }
}

TEST(TitleText, Windows1252TableAgreesWithIcu)
{
    // The undefined bytes map to the control characters of the same number.
    EXPECT_EQ(FromWindows1252("\x81\x8D\x8F\x90\x9D"), QString::fromUtf16(u"\u0081\u008D\u008F\u0090\u009D"));
    EXPECT_EQ(FromWindows1252("\x9F\xA0\xFF\x7F"), QString::fromUtf16(u"\u0178\u00A0\u00FF\u007F"));

    // Every byte against ICU's code page, where Qt was built with it.
    QStringDecoder icu("windows-1252");
    if (!icu.isValid())
        GTEST_SKIP() << "Qt has no ICU code pages here";
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    const QString expected = icu(QByteArrayView(all.data(), static_cast<qsizetype>(all.size())));
    ASSERT_FALSE(icu.hasError());
    const QString decoded = FromWindows1252(all);
    ASSERT_EQ(decoded.size(), 256);
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(decoded[b].unicode(), expected[b].unicode()) << "byte " << b;
}

}  // namespace
