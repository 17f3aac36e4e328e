/*
 * Runs the engine once in a cleared scratch folder and aborts the process on any misbehaviour, so
 * that libFuzzer keeps the input. runEngineChecked writes names.dat, the project and the requested
 * links, then records each folder entry and the count of open descriptors. It runs the engine with
 * the scratch folder as the current folder and compares the records afterwards. Only the output
 * run files from names.dat and the t-z data file may change, and usable paths must produce three
 * files. Every file is scanned for non-finite number text and the plot data for non-numbers, and
 * the folder is cleared again.
 */
#include "engine_run.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "artifact_paths.h"
#include "output_check.h"
#include "run_control.h"
#include "run_files.h"
#include "scratch.h"

namespace axilo::fuzz {

namespace fs = std::filesystem;

const char* const kJobNames = "2012.7.5\r\n0\r\njob.axd\r\njob.axo\r\njob.axp\r\njob.axr\r\n";

namespace {

void writeFile(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // A failed write aborts, because a run on missing input would be judged against the wrong
    // files.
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
    // This reads the Linux /proc listing. Both counts are taken the same way, so only a difference
    // between them matters.
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator("/proc/self/fd")) ++n;
    return n;
}

// What each entry of the folder is: a link by its target, a file by its
// bytes, anything else by its kind.
using FolderState = std::map<std::string, std::string>;

std::string entryState(const fs::path& p) {
    // symlink_status does not follow links, so a link is recorded by its target. Writing through a
    // link therefore does not change the link's own state.
    const fs::file_status status = fs::symlink_status(p);
    if (fs::is_symlink(status)) return "link to " + fs::read_symlink(p).string();
    if (fs::is_regular_file(status)) return "file " + readFile(p);
    return fs::is_directory(status) ? "folder" : "other";
}

FolderState folderState(const fs::path& folder) {
    FolderState state;
    for (const auto& entry : fs::directory_iterator(folder))
        state[entry.path().filename().string()] = entryState(entry.path());
    return state;
}

FolderEntries entriesOf(const FolderState& state) {
    FolderEntries entries;
    for (const auto& [name, what] : state)
        entries[name] = what.starts_with("file ")      ? EntryKind::File
                        : what.starts_with("link to ") ? EntryKind::Link
                                                       : EntryKind::Other;
    return entries;
}

// The entries made, changed or removed, by name.
std::vector<std::string> changedEntries(const FolderState& before, const FolderState& after) {
    std::vector<std::string> changed;
    for (const auto& [name, state] : after) {
        const auto it = before.find(name);
        if (it == before.end() || it->second != state) changed.push_back(name);
    }
    // Removed names are listed after the made and changed ones.
    for (const auto& [name, state] : before)
        if (!after.contains(name)) changed.push_back(name);
    return changed;
}

[[noreturn]] void runFault(const std::string& what, int32_t flag, const std::vector<std::string>& changed) {
    std::string list;
    for (const std::string& name : changed) list += (list.empty() ? "" : ", ") + name;
    std::fprintf(stderr, "%s: result %d, entries made, changed or removed: %s\n", what.c_str(),
                 static_cast<int>(flag), list.empty() ? "none" : list.c_str());
    std::abort();
}

// Judges the call by the run files names.dat gives, as run_files.h works them
// out: which entries it may write, and whether it may write at all.
void checkWrittenEntries(const std::string& namesDat, const Links& links, int32_t flag,
                         const FolderState& before, const FolderState& after) {
    const std::vector<std::string> changed = changedEntries(before, after);
    const auto paths = runPaths(namesDat);
    if (!paths) {
        // Without four run files, the call must refuse with flag 1 and leave the folder exactly as
        // it was.
        if (flag != 1 || !changed.empty()) runFault("names.dat gives no four run files", flag, changed);
        return;
    }
    if (const auto twice = oneEntryTwice(*paths, links)) {
        if (flag != 1 || !changed.empty()) runFault("names.dat names one file twice, " + *twice, flag, changed);
        return;
    }
    // The first run file is not in this list, so any write to that entry is a fault. An entry with
    // no name never equals a changed name.
    const std::optional<std::string> outputs[] = {entryOf((*paths)[1], links), entryOf((*paths)[2], links),
                                                  entryOf((*paths)[3], links), std::string(kTzDataName)};
    for (const std::string& name : changed)
        if (std::find(std::begin(outputs), std::end(outputs), name) == std::end(outputs))
            runFault("the run wrote \"" + name + "\", none of its outputs", flag, changed);
    // Paths the run can certainly use are not refused: the run gets past
    // names.dat and makes its report, plot data and run notes.
    if (usablePaths(*paths, links, entriesOf(before))) {
        if (flag == 1) runFault("names.dat of usable paths refused", flag, changed);
        // A link recorded as "link to" does not count as a made file.
        for (std::size_t i = 0; i < 3; ++i) {
            const std::string& name = *outputs[i];
            if (!after.contains(name) || !after.at(name).starts_with("file "))
                runFault("names.dat of usable paths, no file \"" + name + "\" made", flag, changed);
        }
    }
}

// The current folder for the lifetime of the object.
class InFolder {
public:
    // The old folder is restored when the object leaves scope, even on an exception.
    explicit InFolder(const fs::path& p) : old_(fs::current_path()) { fs::current_path(p); }
    ~InFolder() { fs::current_path(old_); }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

private:
    fs::path old_;
};

}  // namespace

