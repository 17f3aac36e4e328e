#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cctype>
#include <charconv>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "igm_cohesive.h"
#include "runtime/units.h"
#include "state.h"
#include "support.h"

namespace axilo {
namespace {

using test::readFile;
using test::TempDir;

// Relative closeness for values worked by hand in double precision against
// the engine's single precision.
void expectClose(float actual, double expected, const char* what, double rel = 3e-4) {
    EXPECT_TRUE(std::isfinite(actual)) << what;
    EXPECT_NEAR(actual, expected, std::fabs(expected) * rel + 1e-6) << what;
}

int count(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto p = text.find(part); p != std::string::npos; p = text.find(part, p + 1)) ++n;
    return n;
}

// ---------------------------------------------------------------- charts

TEST(WeakRockCharts, OneAndTwoWayLookups) {
    struct Case {
        const char* what;
        std::function<float()> f;
        double expected;
    };
    const std::vector<Case> cases = {
        // Em/Ei, closed joints: RQD 20, 50, 70, 100 -> 0.05, 0.15, 0.7, 1.0.
        {"EMRQD1 below the chart", [] { return EMRQD1(10); }, 0.05},
        {"EMRQD1 35: 0.05 + 0.10 x 15/30", [] { return EMRQD1(35); }, 0.10},
        {"EMRQD1 60: 0.15 + 0.55 x 10/20", [] { return EMRQD1(60); }, 0.425},
        {"EMRQD1 100", [] { return EMRQD1(100); }, 1.0},
        {"EMRQD1 above the chart", [] { return EMRQD1(120); }, 1.0},
        // Open joints: 0.05, 0.1, 0.3, 0.6.
        {"EMRQD2 35: 0.05 + 0.05 x 0.5", [] { return EMRQD2(35); }, 0.075},
        {"EMRQD2 60: 0.1 + 0.2 x 0.5", [] { return EMRQD2(60); }, 0.2},
        {"EMRQD2 85: 0.3 + 0.3 x 0.5", [] { return EMRQD2(85); }, 0.45},
        {"EMRQD2 100", [] { return EMRQD2(100); }, 0.6},
        // Jointing: Em/Ei 0.02 .. 1.0 -> 0.3 .. 1.0.
        {"RQDTB3 below the chart", [] { return RQDTB3(0.01f); }, 0.3},
        {"RQDTB3 0.2: 0.55 + 0.15 x 0.1/0.2", [] { return RQDTB3(0.2f); }, 0.625},
        {"RQDTB3 0.75: 0.8 + 0.2 x 0.25/0.5", [] { return RQDTB3(0.75f); }, 0.9},
        {"RQDTB3 1.0", [] { return RQDTB3(1.0f); }, 1.0},
        {"RQDTB3 above the chart", [] { return RQDTB3(2.0f); }, 1.0},
        // ALPCHT ratio 1.5, qu halfway 10415..20830: curve 1 (0.2 + 0.145)/2 = 0.1725,
        // curve 2 (0.34 + 0.235)/2 = 0.2875; 0.2875 - 0.5 x 0.115 = 0.23.
        {"ALPCHT between curves and points", [] { return ALPCHT(1.5f, 15622.5f); }, 0.23},
        {"ALPCHT ratio below 1, qu at the first point", [] { return ALPCHT(0.5f, 10415); }, 0.2},
        {"ALPCHT ratio above 7, qu above the chart", [] { return ALPCHT(8, 200000); }, 0.156},
        // On curve 3 exactly: 0.245 - (4 - 3)(0.245 - 0.208) = 0.208.
        {"ALPCHT on a curve", [] { return ALPCHT(3, 41660); }, 0.208},
        // CHART2 slump 6.89, depth 20: 0.75 - (26.25 - 20)(0.75 - 0.96)/13.13 = 0.849962.
        {"CHART2 between depth curves", [] { return CHART2(6.89f, 20); }, 0.849962},
        {"CHART2 depth 40 uses the 39.37 ft curve", [] { return CHART2(5, 40); }, 0.35},
        {"CHART2 slump below the chart at the ground", [] { return CHART2(4, 0); }, 1.0},
        {"CHART2 39.37 ft, slump 7.875: 0.65 + 0.25/2", [] { return CHART2(7.875f, 39.37f); }, 0.775},
        // Depth 6.56 (half of 13.12), slump 5: 0.52 - (13.12 - 6.56)(0.52 - 1)/13.12 = 0.76.
        {"CHART2 halfway to the first curve", [] { return CHART2(5, 6.56f); }, 0.76},
        // CHART6 800 between 600 and 1000, strength 19 halfway 14..24:
        // (0.45 + 0.375)/2 = 0.4125, (0.38 + 0.29)/2 = 0.335; 0.335 + 200 x 0.0775/400 = 0.37375.
        {"CHART6 between curves and points", [] { return CHART6(800, 19); }, 0.37375},
        {"CHART6 above 4000 uses that curve", [] { return CHART6(5000, 30); }, 0.0},
        // Curve 4000 at 10: 0.4 + (0.22 - 0.4) x 5/9 = 0.3.
        {"CHART6 on the last curve", [] { return CHART6(4000, 10); }, 0.3},
        {"CHART6 below 400, strength above the chart", [] { return CHART6(300, 60); }, 0.4},
        // 0.4 - 500 x (0.4 - 0.405)/1000 = 0.4025.
        {"CHART6 between 2000 and 3000 at 5", [] { return CHART6(2500, 5); }, 0.4025},
        // A parameter that is not a number takes the first curve.
        {"CHART6 parameter NaN", [] { return CHART6(std::nanf(""), 5); }, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectClose(c.f(), c.expected, c.what, 1e-5);
    }
}

// ---------------------------------------------------------------- a profile in memory

// A weak-rock layer with the same values at its top and bottom.
struct WeakRock {
    float qu = 20830;   // psf
    int icond = 1;
    float slump = 6.89f;  // in (m in SI projects)
    float frint = 30;
    float bds = 3;        // ft
    float el = 2000;      // tsf
    float rqd = 100;
};

class WeakRockProfile : public test::EngineWithFiles {
protected:
    // Layers given as (type, bottom depth ft); layer k of the list is entry k + 2.
    void layers(const std::vector<std::pair<int, float>>& l) { test::setLayers(e, l); }
    void weak(int i, const WeakRock& r) {
        auto both = [i](TopBottom& tb, float v) { tb.top[i] = tb.bot[i] = v; };
        both(e.lay.QUR, r.qu);
        e.lay.ICONDtop[i] = e.lay.ICONDbot[i] = r.icond;
        both(e.lay.SLUMP, r.slump);
        both(e.lay.FRINT, r.frint);
        both(e.lay.BDS, r.bds);
        both(e.lay.EL, r.el);
        both(e.lay.RQD, r.rqd);
    }
    void step(int i, float dzl) {
        e.w.ILAY = i;
        e.w.DZL = dzl;
        e.w.Z = e.w.TOPD[i] + dzl;
        IGMCAP(e);
    }

    void SetUp() override {
        EngineWithFiles::SetUp();
        e.h.Ec = 200000;  // tsf
        e.run.DGH = 25;
        e.h.DSTART = 3;
        e.g.DIAM = 3;
        e.g.DRATIO = 1;
    }
};

// ---------------------------------------------------------------- socket length

TEST_F(WeakRockProfile, SocketLengthIsMeasuredFromTheTopOfTheWeakRock) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, float>> profile;
        int k;        // layer of the step
        float dzl;    // step below the top of that layer
        float bdsBottom;
        float dratio;
        float top, length;
    };
    const std::vector<Case> cases = {
        // Clay 0-10, weak rock 10-30: step at 15 ft, socket 15 - 10 = 5 ft.
        {"below clay", {{2, 10}, {6, 30}}, 3, 5, 3, 1, 10, 5},
        // At 11 ft the socket (1 ft) is shorter than its diameter 3 ft.
        {"raised to the socket diameter", {{2, 10}, {6, 30}}, 3, 1, 3, 1, 10, 3},
        // The diameter grows with DRATIO: 3 x 2 = 6 ft > 5 ft.
        {"diameter times DRATIO", {{2, 10}, {6, 30}}, 3, 5, 3, 2, 10, 6},
        // A socket diameter of 0 is the shaft's own, 3 ft.
        {"diameter 0 is the shaft's", {{2, 10}, {6, 30}}, 3, 1, 0, 1, 10, 3},
        // Weak rock from the ground in two layers: step at 10 + 5 = 15 ft, socket 15 ft
        // (the top at the ground surface stays the top).
        {"weak rock from the ground, second layer", {{6, 10}, {6, 20}}, 3, 5, 3, 1, 0, 15},
        // Strong rock (7) and gravel (9) above are not weak rock: the socket starts at 10.
        {"strong rock above", {{7, 10}, {6, 30}}, 3, 5, 3, 1, 10, 5},
        {"gravel above", {{9, 10}, {6, 30}}, 3, 5, 3, 1, 10, 5},
        // A step half a foot below the bottom of its layer still belongs to it:
        // 10 + 20.5 = 30.5 ft, socket 20.5 ft, also with weak rock below.
        {"step below its layer's bottom", {{2, 10}, {6, 30}, {6, 50}}, 3, 20.5f, 3, 1, 10, 20.5f},
        // Weak rock 10-20 over clay 20-30 over weak rock 30-50: a step at 35 ft
        // measures from 10 ft (the first weak rock), 25 ft.
        {"clay between weak rock", {{2, 10}, {6, 20}, {2, 30}, {6, 50}}, 5, 5, 3, 1, 10, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        layers(c.profile);
        e.g.DRATIO = c.dratio;
        for (int i = 2; i <= e.h.NLAYER; ++i) e.lay.BDS.bot[i] = c.bdsBottom;
        const WeakRockSocket s = weakRockSocket(e, c.k, e.w.TOPD[c.k] + c.dzl);
        EXPECT_TRUE(s.found);
        EXPECT_FLOAT_EQ(s.top, c.top);
        EXPECT_FLOAT_EQ(s.length, c.length);
    }
}

// ---------------------------------------------------------------- IGMCAP

// Clay 0-10 ft over weak rock 10-30 ft; step 5 ft into the rock (15 ft), DGH
// 25 ft, B = 3 ft, Ec = 200000 tsf, EL 2000 tsf, RQD 100.
// Socket: L = 15 - 10 = 5 ft, r = 5/3 = 1.666667, sqrt r = 1.290994.
// zc = (25 + 10)/2 = 17.5 ft. CHART2(6.89, 17.5) = 0.75 - 8.75 x (0.75 - 0.96)/13.13
//   = 0.889947; sn = 150 x 0.889947 x 17.5 = 2336.11 psf; sn/pa = 1.104178.
// Closed joints, RQD 100: Em/Ei = 1, j = 1, Em = 2000 tsf; s = log10(100) = 2.
// Omega = 1.14 x 1.290994 - 0.05 x 0.290994 x 2 - 0.44 = 1.002630
// Gamma = 0.37 x 1.290994 - 0.15 x 0.290994 x 2 + 0.13 = 0.520369
// w = 0.05 x 3 = 0.15 ft.
// Base: Ek = 95.76 x 2000 = 191520 kPa, Lmm = 1524;
//   bracket = 200 x (1.290994 - 1.002630) x 2.666667 / (3.1416 x 1524 x 0.520369) = 0.061729
//   C = 0.0134 x 191520 x 0.625 x 0.061729^0.67 = 1603.98 x 0.154747 = 248.21
//   qb = 248.21 x 45.72^0.67 x 20.88 = 248.21 x 12.9500 x 20.88 = 67116 psf
TEST_F(WeakRockProfile, IgmcapHandWorkedSteps) {
    struct Case {
        const char* what;
        WeakRock rock;
        bool si;
        double sstr, qbrow;
    };
    WeakRock rough;  // rough wall, closed joints, qu 20830
    WeakRock strong = rough;
    strong.qu = 41660;
    WeakRock smooth = rough;
    smooth.icond = 2;
    smooth.frint = 20;
    WeakRock other = smooth;
    other.icond = 5;
    WeakRock roughSI = rough;
    roughSI.slump = 6.89f * 0.0254f;  // metres; read as 6.89 in
    WeakRock slumpSI = rough;
    slumpSI.slump = 0.125f;  // 4.92 in: below the chart, as 5 in
    WeakRock slump5 = rough;
    slump5.slump = 5;
    const std::vector<Case> cases = {
        // Rough: faa = 0.5 x 20830 = 10415; n = 2336.11/20830 = 0.112151;
        // X = 2000 x 2000 x 1.002630 x 0.15 / (3.1416 x 5 x 0.520369 x 10415) = 7.06646;
        // Kf = 0.112151 + 6.954309 x 0.887849 / (7.06646 - 0.224302 + 1) = 0.899482;
        // fs = 10415 x 0.899482 = 9368.1 psf. qb 67116 > 2.5 qu = 52075, so 52075:
        // QBROW = 3 x 52075 x 3 x 0.7854 / 2000 = 184.0487 tons.
        {"rough, closed joints, base at 2.5 qu", rough, false, 9368.11, 184.0487},
        // qu 41660: faa = 20830, n = 0.0560756, X = 3.53323,
        // Kf = 0.0560756 + 3.477154 x 0.943924 / (3.53323 - 0.112151 + 1) = 0.798467,
        // fs = 16632.1; qb 67116 < 104150: QBROW = 9 x 67116.1 x 0.7854 / 2000 = 237.208.
        {"rough, base below the cap", strong, false, 16632.1, 237.208},
        // Smooth: alpha = ALPCHT(1.104178, 20830) = 0.235 - 0.895822 x 0.09 = 0.154376;
        // fa = 0.154376 x 20830 x tan 20 / tan 30 = 3215.65 x 0.630415 = 2027.20 = faa,
        // returned whatever the mobilisation. The base does not depend on the wall.
        {"smooth, closed joints: faa", smooth, false, 2027.20, 184.0487},
        // Code 5: smooth wall, open joints, and fs returned. Em/Ei = EMRQD2(100) = 0.6,
        // j = RQDTB3(0.6) = 0.84, faa = 2027.20 x 0.84 = 1702.84, Em = 1200, s = 2.221849;
        // n = CHART6(2000 x 1200 / 2336.11, 9.845441) = 0.415036;
        // Omega = 0.999406, Gamma = 0.510686, X = 26.3387, Kf = 0.987092, fs = 1680.86;
        // bracket 0.0636031, C = 151.943, qb = 151.943 x 12.95 x 20.88 = 41084.9,
        // QBROW = 9 x 41084.9 x 0.7854 / 2000 = 145.206.
        {"interface code 5: smooth, open joints, fs", other, false, 1680.86, 145.206},
        // SI: the slump is in metres, 0.175006 m x 1000/25.4 = 6.89 in.
        {"rough, SI slump in metres", roughSI, true, 9368.11, 184.0487},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetIgmDiameter(e);
        e.h.unitCode = c.si ? "SI" : "EN";
        layers({{2, 10}, {6, 30}});
        weak(3, c.rock);
        step(3, 5);
        expectClose(e.w.SSTR, c.sstr, "SSTR");
        expectClose(e.w.QBROW, c.qbrow, "QBROW");
    }

    // 0.125 m is 4.92 in, below the chart's first slump: the same as 5 in.
    auto sideWith = [&](const WeakRock& r, bool si) {
        resetIgmDiameter(e);
        e.h.unitCode = si ? "SI" : "EN";
        layers({{2, 10}, {6, 30}});
        weak(3, r);
        step(3, 5);
        return e.w.SSTR;
    };
    EXPECT_FLOAT_EQ(sideWith(slumpSI, true), sideWith(slump5, false));
}

TEST_F(WeakRockProfile, ModulusRunningMeanBelongsToOneDiameter) {
    layers({{2, 10}, {6, 30}});
    WeakRock r;
    weak(3, r);
    e.lay.EL.top[3] = 1000;  // EL 1000 at 10 ft .. 3000 at 30 ft
    e.lay.EL.bot[3] = 3000;
    step(3, 5);   // EL 1500
    step(3, 10);  // EL 2000
    EXPECT_EQ(e.igm.ELCOUNT, 2);
    EXPECT_FLOAT_EQ(e.igm.ELSUM, 3500);

    // The hand-worked step at 15 ft, now with Ei the mean (1500 + 2000 + 2000)/3
    // = 1833.33: Em = 1833.33, s = log10(200000/1833.33) = 2.037789,
    // Omega = 1.002079, Gamma = 0.518720, X = 6.49462,
    // Kf = 0.112151 + 6.382469 x 0.887849 / (6.49462 - 0.224302 + 1) = 0.891576,
    // fs = 10415 x 0.891576 = 9285.77 psf.
    e.lay.EL.top[3] = e.lay.EL.bot[3] = 2000;
    step(3, 5);
    expectClose(e.w.SSTR, 9285.77, "SSTR with the running mean");
    // A new diameter starts the mean afresh: Ei = 2000 and fs = 9368.11 psf.
    resetIgmDiameter(e);
    EXPECT_EQ(e.igm.ELCOUNT, 0);
    EXPECT_EQ(e.igm.ELSUM, 0);
    step(3, 5);
    expectClose(e.w.SSTR, 9368.11, "SSTR after the reset");
}

// Guarded inputs: each gives the method's limiting value and a run note that
// names the layer and the quantity; nothing is NaN or infinite.
TEST_F(WeakRockProfile, IgmcapGuardedCases) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, float>> profile;
        WeakRock rock;
        float dzl;
        float ec;
        double sstr, qbrow;
        const char* note;
    };
    WeakRock noStrength;
    noStrength.qu = 0;
    WeakRock noModulus;
    noModulus.el = 0;
    // A smooth wall takes faa whatever the mobilisation, and faa does not depend on
    // the modulus: faa = 2027.20 as in the hand-worked smooth step; no base.
    WeakRock noModulusSmooth;
    noModulusSmooth.icond = 2;
    noModulusSmooth.frint = 20;
    noModulusSmooth.el = 0;
    // A 100 ft socket of 1 ft in a soft mass: r = 100, s = log10(259200/100) = 3.413635,
    // Gamma = 0.37 x 10 - 0.15 x 9 x 3.413635 + 0.13 = -0.778407 < 0: X < 0, so a rough
    // wall mobilises nothing (side resistance is never negative); no base.
    WeakRock longSocket;
    longSocket.bds = 1;
    longSocket.el = 100;
    WeakRock noFriction;
    noFriction.icond = 2;
    noFriction.frint = 0;
    // qu 1000 psf under sn 2336 psf: n = 2.336 -> 1, Kf = min(X, 1) = 1 (X = 147),
    // fs = faa = 500; qb at 2.5 qu = 2500: QBROW = 9 x 2500 x 0.7854 / 2000 = 8.83575.
    WeakRock weakest;
    weakest.qu = 1000;
    const std::vector<Case> cases = {
        {"qu 0", {{2, 10}, {6, 30}}, noStrength, 5, 200000, 0, 0, "LAYER NO 2"},
        {"EL 0", {{2, 10}, {6, 30}}, noModulus, 5, 200000, 0, 0, "ROCK-MASS MODULUS"},
        {"EL 0 on a smooth wall", {{2, 10}, {6, 30}}, noModulusSmooth, 5, 200000, 2027.20, 0,
         "ROCK-MASS MODULUS"},
        {"Gamma < 0", {{6, 110}}, longSocket, 100, 259200, 0, 0, "GAMMA OF THE SOCKET MODEL IS NEGATIVE"},
        // faa = 0 (tan 0): no side; the base is that of the hand-worked step.
        {"FRINT 0 on a smooth wall", {{2, 10}, {6, 30}}, noFriction, 5, 200000, 0, 184.0487,
         "APPARENT UNIT SIDE RESISTANCE"},
        {"normal stress above qu", {{2, 10}, {6, 30}}, weakest, 5, 200000, 500, 8.83575,
         "EXPONENT FACTOR N"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetIgmDiameter(e);
        e.h.Ec = c.ec;
        layers(c.profile);
        const int k = e.h.NLAYER;
        weak(k, c.rock);
        step(k, c.dzl);
        expectClose(e.w.SSTR, c.sstr, "SSTR");
        expectClose(e.w.QBROW, c.qbrow, "QBROW");
    }
    const std::string n = notes();
    EXPECT_EQ(count(n, "(QUR)"), 1) << n;
    const std::string qurNote =
        "LAYER NO 2, STEM DIAMETER   3.00 FT: THE COMPRESSIVE STRENGTH OF THE ROCK (QUR) IS 0";
    EXPECT_NE(n.find(qurNote), std::string::npos)
        << n;
    for (const Case& c : cases) EXPECT_NE(n.find(c.note), std::string::npos) << c.what << "\n" << n;
    EXPECT_EQ(n.find("NAN"), std::string::npos);
}

