// Page rules of the printed manuals, on plain numbers so that they can be
// checked without laying out a document.
//
// The document is laid out as pages of equal height stacked one under the
// other: page p (from 0) covers the heights [p * pageHeight, (p + 1) * pageHeight).
#pragma once

#include <vector>

namespace manual {

// What a block of the document is, as far as page ends are concerned.
enum class Block {
    Text,            // a paragraph or list item: may be cut between its lines
    Heading,         // keeps with the first line of what follows it
    TableCaption,    // "Table n. ..." above a table: keeps with its first row
    Picture,         // keeps with its caption
    PictureCaption,  // "Figure n. ..." under a picture
    TableCell,       // a block inside a table (rows are kept whole elsewhere)
};

// Blocks first..last that one page must hold: all of them, except that of
// `last` only its first line when wholeLast is false.
struct Group {
    int first = 0;
    int last = 0;
    bool wholeLast = false;
};

// A table of at most this many cells is short: it stays whole with its caption.
constexpr int kShortTable = 40;

// The groups of a document whose blocks have these kinds, in document order:
// a run of headings and table captions with the first line after it (with
// the whole of a short table under a caption), a picture with its caption;
// groups that share a block are merged, so that a heading above a picture
// stays with the picture and its caption.
std::vector<Group> keepTogether(const std::vector<Block>& blocks);

// A stretch of heights that must not be cut by a page end.
struct Stretch {
    double top = 0;
    double bottom = 0;
    // The height it needs on one page when a page end already lies inside it
    // (see heightOnOnePage); 0: bottom - top.
    double height = 0;
};

// The page (from 0) on which height y lies.
int pageAt(double y, double pageHeight);

// The height that lines (a stretch each, in any order; lines side by side in
// a table may overlap) need on one page: from the top of the first to the
// bottom of the last, less the blank that each page end among them adds (the
// empty foot of one page, the margins, up to the first line on the next).
double heightOnOnePage(const std::vector<Stretch>& lines, double pageHeight);

// The first stretch that a page end cuts although it would fit in the body of
// a single page (bodyHeight: the page less its top and bottom margins), or -1.
// A stretch that needs more than a body cannot be helped and is passed over;
// one laid out across a page end is judged by the height it needs, not by
// its extent, which holds the blank around that end.
int firstCutStretch(const std::vector<Stretch>& stretches, double pageHeight, double bodyHeight);

}  // namespace manual
