// The fill tiles of the soil column, drawn in code: black motifs on white.
// Pictures 1 to 14 come in pairs: the odd one for the window and bitmaps,
// the next even one (larger and sparser) for printers.
#pragma once

#include <QImage>

namespace axilo {

// Tile Number (1..14); a null image for any other number. Made once.
const QImage& PatternTile(int Number);

}  // namespace axilo
