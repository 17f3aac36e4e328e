/*
 * Walks the layered soil profile one foot at a time for the current diameter and fills the Walk
 * rows and per-layer results. walkProfile resets the Walk, rounds BS, checks the strong-rock items
 * and the row range, rounds the layer depths and seeds SIGV with the stress down to TOPLEN. It
 * then calls takeStep once per step, top down. Each step reads layer items through stepValue at
 * ILAY and DZL, adds its own unit weight to SIGV and carries the cumulative side resistance
 * forward in QSPREV and QSLRPREV. Steps must therefore run in depth order, and the first failing
 * step ends the walk.
 */
#include "walk.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "base.h"
#include "coefficients.h"
#include "constants.h"
#include "igm_cohesionless.h"
#include "igm_cohesive.h"
#include "runtime/format.h"
#include "state.h"

namespace axilo {

using rt::kNotes;
using rt::kReport;

namespace {

// checkRowCount compares float lengths against this before any conversion. A length below it
// rounds with lround to at most kMaxRows, while kMaxRows + 0.5 itself rounds away from zero to
// kMaxRows + 1.
constexpr float kLastRow = kMaxRows + 0.5f;  // a length that rounds past the table

// These types have no unit weight item, so their steps leave SIGV unchanged in both takeStep and
// stressAtTopExclusion.
bool isStrongOrWeakRock(int type) { return type == 4 || type == 6 || type == 7; }

// ---------------------------------------------------------------- messages

void warnBlowCount(Engine& e) {
    // takeStep calls this for every step of a type 8 or 9 layer with a computed coefficient and a
    // blow count of 25 or less. A thick layer can therefore write it many times, to both the
    // report and the run notes.
    e.units.write({kReport, kNotes},
                  rt::Line()
                      .nl(2)
                      .a("*****************WARNING*********************")
                      .nl()
                      .x(7)
                      .a("Blow counts should be greater than 25 for this criterion.")
                      .nl()
                      .x(7)
                      .a("Select other soil criteria and do not use this output data.")
                      .nl()
                      .str());
}

// Written only to the run notes, once for every step that meets its condition. The step still goes
// on with whatever friction angle and blow count it has.
void errorSandStrength(Engine& e) {
    e.units.write(kNotes, rt::Line()
                              .nl(2)
                              .a("*********************ERROR**********************")
                              .nl()
                              .a("PLEASE INPUT EITHER THE N-VALUE FROM STANDARD PENETRATION TESTS")
                              .nl()
                              .a("OR THE INTERNAL FRICTION ANGLE FOR SAND LAYERS")
                              .nl(2)
                              .str());
}

void errorUnitWeight(Engine& e) {
    e.units.write(kNotes, rt::Line()
                              .nl(2)
                              .a("*********************ERROR**********************")
                              .nl()
                              .a("PLEASE INPUT THE TOTAL UNIT WEIGHT FOR THE SOIL.  THE PROGRAM")
                              .nl()
                              .a("WILL CONSIDER THE SUBMERGED UNIT WEIGHT INTERNALLY IF THE SOIL")
                              .nl()
                              .a("IS BELOW THE WATER TABLE WHICH SHOULD BE ENTERED BY THE USER")
                              .nl(2)
                              .str());
}

// Report only. takeStep calls it for each type 2 step without a given cu, after SSTR has already
// been taken from the blow count.
void warnClayFromBlowCount(Engine& e) {
    e.units.write(kReport, rt::Line()
                               .nl(2)
                               .a("*********************WARNING**********************")
                               .nl()
                               .a("THE PREDICTED LOAD TRANSFER IN CLAY BASED ON THE N-VALUE")
                               .nl()
                               .a("FROM STANDARD PENETRATION TESTS IS NOT RECOMMENDED FOR")
                               .nl()
                               .a("THE FINAL DESIGN.  PLEASE INPUT THE UNDRAIDED SHEAR")
                               .nl()
                               .a("STRENGTH FOR CLAY LAYERS IN THE FINAL DESIGN.")
                               .nl(2)
                               .str());
}

// Layer entries start at 2, because entry 1 is the surface with depth 0 in roundLayerDepths, so
// entry i is named as layer i - 1.
std::string layerName(int i) { return "LAYER NO " + std::to_string(i - 1); }

// A depth for a run note, one decimal, whatever the locale.
std::string feet(float z) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, z, std::chars_format::fixed, 1);
    // Fixed notation writes every integer digit, so a depth such as 1e35 needs more than 32
    // characters. It then fails with value_too_large and shows as "?".
    return r.ec == std::errc() ? std::string(buf, r.ptr) : std::string("?");
}

