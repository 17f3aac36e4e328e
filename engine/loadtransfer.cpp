#include "loadtransfer.h"

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "constants.h"
#include "runtime/format.h"
#include "state.h"

namespace axilo {

using rt::kNotes;
using rt::kReport;

namespace {

constexpr float kPi = kPiSettlement;  // perimeter of the segments

std::string number(long long v) {
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

void note(Engine& e, const std::string& text) { e.units.write(kNotes, rt::Line().x(5).a(text).str()); }

// Closes TZDATA.DAT on every way out of a call.
struct TzFile {
    Engine& e;
    ~TzFile() { e.units.close(kTzDataUnit); }
};

// Why the shaft of this diameter gives nothing to analyse, or null.
const char* nothingToAnalyse(const Engine& e) {
    if (e.ho.NROWS < 1) return "THE SHAFT HAS NO TABULATED LENGTH";
    if (!(e.g.DIAM > 0) || !(e.ho.LTIP > 0)) return "THE SHAFT HAS NO DIAMETER OR NO LENGTH";
    if (!(e.h.EcRead > 0)) return "THE SHAFT MODULUS IS NOT POSITIVE";
    if (e.h.NLAYER < 2) return "THERE IS NO SOIL LAYER";
    return nullptr;
}

// The tables are copied now and formatted only if this call's version of
// TZDATA.DAT is the one that stays (see TZSETL).
void writeSideTable(Engine& e) {
    e.units.writeLater(kTzDataUnit, [side = e.tz.side, lab = e.tz.lab, si = e.h.si()] {
        static const rt::Format curveLine("(8X,I5,I11,E16.4)");
        static const rt::Format pointLine("(40X,E17.4,E16.4)");
        std::string out = rt::fmt("(/,/,8X,'T-Z CURVE   NO. OF   DEPTH TO CURVE   LOAD TRANSFER   PILE MOVEMENT')");
        out += rt::fmt("(11X,'NO.',6X,'POINTS',8X,A3,14X,A3,13X,A3,/)", {lab.L, lab.S, lab.L});
        const float length = si ? kMPerIn : 1.0f;
        const float stress = si ? kKPaPerPsiTzData : 1.0f;
        for (std::size_t k = 1; k < side.size(); ++k) {
            const TzCurve& c = side[k];
            out += curveLine.apply({static_cast<long long>(c.number), static_cast<long long>(c.npts),
                                    static_cast<double>(c.depth * length)});
            for (int j = 1; j <= c.npts; ++j)
                out += pointLine.apply({static_cast<double>(c.t[j] * stress), static_cast<double>(c.w[j] * length)});
        }
        return out;
    });
}

void writeBaseTable(Engine& e) {
    e.units.writeLater(kTzDataUnit, [qb = e.tz.qb, wb = e.tz.wb, lab = e.tz.lab, si = e.h.si()] {
        std::string out = rt::fmt("(/,/,/,8X,'TIP   LOAD',8X,'TIP MOVEMENT',/,12X,A3,15X,A3,/)", {lab.F, lab.L});
        for (int j = 1; j <= kTzPoints; ++j) {
            const float load = si ? qb[j] * kKNPerKip / 1000.0f : qb[j] / kLbPerTon;
            const float move = si ? wb[j] * kMPerIn : wb[j];
            out += rt::fmt("(E18.4,E19.4)", {static_cast<double>(load), static_cast<double>(move)});
        }
        return out;
    });
}

}  // namespace

bool tzWorkingData(Engine& e) {
    TzData& tz = e.tz;
    const Header& h = e.h;
    const Walk& w = e.w;
    tz.D = 12 * e.g.DIAM;
    tz.Db = 12 * e.g.DBASE;
    tz.L = 12 * e.ho.LTIP;
    tz.Lx = tz.L - 12 * (e.g.HBELL + e.g.BS);
    tz.Qtip = 2000 * e.ho.QTIPMX;
    tz.E = h.si() ? h.EcRead / kKPaPerPsi : h.EcRead;

    // The layers of the profile, in order. A layer below the first walked one
    // that took no steps (too thin to reach a whole foot) is left out, as the
    // walk leaves it out: its per-layer results were never set. Layers above
    // the top exclusion keep their place at the ground.
    std::vector<int> entry(1, 0);  // entry[i]: layer entry of profile layer i (1-based)
    bool walked = false;
    for (int j = 2; j <= lastEntry(e); ++j) {
        if (w.NSTEP[j] == 0 && walked) continue;
        walked = walked || w.NSTEP[j] > 0;
        entry.push_back(j);
    }
    const int NL = static_cast<int>(entry.size()) - 1;
    if (NL < 1) return false;

    // Side profile: two points per layer at its first and last step.
    tz.ZP.assign(2 * NL + 1, 0.0f);
    tz.FP.assign(2 * NL + 1, 0.0f);
    for (int i = 1; i <= NL; ++i) {
        tz.ZP[2 * i - 1] = 12 * w.XTOP[entry[i]];
        tz.FP[2 * i - 1] = w.FSTOP[entry[i]] * 2000 / 144;
        tz.ZP[2 * i] = 12 * w.XBOT[entry[i]];
        tz.FP[2 * i] = w.FSBOT[entry[i]] * 2000 / 144;
    }

    // Layer depths for the curves: a layer of a single step gets 0.1 in of
    // thickness, and each layer starts where the one above it ends.
    std::vector<float> top(NL + 1), bot(NL + 1);
    for (int i = 1; i <= NL; ++i) {
        top[i] = 12 * w.XTOP[entry[i]];
        bot[i] = 12 * w.XBOT[entry[i]];
        if (bot[i] - top[i] < 1.0e-12f) bot[i] = top[i] + 0.1f;
    }
    for (int i = 2; i <= NL; ++i) top[i] = bot[i - 1];

    // Five curves per layer; below the first layer the top curve sits one
    // foot into the layer, after its neighbour was placed from the layer top.
    tz.side.assign(5 * NL + 1, TzCurve{});
    auto Z = [&](int k) -> float& { return tz.side[k].depth; };
    for (int i = 1; i <= NL; ++i) {
        Z(5 * i - 4) = top[i];
        Z(5 * i - 2) = (top[i] + bot[i]) / 2;
        Z(5 * i - 3) = (Z(5 * i - 4) + Z(5 * i - 2)) / 2;
        Z(5 * i) = bot[i] - 0.01f;
        Z(5 * i - 1) = (Z(5 * i - 2) + Z(5 * i)) / 2;
        if (i > 1) Z(5 * i - 4) = top[i] + 12.01f;
        for (int k = 5 * i - 4; k <= 5 * i; ++k) {
            tz.side[k].number = k;
            tz.side[k].type = w.KSOIL[entry[i]];
        }
    }
    return true;
}

std::array<float, 16> tipMovements(float D) {
    std::array<float, 16> t = {0,     0.00001f, 0.00005f, 0.0001f, 0.005f, 0.0075f, 0.01f, 0.025f,
                               0.05f, 0.075f,   0.1f,     0.25f,   0.5f,   0,       0,     0};
    t[13] = 0.01f * D;
    t[14] = 0.025f * D;
    t[15] = 0.05f * D;
    for (int n = 13; n <= 15; ++n)
        if (t[n] < t[n - 1]) t[n] = 1.25f * t[n - 1];
    return t;
}

float tipLoad(const Engine& e, float wt) {
    const auto& wb = e.tz.wb;
    const auto& qb = e.tz.qb;
    for (int j = 1; j <= kTzPoints; ++j) {
        if (wb[j] >= wt) {
            if (j == 1 || !(wb[j] > wb[j - 1])) return qb[j];
            return qb[j - 1] + (wt - wb[j - 1]) * (qb[j] - qb[j - 1]) / (wb[j] - wb[j - 1]);
        }
    }
    return qb[kTzPoints];
}

float curveAt(const TzCurve& c, float w) {
    for (int j = 1; j <= c.npts; ++j) {
        if (w == c.w[j]) return c.t[j];
        // Reached only past point j - 1, so the interval is never empty.
        if (w < c.w[j]) return j == 1 ? c.t[1] : c.t[j - 1] + (w - c.w[j - 1]) * (c.t[j] - c.t[j - 1]) / (c.w[j] - c.w[j - 1]);
    }
    return c.npts >= 1 ? c.t[c.npts] : 0.0f;
}

namespace {

// The first side curve, in number order, at or below depth z, where the scan
// of loadTransfer stops (past the last curve when none is). It depends on z
// alone, so TZSETL finds it once per segment rather than on every pass of
// every tip movement.
int boundingCurve(const std::vector<TzCurve>& side, float z) {
    const int n = static_cast<int>(side.size()) - 1;
    int k = 1;
    while (k <= n && !(z <= side[k].depth)) ++k;
    return k;
}

float transferAt(const std::vector<TzCurve>& side, int k, float z, float w) {
    const int n = static_cast<int>(side.size()) - 1;
    if (k > n) return n >= 1 ? curveAt(side[n], w) : 0.0f;
    const TzCurve& c = side[k];
    if (z == c.depth) return curveAt(c, w);
    const float tk = curveAt(c, w);
    if (k == 1) return c.depth > 0 ? z / c.depth * tk : tk;
    // Curve k - 1 lies above z (the scan passed it), so the interval is
    // never empty even where thin layers reorder curves.
    const TzCurve& p = side[k - 1];
    const float tp = curveAt(p, w);
    return tp + (z - p.depth) * (tk - tp) / (c.depth - p.depth);
}

}  // namespace

float loadTransfer(const Engine& e, float z, float w) {
    return transferAt(e.tz.side, boundingCurve(e.tz.side, z), z, w);
}

float axialStiffness(const Engine& e, float z) {
    const TzData& tz = e.tz;
    const float stem = kQuarterPi * tz.D * tz.D * tz.E;
    const float base = kQuarterPi * tz.Db * tz.Db * tz.E;
    if (z <= tz.Lx) return stem;
    if (z >= tz.L) return base;
    return stem + (z - tz.Lx) * (base - stem) / (tz.L - tz.Lx);
}

namespace {

// settleSegment with the segment's bounding curve k already found.
Segment settle(const Engine& e, float z, int k, float dL, float Qbelow, float Wbelow, float w, int maxPasses) {
    const TzData& tz = e.tz;
    const float AE = axialStiffness(e, z);
    Segment s;
    s.w = w;
    for (int pass = 1; pass <= maxPasses; ++pass) {
        s.passes = pass;
        const float t = z > tz.Lx ? 0.0f : transferAt(tz.side, k, z, s.w);
        const float dQ = t * dL * kPi * tz.D;
        s.Q = Qbelow + dQ;
        const float Qa = Qbelow + dQ / 2;
        s.W = Wbelow + dL * Qa / AE;
        const float wm = Wbelow + (dL / 2) * ((s.Q + Qbelow) / 2 + Qbelow) / 2 / AE;
        // Overflowed loads or movements can never settle.
        if (!std::isfinite(wm) || !std::isfinite(s.Q) || !std::isfinite(s.W)) return s;
        if (std::fabs(wm - s.w) > 0.0001f) {
            s.w = wm;
            continue;
        }
        s.settled = true;
        return s;
    }
    return s;
}

}  // namespace

Segment settleSegment(const Engine& e, float z, float dL, float Qbelow, float Wbelow, float w, int maxPasses) {
    return settle(e, z, boundingCurve(e.tz.side, z), dL, Qbelow, Wbelow, w, maxPasses);
}

void TZSETL(Engine& e) {
    const int mode = e.ls.LSMODE;
    if (mode < 1 || mode > 3) {
        note(e, "NO LOAD-TRANSFER ANALYSIS: CURVE MODE " + number(mode) + " IS NOT 1, 2 OR 3");
        return;
    }
    // Every call rewrites TZDATA.DAT and only the last call's version stays,
    // so the file is held in memory until the run closes its files.
    TzFile file{e};
    if (!e.units.openHeld(kTzDataUnit, "TZDATA.DAT")) note(e, "TZDATA.DAT CANNOT BE WRITTEN IN THE PROJECT FOLDER");

    e.tz = TzData{};
    UNLABL(e);
    if (const char* why = nothingToAnalyse(e)) {
        note(e, std::string("NO LOAD-TRANSFER ANALYSIS: ") + why);
        clearCurve(e.ls, mode);
        return;
    }
    tzWorkingData(e);
    TzData& tz = e.tz;
    e.units.write(kTzDataUnit,
                  rt::fmt("(5X,'NOTE: TZ CURVE DATA ARE AVAILABLE FOR SAND AND CLAY LAYERS ONLY.',/,/)"));

    // Side curves: the limit from the side profile (which also checks the
    // depth), then, for all but the last, from the tabulated rows.
    const int nc = static_cast<int>(tz.side.size()) - 1;
    for (int k = 1; k <= nc; ++k) {
        TzCurve& c = tz.side[k];
        c.tmax = STRIN2(e, c.depth);
        if (e.IERR > 0) return;
        if (k < nc) c.tmax = PRFIN2(e, c.depth);
        c.npts = kTzPoints;
        if (c.type == 1)
            TZSID2(e, k);
        else
            TZSID1(e, k);
    }
    writeSideTable(e);

    // The base curve follows the deepest layer of the profile, not the tip.
    const int deepest = tz.side[nc].type;
    if (deepest == 1) {
        QWBAS1(e);
    } else if (deepest >= 2) {
        QWBAS2(e);
        if (e.IERR > 0) return;
        if (deepest > 7) QWBAS1(e);
    }
    writeBaseTable(e);

    const std::array<float, 16> tips = tipMovements(tz.D);
    const int segments = e.ho.NROWS;
    const float dL = tz.L / static_cast<float>(segments);
    // Every tip movement walks the same segment midpoints.
    std::vector<int> bounding(static_cast<std::size_t>(segments) + 2);
    {
        float z = tz.L - dL / 2;
        for (int m = 2; m <= segments + 1; ++m) {
            bounding[m] = boundingCurve(tz.side, z);
            z -= dL;
        }
    }
    std::array<float, kLsPoints + 1> Ptop{}, Wtop{}, Ptip{}, Wtip{};
    for (int n = 1; n <= kLsPoints; ++n) {
        const float wt = tips[n];
        const float qt = tipLoad(e, wt);
        float z = tz.L - dL / 2;
        float Q = qt, W = wt, w = wt;
        if (n == 1)
            e.units.write(kNotes, " 15 " + number(segments) + " 0 " + number(segments) + "\n");
        for (int m = 2; m <= segments + 1; ++m) {
            const Segment s = settle(e, z, bounding[m], dL, Q, W, w, kTzMaxPasses);
            if (!s.settled) {
                note(e, "THE LOAD-TRANSFER ANALYSIS DID NOT SETTLE WITHIN " + number(kTzMaxPasses) +
                            " PASSES AT SEGMENT " + number(m - 1) + " FOR TIP MOVEMENT " + number(n) + ";");
                note(e, "THIS LOAD-SETTLEMENT CURVE IS NOT COMPUTED.");
                e.IERR = kTzNotSettled;
                return;
            }
            Q = s.Q;
            W = s.W;
            w = W;
            z -= dL;
        }
        Ptop[n] = Q;
        Wtop[n] = W;
        Ptip[n] = qt;
        Wtip[n] = wt;
    }
    e.units.write(kTzDataUnit, "1\n");
    e.units.close(kTzDataUnit);

    static const char* const kHeadings[] = {"", "RESULT FROM TREND (AVERAGED) LINE", "RESULT FROM UPPER-BOUND LINE",
                                            "RESULT FROM LOWER-BOUND LINE"};
    rt::Line r;
    r.nl(3).x(8).a(kHeadings[mode]).nl();
    r.nl().x(8).a("TOP  LOAD     TOP MOVEMENT       TIP LOAD  ").x(4).a("TIP  MOVEMENT").nl();
    r.x(11).a(3, tz.lab.F).x(13).a(3, tz.lab.L).x(14).a(3, tz.lab.F).x(12).a(3, tz.lab.L);
    const bool si = e.h.si();
    for (int n = 1; n <= kLsPoints; ++n) {
        e.ls.PTOP[mode][n] = si ? Ptop[n] * kKNPerKip / 1000.0f : Ptop[n] / kLbPerTon;
        e.ls.WTOP[mode][n] = si ? Wtop[n] / kInPerM : Wtop[n];
        e.ls.PTIP[mode][n] = si ? Ptip[n] * kKNPerKip / 1000.0f : Ptip[n] / kLbPerTon;
        e.ls.WTIP[mode][n] = si ? Wtip[n] / kInPerM : Wtip[n];
        r.nl()
            .e(17, 4, e.ls.PTOP[mode][n])
            .e(16, 4, e.ls.WTOP[mode][n])
            .e(16, 4, e.ls.PTIP[mode][n])
            .e(16, 4, e.ls.WTIP[mode][n]);
    }
    e.units.write(kReport, r.str());
}

}  // namespace axilo
