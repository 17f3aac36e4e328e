// The input data file: header quantities, layer storage, and the reading phase.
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

struct Layers {
    LayerArray SOIL{};
    LayerIntArray KSOIL{};
    LayerArray DEPTH{};
    LayerArray TOPD{};
    TopBottom NC, GAMMA, PHI, CU, BLOWS, TRANLM, QBMAX, COEF, QUR, QUCON, CS, DISCT, BDS,
        EL, RQD, SLUMP, FRINT, POISS;
    std::array<int, kMaxEntries + 1> ICONDtop{}, ICONDbot{};
    LayerArray RFSIDE{};
    LayerArray RFTIP{};
    LayerArray KBSEL{};
};

// Reads unit 5 into the header and layer storage, echoing as it goes and
// leaving every quantity in internal units. False when the file cannot be used;
// a run note names the record and item, and IERR is set.
bool readInput(Engine& e);

// Converts the rock items of layer entry i from SI to internal units; the echo
// calls it right after writing that layer.
void convertRockItemsSI(Engine& e, int i);

}  // namespace axilo
