// Weak rock (type 6) as a cohesive intermediate geomaterial: side and base
// resistance of a socket whose side resistance follows from the normal stress
// of the fluid concrete, the roughness of the socket wall and the jointing of
// the rock mass, with the side and base load-movement relations built on the
// socket's slenderness and stiffness ratio (Omega and Gamma).
#pragma once

#include <array>
#include <string>

#include "input_data.h"  // kMaxEntries

namespace axilo {

struct Engine;

// State the weak-rock routines keep from one walk step to the next. Belongs to
// one diameter: resetIgmDiameter clears it at the start of every diameter.
struct IgmState {
    float ELSUM = 0;  // modulus running mean: sum of intact moduli, tsf
    int ELCOUNT = 0;  //   and their count
    float LPREV = 0;  // socket length of the previous step, ft
    // Run notes already written, a bit per quantity, by layer entry.
    std::array<unsigned, kMaxEntries + 1> noted{};
};

// Clears everything of IgmState; call at the start of every diameter.
void resetIgmDiameter(Engine& e);

// Clears the modulus running mean only.
void resetModulusMean(Engine& e);

// ---------------------------------------------------------------- charts

float EMRQD1(float rqd);                     // Em/Ei of a rock mass with closed joints
float EMRQD2(float rqd);                     // Em/Ei of a rock mass with open joints
float RQDTB3(float modulusRatio);            // jointing reduction of side resistance, from Em/Ei
float ALPCHT(float stressRatio, float qu);   // alpha from normal stress / pa and qu (psf)
float CHART2(float slumpIn, float depthFt);  // normal-stress factor M of fluid concrete
float CHART6(float stiffnessRatio, float strengthRatio);  // exponent factor n

// ---------------------------------------------------------------- socket model

// Faults of one evaluation of the socket model; each has a limiting value.
enum IgmFault : unsigned {
    kIgmStrength = 1u << 0,  // qu <= 0: no side or base resistance
    kIgmModulus = 1u << 1,   // rock-mass modulus <= 0: no base, side only on a smooth wall
    kIgmLength = 1u << 2,    // socket length or diameter <= 0: no side or base resistance
    kIgmGamma = 1u << 3,     // Gamma 0: side fully mobilised, no base stiffness
    kIgmFaa = 1u << 4,       // apparent unit side resistance <= 0: no side resistance
    kIgmExponent = 1u << 5,  // n above 1 (normal stress above qu on a rough wall): n = 1
    kIgmGammaNegative = 1u << 7,  // Gamma < 0: nothing mobilised on the side, no base stiffness
};

struct SocketInput {
    float qu = 0;     // uniaxial strength of the rock, psf
    float slump = 0;  // slump of the concrete, in
    float frint = 0;  // interface friction angle, degrees
    float rqd = 0;    // percent
    int icond = 1;    // 1 rough closed, 2 smooth closed, 3 rough open, 4 smooth open
    float Ei = 0;     // intact modulus, tsf
    float Ec = 0;     // shaft modulus, tsf
    float B = 0;      // socket diameter, ft
    float L = 0;      // socket length, ft
    float zc = 0;     // depth of the normal stress, ft
    float w = 0;      // movement, ft
};

struct SocketResult {
    float sn = 0;   // normal stress of the fluid concrete, psf
    float faa = 0;  // apparent unit side resistance, psf
    float Em = 0;   // rock-mass modulus, tsf
    float n = 0;    // exponent factor
    float Omega = 0, Gamma = 0;
    float X = 0;   // side mobilisation
    float Kf = 0;  // side factor
    float C = 0;   // base stiffness
    float qb = 0;  // unit base resistance, psf (at most 2.5 qu)
    float fs = 0;  // unit side resistance, psf
    unsigned faults = 0;
};

SocketResult socketModel(const SocketInput& in);

// The weak-rock socket reached by a step at absolute depth za (ft) in layer k:
// its top (the top of the first weak-rock layer) and its length za - top,
// never shorter than the socket diameter of the layer where the search stops.
struct WeakRockSocket {
    float top = 0;
    float length = 0;
    bool found = false;
};
WeakRockSocket weakRockSocket(const Engine& e, int k, float za);

// ---------------------------------------------------------------- routines

// One walk step in a weak-rock layer. Reads Walk::ILAY, DZL, RunState::DGH (the
// walk sets it in design-load mode), Geometry::DRATIO/DIAM, Header::Ec; leaves
// the unit side resistance in Walk::SSTR (psf) and the base resistance in
// Walk::QBROW (tons). Extends the modulus running mean.
void IGMCAP(Engine& e);

// Load-settlement curve of a shaft tipped in weak rock: curve 1 of the store,
// tons and inches (kN and metres in SI projects), and the heading in the
// report. Reads Handover::ITIP/QSTIP, Walk::QS6TOP and the walked depths,
// RunState::DGH.
void IGMSET(Engine& e);

// Run note (and report line) naming the layer; written once per diameter for
// each layer and quantity (bit).
void igmNote(Engine& e, int layer, unsigned bit, const std::string& text);

// Socket diameter (ft) of an intermediate-geomaterial layer for the current
// diameter: BDS scaled with the stem; a diameter of zero (or one too small to
// use) is the shaft's own.
float socketDiameter(const Engine& e, float bds);

// Value of a layer item at z ft below the top of layer k, on the walked depths.
float layerValueAt(const Engine& e, int k, float z, const TopBottom& item);

}  // namespace axilo
