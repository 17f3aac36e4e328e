#include "rocksocket.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string_view>

#include "constants.h"
#include "runtime/format.h"
#include "state.h"
#include "walk.h"

namespace axilo {

namespace {

// The charts of the rock-socket settlement method, digitised point by point as
// the method tabulates them.

// Source: the method's chart of rock-mass to intact modulus Em / Ei against
// RQD (percent); 1.0 at 100 and above, 0.1 at 0 and below.
constexpr std::array<float, 12> kRqdPoints{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 95, 100};
constexpr std::array<float, 12> kModulusRatio{0.1f,  0.105f, 0.11f, 0.12f, 0.13f, 0.14f,
                                              0.17f, 0.2f,   0.47f, 0.73f, 0.85f, 1.0f};

// Source: the method's chart of the settlement influence factor of an elastic
// socket against its slenderness (socket length / diameter), one curve per
// modulus ratio Ec / Em = 10, 50, 100, 5000.
constexpr std::array<float, 10> kSlenderness{0, 1, 2, 4, 5, 6, 8, 10, 12, 20};
constexpr std::array<float, 4> kCurveRatio{10, 50, 100, 5000};
constexpr std::array<std::array<float, 10>, 4> kInfluence{{
    {1.1f, 0.5f, 0.44f, 0.395f, 0.385f, 0.375f, 0.373f, 0.37f, 0.367f, 0.365f},
    {1.1f, 0.45f, 0.35f, 0.28f, 0.26f, 0.24f, 0.23f, 0.215f, 0.205f, 0.2f},
    {1.1f, 0.43f, 0.34f, 0.255f, 0.235f, 0.21f, 0.19f, 0.18f, 0.16f, 0.155f},
    {1.1f, 0.4f, 0.33f, 0.23f, 0.21f, 0.19f, 0.16f, 0.13f, 0.11f, 0.085f},
}};
// Below the first curve a slender socket takes this value, not the curve's own end.
constexpr float kSlenderLowRatio = 0.385f;

// Source: the method's normalised side load-transfer curves of the soil above
// the socket: mobilised fraction of the ultimate side resistance against
// movement / stem diameter at 0, 0.001, ..., 0.02, for sand and for clay, curve
// A for the first pass and B for the second: [sand, clay][A, B].
using SideCurve = std::array<float, 21>;
constexpr float kSideStep = 0.001f;
constexpr std::array<std::array<SideCurve, 2>, 2> kSide{{
    {{
        {0, 0.22f, 0.4f, 0.54f, 0.67f, 0.74f, 0.82f, 0.87f, 0.9f, 0.92f, 0.93f, 0.93f, 0.93f,
         0.93f, 0.92f, 0.92f, 0.92f, 0.91f, 0.91f, 0.9f, 0.9f},
        {0, 0.45f, 0.76f, 0.9f, 0.95f, 0.98f, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    }},
    {{
        {0, 0.29f, 0.52f, 0.7f, 0.78f, 0.84f, 0.87f, 0.89f, 0.89f, 0.88f, 0.87f, 0.86f, 0.85f,
         0.84f, 0.83f, 0.82f, 0.8f, 0.78f, 0.77f, 0.76f, 0.75f},
        {0, 0.74f, 0.92f, 0.97f, 1.0f, 1.01f, 1.02f, 1.02f, 1.02f, 1.01f, 1.01f, 1.0f, 1.0f, 0.99f,
         0.98f, 0.97f, 0.96f, 0.95f, 0.94f, 0.93f, 0.92f},
    }},
}};

// Linear reading of a tabulated curve; the end values hold beyond its ends.
template <std::size_t N>
float readCurve(const std::array<float, N>& xs, const std::array<float, N>& ys, float x) {
    if (!(x > xs[0])) return ys[0];
    for (std::size_t i = 1; i < N; ++i)
        if (x <= xs[i]) return ys[i - 1] + (x - xs[i - 1]) * (ys[i] - ys[i - 1]) / (xs[i] - xs[i - 1]);
    return ys[N - 1];
}

bool isRock(int type) { return type >= 4 && type <= 7; }

void note(Engine& e, std::initializer_list<std::string_view> lines) {
    rt::Line text;
    text.nl().x(5).a("***** WARNING *****");
    for (std::string_view l : lines) text.nl().x(5).a(l);
    e.units.write(rt::kNotes, text.str());
}

constexpr std::string_view kNoCurve = "THE ROCK-SOCKET LOAD-SETTLEMENT CURVE CANNOT BE COMPUTED:";
constexpr std::string_view kZeroCurve = "THE CURVE IS SET TO ZERO.";

// Both passes over the 15 points, in ft and tons. False when a layer's
// repetition reached its bound somewhere.
bool socketPasses(Engine& e, const RockSocket& s) {
    LsStore& ls = e.ls;
    const Walk& w = e.w;
    const float D = e.g.DIAM;
    const float Ec = e.h.Ec;
    const float EcAs = Ec * s.As;
    const float wcap = s.I * s.QBt / (s.Bs * s.Bs * s.Em);  // ratio at which the socket carries QBt
    const float stemStiffness = kQuarterPi * D * D * Ec;
    bool settled = true;

    for (int pass = 1; pass <= 2; ++pass) {
        for (int k = 1; k <= kLsPoints; ++k) {
            const float ratio = std::min(socketMovementRatio(k), wcap);
            const float P = ratio * (s.Bs * s.Bs) * s.Em / s.I;
            ls.PTOP[1][k] = P;
            ls.PTIP[1][k] = P;
            const float wS = s.Bs * ratio + P * s.LR / EcAs;

            const float m = ls.WTOP[1][k];
            const float QSa = m <= 0.017f ? s.QSab * m / 0.017f : s.QSab;
            ls.WTOP[1][k] = s.D0 * QSa / EcAs + wS;
            ls.PTOP[1][k] = QSa + P;
            if (pass == 2) {
                ls.WTIP[1][k] = ls.WTOP[1][k];
                ls.PTIP[1][k] = ls.PTOP[1][k];
            }
            if (s.tip == 2) continue;

            // Up through the layers above the socket to the ground.
            float& Wout = pass == 1 ? ls.WTOP[1][k] : ls.WTIP[1][k];
            float& Pout = pass == 1 ? ls.PTOP[1][k] : ls.PTIP[1][k];
            const float w0 = Wout / D;
            float wa = w0;
            float Q = P;
            for (int j = s.tip - s.NR; j >= 1; --j) {
                float dQ = w.QSL[j] - (j > 1 ? w.QSL[j - 1] : 0.0f);
                if (dQ < 1e-20f) dQ = 0.0f;
                const float H = w.DEPTH[j] - (j > 1 ? w.DEPTH[j - 1] : 0.0f);
                const int type = w.ITYPL[j];

                const float F = sideTransferFraction(type, pass, wa);
                const float Q0 = Q;
                Q = Q0 + dQ * F;
                float wb = wa;
                float Qprev = Q;
                bool done = false;
                for (int n = 0; n < kSocketTraceLimit && !done; ++n) {
                    const float d = H * Q / stemStiffness / D;
                    wb = wa + d;
                    const float G = sideTransferFraction(type, pass, wb);
                    Qprev = Q;
                    Q = Q0 + dQ * (F + G) / 2.0f;
                    done = dQ <= 1e-20f || std::fabs(Q - Qprev) <= 0.1f * F * dQ;
                }
                if (!done) settled = false;
                wa = wb;
                Wout = (wb - w0) * D + s.Bs * w0;
                Pout = Q;
            }
        }
    }
    return settled;
}

}  // namespace

float socketMovementRatio(int k) {
    if (k == 13) return 0.025f;
    if (k == 14) return 0.05f;
    if (k == 15) return 0.1f;
    float growth = 1.0f;  // 1.5^(k-1), exact in single precision up to k = 12
    for (int i = 1; i < k; ++i) growth *= 1.5f;
    return 0.00018f * growth;
}

float rockMassModulusRatio(float rqd) { return readCurve(kRqdPoints, kModulusRatio, rqd); }

float socketInfluenceFactor(float x, float R) {
    const auto curve = [x](int c) { return readCurve(kSlenderness, kInfluence[c], x); };
    if (R < kCurveRatio[0]) return x >= 20.0f ? kSlenderLowRatio : curve(0);
    for (int c = 0; c + 1 < 4; ++c) {
        if (R < kCurveRatio[c + 1]) {
            const float Ia = curve(c), Ib = curve(c + 1);
            return Ia - (R - kCurveRatio[c]) * (Ia - Ib) / (kCurveRatio[c + 1] - kCurveRatio[c]);
        }
    }
    return curve(3);
}

float sideTransferFraction(int type, int pass, float ratio) {
    const SideCurve& ys = kSide[type == 1 ? 0 : 1][pass == 1 ? 0 : 1];
    if (!(ratio > 0.0f)) return ys[0];
    const float pos = ratio / kSideStep;
    if (pos >= 20.0f) return ys[20];
    const int i = static_cast<int>(pos);
    return ys[i] + (pos - static_cast<float>(i)) * (ys[i + 1] - ys[i]);
}

RockSocket rockSocket(const Engine& e) {
    RockSocket s;
    const Walk& w = e.w;
    const int t = e.ho.ITIP;
    s.tip = t;
    if (t < 2 || t > e.h.NLAYER || t > kMaxEntries) {
        s.fault = "THE TIP IS NOT IN A LAYER OF THE PROFILE.";
        return s;
    }
    // The whole shaft length, whichever end test closed the table.
    s.L = e.ho.LTIP;

    // Only the rock run that reaches the tip: a gravel layer or a rock band
    // higher up must not move the socket top.
    while (t - s.NR >= 2 && isRock(e.lay.KSOIL[t - s.NR])) ++s.NR;
    const int top = t - s.NR;  // entry whose bottom is the socket top
    s.D0 = w.DEPTH[top];
    s.LR = s.L - s.D0;

    float rqdSum = 0.0f, elSum = 0.0f;
    for (int j = top + 1; j <= t; ++j) {
        const float h = j == t ? s.L - w.DEPTH[t - 1] : w.DEPTH[j] - w.DEPTH[j - 1];
        rqdSum += (e.lay.RQD.top[j] + e.lay.RQD.bot[j]) / 2.0f * h;
        elSum += (e.lay.EL.top[j] + e.lay.EL.bot[j]) / 2.0f * h;
    }
    // The tip layer's side resistance is the last row's; the layers above keep
    // the value of their last walk step.
    s.QBt = e.ho.QBTIP + e.ho.QSTIP - w.QSL[top];
    s.QSab = w.QSL[top];

    // No socket diameter given: the socket is the shaft itself, as in the walk.
    s.Bs = e.lay.BDS.top[t] * e.g.DRATIO;
    if (kPiGeometry * s.Bs < 0.001f) s.Bs = e.g.DIAM;

    if (!(s.LR > 0.0f)) {
        s.fault = "THE ROCK SOCKET LENGTH IS NOT POSITIVE.";
        return s;
    }
    s.RQD = rqdSum / s.LR;
    s.Ei = elSum / s.LR;
    if (!(s.Ei > 0.0f)) {
        s.fault = "THE AVERAGE INTACT ROCK MODULUS IS NOT POSITIVE.";
        return s;
    }
    if (!(e.h.Ec > 0.0f)) {
        s.fault = "THE ELASTIC MODULUS OF THE SHAFT IS NOT POSITIVE.";
        return s;
    }
    if (!(s.Bs > 0.0f) || !(e.g.DIAM > 0.0f)) {
        s.fault = "THE SHAFT OR SOCKET DIAMETER IS NOT POSITIVE.";
        return s;
    }
    s.x = s.LR / s.Bs;
    s.As = kQuarterPi * s.Bs * s.Bs;
    s.Em = s.Ei * rockMassModulusRatio(s.RQD);
    s.R = e.h.Ec / s.Em;
    s.I = socketInfluenceFactor(s.x, s.R);
    return s;
}

void SETRCK(Engine& e) {
    LsStore& ls = e.ls;
    clearCurve(ls, 1);
    const RockSocket s = rockSocket(e);
    const bool computed = s.fault.empty();
    if (!computed) {
        note(e, {kNoCurve, s.fault, kZeroCurve});
    } else if (!socketPasses(e, s)) {
        const std::string limit = rt::editI(3, kSocketTraceLimit);
        note(e, {"THE LOAD TRANSFER ABOVE THE ROCK SOCKET DID NOT SETTLE IN " + limit + " REPETITIONS;",
                 "THE VALUES OF THE LAST REPETITION ARE KEPT."});
    }

    // Every point in the report's units, so that none is left in mixed units.
    const bool si = e.h.si();
    curveToReportUnits(ls, si, false);
    if (!keepFiniteCurve(ls)) note(e, {kNoCurve, "ITS VALUES ARE OUT OF RANGE.", kZeroCurve});
    if (!si) loadSettlementHeading(e);
}

}  // namespace axilo
