// The saved scalars of a project, declared once with a new project's
// values: the project data holds them, the data-entry windows read and
// store them, the project file writes and reads them. Two snapshots that
// differ mean the project changed and must be saved.
//
// Lengths are ft in English projects and m in SI projects; the values are
// held in the project's own unit system (Units).
#pragma once

#include <QString>

#include <array>

namespace axilo {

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

struct TProjectValues {
    int Units = kEnglish;
    // One line of description.
    QString Title = QString::fromLatin1(kNewProjectTitle);
    // Output increment of the result tables; never converted.
    long double OutputIncrement = 1.0L;
    // DesignControl::DesignLoad or ::ShaftLength; recomputed on every save.
    int DesignControl = ::axilo::DesignControl::ShaftLength;
    int LoadingType = ::axilo::LoadingType::Compression;
    long double UpliftReductionFactor = 1.0L;
    // Shaft: diameters (length; MaxDiameter 0 = same as the smallest), bell
    // ratio (0 = straight), bell angle from the vertical (degrees),
    // exclusion zones (length), concrete modulus (lb/in2 or kN/m2).
    long double MinDiameter = 0;
    long double MaxDiameter = 0;
    long double BellRatio = 0;
    long double BellAngle = 0;
    long double TopExclusion = 0;
    long double BottomExclusion = 0;
    long double ElasticModulus = 0;
    long double WaterTableDepth = 0;
    // Proposed shaft length (length), used under DesignControl::ShaftLength.
    long double ShaftLength = 0;
    long double FSSide = 2.5L;
    long double FSBase = 3.0L;
    // Design load (tons or kN), used under DesignControl::DesignLoad.
    long double DesignLoad = 0;
    // End bearing in sands: 1 rises linearly to 10 diameters, 0 full value.
    int SandTipOption = 1;
    int DesignMethod = ::axilo::DesignMethod::ASD;

    bool operator==(const TProjectValues&) const = default;
};

// The shaft reals of the project file's record 4, in file order.
inline constexpr std::array<long double TProjectValues::*, 7> kShaftRecordFields{
    &TProjectValues::MinDiameter,  &TProjectValues::MaxDiameter,     &TProjectValues::BellRatio,
    &TProjectValues::BellAngle,    &TProjectValues::TopExclusion,    &TProjectValues::BottomExclusion,
    &TProjectValues::ElasticModulus};

}  // namespace axilo
