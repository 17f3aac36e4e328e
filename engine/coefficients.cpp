/*
 * Works out the coefficients a run uses. deriveCoefficients copies the read values into
 * Engine::co. For layer entries from 2 onward whose top and bottom values both lie below
 * kNotGiven, it replaces them using the depth rules: sideFrictionCoefficient (through
 * computedCoefficient) for COEF, and bearingCapacityNc for the Nc of clay and clay shale when
 * DSTART is positive. The top value is taken at TOPD and the bottom at DEPTH. Clay and clay shale
 * then lose their friction angle, and gravelly sand and gravel are forced into beta mode.
 */
#include "coefficients.h"

#include <algorithm>
#include <cmath>

#include "constants.h"
#include "state.h"

namespace axilo {

namespace {

bool isClay(float soil) { return soil > 1.0f && soil < 4.0f; }

}  // namespace

float computedCoefficient(int type, float KBSEL, float z, float N, float start) {
    float v = start;
    if (type == 1 && KBSEL > 1.0f) {
        // Example: z of 25 ft gives 1.5 - 0.675 = 0.825, and a blow count of 10 scales it to 0.55.
        v = 1.5f - 0.135f * std::sqrt(z);  // beta method for sand
        if (N > 0.0f && N < 15.0f) v *= N / 15.0f;
    }
    v = bounded(v, 0.25f, 1.2f);
    const float metres = 0.3048f * z;
    // Types 8 and 9 replace the bounded value with their own metric depth rules and limits.
    if (type == 8) v = bounded(2.0f - 0.15f * std::pow(metres, 0.75f), 0.25f, 1.8f);
    if (type == 9) v = bounded(3.4f * std::exp(-0.085f * metres), 0.25f, 3.0f);
    return v;
}

float sideFrictionCoefficient(float SOIL, float KBSEL, float z, float CU, float BLOWS) {
    if (isClay(SOIL)) {
        const float r = CU / kAtmosphereAlpha;
        // Alpha falls linearly from 0.55 as CU rises between 1.5 and 2.5 atmospheres; CU 4233.6
        // psf gives r 2 and alpha 0.50.
        if (r > 1.5f && r < 2.5f) return 0.55f - 0.1f * (r - 1.5f);
        return 0.55f;
    }
    // Codes that are no whole number 1 to 9 are refused when read.
    const int type = SOIL == std::trunc(SOIL) && SOIL >= 0.0f && SOIL <= 9.0f ? static_cast<int>(SOIL) : 0;
    return computedCoefficient(type, KBSEL, z, BLOWS, 0.0f);
}

float bearingCapacityNc(float SOIL, float z, float DSTART) {
    // Example: z 10 ft with DSTART 4 ft gives 6 x 1.5 = 9, kept for clay and cut to 7 for clay
    // shale.
    const float nc = 6.0f * (1.0f + 0.2f * z / DSTART);
    return std::min(nc, SOIL == 2.0f ? 9.0f : 7.0f);
}

void deriveCoefficients(Engine& e) {
    const Layers& L = e.lay;
    Coefficients& C = e.co;
    C = Coefficients{L.COEF, L.NC, L.PHI, L.KBSEL, {}};
    const int last = std::min(e.h.NLAYER, kMaxEntries);
    for (int i = 2; i <= last; ++i) {
        if (!(L.COEF.top[i] < kNotGiven && L.COEF.bot[i] < kNotGiven)) continue;
        C.ICOMP[i] = 1;
        C.COEF.top[i] =
            sideFrictionCoefficient(L.SOIL[i], L.KBSEL[i], L.TOPD[i], L.CU.top[i], L.BLOWS.top[i]);
        C.COEF.bot[i] =
            sideFrictionCoefficient(L.SOIL[i], L.KBSEL[i], L.DEPTH[i], L.CU.bot[i], L.BLOWS.bot[i]);
    }
    // A zero first diameter would divide by zero; such a run is refused when read.
    if (e.h.DSTART > 0.0f) {
        for (int i = 2; i <= last; ++i) {
            if (!(L.NC.top[i] < kNotGiven && L.NC.bot[i] < kNotGiven)) continue;
            if (!isClay(L.SOIL[i])) continue;
            C.NC.top[i] = bearingCapacityNc(L.SOIL[i], L.TOPD[i], e.h.DSTART);
            C.NC.bot[i] = bearingCapacityNc(L.SOIL[i], L.DEPTH[i], e.h.DSTART);
        }
    }
    // Clay carries no friction angle; gravelly sand and gravel always use beta.
    for (int i = 2; i <= last; ++i) {
        const int type = L.KSOIL[i];
        if (type == 2 || type == 3) C.PHI.top[i] = C.PHI.bot[i] = 0.0f;
        if (type == 8 || type == 9) C.KBSEL[i] = 2.0f;
    }
}

}  // namespace axilo