// ---------------------------------------------------------------- profile checks

// The base formula of strong rock divides by the spacing of discontinuities
// and takes the root of 1 + 300 thickness/spacing.
bool checkStrongRockItems(Engine& e) {
    const Layers& L = e.lay;
    for (int i = 2; i <= lastEntry(e); ++i) {
        const int type = L.KSOIL[i];
        if (type != 4 && type != 7) continue;
        // The negated comparisons also stop a NaN spacing or thickness, because any comparison
        // with NaN is false.
        if (!(L.CS.top[i] > 0.0f && L.CS.bot[i] > 0.0f)) {
            stopRun(e, layerName(i) + ": THE SPACING OF DISCONTINUITIES MUST BE GREATER THAN 0");
            return false;
        }
        if (!(L.DISCT.top[i] >= 0.0f && L.DISCT.bot[i] >= 0.0f)) {
            stopRun(e, layerName(i) + ": THE THICKNESS OF DISCONTINUITIES MUST NOT BE NEGATIVE");
            return false;
        }
    }
    return true;
}

// First depth of the steps of layer i and the number of its steps, as floats
// so that absurd depths are caught before any conversion to int.
float stepStart(const Engine& e, int i) { return std::max(e.w.TOPD[i], e.h.TOPLEN); }
// Counts whole feet from the truncated start to the truncated bottom. For example, a layer from 3
// to 7 ft under a TOPLEN of 0 takes 4 steps, at depths 4, 5, 6 and 7. A NaN or non-positive
// thickness gives 0.
float stepCount(const Engine& e, int i) {
    if (!(e.w.DEPTH[i] > e.w.TOPD[i])) return 0.0f;
    return std::max(0.0f, std::trunc(e.w.DEPTH[i]) - std::trunc(stepStart(e, i)));
}

// Only the deepest step of each layer is checked, using the same depth plus BS + HBELL that
// takeStep rounds into a row index. This is why walkProfile must round e.g.BS before calling this.
// A NaN sum also fails the negated test.
bool checkRowCount(Engine& e) {
    for (int i = 2; i <= lastEntry(e); ++i) {
        const float n = stepCount(e, i);
        if (n <= 0.0f) continue;
        const float last = stepStart(e, i) + n + e.g.BS + e.g.HBELL;
        if (!(last < kLastRow)) {
            stopRun(e, layerName(i) +
                           ": THE SHAFT LENGTHS OF THIS PROFILE WOULD PASS 500 FT (LAYER BOTTOM PLUS "
                           "IGNORED BOTTOM PORTION PLUS BELL HEIGHT); THE RUN STOPS");
            return false;
        }
    }
    return true;
}

// roundLayerDepths never sets DEPTH above TOPD, so an equal pair means a layer of no thickness,
// and stepCount gives it 0 steps. Its per-layer results stay unset apart from its type.
void noteThinLayers(Engine& e) {
    for (int i = 2; i <= lastEntry(e); ++i) {
        if (e.w.DEPTH[i] > e.w.TOPD[i]) continue;
        e.units.write({kNotes, kReport},
                      rt::Line()
                          .x(5)
                          .a("WARNING: " + layerName(i) +
                             " TAKES NO STEPS: ITS TOP AND BOTTOM ROUND TO THE SAME WHOLE FOOT")
                          .str());
    }
}

