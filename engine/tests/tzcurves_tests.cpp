// Load-transfer curves: the normalised side and base curves scaled to the
// shaft, the two profile interpolations and their extent checks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/units.h"
#include "state.h"
#include "support.h"
#include "tzcurves.h"

namespace axilo {
namespace {

using test::lines;
using test::readFile;

// An engine whose report and run notes go to files of a temporary folder.
class TzCurves : public test::EngineWithFiles {
protected:
    void profile(const std::vector<float>& z, const std::vector<float>& f) {
        e.tz.ZP = {0};
        e.tz.FP = {0};
        e.tz.ZP.insert(e.tz.ZP.end(), z.begin(), z.end());
        e.tz.FP.insert(e.tz.FP.end(), f.begin(), f.end());
    }
    // Rows 4, 5, 6 of 48, 60, 72 in carrying 3, 6, 9 lb/sq in, with no step
    // depths; rows 1 to 3 not tabulated.
    void threeRows() {
        e.ho = Handover{};
        e.w = Walk{};
        for (int j = 4; j <= 6; ++j) {
            e.ho.LIN[j] = 12.0f * j;
            e.ho.FSPSI[j] = 3.0f * (j - 3);
        }
        e.ho.JLAST = 6;
    }
};

enum class Family { Clay, Sand };

struct SideCase {
    Family family;
    int mode;
    int j;
    float w, t;  // expected point j
};

// D = 36 in, tmax = 10 lb/sq in: w = 36 x movement ratio, t = 10 x load ratio.
TEST_F(TzCurves, SideCurvesScaleTheNormalisedTables) {
    const std::vector<SideCase> cases = {
        {Family::Clay, 1, 2, 0.036f, 5.1f},    // 0.001 D, 0.51 tmax
        {Family::Clay, 1, 7, 0.288f, 9.55f},   // peak at 0.008 D
        {Family::Clay, 1, 10, 0.72f, 8.35f},   // softened end at 0.02 D
        {Family::Clay, 2, 6, 0.216f, 10.2f},   // upper bound above tmax
        {Family::Clay, 2, 10, 0.72f, 9.2f},
        {Family::Clay, 3, 4, 0.108f, 7.0f},
        {Family::Clay, 3, 10, 0.72f, 7.5f},
        {Family::Sand, 1, 2, 0.036f, 3.35f},
        {Family::Sand, 1, 10, 3.6f, 9.5f},     // sand ends at 0.1 D
        {Family::Sand, 2, 3, 0.072f, 7.6f},
        {Family::Sand, 2, 10, 3.6f, 10.0f},
        {Family::Sand, 3, 7, 0.288f, 9.0f},
        {Family::Sand, 3, 10, 3.6f, 9.0f},
    };
    for (const SideCase& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.family == Family::Clay ? "clay" : "sand") << " mode " << c.mode
                                        << " point " << c.j);
        e.tz.D = 36;
        e.tz.side.assign(3, TzCurve{});
        e.tz.side[2].tmax = 10;
        e.ls.LSMODE = c.mode;
        if (c.family == Family::Clay)
            TZSID1(e, 2);
        else
            TZSID2(e, 2);
        const TzCurve& k = e.tz.side[2];
        EXPECT_EQ(k.npts, 10);
        EXPECT_EQ(k.w[1], 0.0f);
        EXPECT_EQ(k.t[1], 0.0f);
        EXPECT_NEAR(k.w[c.j], c.w, 1e-5);
        EXPECT_NEAR(k.t[c.j], c.t, 1e-5);
        EXPECT_EQ(e.tz.side[1].npts, 0);  // only curve k is built
    }
}

struct BaseCase {
    Family family;
    int mode;
    float D, Db;
    int j;
    float w, q;  // expected point j
};

// Qtip = 100000 lb; movements scale with the larger diameter (90 in for a
// bell of 90 in on a 36 in stem), loads with Qtip.
TEST_F(TzCurves, BaseCurvesScaleByTheLargerDiameterAndQtip) {
    const std::vector<BaseCase> cases = {
        {Family::Sand, 1, 36, 90, 10, 9.0f, 146000},  // 0.1 x 90, 1.46 Qtip
        {Family::Sand, 1, 36, 90, 8, 4.5f, 101500},   // 0.05 x 90, 1.015 Qtip
        {Family::Sand, 2, 36, 90, 5, 2.25f, 76000},
        {Family::Sand, 3, 36, 90, 2, 0.45f, 10000},
        {Family::Sand, 1, 36, 36, 10, 3.6f, 146000},  // straight: D
        {Family::Sand, 1, 36, 24, 10, 3.6f, 146000},  // base below the stem: still D
        {Family::Clay, 1, 36, 90, 2, 0.45f, 39500},
        {Family::Clay, 2, 36, 90, 7, 3.6f, 99500},
        {Family::Clay, 3, 36, 90, 10, 9.0f, 99000},
        {Family::Clay, 1, 36, 36, 5, 0.9f, 86500},
    };
    for (const BaseCase& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.family == Family::Clay ? "clay" : "sand") << " mode " << c.mode
                                        << " Db " << c.Db << " point " << c.j);
        e.tz = TzData{};
        e.tz.D = c.D;
        e.tz.Db = c.Db;
        e.tz.Qtip = 100000;
        e.tz.L = 240;
        profile({12, 360}, {10, 10});
        e.ls.LSMODE = c.mode;
        if (c.family == Family::Clay)
            QWBAS2(e);
        else
            QWBAS1(e);
        EXPECT_EQ(e.IERR, 0);
        EXPECT_EQ(e.tz.wb[1], 0.0f);
        EXPECT_EQ(e.tz.qb[1], 0.0f);
        EXPECT_NEAR(e.tz.wb[c.j], c.w, 1e-5);
        EXPECT_NEAR(e.tz.qb[c.j], c.q, 0.05);
    }
}

