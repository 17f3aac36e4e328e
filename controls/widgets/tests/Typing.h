// Typing into an edit box in a test as a user does: a click into it, all
// of its text selected, then the keys, so that the text typed replaces it.
#pragma once

#include <QLineEdit>
#include <QString>
#include <QTest>

namespace axilo::test {

inline void TypeOver(QLineEdit* Edit, const QString& Text)
{
    Edit->setFocus(Qt::MouseFocusReason);
    Edit->selectAll();
    QTest::keyClicks(Edit, Text);
}

}  // namespace axilo::test
