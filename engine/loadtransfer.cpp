#include "loadtransfer.h"

#include <bit>
#include <charconv>
#include <cstdint>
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

namespace {

// The first point j of curve c with w <= w[j] (npts + 1 when there is none):
// the point where a scan of the curve in order stops.
int pointAt(const TzCurve& c, float w) {
    int j = 1;
    while (j <= c.npts && !(w <= c.w[j])) ++j;
    return j;
}

// Load transfer of curve c at movement w, its scan having stopped at point j.
float valueAt(const TzCurve& c, int j, float w) {
    if (j > c.npts) return c.npts >= 1 ? c.t[c.npts] : 0.0f;
    if (w == c.w[j]) return c.t[j];
    // Reached only past point j - 1, so the interval is never empty.
    return j == 1 ? c.t[1] : c.t[j - 1] + (w - c.w[j - 1]) * (c.t[j] - c.t[j - 1]) / (c.w[j] - c.w[j - 1]);
}

// valueAt of two curves with the same movement points, in one go: the same
// operations on the same numbers.
void valuesAt(const TzCurve& a, const TzCurve& b, int j, float w, float& ta, float& tb) {
    if (j > a.npts) {
        ta = a.npts >= 1 ? a.t[a.npts] : 0.0f;
        tb = a.npts >= 1 ? b.t[a.npts] : 0.0f;
    } else if (w == a.w[j] || j == 1) {
        ta = a.t[j];
        tb = b.t[j];
    } else {
        const float dw = w - a.w[j - 1];
        const float span = a.w[j] - a.w[j - 1];
        ta = a.t[j - 1] + dw * (a.t[j] - a.t[j - 1]) / span;
        tb = b.t[j - 1] + dw * (b.t[j] - b.t[j - 1]) / span;
    }
}

// pointAt started from a guess j (1 or more), such as the point of the last
// call: the same point whatever the guess, for a curve whose movements never
// decrease, as those TZSID1 and TZSID2 build.
int pointFrom(const TzCurve& c, float w, int j) {
    if (j > c.npts + 1) j = c.npts + 1;
    while (j > 1 && w <= c.w[j - 1]) --j;
    while (j <= c.npts && !(w <= c.w[j])) ++j;
    return j;
}

bool inOrder(const TzCurve& c) {
    for (int j = 2; j <= c.npts; ++j)
        if (!(c.w[j - 1] <= c.w[j])) return false;
    return true;
}

// The same bits, so that arithmetic on either gives the same result (0 and
// -0 compare equal but do not subtract alike).
bool sameMovements(const TzCurve& a, const TzCurve& b) {
    if (a.npts != b.npts) return false;
    for (int j = 1; j <= a.npts; ++j)
        if (std::bit_cast<std::uint32_t>(a.w[j]) != std::bit_cast<std::uint32_t>(b.w[j])) return false;
    return true;
}

}  // namespace

float curveAt(const TzCurve& c, float w) { return valueAt(c, pointAt(c, w), w); }

namespace {

// The first side curve, in number order, at or below depth z, where the scan
// of loadTransfer stops (past the last curve when none is).
int boundingCurve(const std::vector<TzCurve>& side, float z) {
    const int n = static_cast<int>(side.size()) - 1;
    int k = 1;
    while (k <= n && !(z <= side[k].depth)) ++k;
    return k;
}

// How the load transfer at depth z comes from the side curves. It depends on
// z alone, so TZSETL works it out once per segment rather than on every pass
// of every tip movement.
struct Bracket {
    enum Kind { kNone, kOne, kFromGround, kBetween } kind = kNone;
    const TzCurve* c = nullptr;  // the curve read (kOne), or the bounding curve
    const TzCurve* p = nullptr;  // the curve above the bounding one (kBetween)
    float ratio = 0;             // z / depth of c (kFromGround)
    float dz = 0, span = 0;      // z less the depth of p; depth of c less that of p (kBetween)
    bool shared = false;         // p and c have the same movement points (kBetween)
    bool ordered = false;        // the movements of c never decrease
};

// k is the bounding curve of z.
Bracket bracketAt(const std::vector<TzCurve>& side, int k, float z) {
    const int n = static_cast<int>(side.size()) - 1;
    Bracket b;
    if (k > n) {
        if (n >= 1) {
            b.kind = Bracket::kOne;
            b.c = &side[n];
            b.ordered = inOrder(*b.c);
        }
        return b;
    }
    b.c = &side[k];
    b.ordered = inOrder(*b.c);
    if (z == b.c->depth || (k == 1 && !(b.c->depth > 0))) {
        b.kind = Bracket::kOne;
    } else if (k == 1) {
        b.kind = Bracket::kFromGround;
        b.ratio = z / b.c->depth;
    } else {
        // Curve k - 1 lies above z (the scan passed it), so the interval is
        // never empty even where thin layers reorder curves.
        b.kind = Bracket::kBetween;
        b.p = &side[k - 1];
        b.dz = z - b.p->depth;
        b.span = b.c->depth - b.p->depth;
        b.shared = sameMovements(*b.p, *b.c);
    }
    return b;
}

// The load transfer at movement w, each curve read on its own; hint is the
// point of the bounding curve at the last movement asked, which passes and
// segments change little.
float transferAt(const Bracket& b, float w, int& hint) {
    if (b.kind == Bracket::kNone) return 0.0f;
    const int j = b.ordered ? pointFrom(*b.c, w, hint) : pointAt(*b.c, w);
    hint = j;
    const float tk = valueAt(*b.c, j, w);
    if (b.kind == Bracket::kOne) return tk;
    if (b.kind == Bracket::kFromGround) return b.ratio * tk;
    const float tp = valueAt(*b.p, pointAt(*b.p, w), w);
    return tp + b.dz * (tk - tp) / b.span;
}

}  // namespace

