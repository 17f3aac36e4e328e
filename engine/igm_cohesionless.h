// Decomposed rock / gravel (type 5) as a cohesionless intermediate geomaterial:
// effective friction angle and at-rest earth pressure from the SPT blow count
// and the effective vertical stress for side and base resistance, and an
// elastic closed-form load-settlement relation up to full side mobilisation,
// then a linear branch to the total capacity.
#pragma once

namespace axilo {

struct Engine;

// Faults with a limiting value; bits beside those of the weak-rock routines in
// the once-per-diameter note record.
enum ClsFault : unsigned {
    kClsBlowCount = 1u << 8,  // N <= 0: no side or base resistance
    kClsStress = 1u << 9,     // effective vertical stress <= 0: no side or base resistance
    kClsModulus = 1u << 10,   // modulus <= 0: no curve
    kClsRatio = 1u << 11,     // modulus (blow-count) ratio leaves the logarithm undefined: no curve
    kClsResult = 1u << 12,    // a non-finite result: zero taken
};

// Effective vertical stress (psf) at the middle of layer k: the full weight of
// the layers above and half of layer k, less the pore pressure at mid-depth.
float midLayerStress(const Engine& e, int k);

// Correlations of a granular material with blow count N and effective
// vertical stress s (psf); both must be above 0.
struct Granular {
    float R = 0;    // overconsolidation ratio
    float phi = 0;  // effective friction angle, radians
    float K0 = 0;   // at-rest earth pressure coefficient
    float fs = 0;   // unit side resistance, psf
    float qb = 0;   // unit base resistance, psf
};
Granular granularCorrelations(float N, float s);

// One walk step in a type-5 layer. Reads Walk::ILAY, DZL, Z, SIGV, RunState::DGH
// (the walk sets it in design-load mode), Geometry::DRATIO/DIAM; leaves the
// unit side resistance in Walk::SSTR (psf) and the base resistance in
// Walk::QBROW (tons).
void CLSCAP(Engine& e);

// Load-settlement curve of a shaft tipped in a type-5 layer: curve 1 of the
// store (tons and inches, kN and metres in SI projects) and the heading in the
// report. Reads Handover::ITIP/QSTIP, the walk's last
// step (DZL, Z, SIGV) and RunState::DGH.
void CLSSET(Engine& e);

}  // namespace axilo
