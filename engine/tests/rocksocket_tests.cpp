#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <utility>
#include <string>
#include <vector>

#include "rocksocket.h"
#include "state.h"
#include "support.h"

namespace axilo {
namespace {

using test::readFile;
using test::TempDir;

// Relative closeness for hand-worked values (six or seven digits carried).
::testing::AssertionResult Near(float actual, double expected, double rel = 1e-4) {
    const double tol = rel * std::max(std::fabs(expected), 1e-12);
    if (std::isfinite(actual) && std::fabs(actual - expected) <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not within " << tol << " of " << expected;
}

// One layer entry as the walk of the diameter leaves it.
struct Lay {
    int type;     // ITYPL
    float depth;  // walked bottom depth, ft
    float qsl;    // cumulative side resistance at its last step, tons
    float rqdTop = 100, rqdBot = 100;
    float elTop = 0, elBot = 0;  // tsf
    float bds = 0;               // top-row socket diameter, ft
};

struct Shaft {
    std::vector<Lay> layers;  // entries 2, 3, ...; the last is the tip layer
    float L = 0;              // shaft length, ft
    float QBTIP = 0;          // tons
    float D = 4, DRATIO = 1;  // ft
    float Ec = 216000;        // tsf (3,000,000 lb/sq in x 144 / 2000)
    bool si = false;
};

std::unique_ptr<Engine> engineFor(const Shaft& s) {
    auto e = std::make_unique<Engine>();
    e->h.unitCode = s.si ? "SI" : "EN";
    e->h.Ec = s.Ec;
    e->h.NLAYER = static_cast<int>(s.layers.size()) + 1;
    e->g.DIAM = s.D;
    e->g.DRATIO = s.DRATIO;
    for (std::size_t n = 0; n < s.layers.size(); ++n) {
        const int i = static_cast<int>(n) + 2;
        const Lay& l = s.layers[n];
        e->lay.KSOIL[i] = l.type;
        e->lay.DEPTH[i] = e->w.DEPTH[i] = l.depth;
        e->w.ITYPL[i] = l.type;
        e->w.QSL[i] = l.qsl;
        e->lay.RQD.top[i] = l.rqdTop;
        e->lay.RQD.bot[i] = l.rqdBot;
        e->lay.EL.top[i] = l.elTop;
        e->lay.EL.bot[i] = l.elBot;
        e->lay.BDS.top[i] = l.bds;
    }
    e->ho.ITIP = e->h.NLAYER;
    e->ho.LTIP = s.L;
    e->ho.QSTIP = s.layers.back().qsl;
    e->ho.QBTIP = s.QBTIP;
    return e;
}

// SETRCK with the report and the run notes going to files of a fresh folder.
struct SetrckResult {
    std::unique_ptr<Engine> e;
    std::string report, notes;
};

SetrckResult runSetrck(std::unique_ptr<Engine> e) {
    TempDir dir;
    e->units.openWrite(rt::kReport, dir.file("job.axo").string());
    e->units.openWrite(rt::kNotes, dir.file("job.axr").string());
    SETRCK(*e);
    e->units.closeAll();
    return {std::move(e), readFile(dir.file("job.axo")), readFile(dir.file("job.axr"))};
}

SetrckResult runSetrck(const Shaft& s) { return runSetrck(engineFor(s)); }

std::size_t count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
    return n;
}

const std::string kHeading = "\n\n" + std::string(15, ' ') + "       LOAD SETTLEMENT RELATIONSHIP      \n" +
                             std::string(15, ' ') + std::string(42, '-') + "   \n";

// ---------------------------------------------------------------- tables

TEST(RockSocketTables, LookupsAtTheirPointsBetweenThemAndBeyondTheirEnds) {
    struct Case {
        const char* what;
        float got;
        double want;
    };
    const std::vector<Case> cases = {
        // Em/Ei: 85 lies half-way between 80 (0.47) and 90 (0.73): 0.60.
        {"Em/Ei at RQD 85", rockMassModulusRatio(85), 0.60},
        {"Em/Ei at RQD 100 is 1", rockMassModulusRatio(100), 1.0},
        {"Em/Ei above 100 stays 1", rockMassModulusRatio(120), 1.0},
        // 97: 0.85 + (2/5)(1.0 - 0.85) = 0.91.
        {"Em/Ei at RQD 97", rockMassModulusRatio(97), 0.91},
        {"Em/Ei at or below RQD 0 is 0.1", rockMassModulusRatio(-5), 0.1},
        // R 30 between curves 10 and 50 at x 4.5: curve 10 gives 0.395 + 0.5(0.385 - 0.395)
        // = 0.39, curve 50 gives 0.28 + 0.5(0.26 - 0.28) = 0.27; I = 0.39 - 20(0.12)/40 = 0.33.
        {"I at R 30, x 4.5", socketInfluenceFactor(4.5f, 30), 0.33},
        {"I below R 10 for x of 20", socketInfluenceFactor(20, 5), 0.385},
        {"I below R 10 for x beyond 20", socketInfluenceFactor(25, 5), 0.385},
        // x 19 on curve 10: 0.367 + (7/8)(0.365 - 0.367) = 0.36525.
        {"I below R 10 for x 19 reads curve 10", socketInfluenceFactor(19, 5), 0.36525},
        // From R 10 on the curves keep their own last values: curve 10 ends at 0.365.
        {"I at R 10 for x 25", socketInfluenceFactor(25, 10), 0.365},
        // R 30, x 25: 0.365 - 20(0.365 - 0.2)/40 = 0.2825.
        {"I at R 30 for x 25", socketInfluenceFactor(25, 30), 0.2825},
        // R 75, x 1: curves 50 and 100 give 0.45 and 0.43; 0.45 - 25(0.02)/50 = 0.44.
        {"I at R 75, x 1", socketInfluenceFactor(1, 75), 0.44},
        // R 2550, x 10: curves 100 and 5000 give 0.18 and 0.13; 0.18 - 2450(0.05)/4900 = 0.155.
        {"I at R 2550, x 10", socketInfluenceFactor(10, 2550), 0.155},
        // R 5000 and above read curve 5000: x 3 gives 0.33 + 0.5(0.23 - 0.33) = 0.28.
        {"I at R 5000, x 3", socketInfluenceFactor(3, 5000), 0.28},
        {"I at R 6000, x 0", socketInfluenceFactor(0, 6000), 1.1},
        // Side curves: sand A at 0.0035 is 0.54 + 0.5(0.67 - 0.54) = 0.605.
        {"sand A at 0.0035", sideTransferFraction(1, 1, 0.0035f), 0.605},
        {"sand B beyond 0.02", sideTransferFraction(1, 2, 0.03f), 1.0},
        {"clay A beyond 0.02", sideTransferFraction(2, 1, 0.025f), 0.75},
        // Clay B at 0.0125: 1.0 + 0.5(0.99 - 1.0) = 0.995.
        {"clay B at 0.0125", sideTransferFraction(2, 2, 0.0125f), 0.995},
        {"clay shale takes clay A", sideTransferFraction(3, 1, 0.0005f), 0.145},
        {"gravel takes clay B", sideTransferFraction(9, 2, 0.0005f), 0.37},
        {"no movement, no resistance", sideTransferFraction(2, 2, 0), 0.0},
        // Movement ratios: 1.5^11 = 177147/2048 = 86.497559; x 0.00018 = 0.01556956.
        {"ratio of point 1", socketMovementRatio(1), 0.00018},
        {"ratio of point 12", socketMovementRatio(12), 0.01556956},
        {"ratio of point 13", socketMovementRatio(13), 0.025},
        {"ratio of point 15", socketMovementRatio(15), 0.1},
    };
    for (const Case& c : cases) EXPECT_TRUE(Near(c.got, c.want, 1e-5)) << c.what;
}

// ---------------------------------------------------------------- socket

TEST(RockSocketPreparation, SocketIsTheRockRunEndingAtTheTip) {
    const Lay clay10{2, 10, 30}, gravel20{9, 20, 60}, rockBand5{4, 5, 10}, clay5to20{2, 20, 60};
    struct Case {
        const char* what;
        Shaft shaft;
        int NR;
        float D0, LR, QSab, QBt, Bs;
    };
    const std::vector<Case> cases = {
        // Rock from the ground: the socket starts at 0; LR = 20 - 0; QBt = 500 + 300 - 0.
        {"rock from the ground", {{{7, 40, 300, 100, 100, 4320, 4320, 4}}, 20, 500}, 1, 0, 20, 0, 800, 4},
        // A gravel layer above the rock is no part of the socket: top at 20, LR = 30 - 20,
        // QSab = QSL(3) = 60, QBt = 100 + 160 - 60 = 200.
        {"gravel above the rock",
         {{clay10, gravel20, {7, 40, 160, 100, 100, 4320, 4320, 4}}, 30, 100},
         1, 20, 10, 60, 200, 4},
        // A rock band near the surface, then clay: the band does not join the socket.
        {"rock band higher up",
         {{rockBand5, clay5to20, {7, 40, 160, 100, 100, 4320, 4320, 4}}, 30, 100},
         1, 20, 10, 60, 200, 4},
        // No socket diameter given: the stem diameter of the pass (4.5 ft), not 0 x DRATIO.
        {"socket diameter 0 is the shaft's",
         {{{7, 40, 300, 100, 100, 4320, 4320, 0}}, 20, 500, 4.5f, 1.5f}, 1, 0, 20, 0, 800, 4.5f},
        // A given socket diameter grows with the stem: 2 x 1.5 = 3.
        {"socket diameter scaled by DRATIO",
         {{{7, 40, 300, 100, 100, 4320, 4320, 2}}, 20, 500, 4.5f, 1.5f}, 1, 0, 20, 0, 800, 3},
    };
    for (const Case& c : cases) {
        const auto e = engineFor(c.shaft);
        const RockSocket s = rockSocket(*e);
        EXPECT_TRUE(s.fault.empty()) << c.what << ": " << s.fault;
        EXPECT_EQ(s.NR, c.NR) << c.what;
        EXPECT_TRUE(Near(s.D0, c.D0)) << c.what;
        EXPECT_TRUE(Near(s.LR, c.LR)) << c.what;
        EXPECT_TRUE(Near(s.QSab, c.QSab)) << c.what;
        EXPECT_TRUE(Near(s.QBt, c.QBt)) << c.what;
        EXPECT_TRUE(Near(s.Bs, c.Bs)) << c.what;
    }
}

TEST(RockSocketPreparation, TwoRockLayersAreAveragedOverTheSocketLength) {
    // Clay 0-20 ft, rock (type 4) 20-26 ft, rock (type 7) 26-40 ft, tip at 30 ft.
    Shaft s{{{2, 20, 60}, {4, 26, 100, 60, 80, 3000, 5000}, {7, 40, 260, 90, 90, 6000, 6000, 3}}, 30, 400};
    const auto e = engineFor(s);
    const RockSocket r = rockSocket(*e);
    ASSERT_TRUE(r.fault.empty()) << r.fault;
    EXPECT_EQ(r.NR, 2);
    EXPECT_TRUE(Near(r.D0, 20));
    EXPECT_TRUE(Near(r.LR, 10));
    // Thicknesses 26 - 20 = 6 and 30 - 26 = 4 (the tip layer only down to the tip).
    // RQD = (70 x 6 + 90 x 4) / 10 = 78; Ei = (4000 x 6 + 6000 x 4) / 10 = 4800 tsf.
    EXPECT_TRUE(Near(r.RQD, 78));
    EXPECT_TRUE(Near(r.Ei, 4800));
    // Em/Ei at 78 = 0.2 + 0.8 (0.47 - 0.2) = 0.416; Em = 1996.8; R = 216000 / 1996.8 = 108.1731.
    EXPECT_TRUE(Near(r.Em, 1996.8));
    EXPECT_TRUE(Near(r.R, 108.1731));
    // QBt = 400 + 260 - 60 = 600; QSab = 60.
    EXPECT_TRUE(Near(r.QBt, 600));
    EXPECT_TRUE(Near(r.QSab, 60));
    // x = 10/3; As = 0.7854 x 9 = 7.0686.
    EXPECT_TRUE(Near(r.x, 3.333333));
    EXPECT_TRUE(Near(r.As, 7.0686));
    // Curve 100 at x: 0.34 + (2/3)(0.255 - 0.34) = 0.2833333; curve 5000: 0.33 + (2/3)(0.23 - 0.33)
    // = 0.2633333; I = 0.2833333 - 8.1731 x 0.02 / 4900 = 0.2833000.
    EXPECT_TRUE(Near(r.I, 0.2833000, 1e-5));
}

// ---------------------------------------------------------------- curves
//
// The hand working of these shafts is run again by tools/handcalc/rock_socket.py.

// Rock (type 7) from the ground to 40 ft, tip at 20 ft, D = Bs = 4 ft, RQD 100,
// Ei = 4320 tsf, Ec = 216000 tsf, QSL = 300 tons, QBTIP = 500 tons.
Shaft rockFromGround(bool si) { return {{{7, 40, 300, 100, 100, 4320, 4320, 4}}, 20, 500, 4, 1, 216000, si}; }

// Hand working (ft, tons):
//   LR = 20, x = 5, R = 216000/4320 = 50 -> I = curve 50 at 5 = 0.26
//   QBt = 500 + 300 = 800; Bs^2 Em = 16 x 4320 = 69120; Ec As = 216000 x 12.5664 = 2714342.4
//   cap = 0.26 x 800 / 69120 = 0.00300926: point 7 (0.00205031) is below it, point 8 (0.00307547) above
//   point 1: P = 0.00018 x 69120 / 0.26 = 47.85231
//            w = 4 x 0.00018 + 47.85231 x 20 / 2714342.4 = 0.00072 + 0.000352588 = 0.001072588 ft
//   plateau: P = 800, w = 4 x 0.00300926 + 800 x 20 / 2714342.4 = 0.01203704 + 0.00589458 = 0.01793162 ft
constexpr double kA1P = 47.85231, kA1W = 0.001072588, kAPlateauW = 0.01793162;

TEST(RockSocketCurve, RockFromTheGroundHasEqualTopAndTipColumnsAndAPlateau) {
    const SetrckResult r = runSetrck(rockFromGround(false));
    const LsStore& ls = r.e->ls;
    EXPECT_TRUE(Near(ls.PTOP[1][1], kA1P));
    EXPECT_TRUE(Near(ls.WTOP[1][1], kA1W * 12));  // 0.01287106 in
    for (int k = 1; k <= 15; ++k) {
        EXPECT_FLOAT_EQ(ls.PTIP[1][k], ls.PTOP[1][k]) << k;
        EXPECT_FLOAT_EQ(ls.WTIP[1][k], ls.WTOP[1][k]) << k;
    }
    EXPECT_LT(ls.PTOP[1][7], 800.0f * 0.999f);
    for (int k = 8; k <= 15; ++k) {
        EXPECT_TRUE(Near(ls.PTOP[1][k], 800)) << k;
        EXPECT_TRUE(Near(ls.WTOP[1][k], kAPlateauW * 12)) << k;  // 0.2151794 in
    }
    EXPECT_EQ(r.report, kHeading);
    EXPECT_EQ(r.notes, "");
    EXPECT_EQ(r.e->IERR, 0);
}

TEST(RockSocketCurve, SiProjectsGetKilonewtonsAndMetresWithoutHeading) {
    const SetrckResult r = runSetrck(rockFromGround(true));
    const LsStore& ls = r.e->ls;
    // 47.85231 x 8.896 = 425.6921 kN; 0.001072588 / 3.2808 = 0.000326929 m.
    EXPECT_TRUE(Near(ls.PTOP[1][1], 425.6921));
    EXPECT_TRUE(Near(ls.WTOP[1][1], 0.000326929));
    EXPECT_TRUE(Near(ls.PTIP[1][1], 425.6921));
    EXPECT_TRUE(Near(ls.WTIP[1][1], 0.000326929));
    // Plateau: 800 x 8.896 = 7116.8 kN; 0.01793162 / 3.2808 = 0.005465624 m.
    EXPECT_TRUE(Near(ls.PTOP[1][15], 7116.8));
    EXPECT_TRUE(Near(ls.WTOP[1][15], 0.005465624));
    EXPECT_EQ(r.report, "");
}

// Clay (0-20 ft, QSL 60 tons) over rock (type 4, 20-40 ft, QSL 260 tons), tip at
// 30 ft; D = 4 ft, socket 3 ft, RQD 100, Ei = 2160 tsf, QBTIP = 400 tons.
Shaft clayOverRock(int upperType = 2) {
    return {{{upperType, 20, 60}, {4, 40, 260, 100, 100, 2160, 2160, 3}}, 30, 400};
}

// Hand working (ft, tons), socket:
//   D0 = 20, LR = 10, Bs = 3, x = 3.333333, Em = 2160, R = 100 -> I = curve 100 at x = 0.2833333
//   QBt = 400 + 260 - 60 = 600, QSab = 60; Bs^2 Em = 19440; Ec As = 216000 x 7.0686 = 1526817.6
//   cap = 0.2833333 x 600 / 19440 = 0.008744856: point 10 (0.00691981) below, 11 (0.01037971) above
//   clay layer shortening per ton, as a ratio of D: 20 / (0.7854 x 16 x 216000) / 4 = 1.8420655e-6
// Point 1, socket: P = 0.00018 x 19440 / 0.2833333 = 12.350118
//   wS = 3 x 0.00018 + 12.350118 x 10 / 1526817.6 = 0.00054 + 0.0000808879 = 0.0006208879
// Pass 1 (curve A): top = wS; w0 = 0.00015522198; F = 0.29 x 0.15522198 = 0.04501437
//   Q = 12.350118 + 60 x 0.04501437 = 15.05098; d = 15.05098 x 1.8420655e-6 = 2.772489e-5
//   wb = 1.8294687e-4; G = 0.05305459; Q = 12.350118 + 30 x 0.09806896 = 15.292187
//   |dQ| 0.241207 <= 0.1 x 0.04501437 x 60 = 0.270086: settled
//   movement = 2.772489e-5 x 4 + 3 x 1.5522198e-4 = 5.765655e-4 ft
// Pass 2: QSa = 60 x 5.765655e-4 / 0.017 = 2.034937
//   top = 20 x 2.034937 / 1526817.6 + 6.208879e-4 = 6.475438e-4 ft; load 14.385055
//   w0 = 1.6188595e-4; F = 0.74 x 0.16188595 = 0.1197956; Q = 12.350118 + 60 F = 19.537854
//   d = 3.599000e-5, G = 0.1464282, Q = 20.336832 (|dQ| 0.799 > 0.719, again)
//   d = 3.746177e-5, G = 0.1475173, Q = 20.369505 (|dQ| 0.033, settled)
//   tip = 3.746177e-5 x 4 + 3 x 1.6188595e-4 = 6.3550493e-4 ft; load 20.369505
constexpr double kB1TopP = 14.385055, kB1TopW = 6.475438e-4, kB1TipP = 20.369505, kB1TipW = 6.3550493e-4;
// Plateau, pass 1: P = 600; wS = 3 x 0.008744856 + 6000 / 1526817.6 = 0.03016431
//   w0 = 0.007541078 -> A = 0.89; Q = 653.4; d = 1.2036056e-3; wb = 0.008744684; G = 0.8825532
//   Q = 653.1766, settled; movement = 4 x 1.2036056e-3 + 3 x 0.007541078 = 0.02743766 ft
// Pass 2: 0.02743766 > 0.017 -> QSa = 60; top = 20 x 60 / 1526817.6 + 0.03016431 = 0.03095026 ft
//   (= (D0 QSab + QBt LR)/(Ec As) + Bs cap = 7200/1526817.6 + 3 x 0.008744856); load 660
//   w0 = 0.007737565 -> B = 1.02; Q = 661.2; d = 1.2179737e-3; wb = 0.008955539; G = 1.0104446
//   Q = 660.91334, settled; tip = 4 x 1.2179737e-3 + 3 x 0.007737565 = 0.02808459 ft
constexpr double kBPlTopW = 0.03095026, kBPlTipP = 660.91334, kBPlTipW = 0.02808459;

TEST(RockSocketCurve, ClayOverRockAtTheFirstPointAndOnThePlateau) {
    const SetrckResult r = runSetrck(clayOverRock());
    const LsStore& ls = r.e->ls;
    EXPECT_TRUE(Near(ls.PTOP[1][1], kB1TopP));
    EXPECT_TRUE(Near(ls.WTOP[1][1], kB1TopW * 12));  // 0.007770526 in
    EXPECT_TRUE(Near(ls.PTIP[1][1], kB1TipP));
    EXPECT_TRUE(Near(ls.WTIP[1][1], kB1TipW * 12));  // 0.007626059 in
    EXPECT_LT(ls.PTOP[1][10], 660.0f * 0.99f);
    for (int k = 11; k <= 15; ++k) {
        EXPECT_TRUE(Near(ls.PTOP[1][k], 660)) << k;
        EXPECT_TRUE(Near(ls.WTOP[1][k], kBPlTopW * 12)) << k;  // 0.3714031 in
        EXPECT_TRUE(Near(ls.PTIP[1][k], kBPlTipP)) << k;
        EXPECT_TRUE(Near(ls.WTIP[1][k], kBPlTipW * 12)) << k;  // 0.3370151 in
    }
    EXPECT_EQ(r.report, kHeading);
    EXPECT_EQ(r.notes, "");
}

// The layer above the socket is read on the sand curves for sand only; every
// other type (clay shale, gravelly sand, gravel, weak rock, a layer the walk
// never reached) takes the clay curves. Nothing of an earlier call is kept.
TEST(RockSocketCurve, LayersAboveTheSocketTakeSandOrClayCurves) {
    // Sand, hand working as for clay with the sand curves (ft, tons):
    //   pass 1: F = 0.22 x 0.15522198 = 0.03414884; Q = 14.399048; d = 2.652379e-5
    //     G = 0.22 x 0.18174577 = 0.03998407; Q = 14.574105 (|dQ| 0.175 <= 0.205)
    //     movement = 4 x 2.652379e-5 + 4.6566594e-4 = 5.717611e-4
    //   pass 2: QSa = 60 x 5.717611e-4 / 0.017 = 2.017981; top = 40.35962 / 1526817.6
    //     + 6.208879e-4 = 6.473217e-4 ft; load 14.368099
    //     w0 = 1.6183043e-4; F = 0.45 x 0.16183043 = 0.07282369; Q = 16.719539; d = 3.079851e-5
    //     G = 0.45 x 0.19262894 = 0.08668302; Q = 17.135319 (|dQ| 0.416 <= 0.437)
    //     tip = 4 x 3.079851e-5 + 3 x 1.6183043e-4 = 6.0868533e-4 ft
    struct Case {
        int type;
        double topP, topW, tipP, tipW;
    };
    const Case clay{2, kB1TopP, kB1TopW, kB1TipP, kB1TipW};
    const Case sand{1, 14.368099, 6.473217e-4, 17.135319, 6.0868533e-4};
    std::vector<Case> cases = {clay, sand};
    for (int type : {3, 8, 9, 0}) cases.push_back({type, clay.topP, clay.topW, clay.tipP, clay.tipW});

    // One engine for all, as the diameters of a run share the store.
    auto e = engineFor(clayOverRock());
    for (const Case& c : cases) {
        e->w.ITYPL[2] = c.type;
        SETRCK(*e);
        const LsStore& ls = e->ls;
        EXPECT_TRUE(Near(ls.PTOP[1][1], c.topP)) << "type " << c.type;
        EXPECT_TRUE(Near(ls.WTOP[1][1], c.topW * 12)) << "type " << c.type;
        EXPECT_TRUE(Near(ls.PTIP[1][1], c.tipP)) << "type " << c.type;
        EXPECT_TRUE(Near(ls.WTIP[1][1], c.tipW * 12)) << "type " << c.type;
    }
}

TEST(RockSocketCurve, ALayerWithoutSideResistanceStillShortens) {
    // A layer 0-10 ft the walk never reached (above TOPLEN: type 0, QSL 0) over rock
    // (type 7, 10-30 ft, QSL 300), tip at 20 ft, D = Bs = 4.
    //   D0 = 10, LR = 10, x = 2.5, R = 50 -> I = 0.35 + 0.25 (0.28 - 0.35) = 0.3325
    //   QBt = 500 + 300 = 800, QSab = 0 (top column = socket only)
    //   point 1: P = 12.4416 / 0.3325 = 37.41835; top = 0.00072 + 374.1835 / 2714342.4
    //            = 0.00072 + 1.378541e-4 = 8.578541e-4 ft
    //   tip: no load added, shortening 10 x 37.41835 / 2714342.4 = 1.378541e-4 ft on top of
    //        (wb - w0) D + Bs w0 with Bs = D: tip = 9.957082e-4 ft, load 37.41835
    //   plateau: cap = 0.3325 x 800 / 69120 = 3.848380e-3; top = 4 cap + 8000 / 2714342.4
    //            = 0.01539352 + 2.947289e-3 = 0.01834081 ft; tip = top + 2.947289e-3 = 0.02128810 ft
    const SetrckResult r = runSetrck(Shaft{{{0, 10, 0}, {7, 30, 300, 100, 100, 4320, 4320, 4}}, 20, 500});
    const LsStore& ls = r.e->ls;
    EXPECT_TRUE(Near(ls.PTOP[1][1], 37.41835));
    EXPECT_TRUE(Near(ls.WTOP[1][1], 8.578541e-4 * 12));
    EXPECT_TRUE(Near(ls.PTIP[1][1], 37.41835));
    EXPECT_TRUE(Near(ls.WTIP[1][1], 9.957082e-4 * 12));
    EXPECT_TRUE(Near(ls.PTIP[1][15], 800));
    EXPECT_TRUE(Near(ls.WTOP[1][15], 0.01834081 * 12));
    EXPECT_TRUE(Near(ls.WTIP[1][15], 0.02128810 * 12));
}

TEST(RockSocketCurve, StaleStoreValuesDoNotReachTheNextDiameter) {
    // The store keeps the previous diameter's points; the first pass must still start
    // from zero movement, or the soil above would be mobilised from the start.
    auto e = engineFor(clayOverRock());
    for (int k = 1; k <= 15; ++k) e->ls.PTOP[1][k] = e->ls.WTOP[1][k] = e->ls.PTIP[1][k] = e->ls.WTIP[1][k] = 1.0f;
    const SetrckResult r = runSetrck(std::move(e));
    EXPECT_TRUE(Near(r.e->ls.PTOP[1][1], kB1TopP));
    EXPECT_TRUE(Near(r.e->ls.WTOP[1][1], kB1TopW * 12));
    EXPECT_TRUE(Near(r.e->ls.WTIP[1][1], kB1TipW * 12));
}

// ---------------------------------------------------------------- faults

TEST(RockSocketFaults, AnUncomputableSocketGivesANoteAndAZeroCurve) {
    struct Case {
        const char* what;
        std::function<void(Engine&)> spoil;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"tip at the socket top", [](Engine& e) { e.ho.LTIP = 20; }, "THE ROCK SOCKET LENGTH IS NOT POSITIVE."},
        {"tip above the socket top", [](Engine& e) { e.ho.LTIP = 15; }, "THE ROCK SOCKET LENGTH IS NOT POSITIVE."},
        {"no intact modulus",
         [](Engine& e) { e.lay.EL.top[3] = e.lay.EL.bot[3] = 0; },
         "THE AVERAGE INTACT ROCK MODULUS IS NOT POSITIVE."},
        {"negative intact modulus",
         [](Engine& e) { e.lay.EL.top[3] = e.lay.EL.bot[3] = -100; },
         "THE AVERAGE INTACT ROCK MODULUS IS NOT POSITIVE."},
        {"no shaft modulus", [](Engine& e) { e.h.Ec = 0; }, "THE ELASTIC MODULUS OF THE SHAFT IS NOT POSITIVE."},
        {"no diameter at all",
         [](Engine& e) {
             e.g.DIAM = 0;
             e.lay.BDS.top[3] = 0;
         },
         "THE SHAFT OR SOCKET DIAMETER IS NOT POSITIVE."},
        {"tip on the ground entry", [](Engine& e) { e.ho.ITIP = 1; }, "THE TIP IS NOT IN A LAYER OF THE PROFILE."},
        {"tip beyond the layers", [](Engine& e) { e.ho.ITIP = 31; }, "THE TIP IS NOT IN A LAYER OF THE PROFILE."},
    };
    for (const Case& c : cases) {
        auto e = engineFor(clayOverRock());
        c.spoil(*e);
        for (int k = 1; k <= 15; ++k) e->ls.PTOP[1][k] = e->ls.WTOP[1][k] = e->ls.PTIP[1][k] = e->ls.WTIP[1][k] = 7.0f;
        const SetrckResult r = runSetrck(std::move(e));
        for (int k = 1; k <= 15; ++k) {
            EXPECT_EQ(r.e->ls.PTOP[1][k], 0.0f) << c.what << " " << k;
            EXPECT_EQ(r.e->ls.WTOP[1][k], 0.0f) << c.what << " " << k;
            EXPECT_EQ(r.e->ls.PTIP[1][k], 0.0f) << c.what << " " << k;
            EXPECT_EQ(r.e->ls.WTIP[1][k], 0.0f) << c.what << " " << k;
        }
        EXPECT_EQ(r.notes, "\n     ***** WARNING *****\n"
                           "     THE ROCK-SOCKET LOAD-SETTLEMENT CURVE CANNOT BE COMPUTED:\n"
                           "     " + std::string(c.reason) + "\n"
                           "     THE CURVE IS SET TO ZERO.\n")
            << c.what;
        EXPECT_EQ(r.report, kHeading) << c.what;  // the table of zeros still follows it
        EXPECT_EQ(r.e->IERR, 0) << c.what;
    }
}

TEST(RockSocketFaults, RepetitionThatDoesNotSettleStopsAtItsBound) {
    // Clay 0-20 ft over rock (type 7, 20-60 ft), tip at 40 ft; D = Bs = 2 ft; the socket
    // carries only QBt = 0.1 ton and the clay 467.99 tons.
    //   LR = 20, x = 10, R = 50 -> I = 0.215; Bs^2 Em = 17280; Ec As = 216000 x 3.1416 = 678585.6
    //   cap = 0.215 x 0.1 / 17280 = 1.244213e-6 (below point 1): every point has P = 0.1
    //   wS = 2 x 1.244213e-6 + 0.1 x 20 / 678585.6 = 5.435733e-6 ft
    // Pass 1: w0 = 2.717867e-6, F = 290 w0 = 7.881813e-4 (first segment of curve A)
    //   A = 0.1 + 467.99 F = 0.468861; shortening c = 20 / (0.7854 x 4 x 216000) / 2 = 1.473654e-5 per ton
    //   While wb stays below 0.001 each repetition gives Q = 0.1 + 467.99 (F + 290 (w0 + c Q)) / 2
    //   = A + (467.99 x 290 x c / 2) Q = A + 1.0000 Q: the load grows by A (0.47 > the test
    //   0.1 x F x 467.99 = 0.037) at every repetition and never settles; after 100 of them
    //   wb - w0 = c x 100 A = 6.909424e-4 (still below 0.001).
    //   Kept: movement = 2 x 6.909424e-4 + 2 w0 = 1.3873205e-3 ft
    // Pass 2: QSa = 467.99 x 1.3873205e-3 / 0.017 = 38.19170
    //   top = 20 x 38.19170 / 678585.6 + 5.435733e-6 = 1.131063e-3 ft; load 38.29170
    auto e = engineFor(Shaft{{{2, 20, 467.99f}, {7, 60, 467.99f, 100, 100, 4320, 4320, 2}}, 40, 0.1f, 2});
    const SetrckResult r = runSetrck(std::move(e));
    EXPECT_EQ(count(r.notes, "DID NOT SETTLE IN 100 REPETITIONS"), 1u) << r.notes;
    EXPECT_EQ(r.notes, "\n     ***** WARNING *****\n"
                       "     THE LOAD TRANSFER ABOVE THE ROCK SOCKET DID NOT SETTLE IN 100 REPETITIONS;\n"
                       "     THE VALUES OF THE LAST REPETITION ARE KEPT.\n");
    const LsStore& ls = r.e->ls;
    for (int k = 1; k <= 15; ++k) {
        EXPECT_TRUE(Near(ls.PTOP[1][k], 38.29170, 2e-3)) << k;
        EXPECT_TRUE(Near(ls.WTOP[1][k], 1.131063e-3 * 12, 2e-3)) << k;
        // Pass 2 settles: the tip load lies between the socket load and all of the clay.
        EXPECT_TRUE(std::isfinite(ls.PTIP[1][k]) && ls.PTIP[1][k] > 0.1f && ls.PTIP[1][k] < 0.1f + 467.99f * 1.02f);
        EXPECT_TRUE(std::isfinite(ls.WTIP[1][k]) && ls.WTIP[1][k] > 0.0f);
    }
    EXPECT_EQ(r.e->IERR, 0);
}

}  // namespace
}  // namespace axilo

