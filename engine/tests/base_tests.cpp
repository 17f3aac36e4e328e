// Base resistance: the routines of each step, the limits the walk applies,
// the weighted mean over the base zone, and the shaft weight in uplift.
//
// Expected values are worked by hand (pi = 3.142): ABASE is 7.0695 sq ft for a
// 3 ft base, 12.568 for 4 ft, 19.6375 for 5 ft, 28.278 for 6 ft, 50.272 for 8 ft.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "base.h"
#include "geometry.h"
#include "state.h"
#include "support.h"
#include "walk.h"

namespace axilo {
namespace {

using test::expectClose;
using test::pair;

constexpr float kNoLimit = 1.0E10f;
constexpr float kPsi = 144.0f;
constexpr float kDegPerRad = 57.29f;

// An English compression project, straight shaft, deep water table.
struct Profile {
    std::unique_ptr<Engine> ptr = std::make_unique<Engine>();
    Engine& e = *ptr;

    explicit Profile(float diam = 3.0f) {
        e.h.NLAYER = 1;
        e.h.LOADDIR = 1;
        e.h.UPFAC = 0.7f;
        e.h.SANDTIP = 1;
        e.h.WTD = 100.0f;
        e.h.DSTART = diam;
        shaft(diam);
    }
    void shaft(float diam, float ratio = 0.0f, float belang = 0.0f) {
        e.h.RATIO = ratio;
        e.h.BELANG = belang;
        e.g = shaftGeometry(diam, ratio, belang, e.h.DSTART);
    }
    int layer(int type, float bottom) {
        const int i = ++e.h.NLAYER;
        Layers& L = e.lay;
        L.SOIL[i] = static_cast<float>(type);
        L.KSOIL[i] = type;
        L.TOPD[i] = i == 2 ? 0.0f : L.DEPTH[i - 1];
        L.DEPTH[i] = bottom;
        pair(L.TRANLM, i, kNoLimit, kNoLimit);
        pair(L.QBMAX, i, kNoLimit, kNoLimit);
        L.RFSIDE[i] = 1.0f;
        L.RFTIP[i] = 1.0f;
        pair(L.GAMMA, i, 120.0f, 120.0f);
        pair(e.co.COEF, i, 0.5f, 0.5f);
        return i;
    }
    int rock(int type, float bottom, float quPsi) {
        const int i = layer(type, bottom);
        pair(e.lay.QUR, i, quPsi * kPsi, quPsi * kPsi);
        pair(e.lay.QUCON, i, 4000.0f * kPsi, 4000.0f * kPsi);
        pair(e.lay.CS, i, 2.0f, 2.0f);
        pair(e.lay.DISCT, i, 0.01f, 0.01f);
        pair(e.lay.BDS, i, 3.0f, 3.0f);
        return i;
    }
    // Puts the current step of the walk dzl ft into layer i.
    void at(int i, float dzl) {
        roundLayerDepths(e);
        e.w.ILAY = i;
        e.w.DZL = dzl;
    }
};

TEST(Base, Clay) {
    struct Case {
        const char* what;
        int type;
        float cu;  // psf
        float blows, ncTop, ncBot;
        float diam;
        float top, bottom, dzl;
        float qb;
    };
    const std::vector<Case> cases = {
        // cu 1 tsf, Nc 9: q = 9; base 4 ft is not large: 12.568 * 9 = 113.112.
        {"cu 1 tsf, base 4 ft", 2, 2000, 0, 9, 9, 4, 0, 50, 40, 113.112f},
        // Base 8 ft at z = 40: b = 0.45 sqrt(2) = 0.6364; a = 0.0071 + 0.0021 * 5 = 0.0176
        // -> 0.015; Fr = 2.5 / (0.015 * 96 + 2.5 * 0.6364) = 0.8248129;
        // 50.272 * 9 * 0.8248129 = 373.1850.
        {"large base", 2, 2000, 0, 9, 9, 8, 0, 50, 40, 373.1850f},
        // The same with the layer starting at 30 ft: z = DZL + top = 40.
        {"large base, depth from the layer top", 2, 2000, 0, 9, 9, 8, 30, 50, 10, 373.1850f},
        // z = 8: a = 0.0092, Fr = 2.5 / (0.8832 + 1.591) = 1.0104 -> 1: 50.272 * 9 = 452.448.
        {"large base, shallow: no reduction above 1", 2, 2000, 0, 9, 9, 8, 0, 50, 8, 452.448f},
        // cu 8 tsf: b = 0.45 * 4 = 1.8 -> 1.5; Fr = 2.5 / (1.44 + 3.75) = 0.4816956;
        // q = 72 -> 40: 50.272 * 40 * 0.4816956 = 968.6320.
        {"large base, b limited, clay limit", 2, 16000, 0, 9, 9, 8, 0, 50, 40, 968.6320f},
        // cu 5 tsf, Nc 9: 45 -> 40 for clay: 7.0695 * 40 = 282.78.
        {"clay limit 40 tsf", 2, 10000, 0, 9, 9, 3, 0, 50, 40, 282.78f},
        // Clay shale has no limit: 7.0695 * 45 = 318.1275.
        {"clay shale, no limit", 3, 10000, 0, 9, 9, 3, 0, 50, 40, 318.1275f},
        // No cu: N / 10 = 2 tsf, q = 18: 127.251.
        {"strength from the blow count", 2, 0, 20, 9, 9, 3, 0, 50, 40, 127.251f},
        // Nc 6 -> 9 over 0-10, at 5 ft: 7.5; cu 1 tsf: 7.0695 * 7.5 = 53.02125.
        {"Nc interpolated", 2, 2000, 0, 6, 9, 3, 0, 10, 5, 53.02125f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Profile p(c.diam);
        if (c.top > 0) p.layer(2, c.top);
        const int i = p.layer(c.type, c.bottom);
        pair(p.e.lay.CU, i, c.cu, c.cu);
        pair(p.e.lay.BLOWS, i, c.blows, c.blows);
        pair(p.e.co.NC, i, c.ncTop, c.ncBot);
        p.at(i, c.dzl);
        QBCLAY(p.e);
        expectClose(p.e.w.QBROW, c.qb);
    }
}

TEST(Base, Sand) {
    struct Case {
        const char* what;
        float phiTop, phiBot;  // the layer's values
        float phi;             // the step's angle, degrees
        float blows;
        float diam;
        int sandtip;
        float z;
        float qb;
    };
    const std::vector<Case> cases = {
        // 16 + 4.8 * 2 = 25.6 tsf; base 3 ft, z 40 >= 30: 7.0695 * 25.6 = 180.9792.
        {"phi 38", 38, 38, 38, 0, 3, 1, 40, 180.9792f},
        // Base 5 ft: 19.6375 * 25.6 * 50/60 = 418.9333 (z 60 not shallow).
        {"phi 38, large base", 38, 38, 38, 0, 5, 1, 60, 418.9333f},
        // ... and at 20 ft, * 20/50 = 167.5733.
        {"phi 38, large and shallow base", 38, 38, 38, 0, 5, 1, 20, 167.5733f},
        // Without the sand-tip option: 19.6375 * 25.6 = 502.72.
        {"phi 38, sand-tip option off", 38, 38, 38, 0, 5, 0, 20, 502.72f},
        // No base resistance: 1e-5 t, then the shallow factor 20/50 (not the large-base one).
        {"phi 30: no base", 30, 30, 30, 0, 5, 1, 20, 4e-6f},
        // 2.667 * 3 = 8.001: 7.0695 * 8.001 = 56.56307.
        {"phi 33", 33, 33, 33, 0, 3, 1, 40, 56.56307f},
        {"phi 45: 40 tsf", 45, 45, 45, 0, 3, 1, 40, 282.78f},
        // No angle: 0.6 N, at most 45: N 80 -> 45: 318.1275; N 50 -> 30: 212.085;
        // N 74 -> 44.4: 313.8858.
        {"N 80", 0, 0, 0, 80, 3, 1, 40, 318.1275f},
        {"N 50", 0, 0, 0, 50, 3, 1, 40, 212.085f},
        {"N 74", 0, 0, 0, 74, 3, 1, 40, 313.8858f},
        // 19.6375 * 30 * 50/60 * 20/50 = 196.375.
        {"N 50, large and shallow base", 0, 0, 0, 50, 5, 1, 20, 196.375f},
        // An angle at the top only: the bottom value decides, so the blow count rule.
        {"angle at the top only", 38, 0, 19, 50, 3, 1, 40, 212.085f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Profile p(c.diam);
        p.e.h.SANDTIP = c.sandtip;
        const int i = p.layer(1, 100.0f);
        pair(p.e.co.PHI, i, c.phiTop, c.phiBot);
        p.at(i, c.z);
        p.e.w.PHI = c.phi / kDegPerRad;
        p.e.w.BLOW = c.blows;
        QBSAND(p.e);
        expectClose(p.e.w.QBROW, c.qb);
    }
}

// A sand with phi <= 30 has no base resistance: the token 1e-5 tons, which the
// large-base factor leaves alone and the shallow-base factor z / (10 DBASE) scales
// like any other value. The values are too small for expectClose's absolute floor.
TEST(Base, SandWithoutBaseResistanceKeepsTheShallowFactor) {
    struct Case {
        const char* what;
        float phi, diam;
        int sandtip;
        float z;
        double qb;
    };
    const std::vector<Case> cases = {
        // Base 5 ft (> 4.17: large, but not for this value), z 20 < 50: 1e-5 x 20/50.
        {"large and shallow base", 30, 5, 1, 20, 4e-6},
        // Base 3 ft, z 10 < 30: 1e-5 x 10/30.
        {"shallow base", 25, 3, 1, 10, 1e-5 / 3},
        // z 60 >= 50: no factor.
        {"deep base", 30, 5, 1, 60, 1e-5},
        {"sand-tip option off", 30, 5, 0, 20, 1e-5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Profile p(c.diam);
        p.e.h.SANDTIP = c.sandtip;
        const int i = p.layer(1, 100.0f);
        pair(p.e.co.PHI, i, c.phi, c.phi);
        p.at(i, c.z);
        p.e.w.PHI = c.phi / kDegPerRad;
        QBSAND(p.e);
        EXPECT_NEAR(p.e.w.QBROW, c.qb, 1e-4 * c.qb);
    }
}

TEST(Base, StrongRock) {
    // Layer 0-10 ft. QB = 3 (qu/2000) Ksp Bs^2 0.7854 with
    // Ksp = (3 + s/Bs) / (10 sqrt(1 + 300 td/s)); s 2, td 0.01, Bs 3: Ksp = 0.2319004.
    struct Case {
        const char* what;
        float qurTop, qurBot;  // psf
        float csTop, csBot, disct, bds;
        float dzl;
        float qb;
    };
    const std::vector<Case> cases = {
        // qu 129600: 3 * 64.8 * 0.2319004 * 9 * 0.7854 = 318.6626.
        {"900 lb/sq in", 129600, 129600, 2, 2, 0.01f, 3, 5, 318.6626f},
        // 200000 -> 100000: at 5 ft 150000: 368.8225.
        {"strength interpolated", 200000, 100000, 2, 2, 0.01f, 3, 5, 368.8225f},
        // At 10.5 ft the line gives 95000, below both ends: the top value 200000: 491.7633.
        {"strength below both ends takes the top", 200000, 100000, 2, 2, 0.01f, 3, 10.5f, 491.7633f},
        // s 1, td 0: Ksp = (3 + 1/3) / 10 = 0.333333; qu 100000: 3 * 50 * 0.333333 * 9 * 0.7854 = 353.43.
        {"closed joints", 100000, 100000, 1, 1, 0, 3, 5, 353.43f},
        // Spacing 2 -> 1: at 10.5 ft 0.95, below both: 2.
        {"spacing below both ends takes the top", 129600, 129600, 2, 1, 0.01f, 3, 10.5f, 318.6626f},
        // No socket diameter: the stem, 3 ft.
        {"no socket diameter", 129600, 129600, 2, 2, 0.01f, 0, 5, 318.6626f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Profile p;
        const int i = p.rock(7, 10.0f, 0.0f);
        pair(p.e.lay.QUR, i, c.qurTop, c.qurBot);
        pair(p.e.lay.CS, i, c.csTop, c.csBot);
        pair(p.e.lay.DISCT, i, c.disct, c.disct);
        pair(p.e.lay.BDS, i, c.bds, c.bds);
        p.at(i, c.dzl);
        QBROCK(p.e);
        expectClose(p.e.w.QBROW, c.qb);
    }
}

TEST(Base, RulesAndLimitsOfEveryStep) {
    // Clay, cu 1 tsf, Nc 9, base 3 ft: 63.6255 before limits.
    // Rock layers: QUR as the step's strength, QB from the strong-rock rule
    // (129600 psf: 318.6626; 216000 psf: 531.1043).
    struct Case {
        const char* what;
        int type;
        float qbmax;   // psf
        int loaddir;
        float stepQu;  // psf, rock only
        float qb;
        int rockFlag;
    };
    const std::vector<Case> cases = {
        {"clay", 2, kNoLimit, 1, 0, 63.6255f, 1},
        // 10000 psf = 5 tsf: 5 * 7.0695 = 35.3475.
        {"a maximum below the value", 2, 10000, 1, 0, 35.3475f, 1},
        {"a maximum above the value", 2, 40000, 1, 0, 63.6255f, 1},
        // -20000 psf sets 10 tsf, above the clay's own 9: 70.695.
        {"a negative maximum sets the value", 2, -20000, 1, 0, 70.695f, 1},
        {"uplift", 2, kNoLimit, 2, 0, 0.0f, 1},
        {"strong rock for side or base, 900 lb/sq in", 4, kNoLimit, 1, 129600, 0.0f, 0},
        {"strong rock for side or base, 1500 lb/sq in", 4, kNoLimit, 1, 216000, 531.1043f, 0},
        {"strong rock for side and base, 900 lb/sq in", 7, kNoLimit, 1, 129600, 318.6626f, 0},
        {"strong rock, a negative maximum", 4, -20000, 1, 129600, 70.695f, 0},
        {"strong rock, uplift", 7, kNoLimit, 2, 129600, 0.0f, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Profile p;
        int i = 0;
        if (c.type == 2) {
            i = p.layer(2, 10.0f);
            pair(p.e.lay.CU, i, 2000, 2000);
            pair(p.e.co.NC, i, 9, 9);
        } else {
            i = p.rock(c.type, 10.0f, c.stepQu / kPsi);
        }
        pair(p.e.lay.QBMAX, i, c.qbmax, c.qbmax);
        p.e.h.LOADDIR = c.loaddir;
        p.at(i, 5.0f);
        p.e.w.QU = c.stepQu;
        p.e.w.rockFlag = 1;
        baseOfStep(p.e);
        expectClose(p.e.w.QBROW, c.qb);
        EXPECT_EQ(p.e.w.rockFlag, c.rockFlag);
    }
}

TEST(Base, ZoneWeights) {
    // Base 3 ft: NBZONE 6, x = k/6; weights 0.6 x / 0.5 up to x = 0.5, then
    // 0.6 (2 - x) / 1.5: 0, 0.2, 0.4, 0.6, 0.5333, 0.4667; sum 2.2.
    // A single 1 at row m0 + k gives weight(k) / 2.2.
    const float weights[] = {0.0f, 0.2f, 0.4f, 0.6f, 0.5333333f, 0.4666667f};
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        Profile p;
        p.e.w.QB[11 + k] = 1.0f;  // J 10: m0 = 11
        expectClose(baseZoneAverage(p.e, 10), weights[k] / 2.2f);
    }
}

TEST(Base, ZoneAverage) {
    struct Case {
        const char* what;
        float diam, bs, hbell;
        int J;
        std::vector<float> qb;   // rows 11, 12, ...
        std::vector<int> rock;
        float expected;
    };
    const std::vector<Case> cases = {
        // (0.2 * 20 + 0.4 * 30 + 0.6 * 40 + 0.5333 * 50 + 0.4667 * 60) / 2.2 = 94.6667 / 2.2.
        {"all soil", 3, 0, 0, 10, {10, 20, 30, 40, 50, 60}, {1, 1, 1, 1, 1, 1}, 43.030303f},
        {"all below the first rock", 3, 0, 0, 10, {10, 20, 30, 40, 50, 60}, {0, 0, 0, 0, 0, 0},
         43.030303f},
        // Rows 14..16 in rock take row 13's 30: (4 + 12 + 18 + 16 + 14) / 2.2 = 29.090909.
        {"starts in soil above rock", 3, 0, 0, 10, {10, 20, 30, 40, 50, 60}, {1, 1, 1, 0, 0, 0},
         29.090909f},
        // nb = INT(0.85 + 2) = 2: J 8 starts at row 8 + 2 + 1 = 11.
        {"bottom exclusion and bell", 3, 2, 0.85f, 8, {10, 20, 30, 40, 50, 60}, {1, 1, 1, 1, 1, 1},
         43.030303f},
        // Base 2 ft: NBZONE 4, weights 0, 0.3, 0.6, 0.5: (6 + 18 + 20) / 1.4 = 31.428571.
        {"base 2 ft", 2, 0, 0, 10, {10, 20, 30, 40}, {1, 1, 1, 1}, 31.428571f},
        // Stem below 1 ft: the row one foot below the tip.
        {"stem below 1 ft", 0.9f, 0, 0, 10, {10, 20, 30}, {1, 1, 1}, 10.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Profile p(c.diam);
        p.e.g.BS = c.bs;
        p.e.g.HBELL = c.hbell;  // only the row offset matters here
        for (std::size_t k = 0; k < c.qb.size(); ++k) {
            p.e.w.QB[11 + k] = c.qb[k];
            p.e.w.ROCK[11 + k] = c.rock[k];
        }
        expectClose(baseZoneAverage(p.e, c.J), c.expected);
    }
}

TEST(Base, ShaftWeightInUplift) {
    // Clay 0-30 ft walked; shaft 20 ft long. Straight 3 ft: V(20) = 20 * 7.0695 / 27,
    // WT = V * 27 * 150 / 2000 = 10.60425. Buoyancy of the stem below the water:
    // (20 - 5) * 0.0312 * 9 * 0.7854 = 3.308105.
    // Bell (base 6, angle 30): V(20) = (20 - 2.847759) * 7.0695 / 27 + 1.848920 = 6.339948,
    // WT = 12.838395, less the same stem buoyancy: 9.530291.
    struct Case {
        const char* what;
        float ratio, wtd, wt;
    };
    const std::vector<Case> cases = {
        {"dry", 0, 100, 10.60425f},
        {"water at 5 ft", 0, 5, 7.296145f},
        {"water at the tip", 0, 20, 10.60425f},
        {"bell, water at 5 ft", 2, 5, 9.530291f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Profile p;
        p.shaft(3.0f, c.ratio, 30.0f);
        p.e.h.LOADDIR = 2;
        p.e.h.WTD = c.wtd;
        const int i = p.layer(2, 30.0f);
        pair(p.e.lay.CU, i, 2000, 2000);
        ASSERT_TRUE(walkProfile(p.e));
        expectClose(shaftWeight(p.e, 20), c.wt);
    }
}

TEST(Base, SandProfiles) {
    // Sand 0-60 ft, base 5 ft, through the walk: row j = z.
    // Angle 38: 25.6 tsf; with the option 19.6375 * 25.6 * 50/60 = 418.9333, times z/50
    // above 50 ft (20 ft: 167.5733). Without it 502.72 everywhere.
    // No angle, N 50: 30 tsf: 19.6375 * 30 = 589.125; with the option * 50/60 * 20/50 = 196.375.
    struct Case {
        const char* what;
        float phi, blows;
        int sandtip, row;
        float qb;
    };
    const std::vector<Case> cases = {
        {"angle, option on, shallow", 38, 30, 1, 20, 167.5733f},
        {"angle, option on, deep", 38, 30, 1, 55, 418.9333f},
        {"angle, option off", 38, 30, 0, 20, 502.72f},
        {"blow count, option on", 0, 50, 1, 20, 196.375f},
        {"blow count, option off", 0, 50, 0, 20, 589.125f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Profile p(5.0f);
        p.e.h.SANDTIP = c.sandtip;
        const int i = p.layer(1, 60.0f);
        p.e.co.KBSEL[i] = 1.0f;
        pair(p.e.co.PHI, i, c.phi, c.phi);
        pair(p.e.lay.BLOWS, i, c.blows, c.blows);
        ASSERT_TRUE(walkProfile(p.e));
        expectClose(p.e.w.QB[c.row], c.qb);
    }
}

TEST(Base, SoilOverRockZoneAverage) {
    // Sand 0-10 ft (no angle, N 30: 18 tsf, shallow factor z/30 for a 3 ft base):
    // QB(z) = 7.0695 * 18 * z / 30 = 4.2417 z. Strong rock (type 7) 10-30 ft at
    // 900 lb/sq in: 318.6626 in every row; rows from 11 on carry the cleared rock flag.
    Profile p;
    const int s = p.layer(1, 10.0f);
    p.e.co.KBSEL[s] = 1.0f;
    pair(p.e.lay.BLOWS, s, 30, 30);
    p.rock(7, 30.0f, 900.0f);
    ASSERT_TRUE(walkProfile(p.e));
    // J 3: rows 4..9, all sand: 4.2417 (0.2*5 + 0.4*6 + 0.6*7 + 0.5333*8 + 0.4667*9) / 2.2
    // = 4.2417 * 16.06667 / 2.2 = 30.97726.
    expectClose(baseZoneAverage(p.e, 3), 30.97726);
    // J 6: rows 7..12; rows 11 and 12 lie in rock and take row 10's 42.417:
    // (0.2*33.9336 + 0.4*38.1753 + 0.6*42.417 + 1.0*42.417) / 2.2 = 40.87456.
    expectClose(baseZoneAverage(p.e, 6), 40.87456);
    // J 11: rows 12..17, all rock.
    expectClose(baseZoneAverage(p.e, 11), 318.6626);
}

}  // namespace
}  // namespace axilo