TEST_F(WeakRockProfile, GuardNoteIsWrittenOncePerDiameter) {
    layers({{2, 10}, {6, 30}});
    WeakRock r;
    r.qu = 0;
    weak(3, r);
    step(3, 1);
    step(3, 2);
    step(3, 3);
    resetIgmDiameter(e);  // the next diameter
    e.g.DIAM = 3.5f;
    step(3, 1);
    const std::string n = notes();
    EXPECT_EQ(count(n, "(QUR)"), 2) << n;
    EXPECT_NE(n.find("STEM DIAMETER   3.50 FT"), std::string::npos) << n;
    // The report carries the same notes.
    EXPECT_EQ(count(readFile(dir.file("job.axo")), "(QUR)"), 2);
}

TEST(WeakRockSocketModel, NegativeBaseBracketGivesNoBase) {
    // r = 100 (L 100, B 1), s = log10(10) = 1: Omega = 11.4 - 0.45 - 0.44 = 10.51 > sqrt r = 10,
    // so the bracket is negative: C = 0, qb = 0. Gamma = 3.7 - 1.35 + 0.13 = 2.48 > 0.
    SocketInput in;
    in.qu = 20830;
    in.slump = 6.89f;
    in.frint = 30;
    in.rqd = 100;
    in.icond = 1;
    in.Ei = 2000;
    in.Ec = 20000;
    in.B = 1;
    in.L = 100;
    in.zc = 17.5f;
    in.w = 0.05f;
    const SocketResult r = socketModel(in);
    EXPECT_NEAR(r.Omega, 10.51f, 1e-4f);
    EXPECT_NEAR(r.Gamma, 2.48f, 1e-4f);
    EXPECT_EQ(r.C, 0.0f);
    EXPECT_EQ(r.qb, 0.0f);
    EXPECT_EQ(r.faults, 0u);
    // The side still mobilises: X = 2000 x 2000 x 10.51 x 0.05 / (3.1416 x 100 x 2.48 x 10415)
    // = 2102000 / 8114503 = 0.259042 > n = 0.112151:
    // Kf = 0.112151 + 0.146891 x 0.887849 / (0.259042 - 0.224302 + 1) = 0.238189.
    EXPECT_NEAR(r.Kf, 0.238189f, 2e-5f);
    EXPECT_NEAR(r.fs, 10415 * 0.238189f, 0.3f);
}

