/*
 * Builds ten grid tables and owns them: nine two-row templates, one for each soil type code, and a
 * soil layer table. Each row of the layer table gets a parameter table copied from the template of
 * its soil type. The templates are stored in code order, so code 4 reads templates_[3]. All()
 * lists the layer table first and then the templates, and reset, units, range checks and change
 * tracking go through that list. The layer table's LRFD resistance-factor columns and comments are
 * switched separately from the rest. The layer table must be destroyed before the templates it
 * copies from.
 */
#include "SoilTables.h"

#include "ColumnTypes.h"
#include "NumberFormat.h"

#include <utility>

namespace axilo {

namespace {

using Headers = std::vector<std::string>;

// This goes in front of each item in the layer table's comments, after its heading line.
const std::string kBullet = "\xC2\xB7 ";  // middle dot and a blank

// The static_cast is sound only because the column just made is a TFloatColumn and AddColumn hands
// back the column it was given. Category is the unit category string, and an empty string marks a
// column without units.
TFloatColumn& AddFloat(TGridTable& Table, Headers Lines, std::string Category, long double Default = 0)
{
    auto& column = static_cast<TFloatColumn&>(Table.AddColumn(std::make_unique<TFloatColumn>(Table)));
    column.SetHeaders(std::move(Lines));
    column.SetUnitCategory(std::move(Category));
    column.SetDefaultValue(Default);
    return column;
}

// When Limited is set, counts are held to the range 0 to 100. The gravel templates pass false so
// that they take any integer.
TIntColumn& AddBlowCounts(TGridTable& Table, Headers Lines, bool Limited)
{
    auto& column = static_cast<TIntColumn&>(Table.AddColumn(std::make_unique<TIntColumn>(Table)));
    column.SetHeaders(std::move(Lines));
    column.SetDefaultValue(0);
    if (Limited) {
        column.SetMinValue(0);
        column.SetMaxValue(100);
    }
    return column;
}

// The order of Items is the order the choices are listed in. In the layer table that list follows
// soil type codes 1 to 9.
TEnumColumn& AddEnum(TGridTable& Table, Headers Lines, std::vector<std::string> Items)
{
    auto& column = static_cast<TEnumColumn&>(Table.AddColumn(std::make_unique<TEnumColumn>(Table)));
    column.SetHeaders(std::move(Lines));
    column.SetItems(std::move(Items));
    return column;
}

// A template always has exactly two rows, the top and the bottom of a layer, because its minimum
// and maximum row counts are both 2. The gravel templates omit the location label.
void StartTemplate(TGridTable& Table, int Id, std::string Caption, bool LocationLabel)
{
    Table.SetIdentifier(Id);
    Table.SetCaption(std::move(Caption));
    Table.SetMinRows(2);
    Table.SetMaxRows(2);
    Table.SetRowGroup(1);
    if (LocationLabel)
        Table.SetTopLeft("Location, 1=Top, 2=Bottom");
}

void MakeSand(TGridTable& t)
{
    // kTemplateIds is indexed like templates_, so each index is the soil type code minus one.
    StartTemplate(t, kTemplateIds[0], "Sand Layer Data", true);
    AddFloat(t, {"Total Unit Weight", " "}, "F/L2^3");
    AddFloat(t, {"  ", "Friction Angle"}, "");
    AddBlowCounts(t, {"Blow Counts", "-Optional-"}, true);
    AddFloat(t, {"  ", "Ko  "}, "");
    AddFloat(t, {"  ", "Beta  "}, "");
    t.SetComments(
        "The user may optionally enter blow counts only in cases the friction angle is not readily available.\r"
        "When both friction angels and blow counts are entered, only friction angels are used for computation. \r"
        "If the user intends to use Ko for side-friction computation, please leave Beta as zero. \r"
        "If the user intends to use Beta coefficient for side-friction computation, please leave Ko as zero.\r"
        "If the user designates zero values for both Ko and Beta, the program will internally generate Beta for \r"
        "side-friction computation.");
}

// Clay and shale share their columns.
void MakeCohesive(TGridTable& t, int Id, std::string Caption)
{
    StartTemplate(t, Id, std::move(Caption), true);
    AddFloat(t, {"Total Unit Weight", " "}, "F/L2^3");
    AddFloat(t, {"Cohesion", " "}, "F/L2^2");
    AddBlowCounts(t, {"Blow Counts", "-Optional-"}, true);
    AddFloat(t, {"Alpha", "Factor"}, "");
    AddFloat(t, {"Bearing Capacity", "Coefficient, Nc"}, "");
}

// The two strong-rock types differ only in two header texts.
void MakeStrongRock(TGridTable& t, int Id, Headers Thickness, Headers Rqd)
{
    StartTemplate(t, Id, "Strong Rock Layer Data", true);
    AddFloat(t, {"Rock Compressive", "Strength"}, "F/L2^2");
    AddFloat(t, {"Concrete Compressive", "Strength"}, "F/L2^2");
    AddFloat(t, {"Discontinuity", "Spacing"}, "L2");
    AddFloat(t, std::move(Thickness), "L2");
    AddFloat(t, {"Socket", "Diameter"}, "L2");
    AddFloat(t, {"Elastic", "Modulus"}, "F/L^2");
    AddFloat(t, std::move(Rqd), "");
}

void MakeDecomposed(TGridTable& t)
{
    StartTemplate(t, kTemplateIds[4], "Decomposed Geo. Layer Data", true);
    AddFloat(t, {"Total Unit Weight,", " "}, "F/L2^3");
    AddBlowCounts(t, {"Blow Counts", "(SPT Test)"}, true);
    AddFloat(t, {"Poisson's", "Ratio"}, "");
    AddFloat(t, {"Young's Modulus", "-optional-"}, "F/L^2");
    AddFloat(t, {"Socket", "Diameter"}, "L2");
}

void MakeWeakRock(TGridTable& t)
{
    StartTemplate(t, kTemplateIds[5], "Weak Rock Layer Data", true);
    AddFloat(t, {"Rock Compressive", "Strength"}, "F/L2^2");
    AddEnum(t, {"Interface", "Condition"},
            {"Rough Surface w/closed joints", "Smooth Surface w/closed joints", "Rough Surface w/open joints",
             "Smooth Surface w/open joints"});
    AddFloat(t, {"Concrete ", "Slump"}, "L");
    AddFloat(t, {"Interface Friction", "Angle, Deg."}, "");
    AddFloat(t, {"Socket ", "Diameter"}, "L2");
    AddFloat(t, {"Elastic Modulus of", "Rock Core"}, "F/L^2");
    AddFloat(t, {"RQD", "(%)"}, "");
}

// Gravelly sand and gravel share their columns; their blow counts take any
// integer.
void MakeRollins(TGridTable& t, int Id, std::string Caption)
{
    StartTemplate(t, Id, std::move(Caption), false);
    AddFloat(t, {"Total Unit Weight", ""}, "F/L2^3");
    AddBlowCounts(t, {"Blow Counts"}, false);
    AddFloat(t, {"Beta", "(optional)"}, "");
}

}  // namespace

TSoilTables::TSoilTables()
{
    for (auto& t : templates_)
        t = std::make_unique<TGridTable>();
    // Slot i must hold the template for soil code i+1, because Template() reads
    // templates_[SoilType - 1] and the layer table's soil list is in the same order.
    MakeSand(*templates_[0]);
    MakeCohesive(*templates_[1], kTemplateIds[1], "Clay Layer Data");
    // The clay comment is set here, outside MakeCohesive, because shale shares the columns but has
    // no comment.
    templates_[1]->SetComments(
        "The user may optionally enter blow counts only in cases the cohesion is not readily available.\r"
        "If the user designates zero values for both Alpha factor and Nc,\r"
        "the program will internally generate those values during computation.");
    MakeCohesive(*templates_[2], kTemplateIds[2], "Shale Layer Data");
    // Both strong-rock types (codes 4 and 7) get the same columns. Only the thickness and RQD
    // header texts differ.
    MakeStrongRock(*templates_[3], kTemplateIds[3], {"Dicontinuity", "Thickness"}, {"  ", "RQD, %"});
    MakeDecomposed(*templates_[4]);
    MakeWeakRock(*templates_[5]);
    MakeStrongRock(*templates_[6], kTemplateIds[6], {"Discontinuity", "Thickness"}, {"", "RQD,%"});
    MakeRollins(*templates_[7], kTemplateIds[7], "Gravelly Sand Layer Data");
    MakeRollins(*templates_[8], kTemplateIds[8], "Gravel Layer Data");

    // The layer table holds between one layer and kMaxLayers layers.
    TGridTable& d = *(layers_ = std::make_unique<TGridTable>());
    d.SetIdentifier(kLayerTableId);
    d.SetCaption("Soil Layer Data");
    d.SetMaxRows(kMaxLayers);
    d.SetMinRows(1);
    d.SetRowGroup(1);
    d.SetTopLeft("Layer");
    AddEnum(d, {std::string(20, ' ') + "Soil Type" + std::string(22, ' ')},
            {"sand (FHWA Spec.)", "clay (FHWA Spec.)", "shale (Reese &Aurora)",
             "strong rock (FHWA - use either side friction or end bearing)", "decomposed rock/gravel (FHWA Spec.)",
             "weak rock (FHWA Spec.)", "strong rock (side friction+end bearing)", "gravelly sand (Rollins et al)",
             "gravel (Rollins et al)"});
    AddFloat(d, {"Depth at Bottom ", "of each Layer"}, "L2");
    // Each cell of this column holds a whole table. Every template identifier is registered so
    // that any soil type's table is accepted here.
    auto& parameters = static_cast<TTableColumn&>(d.AddColumn(std::make_unique<TTableColumn>(d)));
    parameters.SetHeaders({std::string(19, ' ') + "Layer  Data", std::string(15, ' ')});
    for (int id : kTemplateIds)
        parameters.Templates().AddIdentifier(id);
    AddFloat(d, {"Max. Side ", "Friction"}, "F/L2^2");
    AddFloat(d, {"Max. End ", "Bearing"}, "F/L2^2");
    // The LRFD resistance factors default to 1.0, while every other float column defaults to 0.
    AddFloat(d, {"LRFD Resistance Factor", "(Side Friction)"}, "", 1.0L);
    AddFloat(d, {"LRFD Resistance Factor", "(End Bearing)"}, "", 1.0L);
    // The table starts with the comments without LRFD. ShowLrfdColumns and SetLayerComments switch
    // visibility and text separately.
    SetLayerComments(false);

    // The Identifiers are process-wide: should another set of tables take
    // them, a layer still gets its table from this set's own template.
    d.OnInitRow = [this](TObject* Sender, int, int Row, int EnumType, std::unique_ptr<TObject>& Data) {
        // A soil type outside 1 to 9 leaves Data unset, so that row gets no parameter table.
        if (SoilType::IsValid(EnumType))
            Data = TGridTable::CreateFromTemplate(Sender, Row + 1, Template(EnumType));
    };
}

TSoilTables::~TSoilTables()
{
    // The layers' tables go before the templates they were made from.
    layers_.reset();
}

// This throws instead of indexing out of range. For example, SoilType 10 throws, and SoilType 4
// returns templates_[3].
TGridTable& TSoilTables::Template(int SoilType)
{
    if (!SoilType::IsValid(SoilType))
        throw ERangeError(Format("Soil type %d is outside 1 to 9.", {SoilType}));
    return *templates_[static_cast<std::size_t>(SoilType - 1)];
}

const TGridTable& TSoilTables::Template(int SoilType) const
{
    // The const overload casts away const only to reuse the range check. It changes nothing.
    return const_cast<TSoilTables*>(this)->Template(SoilType);
}

std::vector<TGridTable*> TSoilTables::All()
{
    // The result always has ten entries: the layer table, then the templates in soil code order.
    std::vector<TGridTable*> all{layers_.get()};
    for (auto& t : templates_)
        all.push_back(t.get());
    return all;
}

void TSoilTables::Reset()
{
    // All tables are hidden and emptied before any is refilled. The refill then sets the layer
    // table to one row and each template to its two rows.
    for (TGridTable* t : All()) {
        t->HideForms();
        t->SetRowCount(0);
    }
    for (TGridTable* t : All())
        t->SetRowCount(t->MinRows());
}

void TSoilTables::SetUnits(int Units)
{
    for (TGridTable* t : All())
        t->SetUnits(Units);
}

// This is true only when every table converts within range, and it stops at the first one that
// does not.
bool TSoilTables::ConvertsWithinEngineRange(int Units)
{
    const std::vector<TGridTable*> tables = All();
    return std::all_of(tables.begin(), tables.end(),
                       [Units](const TGridTable* t) { return t->ConvertsWithinEngineRange(Units); });
}

// This stops at the first changed table. Any single change marks the whole set as changed.
bool TSoilTables::IsChanged()
{
    for (TGridTable* t : All())
        if (t->IsChanged())
            return true;
    return false;
}

void TSoilTables::ResetChanged()
{
    for (TGridTable* t : All())
        t->SetChanged(false);
}

namespace {

// Only the two resistance-factor columns depend on the design method.
void SetLrfdColumnsVisible(TGridTable& Layers, bool Lrfd)
{
    Layers.Column(LayerColumn::RFSide)->SetVisible(Lrfd);
    Layers.Column(LayerColumn::RFTip)->SetVisible(Lrfd);
}

}  // namespace

void TSoilTables::ShowLrfdColumns(bool Lrfd)
{
    SetLrfdColumnsVisible(*layers_, Lrfd);
    layers_->CloseForm();
}

// This returns a separate copy of the layer table with its LRFD columns and comments, whatever the
// live table currently shows. The copy keeps the live table's units, has Rows rows and is owned by
// the caller.
std::unique_ptr<TGridTable> TSoilTables::LayerTableInLrfd(int Rows) const
{
    auto table = TGridTable::CreateFromTemplate(nullptr, 0, *layers_);
    table->SetUnits(layers_->Units());
    SetLrfdColumnsVisible(*table, true);
    table->SetComments(LayerComments(true));
    table->SetRowCount(Rows);
    return table;
}

void TSoilTables::SetLayerComments(bool Lrfd) { layers_->SetComments(LayerComments(Lrfd)); }

std::string TSoilTables::LayerComments(bool Lrfd)
{
    // The first heading is always present. LRFD adds a second heading with its own bullet.
    std::string text = "Max. Side Friction and Max. End Bearing:\r" + kBullet +
                       "If entries are left as zero, the program assumes no limits in side friction and end "
                       "bearing computed by the program.";
    if (Lrfd)
        text += "\rLRFD Resistance Factors\r" + kBullet +
                "Options for entering LRFD resistance factors for side friction and for for tip resistance in "
                "each layer.";
    return text;
}

int TSoilTables::LayerCount() const { return layers_->RowCount(); }

int TSoilTables::SoilTypeOf(int Layer) const { return layers_->GetInt(LayerColumn::SoilType, Layer); }

long double TSoilTables::BottomOf(int Layer) const { return layers_->Cell(LayerColumn::Bottom, Layer)->AsFloat(); }

// Layer is zero-based, and each layer's top is the bottom of the layer above it. For example, with
// bottoms 10 and 25, TopOf(0) is 0 and TopOf(1) is 10.
long double TSoilTables::TopOf(int Layer) const { return Layer <= 0 ? 0.0L : BottomOf(Layer - 1); }

// This returns the parameter table held in that layer's cell, the one made from its soil type's
// template when the row was set up.
TGridTable* TSoilTables::ParametersOf(int Layer) const
{
    return layers_->Cell(LayerColumn::Parameters, Layer)->AsTable();
}

}  // namespace axilo
