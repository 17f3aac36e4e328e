/*
 * Tests the helpers that turn configured texts into addresses, commands and messages.
 * UpdateCheckUrl and WebPageUrl take only web addresses with a host, and MailUrl takes only a bare
 * mail address. EditorCommand splits an editor setting into a program and its arguments and keeps
 * the file whole. The message builders name what could not be opened and why. Each test calls a
 * helper directly with fixed inputs and compares the result; no state is shared, and only two
 * tests use a temporary folder.
 */
#include "EditorCommand.h"
#include "ExternalLinks.h"
#include "RunFiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace axilo {
namespace {

// The address is trimmed and its scheme lowercased, as the third case shows. The fixed check path
// is added after a trailing slash without doubling it. No scheme, another scheme, no host, or a
// query or fragment of its own gives no value.
TEST(UpdateCheck, OnlyWebAddressesWithAHostAreUsed)
{
    struct Case {
        const char* address;
        const char* url;  // nullptr: refused
    };
    const Case cases[] = {
        {"https://updates.example.org",
         "https://updates.example.org/checkupdates/check/check.php?AXILO;2012.7.5;11/07/12"},
        {"http://example.org/base/", "http://example.org/base/checkupdates/check/check.php?AXILO;2012.7.5;11/07/12"},
        {" HTTPS://Example.org ", "https://example.org/checkupdates/check/check.php?AXILO;2012.7.5;11/07/12"},
        {"", nullptr},
        {"example.org", nullptr},              // no scheme
        {"ftp://example.org", nullptr},
        {"file:///usr/bin/xterm", nullptr},
        {"javascript:alert(1)", nullptr},
        {"https://", nullptr},
        {"https://example.org/?x=1", nullptr},  // a query of its own
        {"https://example.org/#top", nullptr},
    };
    for (const Case& c : cases) {
        // The result is an optional: no value means the address was refused.
        const auto url = UpdateCheckUrl(c.address);
        if (!c.url) {
            EXPECT_FALSE(url.has_value()) << c.address;
            continue;
        }
        ASSERT_TRUE(url.has_value()) << c.address;
        // The expected text shows the query's semicolons and slashes left as written, even in
        // fully encoded form.
        EXPECT_EQ(url->toString(QUrl::FullyEncoded).toStdString(), c.url);
    }
}

TEST(AboutLinks, WebAndMailAddressesAreChecked)
{
    EXPECT_EQ(WebPageUrl("https://example.org/axilo")->toString(), "https://example.org/axilo");
    // A mail address or a network share is refused here, so only web pages are opened through
    // WebPageUrl.
    EXPECT_FALSE(WebPageUrl("mailto:x@example.org"));
    EXPECT_FALSE(WebPageUrl("smb://server/share"));

    EXPECT_EQ(MailUrl(" help@example.org ")->toString(), "mailto:help@example.org");
    // Refused are an empty text, a text without '@' or without a domain after it, blanks, extra
    // '?' or '&' parts, and a text that already carries the mailto scheme.
    for (const char* bad : {"", "help", "help@", "a b@example.org", "help@example.org?attach=/etc/passwd",
                            "help@example.org&cc=x", "mailto:help@example.org"})
        EXPECT_FALSE(MailUrl(bad)) << bad;
}

TEST(HelpDocuments, AreDocumentsNeverScripts)
{
    // Each of the three help documents must resolve to a non-empty file name whose ending is none
    // of the runnable ones listed.
    for (THelpDocument d : {THelpDocument::Contents, THelpDocument::UsersManual, THelpDocument::TechnicalManual}) {
        const QString name = HelpDocumentFile(d);
        EXPECT_FALSE(name.isEmpty());
        for (const char* script : {".bat", ".cmd", ".exe", ".sh", ".desktop"})
            EXPECT_FALSE(name.endsWith(script, Qt::CaseInsensitive)) << name.toStdString();
    }
}

TEST(EditorCommand, TheFileIsAlwaysOneArgumentOfItsOwn)
{
    // The name holds blanks, quotes and a shell substitution, so any splitting or quoting would
    // change it. Every case expects it back unchanged as the last argument.
    const QString file = "/home/eng/my \"pier\" $(x).axo";
    // An empty or blank setting gives no command at all.
    EXPECT_FALSE(EditorCommand("", file));
    EXPECT_FALSE(EditorCommand("   ", file));

    auto c = EditorCommand("gedit", file);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Program, "gedit");
    EXPECT_EQ(c->Arguments, QStringList({file}));

