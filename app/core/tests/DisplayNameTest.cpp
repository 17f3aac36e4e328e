#include "DisplayName.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace axilo {
namespace {

TEST(DisplayName, FollowsTheCaptionRule)
{
    struct Case {
        const char* file;
        const char* shown;
    };
    const Case cases[] = {
        {"/data/my.site.axd", "My"},            // from the first dot on
        {"/data/pile.txt", "Pile.txt"},         // another extension stays
        {"a.axd", "a"},                         // one letter stays small
        {"NewShaft.axd", "NewShaft"},           // the new project
        {"/x/PROJ.AXD", "PROJ"},                // extension in any case
        {"/x/b.Axd", "b"},
        {"/x/report.axd.bak", "Report.axd.bak"},  // only the last extension counts
        {"/x/1st.axd", "1st"},                  // only a to z are raised
        {"/x/\u00e9lan.axd", "\u00e9lan"},
        {"/x/axd", "Axd"},                      // no extension at all
        {"/x.y/name", "Name"},                  // a dot in the folder is no extension
        {"/x/.axd", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DisplayName(QString::fromUtf8(c.file)), QString::fromUtf8(c.shown)) << c.file;
}

TEST(DisplayName, CaptionIsPrefixAndName)
{
    EXPECT_EQ(MainCaption("NewShaft.axd"), "AXILO 2012.7.5 - NewShaft");
    EXPECT_EQ(MainCaption("/home/eng/bridge pier.axd"), "AXILO 2012.7.5 - Bridge pier");
}

TEST(CommandLine, AppendsTheExtensionToNamesWithoutADot)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString saved = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    QDir(dir.path()).mkpath("sub.d/run");
    const QString here = QDir::currentPath();

    struct Case {
        QString argument;
        QString path;
    };
    const Case cases[] = {
        {"proj", here + "/proj.axd"},
        {"proj.dat", here + "/proj.dat"},          // taken unchanged
        {"proj.", here + "/proj."},
        {"/abs/proj", "/abs/proj.axd"},
        {"sub.d/run/proj", here + "/sub.d/run/proj.axd"},  // dots in folders do not count
        {"./proj", here + "/proj.axd"},
        {"sub.d/../proj", here + "/proj.axd"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CommandLineProjectPath(c.argument), c.path) << c.argument.toStdString();
    QDir::setCurrent(saved);
}

}  // namespace
}  // namespace axilo
