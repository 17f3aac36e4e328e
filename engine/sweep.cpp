#include "sweep.h"

#include <algorithm>
#include <cmath>

#include "base.h"
#include "geometry.h"
#include "igm_cohesive.h"
#include "plotfile.h"
#include "settlement_dispatch.h"
#include "run_control.h"
#include "runtime/format.h"
#include "state.h"
#include "walk.h"

namespace axilo {

using rt::kConsole;
using rt::kNotes;
using rt::kReport;

namespace {

constexpr float kStep = 0.5f;  // ft between diameters (0.1524 m in SI projects)

// The flag of a run whose design load is never reached.
constexpr int32_t kLoadNeverReached = 3;

// Rows of the interpolated tables of a whole run at the most (an output
// increment of 0.005 ft over a 500 ft shaft).
constexpr int kMaxInterpolatedRows = 100000;

// What is left of that for the rest of the run.
struct RowBudget {
    int left = kMaxInterpolatedRows;
    bool noted = false;
};

int nint(float v) { return static_cast<int>(std::lround(v)); }

// Factors from internal to output units.
struct Out {
    float length = 1, volume = 1, force = 1, perVolume = 1;
    explicit Out(bool si) {
        if (si) {
            length = kFtPerM;
            volume = kCuYdPerCuM;
            force = kTonsPerKN;
            perVolume = kTonsPerKN / kCuYdPerCuM;
        }
    }
};

// The factors of safety divide the ultimate values; one that is not positive
// (possible only in LRFD projects, where they are not used otherwise) leaves
// the value unreduced rather than making it infinite.
float byFactor(float v, float fs) { return fs > 0.0f ? v / fs : v; }

// The best shaft of the run: the largest QU/VOLUME of a diameter's last row.
struct Best {
    float QV = 0, DIAM = 0, DBASE = 0, L = 0, V = 0, QU = 0;
};

// The interpolated table at multiples of the output increment (report only).
void interpolatedTable(Engine& e, float ltipOut, RowBudget& budget) {
    const Table& t = e.tab;
    const int n = t.NROWS;
    if (n == 0) return;
    const Header& h = e.h;
    const Out out(h.si());
    const bool lrfd = h.DESMETH == 1;
    const float start = (e.g.BS + h.TOPLEN + e.g.HBELL) / out.length;
    // In design-load mode this is what the walk left (0 without geomaterial layers).
    const float proposedOut = e.run.DGH / out.length;
    // A tiny increment must neither overflow the count nor flood the report,
    // in one diameter or over many.
    const double wanted = std::floor(static_cast<double>(t.TL[n - 1]) / h.OUTINC + 1.0);
    const int count = static_cast<int>(std::min(wanted, static_cast<double>(budget.left)));
    budget.left -= count;
    if (wanted > count && !budget.noted) {
        budget.noted = true;
        e.units.write(kNotes, rt::Line()
                                  .x(5)
                                  .a("THE OUTPUT INCREMENT IS TOO SMALL: THE INTERPOLATED TABLE STOPS AFTER ")
                                  .i(6, kMaxInterpolatedRows)
                                  .a(" ROWS")
                                  .str());
    }
    // Rows of the straight line from zero: row 1, or row 0 when it is the only one.
    const int first = n > 1 ? 1 : 0;
    // The first row from row 1 at or past z. The lengths z only grow (k times
    // a positive increment), so a row passed for one z is passed for the next
    // and the scan resumes where it stopped.
    int scan = 1;
    for (int k = 1; k <= count; ++k) {
        const float z = static_cast<float>(k) * h.OUTINC;
        if (z > ltipOut) continue;
        while (scan < n && !(t.TL[scan] >= z)) ++scan;
        const int r = scan < n ? scan : -1;
        if (r < 0 && n > 1) continue;
        float QS, QB, QU, QBD, QDN, QV, V, LQS, LQB;
        if (r <= 1) {
            const float s = z / t.TL[first];
            QS = s * t.TQS[first];
            QB = s * t.TQB[first];
            QU = QS + QB;
            QBD = s * t.TQBD[first];
            QDN = s * t.TQDN[first];
            QV = s * t.TQV[first];
            V = s * t.TV[first];
        } else {
            const float s = (z - t.TL[r - 1]) / (t.TL[r] - t.TL[r - 1]);
            auto lin = [&](const TabArray& a) { return a[r - 1] + (a[r] - a[r - 1]) * s; };
            QS = lin(t.TQS);
            QB = lin(t.TQB);
            QU = lin(t.TQU);
            QBD = lin(t.TQBD);
            QDN = lin(t.TQDN);
            QV = lin(t.TQV);
            V = lin(t.TV);
        }
        if (n > 1) {
            const int a = r - 1, b = r;
            const float s = (z - t.TL[a]) / (t.TL[b] - t.TL[a]);
            LQS = t.LQS[a] + (t.LQS[b] - t.LQS[a]) * s;
            LQB = t.LQB[a] + (t.LQB[b] - t.LQB[a]) * s;
        } else {
            const float s = z / t.TL[0];
            LQS = s * t.LQS[0];
            LQB = s * t.LQB[0];
        }
        if (QS < 1e-5f) QS = 0.0f;
        if (z <= start) continue;
        if (h.si() && z > proposedOut) continue;
        const std::string row = lrfd ? resultRow(h.si(), z, V, QS, QB, QU, LQS, LQB, LQS + LQB)
                                     : resultRow(h.si(), z, V, QS, QB, QU, QBD, QDN, QV);
        e.units.write(kReport, row);
    }
}

// What the tabulation leaves for the rest of the diameter.
struct Tabulated {
    bool loadReached = false;  // the design load was reached: no interpolated table
    float ltipOut = 0;         // last tabulated length, output units
    float L = 0, V = 0, QU = 0;  // last tabulated row, internal units
};

// Tabulates the computed rows of the diameter.
Tabulated tabulate(Engine& e) {
    Tabulated res;
    const Header& h = e.h;
    const Geometry& g = e.g;
    const Walk& w = e.w;
    Handover& ho = e.ho;
    Table& t = e.tab;
    const Out out(h.si());
    const bool lrfd = h.DESMETH == 1;
    const bool uplift = h.LOADDIR != 1;

    // Lengths that exclude the whole table leave no row (and must not be
    // converted to row numbers).
    const float excluded = g.BS + h.TOPLEN + g.HBELL;
    const bool fits = excluded < static_cast<float>(kMaxRows);
    const int J0 = fits ? nint(excluded) + 1 : kMaxRows + 1;
    const int JE = fits ? std::min(w.JR - g.NBZONE - static_cast<int>(g.HBELL + g.BS) - 1, kMaxRows) : 0;
    if (JE < J0) {
        e.units.write(kNotes, rt::Line()
                                  .nl()
                                  .x(7)
                                  .a("INCREASE THE SOIL DEPTH TO GIVE ENOUGH LENGTH FOR")
                                  .nl()
                                  .x(7)
                                  .a("COMPUTING THE BASE RESISTANCE- AT LEAST TWO DIAMETER")
                                  .str());
        return res;
    }

    float prevV = 0.0f;
    for (int J = J0; J <= JE && t.NROWS < kMaxRows; ++J) {
        const float L = w.L[J] > 0.0f ? w.L[J] : static_cast<float>(J);
        const float V = w.V[J] > 0.01f ? w.V[J] : prevV;
        prevV = V;
        const float QS = w.QS[J];
        float QB = baseZoneAverage(e, J);
        ho.FSPSI[J] = w.F[J] * 2000.0f / 144.0f;
        ho.LIN[J] = 12.0f * L;
        ho.JLAST = J;
        if (uplift) {
            QB = shaftWeight(e, J);
            e.run.FSB = 1.0f;
        }

        // The tip layer: the first whose bottom lies below the length.
        int tip = h.NLAYER;
        for (int i = 2; i <= h.NLAYER; ++i) {
            if (w.DEPTH[i] > L) {
                tip = i;
                break;
            }
        }

        const float QU = QS + QB;
        const float QBD = QS + byFactor(QB, e.run.FSB);
        const float QDN = byFactor(QS, h.FST) + byFactor(QB, e.run.FSB);
        const float QV = V > 0.0f ? QU / V : 0.0f;
        const float LQS = w.QSLR[J];
        const float LQB = e.lay.RFTIP[tip] * QB;
        ho.QTIPMX = QB;
        ho.QBTIP = QB;
        ho.QSTIP = QS;

        const float oL = L / out.length, oV = V / out.volume;
        const float oQS = QS / out.force, oQB = QB / out.force, oQU = QU / out.force;
        const float oQBD = QBD / out.force, oQDN = QDN / out.force, oQV = QV / out.perVolume;
        const float oLQS = LQS / out.force, oLQB = LQB / out.force;
        res.ltipOut = oL;
        res.L = L;
        res.V = V;
        res.QU = QU;

        const std::string row = lrfd ? resultRow(h.si(), oL, oV, oQS, oQB, oQU, oLQS, oLQB, oLQS + oLQB)
                                     : resultRow(h.si(), oL, oV, oQS, oQB, oQU, oQBD, oQDN, oQV);
        e.units.write(kConsole, row);
        if (h.ICONTROL == 1) e.units.write(kReport, row);

        const int r = t.NROWS++;
        t.TL[r] = oL;
        t.TQS[r] = oQS;
        t.TQB[r] = oQB;
        t.TQBD[r] = oQBD;
        t.TQU[r] = oQU;
        t.TQDN[r] = oQDN;
        t.TV[r] = oV;
        t.TQV[r] = oQV;
        t.LQS[r] = oLQS;
        t.LQB[r] = oLQB;
        t.LQU[r] = oLQS + oLQB;
        ho.NROWS = t.NROWS;

        // Rock layers down to this row's tip.
        ho.ITIP = tip;
        ho.NROCK = 0;
        for (int i = 2; i <= tip; ++i)
            if (e.lay.KSOIL[i] > 3) ++ho.NROCK;
        // The load-settlement methods take the whole shaft length, in ft, in
        // every mode. The tip layer's side resistance is the row's (QSTIP); the
        // layers above it keep what the walk left at their last step.
        ho.LTIP = L;

        if (h.ICONTROL == 1 && QDN > h.P) {
            res.loadReached = true;
            return res;
        }
        if (h.ICONTROL == 2 && L >= h.DGH) {
            resetModulusMean(e);
            return res;
        }
    }
    return res;
}

void mostEfficientShaft(Engine& e, const Best& b) {
    const bool si = e.h.si();
    const Out out(si);
    rt::Line l;
    l.nl(3);
    if (!si) {
        l.a(" THE MOST EFFICIENT SHAFT FOR THIS SOIL PROFILE").a(" APPEARS TO BE THE FOLLOWING ONE:").nl();
        l.nl().x(1).a(" DIAMETER OF STEM       =").f(5, 2, b.DIAM).x(1).a("FT.").nl();
        l.nl().x(1).a(" DIAMETER OF BASE       =").f(5, 2, b.DBASE).x(1).a("FT.").nl();
        l.nl().x(1).a(" ESTIMATED SHAFT LENGTH =").f(5, 0, b.L).x(1).a("FT.").nl();
        l.nl().x(1).a(" VOLUME OF CONCRETE     =").f(7, 2, b.V).x(1).a("CU.YDS.").nl();
        l.nl().x(1).a(" ULTIMATE LOAD CAPACITY =").f(10, 2, b.QU).x(1).a("TONS").nl();
        l.nl().x(1).a(" QU/VOLUME OF CONCRETE  =").f(7, 2, b.QV).x(1).a("TONS/CU.YD.");
    } else {
        l.a(" THE MOST EFFICIENT SHAFT FOR THIS SOIL PROFILE ").a(" APPEARS TO BE THE FOLLOWING ONE:").nl();
        l.nl().a(" DIAMETER OF STEM       = ").f(5, 1, b.DIAM / out.length).a(" M").nl();
        l.nl().a(" DIAMETER OF BASE       = ").f(5, 1, b.DBASE / out.length).a(" M").nl();
        l.nl().a(" ESTIMATED SHAFT LENGTH = ").f(5, 0, b.L / out.length).a(" M").nl();
        l.nl().a(" VOLUME OF CONCRETE     = ").f(7, 2, b.V / out.volume).a(" CU.M").nl();
        l.nl().a(" ULTIMATE LOAD CAPACITY = ").f(10, 2, b.QU / out.force).a(" KN  ").nl();
        l.nl().a(" QU/VOLUME OF CONCRETE  = ").f(7, 2, b.QV / out.perVolume).a(" KN /CU.M");
    }
    e.units.write({kConsole, kReport}, l.str());
}

void clayShaleNote(Engine& e) {
    const float strengthPsi = e.w.QUDEEP / 144.0f;
    if (!(strengthPsi < 1000.0f && e.lay.KSOIL[e.h.NLAYER] == 3)) return;
    e.units.write(kReport, rt::Line()
                               .nl(2)
                               .a("ROCK WITH COMPRESSIVE STRENGTH LESS THAN 1000 PSI (6894 kPA)")
                               .nl()
                               .rep(60, "-")
                               .nl()
                               .a("IF THE SETTLEMENT IS LESS THAN 0.4 IN. (10 mm), THE LOAD IS")
                               .nl()
                               .a("CARRIED ENTIRELY IN SIDE RESISTANCE.  IF THE SETTLEMENT IS")
                               .nl()
                               .a("GREATER THAN 0.4 IN. (10 MM), THE LOAD IS CARRIED ENTIRELY")
                               .nl()
                               .a("IN END BEARING.")
                               .str());
}

}  // namespace

int diameterCount(float DSTART, float DIALIM) {
    // The first diameter is always analysed, also where DIALIM + 0.02 is lost
    // to single precision.
    int n = 1;
    for (float d = DSTART + kStep; d < DIALIM + 0.02f && n < 10000; d += kStep) ++n;
    return n;
}

std::string resultRow(bool si, float L, float V, float QS, float QB, float QU, float v6, float v7,
                      float v8) {
    const int d = si ? 1 : 2;
    return rt::Line()
        .x(1)
        .f(8, 1, L)
        .x(1)
        .f(8, si ? 1 : 2, V)
        .f(9, d, QS)
        .f(9, d, QB)
        .f(9, d, QU)
        .f(9, d, v6)
        .f(9, d, v7)
        .x(1)
        .f(9, 2, v8)
        .str();
}

void sweepDiameters(Engine& e) {
    Header& h = e.h;
    const int NDIAM = diameterCount(h.DSTART, h.DIALIM);
    firstDiameter(e);
    Best best;
    bool loadReachedInRun = false;
    int withoutRows = 0;  // diameters that got no tabulated row
    RowBudget interpolated;

    for (int pass = 1; pass <= NDIAM; ++pass) {
        const bool last = pass == NDIAM;
        startDiameterPass(e);
        // Nothing of one diameter carries into the next.
        e.ho = Handover{};
        e.ls.clear();
        e.tab = Table{};
        resetIgmDiameter(e);
        if (!walkProfile(e)) return;

        const Tabulated tab = tabulate(e);
        if (e.tab.NROWS == 0) ++withoutRows;
        loadReachedInRun = loadReachedInRun || tab.loadReached;
        if (!tab.loadReached) interpolatedTable(e, tab.ltipOut, interpolated);

        if (h.ICONTROL == 1 && !loadReachedInRun) {
            e.units.write({kConsole, kNotes, kReport},
                          rt::Line().nl().a("   *********** NEED ANOTHER SOIL LAYER ************").str());
            e.IERR = kLoadNeverReached;
            return;
        }

        if (e.tab.NROWS > 0) {
            if (!dispatchLoadSettlement(e)) return;
            const float QV = tab.V > 0.0f ? tab.QU / tab.V : 0.0f;
            if (QV > best.QV) best = {QV, e.g.DIAM, e.g.DBASE, tab.L, tab.V, tab.QU};
        }
        if (last && best.QV > 0.0f) mostEfficientShaft(e, best);
        writePlotBlock(e, NDIAM);
        // A single curve is tabulated in the report too; a diameter without
        // rows has no curve to report.
        if (e.ls.LSMODE <= 1 && e.tab.NROWS > 0) singleCurveTable(e);

        if (h.ICONTROL == 2 && e.tab.NROWS > 0 && e.tab.TL[e.tab.NROWS - 1] < h.DGH / Out(h.si()).length) {
            e.units.write(kConsole, rt::Line()
                                        .nl(2)
                                        .a(" NOTE: Please add at least 2-diameter depth to the ")
                                        .nl()
                                        .a("       soil profile for program to compute the tip")
                                        .nl()
                                        .a("       resistance at the proposed shaft length.")
                                        .str());
        }
        e.g.DIAM += kStep;
    }
    clayShaleNote(e);

    // Diameters without results are no complete run.
    if (withoutRows > 0 && e.IERR == 0) {
        e.units.write(kNotes, rt::Line()
                                  .nl()
                                  .x(5)
                                  .a("NO SHAFT LENGTH COULD BE TABULATED FOR " + std::to_string(withoutRows) +
                                     " OF THE " + std::to_string(NDIAM) + " DIAMETERS: THE RUN IS INCOMPLETE")
                                  .str());
        e.IERR = kNoTabulatedRow;
    }
}

}  // namespace axilo
