/*
 * Builds the modal About dialog: a 32-pixel program icon beside a column with the product name,
 * version, purpose, maker, two optional links and a form of two dates, with a centred OK button
 * below. The link labels open nothing themselves; a click is passed to the OpenUrl callback given
 * to the constructor. FormActivate fills in the version and both dates. It runs once at
 * construction and again on every show, so a box kept and shown again later gives the day it is
 * shown.
 */
#include "AboutBox.h"

#include "ExternalLinks.h"
#include "ProgramInfo.h"
#include "ToolIcons.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <QVBoxLayout>

#include <optional>
#include <utility>

namespace axilo {

namespace {

// Makes a rich-text label whose only content is one anchor, with both the address and the visible
// text HTML-escaped so neither can add markup. With no url the label stays empty and hidden, but
// it is still returned, so the layout and the accessors always have a widget.
QLabel* Link(QWidget* parent, const std::optional<QUrl>& url, const QString& text)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::RichText);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // Off so that a click raises linkActivated, which the constructor routes to openUrl_, instead
    // of Qt opening the link directly.
    label->setOpenExternalLinks(false);
    if (url)
        label->setText(QStringLiteral("<a href=\"%1\">%2</a>")
                           .arg(url->toString(QUrl::FullyEncoded).toHtmlEscaped(), text.toHtmlEscaped()));
    label->setVisible(url.has_value());
    return label;
}

}  // namespace

QString LongDate(const QDate& Date)
{
    return QLocale().toString(Date, QLocale::LongFormat);
}

TAboutBox::TAboutBox(const QString& WebAddress, const QString& HelpDeskAddress,
                     std::function<bool(const QUrl&)> OpenUrl, QWidget* Parent)
    : QDialog(Parent), openUrl_(std::move(OpenUrl))
{
    setWindowTitle(tr("About AXILO"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);

    auto* icon = new QLabel(this);
    icon->setPixmap(ProgramIcon().pixmap(32, 32));
    icon->setAlignment(Qt::AlignTop);

    auto* product = new QLabel(QStringLiteral("AXILO"), this);
    QFont big = product->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    product->setFont(big);
    version_ = new QLabel(this);
    version_->setObjectName("Version");
    auto* purpose = new QLabel(tr("A program for analyzing the axial capacity and short-term settlement of "
                                  "drilled shafts under axial loading."),
                               this);
    purpose->setWordWrap(true);
    auto* maker = new QLabel(QStringLiteral("Tarvix"), this);

    const std::optional<QUrl> webUrl = WebPageUrl(WebAddress);
    const std::optional<QUrl> mailUrl = MailUrl(HelpDeskAddress);
    web_ = Link(this, webUrl, WebAddress.trimmed());
    web_->setObjectName("WebLink");
    mail_ = Link(this, mailUrl, HelpDeskAddress.trimmed());
    mail_->setObjectName("MailLink");
    // The addresses checked above are the only ones a click hands on.
    for (QLabel* link : {web_, mail_})
        connect(link, &QLabel::linkActivated, this, [this](const QString& href) {
            // Calling an empty std::function would throw. The href is parsed again in strict mode,
            // and the callback's result is ignored.
            if (openUrl_)
                openUrl_(QUrl(href, QUrl::StrictMode));
        });

    today_ = new QLabel(this);
    today_->setObjectName("TodayDate");
    release_ = new QLabel(this);
    release_->setObjectName("ReleaseDate");
    auto* dates = new QFormLayout;
    dates->addRow(tr("Today's Date:"), today_);
    dates->addRow(tr("Current Release Date:"), release_);

    ok_ = new QPushButton(tr("OK"), this);
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addStretch();

    auto* text = new QVBoxLayout;
    text->addWidget(product);
    text->addWidget(version_);
    text->addSpacing(8);
    text->addWidget(purpose);
    text->addSpacing(8);
    text->addWidget(maker);
    text->addWidget(web_);
    text->addWidget(mail_);
    text->addSpacing(8);
    text->addLayout(dates);

    auto* top = new QHBoxLayout;
    top->addWidget(icon);
    top->addSpacing(12);
    top->addLayout(text, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    setMinimumWidth(420);

    FormActivate(QDate::currentDate());
}

void TAboutBox::FormActivate(const QDate& Today)
{
    version_->setText(tr("Version %1").arg(QLatin1String(kVersionText)));
    today_->setText(LongDate(Today));
    release_->setText(LongDate(ReleaseDate()));
}

void TAboutBox::showEvent(QShowEvent* event)
{
    FormActivate(QDate::currentDate());
    QDialog::showEvent(event);
    // Centres after the base show, once the dialog's size is laid out; subtracting the centre of
    // its own rect puts the dialog's middle, not its corner, on the centre of the screen's
    // available area.
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
}

}  // namespace axilo