TEST(WeakRockSocketModel, DepthOfNormalStressStopsAt40Feet) {
    SocketInput in;
    in.qu = 20830;
    in.slump = 6.89f;
    in.icond = 1;
    in.rqd = 100;
    in.Ei = 2000;
    in.Ec = 200000;
    in.B = 3;
    in.L = 5;
    in.w = 0.15f;
    // zc 40 and 55 both give 150 x CHART2(6.89, 40) x 40 = 150 x 0.65 x 40 = 3900 psf.
    for (float zc : {40.0f, 55.0f}) {
        in.zc = zc;
        EXPECT_NEAR(socketModel(in).sn, 3900.0f, 0.01f) << zc;
    }
}

// ---------------------------------------------------------------- IGMSET

// Clay 0-10 ft over weak rock 10-30 ft (tip), DGH 25 ft: Dt = 10, socket
// Ls = 15 ft, Zr = 15 ft, zc = 17.5 ft (sn 2336.11 psf as above), B = 3 ft,
// r = 5, sqrt r = 2.236068, s = 2:
// Omega = 1.14 x 2.236068 - 0.05 x 1.236068 x 2 - 0.44 = 1.985510
// Gamma = 0.37 x 2.236068 - 0.15 x 1.236068 x 2 + 0.13 = 0.586525
// X = 2000 x 2000 x 1.985510 / (3.1416 x 15 x 0.586525 x faa) x w
// Base: bracket = 200 x 0.250558 x 6 / (3.1416 x 4572 x 0.586525) = 0.0356899,
//   C = 0.0134 x 191520 x (5/6) x 0.0356899^0.67 = 229.268.
// QS6TOP 10 tons, QSTIP 500 tons. Shortening above the rock:
//   Ab = 9 x 0.7854 x 144 = 1017.88 sq in, E = 200000 x 2000/144 = 2777778 lb/sq in,
//   e = P x 2000 x 10 x 12 / E / Ab.
class WeakRockTip : public WeakRockProfile {
protected:
    void SetUp() override {
        WeakRockProfile::SetUp();
        layers({{2, 10}, {6, 30}});
        weak(3, WeakRock{});
        e.ho.ITIP = 3;
        e.ho.QSTIP = 500;
        e.w.QS6TOP = 10;
    }
};

