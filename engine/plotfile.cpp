#include "plotfile.h"

#include "igm_cohesionless.h"
#include "igm_cohesive.h"
#include "loadtransfer.h"
#include "rocksocket.h"
#include "runtime/format.h"
#include "state.h"

namespace axilo {

using rt::kPlot;
using rt::kReport;

bool dispatchLoadSettlement(Engine& e) {
    const int type = e.lay.KSOIL[e.ho.ITIP];
    e.ls.LSMODE = 0;
    if (type < 4 || type > 7) {
        // Trend, upper bound and lower bound; a failed analysis ends the run.
        for (int mode = 1; mode <= 3; ++mode) {
            e.ls.LSMODE = mode;
            TZSETL(e);
            if (e.IERR > 0) return false;
        }
        e.ls.LSMODE = 3;
    } else if ((type == 4 || type == 7) && e.ho.NROCK > 0) {
        SETRCK(e);
    } else if (type == 5) {
        CLSSET(e);
    } else {
        resetModulusMean(e);
        if (type == 6 && e.ho.NROCK > 0) IGMSET(e);
    }
    return true;
}

void writePlotBlock(Engine& e, int NDIAM) {
    const Header& h = e.h;
    const Table& t = e.tab;
    const LsStore& ls = e.ls;
    const bool lrfd = h.DESMETH == 1;

    e.units.write(kPlot, rt::Line().i(6, NDIAM).i(6, t.NROWS + 2).i(6, ls.LSMODE).str());
    e.units.write(kPlot, "   0.0  0.0  0.0  0.0  0.0 0.0  0.0  \n");
    e.units.write(kPlot, rt::Line()
                             .x(1)
                             .e(10, 3, t.NROWS > 0 ? t.TL[0] : 0.0f)
                             .a("   0.0   0.0  0.0 0.0  0.0  0.0 ")
                             .str());
    for (int r = 0; r < t.NROWS; ++r) {
        const float v5 = lrfd ? t.LQS[r] : (h.FST > 0 ? t.TQS[r] / h.FST : t.TQS[r]);
        const float v6 = lrfd ? t.LQB[r] : (h.FSB > 0 ? t.TQB[r] / h.FSB : t.TQB[r]);
        const float v7 = lrfd ? t.LQU[r] : t.TQDN[r];
        rt::Line l;
        l.x(1).e(10, 3, t.TL[r]).x(1).e(10, 3, t.TQS[r]).x(1).e(10, 3, t.TQB[r]);
        l.x(1).e(10, 3, t.TQU[r]).x(1).e(10, 3, v5).nl();
        l.x(1).e(10, 3, v6).x(1).e(10, 3, v7);
        e.units.write(kPlot, l.str());
    }

    auto pointLine = [&](int m, int k) {
        return rt::Line()
            .x(1).e(10, 3, ls.PTOP[m][k])
            .x(1).e(10, 3, ls.WTOP[m][k])
            .x(1).e(10, 3, ls.PTIP[m][k])
            .x(1).e(10, 3, ls.WTIP[m][k])
            .str();
    };
    if (ls.LSMODE > 1) {
        for (int m = 1; m <= 3; ++m)
            for (int k = 1; k <= kLsPoints; ++k) e.units.write(kPlot, pointLine(m, k));
        return;
    }
    // A diameter without rows has no curve to report.
    if (t.NROWS == 0) {
        for (int k = 1; k <= kLsPoints; ++k) e.units.write(kPlot, pointLine(1, k));
        return;
    }
    if (h.si()) {
        e.units.write(kReport, rt::Line()
                                   .nl()
                                   .x(22).a("TOP  LOAD     TOP MOVEMENT        ").nl()
                                   .x(22).a("   kN              M             ")
                                   .str());
    } else {
        e.units.write(kReport, rt::Line()
                                   .nl()
                                   .x(22).a("TOP  LOAD     TOP MOVEMENT     ").nl()
                                   .x(22).a("   TONS             IN.       ")
                                   .str());
    }
    for (int k = 1; k <= kLsPoints; ++k) {
        e.units.write(kPlot, pointLine(1, k));
        e.units.write(kReport, rt::Line().x(13).e(17, 4, ls.PTOP[1][k]).e(17, 4, ls.WTOP[1][k]).str());
    }
}

}  // namespace axilo
