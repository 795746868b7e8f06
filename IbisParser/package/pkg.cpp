#include "IbisParser/package/pkg.h"

#include "IbisParser/common/require.h"
#include "IbisParser/syntax/shapes.h"

namespace {

struct SubParameter {
    const char* name;
    Owned<RNG> PKG::* field;
    Message<> duplicate;
    Message<"%s"> missing;
};

constexpr SubParameter pkg_subs[] = {
    {"R_pkg", &PKG::resistance, msg::pkg::DuplicateResistance, msg::pkg::ResistanceMissing},
    {"L_pkg", &PKG::inductance, msg::pkg::DuplicateInductance, msg::pkg::InductanceMissing},
    {"C_pkg", &PKG::capacitance, msg::pkg::DuplicateCapacitance, msg::pkg::CapacitanceMissing},
};

/// An unreadable line is dropped whole.
void readValues(const char* text, const char* name, Owned<RNG>& field)
{
    Owned<RNG> range;
    if (!RNG_ParseRange(text, name, &range))
        return lineError(msg::pkg::Unreadable, name);
    if (!range->typ.isNumber())
        lineError(msg::pkg::TypicalMissing);
    if (range->min.isAbsent())
        lineError(msg::pkg::MinimumMissing);
    if (range->max.isAbsent())
        lineError(msg::pkg::MaximumMissing);
    field = std::move(range);
}

} // namespace

int PKG_New(Owned<PKG>* package)
{
    require(package);
    *package = create<PKG>();
    if (!*package)
        lineError(msg::pkg::CannotCreate);
    return *package != nullptr;
}

void PKG_ReceiveLine(PKG* package, const char* text)
{
    require(package && text);
    if (isBlank(*text))
        lineError(msg::pkg::Indented);
    const Words items(text);
    if (!items)
        return;
    if (items.size() != 4)
        return lineError(msg::pkg::WrongItemCount, 4, items.size());

    const auto* sub = std::ranges::find_if(pkg_subs, [&items](const SubParameter& row) {
        return sameIgnoringCase(row.name, items[0]);
    });
    if (sub == std::end(pkg_subs))
        lineError(msg::pkg::UnknownLine);
    else if (package->*sub->field)
        lineError(sub->duplicate);
    else
        readValues(afterName(text, sub->name), items[0], package->*sub->field);
}

void PKG_Test(const PKG* package, const char* component)
{
    require(package && component);
    for (const SubParameter& sub : pkg_subs)
        if (!(package->*sub.field))
            error(sub.missing, component);
}

void PKG_Free(PKG* package)
{
    require(package);
    destroy(package);
}