TEST_F(WeakRockTip, IgmsetHandWorkedPoints) {
    struct Case {
        const char* what;
        int icond;
        float frint;
        bool si;
        double p1, w1, p15, w15;
    };
    const std::vector<Case> cases = {
        // Point 1: w = 3 x 0.00009 = 0.00027 ft, X = 27.5894 x 0.00027 = 0.0074492 < n = 0.112151,
        //   Kf = X, fs = 10415 x 0.0074492 = 77.583 psf;
        //   Qs = 20000 + 3.1416 x 3 x 15 x 77.583 = 30968.1 lb;
        //   qb = 229.268 x (304.8 x 0.00027)^0.67 x 20.88 = 229.268 x 0.187668 x 20.88
        //      = 898.21 psf,
        //   Qb = 3.1416 x 9 x 898.21 / 4 = 6349.07 lb; P = 37317.2 / 2000 = 18.6586 tons;
        //   e = 18.6586 x 240000 / 2777778 / 1017.88 = 0.0015838 in; W = 0.00324 + 0.0015838.
        // Point 15: w = 0.15 ft, X = 4.13843, Kf = 0.839590, fs = 8744.33 psf,
        //   Qs = 20000 + 141.372 x 8744.33 = 1256200 -> 2000 x 500 = 1000000 lb (the limit);
        //   qb = 229.268 x 12.95 x 20.88 = 61993 -> 2.5 qu = 52075 psf, Qb = 368097.3 lb;
        //   P = 684.0487 tons; e = 0.0580637 in; W = 1.8 + 0.0580637 = 1.8580637 in.
        {"rough, English", 1, 30, false, 18.65858, 0.00482379, 684.04867, 1.85806372},
        // SI: P x 8.896 kN; W = w / 3.2808 + e x 0.0254 m.
        {"rough, SI", 1, 30, true, 165.98673, 0.000122525, 6085.29699, 0.0471953744},
        // Smooth, FRINT 20: faa = 2027.20, n = CHART6(1712.24, 9.845441) = 0.385087.
        // Point 1: X < n and fs = faa X is the same as for the rough wall.
        // Point 15: X = 21.2618, Kf = 0.982406, fs = faa Kf = 1991.53 (not faa):
        //   Qs = 20000 + 141.372 x 1991.53 = 301546.5 lb,
        //   P = (301546.5 + 368097.3)/2000 = 334.8219;
        //   e = 0.0284205 in, W = 1.8284205 in.
        {"smooth, English: fs, not faa", 2, 20, false, 18.65858, 0.00482379, 334.82191, 1.82842050},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        e.h.unitCode = c.si ? "SI" : "EN";
        WeakRock r;
        r.icond = c.icond;
        r.frint = c.frint;
        if (c.si) r.slump = 6.89f * 0.0254f;
        weak(3, r);
        IGMSET(e);
        expectClose(e.ls.PTOP[1][1], c.p1, "PTOP 1");
        expectClose(e.ls.WTOP[1][1], c.w1, "WTOP 1");
        expectClose(e.ls.PTOP[1][15], c.p15, "PTOP 15");
        expectClose(e.ls.WTOP[1][15], c.w15, "WTOP 15");
        for (int k = 1; k <= kLsPoints; ++k) {
            EXPECT_EQ(e.ls.PTIP[1][k], 0.0f);
            EXPECT_EQ(e.ls.WTIP[1][k], 0.0f);
            if (k > 1) {
                EXPECT_GE(e.ls.PTOP[1][k], e.ls.PTOP[1][k - 1]) << k;
                EXPECT_GT(e.ls.WTOP[1][k], e.ls.WTOP[1][k - 1]) << k;
            }
        }
    }
    const std::string rep = report();
    const std::string heading =
        "\n\n               " "       LOAD SETTLEMENT RELATIONSHIP      \n"
        "               ------------------------------------------   \n";
    EXPECT_EQ(count(rep, heading), 3) << rep;
}

