// What the main window hands to the desktop: help documents, the update
// check, the external editor; and the About box.
#include "MainWindowFixture.h"

#include "AboutBox.h"

#include <QAction>
#include <QLabel>
#include <QLocale>
#include <QSettings>

namespace axilo::test {
namespace {

// Help commands hand their PDF from the program folder to the shell; a missing document produces
// one message naming the file it looked for.
TEST_F(MainWindowTest, HelpDocumentsOpenFromTheProgramFolderOrSaySoWhenMissing)
{
    MainWindow& w = Open();
    const QDir program(dir.filePath("program"));
    ASSERT_TRUE(program.mkpath("."));
    // A script of the technical manual's old name is never handed on.
    QFile script(program.filePath("AxiloTechnicalManual.bat"));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.close();
    // Only the user's manual is created, so Users Manual and Contents can open it and Technical
    // Manual cannot.
    QFile manual(program.filePath("Axilo 2012 Users Manual.pdf"));
    ASSERT_TRUE(manual.open(QIODevice::WriteOnly));
    manual.close();

    // The recording shell keeps the URL instead of opening it, and an empty message list means the
    // command succeeded.
    w.Actions().UsersManual->trigger();
    ASSERT_EQ(shell->urls.size(), 1);
    EXPECT_EQ(shell->urls[0], QUrl::fromLocalFile(program.filePath("Axilo 2012 Users Manual.pdf")));
    EXPECT_TRUE(messages.empty());

    // Contents is the user's manual: the old help file has no viewer here.
    w.Actions().Contents->trigger();
    ASSERT_EQ(shell->urls.size(), 2);
    EXPECT_EQ(shell->urls[1], QUrl::fromLocalFile(program.filePath("Axilo 2012 Users Manual.pdf")));
    // The technical manual's PDF is absent and the script is not used in its place, so no URL is
    // added and the one message names the missing PDF.
    w.Actions().TechnicalManual->trigger();
    EXPECT_EQ(shell->urls.size(), 2);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("AxiloTechnicalManual.pdf"), std::string::npos);
}

// The configured update address is extended with the check path and query and then opened; an
// empty address or a file address produces a message mentioning the Update Address setting
// instead.
TEST_F(MainWindowTest, UpdateCheckOpensTheConfiguredWebAddressOnly)
{
    struct Case {
        const char* address;
        const char* url;  // nullptr: a message instead
    };
    const Case cases[] = {
        {"https://updates.example.org/",
         "https://updates.example.org/checkupdates/check/check.php?AXILO;2012.7.5;11/07/12"},
        {"", nullptr},
        {"file:///bin/sh", nullptr},
    };
    for (const Case& c : cases) {
        // Each case writes the setting, clears the previous case's messages and opens a fresh
        // window before triggering the check.
        QSettings(IniFile(), QSettings::IniFormat).setValue("2012.7.5/Update Address", c.address);
        messages.clear();
        MainWindow& w = Open();
        w.Actions().CheckUpdates->trigger();
        if (c.url) {
            ASSERT_EQ(shell->urls.size(), 1) << c.address;
            EXPECT_EQ(shell->urls[0].toString(QUrl::FullyEncoded).toStdString(), c.url);
            EXPECT_TRUE(messages.empty());
        } else {
            EXPECT_TRUE(shell->urls.isEmpty()) << c.address;
            ASSERT_EQ(messages.size(), 1u) << c.address;
            EXPECT_NE(messages[0].find("Update Address"), std::string::npos);
        }
    }
}

// With no Word Processor set, the report goes to the desktop's default handler as a file URL; with
// one set, its command line is split into a program and its arguments, and the file is added as
// one more argument even though its name has a space.
TEST_F(MainWindowTest, TheEditorOpensReportsAndNotes)
{
    MainWindow& w = Open(CopySample("my pier.axd"));
    const QString report = dir.filePath("my pier.axo");

    // No editor set: the desktop's own application.
    w.Actions().ToolViewOutput->trigger();
    ASSERT_EQ(shell->urls.size(), 1);
    EXPECT_EQ(shell->urls[0], QUrl::fromLocalFile(report));

    // The editor from the settings, the file as one argument.
    QSettings(IniFile(), QSettings::IniFormat).setValue("2012.7.5/Word Processor", "mousepad --disable-server");
    MainWindow& again = Open(dir.filePath("my pier.axd"));
    // The reopened window's EditorPath holds the value written to the settings.
    EXPECT_EQ(again.EditorPath(), "mousepad --disable-server");
    again.Actions().EditInput->trigger();
    again.Actions().EditRunNotes->trigger();
    ASSERT_EQ(shell->programs.size(), 2);
    // "mousepad --disable-server" splits into the program mousepad, the argument --disable-server,
    // and then the whole project path.
    EXPECT_EQ(shell->programs[0], QStringList({"mousepad", "--disable-server", dir.filePath("my pier.axd")}));
    EXPECT_EQ(shell->programs[1].last(), dir.filePath("my pier.axr"));

    // When the shell cannot start the program, the message's first line, up to its carriage
    // return, is the fixed error text.
    shell->succeeds = false;
    again.Actions().EditOutput->trigger();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].substr(0, messages[0].find('\r')), "An error occurred in running the Word Processor");
}

