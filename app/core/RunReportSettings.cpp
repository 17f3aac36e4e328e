#include "RunReportSettings.h"

#include "DecimalSeparator.h"
#include "NumberFormat.h"
#include "ProjectValues.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <tuple>
#include <utility>

namespace axilo {

namespace {

constexpr int kLRFD = DesignMethod::LRFD;
constexpr int kASD = DesignMethod::ASD;
constexpr int kCompression = LoadingType::Compression;
constexpr int kUplift = LoadingType::Uplift;

// The settings stand before the first diameter's results, within the first
// hundred kilobytes even of the largest project's report: a mebibyte is read,
// and a head longer than that is no report of this engine.
constexpr qint64 kReportHeadLimit = 1 << 20;

// The engine holds every value in single precision and an SI value goes to
// feet and back before it is printed: a few units of the float's last place.
constexpr long double kFloatAllowance = 1e-6L;

// The decimals of the fixed-point fields (for a field filled with '*').
constexpr int kDiameterDecimals = 3;  // F9.3
constexpr int kFactorDecimals = 2;    // F5.2

std::string_view Trim(std::string_view s)
{
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::vector<std::string_view> Words(std::string_view s)
{
    std::vector<std::string_view> words;
    for (s = Trim(s); !s.empty(); s = Trim(s)) {
        const auto end = std::min(s.find_first_of(" \t"), s.size());
        words.push_back(s.substr(0, end));
        s.remove_prefix(end);
    }
    return words;
}

bool IsDashes(std::string_view s)
{
    s = Trim(s);
    return !s.empty() && s.find_first_not_of('-') == std::string_view::npos;
}

// The text after the label's '=' (empty when the line has none).
std::string_view AfterEquals(std::string_view line)
{
    const auto eq = line.find('=');
    return eq == std::string_view::npos ? std::string_view{} : line.substr(eq + 1);
}

// Value in fixed point with Decimals decimals and a decimal point.
std::string FixedText(long double Value, int Decimals)
{
    char text[512];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, Value, std::chars_format::fixed, Decimals);
    return ec == std::errc() ? std::string(text, end) : FormatGeneral(Value, 18, 0, '.');
}

// The power of ten of the first digit of Value (not zero), after rounding
// to 17 digits: 2 for 99.99999999999999999.
int LeadingPower(long double Value)
{
    char text[64];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, std::fabs(Value), std::chars_format::scientific, 16);
    const std::string_view s(text, ec == std::errc() ? static_cast<std::size_t>(end - text) : 0);
    const auto e = s.find('e');
    int power = 0;
    if (e != std::string_view::npos)
        std::from_chars(s.data() + e + (s[e + 1] == '+' ? 2 : 1), s.data() + s.size(), power);
    return power;
}

// Value rounded to a multiple of Step (a power of ten) in the general form,
// its digits down to the Step's place and no exponent where whole digits
// take it: "25" and "25.1" to 0.1, "126000" to 100.
std::string GeneralText(long double Value, long double Step)
{
    if (!(Step > 0) || !std::isfinite(Step) || !std::isfinite(Value / Step))
        return FormatGeneral(Value, 18, 0, '.');
    const long double rounded = std::round(Value / Step) * Step;
    if (rounded == 0)
        return "0";
    const int power = LeadingPower(rounded);
    const int step = static_cast<int>(std::lround(std::log10(Step)));
    return FormatGeneral(rounded, std::max(power - step + 1, power + 1), 0, '.');
}

// A field as the engine prints it: fixed point ("3.000"), exponent form
// ("0.500E+02"), or a fixed-point field filled with '*' (FixedDecimals
// decimals).
std::optional<PrintedNumber> ParseNumber(std::string_view field, int FixedDecimals)
{
    PrintedNumber n;
    if (!field.empty() && field.find_first_not_of('*') == std::string_view::npos) {
        n.Text = std::string(field);
        n.Overflow = true;
        n.Width = static_cast<int>(field.size());
        n.Decimals = FixedDecimals;
        return n;
    }
    if (TextToFloat(field, n.Value, '.') != ParseStatus::Ok)
        return std::nullopt;
    const auto e = field.find_first_of("Ee");
    const std::string_view mantissa = field.substr(0, e);
    int exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view digits = field.substr(e + 1);
        if (!digits.empty() && digits.front() == '+')
            digits.remove_prefix(1);
        if (std::from_chars(digits.data(), digits.data() + digits.size(), exponent).ec != std::errc())
            return std::nullopt;
    }
    const auto point = mantissa.find('.');
    const int decimals = point == std::string_view::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
    n.Step = std::pow(10.0L, exponent - decimals);
    n.Exponent = e != std::string_view::npos;
    n.Decimals = n.Exponent ? 0 : decimals;
    n.Text = n.Exponent ? GeneralText(n.Value, n.Step) : std::string(field);
    return n;
}

