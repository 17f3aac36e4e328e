// In progress: the column definitions are being filled in.
#include "SoilTables.h"

#include "ColumnTypes.h"

namespace axilo {

TSoilTables::TSoilTables()
{
    for (auto& t : templates_)
        t = std::make_unique<TGridTable>();
    layers_ = std::make_unique<TGridTable>();
}

TSoilTables::~TSoilTables() = default;

TGridTable& TSoilTables::Template(int SoilType)
{
    if (!SoilType::IsValid(SoilType))
        throw ERangeError("Soil type outside 1 to 9");
    return *templates_[static_cast<std::size_t>(SoilType - 1)];
}

const TGridTable& TSoilTables::Template(int SoilType) const
{
    return const_cast<TSoilTables*>(this)->Template(SoilType);
}

std::vector<TGridTable*> TSoilTables::All()
{
    std::vector<TGridTable*> all{layers_.get()};
    for (auto& t : templates_)
        all.push_back(t.get());
    return all;
}

void TSoilTables::Reset()
{
    for (TGridTable* t : All()) {
        t->HideForms();
        t->SetRowCount(0);
        t->SetRowCount(t->MinRows());
    }
}

void TSoilTables::SetUnits(int Units)
{
    for (TGridTable* t : All())
        t->SetUnits(Units);
}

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

void TSoilTables::ShowLrfdColumns(bool) {}
void TSoilTables::SetLayerComments(bool Lrfd) { layers_->SetComments(LayerComments(Lrfd)); }
std::string TSoilTables::LayerComments(bool) { return {}; }

int TSoilTables::LayerCount() const { return layers_->RowCount(); }
int TSoilTables::SoilTypeOf(int) const { return SoilType::Sand; }
long double TSoilTables::BottomOf(int) const { return 0; }
long double TSoilTables::TopOf(int) const { return 0; }
TGridTable* TSoilTables::ParametersOf(int) const { return nullptr; }

}  // namespace axilo
