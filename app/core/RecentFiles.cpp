/*
 * Keeps at most kSlots recent project paths, newest first, and builds their numbered menu
 * captions.
 */
#include "RecentFiles.h"

namespace axilo {

void TRecentFiles::Assign(const QStringList& Entries)
{
    entries_.clear();
    for (const QString& e : Entries) {
        if (e.isEmpty())
            continue;
        if (entries_.size() == kSlots)
            break;
        entries_.append(e);
    }
}

// Pads with empty strings up to kSlots, so the stored list always has that many slots.
QStringList TRecentFiles::Slots() const
{
    QStringList stored = entries_;
    while (stored.size() < kSlots)
        stored.append(QString());
    return stored;
}

// Returns false, changing nothing, for an empty path or one already first; otherwise a listed path
// moves up, and a new one drops the last entry when full.
bool TRecentFiles::MoveToTop(const QString& Path)
{
    if (Path.isEmpty())
        return false;
    const qsizetype at = entries_.indexOf(Path);
    if (at == 0)
        return false;
    if (at > 0)
        entries_.removeAt(at);
    else if (entries_.size() == kSlots)
        entries_.removeLast();
    entries_.prepend(Path);
    return true;
}

QString RecentFileCaption(int Number, const QString& Path, const QString& CurrentFolder)
{
    QString shown = Path;
    if (!CurrentFolder.isEmpty()) {
        QString prefix = CurrentFolder;
        if (!prefix.endsWith(QLatin1Char('/')))
            prefix += QLatin1Char('/');
        // Only a path that starts with the folder is shortened: the same text
        // deeper inside another path is no prefix.
        if (shown.startsWith(prefix))
            shown = shown.mid(prefix.size());
    }
    // A single & would mark a menu shortcut; doubled, it shows as itself.
    shown.replace(QLatin1Char('&'), QLatin1String("&&"));
    return QString::number(Number) + QLatin1Char(' ') + shown;
}

}  // namespace axilo
