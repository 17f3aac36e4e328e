#include <gtest/gtest.h>

#include <vector>

#include "coefficients.h"
#include "state.h"

namespace axilo {
namespace {

// ---------------------------------------------------------------- coefficients

TEST(EchoCoefficients, SideFrictionRules) {
    struct Case {
        const char* what;
        float soil, kbsel, z, cu, blows;
        float expected;
    };
    const std::vector<Case> cases = {
        // Alpha: r = CU / 2116.8.
        {"clay r = 0.5 (CU 1058.4): 0.55", 2, 0, 10, 1058.4f, 0, 0.55f},
        {"clay r = 1.5 (CU 3175.2): 0.55", 2, 0, 10, 3175.2f, 0, 0.55f},
        {"clay r = 1.51 (CU 3196.368): 0.55 - 0.1 x 0.01 = 0.549", 2, 0, 10, 3196.368f, 0, 0.549f},
        {"clay r = 1.8 (CU 3810.24): 0.55 - 0.1 x 0.3 = 0.52", 2, 0, 10, 3810.24f, 0, 0.52f},
        {"clay r = 2.0 (CU 4233.6): 0.55 - 0.1 x 0.5 = 0.50", 2, 0, 10, 4233.6f, 0, 0.50f},
        {"clay r = 2.49 (CU 5270.832): 0.55 - 0.1 x 0.99 = 0.451", 2, 0, 10, 5270.832f, 0, 0.451f},
        {"clay r = 2.5 (CU 5292): 0.55 again", 2, 0, 10, 5292.0f, 0, 0.55f},
        {"clay r = 3.0 (CU 6350.4): 0.55", 2, 0, 10, 6350.4f, 0, 0.55f},
        {"clay shale r = 2.0: 0.50", 3, 0, 10, 4233.6f, 0, 0.50f},
        {"clay ignores a blow count", 2, 0, 10, 4233.6f, 5, 0.50f},
        // Beta for sand: 1.5 - 0.135 sqrt(z), times N/15 when 0 < N < 15, within 0.25 .. 1.2.
        {"sand beta at 25 ft: 1.5 - 0.135 x 5 = 0.825", 1, 2, 25, 0, 0, 0.825f},
        {"sand beta at 25 ft with N 10: 0.825 x 10/15 = 0.55", 1, 2, 25, 0, 10, 0.55f},
        {"sand beta at 25 ft with N 14.9: 0.825 x 14.9/15 = 0.8195", 1, 2, 25, 0, 14.9f, 0.8195f},
        {"sand beta at 25 ft with N 15: not reduced, 0.825", 1, 2, 25, 0, 15, 0.825f},
        // The cap 1.2 holds down to (0.3 / 0.135)^2 = 4.9383 ft.
        {"sand beta at 4.9 ft: 1.5 - 0.135 x 2.213594 = 1.201165, cut to 1.2", 1, 2, 4.9f, 0, 0, 1.2f},
        {"sand beta at 5 ft: 1.5 - 0.135 x 2.236068 = 1.198131", 1, 2, 5, 0, 0, 1.198131f},
        {"sand beta at 9 ft: 1.5 - 0.135 x 3 = 1.095", 1, 2, 9, 0, 0, 1.095f},
        {"sand beta at 100 ft: 1.5 - 1.35 = 0.15, raised to 0.25", 1, 2, 100, 0, 0, 0.25f},
        {"sand beta at the surface: 1.5, cut to 1.2", 1, 2, 0, 0, 0, 1.2f},
        {"sand KBSEL 1.5 counts as beta: 0.825", 1, 1.5f, 25, 0, 0, 0.825f},
        {"sand in K mode: 0.25", 1, 1, 25, 0, 0, 0.25f},
        {"strong rock: 0.25", 4, 0, 25, 0, 0, 0.25f},
        {"decomposed rock: 0.25", 5, 0, 25, 0, 0, 0.25f},
        {"weak rock: 0.25", 6, 0, 25, 0, 0, 0.25f},
        {"strong rock side and base: 0.25", 7, 0, 25, 0, 0, 0.25f},
        // Gravelly sand: 2.0 - 0.15 (0.3048 z)^0.75 within 0.25 .. 1.8.
        {"gravelly sand at 10 ft: 3.048^0.75 = 2.30680, 2 - 0.34602 = 1.65398", 8, 0, 10, 0, 0, 1.65398f},
        {"gravelly sand at 50 ft: 15.24^0.75 = 7.71327, 2 - 1.15699 = 0.84301", 8, 0, 50, 0, 0, 0.84301f},
        {"gravelly sand at the surface: 2.0, cut to 1.8", 8, 0, 0, 0, 0, 1.8f},
        // The cap 1.8 holds down to (0.2 / 0.15)^(4/3) / 0.3048 = 4.8147 ft.
        {"gravelly sand at 4.8 ft: 2 - 0.15 x 1.46304^0.75 = 1.800458, cut to 1.8", 8, 0, 4.8f, 0, 0, 1.8f},
        {"gravelly sand at 4.9 ft: 2 - 0.15 x 1.49352^0.75 = 1.797349", 8, 0, 4.9f, 0, 0, 1.797349f},
        {"gravelly sand at 200 ft: 2 - 0.15 x 21.82 < 0, raised to 0.25", 8, 0, 200, 0, 0, 0.25f},
        {"gravelly sand ignores the blow count", 8, 0, 10, 0, 5, 1.65398f},
        // Gravel: 3.4 exp(-0.085 x 0.3048 z) within 0.25 .. 3.0.
        {"gravel at 10 ft: 3.4 exp(-0.259080) = 3.4 x 0.771761 = 2.62399", 9, 0, 10, 0, 0, 2.62399f},
        {"gravel at 50 ft: 3.4 exp(-1.29540) = 3.4 x 0.273788 = 0.93088", 9, 0, 50, 0, 0, 0.93088f},
        {"gravel at the surface: 3.4, cut to 3.0", 9, 0, 0, 0, 0, 3.0f},
        // The cap 3.0 holds down to ln(3.4 / 3) / (0.085 x 0.3048) = 4.8311 ft.
        {"gravel at 4.8 ft: 3.4 exp(-0.1243584) = 3.002415, cut to 3.0", 9, 0, 4.8f, 0, 0, 3.0f},
        {"gravel at 4.9 ft: 3.4 exp(-0.1269492) = 2.994647", 9, 0, 4.9f, 0, 0, 2.994647f},
        {"gravel at 100 ft: 3.4 exp(-2.5908) = 0.25486, just above the floor", 9, 0, 100, 0, 0, 0.25486f},
        {"gravel at 200 ft: 3.4 exp(-5.1816) = 0.019, raised to 0.25", 9, 0, 200, 0, 0, 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(sideFrictionCoefficient(c.soil, c.kbsel, c.z, c.cu, c.blows), c.expected, 2e-5f);
    }
}

TEST(EchoCoefficients, BearingFactorNc) {
    struct Case {
        const char* what;
        float soil, z, dstart;
        float expected;
    };
    const std::vector<Case> cases = {
        {"clay at the surface: 6 (1 + 0) = 6", 2, 0, 3, 6.0f},
        {"clay at 5 ft, DSTART 3: 6 (1 + 1/3) = 8", 2, 5, 3, 8.0f},
        {"clay at 30 ft, DSTART 3: 6 x 3 = 18, limited to 9", 2, 30, 3, 9.0f},
        {"clay shale at 1.5 ft, DSTART 3: 6 x 1.1 = 6.6", 3, 1.5f, 3, 6.6f},
        {"clay shale at 30 ft: 18, limited to 7", 3, 30, 3, 7.0f},
        {"clay at 30 ft, DSTART 6: 6 x 2 = 12, limited to 9", 2, 30, 6, 9.0f},
        {"clay at 10 ft, DSTART 6: 6 (1 + 1/3) = 8", 2, 10, 6, 8.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(bearingCapacityNc(c.soil, c.z, c.dstart), c.expected, 1e-5f);
    }
}

// Five layers of a read profile (internal units), to check which pairs are computed.
struct DeriveFixture : ::testing::Test {
    Engine e;
    void SetUp() override {
        e.h.DSTART = 3;
        e.h.NLAYER = 6;
        const float soil[] = {0, 0, 2, 2, 1, 9, 3};
        const float depth[] = {0, 0, 30, 40, 65, 75, 90};
        for (int i = 2; i <= 6; ++i) {
            e.lay.SOIL[i] = soil[i];
            e.lay.KSOIL[i] = static_cast<int>(soil[i]);
            e.lay.DEPTH[i] = depth[i];
            e.lay.TOPD[i] = depth[i - 1];
        }
        // Entry 2: clay 0-30 ft, COEF 0/0 with CU 3175.2 and 4233.6, NC 0/0.
        e.lay.CU.top[2] = 3175.2f;
        e.lay.CU.bot[2] = 4233.6f;
        // Entry 3: clay 30-40 ft, COEF 0 and 0.4 as read, NC 0 and 8 as read.
        e.lay.COEF.bot[3] = 0.4f;
        e.lay.NC.bot[3] = 8.0f;
        e.lay.CU.top[3] = e.lay.CU.bot[3] = 4233.6f;
        // Entry 4: sand 40-65 ft in beta mode, COEF -1/0 (negative counts as not given).
        e.lay.KBSEL[4] = 2;
        e.lay.COEF.top[4] = -1.0f;
        e.lay.BLOWS.top[4] = 30;
        e.lay.BLOWS.bot[4] = 10;
        // Entry 5: gravel 65-75 ft, COEF given as 1e-5 at the top: kept.
        e.lay.COEF.top[5] = 1e-5f;
        // Entry 6: clay shale 75-90 ft, everything computed.
        e.lay.CU.top[6] = e.lay.CU.bot[6] = 9000.0f;
    }
};

TEST_F(DeriveFixture, ComputesOnlyPairsGivenAsZero) {
    deriveCoefficients(e);
    const Coefficients& L = e.co;

    // Clay: alpha from the top and bottom CU (r 1.5 and 2.0); Nc at 0 and 30 ft.
    EXPECT_EQ(e.co.ICOMP[2], 1);
    EXPECT_NEAR(L.COEF.top[2], 0.55f, 1e-5f);
    EXPECT_NEAR(L.COEF.bot[2], 0.50f, 1e-5f);
    EXPECT_NEAR(L.NC.top[2], 6.0f, 1e-5f);
    EXPECT_NEAR(L.NC.bot[2], 9.0f, 1e-5f);

    // One coefficient and one Nc given: both pairs as read.
    EXPECT_EQ(e.co.ICOMP[3], 0);
    EXPECT_EQ(L.COEF.top[3], 0.0f);
    EXPECT_EQ(L.COEF.bot[3], 0.4f);
    EXPECT_EQ(L.NC.top[3], 0.0f);
    EXPECT_EQ(L.NC.bot[3], 8.0f);

    // Sand: top at 40 ft, sqrt 6.32456, 1.5 - 0.85381 = 0.64619 (N 30 not reduced);
    // bottom at 65 ft, sqrt 8.06226, 1.5 - 1.08840 = 0.41160, x 10/15 = 0.27440.
    // Sand has no Nc: its zero pair stays.
    EXPECT_EQ(e.co.ICOMP[4], 1);
    EXPECT_NEAR(L.COEF.top[4], 0.64619f, 2e-5f);
    EXPECT_NEAR(L.COEF.bot[4], 0.27440f, 2e-5f);
    EXPECT_EQ(L.NC.top[4], 0.0f);
    EXPECT_EQ(L.NC.bot[4], 0.0f);

    // Gravel whose top value is 1e-5: not below the threshold, so kept.
    EXPECT_EQ(e.co.ICOMP[5], 0);
    EXPECT_EQ(L.COEF.top[5], 1e-5f);
    EXPECT_EQ(L.COEF.bot[5], 0.0f);

    // Clay shale, r = 9000/2116.8 = 4.25: alpha 0.55; Nc 6 (1 + 0.2 x 75/3) = 36 -> 7.
    EXPECT_EQ(e.co.ICOMP[6], 1);
    EXPECT_NEAR(L.COEF.top[6], 0.55f, 1e-5f);
    EXPECT_NEAR(L.NC.top[6], 7.0f, 1e-5f);
    EXPECT_NEAR(L.NC.bot[6], 7.0f, 1e-5f);

    // Nothing beyond the profile is touched.
    EXPECT_EQ(e.co.ICOMP[7], 0);
    EXPECT_EQ(L.COEF.top[7], 0.0f);

    // The layer storage keeps what was read.
    EXPECT_EQ(e.lay.COEF.top[2], 0.0f);
    EXPECT_EQ(e.lay.COEF.bot[2], 0.0f);
    EXPECT_EQ(e.lay.NC.bot[2], 0.0f);
    EXPECT_EQ(e.lay.COEF.top[4], -1.0f);
}

TEST_F(DeriveFixture, ZeroFirstDiameterLeavesNcAsRead) {
    e.h.DSTART = 0;  // refused when read; computing with it would divide by zero
    deriveCoefficients(e);
    EXPECT_EQ(e.co.NC.top[2], 0.0f);
    EXPECT_EQ(e.co.NC.bot[2], 0.0f);
    EXPECT_NEAR(e.co.COEF.top[2], 0.55f, 1e-5f);  // coefficients do not need it
}

}  // namespace
}  // namespace axilo
