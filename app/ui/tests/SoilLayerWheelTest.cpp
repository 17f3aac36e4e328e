// The mouse wheel over the soil-layer window and a layer's parameter window
// of the program: resting on a drop-down list the user has not focused, it
// changes neither the project nor the file it saves; a pick by key does.
#include "ColumnTypes.h"
#include "MainWindowFixture.h"
#include "ProjectSamples.h"
#include "ProgramWindows.h"
#include "SoilTables.h"
#include "TableForm.h"
#include "WheelTesting.h"

#include <QComboBox>
#include <QFile>
#include <QPointer>
#include <QTest>

namespace axilo::test {
namespace {

// The second number of the line of Path that starts with Start.
QString SecondNumberOfLine(const QString& Path, const QString& Start)
{
    for (const QByteArray& line : FileBytes(Path).split('\n')) {
        const QStringList words = QString::fromLatin1(line).simplified().split(QLatin1Char(' '));
        if (words.size() > 1 && words[0] == Start)
            return words[1];
    }
    return QStringLiteral("(no line)");
}

TEST_F(MainWindowTest, WheelOverUnfocusedListsOfTheLayerWindowsChangesNothingSaved)
{
    // Layer 4 of 5 is strong rock (side friction and end bearing), layer 5
    // weak rock whose top row reads 5000 2 ...: the interface condition 2.
    const QString path = dir.filePath("echo_si.axd");
    ASSERT_TRUE(QFile::copy(AXILO_ENGINE_FIXTURES "/echo_si.axd", path));
    MainWindow& main = Open(path);
    RegisterProgramWindows(main);
    main.resize(1100, 800);
    ShowActive(main);
    main.Actions().Save->trigger();
    const QByteArray saved = FileBytes(path);
    ASSERT_EQ(SecondNumberOfLine(path, "5000"), "2");

    TSoilTables& tables = main.Tables();
    TGridTable& d = tables.D();
    ASSERT_EQ(d.RowCount(), 5);
    main.Actions().SoilLayers->trigger();
    auto* layers = dynamic_cast<TTableForm*>(d.Form());
    ASSERT_NE(layers, nullptr);
    TGridTable* strong = tables.ParametersOf(3);
    TGridTable* weak = tables.ParametersOf(4);
    ASSERT_NE(strong, nullptr);
    ASSERT_NE(weak, nullptr);
    strong->Show();
    weak->Show();
    const QPointer<QWidget> strongWindow = dynamic_cast<TTableForm*>(strong->Form())->Window();
    auto* rock = dynamic_cast<TTableForm*>(weak->Form());
    ASSERT_NE(rock, nullptr);
    main.MdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(layers->Window()));
    QApplication::processEvents();

    const int soilTypes = d.VisibleIndexOf(d.Column(LayerColumn::SoilType));
    auto* soilType = qobject_cast<QComboBox*>(layers->CellEditor(soilTypes, 3));
    auto* condition = qobject_cast<QComboBox*>(rock->CellEditor(1, 0));
    ASSERT_NE(soilType, nullptr);
    ASSERT_NE(condition, nullptr);
    for (int notches : {2, -1}) {
        SCOPED_TRACE(notches);
        TurnWheel(soilType, notches);
        TurnWheel(condition, notches);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(d.Column(LayerColumn::SoilType)->GetInt(3), SoilType::StrongRockBoth);
        EXPECT_FALSE(strongWindow.isNull());
        EXPECT_EQ(weak->Column(1)->GetInt(0), 2);
        EXPECT_FALSE(tables.IsChanged());
        ASSERT_EQ(tables.ParametersOf(3), strong);
        EXPECT_EQ(strong->Column(0)->GetFloat(0), 20000);
    }
    main.Actions().Save->trigger();
    EXPECT_EQ(FileBytes(path), saved);

    // A pick by key is the user's choice, and is saved.
    condition->setFocus(Qt::TabFocusReason);
    QTest::keyClick(condition, Qt::Key_Down);
    EXPECT_EQ(weak->Column(1)->GetInt(0), 3);
    main.Actions().Save->trigger();
    EXPECT_EQ(SecondNumberOfLine(path, "5000"), "3");
    EXPECT_TRUE(messages.empty());
}

}  // namespace
}  // namespace axilo::test