TEST_F(WeakRockTip, IgmsetMovementRatios) {
    // Top movement before shortening is B x rk: rk = 0.00009 x 1.5^(k-1) up to k = 12,
    // then 0.0125, 0.025, 0.05. With Ec huge the shortening vanishes, so W = 12 x 3 x rk.
    e.h.Ec = 1e12f;
    IGMSET(e);
    const double rk12 = 0.00009 * std::pow(1.5, 11);  // 0.0077848
    expectClose(e.ls.WTOP[1][2], 36 * 0.000135, "WTOP 2", 1e-4);
    expectClose(e.ls.WTOP[1][12], 36 * rk12, "WTOP 12", 1e-4);
    expectClose(e.ls.WTOP[1][13], 36 * 0.0125, "WTOP 13", 1e-4);
    expectClose(e.ls.WTOP[1][14], 36 * 0.025, "WTOP 14", 1e-4);
}

TEST_F(WeakRockTip, IgmsetIgnoresTheWalksModulusMean) {
    e.igm.ELSUM = 99999;  // what the walk left
    e.igm.ELCOUNT = 1;
    IGMSET(e);
    expectClose(e.ls.PTOP[1][1], 18.65858, "PTOP 1");
    EXPECT_EQ(e.igm.ELCOUNT, 15);  // one value per point
}