namespace axilo {
namespace {

// ---------------------------------------------------------------- whole runs

using test::fixture;
using test::lines;
using test::runProject;

// The 15 rows of the report's TOP LOAD / TOP MOVEMENT table.
std::vector<std::string> settlementRows(const std::string& report, const std::string& caption) {
    const std::vector<std::string> all = lines(report);
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i] == caption && i + 16 < all.size()) return {all.begin() + i + 2, all.begin() + i + 17};
    return {};
}

std::string row(const char* load, const char* movement) {
    return std::string(13, ' ') + "       " + load + "       " + movement;
}

std::string plotPoint(const char* load, const char* movement) {
    const std::string pair = std::string("  ") + load + "  " + movement;
    return pair + pair;
}

// One diameter of 3 ft, strong rock (type 7) from the ground to 60 ft, length mode at
// 20 ft, TOPLEN = BS = 0; qu 72000 psf, concrete 576000 psf, spacing 1 ft, opening
// 0.01 ft, socket 3 ft, EL 1,000,000 lb/sq in, RQD 80, Ec 3,000,000 lb/sq in.
// Capacity of the 20-ft row (ft, tons, psf):
//   side: cu = 144 sqrt(72000/144) = 3219.938, f = 2.5 x 3219.938/2000 = 4.024922 tsf,
//         20 steps x 3.142 x 3 x 4.024922 = 758.7796
//   base: Ksp = (3 + 1/3)/(10 sqrt(1 + 300 x 0.01/1)) = 0.1666667,
//         3 x 36 x 0.1666667 x 9 x 0.7854 = 127.2348; QBt = 886.0144
// Socket: Ec = 216000, Ei = 72000, Em = 0.47 Ei = 33840, R = 6.383 (< 10: curve 10),
//   x = 20/3 -> I = 0.375 - (1/3)(0.002) = 0.3743333; Bs^2 Em = 304560; Ec As = 1526817.6
//   point 1: P = 0.00018 x 304560 / 0.3743333 = 146.4492; w = 0.00054 + 146.4492 x 20 /
//            1526817.6 = 0.00245836 ft = 0.02950 in
//   point 5: P = 0.00091125 x 304560 / 0.3743333 = 741.399; w = 0.00273375 + 0.00971169
//            = 0.01244544 ft = 0.1493 in
//   cap = 0.3743333 x 886.0144 / 304560 = 1.089018e-3, so points 6 to 15 carry QBt:
//            w = 3 x 1.089018e-3 + 886.0144 x 20 / 1526817.6 = 0.01487309 ft = 0.1785 in
// The rock starts at the ground: the tip columns repeat the top columns.
TEST(RockSocketRun, EnglishStrongRockTipHasHeadingTableAndOneCurveGroup) {
    const test::RunResult r = runProject(fixture("rock_type7_en.axd"));
    EXPECT_EQ(r.flag, 0);
    EXPECT_EQ(count(r.report, kHeading), 1u);
    const std::string caption = std::string(22, ' ') + "TOP  LOAD     TOP MOVEMENT     ";
    ASSERT_NE(r.report.find(kHeading), std::string::npos);
    EXPECT_LT(r.report.find(kHeading), r.report.find(caption));
    const std::vector<std::string> rows = settlementRows(r.report, caption);
    ASSERT_EQ(rows.size(), 15u) << r.report;
    EXPECT_EQ(rows[0], row("0.1464E+03", "0.2950E-01"));
    EXPECT_EQ(rows[4], row("0.7414E+03", "0.1493E+00"));
    for (int k = 6; k <= 15; ++k) EXPECT_EQ(rows[k - 1], row("0.8860E+03", "0.1785E+00")) << k;

    // Header (one diameter, 20 rows + 2, LSMODE 0), 2 leading rows, 2 lines per row,
    // then a single group of 15 points.
    const std::vector<std::string> plot = lines(r.plot);
    ASSERT_EQ(plot.size(), 1u + 2u + 2u * 20u + 15u);
    EXPECT_EQ(plot[0], "     1    22     0");
    EXPECT_EQ(plot[43], plotPoint("0.146E+03", "0.295E-01"));
    EXPECT_EQ(plot[57], plotPoint("0.886E+03", "0.178E+00"));
    EXPECT_EQ(r.notes.find("ROCK"), std::string::npos) << r.notes;
}

