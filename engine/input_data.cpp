/*
 * Scales one layer entry's rock strengths from kPa to psf and its lengths from metres to feet;
 * English projects are left unchanged.
 */
#include "input_data.h"

#include "state.h"

namespace axilo {

void convertRockItemsSI(Engine& e, int i) {
    if (!e.h.si()) return;
    Layers& L = e.lay;
    for (TopBottom* tb : {&L.QUR, &L.QUCON}) {
        tb->top[i] *= kPsfPerKPa;
        tb->bot[i] *= kPsfPerKPa;
    }
    for (TopBottom* tb : {&L.CS, &L.DISCT, &L.BDS}) {
        tb->top[i] *= kFtPerM;
        tb->bot[i] *= kFtPerM;
    }
}

}  // namespace axilo
