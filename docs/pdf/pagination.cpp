/*
 * Computes page rules on plain numbers: which runs of blocks must share a page, on which page a
 * height falls, how much height lines need once page-end blanks are dropped, and which stretch a
 * page end cuts needlessly. heightOnOnePage and firstCutStretch both locate pages through pageAt.
 */
#include "pagination.h"

#include <algorithm>
#include <cmath>

namespace manual {

namespace {

bool keepsWithNext(Block b) { return b == Block::Heading || b == Block::TableCaption; }

// A stretch that ends exactly at a page end lies on that page: its bottom is
// compared a hair above.
constexpr double kHair = 1e-6;

}  // namespace

std::vector<Group> keepTogether(const std::vector<Block>& blocks)
{
    std::vector<Group> groups;
    const int n = static_cast<int>(blocks.size());
    // Folds a group that starts at or before the previous group's last block into that group. The
    // end only moves forward, and an equal end takes wholeLast true. For example, a heading
    // {0,1,first line} followed by a picture {1,2,whole} becomes {0,2,whole}.
    auto add = [&](Group g) {
        if (!groups.empty() && g.first <= groups.back().last) {
            Group& before = groups.back();
            if (g.last > before.last || (g.last == before.last && g.wholeLast)) {
                before.last = g.last;
                before.wholeLast = g.wholeLast;
            }
            return;
        }
        groups.push_back(g);
    };
    for (int i = 0; i < n; ++i) {
        if (keepsWithNext(blocks[i])) {
            int j = i;
            while (j + 1 < n && keepsWithNext(blocks[j + 1])) ++j;
            // A heading at the very end has nothing to keep with.
            if (j + 1 < n) {
                int cells = 0;
                if (blocks[j] == Block::TableCaption)
                    while (j + 1 + cells < n && blocks[j + 1 + cells] == Block::TableCell) ++cells;
                // With 1 to kShortTable cells, the caption keeps the whole table. With no cells or
                // more than kShortTable, it keeps only the next block's first line.
                if (cells > 0 && cells <= kShortTable)
                    add({i, j + cells, true});
                else
                    add({i, j + 1, false});
            }
            // Skips the rest of the run, so its later headings and captions start no group of
            // their own.
            i = j;
        } else if (blocks[i] == Block::Picture && i + 1 < n && blocks[i + 1] == Block::PictureCaption) {
            add({i, i + 1, true});
        }
    }
    return groups;
}

int pageAt(double y, double pageHeight)
{
    return static_cast<int>(std::floor(y / pageHeight));
}

double heightOnOnePage(const std::vector<Stretch>& lines, double pageHeight)
{
    if (lines.empty()) return 0;
    std::vector<Stretch> sorted = lines;
    std::sort(sorted.begin(), sorted.end(), [](const Stretch& a, const Stretch& b) { return a.top < b.top; });
    double height = 0;
    double top = sorted.front().top;
    double bottom = sorted.front().bottom;
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        const Stretch& line = sorted[i];
        // The first line of a later page: the blank above it is no height
        // the lines need.
        if (pageAt(line.top, pageHeight) > pageAt(bottom - kHair, pageHeight) && line.top >= bottom) {
            height += bottom - top;
            top = line.top;
        }
        bottom = std::max(bottom, line.bottom);
    }
    return height + bottom - top;
}

int firstCutStretch(const std::vector<Stretch>& stretches, double pageHeight, double bodyHeight)
{
    for (std::size_t i = 0; i < stretches.size(); ++i) {
        const Stretch& s = stretches[i];
        const double needed = s.height > 0 ? s.height : s.bottom - s.top;
        if (needed > bodyHeight) continue;
        if (pageAt(s.top, pageHeight) != pageAt(s.bottom - kHair, pageHeight)) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace manual
