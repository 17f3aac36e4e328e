// In progress: the bodies are being filled in.
#include "ProgramData.h"

#include "NumberFormat.h"

namespace axilo {

std::string FloatToText(long double Value) { return FormatGeneral(Value, 8, 0); }

TProgramData::TProgramData(TSoilTables& Tables, QObject* Parent) : QObject(Parent), tables_(Tables) { Create(); }
TProgramData::~TProgramData() = default;

void TProgramData::Create()
{
    Defaults();
    tables_.Reset();
    SetModified(false);
}

void TProgramData::Defaults()
{
    fileName_ = QString::fromLatin1(kNewProjectName);
    title_ = QString::fromLatin1(kNewProjectTitle);
}

std::string TProgramData::CreateFromFile(const QString& FileName, bool CurrentLayout)
{
    Create();
    ReadFile(FileName, CurrentLayout);
    return "Reading project files is in progress.";
}

void TProgramData::ReadFile(const QString&, bool) {}
std::string TProgramData::WriteText() { return {}; }
std::string TProgramData::SaveToFile() { return "Saving project files is in progress."; }

void TProgramData::SetUnits(int Units)
{
    units_ = Units < kEnglish ? kEnglish : (Units > kSI ? kSI : Units);
    tables_.SetUnits(units_);
    emit UnitsChanged(units_);
}

void TProgramData::SetFileName(const QString& Value)
{
    fileName_ = Value;
    unreadRest_ = false;
}

bool TProgramData::NeedsSaveAs() const { return unreadRest_ || fileName_ == QLatin1String(kNewProjectName); }

void TProgramData::SetTitle(const QString& Value) { title_ = Value; }

bool TProgramData::IsModified() const { return modified_ || tables_.IsChanged(); }

void TProgramData::SetModified(bool Value)
{
    modified_ = Value;
    if (!Value)
        tables_.ResetChanged();
}

}  // namespace axilo
