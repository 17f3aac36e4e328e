/*
 * Writes the echo of the input: the title, the header items, a depth warning, the safety factors
 * and one block per layer entry, each sent through Engine::units to the report, the console or the
 * notes. BlockWriter builds a layer block and lines up every value after a padded label; each
 * block shows the top values, then the bottom values. coefficientLines takes its values from
 * Engine::co, so computed coefficients appear, while dataLines takes the rest from the layer
 * storage. SI projects see internal values divided by the shared conversion factors.
 */
#include "echo.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "constants.h"
#include "input_data.h"
#include "runtime/format.h"
#include "state.h"

namespace axilo {

using rt::kConsole;
using rt::kNotes;
using rt::kReport;

namespace {

// "LAYER NO" heading caption by type code.
const char* caption(int type) {
    // Codes 4 and 7 share one caption; a code outside 1 to 9 gives an empty caption.
    switch (type) {
    case 1: return "----SAND";
    case 2: return "----CLAY";
    case 3: return "----CLAY SHALE";
    case 4: return "----STRONG ROCK";
    case 5: return "----DECOMPOSED ROCK";
    case 6: return "----WEAK ROCK";
    case 7: return "----STRONG ROCK";
    case 8: return "----GRAVELLEY SAND";
    case 9: return "----GRAVEL";
    default: return "";
    }
}

// One echo line: the label padded so that '=' closes a field of `width`.
class BlockWriter {
public:
    explicit BlockWriter(int width) : width_(width) {}

