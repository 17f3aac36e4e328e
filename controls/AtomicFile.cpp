/*
 * Replaces a file's contents all at once: the data goes into a temporary file in the target's
 * folder, which is synced and then renamed over the target, so the target holds either the old or
 * the new contents. Open checks the target and makes the temporary file, Write adds data, and
 * Commit syncs, closes and renames, in that order. Any failed step records its reason through
 * Fail, and Cancel (also run by the destructor) closes and deletes the temporary file.
 * WriteFileAtomically runs the three steps and returns an empty string on success, otherwise the
 * error text.
 */
#include "AtomicFile.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <random>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace axilo {

namespace {

// Examples: "a/b.axd" gives "a", "b.axd" gives "." and "/b.axd" gives "/".
std::string FolderOf(const std::string& Path)
{
    const std::size_t slash = Path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : Path.substr(0, slash);
}

// The file a name stands for: a symbolic link's target, so that the link
// survives the save.
std::string Resolved(const std::string& FileName)
{
    struct stat st {};
    // Only a symbolic link is resolved. Any other name, or a link whose target realpath cannot
    // find, is kept as given.
    if (::lstat(FileName.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        return FileName;
    char* real = ::realpath(FileName.c_str(), nullptr);
    if (!real)
        return FileName;
    std::string path(real);
    std::free(real);
    return path;
}

// A short name: the temporary file fits whatever the file's own name.
std::string TemporaryName(const std::string& Folder)
{
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static thread_local std::mt19937 random{std::random_device{}()};
    // sizeof counts the closing null, so the 62 characters are picked by index 0 to 61.
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    // With a folder of "/", no second slash is added.
    std::string name = Folder + (Folder.back() == '/' ? "" : "/") + ".axilo-";
    for (int i = 0; i < 8; ++i)
        name += kLetters[pick(random)];
    return name + ".tmp";
}

}  // namespace

TAtomicFile::TAtomicFile(std::string FileName) : target_(Resolved(FileName)) {}

TAtomicFile::~TAtomicFile() { Cancel(); }

// errno is read before anything else can change it. When errno is 0, the step's name is used
// instead, as in "Writing failed.". The result is always false, so callers can return it or assign
// it.
bool TAtomicFile::Fail(std::string_view Step)
{
    const int code = errno;
    failed_ = true;
    error_ = code != 0 ? std::system_category().message(code) : std::string(Step) + " failed.";
    return false;
}

bool TAtomicFile::Open()
{
    Cancel();
    failed_ = false;
    error_.clear();
    // Cleared so that the ENOENT test and Fail see only errors from this call.
    errno = 0;
    struct stat st {};
    const bool replacing = ::stat(target_.c_str(), &st) == 0;
    if (replacing) {
        if (S_ISDIR(st.st_mode)) {
            errno = EISDIR;
            return Fail("Opening the file");
        }
        // A read-only target is refused before any temporary file exists. The reason given is
        // kReadOnlyFileReason, not an errno text.
        if (IsReadOnlyPath(target_)) {
            failed_ = true;
            error_ = kReadOnlyFileReason;
            return false;
        }
    } else if (errno != ENOENT) {
        return Fail("Finding the file");
    }
    const std::string folder = FolderOf(target_);
    // O_EXCL never reuses an existing file. A name clash (EEXIST) tries a new name, up to 100
    // times, while any other error stops at once.
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = TemporaryName(folder);
        // 0666 less the user's mask: the mode of a file the program makes.
        fd_ = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, replacing ? 0600 : 0666);
        if (fd_ >= 0) {
            temporary_ = std::move(name);
            // The old file's mode before any data: a private file never
            // has a readable copy.
            if (replacing && ::fchmod(fd_, st.st_mode & 07777) != 0)
                return Fail("Keeping the permissions");
            return true;
        }
        if (errno != EEXIST)
            break;
    }
    return Fail("Making the temporary file");
}

bool TAtomicFile::Write(const void* Data, std::size_t Size)
{
    // After a failure, further writes do nothing and the first error is kept.
    if (failed_ || fd_ < 0)
        return false;
    const char* p = static_cast<const char*>(Data);
    while (Size > 0) {
        // write may take fewer bytes than asked, so the loop moves on by n and retries after
        // EINTR.
        const ssize_t n = ::write(fd_, p, Size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return Fail("Writing");
        }
        p += n;
        Size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool TAtomicFile::Commit()
{
    // Commit without a successful Open still sets an error and removes any temporary file.
    if (failed_ || fd_ < 0) {
        if (error_.empty())
            error_ = "The file was not opened.";
        Cancel();
        return false;
    }
    errno = 0;
    // The data is synced before the rename, so the target's name never points to unwritten data.
    bool ok = ::fsync(fd_) == 0 || Fail("Syncing");
    if (ok) {
        // fd_ becomes -1 before close, so Cancel never closes the handle a second time.
        const int fd = std::exchange(fd_, -1);
        if (::close(fd) != 0)
            ok = Fail("Closing");
    }
    if (ok && ::rename(temporary_.c_str(), target_.c_str()) != 0)
        ok = Fail("Replacing the file");
    // Here the rename did not happen, so the target is unchanged and only the temporary file is
    // removed.
    if (!ok) {
        Cancel();
        return false;
    }
    // The temporary name now belongs to the target; clearing it keeps Cancel and the destructor
    // from unlinking it.
    temporary_.clear();
    // The new name itself on disk; a folder that cannot be synced loses
    // nothing already written.
    if (const int dir = ::open(FolderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

void TAtomicFile::Cancel()
{
    if (fd_ >= 0)
        ::close(std::exchange(fd_, -1));
    if (!temporary_.empty())
        ::unlink(std::exchange(temporary_, std::string()).c_str());
}

// A missing file counts as not read-only. Otherwise the file is read-only if the owner write bit
// is off or access denies writing.
bool IsReadOnlyPath(const std::string& FileName)
{
    struct stat st {};
    if (::stat(FileName.c_str(), &st) != 0)
        return false;
    return !(st.st_mode & S_IWUSR) || ::access(FileName.c_str(), W_OK) != 0;
}

// An empty result means the file was replaced.
std::string WriteFileAtomically(const std::string& FileName, std::string_view Data)
{
    TAtomicFile file(FileName);
    if (file.Open() && file.Write(Data.data(), Data.size()) && file.Commit())
        return {};
    return file.Error();
}

}  // namespace axilo
