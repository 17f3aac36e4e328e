// Load-transfer settlement: curve depths, tip movements, the segment balance
// and whole t-z calls on shafts set up in memory as the capacity walk and the
// tabulation leave them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "loadtransfer.h"
#include "runtime/units.h"
#include "state.h"
#include "support.h"

namespace axilo {
namespace {

using test::lines;
using test::readFile;

// Sets soil layer i (1 = the first layer below the ground) as the walk leaves
// it: type, depths of its first and last step (ft), unit side resistance
// there (tsf).
void layer(Engine& e, int i, int type, float xtop, float xbot, float fstop, float fsbot) {
    e.lay.KSOIL[i + 1] = type;
    e.w.KSOIL[i + 1] = type;
    e.w.XTOP[i + 1] = xtop;
    e.w.XBOT[i + 1] = xbot;
    e.w.FSTOP[i + 1] = fstop;
    e.w.FSBOT[i + 1] = fsbot;
    if (e.h.NLAYER < i + 1) e.h.NLAYER = i + 1;
}

// Tabulated rows first..last of lengths 12 j in, all with fpsi lb/sq in.
void rows(Engine& e, int first, int last, float fpsi) {
    for (int j = first; j <= last; ++j) {
        e.ho.LIN[j] = 12.0f * j;
        e.ho.FSPSI[j] = fpsi;
    }
    e.ho.JLAST = last;
}

// The hand-worked shaft: straight, 3 ft (36 in), 20 ft (240 in) long in 20
// segments, Ec 3e6 lb/sq in, one clay layer from its first step at 1 ft to
// its last at 30 ft with 0.72 tsf (10 lb/sq in) throughout, rows 1 to 20 at
// 10 lb/sq in, base capacity 50 tons (100000 lb).
void handShaft(Engine& e) {
    e.h.unitCode = "EN";
    e.h.EcRead = 3.0e6f;
    e.g.BS = 0;
    e.g.DIAM = 3;
    e.g.DBASE = 3;
    e.g.HBELL = 0;
    layer(e, 1, 2, 1, 30, 0.72f, 0.72f);
    rows(e, 1, 20, 10);
    e.ho.NROWS = 20;
    e.ho.LTIP = 20;
    e.ho.QTIPMX = 50;
    e.ls.LSMODE = 1;
}

std::string sp(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

// A point line of TZDATA.DAT (40X,E17.4,E16.4) and a base line (E18.4,E19.4),
// from the two 10-character number texts.
std::string point(const std::string& t, const std::string& w) { return sp(47) + t + sp(6) + w; }
std::string base(const std::string& q, const std::string& w) { return sp(8) + q + sp(9) + w; }

// A t-z call in a temporary folder with the report and the run notes open.
// TZDATA.DAT, like the report, is complete once the engine closes its files.
class TzRun : public test::EngineWithFiles {
protected:
    std::vector<std::string> tzdata() {
        e.units.closeAll();
        return lines(readFile(dir.file("TZDATA.DAT")));
    }
};

TEST(TipMovements, FollowTheDiameterAtTheEnd) {
    struct Case {
        float D;
        float t13, t14, t15;
    };
    const std::vector<Case> cases = {
        {24, 0.625f, 0.78125f, 1.2f},        // 0.24 and 0.6 fall below the one before: x 1.25
        {60, 0.6f, 1.5f, 3.0f},              // 0.01 D, 0.025 D, 0.05 D
        {36, 0.625f, 0.9f, 1.8f},            // 0.36 < 0.5 only
        {6, 0.625f, 0.78125f, 0.9765625f},   // each 1.25 times the one before
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "D " << c.D);
        const auto t = tipMovements(c.D);
        const std::vector<float> fixed = {0.00001f, 0.00005f, 0.0001f, 0.005f, 0.0075f, 0.01f,
                                          0.025f,   0.05f,    0.075f,  0.1f,   0.25f,   0.5f};
        for (int n = 1; n <= 12; ++n) EXPECT_EQ(t[n], fixed[n - 1]) << "n " << n;
        EXPECT_FLOAT_EQ(t[13], c.t13);
        EXPECT_FLOAT_EQ(t[14], c.t14);
        EXPECT_FLOAT_EQ(t[15], c.t15);
    }
}

// Straight 36 in shaft, clay base curve, trend, Qtip 100000 lb: points at
// 0, 0.18, 0.36, 0.54, 0.9, 1.08, 1.44 ... with 0, 39500, 56000, 70000,
// 86500, 90000, 95000 ... lb.
TEST(TipLoad, InterpolatesTheBaseCurveAndHoldsItsEnd) {
    struct Case {
        float D;
        float wt;
        float q;
    };
    const std::vector<Case> cases = {
        {36, 0.09f, 19750},  // half of the first interval
        {36, 0.9f, 86500},   // on a point
        {36, 1.26f, 92500},  // 90000 + 0.18 / 0.36 x 5000
        {36, 3.6f, 99100},   // last point
        {6, 0.625f, 99100},  // D = 6: the curve ends at 0.6 in; the last load holds
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "D " << c.D << " wt " << c.wt);
        Engine e;
        e.tz.D = e.tz.Db = c.D;
        e.tz.Qtip = 100000;
        e.tz.L = 12;
        e.tz.ZP = {0, 0, 100};
        e.tz.FP = {0, 1, 1};
        e.ls.LSMODE = 1;
        QWBAS2(e);
        EXPECT_NEAR(tipLoad(e, c.wt), c.q, 0.05);
    }
}

// Three layers: 1 ft to 10 ft, 11 ft to 13 ft (36 in after its top moves up
// to 120 in), and a single step at 14 ft.
//   layer 1: top 12, bottom 120: Z1 12, Z3 66, Z2 (12 + 66) / 2 = 39,
//            Z5 119.99, Z4 (66 + 119.99) / 2 = 92.995
//   layer 2: top 120, bottom 156: Z8 138, Z7 129, Z10 155.99, Z9 146.995,
//            then Z6 = 120 + 12.01 = 132.01, deeper than Z7
//   layer 3: bottom 168 + 0.1 = 168.1, top 156: Z13 162.05, Z12 159.025,
//            Z15 168.09, Z14 165.07, then Z11 = 168.01, deeper than Z13 and Z14
void thinLayers(Engine& e) {
    layer(e, 1, 2, 1, 10, 0.72f, 1.44f);
    layer(e, 2, 1, 11, 13, 0.36f, 0.36f);
    layer(e, 3, 8, 14, 14, 0.72f, 0.72f);
}

TEST(CurveDepths, ThinLayersKeepTheirCurveNumbers) {
    Engine e;
    thinLayers(e);
    ASSERT_TRUE(tzWorkingData(e));
    const std::vector<float> Z = {12,     39,      66,     92.995f, 119.99f, 132.01f, 129,   138,
                                  146.995f, 155.99f, 168.01f, 159.025f, 162.05f, 165.07f, 168.09f};
    const std::vector<int> type = {2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 8, 8, 8, 8, 8};
    ASSERT_EQ(e.tz.side.size(), 16u);
    for (int k = 1; k <= 15; ++k) {
        EXPECT_NEAR(e.tz.side[k].depth, Z[k - 1], 1e-3) << "curve " << k;
        EXPECT_EQ(e.tz.side[k].number, k);
        EXPECT_EQ(e.tz.side[k].type, type[k - 1]) << "curve " << k;
    }
    // Side profile: the depths as handed over, resistances x 2000 / 144.
    const std::vector<float> ZP = {0, 12, 120, 132, 156, 168, 168};
    const std::vector<float> FP = {0, 10, 20, 5, 5, 10, 10};
    ASSERT_EQ(e.tz.ZP.size(), ZP.size());
    for (std::size_t p = 1; p < ZP.size(); ++p) {
        EXPECT_FLOAT_EQ(e.tz.ZP[p], ZP[p]) << "point " << p;
        EXPECT_NEAR(e.tz.FP[p], FP[p], 1e-4) << "point " << p;
    }
}

// Curve k carries k lb/sq in at every movement past 0.1 in, so the value read
// at 1 in shows which curves the depth search took.
TEST(LoadTransfer, TakesTheFirstDeeperCurveInNumberOrder) {
    Engine e;
    thinLayers(e);
    ASSERT_TRUE(tzWorkingData(e));
    for (int k = 1; k <= 15; ++k) {
        TzCurve& c = e.tz.side[k];
        c.npts = 2;
        c.w[2] = 0.1f;
        c.t[2] = static_cast<float>(k);
    }
    const float Z6 = e.tz.side[6].depth, Z15 = e.tz.side[15].depth;
    struct Case {
        float z;
        float t;
    };
    const std::vector<Case> cases = {
        {6, 0.5f},                     // above curve 1: half its value at half its depth
        {12, 1.0f},                    // at curve 1
        {50, 2.4074074f},              // 2 + (50 - 39) / 27
        {125, 5.4168053f},             // curves 5 and 6: 5 + 5.01 / 12.02
        {129, 5.7495840f},             // at curve 7's depth, but curve 6 comes first: 5 + 9.01 / 12.02
        {130, 5.8327787f},             // 5 + 10.01 / 12.02
        {Z6, 6.0f},                    // at curve 6
        {133, 7.4444444f},             // past curve 6: curves 7 and 8, 7 + 4 / 9
        {163, 10.5831947f},            // curves 10 and 11: 10 + 7.01 / 12.02
        {Z15, 15.0f},                  // at the last curve
        {200, 15.0f},                  // below every curve: the last one
    };
    for (const Case& c : cases) EXPECT_NEAR(loadTransfer(e, c.z, 1.0f), c.t, 1e-4) << "z " << c.z;
}

// Clay trend curve, D 36 in, tmax 10: (0.576, 9.0), (0.72, 8.35).
TEST(LoadTransfer, ReadsOneCurveByMovement) {
    Engine e;
    e.tz.D = 36;
    e.tz.side.assign(2, TzCurve{});
    e.tz.side[1].tmax = 10;
    e.ls.LSMODE = 1;
    TZSID1(e, 1);
    const TzCurve& c = e.tz.side[1];
    struct Case {
        float w, t;
    };
    for (const Case& k : std::vector<Case>{{0, 0},
                                           {0.018f, 2.55f},           // half of 5.1
                                           {0.036f, 5.1f},
                                           {0.6f, 8.8916667f},        // 9.0 - 0.024 / 0.144 x 0.65
                                           {5.0f, 8.35f}})            // past the end: the last point
        EXPECT_NEAR(curveAt(c, k.w), k.t, 1e-4) << "w " << k.w;
}

// AE = 0.7854 D^2 E: stem 36 in: 0.7854 x 1296 x 3e6 = 3.0536352e9 lb;
// base 72 in: 0.7854 x 5184 x 3e6 = 1.22145408e10 lb.
TEST(AxialStiffness, StemDownToLxThenLinearToTheBase) {
    struct Case {
        float Db, Lx, z;
        double AE;
    };
    const std::vector<Case> cases = {
        {72, 180, 100, 3.0536352e9},
        {72, 180, 180, 3.0536352e9},
        {72, 180, 210, 7.634088e9},     // halfway: (3.0536352e9 + 1.22145408e10) / 2
        {72, 180, 234, 1.129845024e10},  // 0.9 of the way
        {36, 240, 234, 3.0536352e9},    // no bottom zone: the stem's everywhere
    };
    for (const Case& c : cases) {
        Engine e;
        e.tz.D = 36;
        e.tz.Db = c.Db;
        e.tz.E = 3e6f;
        e.tz.L = 240;
        e.tz.Lx = c.Lx;
        EXPECT_NEAR(axialStiffness(e, c.z), c.AE, c.AE * 1e-6) << "z " << c.z;
    }
}

// Bottom zone of 60 in (HBELL + BS = 5 ft) on a shaft of 240 in widening from
// 36 to 72 in; clay trend curves with tmax 10 lb/sq in.
// A midpoint at 210 in takes no load transfer, so Q = 50000 lb, and the
// segment shortens by 12 x 50000 / 7.634088e9 = 7.859485e-5 in; the midpoint
// moves 6 x 50000 / 7.634088e9 = 3.9e-5 in from the trial 0.5 in, within
// 0.0001, so one pass settles it.
// A midpoint at 174 in, above the zone (AE of the stem, 3.0536352e9 lb):
//   pass 1, w = 0.5: t = 9.25 - (0.5 - 0.432) / 0.144 x 0.25 = 9.131944,
//     dQ = 9.131944 x 12 x 3.1416 x 36 = 12393.61 lb,
//     wm = 0.5 + 6 x (50000 + 12393.61 / 4) / 3.0536352e9 = 0.50010433 (1.04e-4 away);
//   pass 2, w = 0.50010433: t = 9.131763, dQ = 12393.37, wm the same to 1e-10: settled.
TEST(SettleSegment, NoLoadTransferInTheBottomZone) {
    Engine e;
    handShaft(e);
    ASSERT_TRUE(tzWorkingData(e));
    for (int k = 1; k <= 5; ++k) {
        e.tz.side[k].tmax = 10;
        TZSID1(e, k);
    }
    e.tz.Db = 72;
    e.tz.L = 240;
    e.tz.Lx = 180;
    const Segment s = settleSegment(e, 210, 12, 50000, 0.5f, 0.5f);
    EXPECT_TRUE(s.settled);
    EXPECT_EQ(s.passes, 1);
    EXPECT_EQ(s.Q, 50000.0f);
    EXPECT_NEAR(s.W - 0.5f, 7.859485e-5, 1e-7);  // W itself is a float near 0.5
    EXPECT_EQ(s.w, 0.5f);

    const Segment above = settleSegment(e, 174, 12, 50000, 0.5f, 0.5f);
    EXPECT_TRUE(above.settled);
    EXPECT_EQ(above.passes, 2);
    EXPECT_NEAR(above.w, 0.50010433, 1e-6);
    EXPECT_NEAR(above.Q, 62393.37, 0.1);
}

// Hand working of the shaft of handShaft, trend line, D = 36 in.
// Curve depths 12, 99, 186, 272.995, 359.99 in, all with tmax 10 lb/sq in
// (rows and profile are 10 throughout). At tip movements of 0.9 in and more
// every point of the shaft moves past 0.72 in (0.02 D), where the clay trend
// curve holds 0.835 x 10 = 8.35 lb/sq in, so every segment below curve 1
// takes dQ = 8.35 x 12 x 3.1416 x 36 = 11332.37952 lb, and the top segment
// (midpoint 6 in, half of curve 1's depth) half of it.
//   AE = 0.7854 x 36^2 x 3e6 = 3.0536352e9 lb.
//   Tip load (clay base, Bmax 36): 0.9 in = 0.025 Bmax gives 0.865 Qtip = 86500 lb;
//   1.8 in = 0.05 Bmax gives 0.97 Qtip = 97000 lb.
//   Top load = qt + 19 dQ + dQ / 2 = qt + 220981.40 lb.
//   Sum of the segments' average loads = 20 qt + 199.75 dQ
//   (segments 1..19: qt + (i + 1/2) dQ, i = 0..18; top: qt + 19 dQ + dQ / 4);
//   shortening = 12 x that sum / AE.
//   wt 0.9: top 307481.40 lb = 153.7407 tons; shortening 47923713.7 / AE = 0.0156940 in.
//   wt 1.8: top 317981.40 lb = 158.9907 tons; shortening 50443713.7 / AE = 0.0165192 in.
// With HBELL + BS = 5 ft (straight, so AE is the same), the five segments
// with midpoints in the last 60 in take nothing: top load = qt + 14 dQ + dQ / 2,
// average loads 20 qt + 112.25 dQ:
//   wt 1.8: top 261319.50 lb = 130.6598 tons; shortening 38544715.2 / AE = 0.0126226 in.
TEST_F(TzRun, HandWorkedClayShaft) {
    struct Case {
        float BS;
        int n;  // tip movement number
        float wt, Ptop, shortening;
    };
    const std::vector<Case> cases = {
        {0, 14, 0.9f, 153.7407f, 0.0156940f},
        {0, 15, 1.8f, 158.9907f, 0.0165192f},
        {5, 15, 1.8f, 130.6598f, 0.0126226f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "BS " << c.BS << " wt " << c.wt);
        e.IERR = 0;
        handShaft(e);
        e.g.BS = c.BS;
        if (c.BS > 0) {
            // The tabulation starts below BS, at row 6; row depths 12 .. 180 in.
            e.ho = Handover{};
            rows(e, 6, 20, 10);
            e.ho.NROWS = 20;
            e.ho.LTIP = 20;
            e.ho.QTIPMX = 50;
        }
        TZSETL(e);
        ASSERT_EQ(e.IERR, 0);
        EXPECT_FLOAT_EQ(e.ls.WTIP[1][c.n], c.wt);
        EXPECT_NEAR(e.ls.PTOP[1][c.n], c.Ptop, c.Ptop * 0.001);
        EXPECT_NEAR(e.ls.WTOP[1][c.n], c.wt + c.shortening, (c.wt + c.shortening) * 0.001);
        EXPECT_NEAR(e.ls.WTOP[1][c.n] - c.wt, c.shortening, c.shortening * 0.001);
    }
}

// First segment at a tip movement of 0.9 in: Q(1) = 86500 lb, W(1) = 0.9 in,
// midpoint 234 in. Pass 1 from w = 0.9: t = 8.35, dQ = 11332.37952,
//   wm = 0.9 + 6 x (86500 + dQ / 4) / AE = 0.9 + 535998.57 / 3.0536352e9 = 0.9001755 in,
// 0.000176 away from 0.9, so a second pass: t is the same, wm the same, settled.
//   Q(2) = 86500 + dQ = 97832.380 lb; W(2) = 0.9 + 12 x (86500 + dQ / 2) / AE = 0.9003622 in.
TEST_F(TzRun, FirstSegmentSettlesInTwoPasses) {
    handShaft(e);
    TZSETL(e);
    ASSERT_EQ(e.IERR, 0);
    const float qt = tipLoad(e, 0.9f);
    EXPECT_NEAR(qt, 86500.0f, 0.05);
    const Segment s = settleSegment(e, 234, 12, qt, 0.9f, 0.9f);
    EXPECT_TRUE(s.settled);
    EXPECT_EQ(s.passes, 2);
    EXPECT_NEAR(s.w, 0.9001755, 1e-6);
    EXPECT_NEAR(s.Q, 97832.38, 0.1);
    EXPECT_NEAR(s.W, 0.9003622, 1e-6);
    // With room for one pass only it does not settle.
    const Segment one = settleSegment(e, 234, 12, qt, 0.9f, 0.9f, 1);
    EXPECT_FALSE(one.settled);
    EXPECT_EQ(one.passes, 1);
}

// Rows 1..20 carry j lb/sq in at 12 j in; the side profile runs from 10 lb/sq in
// at 12 in to 30 at 360 in. Curves at 12, 99, 186, 272.995, 359.99 in take
// their limits from the rows, the last from the profile:
//   12: 1 (row 1); 99: 8 + 3 / 12 = 8.25; 186: 15.5; 272.995: below row 20, 20;
//   359.99: 10 + (359.99 - 12) x 20 / 348 = 10 + 347.99 x 20 / 348 = 29.999425.
TEST_F(TzRun, LimitsFromTheRowsSaveTheLastCurve) {
    handShaft(e);
    layer(e, 1, 2, 1, 30, 0.72f, 2.16f);
    for (int j = 1; j <= 20; ++j) e.ho.FSPSI[j] = static_cast<float>(j);
    TZSETL(e);
    ASSERT_EQ(e.IERR, 0);
    const std::vector<float> tmax = {1, 8.25f, 15.5f, 20, 29.999425f};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_NEAR(e.tz.side[k].tmax, tmax[k - 1], 1e-4) << "curve " << k;
        EXPECT_NEAR(e.tz.side[k].t[10], 0.835f * tmax[k - 1], 1e-4) << "curve " << k;  // trend end
    }
}

