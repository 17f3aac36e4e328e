// Echo of the input data, the layer coefficients in use among it.
#pragma once

#include <string>

namespace axilo {

struct Engine;

void echoTitle(Engine& e);             // after record 1
void echoHeader(Engine& e);            // after record 5: load or depth, uplift, layers, water
void echoDepthWarning(Engine& e);      // proposed depth below the last layer
void echoSafetyFactors(Engine& e);     // ASD only
void echoSoilInformation(Engine& e);   // every layer block; converts SI rock items per layer

// The echo of layer entry i, in the project's units, as one block of lines.
std::string layerBlock(const Engine& e, int i);

}  // namespace axilo
