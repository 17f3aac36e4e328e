/*
 * Reads the input data file record by record into the engine's header and layer storage: the title
 * line, header records 2 to 5, then for each layer an L record of soil code and depth followed by
 * T and B records whose items depend on the soil code. RecordScope opens each record and hands any
 * failed item to stopRun with the record and item named. checkHeader refuses unusable header
 * values before the header is echoed. Once every layer is read, SI values go to feet, tons, pcf
 * and psf, coefficients are derived and echoed, and the shaft and layer moduli are scaled last.
 * Any failure returns false at once, leaving later records unread.
 */
#include "input.h"

#include <cmath>
#include <string>
#include <utility>

#include "coefficients.h"
#include "echo.h"
#include "state.h"

namespace axilo {

namespace {

// Reads the items of one record, naming the record and item in any failure.
class RecordScope {
public:
    // The constructor calls e_.in.record() before any item is read, so every item read through one
    // scope comes from the same record; scopes must therefore be created in file order.
    RecordScope(Engine& e, std::string name) : e_(e), name_(std::move(name)) { e_.in.record(); }

    bool real(float& v, const char* item) { return check(e_.in.real(v), item); }
    bool integer(int& v, const char* item) { return check(e_.in.integer(v), item); }

private:
    // Counts every item tried, good or bad, so n_ is the 1-based position of the failing item: a
    // failed third read in "RECORD 4" reports ITEM 3 (RATIO), followed by the reader's own reason
    // from e_.in.error().
    bool check(bool ok, const char* item) {
        ++n_;
        if (!ok)
            stopRun(e_, "INPUT ERROR IN " + name_ + ", ITEM " + std::to_string(n_) + " (" + item +
                            "): " + e_.in.error());
        return ok;
    }

