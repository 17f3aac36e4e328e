/*
 * Reads and writes the program's settings through QSettings in INI format. Each call opens a fresh
 * QSettings on the stored path, so the path is the only state kept between calls. Read checks the
 * file and the settings group before it fills TStored. Write stores the editor command and the
 * recent slots, then syncs. The three address getters share Value, which reads one trimmed key
 * from the group.
 */
#include "AppSettings.h"

#include "RecentFiles.h"

#include <QFileInfo>
#include <QSettings>

#include <memory>
#include <utility>

namespace axilo {

namespace {

std::unique_ptr<QSettings> Open(const QString& iniFile)
{
    return std::make_unique<QSettings>(iniFile, QSettings::IniFormat);
}

QString UserIniFile()
{
    // This object is only asked for the per-user INI path that QSettings would choose for this
    // organisation and application; nothing is read through it.
    const QSettings user(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Tarvix"),
                         QStringLiteral("AXILO"));
    return user.fileName();
}

}  // namespace

TAppSettings::TAppSettings() : iniFile_(UserIniFile()) {}

TAppSettings::TAppSettings(QString IniFile) : iniFile_(std::move(IniFile)) {}

QString TAppSettings::FileName() const
{
    return iniFile_;
}

QString TAppSettings::RecentKey(int Number)
{
    return QStringLiteral("File%1").arg(Number);
}

TAppSettings::TReadStatus TAppSettings::Read(TStored& Stored) const
{
    const QFileInfo file(iniFile_);
    if (!file.exists())
        return TReadStatus::Missing;
    if (!file.isReadable())
        return TReadStatus::Error;
    const auto s = Open(iniFile_);
    if (s->status() != QSettings::NoError)
        return TReadStatus::Error;
    // A file without the group is treated like a missing file, so the caller keeps its defaults
    // instead of getting an error.
    if (!s->childGroups().contains(QLatin1String(kGroup)))
        return TReadStatus::Missing;
    s->beginGroup(QLatin1String(kGroup));
    Stored.EditorPath = s->value(QLatin1String(kEditorKey)).toString();
    Stored.RecentFiles.clear();
    // Always fills exactly kSlots entries; an absent key reads as an empty string, so the list
    // length never depends on the file.
    for (int i = 1; i <= TRecentFiles::kSlots; ++i)
        Stored.RecentFiles.append(s->value(RecentKey(i)).toString());
    return TReadStatus::Read;
}

bool TAppSettings::Write(const QString& EditorPath, const QStringList& RecentSlots) const
{
    const auto s = Open(iniFile_);
    s->beginGroup(QLatin1String(kGroup));
    s->setValue(QLatin1String(kEditorKey), EditorPath);
    for (int i = 1; i <= TRecentFiles::kSlots; ++i)
        s->setValue(RecentKey(i), RecentSlots.value(i - 1));
    s->endGroup();
    // sync writes to disk at once, so the status checked next includes any failure of that write.
    s->sync();
    return s->status() == QSettings::NoError;
}

QString TAppSettings::Value(const char* Key) const
{
    const auto s = Open(iniFile_);
    s->beginGroup(QLatin1String(kGroup));
    return s->value(QLatin1String(Key)).toString().trimmed();
}

QString TAppSettings::UpdateAddress() const
{
    return Value(kUpdateAddressKey);
}

QString TAppSettings::WebAddress() const
{
    return Value(kWebAddressKey);
}

QString TAppSettings::HelpDeskAddress() const
{
    return Value(kHelpDeskKey);
}

}  // namespace axilo