// True when Value printed with Decimals decimals fills at most Width characters.
bool FitsFixedField(long double Value, int Width, int Decimals)
{
    if (!std::isfinite(Value))
        return false;
    char text[128];
    const int n = std::snprintf(text, sizeof text, "%.*Lf", Decimals, Value);
    return n > 0 && n <= Width;
}

struct Reading {
    std::vector<std::string_view> lines;
    std::size_t at = 0;

    // A heading: a line with Label, underlined by the next line.
    bool Heading(std::size_t i, std::string_view label) const
    {
        return i + 1 < lines.size() && StartsWith(Trim(lines[i]), label) && IsDashes(lines[i + 1]);
    }
    // Moves to the next heading with Label; false at the end of the text.
    bool ToHeading(std::string_view label)
    {
        for (; at < lines.size(); ++at)
            if (Heading(at, label))
                return true;
        return false;
    }
};

std::string_view LengthUnit(int Units) { return Units == kSI ? "m" : "ft"; }

std::string UnitsName(int Units) { return Units == kSI ? "SI" : "English"; }

std::string Differs(std::string_view what, const std::string& run, const std::string& project)
{
    return std::string(what) + " " + run + " in the run, " + project + " in the project";
}

// A number of the report that the project's value would not print as: both
// at the report's precision, in the user's decimal separator as the fields
// show numbers ("3,000 ft in the run, 2,750 ft in the project").
std::string NumberDiffers(std::string_view what, const PrintedNumber& run, long double project, std::string_view unit)
{
    const auto shown = [unit](std::string text) {
        std::replace(text.begin(), text.end(), '.', DecimalSeparator());
        return text + std::string(unit);
    };
    return Differs(what, shown(run.Text), shown(run.AsPrinted(project)));
}

}  // namespace

bool PrintedNumber::Agrees(long double ProjectValue) const
{
    if (Overflow)
        return !FitsFixedField(ProjectValue, Width, Decimals);
    if (!std::isfinite(ProjectValue))
        return false;
    const long double allowance = Step / 2 + kFloatAllowance * std::max(std::fabs(ProjectValue), std::fabs(Value));
    return std::fabs(ProjectValue - Value) <= allowance;
}

std::string PrintedNumber::AsPrinted(long double ProjectValue) const
{
    if (!std::isfinite(ProjectValue))
        return FormatGeneral(ProjectValue, 1, 0, '.');
    // Reads as the run's number ("3.000" or "3.0000" for "3.000"); a field
    // of stars reads as no number.
    const auto readsAsRun = [this](const std::string& text) {
        long double shown = 0;
        return !Overflow && TextToFloat(text, shown, '.') == ParseStatus::Ok && shown == Value;
    };
    // Past a few digits more, a value that differs has shown it.
    constexpr int kMoreDigits = 6;
    std::string text;
    for (int more = 0; more <= kMoreDigits && (more == 0 || readsAsRun(text)); ++more)
        text = Exponent ? GeneralText(ProjectValue, Step / std::pow(10.0L, more)) : FixedText(ProjectValue, Decimals + more);
    return text;
}

std::string ReportSoilName(int SoilType)
{
    switch (SoilType) {
    case 1: return "SAND";
    case 2: return "CLAY";
    case 3: return "CLAY SHALE";
    case 4: return "STRONG ROCK";
    case 5: return "DECOMPOSED ROCK";
    case 6: return "WEAK ROCK";
    case 7: return "STRONG ROCK";
    case 8: return "GRAVELLEY SAND";
    case 9: return "GRAVEL";
    default: return {};
    }
}

