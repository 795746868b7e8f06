/*
 * Reads the lines of a circuit call and later checks that the circuits called exist.
 * openCircuitCall puts a new record at the front of the list, and the lines that follow fill that
 * head, so a call must be opened before its lines are read. gbCallOpen tells whether the latest
 * opening gave a record. While it is false, readCircuitCallLine drops lines without a message,
 * which keeps them out of an older call.
 */
#include "IbisParser/component/circuit.h"

#include "IbisParser/common/per_read.h"
#include "IbisParser/common/require.h"
#include "IbisParser/model/ext.h"
#include "IbisParser/syntax/shapes.h"

namespace {

bool gbCallOpen = false;
const PerRead perRead{gbCallOpen};

/// A line that names the reference pins of a call.
struct PinLine {
    const char* name;
    int pins;
};

constexpr PinLine kPinLines[] = {{"Signal_pin", 1}, {"Diff_signal_pins", 2}, {"Series_pins", 2}};

void readReferencePins(CCALL& call, const PinLine& form, const Words& items)
{
    for (int item = 1; item <= form.pins; ++item) {
        if (!items[item])
            return lineError(msg::circuit::PinMissing, form.name);
        // Only a form with two pins may move on to secondPin. After a Signal_pin line, the first
        // item of Diff_signal_pins goes to secondPin, and its second is reported as one too many.
        char* field = *call.firstPin && form.pins > 1 ? call.secondPin : call.firstPin;
        if (*field)
            lineError(msg::circuit::TooManyPins, items[item]);
        else
            CMN_SetStr(field, items[item], kMaxPinName, form.name);
    }
    if (const char* surplus = items[form.pins + 1])
        lineError(msg::circuit::SurplusWord, surplus);
}

void addPortMap(CCALL& call, const char* port, const char* node)
{
    Owned<CCALL_PORTMAP> map = create<CCALL_PORTMAP>();
    if (!map)
        return bug(msg::circuit::NoMemory, here());
    CMN_SetStr(map->name, port, kMaxName, "Port_map");
    // The search uses the stored name, after any cut to kMaxName, and so compares what the list
    // would hold.
    if (call.portMaps.find(map->name))
        return lineError(msg::circuit::PortMappedTwice, map->name);
    CMN_SetStr(map->node, node, kMaxNodeName, "Port_map");
    call.portMaps.enroll(call.portMaps.prepend(std::move(map)));
}

} // namespace

int CCALL_ParseLine(const char* text, List<CCALL>* calls)
{
    require(text && calls && !calls->empty());
    const Words items(text);
    if (!items) {
        bug(msg::circuit::NoMemory, here());
    } else if (const PinLine* form = findRow(kPinLines, items[0])) {
        readReferencePins(*calls->head(), *form, items);
    } else if (!items.is(0, "Port_map")) {
        lineError(msg::circuit::UnknownLine, items.empty() ? "" : items[0]);
        return 0;
    } else if (items.size() < 3) {
        lineError(msg::circuit::PortMapIncomplete);
        return 0;
    } else {
        addPortMap(*calls->head(), items[1], items[2]);
    }
    // Also reached after messages about pins or a repeated port, and when memory ran out; 0 is
    // kept for an unknown line and an incomplete Port_map.
    return 1;
}

void CCALL_checkExtCircuitExist(const CCALL* calls, const EXT_CIR* circuits)
{
    // Built once, so that the list of circuits is not walked again for each call.
    const NameIndex byName(circuits, &EXT_CIR::name);
    for (const CCALL& call : each(calls))
        if (!byName.find(call.circuit))
            error(msg::circuit::CircuitNotFound, call.line, call.circuit);
}

void TestCcallErrors() {}

void ibis::openCircuitCall(List<CCALL>& calls, const char* circuit)
{
    Owned<CCALL> call = create<CCALL>();
    // Set before the test for null, so that a failed creation also closes the call before it.
    gbCallOpen = call != nullptr;
    if (!call)
        return lineError(msg::cmpnt::CannotCreateCircuitCall);
    CMN_SetKeywordStr(call->circuit, circuit, kMaxName, "Circuit Call");
    // Kept for CCALL_checkExtCircuitExist, which goes through the whole list and reports this line
    // instead of the current one.
    call->line = PARSE_GetLineNum();
    calls.prepend(std::move(call));
}

void ibis::readCircuitCallLine(List<CCALL>& calls, const char* text)
{
    if (gbCallOpen)
        CCALL_ParseLine(text, &calls);
}