// Segments of L / NROWS; every point moves past 0.72 in at wt = 1.8 in (0.05 D,
// clay base 0.97 Qtip = 97000 lb), so each segment below curve 1 (12 in)
// takes 8.35 lb/sq in over dL x 3.1416 x 36, and one above it z / 12 of that.
// Rows 1..40 at 10 lb/sq in, profile to 50 ft: every curve has tmax 10.
//   30 ft, 27 rows: dL = 360 / 27 = 13.3333 in; dQ = 8.35 x 13.3333 x 3.1416 x 36
//     = 12591.533 lb; the top midpoint at 6.6667 in takes 0.5556 of it.
//     Top load = 97000 + 26.5556 x 12591.533 = 431375.15 lb = 215.6876 tons.
//     Average loads: 27 qt + (325 + 13 + 26 + 0.2778) dQ = 7205814.9 lb;
//     shortening 13.3333 x 7205814.9 / 3.0536352e9 = 0.0314633 in.
//   40 ft, 400 rows (more than a fixed table of 301 segments would hold):
//     dL = 1.2 in, dQ = 8.35 x 1.2 x 3.1416 x 36 = 1133.2380 lb; the ten
//     midpoints 0.6 .. 11.4 in above curve 1 take (0.6 + ... + 11.4) / 12 = 5 dQ.
//     Top load = 97000 + (390 + 5) x 1133.2380 = 544628.99 lb = 272.3145 tons.
TEST_F(TzRun, SegmentsFollowTheRowCount) {
    struct Case {
        float LTIP;
        int NROWS;
        float Ptop, shortening;  // shortening 0: not worked by hand
    };
    const std::vector<Case> cases = {{30, 27, 215.6876f, 0.0314633f}, {40, 400, 272.3145f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.NROWS << " rows");
        e.IERR = 0;
        handShaft(e);
        layer(e, 1, 2, 1, 50, 0.72f, 0.72f);
        rows(e, 1, 40, 10);
        e.ho.NROWS = c.NROWS;
        e.ho.LTIP = c.LTIP;
        TZSETL(e);
        ASSERT_EQ(e.IERR, 0);
        EXPECT_NEAR(e.ls.PTOP[1][15], c.Ptop, c.Ptop * 0.001);
        if (c.shortening > 0) {
            EXPECT_NEAR(e.ls.WTOP[1][15] - 1.8f, c.shortening, c.shortening * 0.001);
        }
    }
    const std::string n = notes();
    EXPECT_NE(n.find(" 15 27 0 27\n"), std::string::npos);
    EXPECT_NE(n.find(" 15 400 0 400\n"), std::string::npos);
}

