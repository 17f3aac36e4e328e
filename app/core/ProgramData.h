// TProgramData: the scalar data of the one open project (file name, title,
// units, design control and method, loading, shaft geometry, water table,
// factors of safety, switches), its modified state, the switch between
// English and SI units, and the project file (.axd) that the engine reads.
// The soil layers live in the TSoilTables that the project document
// (ProjectDocument.h) owns beside it; the project data empties, reads and
// writes them with its own fields.
//
// Lengths are ft in English projects and m in SI projects; the values are
// held in the project's own unit system (Units).
#pragma once

#include "ProjectValues.h"
#include "SoilTables.h"

#include <QObject>
#include <QString>

#include <span>
#include <string>

namespace axilo {

// The name of a project that has never been saved; Save goes through Save As
// while the project has it.
inline constexpr const char* kNewProjectName = "NewShaft.axd";

// Shown when the unit system is not switched (CanSetUnits).
inline constexpr const char* kUnitsNotSwitchedMessage =
    "The units were not switched: a value of the project would be beyond the range of the engine's values.";

// A scalar that a unit switch converts, and its factor from SI to English
// units (to SI the reciprocal).
struct TScalarConversion {
    long double TProjectValues::*Field;
    long double EnglishPerSI;
};
// Every scalar a unit switch converts. The switch and its range check
// (CanSetUnits) both convert by this one list and check what it gives.
std::span<const TScalarConversion> ScalarConversions();

// A real of the project file's header records: general format with 8
// significant digits, no minimum exponent digits, the separator in force
// (0, 2.5, 3, 0.7, 0.0001, 3E8, 1E-5).
std::string FloatToText(long double Value);

class TProgramData : public QObject {
    Q_OBJECT

public:
    // A new project (Create) on the project document's soil tables, which
    // must outlive it.
    explicit TProgramData(TSoilTables& Tables, QObject* Parent = nullptr);
    ~TProgramData() override;

    // A new project: the defaults, one sand layer, not modified. Closes the
    // soil tables' editor windows; the caller closes its other windows.
    void Create();
    // Loads a project file; CurrentLayout false reads the older layout
    // (record 3 without the design method). Returns the empty string, or the
    // message to show in an information box: reading stopped there, what was
    // read stays, and the project then needs Save As so that the unread rest
    // of the file is never overwritten.
    std::string CreateFromFile(const QString& FileName, bool CurrentLayout);
    // Writes the project to FileName atomically, always with "." as the
    // decimal separator. Returns the empty string, or the message to show:
    // the old file is then left whole and the project stays modified.
    std::string SaveToFile();

    // Switches the unit system (clamped to 1..2) and every soil table;
    // converts the scalars only when the system changes. Emits UnitsChanged.
    void SetUnits(int Units);
    // False when SetUnits(Units) would take a value of the project, scalar
    // or table cell, beyond the engine's range: the project could no longer
    // be saved, so the switch is not made (kUnitsNotSwitchedMessage).
    bool CanSetUnits(int Units) const;
    int Units() const { return values_.Units; }

    TSoilTables& Tables() const { return tables_; }

    // The saved scalars (ProjectValues.h). StoreValues takes every one but
    // the unit system and the design method, which have their own switches,
    // and marks the project modified.
    const TProjectValues& Values() const { return values_; }
    void StoreValues(const TProjectValues& Values);

    // Full path of the project file; kNewProjectName until saved.
    const QString& FileName() const { return fileName_; }
    // A new name of the project's own (Save As): clears NeedsSaveAs.
    void SetFileName(const QString& Value);
    // Save As: writes the project to FileName, which becomes its name once
    // written. Returns the empty string, or SaveToFile's message: the project
    // then keeps its earlier name, as if nothing had been chosen.
    std::string SaveToFileAs(const QString& FileName);
    // True while Save must go through Save As: a new project, or one whose
    // file could not be read to its end.
    bool NeedsSaveAs() const;

    // One line of description; line breaks become blanks.
    const QString& Title() const { return values_.Title; }
    void SetTitle(const QString& Value);