struct DepthCheckCase {
    std::vector<float> z;
    float L;
    int ierr;
};

TEST_F(TzCurves, BaseDepthCheckFailsOnlyBelowTheProfile) {
    const std::vector<DepthCheckCase> cases = {
        {{12, 240}, 240, 0},            // at the deepest point: passes
        {{12, 240}, 200, 0},
        {{12, 300, 310, 200}, 250, 0},  // a deeper point anywhere from the second on
        {{12, 240}, 240.01f, 4},        // 0.01 in below: fails
    };
    for (const DepthCheckCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "L " << c.L);
        e.IERR = 0;
        e.tz = TzData{};
        e.tz.D = 36;
        e.tz.Db = 36;
        e.tz.Qtip = 1000;
        e.tz.L = c.L;
        profile(c.z, std::vector<float>(c.z.size(), 5));
        e.ls.LSMODE = 1;
        QWBAS2(e);
        EXPECT_EQ(e.IERR, c.ierr);
        // A failed check builds no curve: 0.991 Qtip at the last point otherwise.
        EXPECT_NEAR(e.tz.qb[10], c.ierr ? 0.0f : 991.0f, 1e-3);
    }
}

TEST_F(TzCurves, BaseDepthWarningGoesToReportAndNotes) {
    e.tz.D = 36;
    e.tz.Db = 36;
    e.tz.L = 240.01f;
    profile({12, 240}, {5, 5});
    e.ls.LSMODE = 1;
    QWBAS2(e);
    // E9.2 of 240.01: " 0.24E+03".
    const std::vector<std::string> expected = {
        "",
        "                             **** WARNING ****",
        "     THE VALUE OF X = 0.24E+03 IS BEYOND THE EXTENT OF THE INPUT STRENGTH CURVE",
    };
    EXPECT_EQ(lines(report()), expected);
    EXPECT_EQ(lines(notes()), expected);
}

struct StrinCase {
    std::vector<float> z, f;
    float at;
    float expect;
};

TEST_F(TzCurves, SideProfileInterpolation) {
    const std::vector<float> z = {12, 120, 132, 240};
    const std::vector<float> f = {2, 8, 10, 4};
    const std::vector<StrinCase> cases = {
        {z, f, 66, 5.0f},            // 2 + (66 - 12) x 6 / 108
        {z, f, 126, 9.0f},           // 8 + (126 - 120) x 2 / 12
        {z, f, 12, 2.0f},            // at the first point
        {z, f, 6, 1.6666667f},       // above it: the first pair extended, 2 - 6 x 6 / 108
        {z, f, 240, 4.0f},           // at the last point
        {z, f, 240.0625f, 3.996528f},  // 0.0625 below: last pair extended, 10 - 108.0625 x 6 / 108
        {{130, 120, 132, 240}, f, 110, 5.0f},  // depths falling: the mean of 2 and 8
        {{120, 120, 132, 240}, f, 100, 5.0f},  // equal depths: the mean, no division by zero
    };
    for (const StrinCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "z " << c.at);
        profile(c.z, c.f);
        EXPECT_NEAR(STRIN2(e, c.at), c.expect, 1e-4);
        EXPECT_EQ(e.IERR, 0);
    }
    EXPECT_EQ(report(), "");
}

TEST_F(TzCurves, SideProfileWarnsFromOneTenthInchBelowItsEnd) {
    profile({12, 120}, {2, 8});
    EXPECT_NEAR(STRIN2(e, 120.0625f), 8.003472f, 1e-5);  // 2 + 108.0625 x 6 / 108
    EXPECT_EQ(e.IERR, 0);
    EXPECT_EQ(STRIN2(e, 120.125f), 0.0f);
    EXPECT_EQ(e.IERR, 2);
    // E9.3 of 120.125: "0.120E+03"; the report only.
    const std::vector<std::string> expected = {
        "",
        "                             **** WARNING ****",
        "     THE VALUE OF X =0.120E+03 IS BEYOND THE EXTENT OF THE INPUT STRENGTH CURVE 1",
    };
    EXPECT_EQ(lines(report()), expected);
    EXPECT_EQ(notes(), "");
}

