#include "SaveTarget.h"

#include "NumberFormat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// The file name proposed for printing a graph to PDF: every name is one file
// that can be made in the dialog's folder, whatever the caption holds.
TEST(PrintFileName, EveryCaptionGivesAFileThatCanBeWrittenInTheFolder)
{
    const QString nul(QChar(0));
    const QString longest(251, u'x');  // 251 + ".pdf" = 255 bytes
    const QString euros(130, QChar(0x20AC));  // 3 bytes each in UTF-8
    const QString smiles = QString(64, u'a') + QString::fromUtf8("\xF0\x9F\x98\x80").repeated(60);  // 4 bytes each
    struct Case {
        const char* name;
        QString caption;
        QString file;
    };
    const std::vector<Case> cases = {
        {"plain", "Ultimate Tip Resistance vs Depth", "Ultimate Tip Resistance vs Depth.pdf"},
        {"one slash", "Skin Friction w/F.S.", "Skin Friction w-F.S..pdf"},
        {"slash in brackets", "Skin Friction vs Depth (w/F.S.)", "Skin Friction vs Depth (w-F.S.).pdf"},
        {"slash and blank", "Axial Capacity vs Depth (w/Factor of Safety)",
         "Axial Capacity vs Depth (w-Factor of Safety).pdf"},
        {"only slashes", "//", "--.pdf"},
        {"NUL", "Load" + nul + "Depth", "Load-Depth.pdf"},
        {"dots", "..", "...pdf"},
        {"leading dash", "-x", "-x.pdf"},
        {"no caption", "", "print.pdf"},
        {"as long as a name may be", longest, longest + ".pdf"},
        {"one byte too long", longest + "y", longest + ".pdf"},
        {"three-byte characters cut whole", euros, QString(83, QChar(0x20AC)) + ".pdf"},
        {"surrogate pairs cut whole", smiles, QString(64, u'a') + QString::fromUtf8("\xF0\x9F\x98\x80").repeated(46) + ".pdf"},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = axilo::PrintFileName(c.caption);
        EXPECT_EQ(file, c.file);
        EXPECT_LE(QFile::encodeName(file).size(), 255);
        const QString path = QDir(dir.path()).filePath(file);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly)) << out.errorString().toStdString();
        out.close();
        EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(dir.path()).absoluteFilePath());
        EXPECT_TRUE(QFile::remove(path));
    }
}

}  // namespace
