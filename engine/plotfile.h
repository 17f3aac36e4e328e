// The block of one diameter in the plot data file.
#pragma once

namespace axilo {

struct Engine;

// The diameter's block: header, capacity rows and load-settlement points.
void writePlotBlock(Engine& e, int NDIAM);

}  // namespace axilo
