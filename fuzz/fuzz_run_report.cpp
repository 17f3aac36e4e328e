// The reader of a run's settings from its report on arbitrary text, and the
// comparison of what it reads with projects.
//
// Settings that are read are whole: a unit system, design method and loading
// of the two each, the factors of safety under ASD only, at least one layer,
// and every number finite with a positive step, or a field of stars. A
// project made of the values read agrees with them, and each project of the
// table below is compared without fault.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "ResultGraphs.h"
#include "RunReportSettings.h"

namespace {

[[noreturn]] void fault(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

void checkNumber(const axilo::PrintedNumber& n, const char* what) {
    if (n.Overflow) {
        if (n.Width < 1 || n.Text != std::string(static_cast<std::size_t>(n.Width), '*'))
            fault(std::string(what) + ": a field of stars that is not its width");
        return;
    }
    if (!std::isfinite(n.Value) || !std::isfinite(n.Step) || n.Step < 0)
        fault(std::string(what) + ": a number or step that is not finite and positive");
    if (n.Text.empty()) fault(std::string(what) + ": no text");
}

// A value that agrees with N: its own, or one too wide for its field.
long double agreeing(const axilo::PrintedNumber& n) { return n.Overflow ? 1e30L : n.Value; }

int soilCode(const std::string& name) {
    for (int t = 1; t <= 9; ++t)
        if (axilo::ReportSoilName(t) == name) return t;
    return 0;
}

const axilo::GraphSettings kProjects[] = {
    {1, 2, 1, 3.0L, 2.5L, 3.0L},
    {2, 1, 2, 0.9144L, 1.0L, 1.0L},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const axilo::RunSettingsRead read = axilo::ReadRunSettings(text);
    if (!read.Settings) {
        if (read.Error.empty()) fault("no settings and no reason");
        return 0;
    }
    const axilo::RunSettings& s = *read.Settings;
    if ((s.Units != 1 && s.Units != 2) || (s.DesignMethod != 1 && s.DesignMethod != 2) ||
        (s.LoadingType != 1 && s.LoadingType != 2))
        fault("a setting outside its two values");
    if (s.FSSide.has_value() != (s.DesignMethod == 2) || s.FSBase.has_value() != (s.DesignMethod == 2))
        fault("factors of safety that do not go with the design method");
    if (s.Layers.empty()) fault("settings without a layer");
    checkNumber(s.MinDiameter, "diameter");
    if (s.FSSide) checkNumber(*s.FSSide, "side factor");
    if (s.FSBase) checkNumber(*s.FSBase, "base factor");
    for (const axilo::ReportedLayer& l : s.Layers) {
        checkNumber(l.Bottom, "layer bottom");
        if (l.Bottom.Overflow) fault("a layer bottom of stars");
    }

    axilo::GraphSettings same{s.Units, s.DesignMethod, s.LoadingType, agreeing(s.MinDiameter),
                              s.FSSide ? agreeing(*s.FSSide) : 1.0L, s.FSBase ? agreeing(*s.FSBase) : 1.0L};
    std::vector<axilo::SoilLayer> layers;
    bool known = true;
    for (const axilo::ReportedLayer& l : s.Layers) {
        layers.push_back({soilCode(l.SoilName), l.Bottom.Value});
        known = known && layers.back().Type != 0;
    }
    const std::string difference = axilo::SettingsDifference(s, same, layers);
    if (known != difference.empty())
        fault("a project of the values read: \"" + difference + "\"");
    for (const axilo::GraphSettings& p : kProjects) axilo::SettingsDifference(s, p, layers);
    return 0;
}
