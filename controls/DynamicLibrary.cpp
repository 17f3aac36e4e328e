#include "DynamicLibrary.h"

#include "Exceptions.h"

#include <cerrno>
#include <cstring>
#include <dlfcn.h>
#include <filesystem>
#include <system_error>

namespace axilo {

namespace {

bool Contains(const std::string& text, const char* part)
{
    return *part != '\0' && text.find(part) != std::string::npos;
}

}  // namespace

TDynamicLibrary::~TDynamicLibrary()
{
    Close();
}

void TDynamicLibrary::SetFileName(const std::string& Value)
{
    Close();
    fileName_ = Value;
}

void TDynamicLibrary::Open()
{
    if (IsOpen())
        return;
    // No name, or a path naming no file, is "not found" without asking the
    // loader (an empty name would give the loader the program itself).
    if (fileName_.empty())
        throw EFileNotFoundError("Library could not be located");
    if (fileName_.find('/') != std::string::npos) {
        std::error_code ec;
        if (!std::filesystem::exists(fileName_, ec))
            throw EFileNotFoundError("Library could not be located");
    }
    dlerror();
    handle_ = dlopen(fileName_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_)
        return;
    const char* reason = dlerror();
    const std::string why = reason ? reason : "";
    // The loader gives text only. A missing library (this one looked up by
    // name, or one it needs) carries the system's text for ENOENT, in the
    // same language as the rest of the message; unbound symbols mean the
    // library was found but could not be made ready.
    if (Contains(why, std::strerror(ENOENT)))
        throw EFileNotFoundError("Library could not be located");
    if (Contains(why, "undefined symbol") || Contains(why, "symbol lookup error"))
        throw EInitError("Library failed to properly initialize");
}

void* TDynamicLibrary::GetProc(const std::string& Name) const
{
    if (!IsOpen())
        throw EDLLNotOpenError("Library is not open");
    return dlsym(handle_, Name.c_str());
}

void TDynamicLibrary::Close()
{
    if (!IsOpen())
        return;
    dlclose(handle_);
    handle_ = nullptr;
}

}  // namespace axilo
