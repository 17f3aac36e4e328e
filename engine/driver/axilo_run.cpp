// Developer driver: runs the engine library on a project folder the way the
// program does (names.dat in the folder, the library loaded fresh, one call).
#include <dlfcn.h>
#include <unistd.h>

#include <cstdint>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: axilo-run ENGINE_LIBRARY PROJECT_FOLDER\n";
        return 2;
    }
    void* lib = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        std::cerr << "Attempt to initialize DLL failed: " << dlerror() << "\n";
        return 2;
    }
    using Entry = int32_t (*)(int32_t);
    auto entry = reinterpret_cast<Entry>(dlsym(lib, "_IAXILO"));
    if (!entry || chdir(argv[2]) != 0) {
        std::cerr << "cannot run the engine in " << argv[2] << "\n";
        dlclose(lib);
        return 2;
    }
    const int32_t flag = entry(13);
    dlclose(lib);
    std::cout << (flag == 0 ? "Computations are completed."
                            : "Computations are completed, but there may be errors.")
              << "\nPlease, check output file for results or error messages.\n";
    return flag == 0 ? 0 : 1;
}
