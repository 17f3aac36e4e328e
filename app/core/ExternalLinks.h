// What the program hands to the desktop: the help documents in its own
// folder, the maker's web page and help-desk mail, and the update check.
// Addresses come from the settings; only web addresses (http, https) and a
// plain mail address are ever handed on.
#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace axilo {

enum class THelpDocument { Contents, UsersManual, TechnicalManual };

// The document's file name in the program's folder. Help > Contents opens
// the user's manual. The technical manual is a PDF: a script is never handed
// to the desktop.
QString HelpDocumentFile(THelpDocument Document);

// The path and query that the update check adds to the configured address.
inline constexpr const char* kUpdateCheckPath = "/checkupdates/check/check.php";
QString UpdateCheckQuery();

// Address + "/checkupdates/check/check.php?AXILO;2012.7.5;11/07/12".
// Nothing unless Address is an http or https address with a host and
// without a query or fragment of its own.
std::optional<QUrl> UpdateCheckUrl(const QString& Address);

// The maker's web page: an http or https address with a host.
std::optional<QUrl> WebPageUrl(const QString& Address);

// A new mail to Address (name@host, no blanks, no query of its own).
std::optional<QUrl> MailUrl(const QString& Address);

// The box's text when the desktop started nothing for Url (a local
// document, a web or a mail address): which one could not be opened, and
// that no application for it was found. "\r" separates the lines.
QString NotOpenedText(const QUrl& Url);

}  // namespace axilo