    c = EditorCommand("kate --new -n", file);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Program, "kate");
    EXPECT_EQ(c->Arguments, QStringList({"--new", "-n", file}));

    // Quotes group a program path that has blanks and are removed from Program.
    c = EditorCommand("\"/opt/my editor/ed\" -x", file);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Program, "/opt/my editor/ed");
    EXPECT_EQ(c->Arguments, QStringList({"-x", file}));

    // An existing program whose path has blanks needs no quotes.
    QTemporaryDir dir;
    // An unquoted path with blanks is taken whole only because a file exists there, so an empty
    // file is created for the check.
    const QString program = dir.filePath("text editor");
    QFile f(program);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    c = EditorCommand(program, file);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Program, program);
    EXPECT_EQ(c->Arguments, QStringList({file}));
}

TEST(NotOpened, SaysWhichDocumentOrAddressAndWhy)
{
    struct Case {
        QUrl url;
        QStringList lines;  // the box's lines but the last, which names the opener
    };
    const Case cases[] = {
        {QUrl::fromLocalFile("/usr/lib/axilo2012/Axilo 2012 Users Manual.pdf"),
         {"The document could not be opened:", "/usr/lib/axilo2012/Axilo 2012 Users Manual.pdf",
          "There is no application to open PDF files."}},
        {QUrl::fromLocalFile("/jobs/pier"),
         {"The document could not be opened:", "/jobs/pier", "There is no application to open this file."}},
        {QUrl("https://updates.example.org/checkupdates/check/check.php?AXILO;2012.7.5;11/07/12"),
         {"The address could not be opened:",
          "https://updates.example.org/checkupdates/check/check.php?AXILO;2012.7.5;11/07/12",
          "There is no web browser to open it."}},
        {*MailUrl("help@example.org"),
         {"The mail address could not be opened:", "help@example.org", "There is no mail program to write to it."}},
    };
    for (const Case& c : cases) {
        // The box's lines are joined by '\r'. The last line names the desktop opener and is
        // checked apart from the rest.
        QStringList lines = NotOpenedText(c.url).split('\r');
        // One more line than expected, for the opener's line.
        ASSERT_EQ(lines.size(), c.lines.size() + 1) << c.url.toString().toStdString();
        EXPECT_TRUE(lines.takeLast().contains("xdg-open"));
        EXPECT_EQ(lines, c.lines);
    }
}

TEST(EditorCommand, TheBoxNamesTheCommandAndTheFile)
{
    const QString file = "/jobs/my pier.axo";
    EXPECT_EQ(EditorNotStartedText(" no-such-editor -x ", file),
              "An error occurred in running the Word Processor\r"
              "The text editor \"no-such-editor -x\" could not be started for:\r/jobs/my pier.axo\r"
              "Set another under Data > Control Options.");
    // No editor set: the desktop's application was asked.
    EXPECT_EQ(EditorNotStartedText("", file),
              "An error occurred in running the Word Processor\r" + NotOpenedText(QUrl::fromLocalFile(file)));
    // With no editor set, the text falls back to the desktop message for the file's type, which
    // names the report extension.
    EXPECT_TRUE(EditorNotStartedText("", file).contains("AXO files"));
}

TEST(RunFiles, ShareTheProjectsFolderAndBaseName)
{
    struct Case {
        const char* project;
        const char* report;
    };
    const Case cases[] = {
        {"/a/b/proj.axd", "/a/b/proj.axo"},
        {"/a/b/x.y.axd", "/a/b/x.y.axo"},
        {"/a/b.c/proj", "/a/b.c/proj.axo"},
        {"NewShaft.axd", "NewShaft.axo"},
    };
    // Folder and base name are kept and only the last extension is replaced, or one is added where
    // the project has none. A dot in a folder name is not taken as an extension.
    for (const Case& c : cases)
        EXPECT_EQ(RunFilePath(c.project, kReportExtension), c.report) << c.project;
}

}  // namespace
}  // namespace axilo
