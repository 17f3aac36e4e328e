// One dynamically loaded library: loaded on request, entries resolved by
// name, unloaded when closed, renamed or destroyed. Failures raise the
// EDLLError family (Exceptions.h).
#pragma once

#include <string>

namespace axilo {

class TDynamicLibrary {
public:
    TDynamicLibrary() = default;
    ~TDynamicLibrary();
    TDynamicLibrary(const TDynamicLibrary&) = delete;
    TDynamicLibrary& operator=(const TDynamicLibrary&) = delete;

    const std::string& FileName() const { return fileName_; }
    // Closes the library when open, then stores the name; does not load.
    void SetFileName(const std::string& Value);

    // Loads FileName unless already open; a name without "/" is looked up
    // by the system's search rules. Raises EFileNotFoundError when the
    // library or one it needs does not exist, EInitError when it exists but
    // its symbols cannot be bound; any other failure (for example a file
    // that is no library) raises nothing and leaves the loader closed.
    void Open();
    bool IsOpen() const { return handle_ != nullptr; }
    // Address of the exported routine, or null when there is none. Raises
    // EDLLNotOpenError when closed.
    void* GetProc(const std::string& Name) const;
    void Close();

private:
    std::string fileName_;
    void* handle_ = nullptr;
};

}  // namespace axilo