// ---------------------------------------------------------------- one step

bool takeStep(Engine& e, int i, float z, bool first, bool last) {
    Walk& w = e.w;
    const Layers& L = e.lay;
    const Header& h = e.h;
    const Geometry& g = e.g;
    const int type = L.KSOIL[i];
    const bool uplift = h.LOADDIR == 2;
    // The water table lies above the step bottom, so this step uses the submerged unit weight, gam
    // - kWaterUnitWeight, in SIGV and in the beta stress.
    const bool wet = h.WTD < z;

    w.ILAY = i;
    w.Z = z;
    // ILAY and DZL must be set before any stepValue call below, since stepValue reads both. DZL is
    // measured from the walked layer top.
    w.DZL = z - w.TOPD[i];

    // Side friction coefficient. Computed pairs are worked again at the
    // step's own depth for the rules that depend on depth.
    float c = 0.0f;
    const Coefficients& C = e.co;
    // A given pair counts only when both of its ends exceed kNotGiven. Otherwise c stays 0 unless
    // it is computed, and a step with c of 0 or less adds no side resistance.
    if (C.COEF.top[i] > kNotGiven && C.COEF.bot[i] > kNotGiven) c = stepValue(e, C.COEF);
    if (C.ICOMP[i] == 1) {
        const float n = stepValue(e, L.BLOWS);
        c = computedCoefficient(type, C.KBSEL[i], z, n, c);
        if ((type == 8 || type == 9) && n <= 25.0f) warnBlowCount(e);
    }

    // Divided by 2000 to the same tsf as f. A cap of 0.0001 or less is later read as no cap.
    const float tmax = stepValue(e, L.TRANLM) / 2000.0f;
    float phi = stepValue(e, C.PHI) / kDegPerRad;
    float cu = stepValue(e, L.CU);
    const float n = stepValue(e, L.BLOWS);
    const float gam = stepValue(e, L.GAMMA);
    w.GAM = gam;
    w.BLOW = n;

    if (type == 1 && n < 0.001f && phi < 0.001f) errorSandStrength(e);
    if ((type <= 3 || type == 5) && gam < 50.0f) errorUnitWeight(e);

    float perim = g.PERIM;
    if (type >= 4 && type <= 7) {
        // Takes the smaller of the rock and concrete strengths. Each is kept from an extrapolated
        // value below both of its layer ends.
        const float qu = std::min(stepValueNotBelowEnds(e, L.QUR), stepValueNotBelowEnds(e, L.QUCON));
        w.QU = qu;
        w.QUDEEP = type == 5 ? 0.0f : qu;
        // A positive socket diameter replaces the shaft perimeter, for this step only.
        const float socket = kPiGeometry * g.DRATIO * stepValue(e, L.BDS);
        if (socket >= 0.001f) perim = socket;
        // Above the limit, cu becomes the square root of the strength in lb/sq in, taken back to
        // psf. For example, qu 57600 psf (400 lb/sq in) gives cu = 144 × 20 = 2880 psf, and with
        // phi 0 and c 2.5, f = 2.5 × 2880 / 2000 = 3.6 tsf.
        if (qu <= 40320.0f) {  // 280 lb/sq in
            cu = qu;
            c = 0.15f;
        } else {
            cu = 144.0f * std::sqrt(qu / 144.0f);
            c = 2.5f;
        }
        // Strong rock above 1000 lb/sq in taken for base: no side resistance.
        if (type == 4 && !uplift && qu > 144000.0f) cu = 0.0f;
    }

    // Rock has no unit weight item: it leaves the stress as it is.
    if (!isStrongOrWeakRock(type)) w.SIGV += wet ? gam - kWaterUnitWeight : gam;
    // A first estimate. The capacity routines, the blow-count rules for sand and clay below, and a
    // computed phi can each replace it.
    w.SSTR = std::tan(phi) * w.SIGV + cu;
    // Decomposed rock/gravel and weak rock have capacity routines of their own,
    // which leave the step's unit side resistance in SSTR and its base in QBROW.
    if (type == 5 || type == 6) {
        // DGH becomes the mid-depth of the walked layer plus TOPLEN, and it is set before the
        // capacity routine is called.
        if (h.ICONTROL == 1) e.run.DGH = (w.TOPD[i] + w.DEPTH[i]) / 2.0f + h.TOPLEN;
        if (type == 5)
            CLSCAP(e);
        else
            IGMCAP(e);
    }

    // Without a given angle, phi comes from the blow count and the effective stress SIGV that
    // already includes this step.
    if (type == 1 && phi < kNotGiven) {
        phi = PHISPT(n, w.SIGV) / kDegPerRad;
        w.SSTR = std::tan(phi) * w.SIGV + cu;
    }
    w.PHI = phi;
    if (type == 2 && cu < kNotGiven) {
        // Gives 0.1 tsf per blow, in psf. For example, N 10 gives 2000 psf.
        w.SSTR = n * 0.1f * 2000.0f;
        warnClayFromBlowCount(e);
    } else if (type == 3 && cu < kNotGiven) {
        w.SSTR = n * 2000.0f / 53.0f;
    }

    // A step without a positive coefficient carries no side resistance.
    float f = 0.0f;
    // Both sums start from the previous step, so a step without side resistance repeats the last
    // row's cumulative values.
    float qs = w.QSPREV;
    float qslr = w.QSLRPREV;
    if (c > 0.0f) {
        if (uplift) {
            // RATIO scales SSTR only when it exceeds 1.
            w.SSTR *= h.UPFAC;
            if (h.RATIO > 1.0f) w.SSTR *= h.RATIO;
        }
        if (C.KBSEL[i] > 1.0f) {
            // Beta: the stress at mid-step.
            const float s = w.SIGV - 0.5f * (wet ? gam - kWaterUnitWeight : gam);
            f = c * s / 2000.0f;
            // The beta value does not use SSTR, so the uplift factor is applied to f here. RATIO
            // is not applied in this branch.
            if (uplift) f *= h.UPFAC;
        } else {
            f = c * w.SSTR / 2000.0f;
        }
        // These types take SSTR from their capacity routines without the coefficient, but only
        // when c is positive.
        if (type == 5 || type == 6) f = w.SSTR / 2000.0f;
        if (tmax > 0.0001f && f > tmax) f = tmax;
        qs += perim * f;
        // The LRFD sum adds the same step load multiplied by the layer's side resistance factor.
        qslr += perim * f * L.RFSIDE[i];
    }
    if (type == 6 && w.QS6TOP < kNotGiven) w.QS6TOP = qs;

    // baseOfStep runs after the step fields above are set and provides QBROW for the row.
    baseOfStep(e);

    const float length = z + g.BS + g.HBELL;
    // The row index is the rounded shaft length. For example, z 12, BS 2 and HBELL 1.5 give 15.5,
    // which lround makes row 16.
    const long j = std::lround(length);
    // An out-of-range row or any non-finite value stops the run before anything is stored in the
    // rows.
    if (j < 1 || j > kMaxRows || !std::isfinite(qs) || !std::isfinite(qslr) || !std::isfinite(f) ||
        !std::isfinite(w.QBROW)) {
        stopRun(e, layerName(i) + ": THE LAYER DATA GIVE NO FINITE RESISTANCE AT DEPTH " +
                       feet(z) + " FT; THE RUN STOPS");
        return false;
    }
    w.QS[j] = qs;
    w.QB[j] = w.QBROW;
    w.F[j] = f;
    w.L[j] = static_cast<float>(j);
    // Stem area times the length above the bell, divided by 27 to turn cubic feet into cubic
    // yards, plus VUNDR.
    w.V[j] = (static_cast<float>(j) - g.HBELL) * g.ASTEM / 27.0f + g.VUNDR;
    w.QSLR[j] = qslr;
    w.ROCK[j] = w.rockFlag;
    w.ZROW[j] = z;
    w.JR = static_cast<int>(j);

    // One step can be both first and last, so a one-step layer fills both sets of results.
    if (first) {
        w.XTOP[i] = z;
        w.KSOIL[i] = type;
        w.FSTOP[i] = f;
    }
    if (last) {
        w.XBOT[i] = z;
        w.FSBOT[i] = f;
        w.ZLAY[i] = length;
        w.ITYPL[i] = type;
        w.QSL[i] = qs;
    }
    // The carried sums seed the next step, including the first step of the next layer.
    w.QSPREV = std::max(qs, 1e-10f);
    w.QSLRPREV = qslr;
    return true;
}

}  // namespace

