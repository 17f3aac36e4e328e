#include "ExternalLinks.h"

#include "ProgramInfo.h"

#include <QRegularExpression>

namespace axilo {

QString HelpDocumentFile(THelpDocument Document)
{
    switch (Document) {
    // The old help file has no viewer here: the contents are the user's manual.
    case THelpDocument::Contents:
    case THelpDocument::UsersManual:
        return QStringLiteral("Axilo 2012 Users Manual.pdf");
    case THelpDocument::TechnicalManual:
        return QStringLiteral("AxiloTechnicalManual.pdf");
    }
    return {};
}

QString UpdateCheckQuery()
{
    return QStringLiteral("AXILO;%1;%2").arg(QLatin1String(kVersionText), QLatin1String(kReleaseDateText));
}

std::optional<QUrl> WebPageUrl(const QString& Address)
{
    const QUrl url(Address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        url.host().isEmpty())
        return std::nullopt;
    return url;
}

std::optional<QUrl> UpdateCheckUrl(const QString& Address)
{
    std::optional<QUrl> url = WebPageUrl(Address);
    if (!url || url->hasQuery() || url->hasFragment())
        return std::nullopt;
    QString path = url->path();
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    url->setPath(path + QLatin1String(kUpdateCheckPath));
    url->setQuery(UpdateCheckQuery());
    return url;
}

std::optional<QUrl> MailUrl(const QString& Address)
{
    static const QRegularExpression plain(QStringLiteral(R"(^[^\s@?&:/<>"]+@[A-Za-z0-9.-]+$)"));
    const QString a = Address.trimmed();
    if (!plain.match(a).hasMatch())
        return std::nullopt;
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(a);
    return url;
}

}  // namespace axilo