RunOutcome runEngineChecked(const std::string& namesDat, const std::string& project,
                            const char* plotData, const Links& links, const Inspect& inspect) {
    const fs::path& folder = scratchFolder();
    clearScratchFolder();
    writeFile(folder / "names.dat", namesDat);
    writeFile(folder / "job.axd", project);
    // Links are made before the first record, so they count as already present and are not seen as
    // the run's own writes.
    for (const auto& [name, target] : links) fs::create_symlink(target, folder / name);
    const FolderState before = folderState(folder);
    const int openBefore = openFileCount();
    RunOutcome outcome;
    {
        InFolder here(folder);
        // The current folder is restored at the end of this block, before any check reads the
        // folder.
        outcome.flag = runEngine(13, [] { return LocalTime{2012, 7, 5, 9, 7, 3}; });
    }
    if (openFileCount() != openBefore) {
        std::fprintf(stderr, "a file stays open after the engine call\n");
        std::abort();
    }
    const FolderState after = folderState(folder);
    checkWrittenEntries(namesDat, links, outcome.flag, before, after);
    const std::vector<std::string_view> inputs{namesDat, project};
    const std::vector<CutField> cutFields = engineCutFields(namesDat, project);
    for (const auto& entry : fs::directory_iterator(folder)) {
        outcome.files.push_back(entry.path().filename().string());
        if (!entry.is_regular_file()) continue;
        // A link's file is read here under the link's name as well.
        const std::string& state = after.at(entry.path().filename().string());
        // is_regular_file follows links, so for a link entry the recorded text is not file bytes,
        // and the target is read again here.
        const std::string text = state.starts_with("file ") ? state.substr(5) : readFile(entry.path());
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
    // The inspect callback sees the outputs before they are cleared.
    if (inspect) inspect(folder, outcome.flag);
    // Reports of the largest sweeps run to megabytes: none is kept.
    clearScratchFolder();
    return outcome;
}

}  // namespace axilo::fuzz

// Every engine target: the run changes the current folder, so crash and
// timeout inputs would land in (and be removed with) the scratch folder.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // The statics keep the strings and pointers alive after this call, since libFuzzer goes on
    // using the argv it is handed. Pointers point into the strings in args, so args must not
    // change afterwards.
    static std::vector<std::string> args;
    static std::vector<char*> pointers;
    std::vector<std::string> given(*argv, *argv + *argc);
    // This uses the folder at start-up, before any run has changed it.
    args = axilo::fuzz::withAbsoluteArtifactPaths(given, std::filesystem::current_path());
    pointers.clear();
    for (std::string& a : args) pointers.push_back(a.data());
    // A closing null keeps the layout of a real argv.
    pointers.push_back(nullptr);
    *argc = static_cast<int>(args.size());
    *argv = pointers.data();
    return 0;
}
