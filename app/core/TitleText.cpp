#include "TitleText.h"

#include <QStringDecoder>

#include <array>

namespace axilo {

namespace {

// Windows-1252 0x80..0x9F; every other byte is the Latin-1 code point.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

}  // namespace

QString FromWindows1252(std::string_view Bytes)
{
    QString text;
    text.reserve(static_cast<qsizetype>(Bytes.size()));
    for (const char c : Bytes) {
        const auto b = static_cast<unsigned char>(c);
        text += QChar(b >= 0x80 && b <= 0x9F ? kHighControls[b - 0x80] : char16_t(b));
    }
    return text;
}

QString DecodeTitleLine(std::string_view Bytes)
{
    // Stateless: a sequence cut at the end of the line is an error too. A
    // leading byte-order mark (an editor's mark of a UTF-8 file) is dropped.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(QByteArrayView(Bytes.data(), static_cast<qsizetype>(Bytes.size())));
    if (!utf8.hasError())
        return text;
    return FromWindows1252(Bytes);
}

}  // namespace axilo
