/*
 * Works out the side and base resistance of decomposed rock or gravel at each walk step, and the
 * load-settlement curve of a shaft whose tip is in such a layer. CLSCAP reads the blow count and
 * socket diameter at the step's DZL and writes SSTR and QBROW. CLSSET uses the tip layer ITIP and
 * the last-row side resistance QSTIP to fill curve 1 of the store. Both start from the mid-layer
 * effective stress, use SIGV instead when the step lies shallower than DGH plus two socket
 * diameters, and share granularCorrelations. Each fault is noted once per layer through igmNote.
 */
#include "igm_cohesionless.h"

#include <algorithm>
#include <cmath>

#include "constants.h"
#include "igm_cohesive.h"
#include "state.h"

namespace axilo {

namespace {

constexpr float kPa = kAtmosphereGeomaterial;
constexpr float kPi = kPiSettlement;
constexpr float kNu = 0.4f;  // Poisson's ratio of the material

// The negated comparisons also reject NaN. The blow count is checked first, so a call where both
// values fail notes only the blow count.
bool noteInput(Engine& e, int layer, float N, float s) {
    if (!(N > 0.0f)) {
        igmNote(e, layer, kClsBlowCount,
                "THE BLOW COUNT OF THE DECOMPOSED ROCK/GRAVEL IS 0 OR LESS: NO SIDE OR BASE "
                "RESISTANCE IS TAKEN");
        return false;
    }
    if (!(s > 0.0f)) {
        igmNote(e, layer, kClsStress,
                "THE EFFECTIVE VERTICAL STRESS IN THE DECOMPOSED ROCK/GRAVEL IS 0 OR LESS: NO SIDE "
                "OR BASE RESISTANCE IS TAKEN");
        return false;
    }
    return true;
}

}  // namespace

// Entry 1 is skipped. Each layer above k adds the mean of its top and bottom unit weights times
// its thickness. Layer k adds a quarter of top plus bottom times its thickness, which is half its
// weight; for example, 10 ft with 120 and 130 adds 625 psf. Pore pressure is subtracted only when
// the water table is at or above mid-depth.
float midLayerStress(const Engine& e, int k) {
    const Layers& L = e.lay;
    const Walk& w = e.w;
    float sum = 0.0f;
    for (int j = 2; j < k; ++j)
        sum += (L.GAMMA.top[j] + L.GAMMA.bot[j]) / 2.0f * (w.DEPTH[j] - w.TOPD[j]);
    const float thick = w.DEPTH[k] - w.TOPD[k];
    sum += (L.GAMMA.top[k] + L.GAMMA.bot[k]) / 4.0f * thick;
    const float zm = w.DEPTH[k] - thick / 2.0f;
    const float u = e.h.WTD <= zm ? (zm - e.h.WTD) * kWaterUnitWeight : 0.0f;
    return sum - u;
}

// For N = 20 and s equal to kPa: R = 4, and phi = atan((20/32.5)^0.34), which is about 0.70 rad.
Granular granularCorrelations(float N, float s) {
    Granular g;
    g.R = 0.2f * N * kPa / s;
    g.phi = std::atan(std::pow(N / (12.2f + 20.3f * s / kPa), 0.34f));
    const float sinphi = std::sin(g.phi);
    g.K0 = (1.0f - sinphi) * std::pow(g.R, sinphi);
    g.fs = std::tan(0.75f * g.phi) * g.K0 * s;
    g.qb = 2.1459f * s * std::pow(g.R, 0.8f);
    return g;
}

void CLSCAP(Engine& e) {
    Walk& w = e.w;
    const int k = w.ILAY;
    w.SSTR = 0.0f;
    w.QBROW = 0.0f;
    if (k < 2 || k > lastEntry(e)) return;

    float s = midLayerStress(e, k);
    const float N = layerValueAt(e, k, w.DZL, e.lay.BLOWS);
    const float B = socketDiameter(e, layerValueAt(e, k, w.DZL, e.lay.BDS));
    // Near the tip the walk's own vertical stress at Z takes the place of the mid-layer value.
    if (2.0f * B + e.run.DGH > w.Z) s = w.SIGV;
    // Both correlations tend to zero as N or s does.
    if (!noteInput(e, k, N, s)) return;

    const Granular g = granularCorrelations(N, s);
    w.SSTR = g.fs;
    // Base area times the unit base resistance in psf, divided by 2000 to give tons.
    w.QBROW = kPi * B * B * g.qb / 4.0f / 2000.0f;
    if (!std::isfinite(w.SSTR) || !std::isfinite(w.QBROW)) {
        igmNote(e, k, kClsResult,
                "THE DECOMPOSED ROCK/GRAVEL GIVES NO FINITE RESISTANCE: NONE IS TAKEN");
        w.SSTR = 0.0f;
        w.QBROW = 0.0f;
    }
}

void CLSSET(Engine& e) {
    LsStore& ls = e.ls;
    clearCurve(ls, 1);

    const Layers& L = e.lay;
    const Walk& w = e.w;
    const Header& h = e.h;
    const int t = e.ho.ITIP;
    if (t < 2 || t > lastEntry(e)) {
        loadSettlementHeading(e);
        return;
    }

    float s = midLayerStress(e, t);
    // The walk's last step may lie in a deeper layer: read within the tip layer.
    const float thick = std::max(w.DEPTH[t] - w.TOPD[t], 0.0f);
    const float zt = std::max(0.0f, std::min(w.DZL, thick));
    const float N = layerValueAt(e, t, zt, L.BLOWS);
    const float B = socketDiameter(e, layerValueAt(e, t, zt, L.BDS));

    // EL is in tsf, so 2000 converts it to psf. rho is the mean modulus over the bottom modulus.
    const bool modulusGiven = L.EL.bot[t] > 0.001f;
    float E = 0.0f;
    float rho = 0.0f;
    if (modulusGiven) {
        E = L.EL.bot[t] * 2000.0f;
        rho = (L.EL.top[t] + L.EL.bot[t]) / 2.0f / L.EL.bot[t];
    }
    if (2.0f * B + e.run.DGH > w.Z) s = w.SIGV;

    // Embedded length is measured from the bottom of the entry above the tip to DGH. When that
    // comes out nearly zero or negative, the tip layer's bottom depth is used.
    float Ls = e.run.DGH - (t > 2 ? w.TOPD[t - 1] : 0.0f);
    if (Ls < 0.0001f) Ls = w.DEPTH[t];

    // No base resistance where the correlations have no value (their limit).
    const float qb = noteInput(e, t, N, s) ? granularCorrelations(N, s).qb : 0.0f;
    const float r = Ls / B;

    if (!modulusGiven) {
        // Without EL, rho becomes 0 when the bottom blow count is 0. That can leave arg
        // non-positive and lead to the ratio note below.
        E = 46545.4f * (N > 0.0f ? std::pow(N, 0.82f) : 0.0f);
        rho = L.BLOWS.bot[t] != 0.0f ? L.BLOWS.top[t] / L.BLOWS.bot[t] : 0.0f;
    }
    auto noCurve = [&](unsigned bit, const char* text) {
        igmNote(e, t, bit, text);
        loadSettlementHeading(e);
    };
    if (!(E > 0.0f)) {
        return noCurve(
            kClsModulus,
            "THE MODULUS OF THE DECOMPOSED ROCK/GRAVEL (EL, OR FROM THE BLOW COUNT) IS 0 OR "
            "LESS: NO LOAD-SETTLEMENT CURVE IS COMPUTED");
    }

    const float lambda = 2.6f * 2000.0f * h.Ec / E;
    const float arg = (0.25f + 2.5f * (2.5f * rho * (1.0f - kNu) - 0.25f)) * 2.0f * r;
    // A non-positive arg gives zeta 0, so no curve is computed.
    const float zeta = arg > 0.0f ? std::log(arg) : 0.0f;
    if (!(zeta > 0.0f) || !(lambda > 0.0f)) {
        return noCurve(
            kClsRatio,
            modulusGiven
                ? "THE TOP/BOTTOM MODULUS RATIO (EL) LEAVES THE SOIL-SHAFT STIFFNESS FACTOR "
                  "UNDEFINED: NO LOAD-SETTLEMENT CURVE IS COMPUTED"
                : "THE TOP/BOTTOM BLOW-COUNT RATIO LEAVES THE SOIL-SHAFT STIFFNESS FACTOR "
                  "UNDEFINED: NO LOAD-SETTLEMENT CURVE IS COMPUTED");
    }
    const float muL = 2.0f * r * std::sqrt(2.0f / (zeta * lambda));
    const float th = std::tanh(muL);

    const float K = 4.0f * (1.0f + kNu) *
                    (1.0f + 8.0f * th * r / (2.5f * kPi * (1.0f - kNu) * lambda * muL)) /
                    (16.0f / (1.0f - kNu) + 4.0f * kPi * rho * th * r / (zeta * muL));

    const float Qs = 2000.0f * e.ho.QSTIP;  // side resistance of the last row
    const float Qult = kPi * B * B * qb / 4.0f + Qs;
    // The load at full side mobilisation never passes the total capacity.
    const float denom = 1.0f - K / (2.5f * (1.0f - kNu) * (1.0f + kNu) * std::cosh(muL));
    // A non-positive denominator takes the load straight to Qult.
    float Pt = denom > 0.0f ? Qs / denom : Qult;
    Pt = std::min(Pt, Qult);
    const float wt = K * Pt / (E * B);
    const float dw = (1.0f - kNu) * (1.0f + kNu) * (Qult - Pt) / (0.4f * E * B);

    // Points 1 to 10 rise linearly to (wt, Pt); for example, wt = 0.01 ft and Pt = 40000 lb put
    // point 5 at 0.005 ft and 10 tons. Points 11 to 14 add quarter steps of dw and Qult − Pt, and
    // point 15 has 20% more movement at the same load.
    for (int k = 1; k <= 10; ++k) {
        ls.WTOP[1][k] = static_cast<float>(k) * wt / 10.0f;
        ls.PTOP[1][k] = static_cast<float>(k) * Pt / 10.0f / 2000.0f;
    }
    for (int k = 11; k <= 14; ++k) {
        const float f = static_cast<float>(k - 10);
        ls.WTOP[1][k] = wt + f * dw / 4.0f;
        ls.PTOP[1][k] = Pt / 2000.0f + f * (Qult - Pt) / 4.0f / 2000.0f;
    }
    ls.WTOP[1][15] = 1.2f * (wt + dw);
    ls.PTOP[1][15] = ls.PTOP[1][14];

    loadSettlementHeading(e);

    // Units are converted before the finiteness check, so a curve that fails the check produces a
    // note.
    curveToReportUnits(ls, h.si(), true);
    if (!keepFiniteCurve(ls))
        igmNote(e, t, kClsResult,
                "THE DECOMPOSED ROCK/GRAVEL GIVES NO FINITE LOAD-SETTLEMENT CURVE: NONE IS SHOWN");
}

}  // namespace axilo
