/*
 * Checks a finished external model or circuit: its corners against each other, its number of
 * ports, its voltage sources and its use of port names. Both entry points begin with corners and
 * port count, then part ways: a model is held to the reserved ports of its type, a circuit to
 * keeping digital and analog names apart. Nothing in the EXT is changed. The source check counts
 * in a table outside the function, so it clears that table before and after use.
 */
#include "IbisParser/model/ext_checks.h"

#include "IbisParser/common/errlog.h"
#include "IbisParser/common/str_list.h"
#include "IbisParser/model/ext_ports.h"
#include "IbisParser/syntax/shapes.h"

#include <set>
#include <unordered_set>

namespace {

/// A STR_LIST for a scope. Once memory has run out it lacks names, and is not fit to judge by.
class PortNames {
public:
    PortNames() = default;
    // The destructor frees the list, so a copy would free it a second time.
    PortNames(const PortNames&) = delete;
    PortNames& operator=(const PortNames&) = delete;
    ~PortNames() { STR_LIST_free(list_); }

    void add(const char* name) { keep(STR_LIST_add(list_, name)); }
    void addOnce(const char* name) { keep(STR_LIST_add_unique(list_, name)); }
    bool isComplete() const { return complete_; }
    const STR_LIST* list() const { return list_; }

private:
    // On a null result the list so far is kept, so that the destructor can still free it, and the
    // gap is remembered in complete_.
    void keep(STR_LIST* longer)
    {
        if (longer)
            list_ = longer;
        else
            complete_ = false;
    }

