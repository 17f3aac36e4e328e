// The walk down the profile: stepping, effective stress, unit side resistance
// by soil and rock type, accumulation, and what the walk refuses.
//
// Expected values are worked by hand from the side-resistance rules. Shaft
// geometry used throughout (pi = 3.142): stem 3 ft, PERIM = 9.426 ft,
// ASTEM = ABASE = 7.0695 sq ft, NBZONE 6.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "geometry.h"
#include "state.h"
#include "support.h"
#include "walk.h"

namespace axilo {
namespace {

using test::expectClose;
using test::pair;

constexpr float kNoLimit = 1.0E10f;
constexpr float kPsi = 144.0f;  // psf per lb/sq in

// An English compression project without layers, shaft 3 ft, deep water table.
struct Profile {
    std::unique_ptr<Engine> ptr = std::make_unique<Engine>();
    Engine& e = *ptr;

    Profile() {
        e.h.NLAYER = 1;
        e.h.LOADDIR = 1;
        e.h.UPFAC = 0.7f;
        e.h.SANDTIP = 1;
        e.h.WTD = 100.0f;
        e.h.DSTART = 3.0f;
        shaft(3.0f);
    }
    void shaft(float diam, float ratio = 0.0f, float belang = 0.0f) {
        e.h.RATIO = ratio;
        e.h.BELANG = belang;
        e.g = shaftGeometry(diam, ratio, belang, e.h.DSTART);
    }
    // Adds a layer below the last one; limits off and factors 1.
    int layer(int type, float bottom) {
        const int i = ++e.h.NLAYER;
        ++e.h.nFileLayers;
        Layers& L = e.lay;
        L.SOIL[i] = static_cast<float>(type);
        L.KSOIL[i] = type;
        L.TOPD[i] = i == 2 ? 0.0f : L.DEPTH[i - 1];
        L.DEPTH[i] = bottom;
        pair(L.TRANLM, i, kNoLimit, kNoLimit);
        pair(L.QBMAX, i, kNoLimit, kNoLimit);
        L.RFSIDE[i] = 1.0f;
        L.RFTIP[i] = 1.0f;
        return i;
    }
    // Clay with a given alpha and strength.
    int clay(float bottom, float cuTop, float cuBot, float alpha = 0.5f) {
        const int i = layer(2, bottom);
        pair(e.co.COEF, i, alpha, alpha);
        pair(e.lay.CU, i, cuTop, cuBot);
        pair(e.lay.GAMMA, i, 110.0f, 110.0f);
        pair(e.co.NC, i, 9.0f, 9.0f);
        return i;
    }
    // Sand in beta mode with a given coefficient (1 by default).
    int betaSand(float bottom, float gamTop, float gamBot, float beta = 1.0f) {
        const int i = layer(1, bottom);
        e.co.KBSEL[i] = 2.0f;
        pair(e.co.COEF, i, beta, beta);
        pair(e.lay.GAMMA, i, gamTop, gamBot);
        pair(e.co.PHI, i, 35.0f, 35.0f);
        pair(e.lay.BLOWS, i, 20.0f, 20.0f);
        return i;
    }
    // Strong rock with strengths in lb/sq in.
    int rock(int type, float bottom, float quPsi, float quconPsi = 4000.0f, float bds = 3.0f) {
        const int i = layer(type, bottom);
        pair(e.lay.QUR, i, quPsi * kPsi, quPsi * kPsi);
        pair(e.lay.QUCON, i, quconPsi * kPsi, quconPsi * kPsi);
        pair(e.lay.CS, i, 2.0f, 2.0f);
        pair(e.lay.DISCT, i, 0.01f, 0.01f);
        pair(e.lay.BDS, i, bds, bds);
        return i;
    }
};

// Notes (unit 4) and report (unit 6) written while `run` runs.
struct Written {
    std::string notes, report;
};
Written capture(Engine& e, const std::function<void()>& run) {
    test::TempDir dir;
    e.units.openWrite(rt::kNotes, dir.file("notes").string());
    e.units.openWrite(rt::kReport, dir.file("report").string());
    run();
    e.units.closeAll();
    return {test::readFile(dir.file("notes")), test::readFile(dir.file("report"))};
}

int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
    return n;
}

TEST(Walk, TopExclusionWithAFractionStepsFromItsDepth) {
    // TOPLEN 2.5 ft; clay 0-10 ft then 10-20 ft, alpha 0.5, cu 1000 -> 2000 psf in each.
    Profile p;
    p.e.h.TOPLEN = 2.5f;
    const int a = p.clay(10.0f, 1000.0f, 2000.0f);
    const int b = p.clay(20.0f, 1000.0f, 2000.0f);
    ASSERT_TRUE(walkProfile(p.e));
    const Walk& w = p.e.w;

    // NSTEP = INT(10) - INT(2.5) = 8: steps at z = 3.5 ... 10.5, DZL = z.
    EXPECT_FLOAT_EQ(w.XTOP[a], 3.5f);
    EXPECT_FLOAT_EQ(w.XBOT[a], 10.5f);
    EXPECT_FLOAT_EQ(w.ZLAY[a], 10.5f);
    // First step: cu = 1000 + 1000 * 3.5/10 = 1350, f = 0.5 * 1350 / 2000 = 0.3375.
    expectClose(w.FSTOP[a], 0.3375);
    // Last step lies 0.5 ft below the bottom: cu extrapolated to 2050, f = 0.5125.
    expectClose(w.FSBOT[a], 0.5125);
    // No row above the first step (z = 3.5 rounds to row 4).
    EXPECT_EQ(w.L[3], 0.0f);
    EXPECT_EQ(w.QS[3], 0.0f);
    EXPECT_EQ(w.L[4], 4.0f);
    // Rows 4..10 hold steps DZL = 3.5 ... 9.5: cu = 1350 ... 1950, sum 7 * 1650 = 11550;
    // QS(10) = 9.426 * 0.5 * 11550 / 2000 = 27.217575.
    expectClose(w.QS[10], 27.217575);
    // The next layer starts at z = 11 (DZL 1: cu 1100, f 0.275) and rewrites row 11,
    // which z = 10.5 had made: QS(11) = 27.217575 + 9.426 * (0.5125 + 0.275) = 34.64055.
    EXPECT_FLOAT_EQ(w.XTOP[b], 11.0f);
    expectClose(w.F[11], 0.275);
    expectClose(w.QS[11], 34.64055);
    EXPECT_EQ(w.JR, 20);
    EXPECT_FLOAT_EQ(w.XBOT[b], 20.0f);
}

TEST(Walk, StressAtTheTopExclusion) {
    // Sand in beta mode with beta 1 at the first step: f = (SIGV - half a foot of
    // the step's unit weight) / 2000.
    struct Case {
        const char* what;
        std::function<void(Profile&)> build;
        float sigvAtToplen;  // psf
        int row;             // first row
        float f;             // tsf
    };
    const std::vector<Case> cases = {
        {"one layer, water table between the top and TOPLEN",
         // gamma 100 -> 120 over 0-10, TOPLEN 2.5, WTD 1: gamma(2.5) = 105;
         // SIGV = (100 + 105)/2 * 2.5 - (2.5 - 1) * 62.4 = 256.25 - 93.6 = 162.65.
         // Step z = 3.5: gamma 107, below water: SIGV = 162.65 + 44.6 = 207.25;
         // f = (207.25 - 22.3) / 2000 = 0.092475.
         [](Profile& p) {
             p.e.h.TOPLEN = 2.5f;
             p.e.h.WTD = 1.0f;
             p.betaSand(10.0f, 100.0f, 120.0f);
         },
         162.65f, 4, 0.092475f},
        {"water table at the ground",
         // gamma 120, TOPLEN 2, WTD 0: SIGV = 240 - 2 * 62.4 = 115.2; z = 3: 172.8,
         // f = (172.8 - 28.8) / 2000 = 0.072.
         [](Profile& p) {
             p.e.h.TOPLEN = 2.0f;
             p.e.h.WTD = 0.0f;
             p.betaSand(10.0f, 120.0f, 120.0f);
         },
         115.2f, 3, 0.072f},
        {"exclusion spanning two layers",
         // clay 0-3 at 100 pcf, sand 3-20 at 120, TOPLEN 5: SIGV = 300 + 240 = 540;
         // z = 6: 660, f = (660 - 60) / 2000 = 0.3.
         [](Profile& p) {
             p.e.h.TOPLEN = 5.0f;
             const int c = p.clay(3.0f, 1000.0f, 1000.0f);
             pair(p.e.lay.GAMMA, c, 100.0f, 100.0f);
             p.betaSand(20.0f, 120.0f, 120.0f);
         },
         540.0f, 6, 0.3f},
        {"a bottom rounded onto TOPLEN",
         // clay 0-3.2 (walked 0-3) at 100 pcf, sand below at 120, TOPLEN 3:
         // SIGV = 300; z = 4: 420, f = (420 - 60) / 2000 = 0.18.
         [](Profile& p) {
             p.e.h.TOPLEN = 3.0f;
             const int c = p.clay(3.2f, 1000.0f, 1000.0f);
             pair(p.e.lay.GAMMA, c, 100.0f, 100.0f);
             p.betaSand(20.0f, 120.0f, 120.0f);
         },
         300.0f, 4, 0.18f},
        {"a layer entirely above TOPLEN, water between",
         // sand 0-2 at 100, sand 2-20 at 120, TOPLEN 4, WTD 3:
         // SIGV = 200 + 240 - 1 * 62.4 = 377.6; z = 5: + 57.6 = 435.2,
         // f = (435.2 - 28.8) / 2000 = 0.2032.
         [](Profile& p) {
             p.e.h.TOPLEN = 4.0f;
             p.e.h.WTD = 3.0f;
             p.betaSand(2.0f, 100.0f, 100.0f);
             p.betaSand(20.0f, 120.0f, 120.0f);
         },
         377.6f, 5, 0.2032f},
        {"no exclusion",
         // gamma 120: z = 1: SIGV 120, f = (120 - 60) / 2000 = 0.03.
         [](Profile& p) { p.betaSand(20.0f, 120.0f, 120.0f); }, 0.0f, 1, 0.03f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Profile p;
        c.build(p);
        roundLayerDepths(p.e);
        expectClose(stressAtTopExclusion(p.e), c.sigvAtToplen, "stress at TOPLEN");
        ASSERT_TRUE(walkProfile(p.e));
        expectClose(p.e.w.F[c.row], c.f, "first step");
        EXPECT_EQ(p.e.w.L[c.row - 1], 0.0f) << "a row above the first step";
    }
}

TEST(Walk, RockLeavesTheEffectiveStressAsItIs) {
    // Water at the ground. Sand 0-5 at 120 pcf: SIGV = 5 * 57.6 = 288. Rock 5-8
    // adds nothing. Sand 8-15: z = 9 gives 288 + 57.6 = 345.6,
    // f = (345.6 - 28.8) / 2000 = 0.1584 (lowering by 62.4 per rock foot would give 0.0648).
    Profile p;
    p.e.h.WTD = 0.0f;
    p.betaSand(5.0f, 120.0f, 120.0f);
    p.rock(7, 8.0f, 200.0f);
    p.betaSand(15.0f, 120.0f, 120.0f);
    ASSERT_TRUE(walkProfile(p.e));
    const Walk& w = p.e.w;
    expectClose(w.F[9], 0.1584);
    // The rock flag: rows made before the first strong-rock step keep 1.
    EXPECT_EQ(w.ROCK[5], 1);
    EXPECT_EQ(w.ROCK[6], 0);
    EXPECT_EQ(w.ROCK[9], 0);
}

TEST(Walk, SandInBetaModeWithAWaterTable) {
    // Sand 0-20 ft, gamma 120, N 20, no friction angle, beta computed (pair 0, 0),
    // water table at 5 ft. beta = 1.5 - 0.135 sqrt(z), limited to 1.2:
    //   z 1..4: 1.2; z 5: 1.198131; z 6: 1.169319.
    // SIGV: 120 per foot to 5 ft, then 57.6. Mid-step stress s = SIGV - gamma'/2:
    //   60, 180, 300, 420, 540, 628.8.
    // f = beta s / 2000: 0.036, 0.108, 0.18, 0.252, 0.3234953, 0.3676339.
    // QS = 9.426 * sum f: QS(4) = 9.426 * 0.576 = 5.429376; QS(5) = 8.478643;
    // QS(6) = 11.94396.
    Profile p;
    p.e.h.WTD = 5.0f;
    const int i = p.layer(1, 20.0f);
    p.e.co.KBSEL[i] = 2.0f;
    p.e.co.ICOMP[i] = 1;
    pair(p.e.lay.GAMMA, i, 120.0f, 120.0f);
    pair(p.e.lay.BLOWS, i, 20.0f, 20.0f);
    ASSERT_TRUE(walkProfile(p.e));
    const Walk& w = p.e.w;
    expectClose(w.QS[4], 5.429376);
    expectClose(w.QS[5], 8.478643);
    expectClose(w.QS[6], 11.94396);
    expectClose(w.F[5], 0.3234953);
    // Base: no friction angle, so q = 0.6 N = 12 tsf; base 3 ft, no large-base
    // factor; shallow factor z / 30: QB(4) = 7.0695 * 12 * 4/30 = 11.3112, QB(6) = 16.9668.
    expectClose(w.QB[4], 11.3112);
    expectClose(w.QB[6], 16.9668);
}

TEST(Walk, SideFrictionCoefficientRules) {
    // One layer 0-20 ft at 100 pcf, water table deep: SIGV(z) = 100 z and
    // the beta stress s = 100 z - 50.
    struct Case {
        const char* what;
        int type;
        float kbsel;
        float blows;
        float phi;
        float coefTop, coefBot;
        int icomp;
        int z;
        float f;
    };
    const std::vector<Case> cases = {
        // beta = 1.5 - 0.135 * 4 = 0.96; s = 1550: f = 0.96 * 1550 / 2000 = 0.744.
        {"sand, beta computed at 16 ft", 1, 2, 20, 0, 0, 0, 1, 16, 0.744f},
        // N 10: 0.96 * 10/15 = 0.64; f = 0.64 * 1550 / 2000 = 0.496.
        {"sand, beta computed, N 10", 1, 2, 10, 0, 0, 0, 1, 16, 0.496f},
        // N 14, just below the 15 of the reduction: 0.96 * 14/15 = 0.896; f = 0.6944.
        {"sand, beta computed, N 14", 1, 2, 14, 0, 0, 0, 1, 16, 0.6944f},
        // N 15 is not reduced: as N 20.
        {"sand, beta computed, N 15", 1, 2, 15, 0, 0, 0, 1, 16, 0.744f},
        // z 1: 1.5 - 0.135 = 1.365, limited to 1.2; s = 50: f = 0.03.
        {"sand, beta computed, upper limit", 1, 2, 20, 0, 0, 0, 1, 1, 0.03f},
        // 3.4 exp(-0.085 * 3.048) = 3.4 * 0.771761 = 2.623988; s = 950: f = 1.246394.
        {"gravel at 10 ft", 9, 2, 30, 0, 0, 0, 1, 10, 1.246394f},
        // 3.4 exp(-0.0259) = 3.313 -> 3.0; s = 50: f = 0.075.
        {"gravel, upper limit", 9, 2, 30, 0, 0, 0, 1, 1, 0.075f},
        // 2.0 - 0.15 * 3.048^0.75 = 2.0 - 0.15 * 2.306819 = 1.653977; f = 1.653977 * 0.475.
        {"gravelly sand at 10 ft", 8, 2, 30, 0, 0, 0, 1, 10, 0.7856400f},
        // K = 0.25 (lower limit); tan(30/57.29) = 0.5774207; SIGV 1000:
        // f = 0.25 * 0.5774207 * 1000 / 2000 = 0.07217759.
        {"sand, K given as 0 and 0", 1, 1, 20, 30, 0, 0, 1, 10, 0.07217759f},
        {"sand, K as computed (0.25 and 0.25)", 1, 1, 20, 30, 0.25f, 0.25f, 1, 10, 0.07217759f},
        // K given 0.5: f = 0.5 * 0.5774207 * 1000 / 2000 = 0.1443552.
        {"sand, K given", 1, 1, 20, 30, 0.5f, 0.5f, 0, 10, 0.1443552f},
        // beta given 0.8 -> 0.4 over 0-20: at 10 ft 0.6; s = 950: f = 0.285.
        {"sand, beta given, interpolated", 1, 2, 20, 30, 0.8f, 0.4f, 0, 10, 0.285f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Profile p;
        const int i = p.layer(c.type, 20.0f);
        p.e.co.KBSEL[i] = c.kbsel;
        p.e.co.ICOMP[i] = c.icomp;
        pair(p.e.co.COEF, i, c.coefTop, c.coefBot);
        pair(p.e.lay.GAMMA, i, 100.0f, 100.0f);
        pair(p.e.lay.BLOWS, i, c.blows, c.blows);
        pair(p.e.co.PHI, i, c.phi, c.phi);
        ASSERT_TRUE(walkProfile(p.e));
        expectClose(p.e.w.F[c.z], c.f);
    }
}

TEST(Walk, ClayAlphaIsInterpolatedBetweenTheLayerEnds) {
    // Clay 0-10 ft, cu 1233.6 -> 4233.6 psf, alpha computed at the ends:
    // r = 0.583 -> 0.55 at the top, r = 2.0 -> 0.50 at the bottom. At z:
    // cu = 1233.6 + 300 z, alpha = 0.55 - 0.005 z, f = alpha cu / 2000:
    //   0.417906, 0.495072, 0.570738, 0.644904, 0.71757.
    // (Worked again from cu at 5 ft, r = 1.29 would give 0.55 and f = 0.75174.)
    Profile p;
    const int i = p.clay(10.0f, 1233.6f, 4233.6f);
    pair(p.e.co.COEF, i, 0.55f, 0.50f);
    p.e.co.ICOMP[i] = 1;
    pair(p.e.co.NC, i, 6.0f, 9.0f);
    ASSERT_TRUE(walkProfile(p.e));
    const Walk& w = p.e.w;
    expectClose(w.F[5], 0.71757);
    // QS(3) = 9.426 * 1.483716 = 13.98551; QS(5) = 9.426 * 2.84619 = 26.82819.
    expectClose(w.QS[3], 13.98551);
    expectClose(w.QS[5], 26.82819);
    // Base at 5 ft: cu 1.3668 tsf, Nc 6 + 3 * 5/10 = 7.5: QB = 7.0695 * 10.251 = 72.46944.
    expectClose(w.QB[5], 72.46944);
}

TEST(Walk, ClayAndClayShaleWithoutStrengthUseTheBlowCount) {
    struct Case {
        int type;
        float f;
    };
    // N 10, alpha 0.5: clay SSTR = 10 * 0.1 * 2000 = 2000 psf, f = 0.5;
    // clay shale SSTR = 10 * 2000 / 53 = 377.3585, f = 0.09433962.
    for (const Case c : {Case{2, 0.5f}, Case{3, 0.09433962f}}) {
        SCOPED_TRACE(c.type);
        Profile p;
        const int i = p.clay(10.0f, 0.0f, 0.0f);
        p.e.lay.SOIL[i] = static_cast<float>(c.type);
        p.e.lay.KSOIL[i] = c.type;
        pair(p.e.lay.BLOWS, i, 10.0f, 10.0f);
        ASSERT_TRUE(walkProfile(p.e));
        expectClose(p.e.w.F[4], c.f);
    }
}

TEST(Walk, StrongRock) {
    // Rock 0-10 ft; values at row 5 (five steps). Socket 3 ft: perimeter 9.426.
    // qu <= 280 lb/sq in: f = 0.15 qu; above: f = 2.5 * 144 sqrt(qu/144) psf.
    // Base: Ksp = (3 + 2/3) / (10 sqrt(1 + 300 * 0.01/2)) = 0.2319004;
    // QB = 3 (qu/2000) Ksp 3^2 0.7854: 900 lb/sq in 318.6626, 1500 lb/sq in 531.1043.
    struct Case {
        const char* what;
        int type;
        float qu, qucon, bds, diam;
        int loaddir;
        float f, qs5, qb5;
    };
    const std::vector<Case> cases = {
        // Taken for base: no side resistance.
        {"type 4, 1500 lb/sq in", 4, 1500, 4000, 3, 3, 1, 0.0f, 0.0f, 531.1043f},
        // f = 2.5 * 30 lb/sq in = 5.4 tsf; QS = 5 * 9.426 * 5.4 = 254.502; taken for side: no base.
        {"type 4, 900 lb/sq in", 4, 900, 4000, 3, 3, 1, 5.4f, 254.502f, 0.0f},
        // f = 0.15 * 200 lb/sq in = 2.16 tsf; QS = 101.8008.
        {"type 4, 200 lb/sq in", 4, 200, 4000, 3, 3, 1, 2.16f, 101.8008f, 0.0f},
        // Both sides of 280 lb/sq in (40320 psf): 0.15 x 280 x 144 / 2000 = 3.024 tsf,
        // QS = 5 x 9.426 x 3.024 = 142.5211; at 281, 2.5 x 144 sqrt(281) / 2000 = 3.01735,
        // QS = 142.2077 (the rule drops a little where it changes).
        {"type 4, 280 lb/sq in", 4, 280, 4000, 3, 3, 1, 3.024f, 142.5211f, 0.0f},
        {"type 4, 281 lb/sq in", 4, 281, 4000, 3, 3, 1, 3.01735f, 142.2077f, 0.0f},
        // Both sides of 1000 lb/sq in (144000 psf) for type 4: at 1000 side only,
        // 2.5 x 144 sqrt(1000) / 2000 = 5.6921 tsf, QS = 268.2687; at 1001 base only,
        // 3 x 72.072 x 0.2319004 x 9 x 0.7854 = 354.4236.
        {"type 4, 1000 lb/sq in", 4, 1000, 4000, 3, 3, 1, 5.6921f, 268.2687f, 0.0f},
        {"type 4, 1001 lb/sq in", 4, 1001, 4000, 3, 3, 1, 0.0f, 0.0f, 354.4236f},
        {"type 7, 900 lb/sq in", 7, 900, 4000, 3, 3, 1, 5.4f, 254.502f, 318.6626f},
        // cu = 144 sqrt(1500) = 5577.096 psf, f = 6.97137; QS = 328.5607.
        {"type 7, 1500 lb/sq in", 7, 1500, 4000, 3, 3, 1, 6.97137f, 328.5607f, 531.1043f},
        // Side takes the weaker concrete (200 lb/sq in); base the rock.
        {"type 7, weaker concrete", 7, 1500, 200, 3, 3, 1, 2.16f, 101.8008f, 531.1043f},
        // No socket diameter: the stem (3 ft) for side and base.
        {"type 7, no socket diameter", 7, 900, 4000, 0, 3, 1, 5.4f, 254.502f, 318.6626f},
        // Stem 4 ft with DSTART 3: socket 3 * 4/3 = 4 ft, perimeter 12.568:
        // QS = 5 * 12.568 * 5.4 = 339.336; Ksp = 3.5 / 15.81139 = 0.2213594,
        // QB = 3 * 64.8 * 0.2213594 * 16 * 0.7854 = 540.7608.
        {"type 7, socket scaled with the stem", 7, 900, 4000, 3, 4, 1, 5.4f, 339.336f, 540.7608f},
        // Uplift: strong rock keeps side resistance, times 0.7: f = 4.879959, QS 229.9925; no base.
        {"type 4, 1500 lb/sq in, uplift", 4, 1500, 4000, 3, 3, 2, 4.879959f, 229.9925f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Profile p;
        p.shaft(c.diam);
        p.e.h.LOADDIR = c.loaddir;
        p.rock(c.type, 10.0f, c.qu, c.qucon, c.bds);
        ASSERT_TRUE(walkProfile(p.e));
        const Walk& w = p.e.w;
        expectClose(w.F[5], c.f, "F");
        EXPECT_NEAR(w.QS[5], c.qs5, 1e-4 * std::max(1.0f, c.qs5)) << "QS";
        expectClose(w.QB[5], c.qb5, "QB");
    }
}

TEST(Walk, GravelProfile) {
    // Gravel 0-10 ft, gamma 125, N 30, beta computed: 3.4 exp(-0.025908 z) is
    // above 3.0 to z = 4 (3.065 at 4), 2.986898 at 5. s = 125 z - 62.5:
    // f = 0.09375, 0.28125, 0.46875, 0.65625, 0.8400651.
    // QS(4) = 9.426 * 1.5 = 14.139; QS(5) = 9.426 * 2.3400651 = 22.05745.
    Profile p;
    const int i = p.layer(9, 10.0f);
    p.e.co.KBSEL[i] = 2.0f;
    p.e.co.ICOMP[i] = 1;
    pair(p.e.co.COEF, i, 3.0f, 2.624f);
    pair(p.e.lay.GAMMA, i, 125.0f, 125.0f);
    pair(p.e.lay.BLOWS, i, 30.0f, 30.0f);
    ASSERT_TRUE(walkProfile(p.e));
    const Walk& w = p.e.w;
    expectClose(w.QS[4], 14.139);
    expectClose(w.QS[5], 22.05745);
    // Base: q = 0.6 * 30 = 18 tsf, shallow factor 5/30: 7.0695 * 18 / 6 = 21.2085.
    expectClose(w.QB[5], 21.2085);
}

TEST(Walk, Uplift) {
    // Belled shaft: stem 3, base 6, bell angle 30: HBELL = 3 / (2 tan(30/57.29)) + 0.25
    // = 2.848 ft, so the step at z = 4 makes row 7 (6.848).
    struct Case {
        const char* what;
        bool sand;
        float ratio;
        int loaddir;
        int row;
        float f;
    };
    const std::vector<Case> cases = {
        // Clay alpha 0.5, cu 2000: 0.5 tsf; uplift 0.5 * 0.7 * 2 = 0.7; straight 0.35.
        {"clay, compression", false, 2, 1, 7, 0.5f},
        {"clay, uplift, bell ratio 2", false, 2, 2, 7, 0.7f},
        {"clay, uplift, straight", false, 0, 2, 4, 0.35f},
        // Sand beta 1 at 100 pcf: s = 350, f = 0.175; uplift 0.175 * 0.7 = 0.1225, no ratio.
        {"sand beta, compression", true, 2, 1, 7, 0.175f},
        {"sand beta, uplift, bell ratio 2", true, 2, 2, 7, 0.1225f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Profile p;
        p.shaft(3.0f, c.ratio, 30.0f);
        p.e.h.LOADDIR = c.loaddir;
        if (c.sand)
            p.betaSand(20.0f, 100.0f, 100.0f);
        else
            p.clay(20.0f, 2000.0f, 2000.0f);
        ASSERT_TRUE(walkProfile(p.e));
        expectClose(p.e.w.F[c.row], c.f);
        if (c.loaddir == 2)
            EXPECT_EQ(p.e.w.QB[c.row], 0.0f);
        else
            EXPECT_GT(p.e.w.QB[c.row], 1.0f);
    }
}

TEST(Walk, LimitOfUnitSideResistance) {
    // Clay alpha 0.5, cu 2000: f = 0.5 tsf unless limited.
    struct Case {
        float tranlm;  // psf
        float f;
    };
    const std::vector<Case> cases = {
        {kNoLimit, 0.5f},
        {600.0f, 0.3f},   // 600 / 2000
        {-600.0f, 0.5f},  // negative: no limit
        {0.1f, 0.5f},     // 0.00005 tsf is not above 0.0001: no limit
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tranlm);
        Profile p;
        const int i = p.clay(10.0f, 2000.0f, 2000.0f);
        pair(p.e.lay.TRANLM, i, c.tranlm, c.tranlm);
        ASSERT_TRUE(walkProfile(p.e));
        expectClose(p.e.w.F[5], c.f);
    }
}

TEST(Walk, LrfdSideUsesEachLayersFactor) {
    // Two clay layers, f = 0.5 each, 9.426 * 0.5 = 4.713 tons per foot.
    // RFSIDE 0.45 then 0.6: QSLR(5) = 5 * 4.713 * 0.45 = 10.60425;
    // QSLR(10) = 10.60425 + 5 * 4.713 * 0.6 = 24.74325; QS(10) = 47.13.
    Profile p;
    const int a = p.clay(5.0f, 2000.0f, 2000.0f);
    const int b = p.clay(10.0f, 2000.0f, 2000.0f);
    p.e.lay.RFSIDE[a] = 0.45f;
    p.e.lay.RFSIDE[b] = 0.6f;
    ASSERT_TRUE(walkProfile(p.e));
    expectClose(p.e.w.QSLR[5], 10.60425);
    expectClose(p.e.w.QSLR[10], 24.74325);
    expectClose(p.e.w.QS[10], 47.13);
}

TEST(Walk, AStepWithoutCoefficientCarriesNothing) {
    // Clay 0-5 with alpha 0.5 (QS(5) = 5 * 4.713 = 23.565), then clay 5-10 whose
    // alpha was given as 0 and 0.4: no step of it has a coefficient.
    Profile p;
    p.clay(5.0f, 2000.0f, 2000.0f);
    const int b = p.clay(10.0f, 2000.0f, 2000.0f);
    pair(p.e.co.COEF, b, 0.0f, 0.4f);
    ASSERT_TRUE(walkProfile(p.e));
    const Walk& w = p.e.w;
    for (int j = 6; j <= 10; ++j) {
        SCOPED_TRACE(j);
        expectClose(w.QS[j], 23.565);
        EXPECT_EQ(w.F[j], 0.0f);  // not the unit resistance of the layer above
    }
    EXPECT_EQ(w.FSTOP[b], 0.0f);
}

TEST(Walk, RowIndexCountsBottomExclusionAndBell) {
    // Clay 0-10 ft, steps z = 1 ... 10. Row j = nearest whole of z + BS + HBELL,
    // BS rounded to whole feet first.
    struct Case {
        const char* what;
        float bs0, ratio;
        float bs;
        int first, last;
        float zlay, vFirst;
    };
    const std::vector<Case> cases = {
        // BS 3: rows 4 ... 13; V(4) = 4 * 7.0695 / 27 = 1.047333.
        {"BS 2.5 rounds up", 2.5f, 0, 3, 4, 13, 13, 1.047333f},
        // BS 2: rows 3 ... 12; V(3) = 3 * 7.0695 / 27 = 0.7855.
        {"BS 2.4 rounds down", 2.4f, 0, 2, 3, 12, 12, 0.7855f},
        // Bell base 6, angle 30: HBELL 2.847759, VUNDR 1.848920 cu yd; rows 4 ... 13;
        // V(4) = (4 - 2.847759) * 7.0695 / 27 + 1.848920 = 2.150615.
        {"bell", 0, 2, 0, 4, 13, 12.847759f, 2.150615f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Profile p;
        p.shaft(3.0f, c.ratio, 30.0f);
        p.e.h.BS = c.bs0;
        const int i = p.clay(10.0f, 2000.0f, 2000.0f);
        ASSERT_TRUE(walkProfile(p.e));
        const Walk& w = p.e.w;
        EXPECT_EQ(p.e.g.BS, c.bs);
        EXPECT_EQ(w.L[c.first - 1], 0.0f);
        EXPECT_EQ(w.L[c.first], static_cast<float>(c.first));
        EXPECT_EQ(w.JR, c.last);
        expectClose(w.ZLAY[i], c.zlay);
        expectClose(w.V[c.first], c.vFirst);
        EXPECT_EQ(w.ITYPL[i], 2);
        expectClose(w.QSL[i], w.QS[c.last]);
    }
}

TEST(Walk, ALayerWithoutThicknessAfterRoundingTakesNoSteps) {
    // Clay 0-10, 10-10.3 (walked 10-10), 10.3-20 (walked 10-20, cu 1000 -> 2000).
    Profile p;
    p.clay(10.0f, 2000.0f, 2000.0f);
    const int thin = p.clay(10.3f, 2000.0f, 2000.0f);
    const int b = p.clay(20.0f, 1000.0f, 2000.0f);
    bool ok = false;
    const Written out = capture(p.e, [&] { ok = walkProfile(p.e); });
    ASSERT_TRUE(ok);
    EXPECT_EQ(p.e.IERR, 0);
    EXPECT_EQ(count(out.notes, "LAYER NO 2 TAKES NO STEPS"), 1) << out.notes;
    const Walk& w = p.e.w;
    // It keeps its type (the load-transfer curves take it) but records no step.
    EXPECT_EQ(w.KSOIL[thin], 2);
    EXPECT_EQ(w.XTOP[thin], 0.0f);
    // The next layer steps on from 10 ft: z = 11 is 1 ft into a 10 ft layer,
    // cu = 1100, f = 0.275.
    EXPECT_FLOAT_EQ(w.XTOP[b], 11.0f);
    expectClose(w.F[11], 0.275);
    EXPECT_EQ(w.JR, 20);
}

TEST(Walk, EveryDiameterStartsAfresh) {
    // Fractional depths and strong rock: a second and third pass must not see
    // the rounding or the cleared rock flag of the first.
    Profile p;
    p.e.h.TOPLEN = 1.5f;
    p.clay(10.4f, 1000.0f, 2000.0f);
    p.betaSand(20.6f, 110.0f, 120.0f);
    p.rock(7, 30.0f, 900.0f);
    ASSERT_TRUE(walkProfile(p.e));
    const Walk first = p.e.w;
    EXPECT_EQ(first.ROCK[3], 1);

    p.shaft(4.0f);
    ASSERT_TRUE(walkProfile(p.e));
    EXPECT_EQ(p.e.w.ROCK[3], 1);
    EXPECT_NE(p.e.w.QS[20], first.QS[20]);

    p.shaft(3.0f);
    ASSERT_TRUE(walkProfile(p.e));
    EXPECT_FLOAT_EQ(p.e.lay.DEPTH[2], 10.4f);  // the depths as read are kept
    EXPECT_FLOAT_EQ(p.e.lay.DEPTH[3], 20.6f);
    EXPECT_EQ(p.e.w.DEPTH[2], 10.0f);
    EXPECT_EQ(p.e.w.DEPTH[3], 21.0f);
    EXPECT_EQ(p.e.w.JR, first.JR);
    for (int j = 1; j <= kMaxRows; ++j) {
        ASSERT_EQ(p.e.w.QS[j], first.QS[j]) << j;
        ASSERT_EQ(p.e.w.QB[j], first.QB[j]) << j;
        ASSERT_EQ(p.e.w.ROCK[j], first.ROCK[j]) << j;
    }
}

TEST(Walk, ProfilesTheWalkRefuses) {
    struct Case {
        const char* what;
        std::function<void(Profile&)> build;
        const char* note;
    };
    const std::vector<Case> cases = {
        // Last row: 499 + 2 = 501.
        {"rows past 500 with the bottom exclusion",
         [](Profile& p) {
             p.e.h.BS = 2.0f;
             p.clay(499, 2000, 2000);
         },
         "WOULD PASS 500 FT"},
        // 498 + HBELL 2.848 = 500.85 rounds to 501.
        {"rows past 500 with a bell",
         [](Profile& p) {
             p.shaft(3, 2, 30);
             p.clay(498, 2000, 2000);
         },
         "WOULD PASS 500 FT"},
        {"no spacing of discontinuities",
         [](Profile& p) {
             const int i = p.rock(7, 20, 900);
             pair(p.e.lay.CS, i, 2, 0);
         },
         "THE SPACING OF DISCONTINUITIES MUST BE GREATER THAN 0"},
        {"negative thickness of discontinuities",
         [](Profile& p) {
             const int i = p.rock(4, 20, 900);
             pair(p.e.lay.DISCT, i, -0.01f, 0);
         },
         "THE THICKNESS OF DISCONTINUITIES MUST NOT BE NEGATIVE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Profile p;
        c.build(p);
        bool ok = true;
        const Written out = capture(p.e, [&] { ok = walkProfile(p.e); });
        EXPECT_FALSE(ok);
        EXPECT_NE(p.e.IERR, 0);
        EXPECT_EQ(p.e.w.JR, 0);
        EXPECT_NE(out.notes.find(c.note), std::string::npos) << out.notes;
        EXPECT_NE(out.report.find(c.note), std::string::npos) << out.report;
    }

    // The last row that fits: 500 ft.
    Profile p;
    p.clay(500, 2000, 2000);
    ASSERT_TRUE(walkProfile(p.e));
    EXPECT_EQ(p.e.w.JR, 500);
    EXPECT_EQ(p.e.IERR, 0);
}

TEST(Walk, ExtremeLayerDataNeverGiveNonFiniteRows) {
    struct Case {
        const char* what;
        std::function<void(Profile&)> build;
        bool walks;  // false: the run stops with a note
    };
    const std::vector<Case> cases = {
        // 90/57.29 rad lies just past a right angle: a large but finite tangent.
        {"friction angle 90",
         [](Profile& p) {
             const int i = p.betaSand(20, 120, 120);
             p.e.co.KBSEL[i] = 1.0f;
             pair(p.e.co.PHI, i, 90, 90);
         },
         true},
        {"negative blow count, beta computed",
         [](Profile& p) {
             const int i = p.betaSand(20, 120, 120);
             p.e.co.ICOMP[i] = 1;
             pair(p.e.lay.BLOWS, i, -5, -5);
             pair(p.e.co.PHI, i, 0, 0);
         },
         true},
        {"negative strengths",
         [](Profile& p) {
             p.clay(10, -500, -500);
             const int r = p.rock(7, 20, -100, -100, -3);
             pair(p.e.lay.QBMAX, r, -1, -1);
         },
         true},
        // 300 td / s overflows: the base factor goes to 0, not to NaN.
        {"vanishing spacing, huge joints",
         [](Profile& p) {
             const int r = p.rock(7, 20, 900);
             pair(p.e.lay.CS, r, 1e-30f, 1e-30f);
             pair(p.e.lay.DISCT, r, 1e30f, 1e30f);
         },
         true},
        // The stress passes the float range at the second step; with no side
        // limit (a negative TRANLM) so does f.
        {"unit weight near the float limit",
         [](Profile& p) {
             const int i = p.betaSand(20, 3e38f, 3e38f);
             pair(p.e.lay.TRANLM, i, -1, -1);
         },
         false},
        // f = 1.5e35 tsf; 20 steps of 9.426 f stay inside the float range.
        {"strength near the float limit", [](Profile& p) { p.clay(20, 3e38f, 3e38f, 1.0f); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Profile p;
        c.build(p);
        bool ok = false;
        const Written out = capture(p.e, [&] { ok = walkProfile(p.e); });
        EXPECT_EQ(ok, c.walks);
        if (!ok) {
            EXPECT_NE(p.e.IERR, 0);
            EXPECT_NE(out.notes.find("GIVE NO FINITE RESISTANCE"), std::string::npos) << out.notes;
        }
        const Walk& w = p.e.w;
        for (int j = 1; j <= kMaxRows; ++j) {
            ASSERT_TRUE(std::isfinite(w.QS[j]) && std::isfinite(w.QB[j]) && std::isfinite(w.F[j]) &&
                        std::isfinite(w.QSLR[j]) && std::isfinite(w.V[j]))
                << "row " << j;
        }
    }
}

TEST(Walk, WarningsAndErrorsOfTheSteps) {
    // Three steps (layer 0-3 ft); each message is written once per step.
    struct Case {
        const char* what;
        std::function<void(Profile&)> build;
        const char* text;
        int inNotes, inReport;
    };
    const std::vector<Case> cases = {
        {"sand without blow count or friction angle",
         [](Profile& p) {
             const int i = p.betaSand(3, 110, 110);
             pair(p.e.co.PHI, i, 0, 0);
             pair(p.e.lay.BLOWS, i, 0, 0);
         },
         "OR THE INTERNAL FRICTION ANGLE FOR SAND LAYERS", 3, 0},
        {"unit weight below 50 pcf",
         [](Profile& p) {
             const int i = p.clay(3, 2000, 2000);
             pair(p.e.lay.GAMMA, i, 40, 40);
         },
         "PLEASE INPUT THE TOTAL UNIT WEIGHT FOR THE SOIL.  THE PROGRAM", 3, 0},
        {"clay from the blow count",
         [](Profile& p) {
             const int i = p.clay(3, 0, 0);
             pair(p.e.lay.BLOWS, i, 10, 10);
         },
         "STRENGTH FOR CLAY LAYERS IN THE FINAL DESIGN.", 0, 3},
        {"gravel, computed beta, N 20",
         [](Profile& p) {
             const int i = p.betaSand(3, 120, 120);
             p.e.lay.KSOIL[i] = 9;
             p.e.co.ICOMP[i] = 1;
         },
         "       Blow counts should be greater than 25 for this criterion.", 3, 3},
        {"gravel, computed beta, N 30",
         [](Profile& p) {
             const int i = p.betaSand(3, 120, 120);
             p.e.lay.KSOIL[i] = 9;
             p.e.co.ICOMP[i] = 1;
             pair(p.e.lay.BLOWS, i, 30, 30);
         },
         "Blow counts should be greater than 25", 0, 0},
        {"gravel, beta given, N 20",
         [](Profile& p) {
             const int i = p.betaSand(3, 120, 120);
             p.e.lay.KSOIL[i] = 9;
         },
         "Blow counts should be greater than 25", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Profile p;
        c.build(p);
        bool ok = false;
        const Written out = capture(p.e, [&] { ok = walkProfile(p.e); });
        EXPECT_TRUE(ok);
        EXPECT_EQ(p.e.IERR, 0);
        EXPECT_EQ(count(out.notes, c.text), c.inNotes) << out.notes;
        EXPECT_EQ(count(out.report, c.text), c.inReport) << out.report;
    }
}

TEST(Walk, MessageLayouts) {
    Profile p;
    const int i = p.betaSand(1, 120, 120);
    p.e.lay.KSOIL[i] = 9;
    p.e.co.ICOMP[i] = 1;
    const Written out = capture(p.e, [&] { walkProfile(p.e); });
    EXPECT_EQ(out.notes,
              "\n\n*****************WARNING*********************\n"
              "       Blow counts should be greater than 25 for this criterion.\n"
              "       Select other soil criteria and do not use this output data.\n\n");

    Profile q;
    const int k = q.clay(1, 2000, 2000);
    pair(q.e.lay.GAMMA, k, 40, 40);
    const Written out2 = capture(q.e, [&] { walkProfile(q.e); });
    EXPECT_EQ(out2.notes,
              "\n\n*********************ERROR**********************\n"
              "PLEASE INPUT THE TOTAL UNIT WEIGHT FOR THE SOIL.  THE PROGRAM\n"
              "WILL CONSIDER THE SUBMERGED UNIT WEIGHT INTERNALLY IF THE SOIL\n"
              "IS BELOW THE WATER TABLE WHICH SHOULD BE ENTERED BY THE USER\n\n\n");
}

TEST(Walk, FrictionAngleFromBlowCount) {
    // Stress in lb/sq in, converted to psf for the call.
    struct Case {
        float sigmaPsi, n, phi;
        const char* working;
    };
    const std::vector<Case> cases = {
        {30, 100, 45, "20 < s < 40, N > 90"},
        {45, 95, 45, "s >= 40, N > 90"},
        {10, 0, 15, "C0 = 0 moved towards 30: 0 - 0.5 (0 - 30)"},
        {0, 3, 33, "C0 between 32 at N 2 and 34 at N 4"},
        {10, 8, 34, "C0 37, C20 31: 37 - 6 * 10/20"},
        {20, 20, 36, "C0 45, C20 36, s = 20 still in the first band: 45 - 9"},
        {10, 30, 42, "C20 39: 39 + 6 * 10/20"},
        {10, 60, 45, "s <= 20, N > 55"},
        {30, 3, 15, "30 * 3/6"},
        {30, 8, 31, "(8 - 6) * 2/4 + 30"},
        {30, 20, 35, "C20 36, C40 34: 36 - 10 * 2/20"},
        {30, 70, 43.5f, "C40 42: 42 + 3 * 10/20"},
        {40, 5, 15, "s = 40 in the last band: 30 * 5/10"},
        {50, 47.5f, 38.5f, "C40 between 38 at N 45 and 39 at N 50"},
        {0, -2, 0, "a negative count reads the first point only"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.working);
        EXPECT_NEAR(PHISPT(c.n, c.sigmaPsi * 144.0f), c.phi, 1e-4);
    }
}

}  // namespace
}  // namespace axilo
