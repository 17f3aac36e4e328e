#include "igm_cohesive.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "constants.h"
#include "runtime/format.h"
#include "state.h"

namespace axilo {

using rt::kNotes;
using rt::kReport;

namespace {

constexpr float kPa = kAtmosphereGeomaterial;
constexpr float kPi = kPiSettlement;
constexpr float kRad30 = 0.5236f;  // 30 degrees
constexpr float kMmPerFt = 12.0f * 25.4f;
constexpr float kFluidConcrete = kConcreteUnitWeight;

// A curve of points with increasing abscissas, clamped at both ends.
template <std::size_t N>
float oneWay(const std::array<float, N>& X, const std::array<float, N>& Y, float x) {
    if (x <= X[0]) return Y[0];
    for (std::size_t j = 1; j < N; ++j) {
        if (x <= X[j]) return Y[j - 1] + (Y[j] - Y[j - 1]) * (x - X[j - 1]) / (X[j] - X[j - 1]);
    }
    return Y[N - 1];
}

// A family of curves labelled by P, read at x and interpolated between the
// two curves that bracket p; a p outside the labels takes the end curve.
template <std::size_t M, std::size_t N>
float twoWay(const std::array<float, M>& P, const std::array<float, N>& X,
             const std::array<std::array<float, N>, M>& Y, float p, float x) {
    std::size_t K = 0;  // also for a p that is not a number
    if (p >= P[M - 1]) {
        K = M - 1;
    } else {
        for (std::size_t k = 0; k + 1 < M; ++k)
            if (P[k] <= p && p < P[k + 1]) K = k;
    }
    const float y1 = oneWay(X, Y[K], x);
    if (K + 1 < M && p > P[0]) {
        const float y2 = oneWay(X, Y[K + 1], x);
        return y2 - (P[K + 1] - p) * (y2 - y1) / (P[K + 1] - P[K]);
    }
    return y1;
}

// The charts of the cohesive intermediate-geomaterial (weak-rock socket) method,
// digitised point by point as the method tabulates them; each names the chart it
// stands for, so that the points can be read off it again.

// Source: the method's chart of rock-mass to intact modulus Em/Ei against RQD
// (percent), one curve for closed joints (EMRQD1) and one for open joints (EMRQD2).
constexpr std::array<float, 4> kRqd{20, 50, 70, 100};
constexpr std::array<float, 4> kEmClosed{0.05f, 0.15f, 0.7f, 1.0f};
constexpr std::array<float, 4> kEmOpen{0.05f, 0.1f, 0.3f, 0.6f};

// Source: the method's table of the jointing reduction of side resistance
// against Em/Ei (RQDTB3).
constexpr std::array<float, 6> kModRatio{0.02f, 0.05f, 0.1f, 0.3f, 0.5f, 1.0f};
constexpr std::array<float, 6> kJointing{0.3f, 0.45f, 0.55f, 0.7f, 0.8f, 1.0f};

// Source: the method's chart of the side-resistance ratio alpha of a smooth
// socket against the rock strength qu (psf), one curve per normal-stress ratio
// sn / pa = 1 .. 7 (ALPCHT).
constexpr std::array<float, 7> kAlpRatio{1, 2, 3, 4, 5, 6, 7};
constexpr std::array<float, 6> kAlpQu{10415, 20830, 41660, 62490, 83320, 104150};
constexpr std::array<std::array<float, 6>, 7> kAlpha{{
    {0.2f, 0.145f, 0.107f, 0.085f, 0.07f, 0.066f},
    {0.34f, 0.235f, 0.16f, 0.14f, 0.118f, 0.1f},
    {0.45f, 0.3f, 0.208f, 0.16f, 0.14f, 0.122f},
    {0.5f, 0.36f, 0.245f, 0.185f, 0.155f, 0.14f},
    {0.5f, 0.4f, 0.26f, 0.21f, 0.16f, 0.15f},
    {0.5f, 0.44f, 0.275f, 0.22f, 0.168f, 0.153f},
    {0.5f, 0.47f, 0.29f, 0.225f, 0.172f, 0.156f},
}};

// Source: the method's chart of the normal-stress factor M of fluid concrete
// against the slump (in), one curve per depth 0, 4, 8 and 12 m (0, 13.12,
// 26.25, 39.37 ft) (CHART2).
constexpr std::array<float, 4> kSlumpDepth{0, 13.12f, 26.25f, 39.37f};
constexpr std::array<float, 3> kSlump{5, 6.89f, 8.86f};
constexpr std::array<std::array<float, 3>, 4> kStressFactor{{
    {1.0f, 1.0f, 1.0f},
    {0.52f, 0.96f, 1.0f},
    {0.47f, 0.75f, 1.0f},
    {0.35f, 0.65f, 0.9f},
}};

// Source: the method's chart of the exponent factor n of a smooth socket
// against the strength ratio qu / pa, one curve per stiffness ratio
// 2000 Em / sn = 400 .. 4000 (CHART6).
constexpr std::array<float, 8> kStiffness{400, 500, 600, 1000, 1500, 2000, 3000, 4000};
constexpr std::array<float, 6> kStrength{5, 14, 24, 28, 36, 48};
constexpr std::array<std::array<float, 6>, 8> kExponent{{
    {0.5f, 0.5f, 0.472f, 0.458f, 0.43f, 0.4f},
    {0.5f, 0.48f, 0.42f, 0.4f, 0.36f, 0.3f},
    {0.5f, 0.45f, 0.375f, 0.345f, 0.29f, 0.21f},
    {0.46f, 0.38f, 0.29f, 0.26f, 0.18f, 0.08f},
    {0.42f, 0.35f, 0.255f, 0.22f, 0.15f, 0.05f},
    {0.405f, 0.375f, 0.145f, 0.11f, 0.04f, 0.018f},
    {0.4f, 0.24f, 0.075f, 0.0f, 0.0f, 0.0f},
    {0.4f, 0.22f, 0.0f, 0.0f, 0.0f, 0.0f},
}};

bool rough(int icond) { return icond == 1 || icond == 3; }
bool smooth(int icond) { return icond == 2 || icond == 4; }
bool closedJoints(int icond) { return icond == 1 || icond == 2; }

float slumpInches(const Engine& e, float slump) { return e.h.si() ? slump * kInPerMExact : slump; }

// Movement ratio of load-settlement point k (1..15): movement / socket diameter.
float movementRatio(int k) {
    if (k <= 12) return 0.00009f * std::pow(1.5f, static_cast<float>(k - 1));
    return k == 13 ? 0.0125f : (k == 14 ? 0.025f : 0.05f);
}

void noteFaults(Engine& e, int layer, unsigned faults) {
    static const struct {
        unsigned bit;
        const char* text;
    } kFaultNotes[] = {
        {kIgmStrength,
         "THE COMPRESSIVE STRENGTH OF THE ROCK (QUR) IS 0 OR LESS: NO SIDE OR BASE RESISTANCE IS TAKEN"},
        {kIgmModulus,
         "THE ROCK-MASS MODULUS (FROM EL AND RQD) IS 0 OR LESS: NO BASE RESISTANCE, AND NO SIDE "
         "RESISTANCE BUT ON A SMOOTH WALL, IS TAKEN"},
        {kIgmGamma,
         "GAMMA OF THE SOCKET MODEL IS 0 (LONG SOCKET, SOFT ROCK MASS): THE SIDE RESISTANCE IS TAKEN "
         "FULLY MOBILISED AND THE BASE RESISTANCE AS 0"},
        {kIgmGammaNegative,
         "GAMMA OF THE SOCKET MODEL IS NEGATIVE (LONG SOCKET, SOFT ROCK MASS): NO SIDE RESISTANCE IS "
         "MOBILISED ON A ROUGH WALL AND THE BASE RESISTANCE IS TAKEN AS 0"},
        {kIgmFaa,
         "THE APPARENT UNIT SIDE RESISTANCE (FROM QUR, FRINT AND RQD) IS 0 OR LESS: NO SIDE RESISTANCE "
         "IS TAKEN"},
        {kIgmExponent,
         "THE NORMAL STRESS OF THE FLUID CONCRETE EXCEEDS THE ROCK STRENGTH: THE EXPONENT FACTOR N IS "
         "TAKEN AS 1"},
    };
    for (const auto& n : kFaultNotes)
        if (faults & n.bit) igmNote(e, layer, n.bit, n.text);
}

constexpr unsigned kIgmResult = 1u << 6;

}  // namespace

// ---------------------------------------------------------------- state

void resetIgmDiameter(Engine& e) { e.igm = IgmState{}; }

float socketDiameter(const Engine& e, float bds) {
    const float b = bds * e.g.DRATIO;
    return b >= 0.001f ? b : e.g.DIAM;
}

void resetModulusMean(Engine& e) {
    e.igm.ELSUM = 0.0f;
    e.igm.ELCOUNT = 0;
}

void igmNote(Engine& e, int layer, unsigned bit, const std::string& text) {
    if (layer < 1 || layer > kMaxEntries) return;
    if (e.igm.noted[layer] & bit) return;
    e.igm.noted[layer] |= bit;
    const bool si = e.h.si();
    e.units.write({kNotes, kReport},
                  rt::Line()
                      .x(5)
                      .a("WARNING: LAYER NO " + std::to_string(layer - 1) + ", STEM DIAMETER")
                      .f(7, 2, si ? e.g.DIAM / kFtPerM : e.g.DIAM)
                      .a(si ? " M: " : " FT: ")
                      .a(text)
                      .str());
}

float layerValueAt(const Engine& e, int k, float z, const TopBottom& item) {
    const float thick = e.w.DEPTH[k] - e.w.TOPD[k];
    if (!(thick > 0.0f)) return item.top[k];
    return item.top[k] + (item.bot[k] - item.top[k]) * z / thick;
}

// ---------------------------------------------------------------- charts

float EMRQD1(float rqd) { return oneWay(kRqd, kEmClosed, rqd); }
float EMRQD2(float rqd) { return oneWay(kRqd, kEmOpen, rqd); }
float RQDTB3(float modulusRatio) { return oneWay(kModRatio, kJointing, modulusRatio); }
float ALPCHT(float stressRatio, float qu) {
    return twoWay(kAlpRatio, kAlpQu, kAlpha, stressRatio, qu);
}
float CHART2(float slumpIn, float depthFt) {
    return twoWay(kSlumpDepth, kSlump, kStressFactor, depthFt, slumpIn);
}
float CHART6(float stiffnessRatio, float strengthRatio) {
    return twoWay(kStiffness, kStrength, kExponent, stiffnessRatio, strengthRatio);
}

// ---------------------------------------------------------------- socket model

SocketResult socketModel(const SocketInput& in) {
    SocketResult r;
    // Normal stress of the fluid concrete, from no deeper than 40 ft.
    const float zc = std::max(0.0f, std::min(in.zc, 40.0f));
    r.sn = kFluidConcrete * CHART2(in.slump, zc) * zc;

    const float fa = rough(in.icond) ? 0.5f * in.qu
                                     : ALPCHT(r.sn / kPa, in.qu) * in.qu *
                                           std::tan(in.frint * kPi / 180.0f) / std::tan(kRad30);
    const float ratio = closedJoints(in.icond) ? EMRQD1(in.rqd) : EMRQD2(in.rqd);
    r.faa = fa * RQDTB3(ratio);
    r.Em = ratio * in.Ei;

    if (!(in.qu > 0.0f)) {
        r.faults |= kIgmStrength;
        return r;
    }
    if (!(r.Em > 0.0f) || !(in.Ec > 0.0f)) {
        r.faults |= kIgmModulus;
        return r;
    }
    if (!(in.L > 0.0f) || !(in.B > 0.0f)) {
        r.faults |= kIgmLength;
        return r;
    }

    if (rough(in.icond)) {
        r.n = r.sn / in.qu;
    } else {
        // No normal stress is an unbounded stiffness ratio: the last curve.
        const float stiff = r.sn > 0.0f ? 2000.0f * r.Em / r.sn : std::numeric_limits<float>::max();
        r.n = CHART6(stiff, in.qu / kPa);
    }
    // Above 1 the side factor below has a pole; at 1 it is min(X, 1).
    if (r.n > 1.0f) {
        r.n = 1.0f;
        r.faults |= kIgmExponent;
    }

    const float ratioL = in.L / in.B;
    const float root = std::sqrt(ratioL);
    const float s = std::log10(in.Ec / r.Em);
    r.Omega = 1.14f * root - 0.05f * (root - 1.0f) * s - 0.44f;
    r.Gamma = 0.37f * root - 0.15f * (root - 1.0f) * s + 0.13f;

    // Side factor. Gamma -> 0 makes X unbounded, so the side tends to full
    // mobilisation (Kf -> 1). A negative Gamma (a long socket in a soft mass)
    // makes X negative: nothing is mobilised, since side resistance is never
    // negative.
    if (!(r.faa > 0.0f)) {
        r.faults |= kIgmFaa;
    } else if (std::fabs(r.Gamma) < 1e-6f) {
        r.faults |= kIgmGamma;
        r.Kf = 1.0f;
    } else if (r.Gamma < 0.0f) {
        r.faults |= kIgmGammaNegative;
        r.Kf = 0.0f;
    } else {
        r.X = 2000.0f * r.Em * r.Omega / (kPi * in.L * r.Gamma * r.faa) * in.w;
        if (!std::isfinite(r.X) || r.X > 1e30f) {
            r.Kf = 1.0f;
        } else if (r.X > r.n) {
            r.Kf = r.n + (r.X - r.n) * (1.0f - r.n) / (r.X - 2.0f * r.n + 1.0f);
        } else {
            r.Kf = r.X;
        }
        r.Kf = std::max(r.Kf, 0.0f);  // side resistance is never negative
    }
    r.fs = r.faa > 0.0f ? r.faa * r.Kf : 0.0f;

    // Base. A bracket below zero (a long socket, where sqrt(L/B) < Omega)
    // means no base stiffness.
    if (r.Gamma > 0.0f) {
        const float Ek = kKPaPerTsf * r.Em;
        const float Lmm = kMmPerFt * in.L;
        const float bracket = 200.0f * (root - r.Omega) * (1.0f + ratioL) / (kPi * Lmm * r.Gamma);
        if (bracket > 0.0f)
            r.C = 0.0134f * Ek * ratioL / (ratioL + 1.0f) * std::pow(bracket, 0.67f);
    }
    if (r.C > 0.0f && in.w > 0.0f) {
        r.qb = r.C * std::pow(kMmPerFt * in.w, 0.67f) * kPsfPerKPaChart;
        r.qb = std::min(r.qb, 2.5f * in.qu);
    }
    return r;
}

WeakRockSocket weakRockSocket(const Engine& e, int k, float za) {
    WeakRockSocket s;
    bool started = false;
    for (int j = 2; j <= lastEntry(e); ++j) {
        if (e.lay.KSOIL[j] != 6) continue;
        if (!started) {
            s.top = e.w.TOPD[j];
            started = true;
        }
        // The step's own layer ends the search even when the step lies a
        // little below its bottom.
        if (e.w.DEPTH[j] >= za || j == k) {
            s.length = std::max(za - s.top, socketDiameter(e, e.lay.BDS.bot[j]));
            s.found = true;
            return s;
        }
    }
    return s;
}

// ---------------------------------------------------------------- IGMCAP

void IGMCAP(Engine& e) {
    Walk& w = e.w;
    const Layers& L = e.lay;
    const int k = w.ILAY;
    w.SSTR = 0.0f;
    w.QBROW = 0.0f;
    if (k < 2 || k > lastEntry(e)) return;

    const float z = w.DZL;
    const WeakRockSocket sock = weakRockSocket(e, k, w.TOPD[k] + z);
    float length = sock.found ? sock.length : e.igm.LPREV;
    if (length < 0.0f) length = 1.0f;
    e.igm.LPREV = length;

    const float el = layerValueAt(e, k, z, L.EL);
    e.igm.ELSUM += el;
    ++e.igm.ELCOUNT;

    SocketInput in;
    in.qu = layerValueAt(e, k, z, L.QUR);
    in.slump = slumpInches(e, layerValueAt(e, k, z, L.SLUMP));
    in.frint = layerValueAt(e, k, z, L.FRINT);
    in.rqd = layerValueAt(e, k, z, L.RQD);
    in.icond = L.ICONDtop[k];
    in.Ei = e.igm.ELSUM / static_cast<float>(e.igm.ELCOUNT);
    in.Ec = e.h.Ec;
    in.B = socketDiameter(e, layerValueAt(e, k, z, L.BDS));
    in.L = length;
    in.zc = (e.run.DGH + sock.top) / 2.0f;
    in.w = 0.05f * in.B;

    const SocketResult r = socketModel(in);
    if (r.faults & kIgmLength)
        igmNote(e, k, kIgmLength,
                "THE WEAK-ROCK SOCKET LENGTH IS 0 OR LESS: NO SIDE OR BASE RESISTANCE IS TAKEN");
    noteFaults(e, k, r.faults);

    // A smooth wall takes the apparent unit side resistance whatever the
    // mobilisation, once the socket itself can be evaluated.
    const bool undefined = (r.faults & (kIgmStrength | kIgmLength)) != 0;
    w.SSTR = smooth(in.icond) && !undefined ? std::max(r.faa, 0.0f) : r.fs;
    w.QBROW = in.B * r.qb * in.B * kQuarterPi / kLbPerTon;
    if (!std::isfinite(w.SSTR) || !std::isfinite(w.QBROW)) {
        igmNote(e, k, kIgmResult, "THE SOCKET MODEL GIVES NO FINITE RESISTANCE: NONE IS TAKEN");
        w.SSTR = 0.0f;
        w.QBROW = 0.0f;
    }
}

// ---------------------------------------------------------------- IGMSET

void IGMSET(Engine& e) {
    LsStore& ls = e.ls;
    clearCurve(ls, 1);
    resetModulusMean(e);

    const Layers& L = e.lay;
    const Walk& w = e.w;
    const int t = e.ho.ITIP;
    int j0 = 0;
    for (int j = 2; j <= lastEntry(e); ++j) {
        if (L.KSOIL[j] == 6) {
            j0 = j;
            break;
        }
    }
    if (t < 2 || t > lastEntry(e) || j0 == 0) {
        loadSettlementHeading(e);
        return;
    }

    const float DGH = e.run.DGH;
    const float Dt = w.TOPD[j0];
    const float Ls = DGH - Dt;
    // Values at DGH, read within the tip layer.
    const float thick = std::max(w.DEPTH[t] - w.TOPD[t], 0.0f);
    const float Zr = std::max(0.0f, std::min(DGH - w.TOPD[t], thick));

    if (!(Ls > 0.0f)) {
        igmNote(e, t, kIgmLength,
                "THE WEAK-ROCK SOCKET LENGTH (PROPOSED DEPTH LESS THE DEPTH OF THE WEAK ROCK) IS 0 "
                "OR LESS: NO LOAD-SETTLEMENT CURVE IS COMPUTED");
        loadSettlementHeading(e);
        return;
    }

    SocketInput in;
    in.qu = layerValueAt(e, t, Zr, L.QUR);
    in.slump = slumpInches(e, layerValueAt(e, t, Zr, L.SLUMP));
    in.frint = layerValueAt(e, t, Zr, L.FRINT);
    in.rqd = layerValueAt(e, t, Zr, L.RQD);
    in.icond = L.ICONDtop[t];
    in.Ec = e.h.Ec;
    in.B = socketDiameter(e, layerValueAt(e, t, Zr, L.BDS));
    in.L = Ls;
    in.zc = (DGH + Dt) / 2.0f;
    const float el = layerValueAt(e, t, Zr, L.EL);

    unsigned faults = 0;
    for (int k = 1; k <= kLsPoints; ++k) {
        in.w = in.B * movementRatio(k);
        ls.WTOP[1][k] = in.w;
        e.igm.ELSUM += el;
        ++e.igm.ELCOUNT;
        in.Ei = e.igm.ELSUM / static_cast<float>(e.igm.ELCOUNT);
        const SocketResult r = socketModel(in);
        faults |= r.faults;
        const float Qs =
            std::min(2000.0f * w.QS6TOP + kPi * in.B * Ls * r.fs, 2000.0f * e.ho.QSTIP);
        const float Qb = kPi * in.B * in.B * r.qb / 4.0f;
        ls.PTOP[1][k] = (Qs + Qb) / 2000.0f;
    }
    noteFaults(e, t, faults);

    loadSettlementHeading(e);

    // Add the elastic shortening of the shaft above the weak rock.
    const float Ab = in.B * in.B * kQuarterPi * kSqInPerSqFt;  // sq in
    const float E = e.h.Ec * 2000.0f / 144.0f;        // lb/sq in
    const bool si = e.h.si();
    for (int k = 1; k <= kLsPoints; ++k) {
        const float wk = ls.WTOP[1][k];
        if (!(wk > 0.0f)) continue;
        const float shortening = ls.PTOP[1][k] * 2000.0f * Dt * 12.0f / E / Ab;  // in
        ls.WTOP[1][k] = reportLength(si, wk) + (si ? shortening * kMPerIn : shortening);
        ls.PTOP[1][k] = reportLoad(si, ls.PTOP[1][k]);
    }
    if (!keepFiniteCurve(ls))
        igmNote(e, t, kIgmResult, "THE SOCKET MODEL GIVES NO FINITE LOAD-SETTLEMENT CURVE: NONE IS SHOWN");
}

}  // namespace axilo
