#include "engine_run.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

#include "artifact_paths.h"
#include "output_check.h"
#include "run_control.h"
#include "scratch.h"

namespace axilo::fuzz {

namespace fs = std::filesystem;

const char* const kJobNames = "2012.7.5\r\n0\r\njob.axd\r\njob.axo\r\njob.axp\r\njob.axr\r\n";

namespace {

void writeFile(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", p.c_str());
        std::abort();
    }
}

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int openFileCount() {
    int n = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator("/proc/self/fd")) ++n;
    return n;
}

// The current folder for the lifetime of the object.
class InFolder {
public:
    explicit InFolder(const fs::path& p) : old_(fs::current_path()) { fs::current_path(p); }
    ~InFolder() { fs::current_path(old_); }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

private:
    fs::path old_;
};

}  // namespace

RunOutcome runEngineChecked(const std::string& namesDat, const std::string& project,
                            const char* plotData) {
    const fs::path& folder = scratchFolder();
    clearScratchFolder();
    writeFile(folder / "names.dat", namesDat);
    writeFile(folder / "job.axd", project);
    const int openBefore = openFileCount();
    RunOutcome outcome;
    {
        InFolder here(folder);
        outcome.flag = runEngine(13, [] { return LocalTime{2012, 7, 5, 9, 7, 3}; });
    }
    if (openFileCount() != openBefore) {
        std::fprintf(stderr, "a file stays open after the engine call\n");
        std::abort();
    }
    const std::vector<std::string_view> inputs{namesDat, project};
    const std::vector<CutField> cutFields = engineCutFields(namesDat, project);
    for (const auto& entry : fs::directory_iterator(folder)) {
        outcome.files.push_back(entry.path().filename().string());
        if (!entry.is_regular_file()) continue;
        const std::string text = readFile(entry.path());
        if (const auto token = nonFiniteToken(text, inputs, cutFields)) {
            std::fprintf(stderr, "non-finite number text \"%s\" in %s\n", token->c_str(),
                         entry.path().filename().c_str());
            std::abort();
        }
    }
    if (plotData && fs::exists(folder / plotData)) {
        if (const auto word = nonNumberWord(readFile(folder / plotData))) {
            std::fprintf(stderr, "plot data word \"%s\" is no number\n", word->c_str());
            std::abort();
        }
    }
    // Reports of the largest sweeps run to megabytes: none is kept.
    clearScratchFolder();
    return outcome;
}

}  // namespace axilo::fuzz

// Every engine target: the run changes the current folder, so crash and
// timeout inputs would land in (and be removed with) the scratch folder.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static std::vector<std::string> args;
    static std::vector<char*> pointers;
    std::vector<std::string> given(*argv, *argv + *argc);
    args = axilo::fuzz::withAbsoluteArtifactPaths(given, std::filesystem::current_path());
    pointers.clear();
    for (std::string& a : args) pointers.push_back(a.data());
    pointers.push_back(nullptr);
    *argc = static_cast<int>(args.size());
    *argv = pointers.data();
    return 0;
}