TEST_F(WeakRockTip, IgmsetSocketTopIsTheWeakRockOnly) {
    // Gravel (type 9) above instead of clay: the socket still starts at 10 ft.
    layers({{9, 10}, {6, 30}});
    weak(3, WeakRock{});
    IGMSET(e);
    expectClose(e.ls.PTOP[1][1], 18.65858, "PTOP 1");
    expectClose(e.ls.WTOP[1][15], 1.85806372, "WTOP 15");
}

TEST_F(WeakRockTip, IgmsetReadsValuesWithinTheTipLayer) {
    // DGH 35 ft lies below the tip layer's bottom (30 ft): its values are read at
    // 30 ft, so a different top value changes nothing; extrapolating to 35 ft
    // would read EL 500 + 1500 x 25/20 = 2375 instead of 2000.
    e.run.DGH = 35;
    IGMSET(e);
    const LsStore reference = e.ls;
    e.lay.EL.top[3] = 500;
    e.lay.BDS.top[3] = 1;
    IGMSET(e);
    for (int k = 1; k <= kLsPoints; ++k) {
        EXPECT_FLOAT_EQ(e.ls.PTOP[1][k], reference.PTOP[1][k]) << k;
        EXPECT_FLOAT_EQ(e.ls.WTOP[1][k], reference.WTOP[1][k]) << k;
    }
}

TEST_F(WeakRockTip, IgmsetWithoutSocketLengthGivesANoteAndNoCurve) {
    e.ls.PTOP[1][3] = 7;  // an earlier diameter's curve
    e.run.DGH = 8;          // above the weak rock at 10 ft
    IGMSET(e);
    for (int k = 1; k <= kLsPoints; ++k) {
        EXPECT_EQ(e.ls.PTOP[1][k], 0.0f);
        EXPECT_EQ(e.ls.WTOP[1][k], 0.0f);
    }
    const std::string n = notes();
    EXPECT_NE(n.find("LAYER NO 2"), std::string::npos) << n;
    EXPECT_NE(n.find("SOCKET LENGTH"), std::string::npos) << n;
    const std::string rep = readFile(dir.file("job.axo"));
    EXPECT_NE(rep.find("LOAD SETTLEMENT RELATIONSHIP"), std::string::npos);
}

TEST_F(WeakRockTip, IgmsetSideLoadStopsAtTheTabulatedSideResistance) {
    // QSTIP 20 tons holds the side load at 40000 lb. Point 1's side load,
    // 30968 lb, lies below it, so point 1 is as worked; at point 15 the side
    // is held at 40000 lb and only the base grows.
    e.ho.QSTIP = 20;
    IGMSET(e);
    expectClose(e.ls.PTOP[1][1], 18.65858, "PTOP 1");
    // Point 15: (40000 + 368097.3)/2000 = 204.0487 tons.
    expectClose(e.ls.PTOP[1][15], 204.04867, "PTOP 15");
}

// ---------------------------------------------------------------- whole runs

// The plot data file as numbers: per block the header (NDIAM, NPTS, LSMODE),
// 7 x NPTS capacity values, then 15 points of top load, top movement, tip load
// and tip movement (three groups when LSMODE > 1).
struct PlotBlock {
    int npts = 0, lsmode = 0;
    std::vector<std::array<double, 4>> points;
};