// The same kind of socket in SI: strong rock of type 4 (qu 5000 kPa = 104425 psf, at most
// 1000 lb/sq in, so side resistance and no base), socket 0.9144 m = 2.99996 ft, EL 7,000,000
// kPa = 73097.5 tsf, RQD 100, Ec 21,000,000 kPa = 219292.5 tsf, proposed depth 6 m =
// 19.6848 ft, so the last row is 20 ft.
//   side: cu = 144 sqrt(104425/144) = 3877.783, f = 4.847229 tsf, perimeter 3.142 x 2.99996
//         = 9.425874; 20 steps: QBt = 913.788 tons
//   R = 3 (curve 10), x = 6.666756 -> I = 0.3743332; Bs^2 Em = 657860; Ec As = 1550050
//   point 1: P = 0.00018 x 657860 / 0.3743332 = 316.335 t = 2814.1 kN;
//            w = 0.000539993 + 316.335 x 20 / 1550050 = 0.0046216 ft = 0.0014087 m
//   cap = 0.3743332 x 913.788 / 657860 = 5.1996e-4: points 4 to 15 carry 913.788 t = 8129.1 kN,
//            w = 2.99996 x 5.1996e-4 + 913.788 x 20 / 1550050 = 0.0133503 ft = 0.0040692 m
TEST(RockSocketRun, SiStrongRockTipHasNoHeadingAndMetricPoints) {
    const test::RunResult r = runProject(fixture("rock_type4_si.axd"));
    EXPECT_EQ(r.flag, 0);
    EXPECT_EQ(r.report.find("LOAD SETTLEMENT RELATIONSHIP"), std::string::npos);
    const std::vector<std::string> rows =
        settlementRows(r.report, std::string(22, ' ') + "TOP  LOAD     TOP MOVEMENT        ");
    ASSERT_EQ(rows.size(), 15u) << r.report;
    EXPECT_EQ(rows[0], row("0.2814E+04", "0.1409E-02"));
    for (int k = 4; k <= 15; ++k) EXPECT_EQ(rows[k - 1], row("0.8129E+04", "0.4069E-02")) << k;

    const std::vector<std::string> plot = lines(r.plot);
    ASSERT_EQ(plot.size(), 1u + 2u + 2u * 20u + 15u);
    EXPECT_EQ(plot[0], "     1    22     0");
    EXPECT_EQ(plot[43], plotPoint("0.281E+04", "0.141E-02"));
    EXPECT_EQ(plot[57], plotPoint("0.813E+04", "0.407E-02"));
}


