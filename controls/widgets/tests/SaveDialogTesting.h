// Driving a refusing save dialog (TSaveFileDialog) in a test: the modal
// windows a save may show besides it are answered as a user who goes on, and
// a chosen file is accepted to see whether the dialog refused it.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <utility>
#include <vector>

namespace axilo::test {

// While it lives, every modal window other than a file dialog is answered:
// Yes to a question, Answer for a window of the test's own (true when it
// answered it), any other dialog closed. Each is recorded by its class.
class TModalAnswerer {
public:
    explicit TModalAnswerer(std::function<bool(QWidget*)> Answer = {}) : answer_(std::move(Answer))
    {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] { AnswerActive(); });
        timer_.start();
    }

    std::vector<QString> others;  // the windows answered, by class name

private:
    void AnswerActive()
    {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || qobject_cast<QFileDialog*>(w))
            return;
        others.push_back(QString::fromLatin1(w->metaObject()->className()));
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->button(QMessageBox::Yes))
            box->button(QMessageBox::Yes)->click();
        else if (answer_ && answer_(w))
            return;
        else if (auto* other = qobject_cast<QDialog*>(w))
            other->reject();
    }

    std::function<bool(QWidget*)> answer_;
    QTimer timer_;
};

// What a save dialog did with a file chosen and accepted.
struct TChosenFile {
    QString chosen;            // the file as the dialog has it
    bool stayedOpen = false;   // refused
    bool focusInName = false;  // the focus back in the file name
};

// Chooses File and accepts; a dialog that stayed open is then cancelled.
inline TChosenFile ChooseFile(QFileDialog* Dialog, const QString& File)
{
    TChosenFile result;
    Dialog->selectFile(File);
    result.chosen = Dialog->selectedFiles().value(0);
    static_cast<QDialog*>(Dialog)->accept();
    result.stayedOpen = Dialog->isVisible();
    auto* name = Dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    result.focusInName = name && Dialog->focusWidget() == name;
    if (result.stayedOpen)
        Dialog->reject();
    return result;
}

}  // namespace axilo::test