// A whole call works out once per segment what every tip movement reads (the
// bounding curves, found in one pass down the shaft; the curve point of the
// last pass, carried on; one scan for two curves of one family). On thin
// layers, whose curves are out of depth order and change family at the
// layer bounds, every top load and movement must be those of the segments
// balanced one by one, each reading its curves afresh.
TEST_F(TzRun, WholeCallAgreesWithSegmentsBalancedOneByOne) {
    struct Case {
        int mode;
        float BS;  // ft; segments in the last BS take no load transfer
        int NROWS;
    };
    for (const Case& c : std::vector<Case>{{1, 0, 33}, {2, 1, 33}, {3, 0, 14}}) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " BS " << c.BS << " rows " << c.NROWS);
        e.IERR = 0;
        handShaft(e);
        thinLayers(e);
        for (int j = 1; j <= 14; ++j) e.ho.FSPSI[j] = static_cast<float>(j);
        e.g.BS = c.BS;
        e.ho.NROWS = c.NROWS;
        e.ho.LTIP = 14;  // 168 in, the depth of the last step
        e.ls.LSMODE = c.mode;
        TZSETL(e);
        ASSERT_EQ(e.IERR, 0);
        const auto tips = tipMovements(e.tz.D);
        const float dL = e.tz.L / static_cast<float>(c.NROWS);
        for (int n = 1; n <= kLsPoints; ++n) {
            float Q = tipLoad(e, tips[n]), W = tips[n], w = W, z = e.tz.L - dL / 2;
            for (int m = 1; m <= c.NROWS; ++m) {
                const Segment s = settleSegment(e, z, dL, Q, W, w);
                ASSERT_TRUE(s.settled) << "segment " << m << " tip movement " << n;
                Q = s.Q;
                W = s.W;
                w = W;
                z -= dL;
            }
            EXPECT_EQ(e.ls.PTOP[c.mode][n], Q / kLbPerTon) << "tip movement " << n;
            EXPECT_EQ(e.ls.WTOP[c.mode][n], W) << "tip movement " << n;
        }
    }
}

