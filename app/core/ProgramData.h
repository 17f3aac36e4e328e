// TProgramData: the scalar data of the one open project (file name, title,
// units, design control and method, loading, shaft geometry, water table,
// factors of safety, switches), its modified state, the switch between
// English and SI units, and the project file (.axd) that the engine reads.
// The soil layers live in the TSoilTables that the main window owns; the
// project data empties, reads and writes them with its own fields.
//
// Lengths are ft in English projects and m in SI projects; the values are
// held in the project's own unit system (Units).
#pragma once

#include "SoilTables.h"

#include <QObject>
#include <QString>

#include <string>

namespace axilo {

// The name of a project that has never been saved; Save goes through Save As
// while the project has it.
inline constexpr const char* kNewProjectName = "NewShaft.axd";
inline constexpr const char* kNewProjectTitle = "New Pile";

// Unit systems.
inline constexpr int kEnglish = 1;
inline constexpr int kSI = 2;

// Design control, loading type and design method codes.
namespace DesignControl {
inline constexpr int DesignLoad = 1;
inline constexpr int ShaftLength = 2;
}  // namespace DesignControl
namespace LoadingType {
inline constexpr int Compression = 1;
inline constexpr int Uplift = 2;
}  // namespace LoadingType
namespace DesignMethod {
inline constexpr int LRFD = 1;
inline constexpr int ASD = 2;
}  // namespace DesignMethod

// A real of the project file's header records: general format with 8
// significant digits, no minimum exponent digits, the separator in force
// (0, 2.5, 3, 0.7, 0.0001, 3E8, 1E-5).
std::string FloatToText(long double Value);

class TProgramData : public QObject {
    Q_OBJECT

public:
    // A new project (Create) on the main window's soil tables, which must
    // outlive it.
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
    int Units() const { return units_; }

    TSoilTables& Tables() const { return tables_; }

    // Full path of the project file; kNewProjectName until saved.
    const QString& FileName() const { return fileName_; }
    // A new name of the project's own (Save As): clears NeedsSaveAs.
    void SetFileName(const QString& Value);
    // True while Save must go through Save As: a new project, or one whose
    // file could not be read to its end.
    bool NeedsSaveAs() const;

    // One line of description; line breaks become blanks.
    const QString& Title() const { return title_; }
    void SetTitle(const QString& Value);

    // Output increment of the result tables; never converted.
    long double OutputIncrement() const { return outputIncrement_; }
    void SetOutputIncrement(long double Value) { outputIncrement_ = Value; }
    // DesignControl::DesignLoad or ::ShaftLength; recomputed on every save.
    int DesignControl() const { return designControl_; }
    void SetDesignControl(int Value) { designControl_ = Value; }
    // LoadingType::Compression or ::Uplift.
    int LoadingType() const { return loadingType_; }
    void SetLoadingType(int Value) { loadingType_ = Value; }
    long double UpliftReductionFactor() const { return upliftReductionFactor_; }
    void SetUpliftReductionFactor(long double Value) { upliftReductionFactor_ = Value; }

    // Shaft: diameters (length; MaxDiameter 0 = same as the smallest), bell
    // ratio (0 = straight), bell angle from the vertical (degrees),
    // exclusion zones (length), concrete modulus (lb/in2 or kN/m2).
    long double MinDiameter() const { return minDiameter_; }
    void SetMinDiameter(long double Value) { minDiameter_ = Value; }
    long double MaxDiameter() const { return maxDiameter_; }
    void SetMaxDiameter(long double Value) { maxDiameter_ = Value; }
    long double BellRatio() const { return bellRatio_; }
    void SetBellRatio(long double Value) { bellRatio_ = Value; }
    long double BellAngle() const { return bellAngle_; }
    void SetBellAngle(long double Value) { bellAngle_ = Value; }
    long double TopExclusion() const { return topExclusion_; }
    void SetTopExclusion(long double Value) { topExclusion_ = Value; }
    long double BottomExclusion() const { return bottomExclusion_; }
    void SetBottomExclusion(long double Value) { bottomExclusion_ = Value; }
    long double ElasticModulus() const { return elasticModulus_; }
    void SetElasticModulus(long double Value) { elasticModulus_ = Value; }

    long double WaterTableDepth() const { return waterTableDepth_; }
    void SetWaterTableDepth(long double Value) { waterTableDepth_ = Value; }
    // Proposed shaft length (length), used under DesignControl::ShaftLength.
    long double ShaftLength() const { return shaftLength_; }
    void SetShaftLength(long double Value) { shaftLength_ = Value; }
    // Design load (tons or kN), used under DesignControl::DesignLoad.
    long double DesignLoad() const { return designLoad_; }
    void SetDesignLoad(long double Value) { designLoad_ = Value; }
    long double FSSide() const { return fsSide_; }
    void SetFSSide(long double Value) { fsSide_ = Value; }
    long double FSBase() const { return fsBase_; }
    void SetFSBase(long double Value) { fsBase_ = Value; }

    // Load-settlement curve mode of the last plot data read: 0 one curve,
    // above 2 three curves. A save with a rock or geomaterial layer sets 0.
    int SettlementFlag() const { return settlementFlag_; }
    void SetSettlementFlag(int Value) { settlementFlag_ = Value; }
    // End bearing in sands: 1 rises linearly to 10 diameters, 0 full value.
    int SandTipOption() const { return sandTipOption_; }
    void SetSandTipOption(int Value) { sandTipOption_ = Value; }
    // Read from, or last written in, the current layout (selects the row
    // layout of the plot data reader).
    bool CurrentFormat() const { return currentFormat_; }
    void SetCurrentFormat(bool Value) { currentFormat_ = Value; }
    // DesignMethod::LRFD or ::ASD.
    int DesignMethod() const { return designMethod_; }
    void SetDesignMethod(int Value) { designMethod_ = Value; }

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
    int units_ = kEnglish;
    QString fileName_;
    bool unreadRest_ = false;
    QString title_;
    long double outputIncrement_ = 1.0L;
    int designControl_ = DesignControl::ShaftLength;
    int loadingType_ = LoadingType::Compression;
    long double upliftReductionFactor_ = 1.0L;
    long double minDiameter_ = 0;
    long double maxDiameter_ = 0;
    long double bellRatio_ = 0;
    long double bellAngle_ = 0;
    long double topExclusion_ = 0;
    long double bottomExclusion_ = 0;
    long double elasticModulus_ = 0;
    long double waterTableDepth_ = 0;
    long double shaftLength_ = 0;
    long double fsSide_ = 2.5L;
    long double fsBase_ = 3.0L;
    long double designLoad_ = 0;
    int settlementFlag_ = 1;
    int sandTipOption_ = 1;
    bool currentFormat_ = true;
    int designMethod_ = DesignMethod::ASD;
    bool modified_ = false;
};

}  // namespace axilo
