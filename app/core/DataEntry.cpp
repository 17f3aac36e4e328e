/*
 * Holds the field tables of the data-entry windows and the rules that move values between window
 * controls and TProjectValues. Fields maps a window to a constexpr table of TFieldSpec, and Value
 * maps each field to its member of TProjectValues, so a window can read and write its values by
 * walking its table. StoreLoading, the sand-tip mapping and StoredValue decide what is written
 * back when a window is stored. ProjectValues and StoreProjectValues move the whole set to and
 * from TProgramData.
 */
#include "DataEntry.h"

#include <array>

namespace axilo {

TProjectValues ProjectValues(const TProgramData& P)
{
    return P.Values();
}

void StoreProjectValues(TProgramData& P, const TProjectValues& v)
{
    P.StoreValues(v);
}

}  // namespace axilo

namespace axilo::DataEntry {

namespace {

constexpr std::string_view kNoteSameAsMinimum = "(Enter 0 if same as minimum)";
constexpr std::string_view kNoteStraightShaft = "(Enter 0 for straight shaft)";

// Order within each array is the top-to-bottom order of the window's fields; a MaxVal of kNone
// bounds a field only by the engine's range.
constexpr std::array kShaftFields{
    TFieldSpec{EField::MinDiameter, "Minimum Shaft Diameter, B, to be Considered", "L2", 30,
               "Practical minimum value is 2 ft or 0.6 m", ""},
    TFieldSpec{EField::MaxDiameter, "Maximum Shaft Diameter, B, to be Considered", "L2", 30,
               "Practical maximum is 12 ft or 3.6 m", kNoteSameAsMinimum},
    TFieldSpec{EField::BellRatio, "&Ratio of Base Diameter to Shaft Diameter,  Bb/B", "", 10,
               "Usual value for belled shafts is 3", kNoteStraightShaft},
    TFieldSpec{EField::BellAngle, "&Angle of Bell with Respect to Vertical,  Ang ", "deg", 90,
               "Usual value for belled shafts is 45 degrees", kNoteStraightShaft},
    TFieldSpec{EField::TopExclusion, "Length of &Upper Exclusion Zone without Skin Friction, Lue", "L2", kNone, "",
               ""},
    TFieldSpec{EField::BottomExclusion, "Lenght of Bottom Portion of Shaft without Skin Friction, Lle", "L2", 100,
               "From top of bell for belled shafts or from base for straight shafts", ""},
    TFieldSpec{EField::ElasticModulus, "&Modulus of Elasticity of Drilled Shaft ", "F/L²", 3E8L, "", ""},
};

constexpr std::array kWaterFields{
    TFieldSpec{EField::WaterTableDepth, "&Depth of water table", "L2", kNone, "", ""},
};

// Shared by the length and load tables, so both windows show the same factor field with the same
// upper limit of 1.
constexpr TFieldSpec kReductionFactor{EField::UpliftReductionFactor, "&Reduction factor for uplift loading", "", 1,
                                      "", ""};

constexpr std::array kLengthFields{
    TFieldSpec{EField::ShaftLength, "Enter the proposed &length", "L2", kNone, "", ""},
    kReductionFactor,
};

constexpr std::array kLoadFields{
    TFieldSpec{EField::DesignLoad, "Enter the &design load", "F2", kNone, "", ""},
    kReductionFactor,
};

constexpr std::array kSafetyFields{
    TFieldSpec{EField::FSSide, "The F.S. applied to the ultimate &side friction", "", kNone, "", ""},
    TFieldSpec{EField::FSBase, "The F.S. applied to the ultimate &base capacity", "", kNone, "", ""},
};

constexpr std::array kOptionFields{
    TFieldSpec{EField::OutputIncrement, "Output Increment", "L2", kNone, "", ""},
};

}  // namespace

// Returns a reference so window code can both read and assign through the field enum; each
// enumerator maps to its own member.
long double& Value(TProjectValues& Values, EField Field)
{
    switch (Field) {
    case EField::MinDiameter: return Values.MinDiameter;
    case EField::MaxDiameter: return Values.MaxDiameter;
    case EField::BellRatio: return Values.BellRatio;
    case EField::BellAngle: return Values.BellAngle;
    case EField::TopExclusion: return Values.TopExclusion;
    case EField::BottomExclusion: return Values.BottomExclusion;
    case EField::ElasticModulus: return Values.ElasticModulus;
    case EField::WaterTableDepth: return Values.WaterTableDepth;
    case EField::ShaftLength: return Values.ShaftLength;
    case EField::DesignLoad: return Values.DesignLoad;
    case EField::UpliftReductionFactor: return Values.UpliftReductionFactor;
    case EField::FSSide: return Values.FSSide;
    case EField::FSBase: return Values.FSBase;
    case EField::OutputIncrement: return Values.OutputIncrement;
    }
    return Values.OutputIncrement;  // not reached: every field is listed
}

long double Value(const TProjectValues& Values, EField Field)
{
    // The const_cast only reuses the switch; the result is returned by value and nothing is
    // assigned through the reference.
    return Value(const_cast<TProjectValues&>(Values), Field);
}

std::string_view WindowCaption(EWindow Window)
{
    switch (Window) {
    case EWindow::ShaftProperties: return "Drilled-Shaft Properties";
    case EWindow::WaterTable: return "Water Table";
    case EWindow::ShaftLength: return "Drilled Shaft Length";
    case EWindow::DesignLoad: return "Specification of Design Load";
    case EWindow::SafetyFactor: return "Factor of Safety (F.S.)";
    case EWindow::ControlOptions: return "Control Options";
    case EWindow::Title: return "Project Title";
    }
    return {};
}

std::span<const TFieldSpec> Fields(EWindow Window)
{
    switch (Window) {
    case EWindow::ShaftProperties: return kShaftFields;
    case EWindow::WaterTable: return kWaterFields;
    case EWindow::ShaftLength: return kLengthFields;
    case EWindow::DesignLoad: return kLoadFields;
    case EWindow::SafetyFactor: return kSafetyFields;
    case EWindow::ControlOptions: return kOptionFields;
    // The title window has no numeric fields, so its span is empty.
    case EWindow::Title: return {};
    }
    return {};
}

bool RefreshesOnUnitSwitch(EWindow Window)
{
    return Window != EWindow::ControlOptions && Window != EWindow::Title;
}

bool ReductionFactorEnabled(EWindow Window, bool Uplift)
{
    // False only for the length window under compression; the design-load window and every other
    // window get true.
    return Window != EWindow::ShaftLength || Uplift;
}

void StoreLoading(TProjectValues& Values, EWindow Window, bool Uplift, long double ReductionFactor)
{
    // Example: storing the length window with a length of 40 sets DesignLoad to 0 and selects the
    // length control; with a length of 0, only the loading type and the factor change.
    if (Window == EWindow::ShaftLength && Values.ShaftLength > 0) {
        Values.DesignLoad = 0;
        Values.DesignControl = DesignControl::ShaftLength;
    } else if (Window == EWindow::DesignLoad && Values.DesignLoad > 0) {
        Values.ShaftLength = 0;
        Values.DesignControl = DesignControl::DesignLoad;
    }
    Values.LoadingType = Uplift ? LoadingType::Uplift : LoadingType::Compression;
    // Compression stores 1.0 whatever the factor field shows.
    Values.UpliftReductionFactor = Uplift ? ReductionFactor : 1.0L;
}

int SandTipButton(int SandTipOption)
{
    // Option 1 maps to the first button (0) and option 0 to the second (1); SandTipOption is the
    // inverse, and button -1 keeps ProjectOption.
    return SandTipOption == 1 ? 0 : SandTipOption == 0 ? 1 : -1;
}

int SandTipOption(int Button, int ProjectOption)
{
    return Button == 0 ? 1 : Button == 1 ? 0 : ProjectOption;
}

long double StoredValue(const QString& ProjectText, const QString& Text, long double ProjectValue, long double Entered)
{
    // Texts are compared instead of numbers: if the field still shows the text formatted from the
    // project value, such as 0.3333 for 1/3, storing keeps 1/3 rather than 0.3333.
    return Text == ProjectText ? ProjectValue : Entered;
}

}  // namespace axilo::DataEntry
