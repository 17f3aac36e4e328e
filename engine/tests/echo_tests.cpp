#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "coefficients.h"
#include "echo.h"
#include "input.h"
#include "runtime/units.h"
#include "state.h"
#include "support.h"

namespace axilo {
namespace {

using test::lines;
using test::readFile;
using test::TempDir;

// Checks that `actual` begins with the lines of `expected`, naming the first line that differs.
void expectStartsWithLines(const std::string& actual, const std::string& expected,
                           const std::string& what) {
    const auto a = lines(actual);
    const auto b = lines(expected);
    for (std::size_t k = 0; k < std::min(a.size(), b.size()); ++k) {
        if (a[k] != b[k]) {
            ADD_FAILURE() << what << ": line " << k + 1 << " differs\n  actual:   [" << a[k]
                          << "]\n  expected: [" << b[k] << "]";
            return;
        }
    }
    EXPECT_GE(a.size(), b.size()) << what << ": ends early";
}

// Runs `body` on an engine whose report goes to a file, and returns the report text.
std::string reportOf(Engine& e, const std::function<void(Engine&)>& body) {
    TempDir dir;
    const auto path = dir.file("report.txt").string();
    EXPECT_TRUE(e.units.openWrite(rt::kReport, path));
    body(e);
    e.units.close(rt::kReport);
    return readFile(path);
}

// ---------------------------------------------------------------- header echo

TEST(EchoHeader, LoadDepthUpliftLines) {
    struct Case {
        const char* what;
        int icontrol, loaddir;
        const char* unit;
        std::vector<std::string> expected;
    };
    const std::vector<std::string> layersWater = {
        "     NUMBER OF LAYERS =    3", "     ------------------", "", "",
        "     WATER TABLE DEPTH =      12.5 FT.", "     -------------------", "", ""};
    auto with = [&](std::vector<std::string> head, bool si) {
        auto tail = layersWater;
        if (si) tail[4] = "     WATER TABLE DEPTH =      12.5 M";
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    const std::vector<Case> cases = {
        {"English design load", 1, 1, "EN",
         with({"", "", "     TOTAL LOAD =     250.0 TONS", "     ------------", "", ""}, false)},
        {"SI design load", 1, 1, "SI",
         with({"", "", "     TOTAL LOAD =     250.0 KN", "     ------------", "", ""}, true)},
        {"English proposed depth", 2, 1, "EN",
         with({"", "", "     PROPOSED DEPTH =     250.0 FT", "     ----------------", "", ""}, false)},
        {"another design control writes neither", 3, 1, "EN", with({}, false)},
        {"uplift adds the reduction factor", 1, 2, "EN",
         with({"", "", "     TOTAL LOAD =     250.0 TONS", "     ------------", "", "",
               "     REDUCTION FACTOR APPLIED FOR UPLIFT FRICTION = 0.700",
               "     ----------------------------------------------", "", ""},
              false)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine e;
        e.h.unitCode = c.unit;
        e.h.ICONTROL = c.icontrol;
        e.h.LOADDIR = c.loaddir;
        e.h.P = 250;
        e.h.DGH = c.icontrol == 2 ? 250.0f : 0.0f;
        e.h.nFileLayers = 3;
        e.h.NLAYER = 3;
        e.h.WTD = 12.5f;
        EXPECT_EQ(lines(reportOf(e, echoHeader)), c.expected);
    }
}

TEST(EchoHeader, SafetyFactorsForAllowableStressOnly) {
    Engine e;
    e.h.FST = 2.5f;
    e.h.FSB = 3.0f;
    e.h.DESMETH = 2;
    EXPECT_EQ(lines(reportOf(e, echoSafetyFactors)),
              (std::vector<std::string>{
                  "", "     FACTOR OF SAFETY APPLIED TO THE ULTIMATE SIDE FRICTION CAPACITY = 2.50",
                  "     " + std::string(55, '-'),
                  "     FACTOR OF SAFETY APPLIED TO THE ULTIMATE BASE CAPACITY = 3.00",
                  "     " + std::string(54, '-')}));
    Engine lrfd;
    lrfd.h.FST = 2.5f;
    lrfd.h.FSB = 3.0f;
    lrfd.h.DESMETH = 1;
    EXPECT_EQ(reportOf(lrfd, echoSafetyFactors), "");
}

// ---------------------------------------------------------------- layer blocks

// One layer of the given type for block checks.
void oneLayer(Engine& e, int type, const char* unit) {
    e.h.unitCode = unit;
    e.h.NLAYER = 2;
    e.h.DESMETH = 2;
    e.lay.SOIL[2] = static_cast<float>(type);
    e.lay.KSOIL[2] = type;
    e.lay.DEPTH[2] = 10;
}

TEST(EchoLayerBlock, SandCoefficientLabelFollowsTheModeUsed) {
    // K below 2 and beta above 1 would both hold for 1.5; the computation takes
    // it as beta, so only the beta line is printed.
    struct Case {
        float kbsel;
        const char* label;
    };
    const std::vector<Case> cases = {
        {0.0f, "LATERAL EARTH-PRESSURE COEFFICIENT-K"},
        {1.0f, "LATERAL EARTH-PRESSURE COEFFICIENT-K"},
        {1.5f, "SKIN FRICTION COEFFICIENT- BETA"},
        {2.0f, "SKIN FRICTION COEFFICIENT- BETA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kbsel);
        Engine e;
        oneLayer(e, 1, "EN");
        e.lay.KBSEL[2] = c.kbsel;
        e.lay.COEF.top[2] = 0.5f;
        deriveCoefficients(e);
        const auto block = lines(layerBlock(e, 2));
        ASSERT_GE(block.size(), 6u);
        EXPECT_EQ(block[4], "       " + std::string(c.label) +
                                std::string(50 - std::string(c.label).size(), ' ') + "= 0.500E+00");
        EXPECT_EQ(block[5].substr(0, 31), "       UNDRAINED SHEAR STRENGTH");
    }
}

TEST(EchoLayerBlock, ClayLosesFrictionAngleAndGravelTakesBeta) {
    Engine e;
    e.h.unitCode = "EN";
    e.h.NLAYER = 4;
    e.h.DESMETH = 2;
    const int types[] = {0, 0, 2, 8, 9};
    for (int i = 2; i <= 4; ++i) {
        e.lay.SOIL[i] = static_cast<float>(types[i]);
        e.lay.KSOIL[i] = types[i];
        e.lay.TOPD[i] = static_cast<float>(10 * (i - 2));
        e.lay.DEPTH[i] = static_cast<float>(10 * (i - 1));
    }
    e.lay.PHI.top[2] = 12;
    e.lay.PHI.bot[2] = 14;
    deriveCoefficients(e);
    const std::string report = reportOf(e, echoSoilInformation);
    EXPECT_EQ(e.co.PHI.top[2], 0.0f);
    EXPECT_EQ(e.co.PHI.bot[2], 0.0f);
    EXPECT_EQ(e.co.KBSEL[3], 2.0f);
    EXPECT_EQ(e.co.KBSEL[4], 2.0f);
    // What was read stays in the layer storage.
    EXPECT_EQ(e.lay.PHI.top[2], 12.0f);
    EXPECT_EQ(e.lay.PHI.bot[2], 14.0f);
    EXPECT_EQ(e.lay.KBSEL[3], 0.0f);
    // The clay block shows the friction angle as 0 at top and bottom.
    int zeros = 0;
    for (const auto& l : lines(report))
        if (l.rfind("       INTERNAL FRICTION ANGLE, DEG.", 0) == 0) {
            EXPECT_EQ(l.substr(l.size() - 10), " 0.000E+00");
            ++zeros;
        }
    EXPECT_EQ(zeros, 2);
}

TEST(EchoLayerBlock, SiRockItemsShownAsReadThenConverted) {
    // Strong rock in an SI project: the block shows the kN/sq m and m values
    // as read; right after it they become lb/sq ft (x 20.885) and ft (x 3.2808).
    Engine e;
    oneLayer(e, 4, "SI");
    e.lay.QUR.top[2] = 1000;  // kN/sq m
    e.lay.QUCON.bot[2] = 2000;
    e.lay.BDS.top[2] = 1.5f;  // m
    e.lay.CS.bot[2] = 0.5f;
    e.lay.DISCT.top[2] = 0.01f;
    e.lay.EL.top[2] = 1.0E6f;  // converted later, with the shaft modulus
    const std::string report = reportOf(e, echoSoilInformation);
    // Rock blocks pad their labels to 51 characters before the '='.
    auto line = [](const std::string& label, const char* value) {
        return "       " + label + std::string(51 - label.size(), ' ') + "=" + value + "\n";
    };
    EXPECT_NE(report.find(line("UNIAXIAL COMPRESSION STRENGTH OF ROCK,KN/SQ M", " 0.100E+04")),
              std::string::npos);
    EXPECT_NE(report.find(line("DIAMETER OF SOCKET,M", " 0.150E+01")), std::string::npos);
    EXPECT_NEAR(e.lay.QUR.top[2], 20885.0f, 0.01f);
    EXPECT_NEAR(e.lay.QUCON.bot[2], 41770.0f, 0.01f);
    EXPECT_NEAR(e.lay.BDS.top[2], 4.9212f, 1e-4f);
    EXPECT_NEAR(e.lay.CS.bot[2], 1.6404f, 1e-4f);
    EXPECT_NEAR(e.lay.DISCT.top[2], 0.032808f, 1e-6f);
    EXPECT_EQ(e.lay.EL.top[2], 1.0E6f);
}

// ---------------------------------------------------------------- whole runs

struct GoldenRun {
    const char* base;       // fixture input <base>.axd, expected report <base>.report
    const char* notes;      // expected run notes fixture, or "" for none
};

void PrintTo(const GoldenRun& run, std::ostream* os) { *os << run.base; }

class EchoGolden : public ::testing::TestWithParam<GoldenRun> {};

TEST_P(EchoGolden, ReportMatchesHandWrittenLayout) {
    const GoldenRun& run = GetParam();
    const std::string base = run.base;
    TempDir dir;
    // Plain names keep the report head free of the temporary folder's path.
    test::writeFile(dir.file("names.dat"), "2012.7.5\r\n0\r\n" + base + ".axd\r\n" + base + ".axo\r\n" +
                                               base + ".axp\r\n" + base + ".axr\r\n");
    test::writeFile(dir.file(base + ".axd"), test::fixture(base + ".axd"));
    runEngine(13, test::fixedTime);

    // The golden text runs from the report head to the end of the echo; the
    // first diameter's shaft information follows it directly.
    const std::string golden = test::fixture(base + ".report");
    const std::string report = readFile(dir.file(base + ".axo"));
    expectStartsWithLines(report, golden, "report");
    expectStartsWithLines(report, golden + "\n\n     DRILLED SHAFT INFORMATION\n", "end of the echo");

    const std::string notes = readFile(dir.file(base + ".axr"));
    if (std::string(run.notes).empty())
        EXPECT_EQ(notes.find("TWO-DIAMETER"), std::string::npos) << notes;
    else
        expectStartsWithLines(notes, test::fixture(run.notes), "run notes");
}

// English: ASD, compression, design load; sand, clay, clay shale, strong rock,
// decomposed rock. SI: LRFD, uplift, proposed depth below the profile; sand in K
// mode, gravelly sand, gravel, strong rock (side and base), weak rock.
INSTANTIATE_TEST_SUITE_P(Projects, EchoGolden,
                         ::testing::Values(GoldenRun{"echo_english", ""},
                                           GoldenRun{"echo_si", "echo_si.notes"}),
                         [](const auto& info) { return std::string(info.param.base); });

}  // namespace
}  // namespace axilo
