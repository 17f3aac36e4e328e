/*
 * Keeps one project's scalar values together with its soil tables, and reads and writes the
 * project file that carries them. CreateFromFile clears everything, lets ReadFile fill the values
 * and tables record by record, then pads the tables to their minimum rows. WriteText writes the
 * same records in the same order. RowItems and its helpers map each soil type's parameter rows to
 * cells of D or of the layer's parameter table. A unit switch goes through SetUnits, which
 * converts the scalars listed by ScalarConversions and sets the tables' units. A file read only in
 * part is marked so that it can only be saved under a new name.
 */
#include "ProgramData.h"

#include "AtomicFile.h"
#include "ColumnTypes.h"
#include "DecimalSeparator.h"
#include "EngineValues.h"
#include "Exceptions.h"
#include "NumberFormat.h"
#include "TitleText.h"
#include "WordRead.h"

#include <QFile>

#include <algorithm>

namespace axilo {

namespace {

// Factors from SI to English units of the scalars; to SI the reciprocals.
constexpr long double kFeetPerMetre = 3.280839895L;                            // L2
constexpr long double kPsiPerKPa = 224.8089237L / (39.37007874L * 39.37007874L);  // F/L^2
constexpr long double kTonsPerKN = 0.1124044745L;                              // F2

// Items of one parameter row, in file order. Filler is the literal "0.0"
// of an item the type does not use; MaxSide .. RFTip are the layer's cells
// of D.
enum class Item { Filler, MaxSide, MaxBase, RFSide, RFTip, S0, S1, S2, S3, S4, S5, S6 };

// ReadFile and WriteText both walk this list, so the two stay in step item for item; sand, for
// example, gives nine items: 0.0, S0, S1, 0.0, S2, then the four cells of D. An unknown type gives
// an empty row.
std::vector<Item> RowItems(int Soil)
{
    using enum Item;
    switch (Soil) {
    case SoilType::Sand:
        return {Filler, S0, S1, Filler, S2, MaxSide, MaxBase, RFSide, RFTip};
    case SoilType::Clay:
    case SoilType::Shale:
        return {S4, S0, Filler, S1, S2, MaxSide, MaxBase, RFSide, RFTip};
    case SoilType::StrongRock:
    case SoilType::StrongRockBoth:
    case SoilType::WeakRock:
        return {S0, S1, S2, S3, S4, MaxSide, S5, S6, MaxBase, RFSide, RFTip};
    case SoilType::DecomposedRock:
        return {S0, S1, S2, S3, S4, MaxSide, MaxBase, RFSide, RFTip};
    case SoilType::GravellySand:
    case SoilType::Gravel:
        return {S0, S1, S2, MaxSide, MaxBase, RFSide, RFTip};
    default:
        return {};
    }
}

// -1 marks an item that is not a cell of D; callers test c >= 0 to choose between D and the
// parameter table.
int LayerColumnOf(Item I)
{
    switch (I) {
    case Item::MaxSide: return LayerColumn::MaxSide;
    case Item::MaxBase: return LayerColumn::MaxBase;
    case Item::RFSide: return LayerColumn::RFSide;
    case Item::RFTip: return LayerColumn::RFTip;
    default: return -1;
    }
}

// Gives S0 column 0 through S6 column 6; Filler and the D items come out negative, so call it only
// for S0..S6.
int ParameterColumnOf(Item I) { return static_cast<int>(I) - static_cast<int>(Item::S0); }

// Integer items of the parameter rows: blow counts and the weak-rock
// interface condition.
bool IsIntegerItem(int Soil, Item I)
{
    // Sand, clay and shale read S2 as an integer, and the other listed types read S1; strong rock
    // and unknown types have no integer item.
    switch (Soil) {
    case SoilType::Sand:
    case SoilType::Clay:
    case SoilType::Shale:
        return I == Item::S2;
    case SoilType::DecomposedRock:
    case SoilType::WeakRock:
    case SoilType::GravellySand:
    case SoilType::Gravel:
        return I == Item::S1;
    default:
        return false;
    }
}

// The scalars converted into unit system Units from the other one, each
// by its factor (to SI the reciprocal). False when a value it produced lies
// beyond the engine's range: the range check of a switch is this one loop,
// so no converted scalar escapes it.
bool ConvertScalars(TProjectValues& Values, int Units)
{
    bool within = true;
    for (const TScalarConversion& c : ScalarConversions()) {
        long double& value = Values.*c.Field;
        // Field is a member pointer, so value aliases the scalar inside Values. Switching to SI
        // divides by the factor: 10 ft becomes 10 / 3.280839895 ≈ 3.048 m.
        value *= Units == kSI ? 1.0L / c.EnglishPerSI : c.EnglishPerSI;
        // Every scalar is still converted after one falls outside the range, so Values ends up
        // wholly in the new system whatever is returned.
        within = within && IsEngineValue(value);
    }
    return within;
}

}  // namespace

std::span<const TScalarConversion> ScalarConversions()
{
    // Only the scalars listed here change with the units; a field left out would keep its number
    // across a switch.
    static constexpr TScalarConversion kConversions[] = {
        {&TProjectValues::MinDiameter, kFeetPerMetre},
        {&TProjectValues::MaxDiameter, kFeetPerMetre},
        {&TProjectValues::TopExclusion, kFeetPerMetre},
        {&TProjectValues::BottomExclusion, kFeetPerMetre},
        {&TProjectValues::ShaftLength, kFeetPerMetre},
        {&TProjectValues::WaterTableDepth, kFeetPerMetre},
        {&TProjectValues::ElasticModulus, kPsiPerKPa},
        {&TProjectValues::DesignLoad, kTonsPerKN},
    };
    return kConversions;
}

std::string FloatToText(long double Value) { return FormatGeneral(Value, 8, 0); }

// Create starts the object as an unmodified new project with default values and reset tables.
TProgramData::TProgramData(TSoilTables& Tables, QObject* Parent) : QObject(Parent), tables_(Tables) { Create(); }

TProgramData::~TProgramData() = default;

void TProgramData::Defaults()
{
    fileName_ = QString::fromLatin1(kNewProjectName);
    unreadRest_ = false;
    values_ = TProjectValues{};
    // The values are English already: this brings every table back to it.
    SetUnits(kEnglish);
    currentFormat_ = true;
    settlementFlag_ = 1;
}

// The defaults come first and set the tables to English units, then the tables are reset, then
// both modified marks are cleared, so a fresh project does not count as changed.
void TProgramData::Create()
{
    Defaults();
    tables_.Reset();
    SetModified(false);
}

void TProgramData::SetUnits(int Units)
{
    // A value beyond either end is taken as that end's system.
    Units = std::clamp(Units, kEnglish, kSI);
    const bool differs = Units != values_.Units;
    values_.Units = Units;
    // Also when the system stays: a new project brings every table back to
    // English units this way.
    tables_.SetUnits(Units);
    // ConvertScalars always multiplies, so it runs only on an actual change; otherwise the scalars
    // would be scaled while the system stayed the same.
    if (differs)
        ConvertScalars(values_, Units);
    // Emitted on every call, including when the system stays the same.
    emit UnitsChanged(Units);
}

// A dry run of a switch: it converts a copy of the scalars and asks the tables, so nothing
// changes. It returns true only when every converted value stays within the engine's range.
bool TProgramData::CanSetUnits(int Units) const
{
    Units = std::clamp(Units, kEnglish, kSI);
    if (Units == values_.Units)
        return true;
    TProjectValues converted = values_;
    return ConvertScalars(converted, Units) && tables_.ConvertsWithinEngineRange(Units);
}

void TProgramData::StoreValues(const TProjectValues& Values)
{
    // Units and design method are kept from the current values whatever Values carries, so storing
    // values can never change the system without converting the scalars.
    const int units = values_.Units;
    const int method = values_.DesignMethod;
    values_ = Values;
    values_.Units = units;
    values_.DesignMethod = method;
    // SetTitle turns the title's line breaks into blanks, because the file holds the title on its
    // first line alone.
    SetTitle(Values.Title);
    SetModified(true);
}

void TProgramData::SetFileName(const QString& Value)
{
    fileName_ = Value;
    unreadRest_ = false;
}

std::string TProgramData::SaveToFileAs(const QString& FileName)
{
    const QString earlierName = fileName_;
    const bool earlierUnread = unreadRest_;
    // SetFileName also clears unreadRest_, so saving under the new name is not refused.
    SetFileName(FileName);
    std::string message = SaveToFile();
    // On failure, the name and the unread mark are put back, so a failed Save As leaves the
    // project tied to its earlier file.
    if (!message.empty()) {
        fileName_ = earlierName;
        unreadRest_ = earlierUnread;
    }
    return message;
}

bool TProgramData::NeedsSaveAs() const
{
    // A project still under the new-project name, or read only in part, has no file it may be
    // written back to.
    return unreadRest_ || fileName_ == QLatin1String(kNewProjectName);
}

void TProgramData::SetTitle(const QString& Value)
{
    QString t = Value;
    // "\r\n" is replaced first, so a Windows line break becomes one blank, not two.
    t.replace(QLatin1String("\r\n"), QLatin1String(" "));
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    values_.Title = t;
}

bool TProgramData::IsModified() const { return modified_ || tables_.IsChanged(); }

void TProgramData::SetModified(bool Value)
{
    modified_ = Value;
    // Clearing also clears the tables' change marks, since IsModified counts them too; setting the
    // mark leaves them alone.
    if (!Value)
        tables_.ResetChanged();
}

// ---- writing ----

std::string TProgramData::WriteText()
{
    const DecimalSeparatorScope dot('.');
    std::string out;
    const auto line = [&out](const std::string& s) { out += s + "\r\n"; };
    const auto joined = [](std::initializer_list<std::string> items) {
        std::string s;
        for (const std::string& item : items)
            s += (s.empty() ? "" : " ") + item;
        return s;
    };

    line(values_.Title.toStdString());
    line(std::to_string(values_.Units) + " ");

    // Writing changes the project itself: a positive shaft length selects length control and
    // zeroes the design load. Otherwise the load controls and the length is zeroed. For example,
    // length 0 with load 50 gives load control.
    values_.DesignControl = values_.ShaftLength > 0 ? DesignControl::ShaftLength : DesignControl::DesignLoad;
    if (values_.DesignControl == DesignControl::DesignLoad)
        values_.ShaftLength = 0;
    else
        values_.DesignLoad = 0;
    line(joined({std::to_string(values_.DesignControl), std::to_string(values_.LoadingType),
                 FloatToText(values_.UpliftReductionFactor), FloatToText(values_.OutputIncrement),
                 std::to_string(values_.SandTipOption), std::to_string(values_.DesignMethod)}));
    // The file is always written in the current layout with a six-item record 3, so a project read
    // in the older layout is saved in the current one.
    currentFormat_ = true;
    std::string shaft;
    for (long double TProjectValues::*field : kShaftRecordFields)
        shaft += (shaft.empty() ? "" : " ") + FloatToText(values_.*field);
    line(shaft);

    const TGridTable& d = tables_.D();
    // One number holds either the design load or the shaft length, chosen by the control set
    // above; ReadFile splits it back the same way.
    line(joined({std::to_string(d.RowCount()), FloatToText(values_.WaterTableDepth),
                 FloatToText(values_.DesignControl == DesignControl::DesignLoad ? values_.DesignLoad
                                                                                 : values_.ShaftLength),
                 FloatToText(values_.FSSide), FloatToText(values_.FSBase)}));

    for (int layer = 0; layer < d.RowCount(); ++layer) {
        const int soil = tables_.SoilTypeOf(layer);
        line(std::to_string(soil) + " " + d.Cell(LayerColumn::Bottom, layer)->AsString() + " ");
        // Any rock or geomaterial layer clears settlementFlag_; in this file, only Defaults sets
        // it back to 1.
        if (SoilType::IsRockOrGeomaterial(soil))
            settlementFlag_ = 0;
        const TGridTable* p = tables_.ParametersOf(layer);
        if (!p)
            continue;
        // Each layer has two parameter rows, written in RowItems order so that ReadFile reads them
        // back item for item.
        for (int row = 0; row < 2; ++row) {
            std::string s;
            for (Item item : RowItems(soil)) {
                if (item == Item::Filler)
                    s += "0.0";
                else if (const int c = LayerColumnOf(item); c >= 0)
                    s += d.Cell(c, layer)->AsString();
                else if (soil == SoilType::WeakRock && item == Item::S1)
                    s += std::to_string(p->Cell(1, row)->AsInteger());
                else
                    s += p->Cell(ParameterColumnOf(item), row)->AsString();
                s += " ";
            }
            line(s);
        }
        const auto pair = [p](int column) {
            return p->Cell(column, 0)->AsString() + " " + p->Cell(column, 1)->AsString() + " ";
        };
        if (soil == SoilType::Sand) {
            // Ko when the bottom row has one, else beta.
            const bool ko = p->Cell(3, 1)->AsFloat() > 0;
            // The marker tells ReadFile which column the pair below belongs to: 1 means column 3,
            // 2 means column 4.
            line(ko ? "1 " : "2 ");
            line(pair(ko ? 3 : 4));
        } else if (soil == SoilType::Clay || soil == SoilType::Shale) {
            line(pair(3));
        }
    }
    return out;
}

std::string TProgramData::SaveToFile()
{
    if (unreadRest_)
        return "The project was not read to the end of its file; save it under a name with Save As.";
    // The project is marked unmodified only after a successful write; on failure the message says
    // the disk file is unchanged, and the project stays modified.
    const std::string reason = WriteFileAtomically(QFile::encodeName(fileName_).toStdString(), WriteText());
    if (!reason.empty())
        return "The project could not be saved as " + fileName_.toStdString() + "\r" + reason +
               "\rThe file on disk was left as it was.";
    SetModified(false);
    return {};
}

// ---- reading ----

std::string TProgramData::CreateFromFile(const QString& FileName, bool CurrentLayout)
{
    // Every table is emptied before reading, so nothing from the previous project survives a
    // partial read; tables are padded to their minimum rows afterwards.
    Create();
    fileName_ = FileName;
    // Set directly, without SetUnits, so no conversion runs here; the file's own units are applied
    // when they are read.
    values_.Units = kEnglish;
    for (TGridTable* t : tables_.All())
        t->SetRowCount(0);
    std::string message;
    {
        const DecimalSeparatorScope dot('.');
        try {
            ReadFile(FileName, CurrentLayout);
        } catch (const Exception& e) {
            message = e.Message();
        }
    }
    // A partial read marks the rest as unread, which makes SaveToFile refuse until Save As gives a
    // new name.
    if (!message.empty())
        unreadRest_ = true;
    for (TGridTable* t : tables_.All())
        if (t->RowCount() < t->MinRows())
            t->SetRowCount(t->MinRows());
    SetModified(false);
    return message;
}

void TProgramData::ReadFile(const QString& FileName, bool CurrentLayout)
{
    // Opening with QFile first puts the system's reason in the message when the file is missing or
    // unreadable; the word reader then reads it by its encoded name.
    if (QFile f(FileName); !f.open(QIODevice::ReadOnly))
        throw EInOutError("The file " + FileName.toStdString() + " cannot be opened.\r" + f.errorString().toStdString());
    TWordReader r(QFile::encodeName(FileName).toStdString());

    values_.Title = DecodeTitleLine(r.ReadLine());
    // SetUnits clamps the value and sets the tables to the file's units before any cell is filled.
    SetUnits(r.ReadInteger());
    values_.DesignControl = r.ReadInteger();
    values_.LoadingType = r.ReadInteger();
    values_.UpliftReductionFactor = ReadEngineValue(r);
    values_.OutputIncrement = ReadEngineValue(r);
    values_.SandTipOption = 1;
    // The file says which layout it is: a record 3 of six items carries the
    // sand-tip option and the design method whatever layout was asked for.
    // Taking it as older would drop the design method and the next save
    // would change it on disk.
    const bool current = CurrentLayout || r.WordCount() >= 6;
    currentFormat_ = current;
    if (current) {
        values_.SandTipOption = r.ReadInteger();
        values_.DesignMethod = r.ReadInteger();
    } else {
        // Only in the older layout, a line of exactly five words carries the sand-tip option;
        // otherwise the option stays 1.
        if (r.WordCount() == 5)
            values_.SandTipOption = r.ReadInteger();
    }
    // Whatever is left on record 3's line is not record 4.
    if (!CurrentLayout && r.CurrentWord() > 0 && r.CurrentWord() < r.WordCount())
        r.ReadLine();

    for (long double TProjectValues::*field : kShaftRecordFields)
        values_.*field = ReadEngineValue(r);

    const int layers = r.ReadInteger();
    // The count sizes D and bounds the layer loop below, so 0 or more than kMaxLayers is refused
    // at its word.
    if (layers < 1 || layers > kMaxLayers)
        r.RaiseAtLastWord("The number of soil layers must be from 1 to 20.");
    TGridTable& d = tables_.D();
    d.SetRowCount(layers);

    values_.WaterTableDepth = ReadEngineValue(r);
    const long double lengthOrLoad = ReadEngineValue(r);
    // The same number becomes the design load or the shaft length, according to the control read
    // in record 3; the other is zeroed, just as WriteText leaves it.
    values_.DesignLoad = values_.DesignControl == DesignControl::DesignLoad ? lengthOrLoad : 0;
    values_.ShaftLength = values_.DesignControl == DesignControl::DesignLoad ? 0 : lengthOrLoad;
    values_.FSSide = ReadEngineValue(r);
    values_.FSBase = ReadEngineValue(r);

    for (int layer = 0; layer < layers; ++layer) {
        const int soil = r.ReadInteger();
        if (!SoilType::IsValid(soil))
            r.RaiseAtLastWord("The soil type must be from 1 to 9.");
        d.Cell(LayerColumn::SoilType, layer)->SetInteger(soil);
        d.Cell(LayerColumn::Bottom, layer)->SetFloat(ReadEngineValue(r));
        TGridTable* p = tables_.ParametersOf(layer);
        // Parameter tables are numbered from 1, while layer counts from 0.
        p->SetNumber(layer + 1);
        p->SetRowCount(p->MinRows());

        const std::vector<Item> items = RowItems(soil);
        for (int row = 0; row < 2; ++row) {
            for (Item item : items) {
                // RFSide and RFTip are the last two items of every type, so a line shorter than
                // the list lacks just these. A sand row of seven words stops before RFSide.
                if (item == Item::RFSide && r.WordCount() < static_cast<int>(items.size()))
                    break;  // a row without the LRFD factors keeps their defaults
                if (item == Item::Filler) {
                    ReadEngineValue(r);
                } else if (IsIntegerItem(soil, item)) {
                    const int value = r.ReadInteger();
                    // A value the cell refuses raises ERangeError, which is reported at the word
                    // just read.
                    try {
                        p->Cell(ParameterColumnOf(item), row)->SetInteger(value);
                    } catch (const ERangeError&) {
                        r.RaiseAtLastWord("The interface condition must be from 1 to 4.");
                    }
                } else if (const int c = LayerColumnOf(item); c >= 0) {
                    d.Cell(c, layer)->SetFloat(ReadEngineValue(r));
                } else {
                    p->Cell(ParameterColumnOf(item), row)->SetFloat(ReadEngineValue(r));
                }
            }
        }
        // -1 means no tail record. Sand reads a marker that chooses column 3 (marker 1) or column
        // 4 for its pair, while clay and shale always use column 3.
        int tail = -1;
        if (soil == SoilType::Sand)
            tail = r.ReadInteger() == 1 ? 3 : 4;
        else if (soil == SoilType::Clay || soil == SoilType::Shale)
            tail = 3;
        if (tail >= 0)
            for (int row = 0; row < 2; ++row)
                p->Cell(tail, row)->SetFloat(ReadEngineValue(r));
    }
}

}  // namespace axilo