// Clay from 1 to 20 ft over a deepest layer from 21 to 40 ft; the tip (20 ft)
// lies in the clay. The base curve follows the deepest layer: the sand
// family for types 1, 8, 9, the clay family for 2 to 7. At 0.9 in
// (0.025 x 36) the trend gives 0.64 (sand) or 0.865 (clay) of 50 tons.
TEST_F(TzRun, BaseCurveFollowsTheDeepestLayer) {
    struct Case {
        int type;
        float tipTons;
    };
    const std::vector<Case> cases = {{1, 32.0f}, {8, 32.0f}, {9, 32.0f}, {2, 43.25f},
                                     {3, 43.25f}, {4, 43.25f}, {7, 43.25f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "deepest type " << c.type);
        e.IERR = 0;
        handShaft(e);
        layer(e, 1, 2, 1, 20, 0.72f, 0.72f);
        layer(e, 2, c.type, 21, 40, 0.72f, 0.72f);
        TZSETL(e);
        ASSERT_EQ(e.IERR, 0);
        EXPECT_NEAR(e.ls.PTIP[1][14], c.tipTons, 1e-3);
    }
}

// The three curve modes in turn, as the dispatch calls them.
TEST_F(TzRun, ThreeModesOfAClayTip) {
    handShaft(e);
    for (int mode = 1; mode <= 3; ++mode) {
        e.ls.LSMODE = mode;
        TZSETL(e);
        ASSERT_EQ(e.IERR, 0);
    }
    for (int k = 1; k <= 15; ++k) EXPECT_GT(e.ls.PTOP[2][k], e.ls.PTOP[3][k]) << "point " << k;

    const auto rep = lines(report());
    // /,/,/,8X,heading; /,8X,'TOP  LOAD ...  TIP LOAD  ',4X,'TIP  MOVEMENT'; 11X,A3,13X,A3,14X,A3,12X,A3.
    const std::vector<std::string> head = {
        "", "", "", sp(8) + "RESULT FROM TREND (AVERAGED) LINE", "",
        sp(8) + "TOP  LOAD     TOP MOVEMENT       TIP LOAD  " + sp(4) + "TIP  MOVEMENT",
        sp(11) + "ton" + sp(13) + "IN." + sp(14) + "ton" + sp(12) + "IN."};
    ASSERT_EQ(rep.size(), 3u * (7 + 15));
    for (std::size_t i = 0; i < head.size(); ++i) EXPECT_EQ(rep[i], head[i]) << "line " << i;
    EXPECT_EQ(rep[22 + 3], "        RESULT FROM UPPER-BOUND LINE");
    EXPECT_EQ(rep[44 + 3], "        RESULT FROM LOWER-BOUND LINE");
    // Row 15 of the trend: 158.9907 tons, 1.8165192 in, 48.5 tons (0.97 x 50), 1.8 in.
    // E17.4, 3E16.4.
    EXPECT_EQ(rep[21], sp(7) + "0.1590E+03" + sp(6) + "0.1817E+01" + sp(6) + "0.4850E+02" + sp(6) + "0.1800E+01");
    // Tip loads at 1.8 in, clay base: upper 0.995 x 50, lower 0.94 x 50 tons.
    EXPECT_NEAR(e.ls.PTIP[2][15], 49.75f, 1e-3);
    EXPECT_NEAR(e.ls.PTIP[3][15], 47.0f, 1e-3);

    EXPECT_EQ(notes(), " 15 20 0 20\n 15 20 0 20\n 15 20 0 20\n");

    // TZDATA.DAT holds the lower-bound curves of the last call.
    const auto tz = tzdata();
    ASSERT_EQ(tz.size(), 80u);  // 3 + 2 + 2 + 1 + 5 x 11 + 3 + 2 + 1 + 10 + 1
    EXPECT_EQ(tz[0], "     NOTE: TZ CURVE DATA ARE AVAILABLE FOR SAND AND CLAY LAYERS ONLY.");
    EXPECT_EQ(tz[1], "");
    EXPECT_EQ(tz[4], "");
    EXPECT_EQ(tz[5], sp(8) + "T-Z CURVE   NO. OF   DEPTH TO CURVE   LOAD TRANSFER   PILE MOVEMENT");
    EXPECT_EQ(tz[6], sp(11) + "NO." + sp(6) + "POINTS" + sp(8) + "IN." + sp(14) + "PSI" + sp(13) + "IN.");
    EXPECT_EQ(tz[7], "");
    // 8X,I5,I11,E16.4 and 40X,E17.4,E16.4.
    EXPECT_EQ(tz[8], sp(8) + sp(4) + "1" + sp(9) + "10" + sp(6) + "0.1200E+02");
    EXPECT_EQ(tz[9], point("0.0000E+00", "0.0000E+00"));
    // Lower-bound clay point 2: 0.29 x 10 lb/sq in at 0.001 x 36 in.
    EXPECT_EQ(tz[10], point("0.2900E+01", "0.3600E-01"));
    EXPECT_EQ(tz[19], sp(8) + sp(4) + "2" + sp(9) + "10" + sp(6) + "0.9900E+02");
    EXPECT_EQ(tz[63], "");
    EXPECT_EQ(tz[66], sp(8) + "TIP   LOAD" + sp(8) + "TIP MOVEMENT");
    EXPECT_EQ(tz[67], sp(12) + "ton" + sp(15) + "IN.");
    EXPECT_EQ(tz[68], "");
    // Lower-bound clay base point 2: 0.20 x 50 tons at 0.005 x 36 in.
    EXPECT_EQ(tz[70], base("0.1000E+02", "0.1800E+00"));
    EXPECT_EQ(tz[79], "1");
}

