#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "igm_cohesionless.h"
#include "igm_cohesive.h"
#include "runtime/units.h"
#include "state.h"
#include "support.h"

namespace axilo {
namespace {

using test::readFile;
using test::TempDir;

void expectClose(float actual, double expected, const char* what, double rel = 3e-4) {
    EXPECT_TRUE(std::isfinite(actual)) << what;
    EXPECT_NEAR(actual, expected, std::fabs(expected) * rel + 1e-6) << what;
}

// Sand 0-10 ft (120 pcf) over decomposed rock/gravel 10-30 ft (125 pcf, N 40
// at its top and 60 at its bottom, no socket diameter given: the shaft's own,
// 3 ft). Water table 50 ft. Ec 259200 tsf.
class Decomposed : public test::EngineWithFiles {
protected:
    void layers(const std::vector<std::pair<int, float>>& l) { test::setLayers(e, l); }
    static void pair(TopBottom& tb, int i, float top, float bot) { test::pair(tb, i, top, bot); }
    void step(float dzl, float sigv) {
        e.w.ILAY = 3;
        e.w.DZL = dzl;
        e.w.Z = e.w.TOPD[3] + dzl;
        e.w.SIGV = sigv;
        CLSCAP(e);
    }

    void SetUp() override {
        EngineWithFiles::SetUp();
        layers({{1, 10}, {5, 30}});
        pair(e.lay.GAMMA, 2, 120, 120);
        pair(e.lay.GAMMA, 3, 125, 125);
        pair(e.lay.BLOWS, 3, 40, 60);
        e.h.WTD = 50;
        e.h.Ec = 259200;
        e.h.DSTART = 3;
        e.g.DIAM = 3;
        e.g.DRATIO = 1;
    }
};

TEST_F(Decomposed, EffectiveStressAtMidLayer) {
    struct Case {
        const char* what;
        float wtd;
        bool rockAbove;
        double s;
    };
    const std::vector<Case> cases = {
        // 120 x 10 + (125 + 125)/4 x 20 = 1200 + 1250 = 2450 psf; mid-depth 20 ft.
        {"dry", 50, false, 2450},
        {"water table below mid-depth", 25, false, 2450},
        {"water table at mid-depth", 20, false, 2450},
        // (20 - 15) x 62.4 = 312: 2450 - 312 = 2138.
        {"water table above mid-depth", 15, false, 2138},
        // A rock layer has no unit weight and adds nothing: 1250.
        {"rock above", 50, true, 1250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        e.h.WTD = c.wtd;
        layers({{c.rockAbove ? 6 : 1, 10}, {5, 30}});
        pair(e.lay.GAMMA, 2, c.rockAbove ? 0 : 120, c.rockAbove ? 0 : 120);
        expectClose(midLayerStress(e, 3), c.s, "s");
    }
}

// Granular correlations, N = 50, s = 2450 psf (pa = 2115.7):
//   R = 0.2 x 50 x 2115.7 / 2450 = 8.635510
//   phi = atan((50 / (12.2 + 20.3 x 1.158009))^0.34) = atan(1.400263^0.34) = atan(1.121273)
//       = 0.842506 rad; sin phi = 0.746313
//   K0 = (1 - 0.746313) x 8.635510^0.746313 = 0.253687 x 4.997630 = 1.267834
//   fs = tan(0.631880) x 1.267834 x 2450 = 0.731997 x 1.267834 x 2450 = 2273.72 psf
//   qb = 2.1459 x 2450 x 8.635510^0.8 = 2.1459 x 2450 x 5.610870 = 29498.9 psf
TEST_F(Decomposed, ClscapHandWorkedSteps) {
    struct Case {
        const char* what;
        float dgh, wtd, bds, dratio, diam;
        double sstr, qbrow;
    };
    const std::vector<Case> cases = {
        // Step 10 ft into the layer (20 ft): N = 40 + 20 x 10/20 = 50. 2 x 3 + 10 = 16
        // is not greater than 20: the mid-layer stress 2450.
        // QBROW = 3.1416 x 9 x 29498.9 / 4 / 2000 = 104.258 tons.
        {"mid-layer stress", 10, 50, 0, 1, 3, 2273.72, 104.258},
        // 2 x 3 + 20 = 26 > 20: the walk's stress 2500 psf. R = 8.462800,
        // phi = atan(1.381700^0.34) = 0.840251, K0 = 1.252226, fs = 2283.46,
        // qb = 2.1459 x 2500 x 5.520920 = 29618.3, QBROW = 104.680.
        {"walk's stress near the proposed depth", 20, 50, 0, 1, 3, 2283.46, 104.680},
        // Water at 15 ft: s = 2138, R = 9.895700, phi = 0.857267, K0 = 1.380080,
        // fs = 2210.41, qb = 28706.1, QBROW = 101.456.
        {"water table above mid-layer", 10, 15, 0, 1, 3, 2210.41, 101.456},
        // A socket diameter 1.5 ft times DRATIO 2 is 3 ft: as the first case.
        {"socket diameter times DRATIO", 10, 50, 1.5f, 2, 3, 2273.72, 104.258},
        // No socket diameter on a 3.5 ft shaft: B = 3.5 (not DSTART 3):
        // QBROW = 3.1416 x 12.25 x 29498.9 / 4 / 2000 = 141.907.
        {"no socket diameter: the shaft's own", 10, 50, 0, 7.0f / 6.0f, 3.5f, 2273.72, 141.907},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        e.run.DGH = c.dgh;
        e.h.WTD = c.wtd;
        pair(e.lay.BDS, 3, c.bds, c.bds);
        e.g.DRATIO = c.dratio;
        e.g.DIAM = c.diam;
        step(10, 2500);
        expectClose(e.w.SSTR, c.sstr, "SSTR");
        expectClose(e.w.QBROW, c.qbrow, "QBROW");
    }
}

TEST_F(Decomposed, ClscapGuardedCases) {
    struct Case {
        const char* what;
        float blowsTop, blowsBot, gamma, sigv;
        const char* note;
    };
    const std::vector<Case> cases = {
        {"blow count 0", 0, 0, 125, 2500, "THE BLOW COUNT OF THE DECOMPOSED ROCK/GRAVEL IS 0"},
        {"negative blow count", -5, -5, 125, 2500, "THE BLOW COUNT OF THE DECOMPOSED ROCK/GRAVEL IS 0"},
        {"no effective stress", 40, 60, 0, 0, "THE EFFECTIVE VERTICAL STRESS IN THE DECOMPOSED"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetIgmDiameter(e);
        pair(e.lay.BLOWS, 3, c.blowsTop, c.blowsBot);
        pair(e.lay.GAMMA, 2, c.gamma, c.gamma);
        pair(e.lay.GAMMA, 3, c.gamma, c.gamma);
        e.run.DGH = 10;
        step(10, c.sigv);
        // Both correlations tend to 0 with N and with s.
        EXPECT_EQ(e.w.SSTR, 0.0f);
        EXPECT_EQ(e.w.QBROW, 0.0f);
        step(11, c.sigv);  // the same layer again: no second note
    }
    const std::string n = notes();
    EXPECT_NE(n.find("LAYER NO 2, STEM DIAMETER   3.00 FT: THE BLOW COUNT"), std::string::npos)
        << n;
    int blow = 0;
    for (auto p = n.find("BLOW COUNT OF"); p != std::string::npos; p = n.find("BLOW COUNT OF", p + 1))
        ++blow;
    EXPECT_EQ(blow, 2) << n;  // once per case (a diameter each), not per step
    EXPECT_NE(n.find(cases[2].note), std::string::npos) << n;
}

// ---------------------------------------------------------------- CLSSET
//
// The working below is run again by tools/handcalc/decomposed_settlement.py.

// Tip in the decomposed rock (entry 3, 10-30 ft). The walk ended at its
// bottom: DZL 20, step depth 30 ft, SIGV 3000 psf. DGH 22 ft: 2 x 3 + 22 = 28
// is not greater than 30, so s = 2450 psf (mid-layer). N = 60, B = 3 ft.
// Embedded length Ls = 22 - (top of the layer above, 0) = 22 ft, r = 7.333333.
// Correlations with N 60, s 2450: R = 10.362612, qb = 2.1459 x 2450 x 6.491947 = 34131.2 psf.
// Side resistance of the last row (QSTIP) 200 tons: Qs = 400000 lb;
//   Qult = 3.1416 x 9 x 34131.2 / 4 + 400000 = 241259 + 400000 = 641259 lb.
// nu = 0.4.
class DecomposedTip : public Decomposed {
protected:
    void SetUp() override {
        Decomposed::SetUp();
        e.ho.ITIP = 3;
        e.ho.QSTIP = 200;
        e.w.DZL = 20;
        e.w.Z = 30;
        e.w.SIGV = 3000;
        e.run.DGH = 22;
    }
};

TEST_F(DecomposedTip, ClssetHandWorkedPoints) {
    struct Case {
        const char* what;
        float elTop, elBot;  // tsf; bottom 0: from the blow count
        float dgh;
        float dzl;
        bool si;
        double p1, w1, p10, w10, p14, w14, w15;
    };
    const std::vector<Case> cases = {
        // E = 46545.4 x 60^0.82 = 1336470 psf; rho = 40/60 = 0.666667.
        // lambda = 2.6 x 2000 x 259200 / 1336470 = 1008.50;
        // zeta = ln((0.25 + 2.5 (2.5 x 0.666667 x 0.6 - 0.25)) x 2 x 7.333333)
        //      = ln(31.16667) = 3.439349;
        // muL = 2 x 7.333333 x sqrt(2 / (3.439349 x 1008.50)) = 0.352184; th = 0.338311;
        // K = 5.6 (1 + 8 x 0.338311 x 7.333333 / (2.5 x 3.1416 x 0.6 x 1008.50 x 0.352184))
        //     / (26.666667 + 4 x 3.1416 x 0.666667 x 0.338311 x 7.333333 / (3.439349 x 0.352184))
        //   = 0.129294;
        // Pt = 400000 / (1 - 0.129294 / (2.1 x cosh 0.352184 = 1.062663)) = 400000 / 0.942062
        //    = 424601 lb;
        // wt = 0.129294 x 424601 / (1336470 x 3) = 0.0136924 ft;
        // dw = 0.84 x (641259 - 424601) / (0.4 x 1336470 x 3) = 0.113479 ft.
        // Point 1: 0.00136924 ft = 0.0164308 in, 42460.1 lb = 21.2300 tons; point 10: 0.164308 in,
        // 212.300 tons; point 14: wt + dw = 0.127171 ft = 1.52605 in, 641259 lb = 320.630 tons;
        // point 15: 1.2 x 1.52605 = 1.83126 in.
        {"modulus from the blow count", 0, 0, 22, 20, false, 21.2300, 0.0164308, 212.300, 0.164308,
         320.630, 1.52605, 1.83126},
        // The walk's last step in a deeper layer (35 ft below this layer's top):
        // N and B are read at this layer's bottom, so the same curve.
        {"read within the tip layer", 0, 0, 22, 35, false, 21.2300, 0.0164308, 212.300, 0.164308,
         320.630, 1.52605, 1.83126},
        // SI: loads x 8.896 kN, movements / 3.2808 m: point 1 188.862 kN, 0.000417348 m;
        // point 15 2852.32 kN, 0.0465146 m.
        {"SI", 0, 0, 22, 20, true, 188.862, 0.000417348, 1888.62, 0.00417348, 2852.32, 0.0387635,
         0.0465146},
        // Given modulus 500 / 1000 tsf: E = 2000000 psf, rho = 750/1000 = 0.75;
        // lambda = 673.92, zeta = ln(35.75) = 3.576550, muL = 0.422484, th = 0.399021,
        // K = 0.126847, Pt = 400000 / 0.944614 = 423454 lb, wt = 0.00895229 ft, dw = 0.0762321 ft.
        {"modulus given", 500, 1000, 22, 20, false, 21.1727, 0.0107427, 211.727, 0.107427, 320.630,
         1.02221, 1.22665},
        // DGH 0: the embedded length (0 - 0) is below 0.0001 and becomes the tip
        // layer's bottom, 30 ft; r = 10: zeta = ln(42.5) = 3.749504, muL = 0.459959,
        // K = 0.119607, Pt = 421683 lb, wt = 0.0125794 ft, dw = 0.115007 ft.
        {"embedded length from the layer's bottom", 0, 0, 0, 20, false, 21.0841, 0.0150952, 210.841,
         0.150952, 320.630, 1.53103, 1.83724},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        e.h.unitCode = c.si ? "SI" : "EN";
        pair(e.lay.EL, 3, c.elTop, c.elBot);
        e.run.DGH = c.dgh;
        e.w.DZL = c.dzl;
        CLSSET(e);
        const auto& P = e.ls.PTOP[1];
        const auto& W = e.ls.WTOP[1];
        expectClose(P[1], c.p1, "PTOP 1");
        expectClose(W[1], c.w1, "WTOP 1");
        expectClose(P[10], c.p10, "PTOP 10");
        expectClose(W[10], c.w10, "WTOP 10");
        expectClose(P[14], c.p14, "PTOP 14");
        expectClose(W[14], c.w14, "WTOP 14");
        expectClose(P[15], c.p14, "PTOP 15");
        expectClose(W[15], c.w15, "WTOP 15");
        // Straight lines: point 5 halfway to point 10, point 12 halfway from 10 to 14.
        expectClose(P[5], c.p10 / 2, "PTOP 5");
        expectClose(W[5], c.w10 / 2, "WTOP 5");
        expectClose(P[12], (c.p10 + c.p14) / 2, "PTOP 12");
        expectClose(W[12], (c.w10 + c.w14) / 2, "WTOP 12");
        for (int k = 1; k <= kLsPoints; ++k) {
            EXPECT_EQ(e.ls.PTIP[1][k], 0.0f);
            EXPECT_EQ(e.ls.WTIP[1][k], 0.0f);
        }
    }
    e.units.closeAll();
    const std::string rep = readFile(dir.file("job.axo"));
    const std::string heading =
        "\n\n                      LOAD SETTLEMENT RELATIONSHIP      \n"
        "               ------------------------------------------   \n";
    int n = 0;
    for (auto p = rep.find(heading); p != std::string::npos; p = rep.find(heading, p + 1)) ++n;
    EXPECT_EQ(n, 5) << rep;
}

TEST_F(DecomposedTip, ClssetLoadNeverPassesTheTotalCapacity) {
    // Decomposed rock alone, 0-20 ft, 20 pcf, N 5: s = (20 + 20)/4 x 20 = 200 psf;
    // the walk's stress is also 200. Ls = DGH 22, r = 7.333333.
    // R = 0.2 x 5 x 2115.7 / 200 = 10.5785, qb = 2.1459 x 200 x 10.5785^0.8 = 2832.56 psf.
    // QSTIP 5000 tons: Qs = 10000000 lb, Qult = 3.1416 x 9 x 2832.56 / 4 + 1e7 = 10020023 lb.
    // E = 46545.4 x 5^0.82 = 174194 psf, rho = 1, lambda = 7737.6, zeta = ln 49.5 = 3.901973,
    // muL = 0.119372, K = 0.111794, Pt = 1e7 / 0.947142 = 10558080 lb > Qult: Pt = Qult.
    // wt = 0.111794 x 10020023 / (174194 x 3) = 2.14355 ft; dw = 0.
    layers({{5, 20}});
    pair(e.lay.GAMMA, 2, 20, 20);
    pair(e.lay.BLOWS, 2, 5, 5);
    e.ho.ITIP = 2;
    e.ho.QSTIP = 5000;
    e.w.DZL = 20;
    e.w.Z = 20;
    e.w.SIGV = 200;
    CLSSET(e);
    const auto& P = e.ls.PTOP[1];
    const auto& W = e.ls.WTOP[1];
    expectClose(P[10], 5010.011, "PTOP 10");
    expectClose(W[10], 25.7226, "WTOP 10");
    for (int k = 11; k <= 15; ++k) expectClose(P[k], 5010.011, "PTOP beyond 10");
    for (int k = 11; k <= 14; ++k) expectClose(W[k], 25.7226, "WTOP 11..14");
    expectClose(W[15], 30.8672, "WTOP 15");
    for (int k = 2; k <= kLsPoints; ++k) {
        EXPECT_GE(P[k], P[k - 1]) << k;
        EXPECT_GE(W[k], W[k - 1]) << k;
    }
}

TEST_F(DecomposedTip, ClssetGuardedCases) {
    struct Case {
        const char* what;
        float blowsTop, blowsBot, elTop, elBot, gamma, sigv;
        bool curve;  // a curve is still computed (the limiting value)
        const char* note;
    };
    const std::vector<Case> cases = {
        // N 0 at the bottom and no modulus: E = 0.
        {"no blow count or modulus", 0, 0, 0, 0, 125, 3000, false, "THE MODULUS OF THE DECOMPOSED"},
        // N 0 at the top: rho = 0 and (0.25 + 2.5 (0 - 0.25)) x 2r < 0: no logarithm.
        {"blow-count ratio 0", 0, 30, 0, 0, 125, 3000, false, "TOP/BOTTOM BLOW-COUNT RATIO"},
        // rho = (-800 + 1000)/2/1000 = 0.1: (0.25 + 2.5 (0.15 - 0.25)) x 2r = 0.
        {"modulus ratio 0.1", 40, 60, -800, 1000, 125, 3000, false, "TOP/BOTTOM MODULUS RATIO"},
        // s = 0: no base resistance (the limit), Qult = Qs, and the load at full side
        // mobilisation (Qs / 0.94 > Qs) is held at Qult: every load point ends at 200 tons.
        {"no effective stress", 40, 60, 0, 0, 0, 0, true, "THE EFFECTIVE VERTICAL STRESS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetIgmDiameter(e);
        e.ls.PTOP[1][4] = 9;  // an earlier diameter's curve
        pair(e.lay.BLOWS, 3, c.blowsTop, c.blowsBot);
        pair(e.lay.EL, 3, c.elTop, c.elBot);
        pair(e.lay.GAMMA, 2, c.gamma, c.gamma);
        pair(e.lay.GAMMA, 3, c.gamma, c.gamma);
        e.w.SIGV = c.sigv;
        CLSSET(e);
        for (int k = 1; k <= kLsPoints; ++k) {
            EXPECT_TRUE(std::isfinite(e.ls.PTOP[1][k]) && std::isfinite(e.ls.WTOP[1][k])) << k;
            if (!c.curve) {
                EXPECT_EQ(e.ls.PTOP[1][k], 0.0f) << k;
                EXPECT_EQ(e.ls.WTOP[1][k], 0.0f) << k;
            }
        }
        if (c.curve) {
            expectClose(e.ls.PTOP[1][10], 200, "PTOP 10");
            expectClose(e.ls.PTOP[1][15], 200, "PTOP 15");
        }
    }
    const std::string n = notes();
    for (const Case& c : cases) EXPECT_NE(n.find(c.note), std::string::npos) << c.what << "\n" << n;
    EXPECT_EQ(n.find("NAN"), std::string::npos);
}

}  // namespace
}  // namespace axilo