    // The label is padded or cut to width - 1 characters and closed by '=', so with width 51 every
    // '=' lands in the same column after the 7-space indent, whatever the label's length.
    void value(std::string_view label, float v) {
        std::string field(label);
        field.resize(static_cast<std::size_t>(width_ - 1), ' ');
        field += '=';
        line_.x(7).a(field).e(10, 3, v).nl();
    }
    rt::Line& line() { return line_; }

private:
    int width_;
    rt::Line line_;
};

struct Labels {
    bool si;
    const char* pick(const char* en, const char* siText) const { return si ? siText : en; }
};

// Blows, unit weight, load-transfer limit and depth: the tail of the soil,
// decomposed-rock and gravel blocks.
void soilTail(BlockWriter& w, const Engine& e, int i, bool top) {
    // Internal values are divided by the SI factors for display; the blow count has no unit and is
    // shown as stored.
    const Layers& L = e.lay;
    const Labels lab{e.h.si()};
    const float weight = lab.si ? kPcfPerKNm3 : 1.0f;
    const float stress = lab.si ? kPsfPerKPa : 1.0f;
    const float length = lab.si ? kFtPerM : 1.0f;
    // Picks the top or bottom value of a pair, according to the side of the block being written.
    const auto side = [top](const TopBottom& tb, int k) { return top ? tb.top[k] : tb.bot[k]; };
    w.value("BLOWS PER FOOT FROM STANDARD PENETRATION TEST", side(L.BLOWS, i));
    w.value(lab.pick("SOIL UNIT WEIGHT, LB/CU FT", "SOIL UNIT WEIGHT, KN/CU M"),
            side(L.GAMMA, i) / weight);
    w.value(lab.pick("MAXIMUM LOAD TRANSFER FOR SOIL, LB/SQ FT",
                     "MAXIMUM LOAD TRANSFER FOR SOIL, KN/SQ M"),
            side(L.TRANLM, i) / stress);
    w.value(lab.pick("DEPTH, FT", "DEPTH, M"), (top ? L.TOPD[i] : L.DEPTH[i]) / length);
}

// Reads Engine::co rather than the layer storage, so a coefficient the program computed is echoed
// instead of the value below kNotGiven that asked for it. Only types 1, 2, 3, 8 and 9 get
// coefficient lines.
void coefficientLines(BlockWriter& w, const Engine& e, int i, bool top) {
    const Coefficients& C = e.co;
    const float coef = top ? C.COEF.top[i] : C.COEF.bot[i];
    switch (e.lay.KSOIL[i]) {
    case 1:
        // KBSEL above 1 selects beta everywhere else; the label follows the same rule.
        w.value(C.KBSEL[i] > 1.0f ? "SKIN FRICTION COEFFICIENT- BETA"
                                  : "LATERAL EARTH-PRESSURE COEFFICIENT-K",
                coef);
        break;
    case 2:
    case 3:
        w.value("STRENGTH REDUCTION FACTOR-ALPHA", coef);
        w.value("END BEARING COEFFICIENT-Nc", top ? C.NC.top[i] : C.NC.bot[i]);
        break;
    case 8:
    case 9:
        w.value("SKIN FRICTION COEFFICIENT- BETA", coef);
        break;
    default:
        break;
    }
}

// Rock and gravel items (socket, discontinuities, strengths, moduli, RQD, slump) are echoed as
// stored, and only depth, CU and the soil tail are converted here. Soil rows show the friction
// angle from Engine::co, so clay and clay shale read 0.
void dataLines(BlockWriter& w, const Engine& e, int i, bool top) {
    const Layers& L = e.lay;
    const Labels lab{e.h.si()};
    const auto side = [top](const TopBottom& tb, int k) { return top ? tb.top[k] : tb.bot[k]; };
    const float depth = (top ? L.TOPD[i] : L.DEPTH[i]) / (lab.si ? kFtPerM : 1.0f);
    const char* depthLabel = lab.pick("DEPTH, FT", "DEPTH, M");
    const char* qurLabel = lab.pick("UNIAXIAL COMPRESSION STRENGTH OF ROCK,LB/SQ FT",
                                    "UNIAXIAL COMPRESSION STRENGTH OF ROCK,KN/SQ M");
    const char* elLabel = lab.pick("ELASTIC MODULUS FOR THE INTACT ROCK, LB/SQ IN.",
                                   "ELASTIC MODULUS FOR THE INTACT ROCK, KN/SQ M");
    switch (L.KSOIL[i]) {
    case 1:
    case 2:
    case 3:
        w.value(lab.pick("UNDRAINED SHEAR STRENGTH, LB/SQ FT", "UNDRAINED SHEAR STRENGTH, KN/SQ M"),
                side(L.CU, i) / (lab.si ? kPsfPerKPa : 1.0f));
        w.value("INTERNAL FRICTION ANGLE, DEG.", side(e.co.PHI, i));
        soilTail(w, e, i, top);
        break;
    case 4:
    case 7:
        w.value(lab.pick("DIAMETER OF SOCKET, FT", "DIAMETER OF SOCKET,M"), side(L.BDS, i));
        w.value(lab.pick("SPACING OF DISCONTINUITIES,FT", "SPACING OF DISCONTINUITIES,M"),
                side(L.CS, i));
        w.value(lab.pick("THICKNESS OF INDIVIDUAL DISCONTINUITIES,FT",
                         "THICKNESS OF INDIVIDUAL DISCONTINUITIES,M"),
                side(L.DISCT, i));
        w.value(qurLabel, side(L.QUR, i));
        w.value(lab.pick("UNIAXIAL COMPRESSION STRENGTH OF CONCRETE,LB/SQ FT",
                         "UNIAXIAL COMPRESSION STRENGTH OF CONCRETE,KN/SQ M"),
                side(L.QUCON, i));
        w.value(elLabel, side(L.EL, i));
        w.value("ROCK QUALITY DESIGNATION (RQD) %", side(L.RQD, i));
        w.value(depthLabel, depth);
        break;
    case 5:
        w.value(lab.pick("ELASTIC MODULUS OF GRAVEL, LB/SQ IN", "ELASTIC MODULUS OF GRAVEL, KN/SQ M"),
                side(L.EL, i));
        w.value("POISSION RATIO OF GRAVEL", side(L.POISS, i));
        soilTail(w, e, i, top);
        break;
    case 6:
        w.value(lab.pick("DIAMETER OF SOCKET, FT", "DIAMETER OF SOCKET, M"), side(L.BDS, i));
        w.value(lab.pick("SLUMP OF CONCRETE, IN", "SLUMP OF CONCRETE, M"), side(L.SLUMP, i));
        w.value("ANGLE OF INTERFACE FRICTION, DEG.", side(L.FRINT, i));
        w.value(qurLabel, side(L.QUR, i));
        w.value(elLabel, side(L.EL, i));
        w.value("ROCK QUALITY DESIGNATION (RQD) %", side(L.RQD, i));
        w.value(depthLabel, depth);
        break;
    case 8:
    case 9:
        soilTail(w, e, i, top);
        break;
    default:
        break;
    }
}

}  // namespace

void echoTitle(Engine& e) {
    e.units.write({kReport, kConsole}, rt::Line().x(5).a(72, e.h.TITLE).str());
}

namespace {

// A header item: its label and value, the label underlined, then a blank line.
std::string underlined(std::string_view label, const std::string& value) {
    // The dash row has as many dashes as the label has characters; the value is not underlined.
    return rt::Line()
        .x(5)
        .a(label)
        .a(value)
        .nl()
        .x(5)
        .rep(static_cast<int>(label.size()), "-")
        .nl(2)
        .str();
}

}  // namespace

void echoHeader(Engine& e) {
    const Header& h = e.h;
    const bool si = h.si();
    // ICONTROL 1 echoes the total load and 2 the proposed depth; any other value writes neither.
    if (h.ICONTROL == 1)
        e.units.write({kConsole, kReport},
                      "\n\n" + underlined("TOTAL LOAD =", rt::editF(10, 1, h.P) + (si ? " KN" : " TONS")));
    else if (h.ICONTROL == 2)
        e.units.write({kConsole, kReport},
                      "\n\n" + underlined("PROPOSED DEPTH =", rt::editF(10, 1, h.DGH) + (si ? " M" : " FT")));
    // The uplift reduction factor goes to the report only, not the console.
    if (h.LOADDIR == 2)
        e.units.write(kReport, underlined("REDUCTION FACTOR APPLIED FOR UPLIFT FRICTION =", rt::editF(6, 3, h.UPFAC)));
    // The count shown is nFileLayers, not the NLAYER that bounds the layer loop in
    // echoSoilInformation.
    e.units.write({kConsole, kReport}, underlined("NUMBER OF LAYERS =", rt::editI(5, h.nFileLayers)));
    e.units.write({kConsole, kReport},
                  underlined("WATER TABLE DEPTH =", rt::editF(10, 1, h.WTD) + (si ? " M" : " FT.")));
}

void echoDepthWarning(Engine& e) {
    e.units.write({kNotes, kReport},
                  rt::Line()
                      .nl(2)
                      .x(5)
                      .a("*********************WARNING**********************")
                      .nl()
                      .x(5)
                      .a("PLEASE PROVIDE THE SOIL DEPTH THAT IS TWO-DIAMETER DEEPER")
                      .nl()
                      .x(5)
                      .a("THAN THE TIP OF DRILLED SHAFTS")
                      .nl(2)
                      .str());
}

void echoSafetyFactors(Engine& e) {
    // With DESMETH 1, the LRFD method whose resistance factors layerBlock echoes, no safety
    // factors are written.
    if (e.h.DESMETH == 1) return;
    e.units.write({kConsole, kReport},
                  rt::Line()
                      .nl()
                      .x(5)
                      .a("FACTOR OF SAFETY APPLIED TO THE ULTIMATE SIDE ")
                      .a("FRICTION CAPACITY =")
                      .f(5, 2, e.h.FST)
                      .nl()
                      .x(5)
                      .rep(55, "-")
                      .nl()
                      .x(5)
                      .a("FACTOR OF SAFETY APPLIED TO THE ULTIMATE BASE CAPACITY =")
                      .f(5, 2, e.h.FSB)
                      .nl()
                      .x(5)
                      .rep(54, "-")
                      .str());
}

std::string layerBlock(const Engine& e, int i) {
    const Layers& L = e.lay;
    const int type = L.KSOIL[i];
    // Rock types take a 52-character label field and the others 51, so their '=' column sits one
    // further right.
    const bool rock = type == 4 || type == 6 || type == 7;
    BlockWriter w(rock ? 52 : 51);
    rt::Line& out = w.line();
    // Entry i is layer i - 1. Both branches fill 15 columns: for types 1 to 3, 5 spaces, 8 letters
    // and a 2-wide number; for the rest, 4 spaces, 8 letters and a 3-wide number.
    if (type >= 1 && type <= 3)
        out.x(5).a("LAYER NO").i(2, i - 1);
    else
        out.x(4).a("LAYER NO").i(3, i - 1);
    // Each side writes its coefficient lines first and its data lines second, top side before
    // bottom.
    out.a(caption(type)).nl(2).x(7).a("AT THE TOP").nl(2);
    coefficientLines(w, e, i, true);
    dataLines(w, e, i, true);
    out.nl(2).x(7).a("AT THE BOTTOM").nl(2);
    coefficientLines(w, e, i, false);
    dataLines(w, e, i, false);
    // LRFD runs add each layer's resistance factors after the bottom values.
    if (e.h.DESMETH == 1) {
        out.nl(2);
        w.value("LRFD RESISTANCE FACTOR (SIDE FRICTION)", L.RFSIDE[i]);
        w.value("LRFD RESISTANCE FACTOR (TIP RESISTANCE)", L.RFTIP[i]);
    }
    // Every value line is ended already; this and str() make the two blank lines.
    out.nl();
    return out.str();
}

void echoSoilInformation(Engine& e) {
    e.units.write({kConsole, kReport},
                  rt::Line().nl(2).x(5).a("SOIL INFORMATION").nl().x(5).rep(15, "-").nl().str());
    // Entry 1 is skipped. Each block is written before convertRockItemsSI changes that entry's
    // rock items, so the echo shows them as read.
    for (int i = 2; i <= e.h.NLAYER; ++i) {
        e.units.write({kConsole, kReport}, layerBlock(e, i));
        convertRockItemsSI(e, i);
    }
}

}  // namespace axilo
