// A visit of the windows or a run that changes nothing leaves the project
// unmodified, whatever the user's decimal separator: leaving the program
// right after asks nothing.
#include "DataEditWidget.h"
#include "DecimalSeparator.h"
#include "MainWindowFixture.h"
#include "ProgramWindows.h"
#include "ResultsController.h"
#include "PlotForm.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

namespace axilo::test {
namespace {

class UnchangedProject : public MainWindowTest {
protected:
    void TearDown() override
    {
        MainWindowTest::TearDown();
        SetPlotFormArea(nullptr);
    }
};

TEST_F(UnchangedProject, RunChangesNothingInEitherSeparator)
{
    for (const char separator : {'.', ','}) {
        SCOPED_TRACE(std::string("separator ") + separator);
        const DecimalSeparatorScope scope(separator);
        const QString project = CopySample("clay over sand.axd", dir.filePath("jobs"));
        MainWindow& main = Open(project);
        RegisterProgramWindows(main);
        new TResultsController(main, AXILO_ENGINE_LIBRARY);
        main.resize(1000, 720);
        main.show();
        main.ShowChild(TChildKind::ElevationView);
        for (auto kind : {TChildKind::ShaftProperties, TChildKind::WaterTable, TChildKind::ControlOptions,
                          TChildKind::ElevationView}) {
            main.ShowChild(kind);
            QApplication::processEvents();
        }
        main.Tables().D().Show();
        QApplication::processEvents();
        ASSERT_FALSE(main.IsModified());
        main.Actions().Run->trigger();
        QApplication::processEvents();
        EXPECT_FALSE(main.IsModified());
        main.ShowChild(TChildKind::ShaftProperties);
        QApplication::processEvents();
        EXPECT_TRUE(main.CommitActiveChild());
        EXPECT_FALSE(main.IsModified());
        main.close();
        EXPECT_EQ(dialogs->questions, 0);
        messages.clear();
    }
}

}  // namespace
}  // namespace axilo::test