RunSettingsRead ReadRunSettings(std::string_view ReportText)
{
    Reading r{SplitLines(ReportText), 0};
    RunSettings s;

    // The header: the title above it is the user's text, so each item is
    // known by its underline, which no title line has.
    if (!r.ToHeading("NUMBER OF LAYERS ="))
        return {std::nullopt, "no number of layers"};
    int layerCount = 0;
    {
        const std::string_view count = Trim(AfterEquals(r.lines[r.at]));
        // The engine runs one layer at least.
        if (std::from_chars(count.data(), count.data() + count.size(), layerCount).ec != std::errc() ||
            layerCount < 1)
            return {std::nullopt, "no number of layers"};
    }
    if (!r.ToHeading("WATER TABLE DEPTH ="))
        return {std::nullopt, "no water table depth"};
    {
        const std::vector<std::string_view> w = Words(AfterEquals(r.lines[r.at]));
        if (w.size() != 2 || (w[1] != "FT." && w[1] != "M"))
            return {std::nullopt, "no unit of the water table depth"};
        s.Units = w[1] == "M" ? kSI : kEnglish;
    }
    const std::string_view depthLabel = s.Units == kSI ? "DEPTH, M" : "DEPTH, FT";
    const std::string_view lengthLabel = s.Units == kSI ? "M" : "FT.";

    // The factors of safety (ASD only), up to the soil information.
    const std::size_t header = r.at;
    if (!r.ToHeading("SOIL INFORMATION"))
        return {std::nullopt, "no soil information"};
    for (std::size_t i = header; i < r.at; ++i) {
        const std::string_view line = Trim(r.lines[i]);
        for (auto [label, factor] : {std::pair{"FACTOR OF SAFETY APPLIED TO THE ULTIMATE SIDE FRICTION CAPACITY =", &s.FSSide},
                                     std::pair{"FACTOR OF SAFETY APPLIED TO THE ULTIMATE BASE CAPACITY =", &s.FSBase}}) {
            if (!StartsWith(line, label))
                continue;
            *factor = ParseNumber(Trim(AfterEquals(line)), kFactorDecimals);
            if (!*factor)
                return {std::nullopt, "a factor of safety that is no number"};
        }
    }

    // One block a layer, "LAYER NO n----NAME", its bottom's depth the one
    // under "AT THE BOTTOM".
    const std::size_t soil = r.at + 2;
    if (!r.ToHeading("DRILLED SHAFT INFORMATION"))
        return {std::nullopt, "no drilled shaft information"};
    bool atBottom = false;
    for (std::size_t i = soil; i < r.at; ++i) {
        const std::string_view line = Trim(r.lines[i]);
        if (StartsWith(line, "LAYER NO")) {
            const std::string_view rest = line.substr(8);
            const auto dashes = rest.find("----");
            int number = 0;
            const std::string_view digits = Trim(rest.substr(0, dashes));
            if (dashes == std::string_view::npos ||
                std::from_chars(digits.data(), digits.data() + digits.size(), number).ec != std::errc() ||
                number != static_cast<int>(s.Layers.size()) + 1)
                return {std::nullopt, "a layer heading out of order"};
            const std::string_view name = Trim(rest.substr(dashes + 4));
            if (name.empty())
                return {std::nullopt, "a layer without its soil"};
            s.Layers.push_back({std::string(name), {}});
            atBottom = false;
        } else if (line == "AT THE TOP" || line == "AT THE BOTTOM") {
            atBottom = line == "AT THE BOTTOM";
        } else if (atBottom && !s.Layers.empty() && Trim(line.substr(0, line.find('='))) == depthLabel) {
            std::optional<PrintedNumber> bottom = ParseNumber(Trim(AfterEquals(line)), 0);
            if (!bottom || bottom->Overflow || s.Layers.back().Bottom.Step > 0)
                return {std::nullopt, "a layer bottom that is no number"};
            s.Layers.back().Bottom = *bottom;
        }
    }
    if (static_cast<int>(s.Layers.size()) != layerCount)
        return {std::nullopt, "fewer layers than the number of layers"};
    for (const ReportedLayer& layer : s.Layers)
        if (!(layer.Bottom.Step > 0))
            return {std::nullopt, "a layer without its bottom"};

    // The first diameter of the sweep.
    for (++r.at; r.at < r.lines.size() && !StartsWith(Trim(r.lines[r.at]), "DIAMETER OF STEM"); ++r.at) {
    }
    if (r.at >= r.lines.size())
        return {std::nullopt, "no stem diameter"};
    {
        const std::vector<std::string_view> w = Words(AfterEquals(r.lines[r.at]));
        std::optional<PrintedNumber> d = w.size() == 2 && w[1] == lengthLabel ? ParseNumber(w[0], kDiameterDecimals)
                                                                               : std::nullopt;
        if (!d)
            return {std::nullopt, "no stem diameter"};
        s.MinDiameter = *d;
    }

    // The legend tells the design method, the column headings the loading.
    if (!r.ToHeading("PREDICTED RESULTS"))
        return {std::nullopt, "no legend of the results"};
    int method = 0;
    for (++r.at; r.at < r.lines.size(); ++r.at) {
        const std::string_view line = Trim(r.lines[r.at]);
        const std::vector<std::string_view> w = Words(line);
        if (w.size() >= 2 && w[0] == "LENGTH" && w[1] == "VOLUME")
            break;
        if (StartsWith(line, "LRFD QS") && line.find('=') != std::string_view::npos)
            method = kLRFD;
        else if (w.size() >= 2 && w[0] == "QBD" && w[1] == "=")
            method = kASD;
    }
    if (r.at >= r.lines.size() || method == 0)
        return {std::nullopt, "no column headings"};
    const std::vector<std::string_view> headings = Words(r.lines[r.at]);
    if (headings.size() < 4 || (headings[3] != "QB" && headings[3] != "WT"))
        return {std::nullopt, "no column headings"};
    s.LoadingType = headings[3] == "WT" ? kUplift : kCompression;
    s.DesignMethod = method;
    const bool factors = s.FSSide && s.FSBase;
    const bool lrfdHeadings = std::find(headings.begin(), headings.end(), "LRFD") != headings.end();
    if ((method == kASD) != factors || (method == kLRFD) != lrfdHeadings || (!factors && (s.FSSide || s.FSBase)))
        return {std::nullopt, "a design method that its lines do not agree on"};
    return {s, {}};
}

