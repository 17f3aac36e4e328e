// Per-diameter shaft geometry and the blocks printed at the start of each pass.
#pragma once

#include <string>

namespace axilo {

struct Engine;

// Internal units: ft, sq ft, cu yd, sq in (ASTEEL).
struct Geometry {
    float DIAM = 0;    // stem diameter of the pass
    float DBASE = 0;   // base diameter
    float HTOE = 0;    // toe of the bell
    float HBELL = 0;   // end of stem to base
    float VUNDR = 0;   // bell and toe volume, cu yd
    float ASTEM = 0;
    float ABASE = 0;
    float PERIM = 0;
    int NBZONE = 0;    // rows of the base zone below the tip
    float ASTEEL = 0;  // one percent steel, sq in
    float DRATIO = 0;  // DIAM / DSTART
    float BS = 0;      // bottom exclusion of the pass: the input's, rounded to whole feet by the walk
};

// The geometry of a shaft with stem diameter DIAM (ft). A shaft is belled when
// RATIO exceeds 1; BELANG is the bell angle in degrees.
Geometry shaftGeometry(float DIAM, float RATIO, float BELANG, float DSTART);

// Before the first pass: the first diameter and the ground entry's depth.
void firstDiameter(Engine& e);

// Start of the pass for e.g.DIAM: fresh geometry, then the shaft information,
// the legend and the column headings on the console and the report. The walk
// clears its own sums and rounds the bottom exclusion into Geometry::BS.
void startDiameterPass(Engine& e);

// The texts startDiameterPass writes, from the current geometry.
std::string shaftInformation(const Engine& e);
std::string resultLegend(const Engine& e);
std::string columnHeadings(const Engine& e);

}  // namespace axilo