// ---------------------------------------------------------------- what the tables hand over
//
// The expected values below are worked in tools/handcalc/rock_socket.py (run it
// to see every step); the main lines are repeated here.

// Numbers of the 15 rows of a single curve, top load and top movement.
std::vector<std::pair<double, double>> tableNumbers(const std::string& report) {
    std::vector<std::pair<double, double>> out;
    for (const std::string& l : settlementRows(report, std::string(22, ' ') + "TOP  LOAD     TOP MOVEMENT     "))
        out.emplace_back(std::stod(l.substr(13, 17)), std::stod(l.substr(30, 17)));
    return out;
}

// The four values of load-settlement point k of a one-diameter plot file.
std::vector<double> plotPointNumbers(const std::string& plot, int k) {
    const std::vector<std::string> all = lines(plot);
    std::istringstream s(all.at(all.size() - 15 + (k - 1)));
    std::vector<double> v(4);
    s >> v[0] >> v[1] >> v[2] >> v[3];
    return v;
}

// Printed with four digits (E17.4) or three (E10.3): within rounding of the hand value.
void expectPrinted(double printed, double hand, double rel, const char* what, int k) {
    EXPECT_NEAR(printed, hand, rel * std::fabs(hand)) << what << ", point " << k;
}

// Strong rock (type 7) from the ground to 50 ft: qu 800 lb/sq in (115200 psf),
// concrete 4000 lb/sq in, spacing 2 ft, joints 0.01 ft, socket 3 ft, EL 1e6 lb/sq in,
// RQD 80; straight 3 ft stem, TOPLEN 0, BS 2 ft, Ec 4e6 lb/sq in; FST 2, FSB 3.
std::string rockProject(const std::string& rec3, const std::string& rec5) {
    return "Rock socket length\n1\n" + rec3 + "\n3 3 0 0 0 2 4000000\n" + rec5 +
           "\n7 50\n115200 576000 2 0.01 3 0 1000000 80 0 1 1\n"
           "115200 576000 2 0.01 3 0 1000000 80 0 1 1\n";
}