std::vector<PlotBlock> plotBlocks(const std::string& text) {
    std::vector<double> v;
    std::istringstream in(text);
    for (std::string word; in >> word;) {
        double x = 0;
        std::from_chars(word.data(), word.data() + word.size(), x);
        v.push_back(x);
    }
    std::vector<PlotBlock> blocks;
    std::size_t i = 0;
    while (i + 3 <= v.size()) {
        PlotBlock b;
        b.npts = static_cast<int>(v[i + 1]);
        b.lsmode = static_cast<int>(v[i + 2]);
        i += 3 + 7 * static_cast<std::size_t>(b.npts);
        const int groups = b.lsmode > 1 ? 3 : 1;
        for (int k = 0; k < 15 * groups && i + 4 <= v.size(); ++k, i += 4)
            b.points.push_back({v[i], v[i + 1], v[i + 2], v[i + 3]});
        blocks.push_back(b);
    }
    return blocks;
}

// No value of the run is NaN or infinite: the formatter would have filled its
// field with asterisks. Asterisks may only appear in banner lines of text.
void expectAllFinite(const test::RunResult& r) {
    for (const std::string* text : {&r.report, &r.plot, &r.notes}) {
        for (const std::string& line : test::lines(*text)) {
            if (line.find('*') == std::string::npos) continue;
            EXPECT_EQ(line.find_first_of("0123456789"), std::string::npos) << "asterisks: " << line;
        }
        std::istringstream words(*text);
        for (std::string w; words >> w;) {
            std::string l;
            for (char c : w) l += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (!l.empty() && (l[0] == '-' || l[0] == '+')) l.erase(0, 1);
            const bool nonFinite = l == "nan" || l.rfind("nan(", 0) == 0 || l == "inf" || l == "infinity";
            EXPECT_FALSE(nonFinite) << w;
        }
    }
    EXPECT_EQ(r.plot.find('*'), std::string::npos);
}

// The first result row of the report whose length is L (the first diameter's):
// L, volume, QS, QB, QU and three more values.
std::vector<double> firstRowAt(const std::string& report, double L) {
    for (const std::string& line : test::lines(report)) {
        std::istringstream s(line);
        std::vector<double> v;
        for (double x; s >> x;) v.push_back(x);
        if (v.size() == 8 && s.eof() && v[0] == L) return v;
    }
    return {};
}

// The walk once stopped profiles of types 5 and 6 with this run note; should it
// ever come back, these runs fail rather than pass unseen.
bool walkRefusesTypes5And6(const test::RunResult& r) {
    return r.notes.find("CANNOT YET ANALYSE TYPES 5 AND 6") != std::string::npos;
}

TEST(IgmRun, TipInWeakRockEnglishAndSI) {
    for (const char* name : {"igm_weakrock_english.axd", "igm_weakrock_si.axd"}) {
        SCOPED_TRACE(name);
        const test::RunResult r = test::runProject(test::fixture(name));
        ASSERT_FALSE(walkRefusesTypes5And6(r)) << "the walk no longer calls IGMCAP:\n" << r.notes;
        EXPECT_EQ(r.flag, 0) << r.notes;
        expectAllFinite(r);
        // Clay 0-10 ft over weak rock, proposed depth 25 ft, diameters 3 and 3.5 ft:
        // each diameter ends with the single load-settlement curve of the weak rock.
        EXPECT_EQ(count(r.report, "       LOAD SETTLEMENT RELATIONSHIP      \n"), 2) << r.report;
        if (std::string(name) == "igm_weakrock_english.axd") {
            // The 15 ft row of the 3 ft shaft (worked in tools/handcalc/geomaterial_runs.py):
            // clay 10 x 9.426 x 0.55 = 51.843 t; weak rock (rough, closed joints, RQD 100:
            // faa = 0.5 qu = 10415 psf, Em = Ei = 2000.016 tsf), zc = (25 + 10)/2 = 17.5 ft,
            // M = 0.75 + 8.75 x 0.21 / 13.13 = 0.889947, sn = 2336.11 psf, n = 0.112151;
            // socket length max(z - 10, 3): for L = 3, Omega 0.7, Gamma 0.5,
            // X = 2000 x 2000.016 x 0.7 / (3.1416 x 3 x 0.5 x 10415) x 0.15 = 8.55759,
            // Kf = n + (X - n)(1 - n)/(X - 2n + 1) = 0.915541, fs = 9535.365 psf (z 11..13);
            // L 4: fs 9450.395; L 5: fs 9370.304. QS = 51.843 + 9.426 (3 x 9535.365 +
            // 9450.395 + 9370.304) / 2000 = 275.3655. Base rows 16..21 each reach
            // 2.5 qu = 52075 psf: 9 x 52075 x 0.7854 / 2000 = 184.0487. QU = 459.4141.
            const std::vector<double> row = firstRowAt(r.report, 15.0);
            ASSERT_EQ(row.size(), 8u) << r.report;
            EXPECT_NEAR(row[2], 275.37, 0.011);
            EXPECT_NEAR(row[3], 184.05, 0.011);
            EXPECT_NEAR(row[4], 459.41, 0.011);
        }
        const auto blocks = plotBlocks(r.plot);
        ASSERT_EQ(blocks.size(), 2u);
        for (const PlotBlock& b : blocks) {
            EXPECT_EQ(b.lsmode, 0);
            ASSERT_EQ(b.points.size(), 15u);
            for (std::size_t k = 0; k < 15; ++k) {
                EXPECT_GT(b.points[k][0], 0.0) << k;
                EXPECT_GT(b.points[k][1], 0.0) << k;
                EXPECT_EQ(b.points[k][2], 0.0) << k;
                EXPECT_EQ(b.points[k][3], 0.0) << k;
                if (k > 0) {
                    EXPECT_GE(b.points[k][0], b.points[k - 1][0]) << k;
                }
            }
        }
        // The larger socket carries more at the last point.
        EXPECT_GT(blocks[1].points[14][0], blocks[0].points[14][0]);
    }
}

