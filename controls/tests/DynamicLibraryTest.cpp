/*
 * Tests the loader class TDynamicLibrary against test libraries whose paths come from the
 * AXILO_TESTLIB macros. Each test names a file, opens it, resolves and calls exports, and closes
 * it, then checks whether the library is still in the process with IsLoaded. The failure tests
 * check which exception class and message Open raises for a missing file, a missing dependency and
 * unbound symbols. They also check that a file that is not a library raises nothing until GetProc.
 */
#include "Exceptions.h"
#include "DynamicLibrary.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

using axilo::TDynamicLibrary;

namespace {

using Entry = std::int32_t (*)(std::int32_t);
using Counter = int (*)();

// Whether the library at `path` is loaded in this process (asks without
// loading it).
bool IsLoaded(const char* path)
{
    // RTLD_NOLOAD makes dlopen return a handle only when the library is already loaded. That
    // handle adds a reference, so it is closed at once to leave the count as it was.
    void* h = dlopen(path, RTLD_NOW | RTLD_NOLOAD);
    if (h)
        dlclose(h);
    return h != nullptr;
}

// Reports any other std::exception, or none at all, as text, so a wrong outcome shows up in the
// caller's EXPECT_EQ instead of escaping the test.
template <class E>
std::string MessageOf(TDynamicLibrary& lib)
{
    try {
        lib.Open();
    } catch (const E& e) {
        return e.Message();
    } catch (const std::exception& e) {
        return std::string("another error: ") + e.what();
    }
    return "(no exception)";
}

TEST(DynamicLibraryTest, OpenResolveAndCall)
{
    TDynamicLibrary lib;
    EXPECT_EQ(lib.FileName(), "");
    EXPECT_FALSE(lib.IsOpen());
    lib.SetFileName(AXILO_TESTLIB);
    EXPECT_FALSE(lib.IsOpen());  // naming does not load
    lib.Open();
    ASSERT_TRUE(lib.IsOpen());
    EXPECT_TRUE(IsLoaded(AXILO_TESTLIB));
    auto entry = reinterpret_cast<Entry>(lib.GetProc("TestEntry"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry(20), 41);  // 2 * 20 + 1
    // A missing export is no error of the loader.
    EXPECT_EQ(lib.GetProc("NoSuchEntry"), nullptr);
    lib.Close();
    EXPECT_FALSE(lib.IsOpen());
    // Close must drop the only reference the loader holds, or the library would stay mapped here.
    EXPECT_FALSE(IsLoaded(AXILO_TESTLIB));
    lib.Close();  // closing a closed loader does nothing
    EXPECT_FALSE(lib.IsOpen());
}

TEST(DynamicLibraryTest, OpeningTwiceLoadsOnce)
{
    TDynamicLibrary lib;
    lib.SetFileName(AXILO_TESTLIB);
    lib.Open();
    lib.Open();
    // One Close must unload: a second load would hold another reference.
    lib.Close();
    EXPECT_FALSE(IsLoaded(AXILO_TESTLIB));
}

TEST(DynamicLibraryTest, EachOpenStartsFromAFreshLibrary)
{
    TDynamicLibrary lib;
    lib.SetFileName(AXILO_TESTLIB);
    lib.Open();
    // TestCalls counts its calls in the library's own state. Getting 1 again after the reopen
    // shows that Close really unloaded the library and Open mapped a new copy.
    auto calls = reinterpret_cast<Counter>(lib.GetProc("TestCalls"));
    ASSERT_NE(calls, nullptr);
    EXPECT_EQ(calls(), 1);
    EXPECT_EQ(calls(), 2);
    lib.Close();
    lib.Open();
    calls = reinterpret_cast<Counter>(lib.GetProc("TestCalls"));
    ASSERT_NE(calls, nullptr);
    EXPECT_EQ(calls(), 1);
}

TEST(DynamicLibraryTest, RenamingOrFreeingUnloads)
{
    {
        TDynamicLibrary lib;
        lib.SetFileName(AXILO_TESTLIB);
        lib.Open();
        // Renaming an open loader closes it first.
        lib.SetFileName("other.so");
        EXPECT_FALSE(lib.IsOpen());
        EXPECT_EQ(lib.FileName(), "other.so");
        EXPECT_FALSE(IsLoaded(AXILO_TESTLIB));
    }
    {
        TDynamicLibrary lib;
        lib.SetFileName(AXILO_TESTLIB);
        lib.Open();
        ASSERT_TRUE(IsLoaded(AXILO_TESTLIB));
    }
    // The destructor unloads a library that is still open.
    EXPECT_FALSE(IsLoaded(AXILO_TESTLIB));
}

TEST(DynamicLibraryTest, ClosedLoaderRefusesGetProc)
{
    TDynamicLibrary lib;
    lib.SetFileName(AXILO_TESTLIB);
    try {
        lib.GetProc("TestEntry");
        ADD_FAILURE() << "no exception";
    } catch (const axilo::EDLLNotOpenError& e) {
        EXPECT_EQ(e.Message(), "Library is not open");
    }
}

TEST(DynamicLibraryTest, MissingLibrariesAreNotFound)
{
    const std::string missingPath =
        (std::filesystem::path(AXILO_TESTLIB).parent_path() / "no_such_library.so").string();
    // An absolute path that does not exist, a bare name that must be searched for, a library whose
    // dependency is missing, and an empty name all give EFileNotFoundError.
    for (const std::string& name : {missingPath, std::string("libaxilo_no_such_library.so"),
                                    std::string(AXILO_TESTLIB_NEEDSDEP), std::string()}) {
        TDynamicLibrary lib;
        lib.SetFileName(name);
        EXPECT_EQ(MessageOf<axilo::EFileNotFoundError>(lib), "Library could not be located") << name;
        EXPECT_FALSE(lib.IsOpen()) << name;
    }
}

TEST(DynamicLibraryTest, UnboundSymbolsAreAFailedInitialisation)
{
    TDynamicLibrary lib;
    lib.SetFileName(AXILO_TESTLIB_UNBOUND);
    EXPECT_EQ(MessageOf<axilo::EInitError>(lib), "Library failed to properly initialize");
    EXPECT_FALSE(lib.IsOpen());
    EXPECT_FALSE(IsLoaded(AXILO_TESTLIB_UNBOUND));
}

TEST(DynamicLibraryTest, OtherLoadFailuresRaiseNothingUntilGetProc)
{
    // The process id in the name keeps concurrent test runs from writing the same file.
    const auto path = std::filesystem::temp_directory_path() /
                      ("axilo_not_a_library_" + std::to_string(getpid()) + ".so");
    {
        std::ofstream out(path);
        out << "this is text, not a library\n";
    }
    TDynamicLibrary lib;
    lib.SetFileName(path.string());
    // A readable file that fails to load for other reasons leaves the loader closed without an
    // exception. The fault only surfaces as EDLLNotOpenError on GetProc.
    EXPECT_NO_THROW(lib.Open());
    EXPECT_FALSE(lib.IsOpen());
    EXPECT_THROW(lib.GetProc("TestEntry"), axilo::EDLLNotOpenError);
    std::filesystem::remove(path);
}

TEST(DynamicLibraryTest, UsableAgainAfterAFailedOpen)
{
    TDynamicLibrary lib;
    lib.SetFileName("libaxilo_no_such_library.so");
    // The whole family is caught with one handler.
    EXPECT_THROW(lib.Open(), axilo::EDLLError);
    // A failed Open leaves the loader in a state where a new name can be opened normally.
    lib.SetFileName(AXILO_TESTLIB);
    lib.Open();
    ASSERT_TRUE(lib.IsOpen());
    auto entry = reinterpret_cast<Entry>(lib.GetProc("TestEntry"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry(-1), -1);  // 2 * -1 + 1
}

}  // namespace