// Side: cu = 144 sqrt(800) = 4072.935 psf, f = 2.5 cu / 2000 = 5.091169 tsf, 3.142 x 3 x f
// = 47.9894 t a step; rows are z + 2, so QS(16) = 14 x 47.9894 = 671.851.
// Base: Ksp = (3 + 2/3) / (10 sqrt(1 + 300 x 0.01 / 2)) = 0.2319004;
// QB = 3 x 57.6 x Ksp x 9 x 0.7854 = 283.2556.
// Design load 418 t: QDN(15) = 623.862/2 + 283.2556/3 = 406.35, QDN(16) = 430.34, so the
// table ends at 16 ft; a proposed depth of 15.6 ft ends it at the same row.
// Socket over the whole length L = 16: Ei = 72000 tsf, Em = 0.47 Ei = 33840, Ec = 288000,
// R = 8.51 (< 10: curve 10), x = 16/3, I = 0.385 - 0.01/3 = 0.3816667; QBt = 955.1066;
// Bs^2 Em = 304560; Ec As = 288000 x 7.0686 = 2035757
//   point 1: P = 0.00018 x 304560 / I = 143.6353 t;
//            w = 3 x 0.00018 + 143.6353 x 16 / 2035757 = 0.00166890 ft = 0.0200268 in
//   cap = I x 955.1066 / 304560 = 1.196915e-3, so points 6 to 15 carry QBt:
//            w = 3 cap + 955.1066 x 16 / 2035757 = 0.01109739 ft = 0.1331687 in
// (The length less BS, 14 ft, gave 0.1226614 in on the plateau: the fault this pins.)
TEST(RockSocketRun, SocketLengthIsTheWholeShaftWhicheverTestEndsTheTable) {
    const test::RunResult byLoad = runProject(rockProject("1 1 0.7 1 1 2", "1 100 418 2 3"));
    const test::RunResult byDepth = runProject(rockProject("2 1 0.7 1 1 2", "1 100 15.6 2 3"));
    for (const test::RunResult* r : {&byLoad, &byDepth}) {
        EXPECT_EQ(r->flag, 0) << r->notes;
        const auto rows = tableNumbers(r->report);
        ASSERT_EQ(rows.size(), 15u) << r->report;
        expectPrinted(rows[0].first, 143.6353, 1e-3, "load", 1);
        expectPrinted(rows[0].second, 0.0200268, 1e-3, "movement", 1);
        for (int k = 6; k <= 15; ++k) {
            expectPrinted(rows[k - 1].first, 955.1066, 1e-3, "load", k);
            expectPrinted(rows[k - 1].second, 0.1331687, 1e-3, "movement", k);
        }
        EXPECT_EQ(lines(r->plot).at(0), "     1    16     0");  // 14 rows, 3 .. 16 ft
    }
    EXPECT_EQ(settlementRows(byLoad.report, std::string(22, ' ') + "TOP  LOAD     TOP MOVEMENT     "),
              settlementRows(byDepth.report, std::string(22, ' ') + "TOP  LOAD     TOP MOVEMENT     "));
}

