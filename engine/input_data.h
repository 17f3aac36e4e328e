// The input data as stored: header quantities and layer storage, in internal
// units once the read is over.
#pragma once

#include <array>
#include <string>

#include "constants.h"  // the SI conversion factors

namespace axilo {

struct Engine;

// Layer storage: entry 0 is unused, entry 1 is the ground surface, file layer k
// is entry k + 1 (at most 29 layers). Arrays are sized so the engine's 1-based
// indices can be used as written.
constexpr int kMaxEntries = 30;

// The largest maximum diameter a project may ask for, ft (30.48 m).
constexpr float kMaxDiameterFt = 100.0f;
using LayerArray = std::array<float, kMaxEntries + 1>;
using LayerIntArray = std::array<int, kMaxEntries + 1>;

// One top/bottom pair of a row item.
struct TopBottom {
    LayerArray top{};
    LayerArray bot{};
};

struct Header {
    std::string TITLE;          // 72 characters, blank-padded
    int IUNIT = 0;
    std::string unitCode = "EN";  // "SI" or "EN"
    int ICONTROL = 0;
    int LOADDIR = 1;
    float UPFAC = 0.7f;
    float OUTINC = 1.0f;
    int SANDTIP = 1;
    int DESMETH = 0;
    float DSTART = 0, DIALIM = 0, RATIO = 0, BELANG = 0, TOPLEN = 0, BS = 0, Ec = 0;
    int NLAYER = 0;       // entries in use, ground included (file count + 1)
    int nFileLayers = 0;  // the file's own count
    float WTD = 0, P = 0, DGH = 0, FST = 0, FSB = 0;
    float EcRead = 0;  // Ec as read, for the shaft echo

    bool si() const { return unitCode == "SI"; }
};

// The layers as read, in internal units once the read is over (SI values are
// converted as the read and the echo go; the echo shows them as read). What
// the run works out from them lives in Coefficients and the run's own state.
struct Layers {
    LayerArray SOIL{};        // type code 1..9 as read
    LayerIntArray KSOIL{};    // the code as an integer
    LayerArray DEPTH{};       // bottom of the layer, ft below the ground
    LayerArray TOPD{};        // top of the layer, ft
    TopBottom NC;             // bearing capacity factor Nc (clay, clay shale), -
    TopBottom GAMMA;          // total unit weight, pcf
    TopBottom PHI;            // friction angle (sand), degrees
    TopBottom CU;             // undrained shear strength, psf
    TopBottom BLOWS;          // SPT blow count, blows/ft
    TopBottom TRANLM;         // largest unit side resistance, psf (1e10: no limit)
    TopBottom QBMAX;          // largest unit base resistance, psf (1e10: no limit; negative: fixed)
    TopBottom COEF;           // K, beta or alpha as given, -
    TopBottom QUR;            // uniaxial strength of the rock, psf
    TopBottom QUCON;          // uniaxial strength of the concrete, psf
    TopBottom CS;             // spacing of discontinuities, ft
    TopBottom DISCT;          // thickness of discontinuities, ft
    TopBottom BDS;            // socket diameter, ft
    TopBottom EL;             // modulus of the intact rock or the decomposed rock, tsf
    TopBottom RQD;            // rock quality designation, percent
    TopBottom SLUMP;          // slump of the concrete, in (English) or m (SI), not converted
    TopBottom FRINT;          // interface friction angle, degrees
    TopBottom POISS;          // Poisson's ratio, -; read, used by no method
    std::array<int, kMaxEntries + 1> ICONDtop{}, ICONDbot{};  // weak-rock interface condition 1..4
    LayerArray RFSIDE{};      // LRFD resistance factor on side resistance, -
    LayerArray RFTIP{};       // LRFD resistance factor on base resistance, -
    LayerArray KBSEL{};       // sand: 1 K, above 1 beta, as read
};

// Converts the rock items of layer entry i from SI to internal units; the echo
// calls it right after writing that layer.
void convertRockItemsSI(Engine& e, int i);

}  // namespace axilo