// ---------------------------------------------------------------- public

float stepValue(const Engine& e, const TopBottom& item) {
    // Interpolates linearly by DZL / thickness. For example, top 100, bottom 200, thickness 10 and
    // DZL 4 give 140. A zero or NaN thickness gives the top value, and a DZL outside the layer
    // extrapolates.
    const int i = e.w.ILAY;
    const float thick = e.w.DEPTH[i] - e.w.TOPD[i];
    if (!(thick > 0.0f)) return item.top[i];
    return item.top[i] + (item.bot[i] - item.top[i]) * e.w.DZL / thick;
}

float stepValueNotBelowEnds(const Engine& e, const TopBottom& item) {
    const int i = e.w.ILAY;
    const float v = stepValue(e, item);
    // For example, top 100, bottom 200 and DZL -1 give 90, which is below both ends, so 100 is
    // returned. Values above both ends are kept.
    return (v < item.top[i] && v < item.bot[i]) ? item.top[i] : v;
}

// Entry 1 is the surface at 0. For example, read bottoms 10.4 and 10.2 under TOPLEN 0 become 10
// and 10, so the second layer takes no steps.
void roundLayerDepths(Engine& e) {
    Walk& w = e.w;
    w.DEPTH[1] = 0.0f;
    w.TOPD[1] = 0.0f;
    for (int i = 2; i <= lastEntry(e); ++i) {
        w.TOPD[i] = w.DEPTH[i - 1];
        float d = e.lay.DEPTH[i];
        if (d > e.h.TOPLEN) d = std::round(d);
        w.DEPTH[i] = std::max(d, w.TOPD[i]);
    }
}