// The program's own shell with PATH an empty folder: on a desktop platform
// there is no xdg-open to hand anything to (the offscreen platform refuses
// outright), and a missing editor cannot start. Every opener says so in one
// box.
TEST_F(MainWindowTest, WithNothingToOpenWithEachOpenerSaysWhichDocumentAndWhy)
{
    // TPathBack restores PATH when it goes out of scope, even when an ASSERT returns from the test
    // early.
    struct TPathBack {
        QByteArray path = qgetenv("PATH");
        ~TPathBack() { qputenv("PATH", path); }
    } pathBack;
    const QDir program(dir.filePath("program"));
    ASSERT_TRUE(program.mkpath("."));
    ASSERT_TRUE(QDir(dir.path()).mkpath("empty"));
    for (const char* name : {"Axilo 2012 Users Manual.pdf", "AxiloTechnicalManual.pdf"}) {
        QFile manual(program.filePath(name));
        ASSERT_TRUE(manual.open(QIODevice::WriteOnly));
    }
    QSettings settings(IniFile(), QSettings::IniFormat);
    settings.setValue("2012.7.5/Update Address", "https://updates.example.org");
    settings.setValue("2012.7.5/Web Address", "https://example.org/axilo");
    settings.sync();
    MainWindow& w = Open(CopySample("my pier.axd"));
    // The recording shell is replaced with a real TShell, so the failures come from the platform
    // and from the PATH set next.
    w.SetShell(std::make_unique<TShell>());
    qputenv("PATH", QFile::encodeName(dir.filePath("empty")));

    struct Case {
        QAction* command;
        QString editor;           // the Word Processor set
        QStringList saysAll;      // texts the one box holds
    };
    const QString manual = program.filePath("Axilo 2012 Users Manual.pdf");
    const QString report = dir.filePath("my pier.axo");
    const Case cases[] = {
        {w.Actions().UsersManual, {}, {"The document could not be opened:", manual, "no application to open PDF files"}},
        {w.Actions().Contents, {}, {manual, "no application to open PDF files"}},
        {w.Actions().TechnicalManual, {}, {program.filePath("AxiloTechnicalManual.pdf"), "PDF files"}},
        {w.Actions().CheckUpdates,
         {},
         {"The address could not be opened:",
          "https://updates.example.org/checkupdates/check/check.php?AXILO;2012.7.5;11/07/12",
          "no web browser"}},
        {w.Actions().EditOutput,
         "no-such-editor --new",
         {"An error occurred in running the Word Processor", "\"no-such-editor --new\"", report}},
        {w.Actions().ToolViewOutput, {}, {"An error occurred in running the Word Processor", report, "AXO files"}},
    };
    // Each command must produce exactly one box holding every listed text; SetEditorPath sets the
    // Word Processor for the case, empty where none is given.
    for (const Case& c : cases) {
        messages.clear();
        w.SetEditorPath(c.editor);
        c.command->trigger();
        ASSERT_EQ(messages.size(), 1u) << c.command->text().toStdString();
        for (const QString& text : c.saysAll)
            EXPECT_NE(messages[0].find(text.toStdString()), std::string::npos)
                << messages[0] << " lacks " << text.toStdString();
    }

    // The About box's web link, likewise.
    messages.clear();
    // The About box is found among the window's children, and a failure to open its web link is
    // reported in the same kind of box.
    emit w.findChild<TAboutBox*>()->WebLink()->linkActivated("https://example.org/axilo");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("https://example.org/axilo"), std::string::npos);
}

// The release and today labels follow the default locale's long date format; the locale is set for
// each case and restored after the loop.
TEST_F(MainWindowTest, AboutBoxShowsVersionAndReleaseDateInTheUsersFormat)
{
    struct Case {
        QLocale locale;
        const char* release;
    };
    const Case cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), "Wednesday, November 7, 2012"},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), "Wednesday, 7 November 2012"},
        {QLocale(QLocale::German, QLocale::Germany), "Mittwoch, 7. November 2012"},
    };
    const QLocale saved;
    for (const Case& c : cases) {
        QLocale::setDefault(c.locale);
        TAboutBox box({}, {}, {});
        // FormActivate is given the date to show as today, so the expected text can be built from
        // the same date in the case's locale.
        box.FormActivate(QDate(2024, 3, 1));
        EXPECT_EQ(box.ReleaseLabel()->text(), c.release);
        EXPECT_EQ(box.TodayLabel()->text(), c.locale.toString(QDate(2024, 3, 1), QLocale::LongFormat));
        EXPECT_EQ(box.VersionLabel()->text(), "Version 2012.7.5");
        EXPECT_EQ(box.windowTitle(), "About AXILO");
    }
    QLocale::setDefault(saved);
}

// The links come from the constructor's web and mail arguments: unset or rejected ones are hidden,
// and accepted ones pass the activated link to the opener as a QUrl.
TEST_F(MainWindowTest, AboutBoxLinksComeFromTheSettingsAndAreChecked)
{
    QList<QUrl> opened;
    const auto open = [&opened](const QUrl& url) {
        opened.append(url);
        return true;
    };
    TAboutBox unset({}, {}, open);
    EXPECT_TRUE(unset.WebLink()->isHidden());
    EXPECT_TRUE(unset.MailLink()->isHidden());
    // A file address for the web link and a mail address carrying a query are both rejected, so
    // both links are hidden.
    TAboutBox bad("file:///etc/passwd", "x@y.org?attach=/etc/passwd", open);
    EXPECT_TRUE(bad.WebLink()->isHidden());
    EXPECT_TRUE(bad.MailLink()->isHidden());

    TAboutBox set("https://example.org/axilo", "help@example.org", open);
    ASSERT_FALSE(set.WebLink()->isHidden());
    emit set.WebLink()->linkActivated("https://example.org/axilo");
    // The mail link is activated with a mailto: URL, and the opener receives it unchanged, after
    // the web link.
    emit set.MailLink()->linkActivated("mailto:help@example.org");
    EXPECT_EQ(opened, QList<QUrl>({QUrl("https://example.org/axilo"), QUrl("mailto:help@example.org")}));
}

}  // namespace
}  // namespace axilo::test
