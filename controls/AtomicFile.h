// Writing a file whole or not at all. The data go to a temporary file of a
// short name in the file's own folder, are synced, and the temporary file
// then takes the file's place: a failure at any step leaves the old file as
// it was. The temporary name never grows with the file's name, so a file
// whose name is as long as the file system allows can be saved again.
//
// Used in place of QSaveFile, which names its temporary file after the
// file (the name with a dot and six letters added: too long at the longest
// names, so such a file cannot be saved again) and which, for root,
// replaces a file marked read-only; here the mode bits keep it whoever runs
// the program (IsReadOnlyPath). The component models have no Qt besides.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace axilo {

class TAtomicFile {
public:
    // FileName in the system's own encoding. A symbolic link is followed:
    // the file it names is replaced, and the link stays. A link that points
    // nowhere is not followed: the new file takes the link's own place (the
    // link is gone) and no file is made where it pointed.
    explicit TAtomicFile(std::string FileName);
    // An unfinished file is removed.
    ~TAtomicFile();
    TAtomicFile(const TAtomicFile&) = delete;
    TAtomicFile& operator=(const TAtomicFile&) = delete;

    // Makes the temporary file, with the old file's permissions (a new
    // file those of a file the program creates). Refuses a read-only file
    // (IsReadOnlyPath).
    bool Open();
    // Appends Size bytes; false once any write has failed.
    bool Write(const void* Data, std::size_t Size);
    // Syncs the data and puts the temporary file in the file's place.
    bool Commit();
    // Removes the temporary file; the old file stays.
    void Cancel();

    // Why the last step failed, as the system says it (never empty after a
    // failure).
    const std::string& Error() const { return error_; }

private:
    bool Fail(std::string_view Step);

    std::string target_;
    std::string temporary_;
    int fd_ = -1;
    bool failed_ = false;
    std::string error_;
};

// True when FileName exists and is read-only: its owner's write bit is
// clear (chmod a-w, a file manager's read-only mark), or the user running
// the program may not write it. The mode bits decide for root too, who may
// write any file: a file marked read-only is kept whoever runs the program.
bool IsReadOnlyPath(const std::string& FileName);

// Writes Data to FileName through TAtomicFile. Returns the empty string, or
// the reason it failed.
std::string WriteFileAtomically(const std::string& FileName, std::string_view Data);

inline constexpr const char* kReadOnlyFileReason = "The file is read-only.";

}  // namespace axilo
