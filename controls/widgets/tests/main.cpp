// The widget tests run headless under one application object, with the
// program's information boxes (tests take the messages through the hook).
#include "MessageBoxes.h"
#include "WorkerThreads.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    int result = 0;
    {
        QApplication app(argc, argv);
        axilo::InstallInformationBoxes();
        result = RUN_ALL_TESTS();
    }
    // No thread that drew is still ending when the process exits.
    axilo::EndWorkerThreads();
    return result;
}
