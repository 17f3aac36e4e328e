/*
 * Parses the engine's plot data into blocks, one per diameter. ReadBlock reads each block from its
 * own header, with its rows through ReadRow and its load-settlement curves through ReadCurve.
 * ReadPlotData keeps reading until it has as many blocks as the first header's diameter count,
 * which every later header must repeat. An EInOutError ends the reading; the blocks already
 * complete stay in the result beside the message.
 */
#include "PlotFileReader.h"

#include "EngineValues.h"
#include "Exceptions.h"
#include "NumberFormat.h"
#include "WordRead.h"

#include <algorithm>

namespace axilo {

namespace {

// Refuses, at the word just read, any integer outside low..high inclusive; for example, a row
// count of 1 against 2..502 is refused.
int ReadCount(TWordReader& reader, const char* what, int low, int high)
{
    const int value = reader.ReadInteger();
    if (value < low || value > high)
        reader.RaiseAtLastWord(Format("The %s %d is outside %d to %d.", {what, value, low, high}));
    return value;
}

PlotRow ReadRow(TWordReader& reader, bool currentLayout)
{
    PlotRow row;
    row.Depth = ReadEngineValue(reader);
    row.Side = ReadEngineValue(reader);
    row.Base = ReadEngineValue(reader);
    row.Total = ReadEngineValue(reader);
    if (currentLayout) {
        row.DesignSide = ReadEngineValue(reader);
        row.DesignBase = ReadEngineValue(reader);
        row.DesignTotal = ReadEngineValue(reader);
    } else {
        ReadEngineValue(reader);  // a fifth value that nothing uses
    }
    return row;
}

SettlementCurve ReadCurve(TWordReader& reader)
{
    SettlementCurve curve;
    // The curve has a fixed size, so every call reads all kSettlementPoints points of four values
    // each, which is 60 values per curve.
    for (SettlementPoint& p : curve) {
        p.TopLoad = ReadEngineValue(reader);
        p.TopMovement = ReadEngineValue(reader);
        p.TipLoad = ReadEngineValue(reader);
        p.TipMovement = ReadEngineValue(reader);
    }
    return curve;
}

// `diameters` is 0 before the first header and is set from it.
PlotBlock ReadBlock(TWordReader& reader, bool currentLayout, int& diameters)
{
    PlotBlock block;
    block.DiameterCount = ReadCount(reader, "number of diameters", 1, kMaxPlotDiameters);
    // The first header fixes the count; every later block must repeat it, and ReadPlotData uses it
    // to know when to stop.
    if (diameters == 0)
        diameters = block.DiameterCount;
    else if (block.DiameterCount != diameters)
        reader.RaiseAtLastWord(Format("The number of diameters %d differs from %d in the first block.",
                                      {block.DiameterCount, diameters}));
    const int rows = ReadCount(reader, "number of rows", kMinPlotRows, kMaxPlotRows);
    block.SettlementMode = ReadCount(reader, "load-settlement mode", 0, kMaxSettlementMode);
    block.Rows.reserve(static_cast<std::size_t>(rows));
    for (int j = 0; j < rows; ++j)
        block.Rows.push_back(ReadRow(reader, currentLayout));
    // Modes 2 and 3 carry trend, upper and lower bound curves (3 x 60 values); modes 0 and 1 carry
    // one curve.
    const int curves = block.SettlementMode > 1 ? 3 : 1;
    for (int m = 0; m < curves; ++m)
        block.Curves.push_back(ReadCurve(reader));
    return block;
}

}  // namespace

int PlotData::MaxRowCount() const
{
    std::size_t n = 0;
    for (const PlotBlock& b : Blocks)
        n = std::max(n, b.Rows.size());
    return static_cast<int>(n);
}

// The highest mode of any block wins: blocks with modes 1, 3 and 0 give 3.
int PlotData::SettlementFlag() const
{
    int flag = 0;
    for (const PlotBlock& b : Blocks)
        flag = std::max(flag, b.SettlementMode);
    return flag;
}

PlotReadResult ReadPlotData(TWordReader& reader, bool currentLayout)
{
    PlotReadResult result;
    result.Data.CurrentLayout = currentLayout;
    int diameters = 0;
    try {
        // The do-while always reads at least one block, because the count is unknown until the
        // first header. Reading ends once the block count reaches that count, so a header of 3
        // means 3 blocks.
        do
            result.Data.Blocks.push_back(ReadBlock(reader, currentLayout, diameters));
        while (result.Data.DiameterCount() < diameters);
        result.Ok = true;
    } catch (const EInOutError& e) {
        // The end of the data has no line to name: name the block instead.
        if (reader.Eof() && diameters > 0)
            result.Error = Format("%s\rThe file ends in the block of diameter %d of %d.",
                                  {e.Message(), result.Data.DiameterCount() + 1, diameters});
        else
            result.Error = e.Message();
    }
    return result;
}

PlotReadResult ReadPlotFile(const std::string& fileName, bool currentLayout)
{
    TWordReader reader(fileName);
    return ReadPlotData(reader, currentLayout);
}

}  // namespace axilo