// Sand throughout: sand side curves and the sand base curve, whose loads at
// 1.8 in (0.05 x 36) are 1.015, 1.08 and 0.95 of 50 tons.
TEST_F(TzRun, ThreeModesOfASandTip) {
    handShaft(e);
    layer(e, 1, 1, 1, 30, 0.72f, 0.72f);
    const float tip[] = {0, 50.75f, 54.0f, 47.5f};
    for (int mode = 1; mode <= 3; ++mode) {
        e.ls.LSMODE = mode;
        TZSETL(e);
        ASSERT_EQ(e.IERR, 0);
        EXPECT_NEAR(e.ls.PTIP[mode][15], tip[mode], 1e-3);
    }
    const auto tz = tzdata();
    ASSERT_EQ(tz.size(), 80u);
    // Lower-bound sand curve 1 ends at 0.1 x 36 in with 0.90 x 10 lb/sq in.
    EXPECT_EQ(tz[18], point("0.9000E+01", "0.3600E+01"));
    // Lower-bound sand base point 10: 1.32 x 50 tons at 0.1 x 36 in.
    EXPECT_EQ(tz[78], base("0.6600E+02", "0.3600E+01"));
    const std::string rep = report();
    EXPECT_NE(rep.find("RESULT FROM TREND (AVERAGED) LINE"), std::string::npos);
    EXPECT_NE(rep.find("RESULT FROM LOWER-BOUND LINE"), std::string::npos);
    EXPECT_EQ(rep.find("WARNING"), std::string::npos);
}

