// The project title from file to window and back: older files hold it in
// Windows-1252, the program shows it as written and saves it as UTF-8.
#include "DataEntryWindows.h"
#include "MainWindowFixture.h"
#include "TitleWindow.h"

#include <QFile>
#include <QLineEdit>
#include <QTest>

namespace axilo::test {
namespace {

class ProjectTitle : public MainWindowTest {
protected:
    // The sample project under Name with its title line replaced by Bytes.
    QString ProjectWithTitle(const QString& Name, const QByteArray& Bytes)
    {
        const QString path = CopySample(Name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        QByteArray text = f.readAll();
        f.close();
        text.replace(0, text.indexOf('\n'), Bytes);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
        return path;
    }

    static QByteArray FirstLine(const QString& Path)
    {
        QFile f(Path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readLine().chopped(2);  // the program ends lines with CR LF
    }

    // Opens Path in a shown main window, as a user would.
    MainWindow& Start(const QString& Path)
    {
        return StartShown(Path);
    }

    QLineEdit* TitleEdit()
    {
        window->Actions().Title->trigger();
        auto* title = dynamic_cast<TdlgTitle*>(window->Child(TChildKind::Title));
        return title ? title->TitleEdit() : nullptr;
    }
};

TEST_F(ProjectTitle, OlderCodePageTitleShowsAsWrittenAndSavesAsUtf8)
{
    const QString path = ProjectWithTitle("pfahl.axd", "45\xB0 Pfahl M\xFC" "ller");
    MainWindow& w = Start(path);
    QLineEdit* edit = TitleEdit();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), QString::fromUtf8("45° Pfahl Müller"));
    EXPECT_TRUE(w.grab().save(AXILO_PICTURES "/project-title-cp1252.png"));

    w.CommitActiveChild();
    ASSERT_TRUE(w.FileSave());
    EXPECT_EQ(FirstLine(path), QByteArray("45\xC2\xB0 Pfahl M\xC3\xBC" "ller"));
    EXPECT_TRUE(messages.empty());
}

TEST_F(ProjectTitle, EightyCharactersFitWhateverTheirBytes)
{
    // 20 times "°ü-x": 80 characters, 80 bytes in Windows-1252 and 120 in
    // UTF-8. The window's limit counts characters: all 80 stay.
    QByteArray cp1252;
    QString expected;
    for (int i = 0; i < 20; ++i) {
        cp1252 += "\xB0\xFC-x";
        expected += QString::fromUtf8("°ü-x");
    }
    ASSERT_EQ(expected.size(), 80);
    const QString path = ProjectWithTitle("long.axd", cp1252);
    MainWindow& w = Start(path);
    QLineEdit* edit = TitleEdit();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), expected);

    w.CommitActiveChild();
    EXPECT_FALSE(w.IsModified());
    ASSERT_TRUE(w.FileSave());
    EXPECT_EQ(FirstLine(path), expected.toUtf8());
    EXPECT_EQ(expected.toUtf8().size(), 120);
}

}  // namespace
}  // namespace axilo::test
