// Developer driver: runs the engine library on a project folder the way the
// program does (names.dat in the folder, the library loaded fresh, one call),
// says what the engine's flag means and exits with it, so that a script can
// tell the failures apart.
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

namespace {

// Exit codes of the driver's own failures, apart from every engine flag.
constexpr int kUsageError = 64;     // wrong arguments
constexpr int kEngineNotRun = 69;   // no library, no entry, or no such folder

// What each flag of the engine means.
const char* flagMeaning(int32_t flag) {
    switch (flag) {
    case 0: return "a complete run";
    case 1: return "a wrong argument, an unusable names.dat, or an input or run file that could not be opened or "
                   "written (then no results stand)";
    case 2:
    case 4: return "a failed load-transfer analysis";
    case 3: return "a design load never reached (or a load-transfer segment that does not settle)";
    case 5: return "input data that cannot be used";
    case 6: return "a diameter without any tabulated row";
    case 7: return "an internal error (said in the run notes)";
    default: return "a flag the engine does not give";
    }
}

std::string trimRight(std::string s) {
    while (!s.empty() && (s.back() == '\r' || s.back() == ' ' || s.back() == '\t')) s.pop_back();
    return s;
}

std::string trimmed(const std::string& s) {
    const std::string t = trimRight(s);
    const auto first = t.find_first_not_of(" \t");
    return first == std::string::npos ? std::string() : t.substr(first);
}

// The run notes' path: line 6 of names.dat in the current folder.
std::optional<std::string> notesPath() {
    std::ifstream names("names.dat", std::ios::binary);
    std::string line;
    for (int n = 1; n <= 6; ++n)
        if (!std::getline(names, line)) return std::nullopt;
    const std::string path = trimRight(line);
    if (path.empty()) return std::nullopt;
    return path;
}

// A file's state, to tell whether the call wrote it.
struct FileState {
    bool exists = false;
    struct stat st {};
    bool operator==(const FileState& o) const {
        return exists == o.exists &&
               (!exists || (st.st_dev == o.st.st_dev && st.st_ino == o.st.st_ino && st.st_size == o.st.st_size &&
                            st.st_mtim.tv_sec == o.st.st_mtim.tv_sec && st.st_mtim.tv_nsec == o.st.st_mtim.tv_nsec &&
                            st.st_ctim.tv_sec == o.st.st_ctim.tv_sec && st.st_ctim.tv_nsec == o.st.st_ctim.tv_nsec));
    }
};

FileState stateOf(const std::optional<std::string>& path) {
    FileState s;
    s.exists = path && ::stat(path->c_str(), &s.st) == 0;
    return s;
}

// The last line of the run notes that is not blank.
std::string lastNote(const std::string& path) {
    std::ifstream notes(path, std::ios::binary);
    std::string last;
    for (std::string line; std::getline(notes, line);)
        if (const std::string t = trimmed(line); !t.empty()) last = t;
    return last;
}

}  // namespace

int main(int argc, char** argv) {
    // A write beyond the file-size limit then fails, and the engine ends the
    // run as on a full disk, instead of the system's signal killing the
    // process with the files cut.
    std::signal(SIGXFSZ, SIG_IGN);

    if (argc != 3) {
        std::cerr << "usage: axilo-run ENGINE_LIBRARY PROJECT_FOLDER\n";
        return kUsageError;
    }
    void* lib = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        std::cerr << "Attempt to initialize DLL failed: " << dlerror() << "\n";
        return kEngineNotRun;
    }
    using Entry = int32_t (*)(int32_t);
    auto entry = reinterpret_cast<Entry>(dlsym(lib, "_IAXILO"));
    if (!entry || chdir(argv[2]) != 0) {
        std::cerr << "cannot run the engine in " << argv[2] << "\n";
        dlclose(lib);
        return kEngineNotRun;
    }
    const std::optional<std::string> notes = notesPath();
    const FileState notesBefore = stateOf(notes);
    const int32_t flag = entry(13);
    dlclose(lib);

    std::cout << "Flag " << flag << ": " << flagMeaning(flag) << ".\n";
    // Where the results could not be written, the engine's last note says
    // which file and why (only notes this call wrote: an earlier run's stay
    // when names.dat cannot be used).
    if (flag == 1 && notes && !(stateOf(notes) == notesBefore)) {
        if (const std::string note = lastNote(*notes); !note.empty()) std::cout << "Run notes: " << note << "\n";
    }
    if (flag != 0) std::cout << "Please, check the run notes and the output file for error messages.\n";
    return flag;
}