struct RowCase {
    float BS, HBELL;  // ft
    int JLAST;
    float at;
    float expect;
};

// Rows 4, 5, 6 of 48, 60, 72 in carry 3, 6, 9 lb/sq in; rows 1 to 3 were
// not tabulated. A row's depth is its length less 12 (BS + HBELL).
TEST_F(TzCurves, RowProfileInterpolation) {
    const std::vector<RowCase> cases = {
        {0, 0, 6, 24, 1.5f},    // above the first row: 3 x 24 / 48 from the ground
        {0, 0, 6, 48, 3.0f},    // at the first row
        {0, 0, 6, 54, 4.5f},    // 3 + 6 x 3 / 12
        {0, 0, 6, 72, 9.0f},    // at the last row
        {0, 0, 6, 100, 9.0f},   // below it: the last row's value
        {0, 0, 5, 100, 6.0f},   // JLAST bounds the rows read
        {1, 0.5f, 6, 36, 4.5f},  // rows at 30, 42, 54 in: 3 + 6 x 6 / 12 (not 3 x 36 / 48)
        {1, 0.5f, 6, 15, 1.5f},  // 3 x 15 / 30
        {1, 0.5f, 6, 54, 9.0f},
        {0, 0, 100000, 100, 9.0f},  // a row count beyond the table reads no further than it
        {0, 0, 0, 100, 0.0f},       // no rows
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "BS " << c.BS << " HBELL " << c.HBELL << " JLAST " << c.JLAST << " z "
                                        << c.at);
        threeRows();
        e.ho.JLAST = c.JLAST;
        e.g.BS = c.BS;
        e.g.HBELL = c.HBELL;
        EXPECT_NEAR(PRFIN2(e, c.at), c.expect, 1e-5);
    }
}

// With a bell of 2.3 ft the whole-foot steps z = 2, 3, 4 ft make rows
// NINT(z + 2.3) = 4, 5, 6. Each row is read at its own step depth 12 z (24, 36,
// 48 in). Its length less 12 HBELL would put the rows at 20.4, 32.4, 44.4 in, and
// a curve at 36 in would read 6 + 3 x 3.6/12 = 6.9 from the step a foot deeper.
TEST_F(TzCurves, RowProfileReadsEachRowAtItsStepDepth) {
    threeRows();
    for (int j = 4; j <= 6; ++j) e.w.ZROW[j] = static_cast<float>(j - 2);
    e.g.BS = 0;
    e.g.HBELL = 2.3f;
    EXPECT_NEAR(PRFIN2(e, 24.0f), 3.0f, 1e-4);
    EXPECT_NEAR(PRFIN2(e, 36.0f), 6.0f, 1e-4);
    EXPECT_NEAR(PRFIN2(e, 48.0f), 9.0f, 1e-4);
    EXPECT_NEAR(PRFIN2(e, 30.0f), 4.5f, 1e-4);  // half way: (3 + 6) / 2
}

// Rows whose step depths are out of row order (steps of 5 and 4 ft before a
// row without a step at 72 in), 3, 6 and 9 lb/sq in: the value comes from the
// first row deeper than z in row order and the row before it, even where a
// later row lies shallower.
TEST_F(TzCurves, RowProfileTakesTheFirstDeeperRowInRowOrder) {
    threeRows();
    e.w.ZROW[4] = 5;  // 60 in
    e.w.ZROW[5] = 4;  // 48 in
    struct Case {
        float at, expect;
    };
    const std::vector<Case> cases = {
        {30, 1.5f},   // 3 x 30 / 60 from the ground
        {54, 2.7f},   // 3 x 54 / 60: row 5 at 48 in comes after the deeper row 4
        {60, 7.5f},   // past row 4 and row 5: 6 + (60 - 48) x 3 / 24
        {66, 8.25f},  // 6 + 18 x 3 / 24
        {80, 9.0f},   // below every row: the last one
    };
    for (const Case& c : cases) EXPECT_NEAR(PRFIN2(e, c.at), c.expect, 1e-5) << "z " << c.at;
}

TEST_F(TzCurves, UnitLabelsAreThreeCharacters) {
    struct Case {
        const char* code;
        const char* L;
        const char* F;
        const char* S;
    };
    for (const Case& c : std::vector<Case>{{"EN", "IN.", "ton", "PSI"}, {"SI", " M.", "KN.", "KPA"}}) {
        e.h.unitCode = c.code;
        UNLABL(e);
        EXPECT_EQ(e.tz.lab.L, c.L);
        EXPECT_EQ(e.tz.lab.F, c.F);
        EXPECT_EQ(e.tz.lab.S, c.S);
    }
}

}  // namespace
}  // namespace axilo