    // Output increment of the result tables; never converted.
    long double OutputIncrement() const { return values_.OutputIncrement; }
    void SetOutputIncrement(long double Value) { values_.OutputIncrement = Value; }
    // DesignControl::DesignLoad or ::ShaftLength; recomputed on every save.
    int DesignControl() const { return values_.DesignControl; }
    void SetDesignControl(int Value) { values_.DesignControl = Value; }
    // LoadingType::Compression or ::Uplift.
    int LoadingType() const { return values_.LoadingType; }
    void SetLoadingType(int Value) { values_.LoadingType = Value; }
    long double UpliftReductionFactor() const { return values_.UpliftReductionFactor; }
    void SetUpliftReductionFactor(long double Value) { values_.UpliftReductionFactor = Value; }

    // Shaft: diameters (length; MaxDiameter 0 = same as the smallest), bell
    // ratio (0 = straight), bell angle from the vertical (degrees),
    // exclusion zones (length), concrete modulus (lb/in2 or kN/m2).
    long double MinDiameter() const { return values_.MinDiameter; }
    void SetMinDiameter(long double Value) { values_.MinDiameter = Value; }
    long double MaxDiameter() const { return values_.MaxDiameter; }
    void SetMaxDiameter(long double Value) { values_.MaxDiameter = Value; }
    long double BellRatio() const { return values_.BellRatio; }
    void SetBellRatio(long double Value) { values_.BellRatio = Value; }
    long double BellAngle() const { return values_.BellAngle; }
    void SetBellAngle(long double Value) { values_.BellAngle = Value; }
    long double TopExclusion() const { return values_.TopExclusion; }
    void SetTopExclusion(long double Value) { values_.TopExclusion = Value; }
    long double BottomExclusion() const { return values_.BottomExclusion; }
    void SetBottomExclusion(long double Value) { values_.BottomExclusion = Value; }
    long double ElasticModulus() const { return values_.ElasticModulus; }
    void SetElasticModulus(long double Value) { values_.ElasticModulus = Value; }

    long double WaterTableDepth() const { return values_.WaterTableDepth; }
    void SetWaterTableDepth(long double Value) { values_.WaterTableDepth = Value; }
    // Proposed shaft length (length), used under DesignControl::ShaftLength.
    long double ShaftLength() const { return values_.ShaftLength; }
    void SetShaftLength(long double Value) { values_.ShaftLength = Value; }
    // Design load (tons or kN), used under DesignControl::DesignLoad.
    long double DesignLoad() const { return values_.DesignLoad; }
    void SetDesignLoad(long double Value) { values_.DesignLoad = Value; }
    long double FSSide() const { return values_.FSSide; }
    void SetFSSide(long double Value) { values_.FSSide = Value; }
    long double FSBase() const { return values_.FSBase; }
    void SetFSBase(long double Value) { values_.FSBase = Value; }

    // Load-settlement curve mode of the last plot data read: 0 one curve,
    // above 2 three curves. A save with a rock or geomaterial layer sets 0.
    int SettlementFlag() const { return settlementFlag_; }
    void SetSettlementFlag(int Value) { settlementFlag_ = Value; }
    // End bearing in sands: 1 rises linearly to 10 diameters, 0 full value.
    int SandTipOption() const { return values_.SandTipOption; }
    void SetSandTipOption(int Value) { values_.SandTipOption = Value; }
    // Read from, or last written in, the current layout (selects the row
    // layout of the plot data reader).
    bool CurrentFormat() const { return currentFormat_; }
    void SetCurrentFormat(bool Value) { currentFormat_ = Value; }
    // DesignMethod::LRFD or ::ASD.
    int DesignMethod() const { return values_.DesignMethod; }
    void SetDesignMethod(int Value) { values_.DesignMethod = Value; }

    // Modified: the project's own flag or any soil table's change. False
    // also clears the tables' flags. Create, CreateFromFile and a successful
    // SaveToFile end not modified.
    bool IsModified() const;
    void SetModified(bool Value);

signals:
    // After SetUnits: windows that show values refresh them.
    void UnitsChanged(int Units);

private:
    void Defaults();
    void ReadFile(const QString& FileName, bool CurrentLayout);
    std::string WriteText();

    TSoilTables& tables_;
    // The saved scalars; a new project's values are their defaults.
    TProjectValues values_;
    QString fileName_;
    bool unreadRest_ = false;
    int settlementFlag_ = 1;
    bool currentFormat_ = true;
    bool modified_ = false;
};

}  // namespace axilo