// The test b > a leaves out layers wholly below TOPLEN and guarantees a positive thickness for the
// division.
float stressAtTopExclusion(const Engine& e) {
    const Walk& w = e.w;
    const Layers& L = e.lay;
    float sigv = 0.0f;
    for (int i = 2; i <= lastEntry(e); ++i) {
        const float a = w.TOPD[i];
        const float b = std::min(w.DEPTH[i], e.h.TOPLEN);
        if (!(b > a) || isStrongOrWeakRock(L.KSOIL[i])) continue;
        const float thick = w.DEPTH[i] - a;
        const float ga = L.GAMMA.top[i];
        const float gb = ga + (L.GAMMA.bot[i] - ga) * (b - a) / thick;
        // For example, a layer from 0 to 10 ft with gamma 100 to 120, TOPLEN 5 and WTD 3 gives gb
        // 110 and 105 × 5 = 525 psf, less 2 ft of water weight.
        sigv += (ga + gb) / 2.0f * (b - a);
        const float submerged = b - std::max(a, e.h.WTD);
        if (submerged > 0.0f) sigv -= submerged * kWaterUnitWeight;
    }
    return sigv;
}

float PHISPT(float N, float sigv) {
    // Source: the sand method's chart of friction angle (degrees) against the
    // SPT blow count, one curve per effective vertical stress of 0, 20 and 40
    // lb/sq in; the points as the method tabulates them at these blow counts.
    static constexpr float kN[] = {0, 2, 4, 6, 10, 15, 20, 25, 30, 35, 40,
                                   45, 50, 55, 60, 65, 70, 75, 80, 85, 90};
    static constexpr float kPhi0[] = {0, 32, 34, 36, 38, 42, 45};
    static constexpr float kPhi20[] = {0, 0, 0, 30, 32, 34, 36, 37, 39, 40, 41, 42, 44, 45};
    static constexpr float kPhi40[] = {0,  0,  0,  0,  31, 32, 34, 35, 36, 36, 37,
                                       38, 39, 39, 40, 41, 42, 42, 43, 44, 44};
    // Interpolates linearly between tabulated blow counts. Below the first count it gives the
    // first value, and past a curve's last point it gives that last value.
    auto curve = [N](const float* phi, int count) {
        if (N <= kN[0]) return phi[0];
        for (int k = 1; k < count; ++k) {
            if (kN[k] >= N)
                return phi[k - 1] + (phi[k] - phi[k - 1]) * (N - kN[k - 1]) / (kN[k] - kN[k - 1]);
        }
        return phi[count - 1];
    };
    // The blend uses stress in lb/sq in. For example, N 15 and sigv 1440 psf give s 10, c0 42 and
    // c20 34, and so 42 - 8 × 10/20 = 38 degrees.
    const float s = sigv / 144.0f;
    const float c0 = curve(kPhi0, 7);
    const float c20 = curve(kPhi20, 14);
    const float c40 = curve(kPhi40, 21);
    if (s <= 20.0f) {
        if (N < 6.0f) return c0 - (s / 20.0f) * (c0 - 30.0f);
        if (N <= 20.0f) return c0 - (c0 - c20) * s / 20.0f;
        if (N <= 55.0f) return c20 + (45.0f - c20) * (20.0f - s) / 20.0f;
        return 45.0f;
    }
    if (s < 40.0f) {
        if (N <= 6.0f) return 30.0f * N / 6.0f;
        if (N < 10.0f) return (N - 6.0f) * 2.0f / 4.0f + 30.0f;
        if (N <= 55.0f) return c20 - (s - 20.0f) * (c20 - c40) / 20.0f;
        if (N <= 90.0f) return c40 + (45.0f - c40) * (40.0f - s) / 20.0f;
        return 45.0f;
    }
    if (N <= 10.0f) return 30.0f * N / 10.0f;
    if (N <= 90.0f) return c40;
    return 45.0f;
}

bool walkProfile(Engine& e) {
    // The order matters here: the Walk is reset, BS is rounded before checkRowCount, depths are
    // rounded before any stepCount, and SIGV is seeded before the first step.
    e.w = Walk{};
    e.g.BS = std::round(e.h.BS);
    if (!checkStrongRockItems(e)) return false;
    roundLayerDepths(e);
    // Every layer keeps its type, also one that takes no steps.
    for (int i = 2; i <= lastEntry(e); ++i) e.w.KSOIL[i] = e.lay.KSOIL[i];
    if (!checkRowCount(e)) return false;
    noteThinLayers(e);

    Walk& w = e.w;
    w.SIGV = stressAtTopExclusion(e);
    for (int i = 2; i <= lastEntry(e); ++i) {
        const int steps = static_cast<int>(stepCount(e, i));
        w.NSTEP[i] = steps;
        const float z0 = stepStart(e, i);
        for (int k = 1; k <= steps; ++k) {
            // A failing step ends the walk at once, and rows already written stay in the Walk.
            if (!takeStep(e, i, z0 + static_cast<float>(k), k == 1, k == steps)) return false;
        }
    }
    return true;
}

}  // namespace axilo