// Clay 0-17 ft (cu 2000 -> 3000 psf, alpha 0.5, Nc 9) over the rock above, 17-50 ft.
std::string clayOverRockProject(const std::string& rec3, const std::string& rec5) {
    return "Clay over rock\n1\n" + rec3 + "\n3 3 0 0 0 2 4000000\n" + rec5 +
           "\n2 17\n9 120 0.0 2000 0 0 0 1 1\n9 120 0.0 3000 0 0 0 1 1\n0.5 0.5\n"
           "7 50\n115200 576000 2 0.01 3 0 1000000 80 0 1 1\n"
           "115200 576000 2 0.01 3 0 1000000 80 0 1 1\n";
}

// Clay side: 3.142 x 3 x 0.5 x (2000 + 1000 z/17) / 2000 t at step z; the clay's last step
// z = 17 leaves sum(z = 1..17) = 101.3295 t (the rows of the clay tip end at z = 14,
// 80.5369 t: the value the layer wrongly handed over before).
// Proposed depth 23.6 ft: last row L = 24 (z = 22); QS(24) = 101.3295 + 5 x 47.9894 =
// 341.2763; QB = 283.2556 (rock below). Socket: D0 = 17, LR = 7, x = 7/3,
// I = 0.44 - (1/6)(0.045) = 0.4325; QBt = 283.2556 + 341.2763 - 101.3295 = 523.2024,
// QSab = 101.3295; cap = I x QBt / 304560 = 7.42990e-4: points 5 to 15 on the plateau.
//   point 1, socket: P = 0.00018 x 304560 / 0.4325 = 126.7533 t
//   pass 2, top: P + QSab x m / 0.017 = 139.6323 t at 0.0130007 in
//   pass 2, tip (clay traced on curve B, 17 ft shortening): 171.5618 t at 0.0300248 in
//   plateau: top 575.9053 t at 0.0536175 in; tip 614.5746 t at 0.1144552 in
// Design load 140 t: QDN(17) = 87.3291/2 + 94.4185 = 138.08, QDN(18) = 94.2600/2 + 94.4185
// = 141.55: the table ends at L = 18 ft, one foot into the rock (less than BS): LR = 1,
// x = 1/3, I = 1.1 - 0.6/3 = 0.9; QBt = 283.2556 + 94.2600 - 101.3295 = 276.1861
//   point 1: top 67.7542 t at 0.0075247 in; tip 85.4117 t at 0.0160001 in
//   plateau: top 307.1038 t at 0.0341077 in; tip 357.7960 t at 0.0699357 in
TEST(RockSocketRun, LayersAboveTheSocketHandOverTheirWholeSideResistance) {
    struct Case {
        const char* what;
        std::string rec3, rec5;
        int plateauFrom;
        double top1P, top1W, tip1P, tip1W, topP, topW, tipP, tipW;
    };
    const std::vector<Case> cases = {
        {"proposed depth 23.6 ft", "2 1 0.7 1 1 2", "2 100 23.6 2 3", 5,
         139.6323, 0.0130007, 171.5618, 0.0300248, 575.9053, 0.0536175, 614.5746, 0.1144552},
        {"design load 140 t, tip 1 ft into the rock", "1 1 0.7 1 1 2", "2 100 140 2 3", 5,
         67.7542, 0.0075247, 85.4117, 0.0160001, 307.1038, 0.0341077, 357.7960, 0.0699357},
    };
    for (const Case& c : cases) {
        const test::RunResult r = runProject(clayOverRockProject(c.rec3, c.rec5));
        EXPECT_EQ(r.flag, 0) << c.what << "\n" << r.notes;
        EXPECT_EQ(r.notes.find("CANNOT BE COMPUTED"), std::string::npos) << c.what << "\n" << r.notes;
        const auto rows = tableNumbers(r.report);
        ASSERT_EQ(rows.size(), 15u) << c.what;
        expectPrinted(rows[0].first, c.top1P, 1e-3, c.what, 1);
        expectPrinted(rows[0].second, c.top1W, 1e-3, c.what, 1);
        const std::vector<double> first = plotPointNumbers(r.plot, 1);
        expectPrinted(first[2], c.tip1P, 5e-3, c.what, 1);
        expectPrinted(first[3], c.tip1W, 5e-3, c.what, 1);
        for (int k = c.plateauFrom; k <= 15; ++k) {
            expectPrinted(rows[k - 1].first, c.topP, 1e-3, c.what, k);
            expectPrinted(rows[k - 1].second, c.topW, 1e-3, c.what, k);
            const std::vector<double> p = plotPointNumbers(r.plot, k);
            expectPrinted(p[2], c.tipP, 5e-3, c.what, k);
            expectPrinted(p[3], c.tipW, 5e-3, c.what, k);
        }
    }
}

}  // namespace
}  // namespace axilo