std::string SettingsDifference(const RunSettings& Run, const GraphSettings& Project,
                               const std::vector<SoilLayer>& Layers)
{
    const int projectUnits = Project.Units == kSI ? kSI : kEnglish;
    if (Run.Units != projectUnits)
        return Differs("units", UnitsName(Run.Units), UnitsName(projectUnits));
    const auto methodName = [](int m) { return std::string(m == kLRFD ? "LRFD" : "ASD"); };
    const int projectMethod = Project.DesignMethod == kLRFD ? kLRFD : kASD;
    if (Run.DesignMethod != projectMethod)
        return Differs("design method", methodName(Run.DesignMethod), methodName(projectMethod));
    const auto loadingName = [](int l) { return std::string(l == kUplift ? "uplift" : "compression"); };
    const int projectLoading = Project.LoadingType > kCompression ? kUplift : kCompression;
    if (Run.LoadingType != projectLoading)
        return Differs("loading", loadingName(Run.LoadingType), loadingName(projectLoading));

    const std::string unit = " " + std::string(LengthUnit(Run.Units));
    if (!Run.MinDiameter.Agrees(Project.MinDiameter))
        return NumberDiffers("smallest diameter", Run.MinDiameter, Project.MinDiameter, unit);
    for (const auto& [what, run, project] :
         {std::tuple{"factor of safety on side friction", &Run.FSSide, Project.FSSide},
          std::tuple{"factor of safety on base capacity", &Run.FSBase, Project.FSBase}}) {
        if (*run && !(*run)->Agrees(project))
            return NumberDiffers(what, **run, project, "");
    }

    if (Run.Layers.size() != Layers.size())
        return Differs("number of soil layers", std::to_string(Run.Layers.size()), std::to_string(Layers.size()));
    for (std::size_t i = 0; i < Layers.size(); ++i) {
        const ReportedLayer& run = Run.Layers[i];
        const SoilLayer& project = Layers[i];
        const std::string layer = " of layer " + std::to_string(i + 1);
        const std::string name = ReportSoilName(project.Type);
        if (name.empty() || run.SoilName != name)
            return Differs("soil" + layer, run.SoilName,
                           name.empty() ? "type " + std::to_string(project.Type) : name);
        if (!run.Bottom.Agrees(project.Bottom))
            return NumberDiffers("bottom" + layer, run.Bottom, project.Bottom, unit);
    }
    return {};
}

std::string RunSettingsRefusal(const QString& ReportFile, const GraphSettings& Project,
                               const std::vector<SoilLayer>& Layers)
{
    const std::string file = QDir::toNativeSeparators(ReportFile).toStdString();
    QFile f(ReportFile);
    if (!f.open(QIODevice::ReadOnly))
        return Format(kUnknownRunSettingsMessage, {file, "cannot be read (" + f.errorString().toStdString() + ")"});
    const QByteArray head = f.read(kReportHeadLimit);
    if (f.error() != QFileDevice::NoError)
        return Format(kUnknownRunSettingsMessage, {file, "cannot be read (" + f.errorString().toStdString() + ")"});
    const RunSettingsRead read = ReadRunSettings(std::string_view(head.constData(), static_cast<std::size_t>(head.size())));
    if (!read.Settings)
        return Format(kUnknownRunSettingsMessage, {file, std::string("does not state them")});
    const std::string difference = SettingsDifference(*read.Settings, Project, Layers);
    return difference.empty() ? std::string() : Format(kOtherRunSettingsMessage, {difference});
}

}  // namespace axilo
