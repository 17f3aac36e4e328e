/*
 * Picks the load-settlement method from the type of the tip layer: t-z analysis three times, with
 * LSMODE set to 1, 2 and 3, for types outside 4..7; otherwise a rock, type-5 or geomaterial
 * routine, each run once.
 */
#include "settlement_dispatch.h"

#include "igm_cohesionless.h"
#include "igm_cohesive.h"
#include "loadtransfer.h"
#include "rocksocket.h"
#include "state.h"

namespace axilo {

bool dispatchLoadSettlement(Engine& e) {
    const int type = e.lay.KSOIL[e.ho.ITIP];
    // A method run once leaves LSMODE at 0, which the sweep reads as a single curve to tabulate.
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

}  // namespace axilo
