/*
 * Builds the file names and addresses that the program hands to the desktop. Each builder returns
 * nothing unless its input is an http or https address with a host, or a plain name@host mail
 * address. UpdateCheckUrl starts from WebPageUrl's result and adds UpdateCheckQuery as its query.
 * NotOpenedText words the message shown when the desktop starts nothing for one of these.
 */
#include "ExternalLinks.h"

#include "ProgramInfo.h"

#include <QDir>
#include <QFileInfo>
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
    // Reached only for a value outside the enumeration, such as one cast from an integer; the name
    // is then empty.
    return {};
}

QString UpdateCheckQuery()
{
    return QStringLiteral("AXILO;%1;%2").arg(QLatin1String(kVersionText), QLatin1String(kReleaseDateText));
}

std::optional<QUrl> WebPageUrl(const QString& Address)
{
    // StrictMode makes a malformed address invalid rather than repaired, so isValid below rejects
    // it; the scheme is compared in lower case, so "HTTPS" also passes.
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
    // Anchored at both ends. The whole trimmed text must be a local part without blanks, @, ?, &,
    // :, /, <, > or quotes, then a host of letters, digits, dots and hyphens. No query or second
    // address can ride along.
    static const QRegularExpression plain(QStringLiteral(R"(^[^\s@?&:/<>"]+@[A-Za-z0-9.-]+$)"));
    const QString a = Address.trimmed();
    if (!plain.match(a).hasMatch())
        return std::nullopt;
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(a);
    return url;
}

QString NotOpenedText(const QUrl& Url)
{
    // The desktop's opener: when it is missing, nothing at all is started.
    const QString opener = QStringLiteral("\rDocuments and addresses are handed to xdg-open (package xdg-utils).");
    if (Url.isLocalFile()) {
        const QString suffix = QFileInfo(Url.toLocalFile()).suffix().toUpper();
        const QString kind = suffix.isEmpty() ? QStringLiteral("this file")
                                              : QStringLiteral("%1 files").arg(suffix);
        return QStringLiteral("The document could not be opened:\r%1\rThere is no application to open %2.")
                   .arg(QDir::toNativeSeparators(Url.toLocalFile()), kind) +
               opener;
    }
    if (Url.scheme() == QLatin1String("mailto"))
        return QStringLiteral("The mail address could not be opened:\r%1\rThere is no mail program to write to it.")
                   .arg(Url.path()) +
               opener;
    return QStringLiteral("The address could not be opened:\r%1\rThere is no web browser to open it.")
               .arg(Url.toString(QUrl::FullyEncoded)) +
           opener;
}

}  // namespace axilo