// SI: the modulus entered as 3e6 x 6.894 kN/sq m is 3e6 lb/sq in again; the
// results of the hand-worked shaft at 1.8 in in kN and m:
// 317981.40 x 4.448 / 1000 = 1414.381 kN; 1.8165192 / 39.37 = 0.0461397 m.
TEST_F(TzRun, SiUnits) {
    handShaft(e);
    e.h.unitCode = "SI";
    e.h.EcRead = 3.0e6f * 6.894f;
    TZSETL(e);
    ASSERT_EQ(e.IERR, 0);
    EXPECT_NEAR(e.ls.PTOP[1][15], 1414.381f, 1414.381f * 0.001);
    EXPECT_NEAR(e.ls.WTOP[1][15], 0.0461397f, 0.0461397f * 0.001);
    EXPECT_NEAR(e.ls.WTIP[1][15], 1.8f / 39.37f, 1e-7);
    const auto rep = lines(report());
    ASSERT_GE(rep.size(), 7u);
    EXPECT_EQ(rep[6], sp(11) + "KN." + sp(13) + " M." + sp(14) + "KN." + sp(12) + " M.");
    const auto tz = tzdata();
    EXPECT_EQ(tz[6], sp(11) + "NO." + sp(6) + "POINTS" + sp(8) + " M." + sp(14) + "KPA" + sp(13) + " M.");
    // Curve 1 at 12 x 0.0254 = 0.3048 m; its trend point 2 at 5.1 x 6.895 =
    // 35.1645 kPa and 0.036 x 0.0254 = 0.0009144 m.
    EXPECT_EQ(tz[8], sp(12) + "1" + sp(9) + "10" + sp(6) + "0.3048E+00");
    EXPECT_EQ(tz[10], point("0.3516E+02", "0.9144E-03"));
    EXPECT_EQ(tz[67], sp(12) + "KN." + sp(15) + " M.");
}

