// A folder of the fuzz process's own for the files a harness writes.
#pragma once

#include <filesystem>

namespace axilo::fuzz {

// <temp>/axilo-fuzz/<pid>, made on first use. libFuzzer ends its processes
// without running exit handlers, so the folders of processes that are gone
// are removed here instead, when the next process makes its own.
const std::filesystem::path& scratchFolder();

// Removes everything inside the scratch folder.
void clearScratchFolder();

}  // namespace axilo::fuzz