    Engine& e_;
    std::string name_;
    int n_ = 0;
};

// Where the title is cut to fit Width bytes. The program writes the title in
// UTF-8: a cut inside a character would leave half of it in the report, so
// when the byte at Width continues a character that starts at most three
// bytes before it, the cut moves to that character's first byte. Bytes that
// are not UTF-8 (an older file's code page) are cut at Width.
std::size_t titleCut(const std::string& line, std::size_t width) {
    // Example: width 72, where byte 71 is 0xE2 (lead of a 3-byte character) and bytes 72 and 73
    // continue it; continues(72) holds, the loop finds the lead at 71, 71 + 3 > 72, so the cut is
    // at 71.
    if (line.size() <= width) return line.size();
    const auto byte = [&line](std::size_t i) { return static_cast<unsigned char>(line[i]); };
    const auto continues = [&](std::size_t i) { return (byte(i) & 0xC0) == 0x80; };
    if (!continues(width)) return width;
    // Looks back at most three bytes. A lead whose character ends at or before width, a
    // single-byte value, or three continuation bytes in a row all leave the cut at width.
    for (std::size_t start = width; start > 0 && width - start < 3;) {
        --start;
        if (continues(start)) continue;
        const unsigned char lead = byte(start);
        const std::size_t length = lead >= 0xF0 && lead <= 0xF7   ? 4
                                   : lead >= 0xE0 && lead <= 0xEF ? 3
                                   : lead >= 0xC0 && lead <= 0xDF ? 2
                                                                  : 1;
        return start + length > width ? start : width;
    }
    return width;
}

// Gives, for example, "RECORD T OF LAYER 3", the name used in every item error of that record.
std::string layerRecord(int layer, const char* which) {
    return std::string("RECORD ") + which + " OF LAYER " + std::to_string(layer);
}

// Reads the T record, then the B record, of layer entry i, choosing the item list by soil type.
// Items held as TopBottom go to top on the T pass and to bot on the B pass. RFSIDE and RFTIP have
// a single slot, so the B record's values overwrite the T record's. The && chains stop at the
// first failed item, and the function returns false before any later record is read.
bool readTopBottom(Engine& e, int i, int layer, int type) {
    Layers& L = e.lay;
    for (int side = 0; side < 2; ++side) {
        RecordScope r(e, layerRecord(layer, side == 0 ? "T" : "B"));
        // Returns a reference, so r.real writes straight into the top or bottom array of the
        // chosen item.
        auto pick = [&](TopBottom& tb) -> float& { return side == 0 ? tb.top[i] : tb.bot[i]; };
        bool ok = true;
        switch (type) {
        case 1: case 2: case 3:
            ok = r.real(pick(L.NC), "NC") && r.real(pick(L.GAMMA), "GAMMA") &&
                 r.real(pick(L.PHI), "PHI") && r.real(pick(L.CU), "CU") &&
                 r.real(pick(L.BLOWS), "BLOWS") && r.real(pick(L.TRANLM), "TRANLM") &&
                 r.real(pick(L.QBMAX), "QBMAX") && r.real(L.RFSIDE[i], "RFSIDE") &&
                 r.real(L.RFTIP[i], "RFTIP");
            break;
        case 4: case 7:
            ok = r.real(pick(L.QUR), "QUR") && r.real(pick(L.QUCON), "QUCON") &&
                 r.real(pick(L.CS), "CS") && r.real(pick(L.DISCT), "DISCT") &&
                 r.real(pick(L.BDS), "BDS") && r.real(pick(L.TRANLM), "TRANLM") &&
                 r.real(pick(L.EL), "EL") && r.real(pick(L.RQD), "RQD") &&
                 r.real(pick(L.QBMAX), "QBMAX") && r.real(L.RFSIDE[i], "RFSIDE") &&
                 r.real(L.RFTIP[i], "RFTIP");
            break;
        case 5:
            ok = r.real(pick(L.GAMMA), "GAMMA") && r.real(pick(L.BLOWS), "BLOWS") &&
                 r.real(pick(L.POISS), "POISS") && r.real(pick(L.EL), "EL") &&
                 r.real(pick(L.BDS), "BDS") && r.real(pick(L.TRANLM), "TRANLM") &&
                 r.real(pick(L.QBMAX), "QBMAX") && r.real(L.RFSIDE[i], "RFSIDE") &&
                 r.real(L.RFTIP[i], "RFTIP");
            break;
        case 6:
            ok = r.real(pick(L.QUR), "QUR") &&
                 r.integer((side == 0 ? L.ICONDtop : L.ICONDbot)[i], "ICOND") &&
                 r.real(pick(L.SLUMP), "SLUMP") && r.real(pick(L.FRINT), "FRINT") &&
                 r.real(pick(L.BDS), "BDS") && r.real(pick(L.TRANLM), "TRANLM") &&
                 r.real(pick(L.EL), "EL") && r.real(pick(L.RQD), "RQD") &&
                 r.real(pick(L.QBMAX), "QBMAX") && r.real(L.RFSIDE[i], "RFSIDE") &&
                 r.real(L.RFTIP[i], "RFTIP");
            break;
        case 8: case 9:
            ok = r.real(pick(L.GAMMA), "GAMMA") && r.real(pick(L.BLOWS), "BLOWS") &&
                 r.real(pick(L.COEF), "COEF") && r.real(pick(L.TRANLM), "TRANLM") &&
                 r.real(pick(L.QBMAX), "QBMAX") && r.real(L.RFSIDE[i], "RFSIDE") &&
                 r.real(L.RFTIP[i], "RFTIP");
            break;
        default:
            break;
        }
        if (!ok) return false;
    }
    // Types 1 to 3 carry COEF in a record of its own, holding top and bottom; type 1 reads a KBSEL
    // record just before it.
    if (type <= 3) {
        if (type == 1) {
            RecordScope r(e, "KBSEL RECORD OF LAYER " + std::to_string(layer));
            if (!r.real(L.KBSEL[i], "KBSEL")) return false;
        }
        RecordScope r(e, "COEF RECORD OF LAYER " + std::to_string(layer));
        if (!r.real(L.COEF.top[i], "COEF") || !r.real(L.COEF.bot[i], "COEF")) return false;
    }
    return true;
}

// A magnitude under 1e-10 counts as zero and becomes 1e10, the value Layers treats as no limit.
void noLimitWhenZero(float& v) {
    if (std::fabs(v) < 1e-10f) v = 1.0E10f;
}

// Values that later steps divide by or index with; refused before any analysis.
bool checkHeader(Engine& e) {
    const Header& h = e.h;
    auto bad = [&](const char* what) {
        stopRun(e, std::string("INPUT ERROR: ") + what);
        return false;
    };
    // File layer k lives in entry k + 1 and the arrays end at entry kMaxEntries, so at most
    // kMaxEntries - 1 layers fit.
    if (h.nFileLayers < 1 || h.nFileLayers > kMaxEntries - 1)
        return bad("RECORD 5, ITEM 1 (NUMBER OF LAYERS) MUST BE 1 TO 29");
    // Written as !(x > 0), so a NaN is refused as well.
    if (!(h.DSTART > 0)) return bad("RECORD 4, ITEM 1 (MINIMUM DIAMETER) MUST BE GREATER THAN 0");
    // The program's own entry window stops at 30 (ft or m); beyond 100 ft a sweep
    // only multiplies work and output.
    if (!(h.DIALIM <= (h.si() ? kMaxDiameterFt / kFtPerM : kMaxDiameterFt)))
        return bad("RECORD 4, ITEM 2 (MAXIMUM DIAMETER) MUST NOT EXCEED 100 FT (30.48 M)");
    if (h.TOPLEN < 0) return bad("RECORD 4, ITEM 5 (TOP EXCLUSION) MUST NOT BE NEGATIVE");
    if (h.BS < 0) return bad("RECORD 4, ITEM 6 (BOTTOM EXCLUSION) MUST NOT BE NEGATIVE");
    // The bell angle is checked only when RATIO exceeds 1; otherwise any BELANG passes.
    if (h.RATIO > 1.0f && !(h.BELANG > 0 && h.BELANG < 90))
        return bad("RECORD 4, ITEM 4 (BELL ANGLE) MUST LIE BETWEEN 0 AND 90 DEGREES");
    if (!(h.Ec > 0)) return bad("RECORD 4, ITEM 7 (SHAFT MODULUS) MUST BE GREATER THAN 0");
    if (!(h.OUTINC > 0)) return bad("RECORD 3, ITEM 4 (OUTPUT INCREMENT) MUST BE GREATER THAN 0");
    // Every later step reads the loading type as either compression or uplift.
    if (h.LOADDIR != 1 && h.LOADDIR != 2) return bad("RECORD 3, ITEM 2 (LOADING TYPE) MUST BE 1 OR 2");
    // FST and FSB are required to be positive only when DESMETH is not 1.
    if (h.DESMETH != 1 && !(h.FST > 0 && h.FSB > 0))
        return bad("RECORD 5, ITEMS 4 AND 5 (FACTORS OF SAFETY) MUST BE GREATER THAN 0");
    return true;
}

}  // namespace

bool readInput(Engine& e) {
    Header& h = e.h;
    Layers& L = e.lay;

    // Record 1: the title, its first 72 characters (bytes, never half a
    // character).
    auto title = e.in.line();
    // An empty file yields no line at all, which is reported separately from a bad title.
    if (!title) {
        stopRun(e, "INPUT ERROR IN RECORD 1 (TITLE): THE INPUT DATA FILE IS EMPTY");
        return false;
    }
    // Cuts at a character boundary, then pads with blanks to exactly 72 bytes: a 10-byte title
    // gains 62 spaces.
    h.TITLE = title->substr(0, titleCut(*title, 72));
    h.TITLE.resize(72, ' ');
    echoTitle(e);

    {
        RecordScope r(e, "RECORD 2");
        if (!r.integer(h.IUNIT, "UNIT SYSTEM")) return false;
        // Any IUNIT other than 2, including 0, selects English units.
        h.unitCode = h.IUNIT == 2 ? "SI" : "EN";
    }
    {
        RecordScope r(e, "RECORD 3");
        if (!(r.integer(h.ICONTROL, "ICONTROL") && r.integer(h.LOADDIR, "LOADDIR") &&
              r.real(h.UPFAC, "UPFAC") && r.real(h.OUTINC, "OUTINC") &&
              r.integer(h.SANDTIP, "SANDTIP") && r.integer(h.DESMETH, "DESMETH")))
            return false;
    }
    {
        RecordScope r(e, "RECORD 4");
        if (!(r.real(h.DSTART, "DSTART") && r.real(h.DIALIM, "DIALIM") &&
              r.real(h.RATIO, "RATIO") && r.real(h.BELANG, "BELANG") &&
              r.real(h.TOPLEN, "TOPLEN") && r.real(h.BS, "BS") && r.real(h.Ec, "Ec")))
            return false;
        // Keeps Ec as read, because Ec itself is rescaled at the end of the read.
        h.EcRead = h.Ec;
    }
    {
        RecordScope r(e, "RECORD 5");
        if (!(r.integer(h.nFileLayers, "NLAYER") && r.real(h.WTD, "WTD") && r.real(h.P, "P") &&
              r.real(h.FST, "FST") && r.real(h.FSB, "FSB")))
            return false;
        h.NLAYER = h.nFileLayers;
        // DGH is taken from P only when ICONTROL is 2; otherwise it stays 0.
        h.DGH = h.ICONTROL == 2 ? h.P : 0.0f;
    }
    // The checks run before echoHeader, so a refused header is never echoed.
    if (!checkHeader(e)) return false;
    echoHeader(e);

    // NLAYER now counts the ground entry as well: 3 file layers give NLAYER 4, with layers in
    // entries 2 to 4.
    h.NLAYER = h.nFileLayers + 1;
    // The first file layer starts at the ground, depth 0.
    L.TOPD[2] = 0;
    for (int i = 2; i <= h.NLAYER; ++i) {
        const int layer = i - 1;
        {
            RecordScope r(e, layerRecord(layer, "L"));
            if (!r.real(L.SOIL[i], "SOIL") || !r.real(L.DEPTH[i], "DEPTH")) return false;
        }
        const float code = L.SOIL[i];
        // SOIL is read as a real, so fractions such as 3.5 and NaN are refused here, before the
        // integer copy is made.
        if (!(code >= 1 && code <= 9 && code == std::trunc(code))) {
            stopRun(e, "INPUT ERROR IN " + layerRecord(layer, "L") +
                           ", ITEM 1 (SOIL): THE SOIL TYPE MUST BE A WHOLE NUMBER 1 TO 9");
            return false;
        }
        // Each layer's top is the bottom of the one above, so layers touch. The depth check then
        // refuses a bottom that does not increase, such as 10 followed by 10.
        if (i > 2) L.TOPD[i] = L.DEPTH[i - 1];
        if (!(L.DEPTH[i] > L.TOPD[i])) {
            stopRun(e, "INPUT ERROR IN " + layerRecord(layer, "L") +
                           ", ITEM 2 (DEPTH): THE LAYER BOTTOM MUST LIE BELOW ITS TOP");
            return false;
        }
        L.KSOIL[i] = static_cast<int>(code);
        if (!readTopBottom(e, i, layer, L.KSOIL[i])) return false;
        // Resistance factors scale resistance down; anything outside 0..1 is a typing error.
        for (const auto& [value, name] : {std::pair{L.RFSIDE[i], "RFSIDE"}, std::pair{L.RFTIP[i], "RFTIP"}}) {
            if (!(value >= 0.0f && value <= 1.0f)) {
                stopRun(e, "INPUT ERROR IN " + layerRecord(layer, "B") + " (" + name +
                               "): THE LRFD RESISTANCE FACTOR MUST LIE BETWEEN 0 AND 1");
                return false;
            }
        }
        noLimitWhenZero(L.TRANLM.top[i]);
        noLimitWhenZero(L.TRANLM.bot[i]);
        noLimitWhenZero(L.QBMAX.top[i]);
        noLimitWhenZero(L.QBMAX.bot[i]);
    }

    // Both values are still in the file's units here, because SI conversion comes later.
    if (h.DGH > L.DEPTH[h.NLAYER]) echoDepthWarning(e);

    // A RATIO of exactly 1 is stored as 0.
    if (h.RATIO == 1.0f) h.RATIO = 0.0f;
    // Raises DIALIM to DSTART, so the diameter range always holds at least DSTART.
    if (h.DSTART > h.DIALIM) h.DIALIM = h.DSTART;

    // Conversion runs after every check and the header echo, so those saw the values as read; this
    // is why the DIALIM check compares against a limit in metres for SI files.
    if (h.si()) {
        h.P *= kTonsPerKN;
        h.WTD *= kFtPerM;
        h.DGH *= kFtPerM;
        h.DSTART *= kFtPerM;
        h.DIALIM *= kFtPerM;
        h.TOPLEN *= kFtPerM;
        h.BS *= kFtPerM;
        for (int i = 2; i <= h.NLAYER; ++i) {
            L.GAMMA.top[i] *= kPcfPerKNm3;
            L.GAMMA.bot[i] *= kPcfPerKNm3;
            for (TopBottom* tb : {&L.CU, &L.TRANLM, &L.QBMAX}) {
                tb->top[i] *= kPsfPerKPa;
                tb->bot[i] *= kPsfPerKPa;
            }
            L.DEPTH[i] *= kFtPerM;
            L.TOPD[i] *= kFtPerM;
        }
    }
    // Runs after conversion, so derived coefficients see internal units only.
    deriveCoefficients(e);
    echoSafetyFactors(e);
    echoSoilInformation(e);

    // Copied after conversion, so the run state holds DGH in feet.
    e.run.FSB = h.FSB;
    e.run.DGH = h.DGH;

    // Ec is read in psi (English) or kPa (SI); ×144 gives psf and /2000 gives tsf. Example: 3600
    // psi × 144 / 2000 = 259.2 tsf. EL gets the same factor.
    const float modulus = h.si() ? kPsfPerKPa / 2000.0f : 144.0f / 2000.0f;
    h.Ec *= modulus;
    for (int i = 2; i <= h.NLAYER; ++i) {
        L.EL.top[i] *= modulus;
        L.EL.bot[i] *= modulus;
    }
    return true;
}

}  // namespace axilo
