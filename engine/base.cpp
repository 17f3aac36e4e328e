#include "base.h"

#include <algorithm>
#include <cmath>

#include "constants.h"
#include "state.h"

namespace axilo {

namespace {

bool uplift(const Engine& e) { return e.h.LOADDIR == 2; }

// Depth of the current step: its distance into the layer plus the layer top.
float stepDepth(const Engine& e) { return e.w.DZL + e.w.TOPD[e.w.ILAY]; }

}  // namespace

void QBCLAY(Engine& e) {
    const Layers& L = e.lay;
    const Geometry& g = e.g;
    const int i = e.w.ILAY;
    const float nc = stepValue(e, e.co.NC);
    const float cu = (L.CU.top[i] > kNotGiven || L.CU.bot[i] > kNotGiven) ? stepValue(e, L.CU) / 2000.0f
                                                                   : stepValue(e, L.BLOWS) / 10.0f;
    // Reduction for large bases.
    float fr = 1.0f;
    if (g.DBASE > 6.25f) {
        const float b = bounded(0.45f * std::sqrt(std::max(0.0f, 2.0f * cu)), 0.5f, 1.5f);
        const float a = std::min(0.0071f + 0.0021f * stepDepth(e) / g.DBASE, 0.015f);
        fr = std::min(2.5f / (a * 12.0f * g.DBASE + 2.5f * b), 1.0f);
    }
    float q = cu * nc;
    if (L.KSOIL[i] == 2) q = std::min(q, 40.0f);  // clay shale has no upper limit
    e.w.QBROW = g.ABASE * q * fr;
}

void QBROCK(Engine& e) {
    const Layers& L = e.lay;
    const Geometry& g = e.g;
    const float td = stepValue(e, L.DISCT);
    const float s = stepValueNotBelowEnds(e, L.CS);
    const float qu = stepValueNotBelowEnds(e, L.QUR);
    float bs = g.DRATIO * stepValueNotBelowEnds(e, L.BDS);
    // No socket diameter: the socket is the stem, as for side resistance.
    if (kPiGeometry * bs < 0.001f) bs = g.DIAM;
    // The walk refuses a spacing that is not positive; nothing here divides by it.
    if (!(s > 0.0f) || !(bs > 0.0f)) {
        e.w.QBROW = 0.0f;
        return;
    }
    const float ksp = (3.0f + s / bs) / (10.0f * std::sqrt(std::max(1.0f, 1.0f + 300.0f * td / s)));
    e.w.QBROW = 3.0f * (qu / 2000.0f) * ksp * bs * bs * kQuarterPi;
}

void QBSAND(Engine& e) {
    const Geometry& g = e.g;
    const Walk& w = e.w;
    const int i = w.ILAY;
    // A friction angle of 30 degrees or less gives no base resistance: a token
    // value that the large-base factor leaves alone but the shallow one scales.
    bool none = false;
    float q = 0.0f;
    if (e.co.PHI.bot[i] <= kNotGiven) {
        const float n = w.BLOW;
        q = n < 75.0f ? std::min(0.6f * n, 45.0f) : 45.0f;
    } else {
        const float phi = w.PHI * kDegPerRad;
        if (phi <= 30.0f)
            none = true;
        else if (phi <= 36.0f)
            q = 2.667f * (phi - 30.0f);
        else if (phi <= 41.0f)
            q = 16.0f + 4.8f * (phi - 36.0f);
        else
            q = 40.0f;
    }
    float qb = none ? 1e-5f : g.ABASE * q;
    const bool reductions = e.h.SANDTIP == 1 && g.DBASE > 0.0f;
    if (reductions && !none && g.DBASE > 4.17f) qb *= 50.0f / (12.0f * g.DBASE);  // base diameter in inches
    const float z = stepDepth(e);
    if (reductions && z < 10.0f * g.DBASE) qb *= z / (10.0f * g.DBASE);
    e.w.QBROW = qb;
}

void baseOfStep(Engine& e) {
    Walk& w = e.w;
    const int type = e.lay.KSOIL[w.ILAY];
    switch (type) {
    case 2: case 3: QBCLAY(e); break;
    case 4: case 7: QBROCK(e); break;
    case 1: case 8: case 9: QBSAND(e); break;
    default: break;
    }
    // Strong rock taken for side or base carries no base below 1000 lb/sq in.
    if (type == 4 && w.QU <= 144000.0f) w.QBROW = 0.0f;
    if (type == 4 || type == 7) w.rockFlag = 0;

    const float qmax = stepValue(e, e.lay.QBMAX) / 2000.0f;
    const float area = e.g.ABASE;
    if (qmax < -1e-6f) w.QBROW = std::fabs(qmax) * area;  // a negative maximum sets the value
    if (qmax * area < w.QBROW) w.QBROW = std::fabs(qmax) * area;
    if (uplift(e)) w.QBROW = 0.0f;
}

float baseZoneAverage(const Engine& e, int J) {
    const Walk& w = e.w;
    const Geometry& g = e.g;
    const int m0 = static_cast<int>(g.HBELL + g.BS) + J + 1;  // one foot below the tip
    if (m0 < 1 || m0 > kMaxRows) return 0.0f;
    if (g.DIAM < 1.0f) return w.QB[m0];

    // Weights rise from 0 at the tip to 0.6 one base diameter below it, then fall.
    const int n = g.NBZONE;
    float sumW = 0.0f, sumWV = 0.0f;
    float lastRockQB = w.QB[m0];
    for (int k = 0; k < n && m0 + k <= kMaxRows; ++k) {
        const int m = m0 + k;
        const float x = static_cast<float>(k) / static_cast<float>(n);
        const float weight = x <= 0.5f ? 0.6f * x / 0.5f : 0.6f * (2.0f - x) / 1.5f;
        // A zone that starts above the rock does not take the rock's strength.
        float v = w.QB[m];
        if (w.ROCK[m0] == 1 && w.ROCK[m] == 0) v = lastRockQB;
        if (w.ROCK[m] == 1) lastRockQB = w.QB[m];
        sumW += weight;
        sumWV += weight * v;
    }
    return sumW > 0.0f ? sumWV / sumW : w.QB[m0];
}

float shaftWeight(const Engine& e, int J) {
    if (J < 1 || J > kMaxRows) return 0.0f;
    const float length = static_cast<float>(J);
    const float diam = e.g.DIAM;
    // Concrete weight less the water the stem (not the bell) displaces.
    const float weight = e.w.V[J] * 27.0f * kConcreteUnitWeight / kLbPerTon;
    const float buoyancy =
        length > e.h.WTD ? (length - e.h.WTD) * kWaterTonsPerCuFt * diam * diam * kQuarterPi : 0.0f;
    return weight - buoyancy;
}

}  // namespace axilo
