// Load settlement of a shaft tipped in strong rock (types 4 and 7): an elastic
// rock socket (settlement influence factor by slenderness and modulus ratio,
// rock-mass modulus reduced by RQD) with the soil above it mobilised along
// normalised side load-transfer curves and shortened layer by layer up to the
// ground.
#pragma once

#include <string>

namespace axilo {

struct Engine;

// Bound on the load/shortening repetition of one layer above the socket.
constexpr int kSocketTraceLimit = 100;

// Movement ratio (socket base movement / socket diameter) of point k, 1..15.
float socketMovementRatio(int k);

// Rock-mass to intact modulus ratio Em / Ei at an RQD in percent.
float rockMassModulusRatio(float rqd);

// Settlement influence factor at slenderness x = socket length / socket
// diameter and modulus ratio R = Ec / Em.
float socketInfluenceFactor(float x, float R);

// Mobilised fraction of a layer's ultimate side resistance at the movement
// ratio (movement / stem diameter). Pass 1 reads curve A, pass 2 curve B; type
// 1 (sand) has its own curves, every other type takes the clay curves.
float sideTransferFraction(int type, int pass, float ratio);

// The socket of the current diameter: the unbroken run of rock layers (types
// 4 to 7) that ends at the tip layer, with its averaged properties. Internal
// units: ft, tsf, tons.
struct RockSocket {
    int tip = 0;     // tip layer entry (ITIP)
    int NR = 0;      // layer entries in the socket
    float L = 0;     // tip length, ft
    float D0 = 0;    // depth of the socket top, ft
    float LR = 0;    // socket length
    float RQD = 0;   // average RQD, percent
    float Ei = 0;    // average intact modulus
    float QBt = 0;   // capacity of the socket
    float QSab = 0;  // side resistance above the socket
    float Bs = 0;    // socket diameter
    float x = 0;     // slenderness LR / Bs
    float As = 0;    // socket area
    float Em = 0;    // rock-mass modulus
    float R = 0;     // Ec / Em
    float I = 0;     // influence factor
    std::string fault;  // why no curve can be computed; empty when it can
};

// Reads the tip layer, layer storage, walked layer results and geometry of the
// current diameter (Handover::ITIP/LTIP/QSTIP/QBTIP, Walk::ITYPL/QSL/DEPTH of
// the layers above the tip, Geometry::DIAM/DRATIO, Header::Ec).
RockSocket rockSocket(const Engine& e);

// Fills curve 1 of the load-settlement store (tons and inches, or kN and
// metres in SI projects) and, in English projects, writes the heading of the
// table to the report. A socket that cannot be computed gives a run note and a
// curve of zeros.
void SETRCK(Engine& e);

}  // namespace axilo