    STR_LIST* list_ = nullptr;
    bool complete_ = true;
};

template <class Visit>
void forEachConverter(const EXT_CORNER& corner, Visit visit)
{
    for (const Converter& converter : corner.aToD)
        visit(converter);
    for (const Converter& converter : corner.dToA)
        visit(converter);
}

// ---- Corners differ in their values, never in their wiring

template <class Entry>
void matchConverters(const List<Entry>& typical, const List<Entry>& other,
                     Message<"%s %s %d %s %s %s"> unmatched, const char* owner, const char* label)
{
    using Wiring = std::array<std::string_view, 3>;
    // All three names count, and in their order: a converter with port1 and port2 exchanged is a
    // different wiring. The views point into the typical corner's text, which outlives the set.
    std::set<Wiring> known;
    for (const Entry& entry : typical)
        known.insert(Wiring{entry.digital, entry.port1, entry.port2});
    for (const Entry& entry : other)
        if (const auto [digital, port1, port2] = entry.ports();
            !known.contains({digital, port1, port2}))
            error(unmatched, owner, label, entry.line, digital, port1, port2);
}

void MDL_CnrMustMatchTyp(const EXT_CORNER& typ, const EXT_CORNER& corner, const char* owner,
                         const char* label)
{
    matchConverters(typ.aToD, corner.aToD, msg::mdl::A2DNotInTyp, owner, label);
    matchConverters(typ.dToA, corner.dToA, msg::mdl::D2ANotInTyp, owner, label);
}

void checkCorners(const EXT& ext, const char* owner)
{
    // Typ is the reference for the other two corners, so without it there is nothing to compare.
    // Min and Max may be absent.
    if (!ext.corners[kTyp])
        return lineError(msg::mdl::TypCornerMissing);
    for (const Corner corner : {kMin, kMax})
        if (ext.corners[corner])
            MDL_CnrMustMatchTyp(*ext.corners[kTyp], *ext.corners[corner], owner,
                                kCornerShortWords[corner]);
}

void checkPortCount(const EXT& ext, Message<"%s %d"> tooFew, const char* owner)
{
    if (ext.ports.size() < 2)
        warning(tooFew, owner, ext.ports.size());
}

/// A D_to_A is a voltage source. It may share its reference, but one of its ports must be its own.
void checkSourcesInParallel(const EXT_CORNER& corner)
{
    STR_INT_init();
    // The counts must be complete before any source is judged, hence two passes. Sources (a, ref)
    // and (b, ref) give ref 2 but a and b 1, so both pass. Two sources (a, ref) give 2 and 2, and
    // both are reported. A source with one name at both ends counts it twice and is reported by
    // itself.
    for (const EXT_D2A& source : corner.dToA) {
        STR_INT_incr(source.port1.c_str());
        STR_INT_incr(source.port2.c_str());
    }
    for (const EXT_D2A& source : corner.dToA)
        if (STR_INT_value(source.port1.c_str()) > 1 && STR_INT_value(source.port2.c_str()) > 1)
            error(msg::mdl::TwoDrivenPorts, source.line, source.port1.c_str(),
                  source.port2.c_str());
    STR_INT_init(); // the counted names go with their record
}

// Gathers the names of all converters in the corner before comparing, since one converter's
// digital port may be the analog port of another, in either list.
void s_checkMixedPort(const char* circuit, const EXT_CORNER& corner, const char* label)
{
    PortNames digital;
    std::unordered_set<std::string_view> analog;
    forEachConverter(corner, [&](const Converter& converter) {
        digital.add(converter.digital.c_str());
        analog.insert(converter.port1);
        analog.insert(converter.port2);
    });
    for (const STR_LIST& port : each(digital.list()))
        if (analog.contains(port.text))
            error(msg::mdl::MixedPort, circuit, label, port.text);
}

// ---- The reserved ports of a Model_type

constexpr bool hasOneSignalPin(IO_TYPE type)
{
    return isValid(type) && !isSeries(type) && !isDifferential(type);
}

struct TypedPort {
    const char* name;
    bool (*neededBy)(IO_TYPE);
};

/// A model has these if its type needs them, and not otherwise. The other reserved ports are
/// supplies and references, which any model may have.
constexpr TypedPort kTypedPorts[] = {
    {"D_drive", isDriver},
    {"D_enable", [](IO_TYPE type) { return has(type, kReleases); }},
    {"D_receive", [](IO_TYPE type) { return has(type, kReceives); }},
    {"D_switch", [](IO_TYPE type) { return type == IO_TYPE::SeriesSwitch; }},
    {"A_signal", hasOneSignalPin},
    {"A_pos", isSeries},
    {"A_neg", isSeries},
    {"A_signal_pos", isDifferential},
    {"A_signal_neg", isDifferential},
};

// Works in both directions: first the ports that the type needs but `ports` lacks, then those
// given that the type does not need. A series type must have A_pos and A_neg, for example, and a
// given A_signal is illegal for it. Names that are not in kTypedPorts pass without a message.
void s_typePortCheck(const char* model, IO_TYPE type, const STR_LIST* ports, const char* label)
{
    const char* typeName = isValid(type) ? nameOf(type) : "Unknown";
    // Types beyond this one have no port rules to apply, so the error replaces both loops.
    if (type > IO_TYPE::InputDiff)
        return error(msg::mdl::IllegalType, typeName);
    for (const TypedPort& port : kTypedPorts)
        if (port.neededBy(type) && !STR_LIST_find(ports, port.name))
            error(msg::mdl::PortRequired, model, label, typeName, port.name);
    for (const STR_LIST& given : each(ports))
        if (const TypedPort* port = findRow(kTypedPorts, given.text); port && !port->neededBy(type))
            error(msg::mdl::PortIllegal, model, label, typeName, port->name);
}

/// A SPICE circuit has no digital ports of its own: its converters bring them.
void checkReservedPorts(const EXT& ext, const char* model, IO_TYPE type)
{
    const bool isSpice = ext.language == Language::Spice;
    // The digital ports would have to come from the Typ converters; without them, ports could be
    // reported as missing that were merely not described.
    if (isSpice && !ext.corners[kTyp])
        return;

    PortNames reserved;
    const auto note = [&reserved](const char* port) {
        if (isReservedPort(port))
            reserved.addOnce(port);
    };
    // Typ stands for all corners here, because checkCorners already reports wiring that Typ lacks.
    if (isSpice)
        forEachConverter(*ext.corners[kTyp], [&note](const Converter& converter) {
            std::ranges::for_each(converter.ports(), note);
        });
    for (const ExtName& port : ext.ports)
        note(port.name.c_str());
    // With a name lost to memory shortage, a port that was given would be reported as missing.
    if (reserved.isComplete())
        s_typePortCheck(model, type, reserved.list(), isSpice ? "TYP" : "ALL");
}

} // namespace

void ibis::checkExternalModel(const EXT& ext, const char* model, IO_TYPE type)
{
    checkCorners(ext, model);
    checkPortCount(ext, msg::mdl::FewModelPorts, model);
    // Here the sources of all corners are checked, whatever the language; a circuit has only its
    // Typ sources checked, and only in SPICE.
    for (const Corner corner : {kTyp, kMax, kMin})
        if (ext.corners[corner])
            checkSourcesInParallel(*ext.corners[corner]);
    // The port rules depend on the type, so a model that gave none is not held to them.
    if (type != IO_TYPE::NotGiven)
        checkReservedPorts(ext, model, type);
}

void ibis::checkExternalCircuit(const EXT& ext, const char* circuit)
{
    checkCorners(ext, circuit);
    checkPortCount(ext, msg::mdl::FewCircuitPorts, circuit);
    if (ext.language != Language::Spice)
        return;
    if (ext.corners[kTyp])
        checkSourcesInParallel(*ext.corners[kTyp]);
    // Names are compared within one corner at a time, so a name that is digital in Min and analog
    // in Max is not reported by this step.
    for (const Corner corner : kCorners)
        if (ext.corners[corner])
            s_checkMixedPort(circuit, *ext.corners[corner], kCornerShortWords[corner]);
}
