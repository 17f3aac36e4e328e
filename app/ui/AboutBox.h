// The About box: product, version, purpose, the maker's contact and links,
// today's date and the release date, both in the user's long date format.
#pragma once

#include <QDate>
#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QPushButton;
class QUrl;

namespace axilo {

class TAboutBox : public QDialog {
    Q_OBJECT

public:
    // Addresses are handed to OpenUrl when their links are clicked; a link
    // whose address is not set (or not a web or mail address) is not shown.
    TAboutBox(const QString& WebAddress, const QString& HelpDeskAddress, std::function<bool(const QUrl&)> OpenUrl,
              QWidget* Parent = nullptr);

    // The activation step: version and both dates, Today given.
    void FormActivate(const QDate& Today);

    QLabel* VersionLabel() const { return version_; }
    QLabel* TodayLabel() const { return today_; }
    QLabel* ReleaseLabel() const { return release_; }
    QLabel* WebLink() const { return web_; }
    QLabel* MailLink() const { return mail_; }
    QPushButton* OkButton() const { return ok_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* version_;
    QLabel* today_;
    QLabel* release_;
    QLabel* web_;
    QLabel* mail_;
    QPushButton* ok_;
    std::function<bool(const QUrl&)> openUrl_;
};

// A date as the user's locale writes it in long form.
QString LongDate(const QDate& Date);

}  // namespace axilo
