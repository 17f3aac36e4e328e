// Small helpers of the project tests: file text in and out, and projects
// filled with every soil type.
#pragma once

#include "ColumnTypes.h"
#include "ProgramData.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>

#include <string>
#include <vector>

namespace axilo::test {

inline std::string ReadText(const QString& Path)
{
    QFile f(Path);
    if (!f.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return f.readAll().toStdString();
}

inline void WriteText(const QString& Path, const std::string& Text)
{
    QFile f(Path);
    if (f.open(QIODevice::WriteOnly))
        f.write(Text.data(), static_cast<qint64>(Text.size()));
}

// The bytes of the file at Path; a file that cannot be read fails the test.
inline QByteArray FileBytes(const QString& Path)
{
    QFile f(Path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << Path.toStdString();
    return f.readAll();
}

// Writes Bytes over the file at Path, as another program would.
inline void WriteBytes(const QString& Path, const QByteArray& Bytes)
{
    QFile f(Path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << Path.toStdString();
    ASSERT_EQ(f.write(Bytes), Bytes.size());
}

// The project's title as its file holds it (record 1).
inline QByteArray TitleOnDisk(const QString& Path)
{
    const QByteArray bytes = FileBytes(Path);
    return bytes.left(bytes.indexOf("\r\n"));
}

// The lines of a CR LF text, without their ends.
inline std::vector<std::string> Lines(const std::string& Text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < Text.size()) {
        const std::size_t end = Text.find("\r\n", start);
        lines.push_back(Text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 2;
    }
    return lines;
}

// Ten layers, one of each soil type and a second sand layer (the first with
// Ko, the last with beta), every cell and every scalar with a value of its
// own, so that an item written to or read from the wrong place shows.
inline void FillEveryType(TProgramData& Data)
{
    Data.SetTitle(QStringLiteral("Every soil type, every value"));
    Data.SetLoadingType(LoadingType::Uplift);
    Data.SetUpliftReductionFactor(0.75L);
    Data.SetOutputIncrement(2.5L);
    Data.SetSandTipOption(0);
    Data.SetDesignMethod(DesignMethod::LRFD);
    Data.SetMinDiameter(3);
    Data.SetMaxDiameter(6.5L);
    Data.SetBellRatio(2);
    Data.SetBellAngle(45);
    Data.SetTopExclusion(5);
    Data.SetBottomExclusion(1.5L);
    Data.SetElasticModulus(3.6e6L);
    Data.SetWaterTableDepth(12.5L);
    Data.SetShaftLength(42.25L);
    Data.SetFSSide(2.25L);
    Data.SetFSBase(3.5L);

    TSoilTables& tables = Data.Tables();
    TGridTable& d = tables.D();
    const std::vector<int> types = {1, 2, 3, 4, 5, 6, 7, 8, 9, 1};
    d.SetRowCount(static_cast<int>(types.size()));
    for (int layer = 0; layer < d.RowCount(); ++layer) {
        const int soil = types[static_cast<std::size_t>(layer)];
        d.Cell(LayerColumn::SoilType, layer)->SetInteger(soil);
        d.Cell(LayerColumn::Bottom, layer)->SetFloat(5.5L * (layer + 1));
        d.Cell(LayerColumn::MaxSide, layer)->SetFloat(1000 + 11 * layer);
        d.Cell(LayerColumn::MaxBase, layer)->SetFloat(20000 + 13 * layer);
        d.Cell(LayerColumn::RFSide, layer)->SetFloat(0.5L + 0.01L * layer);
        d.Cell(LayerColumn::RFTip, layer)->SetFloat(0.4L + 0.01L * layer);
        TGridTable* p = tables.ParametersOf(layer);
        for (int c = 0; c < p->ColumnCount(); ++c)
            for (int row = 0; row < 2; ++row) {
                TColumn* column = p->Column(c);
                if (dynamic_cast<TEnumColumn*>(column))
                    p->Cell(c, row)->SetInteger(1 + (layer + row) % 4);
                else if (dynamic_cast<TIntColumn*>(column))
                    p->Cell(c, row)->SetInteger(10 * layer + row + 3);
                else
                    p->Cell(c, row)->SetFloat(100.0L * (layer + 1) + 10 * c + row + 0.125L);
            }
        if (soil == SoilType::Sand) {
            // Only one of Ko (column 3) and beta (column 4) goes to the file.
            const int unused = layer == 0 ? 4 : 3;
            p->Cell(unused, 0)->SetFloat(0);
            p->Cell(unused, 1)->SetFloat(0);
        }
    }
}

}  // namespace axilo::test
