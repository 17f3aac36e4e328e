// The soil profile of a project: the soil-layer table D (one row per layer)
// and the nine template tables, one per soil type, from which every layer
// row gets its own two-row parameter table (row 0 top of the layer, row 1
// bottom). The project document (ProjectDocument.h) owns one TSoilTables
// for its whole life, as long as the main window that holds it; the project
// data (ProgramData.h) empties, fills, reads and writes it.
#pragma once

#include "Table.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace axilo {

// Soil-type codes: the same numbers in the layer table, the project file,
// the engine and the layer bands of the graphs.
namespace SoilType {
inline constexpr int Sand = 1;
inline constexpr int Clay = 2;
inline constexpr int Shale = 3;
inline constexpr int StrongRock = 4;        // side friction or end bearing
inline constexpr int DecomposedRock = 5;    // decomposed rock / gravel
inline constexpr int WeakRock = 6;
inline constexpr int StrongRockBoth = 7;    // side friction and end bearing
inline constexpr int GravellySand = 8;
inline constexpr int Gravel = 9;
inline constexpr int Count = 9;

inline constexpr bool IsValid(int Code) { return Code >= 1 && Code <= Count; }
// Rock and intermediate geomaterial: one load-settlement curve only.
inline constexpr bool IsRockOrGeomaterial(int Code) { return Code >= StrongRock && Code <= StrongRockBoth; }
}  // namespace SoilType

// Columns of the soil-layer table D.
namespace LayerColumn {
inline constexpr int SoilType = 0;     // enumeration, item number = soil-type code
inline constexpr int Bottom = 1;       // depth at the bottom of the layer
inline constexpr int Parameters = 2;   // the layer's parameter table
inline constexpr int MaxSide = 3;      // TRANLM, 0 = no limit
inline constexpr int MaxBase = 4;      // QBMAX, 0 = no limit
inline constexpr int RFSide = 5;       // LRFD resistance factor, side
inline constexpr int RFTip = 6;        // LRFD resistance factor, tip
}  // namespace LayerColumn

// Identifiers of the tables as the column definitions refer to them.
inline constexpr int kLayerTableId = 10;
inline constexpr std::array<int, SoilType::Count> kTemplateIds{1, 2, 3, 4, 5, 6, 7, 31, 32};

inline constexpr int kMaxLayers = 20;

class TSoilTables {
public:
    // Builds the ten tables with their columns, texts and limits. D starts
    // empty; Reset gives it one sand layer. The tables take the fixed
    // Identifiers above, so one set is alive at a time in the program; a
    // second set still makes its layers' tables from its own templates.
    TSoilTables();
    ~TSoilTables();
    TSoilTables(const TSoilTables&) = delete;
    TSoilTables& operator=(const TSoilTables&) = delete;

    TGridTable& D() { return *layers_; }
    const TGridTable& D() const { return *layers_; }
    // Template of a soil type 1..9; raises ERangeError for other codes.
    TGridTable& Template(int SoilType);
    const TGridTable& Template(int SoilType) const;
    // D, then the templates in soil-type order.
    std::vector<TGridTable*> All();

    // Every table emptied, then given its MinRows rows: one sand layer.
    void Reset();
    // Every table to unit system Units (1 English, 2 SI).
    void SetUnits(int Units);
    // False when SetUnits(Units) would take a value beyond the engine's range.
    bool ConvertsWithinEngineRange(int Units);
    // Any table reports a change / clears every table's flag.
    bool IsChanged();
    void ResetChanged();

    // LRFD column rule: the two resistance-factor columns of D are shown
    // exactly under LRFD; an open editor window of D is closed so that the
    // next opening lays the grid out anew. Hidden values are kept.
    void ShowLrfdColumns(bool Lrfd);
    // Comment text under D's grid for LRFD or ASD.
    void SetLayerComments(bool Lrfd);
    static std::string LayerComments(bool Lrfd);
    // A table of D's columns and texts as they show under LRFD, with Rows
    // empty layers: the widest D's window gets, for measuring it. D keeps
    // its rows, columns and texts.
    std::unique_ptr<TGridTable> LayerTableInLrfd(int Rows) const;

    // Layer access for readers of the profile (layer i from 0).
    int LayerCount() const;
    int SoilTypeOf(int Layer) const;
    long double BottomOf(int Layer) const;
    // Bottom of the layer above; 0 for the first.
    long double TopOf(int Layer) const;
    // The layer's parameter table; nullptr only for a code without a template.
    TGridTable* ParametersOf(int Layer) const;

private:
    std::unique_ptr<TGridTable> layers_;
    std::array<std::unique_ptr<TGridTable>, SoilType::Count> templates_;
};

}  // namespace axilo