// A second layer whose single step lies at the first layer's last step puts
// curve 6 at 120 + 12.01 = 132.01 in, 12.01 in below the profile's end.
TEST_F(TzRun, CurveBelowTheProfileStopsTheAnalysis) {
    handShaft(e);
    layer(e, 1, 2, 1, 10, 0.72f, 0.72f);
    layer(e, 2, 2, 10, 10, 0.72f, 0.72f);
    e.ho.LTIP = 8;
    e.ls.PTOP[1][15] = 99;
    TZSETL(e);
    EXPECT_EQ(e.IERR, 2);
    EXPECT_EQ(e.ls.PTOP[1][15], 99.0f);  // the store keeps what it held
    const auto tz = tzdata();
    ASSERT_EQ(tz.size(), 3u);  // the note alone
    EXPECT_EQ(tz[0], "     NOTE: TZ CURVE DATA ARE AVAILABLE FOR SAND AND CLAY LAYERS ONLY.");
    const std::string rep = report();
    EXPECT_NE(rep.find("     THE VALUE OF X =0.132E+03 IS BEYOND THE EXTENT OF THE INPUT STRENGTH CURVE 1\n"),
              std::string::npos);
    EXPECT_EQ(rep.find("RESULT FROM"), std::string::npos);
    EXPECT_EQ(notes(), "");
}

// A clay profile ending at 10 ft under a 12 ft shaft: the base lies 24 in
// below it.
TEST_F(TzRun, BaseBelowTheProfileStopsTheAnalysis) {
    handShaft(e);
    layer(e, 1, 2, 1, 10, 0.72f, 0.72f);
    e.ho.LTIP = 12;
    e.ho.NROWS = 12;
    TZSETL(e);
    EXPECT_EQ(e.IERR, 4);
    const auto tz = tzdata();
    ASSERT_EQ(tz.size(), 8u + 55u);  // the note and the side-curve table, no base table
    EXPECT_EQ(tz.back(), point("0.8350E+01", "0.7200E+00"));
    const std::string warning = "     THE VALUE OF X = 0.14E+03 IS BEYOND THE EXTENT OF THE INPUT STRENGTH CURVE\n";
    EXPECT_NE(report().find(warning), std::string::npos);
    EXPECT_NE(notes().find(warning), std::string::npos);
}

