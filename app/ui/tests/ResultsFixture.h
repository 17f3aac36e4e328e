// A main window whose result graphs open in real plot windows of its
// document area, with the engine built beside the tests.
#pragma once

#include "GraphModel.h"
#include "MainWindowFixture.h"
#include "PlotForm.h"
#include "ResultsController.h"

namespace axilo::test {

class ResultsWindowTest : public MainWindowTest {
protected:
    void TearDown() override
    {
        MainWindowTest::TearDown();
        SetPlotViewFactory(previousViews);
        SetPlotFormArea(nullptr);
    }

    // A copy of the sample project under Name opened in a shown, active
    // window at a size where its graphs open in view, its run and graphs
    // installed with the engine (not run yet).
    TResultsController& ShowSample(const QString& Name)
    {
        project = CopySample(Name, dir.filePath("jobs"));
        MainWindow& w = Open(project);
        TResultsController& results = InstallResults(w, AXILO_ENGINE_LIBRARY);
        w.resize(1100, 800);
        ShowActive(w);
        return results;
    }

    QString project;
    TPlotViewFactory previousViews = SetPlotViewFactory({});
};

}  // namespace axilo::test
