#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry.h"
#include "input.h"
#include "runtime/units.h"
#include "state.h"
#include "support.h"

namespace axilo {
namespace {

using test::lines;
using test::readFile;
using test::TempDir;

// tan(30 / 57.29) = tan(0.5236516) = 0.5774207, so 2 tan = 1.1548414.
TEST(ShaftGeometry, HandWorkedCases) {
    struct Case {
        const char* what;
        float diam, ratio, belang, dstart;
        float dbase, htoe, hbell, vundr, astem, abase, perim, asteel, dratio;
        int nbzone;
    };
    const std::vector<Case> cases = {
        // ASTEM 3.142 x 9/4 = 7.0695; PERIM 3.142 x 3 = 9.426; ASTEEL 0.01 x 7.0695 x 144 = 10.18008.
        {"straight, DIAM 3", 3, 0, 0, 3, 3, 0, 0, 0, 7.0695f, 7.0695f, 9.426f, 10.18008f, 1, 6},
        // A ratio of 1 or less, negative included, is a straight shaft.
        {"ratio 1.0 is straight", 3, 1, 30, 3, 3, 0, 0, 0, 7.0695f, 7.0695f, 9.426f, 10.18008f, 1, 6},
        {"ratio 0.5 is straight", 3, 0.5f, 30, 3, 3, 0, 0, 0, 7.0695f, 7.0695f, 9.426f, 10.18008f, 1, 6},
        {"ratio -2 is straight", 3, -2, 30, 3, 3, 0, 0, 0, 7.0695f, 7.0695f, 9.426f, 10.18008f, 1, 6},
        // DBASE 9; HBELL 6 / 1.1548414 + 0.25 = 5.195519 + 0.25 = 5.445519;
        // ABASE 3.142 x 81/4 = 63.6255;
        // VUNDR [3.142 x 5.195519/3 x (2.25 + 6.75 + 20.25) + 0.25 x 63.6255] / 27
        //       = [5.441440 x 29.25 + 15.906375] / 27 = [159.16212 + 15.90638] / 27 = 6.484018.
        {"belled 3/3/30", 3, 3, 30, 3, 9, 0.25f, 5.445519f, 6.484018f, 7.0695f, 63.6255f, 9.426f,
         10.18008f, 1, 18},
        // DBASE 8, toe 0.5 above 3.52 ft; HBELL 4 / 1.1548414 + 0.5 = 3.963679;
        // ABASE 3.142 x 16 = 50.272; VUNDR [3.142 x 3.463679/3 x (4 + 8 + 16) + 0.5 x 50.272] / 27
        //       = [101.57354 + 25.136] / 27 = 4.692946. DRATIO 4/3.
        {"belled DIAM 4, ratio 2: toe 0.5", 4, 2, 30, 3, 8, 0.5f, 3.963679f, 4.692946f, 12.568f,
         50.272f, 12.568f, 18.0979f, 1.333333f, 16},
        // 3.52 is still the small toe: HBELL 3.52 / 1.1548414 + 0.25 = 3.298038.
        {"belled DIAM 3.52, ratio 2: toe 0.25", 3.52f, 2, 30, 3.52f, 7.04f, 0.25f, 3.298038f,
         -1, 3.142f * 3.52f * 3.52f / 4, 3.142f * 7.04f * 7.04f / 4, 3.142f * 3.52f,
         0.01f * 3.142f * 3.52f * 3.52f / 4 * 144, 1, 14},
        // NBZONE = INT(2 x 2.75) = INT(5.5) = 5. ASTEM 3.142 x 7.5625/4 = 5.9403438.
        {"NBZONE truncates, DBASE 2.75", 2.75f, 0, 0, 2.5f, 2.75f, 0, 0, 0, 5.9403438f, 5.9403438f,
         8.6405f, 8.5540950f, 1.1f, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Geometry g = shaftGeometry(c.diam, c.ratio, c.belang, c.dstart);
        EXPECT_FLOAT_EQ(g.DIAM, c.diam);
        EXPECT_NEAR(g.DBASE, c.dbase, 1e-5f);
        EXPECT_NEAR(g.HTOE, c.htoe, 1e-6f);
        EXPECT_NEAR(g.HBELL, c.hbell, 2e-5f);
        if (c.vundr >= 0) {
            EXPECT_NEAR(g.VUNDR, c.vundr, 2e-5f);
        }
        EXPECT_NEAR(g.ASTEM, c.astem, 1e-4f);
        EXPECT_NEAR(g.ABASE, c.abase, 1e-4f);
        EXPECT_NEAR(g.PERIM, c.perim, 1e-5f);
        EXPECT_NEAR(g.ASTEEL, c.asteel, 1e-4f);
        EXPECT_NEAR(g.DRATIO, c.dratio, 1e-6f);
        EXPECT_EQ(g.NBZONE, c.nbzone);
    }
}

// An engine with its report in a file of a temporary folder.
struct PassFixture : ::testing::Test {
    TempDir dir;
    Engine e;
    void SetUp() override { ASSERT_TRUE(e.units.openWrite(rt::kReport, dir.file("report.txt").string())); }
    std::string report() {
        e.units.close(rt::kReport);
        return readFile(dir.file("report.txt"));
    }
    void expectGolden(const std::string& name) {
        const auto actual = lines(report());
        const auto expected = lines(test::fixture(name));
        for (std::size_t k = 0; k < std::min(actual.size(), expected.size()); ++k)
            ASSERT_EQ(actual[k], expected[k]) << name << ", line " << k + 1;
        EXPECT_EQ(actual.size(), expected.size()) << name;
    }
};

TEST_F(PassFixture, EnglishBelledTwoPasses) {
    // ASD, compression, English; 3 ft and 3.5 ft stems, ratio 3, 30 degrees.
    // Pass 2: DBASE 10.5, HBELL 7 / 1.1548414 + 0.25 = 6.311438,
    // ASTEEL 0.01 x 3.142 x 12.25/4 x 144 = 13.85622,
    // VUNDR [3.142 x 6.061438/3 x (3.0625 + 9.1875 + 27.5625) + 0.25 x 86.601375] / 27 = 10.16274.
    e.h.unitCode = "EN";
    e.h.DESMETH = 2;
    e.h.LOADDIR = 1;
    e.h.DSTART = 3;
    e.h.RATIO = 3;
    e.h.BELANG = 30;
    e.h.TOPLEN = 5;
    e.h.BS = 1;
    e.h.EcRead = 3000000;
    firstDiameter(e);
    EXPECT_FLOAT_EQ(e.g.DIAM, 3.0f);
    startDiameterPass(e);
    EXPECT_FLOAT_EQ(e.h.BS, 1.0f);

    // The walk rounds BS into the pass's geometry and the sweep steps the
    // diameter; the next pass starts from the input's BS again.
    e.g.BS = 7;
    e.g.DIAM += 0.5f;
    startDiameterPass(e);
    EXPECT_FLOAT_EQ(e.h.BS, 1.0f);
    EXPECT_FLOAT_EQ(e.g.BS, 0.0f);
    EXPECT_NEAR(e.g.DRATIO, 3.5f / 3.0f, 1e-6f);
    EXPECT_EQ(e.g.NBZONE, 21);  // INT(2 x 10.5)
    expectGolden("geometry_english_two_passes.txt");
}

TEST_F(PassFixture, SiStraightUpliftLrfd) {
    // DSTART 0.9144 m = 2.99996 ft. Printed: 0.914 M; TOPLEN 1.5 m back from ft;
    // ASTEEL 0.01 x 3.142 x 2.99996^2/4 x 144 = 10.17981 sq in x 0.00064516 = 0.00657 -> 0.007;
    // Ec as read in kN/sq m.
    e.h.unitCode = "SI";
    e.h.DESMETH = 1;
    e.h.LOADDIR = 2;
    e.h.DSTART = 0.9144f * kFtPerM;
    e.h.TOPLEN = 1.5f * kFtPerM;
    e.h.BS = 0;
    e.h.EcRead = 27800000;
    e.h.Ec = 27800000 * kPsfPerKPa / 2000;  // already converted for the analysis
    firstDiameter(e);
    startDiameterPass(e);
    expectGolden("geometry_si.txt");
}

TEST_F(PassFixture, NothingOfThePreviousDiameterSurvives) {
    // Values left from a belled pass must not reach a straight one.
    e.h.unitCode = "EN";
    e.h.DSTART = 3;
    e.h.RATIO = 0;
    e.h.EcRead = 3000000;
    e.g.DIAM = 3;
    e.g.HTOE = 0.5f;
    e.g.HBELL = 5;
    e.g.VUNDR = 6;
    e.g.NBZONE = 99;
    startDiameterPass(e);
    EXPECT_EQ(e.g.HTOE, 0.0f);
    EXPECT_EQ(e.g.HBELL, 0.0f);
    EXPECT_EQ(e.g.VUNDR, 0.0f);
    EXPECT_EQ(e.g.NBZONE, 6);
    EXPECT_FLOAT_EQ(e.g.DBASE, 3.0f);
}

TEST(ResultHeadings, ByUnitsLoadingAndMethod) {
    struct Case {
        const char* unit;
        int loaddir, desmeth;
        const char* names;
        const char* units;
    };
    // Laid out from the descriptors, e.g. English compression ASD:
    // 5X LENGTH 2X VOLUME 5X QS 6X QB 6X QU 7X QBD 6X QDN 6X QU/VOLUME.
    const char* siAsdUnits =
        "      ( M )  (CU.M )  ( KN )   ( KN )  ( KN )   ( KN )   ( KN )  ( KN /CU.M) ";
    const char* siLrfdUnits = "      ( M )  (CU.M )  ( KN )   ( KN )  ( KN )   ( KN )   ( KN )  ( KN ) ";
    const char* enAsdUnits =
        "     (FEET)  (CU.YDS) (TONS)   (TONS)  (TONS)   (TONS)   (TONS)  (TONS/CU.YDS)";
    const char* enLrfdUnits = "     (FEET)  (CU.YDS) (TONS)   (TONS)  (TONS)   (TONS)   (TONS)    (TONS)";
    const std::vector<Case> cases = {
        {"SI", 1, 2, "     LENGTH  VOLUME    QS     QB        QU       QBD     QDN     QU/VOLUME",
         siAsdUnits},
        {"SI", 1, 1, "     LENGTH  VOLUME    QS     QB        QU      LRFD QS  LRFD QB   LRFD QU",
         siLrfdUnits},
        {"SI", 2, 2, "     LENGTH  VOLUME    QS     WT        QU       QBD     QDN     QU/VOLUME",
         siAsdUnits},
        {"SI", 2, 1, "     LENGTH  VOLUME    QS     WT        QU      LRFD QS  LRFD QB   LRFD QU",
         siLrfdUnits},
        {"EN", 1, 2, "     LENGTH  VOLUME     QS      QB      QU       QBD      QDN      QU/VOLUME",
         enAsdUnits},
        {"EN", 1, 1, "     LENGTH  VOLUME     QS      QB      QU     LRFD QS  LRFD QB   LRFD QU",
         enLrfdUnits},
        {"EN", 2, 2, "     LENGTH  VOLUME     QS      WT      QU       QBD      QDN      QU/VOLUME",
         enAsdUnits},
        // The English uplift heading names its seventh column WT.
        {"EN", 2, 1, "     LENGTH  VOLUME     QS      WT      QU     LRFD QS      WT   LRFD QU",
         enLrfdUnits},
        // Any loading other than 1 is uplift; any method other than 1 is ASD.
        {"EN", 0, 0, "     LENGTH  VOLUME     QS      WT      QU       QBD      QDN      QU/VOLUME",
         enAsdUnits},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.unit) + " loading " + std::to_string(c.loaddir) + " method " +
                     std::to_string(c.desmeth));
        Engine e;
        e.h.unitCode = c.unit;
        e.h.LOADDIR = c.loaddir;
        e.h.DESMETH = c.desmeth;
        EXPECT_EQ(lines(columnHeadings(e)), (std::vector<std::string>{"", c.names, c.units}));
    }
}

}  // namespace
}  // namespace axilo