// A modulus of 1e-38 lb/sq in passes the input check but makes the shaft's
// shortening overflow: no segment can settle, and nothing that is not a
// number reaches the report or the store.
TEST_F(TzRun, ASegmentThatCannotSettleEndsTheCurve) {
    handShaft(e);
    e.h.EcRead = 1e-38f;
    TZSETL(e);
    EXPECT_EQ(e.IERR, kTzNotSettled);
    for (int k = 1; k <= 15; ++k) EXPECT_EQ(e.ls.PTOP[1][k], 0.0f);
    EXPECT_EQ(report(), "");
    const std::string n = notes();
    EXPECT_NE(n.find("THE LOAD-TRANSFER ANALYSIS DID NOT SETTLE WITHIN 200 PASSES AT SEGMENT"), std::string::npos);
    EXPECT_NE(n.find("THIS LOAD-SETTLEMENT CURVE IS NOT COMPUTED."), std::string::npos);
}

// Nothing to analyse: a note, no error, and an empty curve for the mode
// rather than an earlier diameter's.
TEST_F(TzRun, ShaftWithNothingToAnalyse) {
    struct Case {
        const char* what;
        void (*spoil)(Engine&);
        const char* note;
    };
    const std::vector<Case> cases = {
        {"no rows", [](Engine& x) { x.ho.NROWS = 0; }, "THE SHAFT HAS NO TABULATED LENGTH"},
        {"no diameter", [](Engine& x) { x.g.DIAM = 0; }, "THE SHAFT HAS NO DIAMETER OR NO LENGTH"},
        {"no length", [](Engine& x) { x.ho.LTIP = 0; }, "THE SHAFT HAS NO DIAMETER OR NO LENGTH"},
        {"no layer", [](Engine& x) { x.h.NLAYER = 1; }, "THERE IS NO SOIL LAYER"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine x;
        x.units.openWrite(rt::kNotes, dir.file("case.axr").string());
        handShaft(x);
        c.spoil(x);
        x.ls.PTOP[1][3] = 7;
        TZSETL(x);
        EXPECT_EQ(x.IERR, 0);
        EXPECT_EQ(x.ls.PTOP[1][3], 0.0f);
        x.units.closeAll();
        EXPECT_EQ(readFile(dir.file("case.axr")), std::string("     NO LOAD-TRANSFER ANALYSIS: ") + c.note + "\n");
    }
}

// Curves and tables are rebuilt by every call: a one-layer shaft after a
// two-layer one has five curves, not ten.
TEST_F(TzRun, EachCallStartsAfresh) {
    handShaft(e);
    layer(e, 1, 2, 1, 15, 0.72f, 0.72f);
    layer(e, 2, 2, 16, 30, 0.72f, 0.72f);
    TZSETL(e);
    ASSERT_EQ(e.IERR, 0);
    EXPECT_EQ(e.tz.side.size(), 11u);
    e.w = Walk{};
    e.lay = Layers{};
    e.h.NLAYER = 0;
    layer(e, 1, 2, 1, 30, 0.72f, 0.72f);
    TZSETL(e);
    ASSERT_EQ(e.IERR, 0);
    EXPECT_EQ(e.tz.side.size(), 6u);
    EXPECT_EQ(tzdata().size(), 80u);
}

// A whole run of the largest project the input allows (29 layers to 464 ft,
// stem diameters 2 to 11.5 ft in 20 steps, a sand tip): 60 load-transfer
// calls, of which TZDATA.DAT keeps only the last, the lower-bound curves of
// the 11.5 ft (138 in) shaft; 145 curves of 10 points, 8 + 145 x 11 + 17
// lines. Movements follow the diameter: side point 2 at 0.001 D = 0.138 in,
// point 10 of the last (sand) curve at 0.1 D = 13.8 in, base point 2 at
// 0.005 Bmax = 0.69 in and point 10 at 0.1 Bmax = 13.8 in (the first
// diameter, 24 in, would give 0.024, 2.4, 0.12 and 2.4 in).
TEST(TzDataFile, AWholeRunKeepsTheLastCallsCurves) {
    const test::RunResult r = test::runProject(test::fixture("largest_project.axd"));
    ASSERT_EQ(r.flag, 0);
    std::size_t sections = 0;
    for (std::size_t at = r.report.find("RESULT FROM"); at != std::string::npos;
         at = r.report.find("RESULT FROM", at + 1))
        ++sections;
    EXPECT_EQ(sections, 60u);

    const auto tz = lines(r.tzdata);
    ASSERT_EQ(tz.size(), 8u + 145u * 11u + 17u);
    EXPECT_EQ(tz[8].substr(0, 24), sp(8) + sp(4) + "1" + sp(9) + "10");
    EXPECT_EQ(tz[10].substr(57), sp(6) + "0.1380E+00");
    const std::size_t last = 8 + 144 * 11;
    EXPECT_EQ(tz[last].substr(0, 24), sp(8) + "  145" + sp(9) + "10");
    EXPECT_EQ(tz[last + 10].substr(57), sp(6) + "0.1380E+02");
    EXPECT_EQ(tz[last + 11 + 3], sp(8) + "TIP   LOAD" + sp(8) + "TIP MOVEMENT");
    EXPECT_EQ(tz[last + 11 + 7].substr(18), sp(9) + "0.6900E+00");
    EXPECT_EQ(tz[last + 11 + 15].substr(18), sp(9) + "0.1380E+02");
    EXPECT_EQ(tz.back(), "1");
}

}  // namespace
}  // namespace axilo
