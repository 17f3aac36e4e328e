// The settings of a run as its report (.axo) states them: those that label
// and compute the result graphs (unit system, design method, loading, the
// first stem diameter, the factors of safety, the soil layers). The plot data
// carry none of them, so results read beside a project are shown only when
// the run that wrote them had the project's settings.
#pragma once

#include "ResultGraphs.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace axilo {

// A number as the report prints it.
struct PrintedNumber {
    // With a decimal point whatever the locale: the printed digits of a
    // fixed-point field, the value of an exponent field at its precision
    // ("25" for "0.250E+02"), or the field of '*'.
    std::string Text;
    long double Value = 0;  // meaningless when Overflow
    long double Step = 0;   // the unit of the last printed digit
    // A fixed-point field filled with '*': the value did not fit Width
    // characters with Decimals decimals.
    bool Overflow = false;
    int Width = 0;
    int Decimals = 0;       // of a fixed-point field, also when it overflows
    bool Exponent = false;  // printed with an exponent ("0.250E+02")

    // True when the report would print ProjectValue so: it lies within half
    // a Step of Value (with a small allowance for the engine's single
    // precision), or both overflow the field.
    bool Agrees(long double ProjectValue) const;

    // ProjectValue written as Text is, at the report's precision (fixed
    // point with Decimals decimals, or to the Step of an exponent field),
    // with as many more digits as it takes not to read as Value.
    std::string AsPrinted(long double ProjectValue) const;
};

struct ReportedLayer {
    std::string SoilName;  // the caption after "LAYER NO n----": "CLAY", "STRONG ROCK", ...
    PrintedNumber Bottom;  // depth of the layer's bottom, ft or m
};

struct RunSettings {
    int Units = 1;         // 1 English, 2 SI
    int DesignMethod = 2;  // 1 LRFD, 2 ASD
    int LoadingType = 1;   // 1 compression, 2 uplift
    PrintedNumber MinDiameter;  // the first stem diameter of the sweep, ft or m
    // Printed under ASD only.
    std::optional<PrintedNumber> FSSide;
    std::optional<PrintedNumber> FSBase;
    std::vector<ReportedLayer> Layers;
};

struct RunSettingsRead {
    std::optional<RunSettings> Settings;
    std::string Error;  // what the report lacks, without Settings
};

// Reads the settings from a report's text, up to the column headings of the
// first diameter. A report cut short before them, or one whose lines do not
// tell its settings apart, gives no settings.
RunSettingsRead ReadRunSettings(std::string_view ReportText);

// The report's caption of a soil type code ("SAND"); both strong rocks print
// "STRONG ROCK". Empty for an unknown code.
std::string ReportSoilName(int SoilType);

// Empty when the run's settings agree with the project's (its graph settings
// and soil layers, in the project's units); else the first that differs,
// "units English in the run, SI in the project", its numbers in the
// program's decimal separator (DecimalSeparator). The factors of safety are
// compared only where the report prints them (ASD).
std::string SettingsDifference(const RunSettings& Run, const GraphSettings& Project,
                               const std::vector<SoilLayer>& Layers);

// The setting that differs.
inline constexpr const char* kOtherRunSettingsMessage =
    "The results beside the project were computed with other settings: %s.\r"
    "The project must be run again to see its graphs.";
// The report that cannot be read or does not state the settings.
inline constexpr const char* kUnknownRunSettingsMessage =
    "The results beside the project cannot be tied to the settings of their run: "
    "the run's report %s %s.\r"
    "The project must be run again to see its graphs.";

// Empty when the results of the run whose report is ReportFile may be shown
// under the project's settings; else the message that says why not.
std::string RunSettingsRefusal(const QString& ReportFile, const GraphSettings& Project,
                               const std::vector<SoilLayer>& Layers);

}  // namespace axilo
