/*
 * Writes one diameter's block to the plot file: a header line, a zero line, a line carrying the
 * first row's length, two lines per capacity row, then the load-settlement points of one curve or
 * of all three.
 */
#include "plotfile.h"

#include "runtime/format.h"
#include "state.h"

namespace axilo {

using rt::kPlot;

void writePlotBlock(Engine& e, int NDIAM) {
    const Header& h = e.h;
    const Table& t = e.tab;
    const LsStore& ls = e.ls;
    const bool lrfd = h.DESMETH == 1;

    // The row count adds 2 for the zero line and the first-length line written next.
    e.units.write(kPlot, rt::Line().i(6, NDIAM).i(6, t.NROWS + 2).i(6, ls.LSMODE).str());
    e.units.write(kPlot, "   0.0  0.0  0.0  0.0  0.0 0.0  0.0  \n");
    e.units.write(kPlot, rt::Line()
                             .x(1)
                             .e(10, 3, t.NROWS > 0 ? t.TL[0] : 0.0f)
                             .a("   0.0   0.0  0.0 0.0  0.0  0.0 ")
                             .str());
    for (int r = 0; r < t.NROWS; ++r) {
        // Under DESMETH 1 the factored values go out; otherwise side and base are divided by FST
        // or FSB (side 100 with FST 2 gives 50), and are left undivided when the factor is not
        // positive.
        const float v5 = lrfd ? t.LQS[r] : (h.FST > 0 ? t.TQS[r] / h.FST : t.TQS[r]);
        const float fsb = e.run.FSB;
        const float v6 = lrfd ? t.LQB[r] : (fsb > 0 ? t.TQB[r] / fsb : t.TQB[r]);
        const float v7 = lrfd ? t.LQU[r] : t.TQDN[r];
        rt::Line l;
        l.x(1).e(10, 3, t.TL[r]).x(1).e(10, 3, t.TQS[r]).x(1).e(10, 3, t.TQB[r]);
        l.x(1).e(10, 3, t.TQU[r]).x(1).e(10, 3, v5).nl();
        // Each row spans two lines, five values then two.
        l.x(1).e(10, 3, v6).x(1).e(10, 3, v7);
        e.units.write(kPlot, l.str());
    }

    // Three groups (trend, upper and lower bound) after load-transfer analyses,
    // else the single curve.
    const int groups = ls.LSMODE > 1 ? 3 : 1;
    for (int m = 1; m <= groups; ++m) {
        // Each point is one line: top load, top movement, tip load, tip movement.
        for (int k = 1; k <= kLsPoints; ++k) {
            e.units.write(kPlot, rt::Line()
                                     .x(1).e(10, 3, ls.PTOP[m][k])
                                     .x(1).e(10, 3, ls.WTOP[m][k])
                                     .x(1).e(10, 3, ls.PTIP[m][k])
                                     .x(1).e(10, 3, ls.WTIP[m][k])
                                     .str());
        }
    }
}

}  // namespace axilo
