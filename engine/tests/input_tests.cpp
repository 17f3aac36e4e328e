/*
 * Tests that readInput turns a text project into the engine's header and layer fields, and that
 * bad input is refused with one note and a nonzero flag. Each case starts from the default Project
 * and changes one record string, then renders the whole file with text(). Reading cases go through
 * readText, which calls readInput directly and leaves the Engine open for inspection. Refusal
 * cases go through test::runProject, which runs the whole project and returns its flag and run
 * notes. Cases sit in tables looped under SCOPED_TRACE, so a failure names the case by its
 * description.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "input.h"
#include "run_control.h"
#include "state.h"
#include "support.h"

namespace axilo {
namespace {

// A one-clay-layer English project; each case edits one piece of it.
struct Project {
    // Record 1; the cases below show it is cut or blank-padded to exactly 72 bytes.
    std::string title = "Test shaft";
    // Record 2: "1" reads as English units and "2" as SI, as the SI case shows.
    std::string unit = "1";
    // Record 3 items in order: ICONTROL, LOADDIR, UPFAC, OUTINC, SANDTIP, DESMETH; a last item of
    // 2 is the factor-of-safety design that the ASD refusal cases rely on.
    std::string rec3 = "1 1 0.7 1.0 1 2";
    // Record 4 items in order: DSTART, DIALIM, RATIO, bell angle, TOPLEN (top exclusion), bottom
    // exclusion, shaft modulus.
    std::string rec4 = "3 5 0 0 5 0 3000000";
    // Record 5 items in order: number of layers, WTD, P, then the side and base factors of safety.
    std::string rec5 = "1 10 200 2.5 3";
    // Per layer: record L (soil code, bottom depth), record T, record B, then any trailing records
    // for that soil; for this clay layer the "0 0" line is its COEF top and bottom pair, as the
    // sand case shows with 0.5 0.45.
    std::string layers =
        "2 30\n"
        "0.0 120 0.0 1000 0 0 0 1 1\n"
        "0.0 120 0.0 1500 0 50 0 1 1\n"
        "0 0\n";
    // Records are separated only by newlines, so a field with embedded newlines yields several
    // lines and an empty field yields an empty line.
    std::string text() const {
        return title + "\n" + unit + "\n" + rec3 + "\n" + rec4 + "\n" + rec5 + "\n" + layers;
    }
};

// The engine is returned even when readInput fails, so callers can still check IERR; success comes
// back through ok.
std::unique_ptr<Engine> readText(const std::string& text, bool& ok) {
    auto e = std::make_unique<Engine>();
    // The reader has to be in place before readInput, which takes all its records from e->in.
    e->in = rt::RecordReader(text);
    ok = readInput(*e);
    return e;
}

TEST(Input, ReaderEdgeCases) {
    struct Case {
        const char* what;
        std::function<void(Project&)> edit;
        std::function<void(const Engine&)> check;
    };
    // File layer k lands at index k+1 of the lay arrays, and NLAYER counts one more than the
    // file's layers (1 file layer gives nFileLayers 1; 2 give NLAYER 3).
    const std::vector<Case> cases = {
        {"TRANLM 0 at the top becomes no limit, 50 at the bottom stays", [](Project&) {},
         [](const Engine& e) {
             // Record B item 6 is 50 in the default layers, so only the top value, read as 0, is
             // turned into the 1.0E10 no-limit value.
             EXPECT_FLOAT_EQ(e.lay.TRANLM.top[2], 1.0E10f);
             EXPECT_FLOAT_EQ(e.lay.TRANLM.bot[2], 50.0f);
             EXPECT_FLOAT_EQ(e.lay.QBMAX.top[2], 1.0E10f);
         }},
        {"a record split over two lines is one record",
         [](Project& p) { p.rec4 = "3 5 0\n0 5 0 3000000"; },
         [](const Engine& e) {
             EXPECT_FLOAT_EQ(e.h.TOPLEN, 5.0f);
             // Record 4's seven items are gathered across the line break, so the modulus at item 7
             // still reads as 3000000 and becomes 3000000 x 144 / 2000.
             EXPECT_FLOAT_EQ(e.h.Ec, 3000000.0f * 144.0f / 2000.0f);  // 216000 tsf
             EXPECT_EQ(e.h.nFileLayers, 1);
         }},
        {"extra items are ignored and the next record starts on the next line",
         [](Project& p) { p.rec3 = "2 2 0.8 5.0 0 1 99 98 97"; },
         [](const Engine& e) {
             EXPECT_EQ(e.h.ICONTROL, 2);
             EXPECT_EQ(e.h.LOADDIR, 2);
             EXPECT_FLOAT_EQ(e.h.UPFAC, 0.8f);
             EXPECT_FLOAT_EQ(e.h.OUTINC, 5.0f);
             EXPECT_EQ(e.h.SANDTIP, 0);
             EXPECT_EQ(e.h.DESMETH, 1);
             // DSTART still comes from record 4, which proves the extra items 99 98 97 did not
             // spill into it.
             EXPECT_FLOAT_EQ(e.h.DSTART, 3.0f);
             EXPECT_FLOAT_EQ(e.h.DGH, 200.0f);  // ICONTROL 2: P read as the proposed depth
         }},
        {"a title of 80 characters keeps its first 72",
         [](Project& p) { p.title = std::string(72, 'T') + "EIGHTCHR"; },
         [](const Engine& e) { EXPECT_EQ(e.h.TITLE, std::string(72, 'T')); }},
        // A UTF-8 title keeps only whole characters in its 72 bytes, then
        // blanks to 72 (byte numbers from 1):
        // 71 T (bytes 1-71) + u umlaut C3 BC (bytes 72-73): 71 T + 1 blank.
        {"a 2-byte character across the cut goes whole",
         [](Project& p) { p.title = std::string(71, 'T') + "\xC3\xBC" + "XYZ"; },
         [](const Engine& e) { EXPECT_EQ(e.h.TITLE, std::string(71, 'T') + " "); }},
        // 70 T + euro E2 82 AC (bytes 71-73): 70 T + 2 blanks.
        {"a 3-byte character across the cut goes whole",
         [](Project& p) { p.title = std::string(70, 'T') + "\xE2\x82\xAC"; },
         [](const Engine& e) { EXPECT_EQ(e.h.TITLE, std::string(70, 'T') + "  "); }},
        // 69 T + F0 9F 8C 89 (bytes 70-73): 69 T + 3 blanks.
        {"a 4-byte character across the cut goes whole",
         [](Project& p) { p.title = std::string(69, 'T') + "\xF0\x9F\x8C\x89" + "T"; },
         [](const Engine& e) { EXPECT_EQ(e.h.TITLE, std::string(69, 'T') + "   "); }},
        // 70 T + C3 BC (bytes 71-72) end exactly at the cut: kept.
        {"a character that ends at byte 72 stays",
         [](Project& p) { p.title = std::string(70, 'T') + "\xC3\xBC" + "XYZ"; },
         [](const Engine& e) { EXPECT_EQ(e.h.TITLE, std::string(70, 'T') + "\xC3\xBC"); }},
        // Windows-1252 degree signs B0 B0 at bytes 72-73: no UTF-8 lead byte
        // before the cut, so 72 bytes as before: 71 T + B0.
        {"code-page bytes are cut at 72",
         [](Project& p) { p.title = std::string(71, 'T') + "\xB0\xB0"; },
         [](const Engine& e) { EXPECT_EQ(e.h.TITLE, std::string(71, 'T') + "\xB0"); }},
        {"a short title is padded to 72, commas and blanks kept",
         [](Project& p) { p.title = "Pier 3, north"; },
         [](const Engine& e) { EXPECT_EQ(e.h.TITLE, "Pier 3, north" + std::string(72 - 13, ' ')); }},
        {"DIALIM 0 with DSTART 3 means one diameter", [](Project& p) { p.rec4 = "3 0 0 0 5 0 3000000"; },
         [](const Engine& e) { EXPECT_FLOAT_EQ(e.h.DIALIM, 3.0f); }},
        {"RATIO 1.0 becomes a straight shaft", [](Project& p) { p.rec4 = "3 5 1.0 0 5 0 3000000"; },
         [](const Engine& e) { EXPECT_FLOAT_EQ(e.h.RATIO, 0.0f); }},
        {"RATIO 2 stays", [](Project& p) { p.rec4 = "3 5 2 30 5 0 3000000"; },
         [](const Engine& e) { EXPECT_FLOAT_EQ(e.h.RATIO, 2.0f); }},
        {"reals as 3, 0.7, 3E8, .5", [](Project& p) { p.rec4 = ".5 3 0 0 0.7 0 3E8"; },
         [](const Engine& e) {
             // ".5" with no leading digit parses as 0.5, and "3" is taken as a real for DIALIM.
             EXPECT_FLOAT_EQ(e.h.DSTART, 0.5f);
             EXPECT_FLOAT_EQ(e.h.DIALIM, 3.0f);
             EXPECT_FLOAT_EQ(e.h.TOPLEN, 0.7f);
             EXPECT_FLOAT_EQ(e.h.Ec, 3E8f * 144.0f / 2000.0f);
         }},
        {"SI: 2 m water, 1000 kN load, 18 kN/m3, 2.5 m layer",
         [](Project& p) {
             p.unit = "2";
             p.rec5 = "1 2 1000 2.5 3";
             p.layers = "2 2.5\n0.0 18 0.0 50 0 0 0 1 1\n0.0 18 0.0 60 0 0 0 1 1\n0 0\n";
         },
         [](const Engine& e) {
             // The remaining checks expect values already converted to English units, so SI input
             // is stored the same way as English input.
             EXPECT_TRUE(e.h.si());
             EXPECT_NEAR(e.h.WTD, 6.5616f, 1e-4);           // 2 x 3.2808
             EXPECT_NEAR(e.h.P, 112.4f, 1e-3);              // 1000 x 0.1124
             EXPECT_NEAR(e.lay.GAMMA.top[2], 114.59f, 0.01);  // 18 x 6.3659 = 114.586
             EXPECT_NEAR(e.lay.CU.top[2], 1044.25f, 0.01);  // 50 x 20.885
             EXPECT_NEAR(e.lay.DEPTH[2], 8.202f, 1e-3);     // 2.5 x 3.2808
             EXPECT_NEAR(e.h.Ec, 3000000.0f * 20.885f / 2000.0f, 1.0);  // kN/m2 -> tsf
         }},
        {"a sand layer's KBSEL and COEF records come before the next layer",
         [](Project& p) {
             // Two file layers: a sand layer with bottom 10 followed by a clay layer with bottom
             // 30.
             p.rec5 = "2 10 200 2.5 3";
             // After the sand layer's record B come a one-item KBSEL record and a two-item COEF
             // record, and only then the next record L.
             p.layers =
                 "1 10\n0.0 115 30 0.0 15 0 0 0.55 0.5\n0.0 120 34 0.0 25 0 0 0.55 0.5\n2\n0.4 0.6\n"
                 "2 30\n0.0 120 0.0 1000 0 0 0 1 1\n0.0 120 0.0 1500 0 0 0 1 1\n0.5 0.45\n";
         },
         [](const Engine& e) {
             EXPECT_EQ(e.h.NLAYER, 3);
             EXPECT_FLOAT_EQ(e.lay.KBSEL[2], 2.0f);
             EXPECT_FLOAT_EQ(e.lay.COEF.top[2], 0.4f);
             EXPECT_FLOAT_EQ(e.lay.COEF.bot[2], 0.6f);
             EXPECT_FLOAT_EQ(e.lay.RFSIDE[2], 0.55f);  // record B replaces record T
             // The second layer's top is the first layer's bottom depth of 10.
             EXPECT_FLOAT_EQ(e.lay.TOPD[3], 10.0f);
             EXPECT_EQ(e.lay.KSOIL[3], 2);
             EXPECT_FLOAT_EQ(e.lay.COEF.top[3], 0.5f);
         }},
        {"every record type reads its own items",
         [](Project& p) {
             // Four file layers using soil codes 4, 5, 6 and 9, whose records T and B have
             // different item counts, so a misread count would shift every later layer.
             p.rec5 = "4 10 200 2.5 3";
             p.layers =
                 "4 5\n100 4000 1 0.1 3 0 2000 90 0 1 1\n100 4000 1 0.1 3 0 2000 95 0 1 1\n"
                 "5 10\n120 40 0.3 5000 3 0 0 1 1\n125 50 0.3 6000 3 0 0 1 1\n"
                 "6 15\n20000 2 7 30 3 0 1000 80 0 1 1\n20000 3 7 30 3 0 1000 85 0 1 1\n"
                 "9 20\n125 30 0 0 0 1 1\n130 40 0 0 0 1 1\n";
         },
         [](const Engine& e) {
             EXPECT_EQ(e.h.NLAYER, 5);
             EXPECT_FLOAT_EQ(e.lay.RQD.bot[2], 95.0f);
             // Item 7 of soil 4's records is converted by the same 144 / 2000 factor as the shaft
             // modulus: 2000 gives 144.
             EXPECT_FLOAT_EQ(e.lay.EL.top[2], 2000.0f * 144.0f / 2000.0f);
             EXPECT_FLOAT_EQ(e.lay.POISS.top[3], 0.3f);
             EXPECT_FLOAT_EQ(e.lay.BLOWS.bot[3], 50.0f);
             // For soil 6, item 2 of records T and B is read as an integer into ICONDtop and
             // ICONDbot, here 2 and 3.
             EXPECT_EQ(e.lay.ICONDtop[4], 2);
             EXPECT_EQ(e.lay.ICONDbot[4], 3);
             EXPECT_FLOAT_EQ(e.lay.SLUMP.top[4], 7.0f);
             EXPECT_FLOAT_EQ(e.lay.GAMMA.bot[5], 130.0f);
             EXPECT_FLOAT_EQ(e.lay.BLOWS.top[5], 30.0f);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh Project for each case, so no case's edit carries into the next.
        Project p;
        c.edit(p);
        bool ok = false;
        auto e = readText(p.text(), ok);
        // ASSERT ends the whole test at the first case that fails to read, since the checks would
        // run on a half-read engine.
        ASSERT_TRUE(ok);
        EXPECT_EQ(e->IERR, 0);
        c.check(*e);
    }
}

// Bad input stops the run before any analysis with one run note naming the
// record and item, and a nonzero flag.
TEST(Input, BadInputStopsWithARunNote) {
    struct Case {
        const char* what;
        std::function<void(Project&)> edit;
        const char* note;
    };
    // Each note string only has to appear somewhere within the single note line.
    const std::vector<Case> cases = {
        {"file ends early", [](Project& p) { p.layers = "2 30\n0.0 120 0.0 1000\n"; },
         "RECORD T OF LAYER 1, ITEM 5 (BLOWS)"},
        {"empty file", [](Project& p) { p = Project{}; p.title.clear(); p.unit.clear(); p.rec3.clear();
                                          p.rec4.clear(); p.rec5.clear(); p.layers.clear(); },
         "RECORD 2, ITEM 1 (UNIT SYSTEM)"},
        {"unreadable item", [](Project& p) { p.rec4 = "3 5 x 0 5 0 3000000"; },
         "RECORD 4, ITEM 3 (RATIO)"},
        {"integer with a point", [](Project& p) { p.rec3 = "1.0 1 0.7 1.0 1 2"; },
         "RECORD 3, ITEM 1 (ICONTROL)"},
        {"no layers", [](Project& p) { p.rec5 = "0 10 200 2.5 3"; }, "NUMBER OF LAYERS"},
        {"30 layers", [](Project& p) { p.rec5 = "30 10 200 2.5 3"; }, "NUMBER OF LAYERS"},
        {"soil code 10", [](Project& p) { p.layers = "10 30\n"; }, "RECORD L OF LAYER 1, ITEM 1 (SOIL)"},
        {"soil code 0", [](Project& p) { p.layers = "0 30\n"; }, "RECORD L OF LAYER 1, ITEM 1 (SOIL)"},
        {"soil code 2.5", [](Project& p) { p.layers = "2.5 30\n"; }, "RECORD L OF LAYER 1, ITEM 1 (SOIL)"},
        {"stem diameter 0", [](Project& p) { p.rec4 = "0 5 0 0 5 0 3000000"; }, "MINIMUM DIAMETER"},
        {"negative top exclusion", [](Project& p) { p.rec4 = "3 5 0 0 -1 0 3000000"; }, "TOP EXCLUSION"},
        {"negative bottom exclusion", [](Project& p) { p.rec4 = "3 5 0 0 5 -2 3000000"; }, "BOTTOM EXCLUSION"},
        {"belled with angle 0", [](Project& p) { p.rec4 = "3 5 2 0 5 0 3000000"; }, "BELL ANGLE"},
        {"belled with angle 90", [](Project& p) { p.rec4 = "3 5 2 90 5 0 3000000"; }, "BELL ANGLE"},
        {"side factor of safety 0 in ASD", [](Project& p) { p.rec5 = "1 10 200 0 3"; }, "FACTORS OF SAFETY"},
        {"base factor of safety negative in ASD", [](Project& p) { p.rec5 = "1 10 200 2.5 -3"; },
         "FACTORS OF SAFETY"},
        {"output increment 0", [](Project& p) { p.rec3 = "1 1 0.7 0 1 2"; }, "OUTPUT INCREMENT"},
        {"loading type 3", [](Project& p) { p.rec3 = "1 3 0.7 1 1 2"; }, "LOADING TYPE"},
        {"loading type 0", [](Project& p) { p.rec3 = "1 0 0.7 1 1 2"; }, "LOADING TYPE"},
        {"concrete modulus 0", [](Project& p) { p.rec4 = "3 5 0 0 5 0 0"; }, "SHAFT MODULUS"},
        {"maximum diameter 51E10 ft", [](Project& p) { p.rec4 = "3 51E10 0 0 5 0 3000000"; },
         "RECORD 4, ITEM 2 (MAXIMUM DIAMETER) MUST NOT EXCEED 100 FT (30.48 M)"},
        {"maximum diameter 100.5 ft", [](Project& p) { p.rec4 = "3 100.5 0 0 5 0 3000000"; }, "MAXIMUM DIAMETER"},
        {"maximum diameter 30.5 m", [](Project& p) { p.unit = "2"; p.rec4 = "1 30.5 0 0 1 0 20000000"; },
         "MAXIMUM DIAMETER"},
        {"tip resistance factor 3E38",
         [](Project& p) { p.layers = "2 30\n0.0 120 0.0 1000 0 0 0 1 1\n0.0 120 0.0 1500 0 50 0 1 3E38\n0 0\n"; },
         "RECORD B OF LAYER 1 (RFTIP): THE LRFD RESISTANCE FACTOR MUST LIE BETWEEN 0 AND 1"},
        {"negative side resistance factor",
         [](Project& p) { p.layers = "2 30\n0.0 120 0.0 1000 0 0 0 1 1\n0.0 120 0.0 1500 0 50 0 -0.5 1\n0 0\n"; },
         "(RFSIDE)"},
        {"layer bottoms not increasing",
         [](Project& p) {
             p.rec5 = "2 10 200 2.5 3";
             // The appended layer has bottom 30, the same as layer 1, so a bottom equal to the one
             // above is refused as not increasing.
             p.layers += "2 30\n0.0 120 0.0 1000 0 0 0 1 1\n0.0 120 0.0 1500 0 0 0 1 1\n0 0\n";
         },
         "RECORD L OF LAYER 2, ITEM 2 (DEPTH)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Project p;
        c.edit(p);
        const auto r = test::runProject(p.text());
        EXPECT_NE(r.flag, 0);
        // The stream output prints all notes when the expected text is missing.
        EXPECT_NE(r.notes.find(c.note), std::string::npos) << r.notes;
        // Exactly one note line: reading stops at the first bad item instead of going on to report
        // more.
        EXPECT_EQ(test::lines(r.notes).size(), 1u) << r.notes;
        // No "nan" text may appear, even when the bad item is unreadable or very large.
        EXPECT_EQ(r.notes.find("nan"), std::string::npos);
    }
}

// The maximum diameter is refused above 100 ft (30.48 m) with flag 5, and taken
// up to it; 100 ft in SI is 100 / 3.2808 = 30.4804 m.
TEST(Input, MaximumDiameterIsBoundedOnBothSides) {
    struct Case {
        const char* what;
        const char* unit;
        const char* rec4;
        bool ok;
    };
    // The SI bound is 100 ft converted, 30.4804 m, so 30.48 m is taken and 30.49 m refused.
    const std::vector<Case> cases = {
        {"100 ft", "1", "3 100 0 0 5 0 3000000", true},
        {"100.01 ft", "1", "3 100.01 0 0 5 0 3000000", false},
        {"30.48 m", "2", "1 30.48 0 0 1 0 20000000", true},
        {"30.49 m", "2", "1 30.49 0 0 1 0 20000000", false},
        {"below the minimum: one diameter", "1", "3 0 0 0 5 0 3000000", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Project p;
        p.unit = c.unit;
        p.rec4 = c.rec4;
        bool ok = false;
        auto e = readText(p.text(), ok);
        EXPECT_EQ(ok, c.ok);
        // Success must leave IERR at 0; refusal must leave exactly kInputError.
        EXPECT_EQ(e->IERR, c.ok ? 0 : kInputError);
    }
}

// LRFD projects carry no factors of safety: zeros there are not refused.
TEST(Input, LrfdNeedsNoFactorsOfSafety) {
    Project p;
    // A last record 3 item of 1 selects LRFD, so the zero factors of safety in record 5 are not
    // checked.
    p.rec3 = "1 1 0.7 1.0 1 1";
    p.rec5 = "1 10 200 0 0";
    bool ok = false;
    auto e = readText(p.text(), ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(e->IERR, 0);
}

}  // namespace
}  // namespace axilo
