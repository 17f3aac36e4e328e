// The recent-file list of the File menu: up to ten project paths, most
// recent first.
#pragma once

#include <QString>
#include <QStringList>

namespace axilo {

class TRecentFiles {
public:
    static constexpr int kSlots = 10;

    // The stored entries in order; empty ones are dropped (so that the menu
    // shows no gaps) and only the first kSlots are kept.
    void Assign(const QStringList& Entries);
    void Clear() { entries_.clear(); }

    // Non-empty entries, most recent first.
    const QStringList& Entries() const { return entries_; }
    int Count() const { return static_cast<int>(entries_.size()); }
    // Entry Index (from 0); empty outside the list.
    QString Entry(int Index) const { return entries_.value(Index); }
    // The ten slots as stored ("File1" .. "File10"), free slots empty.
    QStringList Slots() const;

    // Puts Path at the top: an entry further down moves up and the entries
    // above it move down one; a new path pushes the last one out of a full
    // list. False when Path already is the first entry (nothing changes).
    // Paths compare with case.
    bool MoveToTop(const QString& Path);

private:
    QStringList entries_;
};

// The caption of menu item Number (from 1): the number, a blank and the path
// relative to CurrentFolder when the path lies inside it. "&" is doubled so
// that it shows.
QString RecentFileCaption(int Number, const QString& Path, const QString& CurrentFolder);

}  // namespace axilo
