// The rules of the data-entry windows, without any window: which numeric
// fields each window holds (caption, unit category, upper limit, hint), the
// project values they edit, and what storing a window does to the project.
// The windows (app/ui) only show these rules.
#pragma once

#include "DataEdit.h"
#include "EngineRange.h"
#include "ProgramData.h"
#include "ProjectValues.h"

#include <QString>

#include <span>
#include <string_view>

namespace axilo {

// The saved scalars of Project.
TProjectValues ProjectValues(const TProgramData& Project);
// Stores what the windows edit (every value but the unit system and the
// design method) and marks the project modified.
void StoreProjectValues(TProgramData& Project, const TProjectValues& Values);

namespace DataEntry {

// The project value behind a numeric field.
enum class EField {
    MinDiameter,
    MaxDiameter,
    BellRatio,
    BellAngle,
    TopExclusion,
    BottomExclusion,
    ElasticModulus,
    WaterTableDepth,
    ShaftLength,
    DesignLoad,
    UpliftReductionFactor,
    FSSide,
    FSBase,
    OutputIncrement,
};

long double& Value(TProjectValues& Values, EField Field);
long double Value(const TProjectValues& Values, EField Field);

// "No upper limit" for a field: no more than the engine holds, as the
// project file reader refuses the rest. The lower limit of every field is
// its negative.
inline constexpr long double kNone = kMaxEngineValue;
inline constexpr long double kMinVal = -kMaxEngineValue;

// One numeric field of a window. MinVal is always kMinVal.
struct TFieldSpec {
    EField Field;
    std::string_view Caption;      // "&" marks the access key
    std::string_view UnitsString;  // unit category (L2, F2, F/L², deg) or empty
    long double MaxVal;
    std::string_view Hint;  // shown when the mouse rests on the field, or empty
    std::string_view Note;  // line under the label, or empty
};

enum class EWindow {
    ShaftProperties,
    WaterTable,
    ShaftLength,
    DesignLoad,
    SafetyFactor,
    ControlOptions,
    Title,
};

std::string_view WindowCaption(EWindow Window);
// The numeric fields of a window, top to bottom.
std::span<const TFieldSpec> Fields(EWindow Window);
// The windows that show values in the project's units show them again when
// the unit system is switched; the options and title windows do not.
bool RefreshesOnUnitSwitch(EWindow Window);

// Loading type of the shaft-length and design-load windows.
inline constexpr std::string_view kTypeOfLoading = "Type of Loading";
inline constexpr std::string_view kCompression = "C&ompression";
inline constexpr std::string_view kUplift = "&Uplift ";

// The reduction factor applies to uplift only; the shaft-length window
// disables it under compression, the design-load window never does.
bool ReductionFactorEnabled(EWindow Window, bool Uplift);

// The loading group of the shaft-length or design-load window is stored:
// uplift keeps the factor shown, compression stores 1.0. A positive main
// value (the length, or the load) zeroes the other of the two and selects
// the design control that uses it; 0 leaves both as they were.
void StoreLoading(TProjectValues& Values, EWindow Window, bool Uplift, long double ReductionFactor);

// End bearing in sands: which of the two buttons shows an option (0 the
// first, 1 the second, -1 neither for an unknown option), and the option
// that storing the selected button (the same numbers) gives: with neither
// selected the project keeps its own, unknown, option.
int SandTipButton(int SandTipOption);
int SandTipOption(int Button, int ProjectOption);

// The value a numeric field stores: the project's own when the field's text
// is the text that value shows (ProjectText), so that a value its text does
// not hold to the last bit is not changed by merely visiting the window;
// else the value entered. ProjectText is of the project's current value,
// whatever the field showed before.
long double StoredValue(const QString& ProjectText, const QString& Text, long double ProjectValue,
                        long double Entered);

// The title window accepts one line of at most this many characters.
inline constexpr int kTitleMaxLength = 80;

}  // namespace DataEntry

}  // namespace axilo
