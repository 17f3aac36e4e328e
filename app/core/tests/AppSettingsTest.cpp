/*
 * Tests TAppSettings against an INI file in a temporary folder. What Write stores comes back
 * through Read, and the keys land under the version group with the names the file has always used.
 * A missing file or group reads as Missing, and an unreadable path reads as Error. The three
 * addresses read empty until set and come back without surrounding spaces. Raw QSettings access
 * checks or seeds the file itself, next to the class under test.
 */
#include "AppSettings.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace axilo {
namespace {

class AppSettingsTest : public ::testing::Test {
protected:
    // A fresh folder per test, removed with the fixture, so no test sees another's file.
    QTemporaryDir dir;
    QString ini() const { return dir.filePath("AXILO.ini"); }
};

TEST_F(AppSettingsTest, WrittenValuesComeBackUnderTheVersionGroup)
{
    const TAppSettings settings(ini());
    QStringList recent = {"/p/1.axd", "/p/my projects/2.axd"};
    // Pads the list to ten entries; the empty slots are still written, as the File10 check below
    // shows.
    while (recent.size() < 10)
        recent.append(QString());
    ASSERT_TRUE(settings.Write("/usr/bin/editor --new", recent));

    TAppSettings::TStored stored;
    ASSERT_EQ(settings.Read(stored), TAppSettings::TReadStatus::Read);
    EXPECT_EQ(stored.EditorPath, "/usr/bin/editor --new");
    EXPECT_EQ(stored.RecentFiles, recent);

    // The names the program has always used, in the file itself.
    QSettings raw(ini(), QSettings::IniFormat);
    EXPECT_EQ(raw.value("2012.7.5/Word Processor").toString(), "/usr/bin/editor --new");
    EXPECT_EQ(raw.value("2012.7.5/File2").toString(), "/p/my projects/2.axd");
    EXPECT_TRUE(raw.contains("2012.7.5/File10"));
}

TEST_F(AppSettingsTest, NoFileOrNoGroupIsMissingAndAnUnreadableFileAnError)
{
    TAppSettings::TStored stored;
    EXPECT_EQ(TAppSettings(ini()).Read(stored), TAppSettings::TReadStatus::Missing);
    {
        // The inner scope ends the QSettings object so its value is written before TAppSettings
        // reads; a group under another version name still counts as Missing.
        QSettings other(ini(), QSettings::IniFormat);
        other.setValue("2011.1.1/File1", "/old.axd");
    }
    EXPECT_EQ(TAppSettings(ini()).Read(stored), TAppSettings::TReadStatus::Missing);

    // A folder where the file should be cannot be read as settings.
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.ini"));
    EXPECT_EQ(TAppSettings(dir.filePath("folder.ini")).Read(stored), TAppSettings::TReadStatus::Error);
}

TEST_F(AppSettingsTest, AddressesAreReadTrimmedAndEmptyUntilSet)
{
    const TAppSettings settings(ini());
    EXPECT_TRUE(settings.UpdateAddress().isEmpty());
    {
        QSettings raw(ini(), QSettings::IniFormat);
        // Stored with spaces around it, so the trimming in the getter is what the next check sees.
        raw.setValue("2012.7.5/Update Address", "  https://updates.example.org ");
        raw.setValue("2012.7.5/Web Address", "https://example.org");
        raw.setValue("2012.7.5/Help Desk Address", "help@example.org");
    }
    EXPECT_EQ(settings.UpdateAddress(), "https://updates.example.org");
    EXPECT_EQ(settings.WebAddress(), "https://example.org");
    EXPECT_EQ(settings.HelpDeskAddress(), "help@example.org");
}

}  // namespace
}  // namespace axilo
