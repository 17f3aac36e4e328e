// The texts of the soil-type windows show whole in the font in use: the
// items of a drop-down list in a grid cell, closed and open, and each line
// of a window's comment. Pictures of them are left in the build folder.
#include "ColumnTypes.h"
#include "MainWindowFixture.h"
#include "ProgramWindows.h"
#include "SoilTables.h"
#include "TableForm.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace axilo::test {
namespace {

class TableTexts : public MainWindowTest {
protected:
    // The parameter window of the one layer, made of soil type Type.
    TTableForm* OpenParameters(MainWindow& Main, int Type)
    {
        TGridTable& d = Main.Tables().D();
        Main.Actions().SoilLayers->trigger();
        QApplication::processEvents();
        dynamic_cast<TEnumColumn&>(*d.Column(LayerColumn::SoilType)).ComboChange(0, Type - 1);
        TGridTable* parameters = Main.Tables().ParametersOf(0);
        EXPECT_NE(parameters, nullptr);
        if (!parameters)
            return nullptr;
        parameters->Show();
        QApplication::processEvents();
        return dynamic_cast<TTableForm*>(parameters->Form());
    }

    MainWindow& Start()
    {
        MainWindow& main = Open();
        RegisterProgramWindows(main);
        main.show();
        QApplication::processEvents();
        return main;
    }

    // Room for the text inside a closed list.
    static int EditFieldWidth(const QComboBox& Combo)
    {
        QStyleOptionComboBox option;
        option.initFrom(&Combo);
        option.editable = Combo.isEditable();
        return Combo.style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &Combo)
            .width();
    }
};

TEST_F(TableTexts, InterfaceConditionItemsShowWholeInTheCellAndInTheOpenList)
{
    MainWindow& main = Start();
    TTableForm* rock = OpenParameters(main, SoilType::WeakRock);
    ASSERT_NE(rock, nullptr);
    main.MdiArea()->grab().save(QDir(AXILO_PICTURES).filePath("weak_rock_interface_condition.png"));

    const auto combos = rock->findChildren<QComboBox*>();
    ASSERT_EQ(combos.size(), 2);  // one per row, top and bottom of the layer
    for (QComboBox* combo : combos) {
        ASSERT_EQ(combo->count(), 4);
        const QFontMetrics fm(combo->font());
        const int field = EditFieldWidth(*combo);
        for (int i = 0; i < combo->count(); ++i) {
            // "Smooth Surface w/closed joints" is the widest.
            EXPECT_LE(fm.horizontalAdvance(combo->itemText(i)), field) << combo->itemText(i).toStdString();
        }

        combo->showPopup();
        QApplication::processEvents();
        QAbstractItemView* list = combo->view();
        ASSERT_TRUE(list->isVisible());
        const QFontMetrics listFm(list->font());
        for (int i = 0; i < combo->count(); ++i) {
            const QModelIndex item = list->model()->index(i, 0);
            EXPECT_LE(listFm.horizontalAdvance(combo->itemText(i)), list->viewport()->width())
                << combo->itemText(i).toStdString();
            EXPECT_LE(list->sizeHintForIndex(item).width(), list->viewport()->width())
                << combo->itemText(i).toStdString();
        }
        if (combo == combos.front())
            list->window()->grab().save(QDir(AXILO_PICTURES).filePath("weak_rock_interface_condition_list.png"));
        combo->hidePopup();
        QApplication::processEvents();
    }
}

TEST_F(TableTexts, SandCommentShowsEachOfItsLinesWhole)
{
    MainWindow& main = Start();
    TTableForm* sand = OpenParameters(main, SoilType::Sand);
    ASSERT_NE(sand, nullptr);
    main.MdiArea()->grab().save(QDir(AXILO_PICTURES).filePath("sand_comment.png"));

    QLabel* label = sand->CommentsLabel();
    ASSERT_TRUE(label->isVisible());
    const QStringList lines = label->text().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[5], "side-friction computation.");
    // No line breaks but the text's own: one row per line, each whole in
    // the label, and the label whole in the window.
    const QFontMetrics fm(label->font());
    EXPECT_FALSE(label->wordWrap());
    EXPECT_GE(label->height(), lines.size() * fm.height());
    EXPECT_LT(label->height(), (lines.size() + 1) * fm.lineSpacing());
    for (const QString& line : lines)
        EXPECT_LE(fm.horizontalAdvance(line.trimmed()), label->contentsRect().width()) << line.toStdString();
    EXPECT_LE(label->geometry().right(), sand->width() - sand->Margin());
    EXPECT_LE(label->geometry().bottom(), sand->height());
}

}  // namespace
}  // namespace axilo::test