TEST(IgmRun, TipInDecomposedRockEnglishAndSI) {
    // English: sand 0-10 ft over decomposed rock, design load 100 tons (the walk
    // sets DGH); SI: the same profile with a proposed depth of 7.62 m.
    for (const char* name : {"igm_decomposed_english.axd", "igm_decomposed_si.axd"}) {
        SCOPED_TRACE(name);
        const test::RunResult r = test::runProject(test::fixture(name));
        ASSERT_FALSE(walkRefusesTypes5And6(r)) << "the walk no longer calls CLSCAP:\n" << r.notes;
        EXPECT_EQ(r.flag, 0) << r.notes;
        expectAllFinite(r);
        EXPECT_EQ(count(r.report, "       LOAD SETTLEMENT RELATIONSHIP      \n"), 2) << r.report;
        if (std::string(name) == "igm_decomposed_english.axd") {
            // The 12 ft row of the 3 ft shaft (worked in tools/handcalc/geomaterial_runs.py):
            // sand 0.25 x tan(32/57.29) x 120 z / 2000 over z = 1..10: 9.426 x 0.25 x
            // 0.6249477 x 120 x 55 / 2000 = 4.8599 t. Decomposed rock at z = 11, 12: the walk's
            // stress (2 x 3 + DGH 25 = 31 > z) SIGV = 1325, 1450 psf; N = 40.6667, 41.3333;
            // R = 0.2 N pa / s = 12.986938, 12.061922; phi = atan((N / (12.2 + 20.3 s/pa))^0.34)
            // = 0.868317, 0.863155; K0 = (1 - sin phi) R^sin phi = 1.675635, 1.592805;
            // fs = tan(0.75 phi) K0 s = 1692.158, 1746.164 psf: QS = 4.8599 + 9.426 x 3438.322
            // / 2000 = 21.0647. Base rows 13..18, 3.1416 x 9 x 2.1459 s R^0.8 / 8000:
            // 83.0148, 85.3613, 87.6618, 89.9227, 92.1490, 94.3450; weighted 90.5747.
            // QU = 111.6394; QDN = 21.0647/2.5 + 90.5747/3 = 38.6174.
            const std::vector<double> row = firstRowAt(r.report, 12.0);
            ASSERT_EQ(row.size(), 8u) << r.report;
            EXPECT_NEAR(row[2], 21.06, 0.011);
            EXPECT_NEAR(row[3], 90.57, 0.011);
            EXPECT_NEAR(row[4], 111.64, 0.011);
            EXPECT_NEAR(row[6], 38.62, 0.011);
        }
        const auto blocks = plotBlocks(r.plot);
        ASSERT_EQ(blocks.size(), 2u);
        for (const PlotBlock& b : blocks) {
            EXPECT_EQ(b.lsmode, 0);
            ASSERT_EQ(b.points.size(), 15u);
            // Ten equal steps to full side mobilisation, four to the total
            // capacity, then the plateau at 1.2 times the last movement (to the
            // three digits of the file).
            EXPECT_NEAR(b.points[4][0], b.points[9][0] / 2, 5e-3 * b.points[9][0]);
            EXPECT_EQ(b.points[14][0], b.points[13][0]);
            EXPECT_NEAR(b.points[14][1], 1.2 * b.points[13][1], 5e-3 * b.points[14][1]);
            for (std::size_t k = 0; k < 15; ++k) {
                EXPECT_GT(b.points[k][0], 0.0) << k;
                EXPECT_GT(b.points[k][1], 0.0) << k;
                if (k > 0) {
                    EXPECT_GE(b.points[k][0], b.points[k - 1][0]) << k;
                    EXPECT_GE(b.points[k][1], b.points[k - 1][1]) << k;
                }
            }
        }
    }
}

TEST(IgmRun, GuardedInputsGiveNotesAndFiniteResults) {
    // From the top: decomposed rock without unit weight (no effective stress),
    // decomposed rock with blow count 0, weak rock with EL 0, a long soft weak
    // rock on a 1 ft shaft (Gamma falls to 0 or below), a smooth weak-rock wall
    // with FRINT 0, and the tip in decomposed rock whose blow count is 0 at the
    // top and 30 at the bottom (no logarithm of the ratio).
    const test::RunResult r = test::runProject(test::fixture("igm_guarded.axd"));
    ASSERT_FALSE(walkRefusesTypes5And6(r)) << "the walk no longer calls IGMCAP and CLSCAP:\n" << r.notes;
    EXPECT_EQ(r.flag, 0) << r.notes;
    expectAllFinite(r);
    const char* const expected[] = {
        "LAYER NO 1, STEM DIAMETER   1.00 FT: THE EFFECTIVE VERTICAL STRESS",
        "LAYER NO 2, STEM DIAMETER   1.00 FT: THE BLOW COUNT OF THE DECOMPOSED",
        "LAYER NO 3, STEM DIAMETER   1.00 FT: THE ROCK-MASS MODULUS",
        "LAYER NO 4, STEM DIAMETER   1.00 FT: GAMMA OF THE SOCKET MODEL",
        "LAYER NO 5, STEM DIAMETER   1.00 FT: THE APPARENT UNIT SIDE RESISTANCE",
        "LAYER NO 6, STEM DIAMETER   1.00 FT: THE TOP/BOTTOM BLOW-COUNT RATIO",
    };
    for (const char* note : expected) EXPECT_EQ(count(r.notes, note), 1) << note << "\n" << r.notes;
    // The tip's curve could not be made: one group of zeros.
    const auto blocks = plotBlocks(r.plot);
    ASSERT_EQ(blocks.size(), 1u);
    ASSERT_EQ(blocks[0].points.size(), 15u);
    for (const auto& p : blocks[0].points) EXPECT_EQ(p[0], 0.0);
}

}  // namespace
}  // namespace axilo
