#include "tzcurves.h"

#include <algorithm>
#include <limits>

#include "runtime/format.h"
#include "state.h"

namespace axilo {

namespace {

using Row = std::array<float, kTzPoints>;

// Source: the load-transfer method's normalised curves of drilled shafts in
// soil, digitised point by point as the method tabulates them: side load
// transfer / tmax against movement / D for cohesive soil (clay family) and for
// cohesionless soil (sand family), each as a trend line, an upper and a lower
// bound (curve modes 1, 2, 3).
constexpr Row kClaySideMove = {0, 0.001f, 0.002f, 0.003f, 0.005f, 0.006f, 0.008f, 0.012f, 0.016f, 0.02f};
constexpr std::array<Row, 3> kClaySideLoad = {{
    {0, 0.51f, 0.72f, 0.90f, 0.925f, 0.945f, 0.955f, 0.925f, 0.90f, 0.835f},
    {0, 0.74f, 0.92f, 0.97f, 1.01f, 1.02f, 1.02f, 1.00f, 0.96f, 0.92f},
    {0, 0.29f, 0.52f, 0.70f, 0.84f, 0.87f, 0.89f, 0.85f, 0.80f, 0.75f},
}};

constexpr Row kSandSideMove = {0, 0.001f, 0.002f, 0.003f, 0.005f, 0.006f, 0.008f, 0.012f, 0.016f, 0.1f};
constexpr std::array<Row, 3> kSandSideLoad = {{
    {0, 0.335f, 0.58f, 0.72f, 0.86f, 0.91f, 0.95f, 0.965f, 0.96f, 0.95f},
    {0, 0.45f, 0.76f, 0.90f, 0.98f, 1.00f, 1.00f, 1.00f, 1.00f, 1.00f},
    {0, 0.22f, 0.40f, 0.54f, 0.74f, 0.82f, 0.90f, 0.93f, 0.92f, 0.90f},
}};

// Source: the same method's normalised base curves: base load / Qtip against
// movement / the larger of the stem and base diameter, sand and clay families,
// trend line, upper and lower bound.
constexpr Row kBaseMove = {0, 0.005f, 0.01f, 0.015f, 0.025f, 0.03f, 0.04f, 0.05f, 0.07f, 0.1f};
constexpr std::array<Row, 3> kSandBaseLoad = {{
    {0, 0.175f, 0.345f, 0.485f, 0.64f, 0.73f, 0.88f, 1.015f, 1.195f, 1.46f},
    {0, 0.25f, 0.48f, 0.67f, 0.76f, 0.84f, 0.96f, 1.08f, 1.28f, 1.61f},
    {0, 0.10f, 0.21f, 0.30f, 0.52f, 0.62f, 0.80f, 0.95f, 1.11f, 1.32f},
}};
constexpr std::array<Row, 3> kClayBaseLoad = {{
    {0, 0.395f, 0.56f, 0.70f, 0.865f, 0.90f, 0.95f, 0.97f, 0.98f, 0.991f},
    {0, 0.59f, 0.75f, 0.86f, 0.96f, 0.98f, 0.995f, 0.995f, 0.994f, 0.992f},
    {0, 0.20f, 0.37f, 0.54f, 0.77f, 0.82f, 0.90f, 0.94f, 0.97f, 0.99f},
}};

bool validMode(const Engine& e) { return e.ls.LSMODE >= 1 && e.ls.LSMODE <= 3; }

void buildSide(Engine& e, int k, const Row& move, const std::array<Row, 3>& load) {
    if (!validMode(e) || k < 1 || k >= static_cast<int>(e.tz.side.size())) return;
    TzCurve& c = e.tz.side[k];
    const Row& ratio = load[e.ls.LSMODE - 1];
    c.npts = kTzPoints;
    for (int j = 1; j <= kTzPoints; ++j) {
        c.w[j] = e.tz.D * move[j - 1];
        c.t[j] = c.tmax * ratio[j - 1];
    }
}

void buildBase(Engine& e, const std::array<Row, 3>& load) {
    if (!validMode(e)) return;
    const float bmax = e.tz.Db > e.tz.D ? e.tz.Db : e.tz.D;
    const Row& ratio = load[e.ls.LSMODE - 1];
    for (int j = 1; j <= kTzPoints; ++j) {
        e.tz.wb[j] = bmax * kBaseMove[j - 1];
        e.tz.qb[j] = e.tz.Qtip * ratio[j - 1];
    }
}

// Value at z on the line through two profile points; a pair whose depths do
// not increase gives the mean of its values rather than a division by zero.
float onPair(float z, float z0, float f0, float z1, float f1) {
    if (z1 > z0) return f0 + (z - z0) * (f1 - f0) / (z1 - z0);
    return (f0 + f1) / 2;
}

std::string beyondExtent(float z, bool curveOne) {
    return rt::Line()
        .nl()
        .x(29)
        .a("**** WARNING ****")
        .nl()
        .x(5)
        .a("THE VALUE OF X =")
        .e(9, curveOne ? 3 : 2, z)
        .a(curveOne ? " IS BEYOND THE EXTENT OF THE INPUT STRENGTH CURVE 1"
                    : " IS BEYOND THE EXTENT OF THE INPUT STRENGTH CURVE")
        .str();
}

}  // namespace

void UNLABL(Engine& e) {
    if (e.h.si())
        e.tz.lab = {" M.", "KN.", "KPA"};
    else
        e.tz.lab = {"IN.", "ton", "PSI"};
}

void TZSID1(Engine& e, int k) { buildSide(e, k, kClaySideMove, kClaySideLoad); }

void TZSID2(Engine& e, int k) { buildSide(e, k, kSandSideMove, kSandSideLoad); }

void QWBAS1(Engine& e) { buildBase(e, kSandBaseLoad); }

void QWBAS2(Engine& e) {
    const auto& ZP = e.tz.ZP;
    const int n = static_cast<int>(ZP.size()) - 1;
    const float z = e.tz.L;
    bool deeperPoint = false;
    for (int p = 2; p <= n && !deeperPoint; ++p) deeperPoint = z < ZP[p];
    if (!deeperPoint && n >= 1 && z > ZP[n]) {
        e.units.write({rt::kReport, rt::kNotes}, beyondExtent(z, false));
        e.IERR = 4;
        return;
    }
    buildBase(e, kClayBaseLoad);
}

float STRIN2(Engine& e, float z) {
    const auto& ZP = e.tz.ZP;
    const auto& FP = e.tz.FP;
    const int n = static_cast<int>(ZP.size()) - 1;
    if (n < 2) return n == 1 ? FP[1] : 0.0f;
    for (int p = 2; p <= n; ++p)
        if (z < ZP[p]) return onPair(z, ZP[p - 1], FP[p - 1], ZP[p], FP[p]);
    if (z - ZP[n] >= 0.1f) {
        e.units.write(rt::kReport, beyondExtent(z, true));
        e.IERR = 2;
        return 0;
    }
    return onPair(z, ZP[n - 1], FP[n - 1], ZP[n], FP[n]);
}

RowProfile rowProfile(const Engine& e) {
    // Each row is read at the depth of the step that made it, so a curve's
    // limit comes from its own depth, not from a row rounded half a foot off.
    const float offset = 12 * (e.g.BS + e.g.HBELL);
    int last = e.ho.JLAST;
    if (last > kMaxRows) last = kMaxRows;
    RowProfile rows;
    float deepest = -std::numeric_limits<float>::infinity();
    for (int j = 1; j <= last; ++j) {
        // Rows this diameter did not tabulate hold no length and are passed over.
        if (!(e.ho.LIN[j] > 0)) continue;
        const float d = e.w.ZROW[j] > 0 ? 12 * e.w.ZROW[j] : e.ho.LIN[j] - offset;
        if (d > deepest) deepest = d;
        rows.depth.push_back(d);
        rows.value.push_back(e.ho.FSPSI[j]);
        rows.deepest.push_back(deepest);
    }
    return rows;
}

float PRFIN2(const RowProfile& rows, float z) {
    // The first row deeper than z, in row order, is the first whose deepest
    // depth so far lies below z, and those depths never decrease.
    const auto i = static_cast<std::size_t>(
        std::upper_bound(rows.deepest.begin(), rows.deepest.end(), z) - rows.deepest.begin());
    // Start from the ground.
    const float d0 = i > 0 ? rows.depth[i - 1] : 0.0f;
    const float f0 = i > 0 ? rows.value[i - 1] : 0.0f;
    if (i == rows.depth.size()) return f0;
    const float d = rows.depth[i];
    return d == d0 ? f0 : onPair(z, d0, f0, d, rows.value[i]);
}

float PRFIN2(const Engine& e, float z) { return PRFIN2(rowProfile(e), z); }

}  // namespace axilo
