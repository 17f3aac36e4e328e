// The program's settings: an INI file in the user's configuration folder
// (organisation "Tarvix", application "AXILO"), all values in the group
// "2012.7.5". "Word Processor" holds the external editor's command and
// "File1" .. "File10" the recent-file list; the addresses of the maker's
// web page, help desk and update check are settings too, empty until set.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace axilo {

class TAppSettings {
public:
    // The user's settings file.
    TAppSettings();
    // Another INI file (tests, portable set-ups).
    explicit TAppSettings(QString IniFile);

    QString FileName() const;

    struct TStored {
        QString EditorPath;      // empty when not set
        QStringList RecentFiles; // the ten "File" values in order
    };
    // Nothing when no settings were ever written (the caller keeps its
    // defaults); an error when the file cannot be read.
    enum class TReadStatus { Read, Missing, Error };
    TReadStatus Read(TStored& Stored) const;

    // Writes the editor and the ten recent-file slots; false on failure.
    bool Write(const QString& EditorPath, const QStringList& RecentSlots) const;

    QString UpdateAddress() const;
    QString WebAddress() const;
    QString HelpDeskAddress() const;

    static constexpr const char* kGroup = "2012.7.5";
    static constexpr const char* kEditorKey = "Word Processor";
    static constexpr const char* kUpdateAddressKey = "Update Address";
    static constexpr const char* kWebAddressKey = "Web Address";
    static constexpr const char* kHelpDeskKey = "Help Desk Address";
    // "File1" .. "File10".
    static QString RecentKey(int Number);

private:
    QString Value(const char* Key) const;

    QString iniFile_;
};

}  // namespace axilo
