// The saved scalars are declared once: a new project takes their declared
// values, and the shaft record lists them in the file's order.
#include "ProgramData.h"
#include "ProjectSamples.h"
#include "ProjectValues.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace axilo {
namespace {

TEST(ProjectValues, ANewProjectHasTheDeclaredValuesAlsoAfterAnotherProject)
{
    TSoilTables tables;
    TProgramData project(tables);
    EXPECT_EQ(project.Values(), TProjectValues{});
    EXPECT_EQ(project.Title(), "New Pile");

    // An SI project with every value changed, then New.
    test::FillEveryType(project);
    project.SetUnits(kSI);
    ASSERT_NE(project.Values(), TProjectValues{});
    project.Create();
    EXPECT_EQ(project.Values(), TProjectValues{});
}

TEST(ProjectValues, StoringKeepsTheUnitSystemAndTheDesignMethod)
{
    TSoilTables tables;
    TProgramData project(tables);
    project.SetUnits(kSI);
    project.SetDesignMethod(DesignMethod::LRFD);
    TProjectValues v;  // English, ASD
    v.Title = "Pier\r\n7";
    v.FSSide = 2;
    project.StoreValues(v);
    EXPECT_EQ(project.Units(), kSI);
    EXPECT_EQ(project.DesignMethod(), DesignMethod::LRFD);
    EXPECT_EQ(project.Title(), "Pier 7");  // one line
    EXPECT_EQ(project.FSSide(), 2);
    EXPECT_TRUE(project.IsModified());
}

// Record 4 of the project file: the minimum and maximum diameters, the bell
// ratio and angle, the two exclusion zones and the modulus, in that order.
TEST(ProjectValues, TheShaftRecordIsWrittenInFileOrder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TSoilTables tables;
    TProgramData project(tables);
    project.SetMinDiameter(1);
    project.SetMaxDiameter(2);
    project.SetBellRatio(3);
    project.SetBellAngle(4);
    project.SetTopExclusion(5);
    project.SetBottomExclusion(6);
    project.SetElasticModulus(7);
    project.SetFileName(dir.filePath("shaft.axd"));
    ASSERT_EQ(project.SaveToFile(), "");
    EXPECT_EQ(test::Lines(test::ReadText(dir.filePath("shaft.axd"))).at(3), "1 2 3 4 5 6 7");
}

}  // namespace
}  // namespace axilo