float loadTransfer(const Engine& e, float z, float w) {
    int hint = 1;
    return transferAt(bracketAt(e.tz.side, boundingCurve(e.tz.side, z), z), w, hint);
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

// What a segment's midpoint at depth z takes from the shaft and the curves,
// the same for every tip movement.
struct Site {
    float AE = 0;
    Bracket bracket;  // none below Lx, where segments take no side load
};

Site siteAt(const Engine& e, float z, int k) {
    Site s;
    s.AE = axialStiffness(e, z);
    if (!(z > e.tz.Lx)) s.bracket = bracketAt(e.tz.side, k, z);
    return s;
}

// The passes of one segment with load transfer t(w). A template, so that each
// kind of bracket gets a loop of its own with the transfer inside it.
template <class Transfer>
Segment balance(float D, float AE, float dL, float Qbelow, float Wbelow, float w, int maxPasses, Transfer t) {
    Segment s;
    s.w = w;
    for (int pass = 1; pass <= maxPasses; ++pass) {
        s.passes = pass;
        const float dQ = t(s.w) * dL * kPi * D;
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

// balance with the fastest transfer the bracket allows: most segments lie
// between two curves of one family, which share their movement points, so
// one scan serves both.
Segment settle(const Engine& e, const Site& site, float dL, float Qbelow, float Wbelow, float w, int maxPasses,
               int& hint) {
    const Bracket& b = site.bracket;
    const float D = e.tz.D;
    if (b.kind == Bracket::kBetween && b.shared && b.ordered) {
        const TzCurve& c = *b.c;
        const TzCurve& p = *b.p;
        return balance(D, site.AE, dL, Qbelow, Wbelow, w, maxPasses, [&](float wi) {
            hint = pointFrom(c, wi, hint);
            float tk, tp;
            valuesAt(c, p, hint, wi, tk, tp);
            return tp + b.dz * (tk - tp) / b.span;
        });
    }
    return balance(D, site.AE, dL, Qbelow, Wbelow, w, maxPasses, [&](float wi) { return transferAt(b, wi, hint); });
}

}  // namespace

Segment settleSegment(const Engine& e, float z, float dL, float Qbelow, float Wbelow, float w, int maxPasses) {
    const Site site = siteAt(e, z, boundingCurve(e.tz.side, z));
    int hint = 1;
    return balance(e.tz.D, site.AE, dL, Qbelow, Wbelow, w, maxPasses,
                   [&](float wi) { return transferAt(site.bracket, wi, hint); });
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
    // A file that cannot be made fails the run as any run file does: the
    // run's end notes it once, with the system's reason.
    e.units.openHeld(kTzDataUnit, kTzDataFile);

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
    const RowProfile rows = rowProfile(e);
    for (int k = 1; k <= nc; ++k) {
        TzCurve& c = tz.side[k];
        c.tmax = STRIN2(e, c.depth);
        if (e.IERR > 0) return;
        if (k < nc) c.tmax = PRFIN2(rows, c.depth);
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
    // Every tip movement walks the same segment midpoints, from the tip up.
    std::vector<float> mid(static_cast<std::size_t>(segments) + 2);
    {
        float z = tz.L - dL / 2;
        for (int m = 2; m <= segments + 1; ++m) {
            mid[m] = z;
            z -= dL;
        }
    }
    // Their bounding curves, taken from the ground down: a curve passed for one
    // midpoint (above it) lies above every deeper one, so the scan resumes
    // where it stopped.
    std::vector<Site> sites(mid.size());
    {
        const int n = static_cast<int>(tz.side.size()) - 1;
        int k = 1;
        for (int m = segments + 1; m >= 2; --m) {
            while (k <= n && !(mid[m] <= tz.side[k].depth)) ++k;
            sites[m] = siteAt(e, mid[m], k);
        }
    }
    std::array<float, kLsPoints + 1> Ptop{}, Wtop{}, Ptip{}, Wtip{};
    for (int n = 1; n <= kLsPoints; ++n) {
        const float wt = tips[n];
        const float qt = tipLoad(e, wt);
        float Q = qt, W = wt, w = wt;
        int hint = 1;
        if (n == 1)
            e.units.write(kNotes, " 15 " + number(segments) + " 0 " + number(segments) + "\n");
        for (int m = 2; m <= segments + 1; ++m) {
            const Segment s = settle(e, sites[m], dL, Q, W, w, kTzMaxPasses, hint);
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
