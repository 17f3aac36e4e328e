#include "SaveTarget.h"

#include "NumberFormat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

using Perm = QFileDevice::Permission;

// Where a bitmap may go. The read-only cases hold whoever runs the tests:
// root may write a 0444 file, and the program must refuse it all the same.
struct TargetCase {
    const char* Name;
    const char* Path;                 // inside a scratch folder
    QFileDevice::Permissions Mode;    // of an existing file at Path; none: no file
    const char* Refusal;              // the message's format; null: accepted
};

const QFileDevice::Permissions kNoFile;
const QFileDevice::Permissions kRw = Perm::ReadOwner | Perm::WriteOwner | Perm::ReadGroup | Perm::ReadOther;
const QFileDevice::Permissions kReadOnly = Perm::ReadOwner | Perm::ReadGroup | Perm::ReadOther;
// The owner may not write; group and others may: still marked read-only.
const QFileDevice::Permissions kOwnerReadOnly =
    Perm::ReadOwner | Perm::ReadGroup | Perm::WriteGroup | Perm::ReadOther | Perm::WriteOther;

const TargetCase kTargets[] = {
    {"new file in an existing folder", "graph.bmp", kNoFile, nullptr},
    {"writable file", "graph.bmp", kRw, nullptr},
    {"read-only file (0444)", "graph.bmp", kReadOnly, axilo::kReadOnlyFileMessage},
    {"owner's write bit clear (0466)", "graph.bmp", kOwnerReadOnly, axilo::kReadOnlyFileMessage},
    {"folder that does not exist", "missing/graph.bmp", kNoFile, axilo::kFolderMissingMessage},
    {"folders that do not exist", "missing/deeper/graph.bmp", kNoFile, axilo::kFolderMissingMessage},
    {"a file where the folder should be", "plain.txt/graph.bmp", kNoFile, axilo::kFolderMissingMessage},
};

TEST(SaveTarget, AFolderThatDoesNotExistAndAReadOnlyFileAreRefusedNamingTheFile)
{
    for (const TargetCase& c : kTargets) {
        SCOPED_TRACE(c.Name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        {
            QFile plain(dir.filePath("plain.txt"));
            ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
        }
        const QString path = dir.filePath(QString::fromLatin1(c.Path));
        if (c.Mode != kNoFile) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("BM");
            file.close();
            ASSERT_TRUE(file.setPermissions(c.Mode));
        }
        const std::string shown = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()).toStdString();
        const std::string expected = c.Refusal ? axilo::Format(c.Refusal, {shown}) : std::string();
        EXPECT_EQ(axilo::SaveTargetRefusal(path), expected);
        EXPECT_EQ(axilo::IsReadOnlyFile(path), c.Refusal == axilo::kReadOnlyFileMessage);
        // Let the scratch folder go.
        QFile::setPermissions(path, kRw);
    }
}

}  // namespace
