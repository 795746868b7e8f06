// The sub-parameter lines that external models and external circuits share.

#include "IbisParser/common/require.h"
#include "IbisParser/model/ext.h"
#include "IbisParser/model/ext_ports.h"
#include "IbisParser/syntax/shapes.h"

// Nonzero lets Port_type lines through; at the initial 0, readPortType refuses them. It stands
// outside the unnamed namespace, so other files can set it.
int gbEtcFlag = 0;

namespace {

// One split line and its target, as the readers of the sub-parameters get them. It only refers to
// the words and the record, which s_SetExtMdlSubParms holds during the call.
struct Line {
    const Words& items;
    EXT& ext;
    bool inCircuit;

    /// The items after the name of the sub-parameter.
    std::span<const char* const> values() const { return {items.begin() + 1, items.end()}; }
};

/// A new record with a copy of the name; null after a program bug.
template <class T>
Owned<T> createNamed(const char* name, Place place = Place::current())
{
    // A failed allocation and a failed copy of the name end the same way, so a caller never gets a
    // record without its name.
    if (Owned<T> record = create<T>(); record && record->name.assign(name))
        return record;
    bug(msg::mdl::NoMemory, place);
    return nullptr;
}

// ---- Language name

constexpr Choice<Language> extlanguage_subs[] = {
    {"SPICE", Language::Spice},         {"VHDL-AMS", Language::VhdlAms},
    {"VHDL-A(MS)", Language::Spice},    {"Verilog-AMS", Language::VerilogAms},
    {"Verilog-A(MS)", Language::Spice},
};

// The first valid language stays: a second Language line is reported and changes nothing. An
// unknown name leaves NotGiven, so a later line can still set it. The two names with (MS) yield
// Spice, so cornerOf accepts converter lines for them as it does for SPICE.
void readLanguage(const Line& line)
{
    if (line.ext.language != Language::NotGiven)
        lineError(msg::mdl::DuplicateLanguage);
    else if (line.values().empty())
        lineError(msg::mdl::WrongItemCount, line.items.size(), "Language", 2);
    else if (const auto* row = findRow(extlanguage_subs, line.items[1]))
        line.ext.language = row->value;
    else
        lineError(msg::mdl::InvalidSettingTry, "Language", line.items[1],
                  "SPICE, VHDL-AMS, VHDL-A(MS), Verilog-AMS, Verilog-A(MS)");
}

// ---- Corner corner file circuit

struct CornerName {
    const char* name;
    Corner value;
    Message<> duplicate;
};

// The value of a row is also the index into the corners of the EXT.
constexpr CornerName extcorner_subs[] = {
    {"Typ", kTyp, msg::mdl::DuplicateTypCorner},
    {"Min", kMin, msg::mdl::DuplicateMinCorner},
    {"Max", kMax, msg::mdl::DuplicateMaxCorner},
};

/// Null after a program bug.
Owned<EXT_CORNER> createCorner(std::string_view file, std::string_view circuit)
{
    Owned<EXT_CORNER> corner = create<EXT_CORNER>();
    if (corner && corner->file.assign(file) && corner->circuit.assign(circuit))
        return corner;
    bug(msg::mdl::NoMemory, here());
    return nullptr;
}

// Takes the corner, its file and its circuit. A missing language is reported but the corner is
// still stored, so a Language line further down finds a usable corner.
void readCorner(const Line& line)
{
    const auto values = line.values();
    if (values.size() < 3)
        return lineError(msg::mdl::WrongItemCount, values.size(), "Corner", 3);
    if (line.ext.language == Language::NotGiven)
        lineError(msg::mdl::LanguageMissing);

    const CornerName* row = findRow(extcorner_subs, values[0]);
    if (!row)
        lineError(msg::mdl::InvalidSettingTry, "Corner", values[0], "Typ,Min,Max");
    else if (line.ext.corners[row->value])
        lineError(row->duplicate);
    else
        line.ext.corners[row->value] = createCorner(values[1], values[2]);
}

// ---- Ports name ...   and   Parameters name ...

/// D_switch controls a series switch, which neither drives nor receives.
void checkSwitchAgainstBuffer(const NamedList<ExtName>& ports, const char* name)
{
    const auto isListedBufferPort = [&ports](const char* port) {
        return !isSwitchPort(port) && ports.find(port);
    };
    // The name is already in the list here, so each branch looks only for the other kind. For
    // "Ports D_drive D_switch" the second name ends in this branch; for "Ports D_switch D_drive"
    // it ends in the other.
    if (isSwitchPort(name)) {
        if (std::ranges::any_of(DIGITAL_PORTS, isListedBufferPort))
            lineError(msg::mdl::SwitchAfterDriverPort);
    } else if (isReservedDigital(name) && ports.find("D_switch")) {
        lineError(msg::mdl::DriverPortAfterSwitch, name);
    }
}

// Serves Ports lines, with digital false, and the converter lines of a circuit, with digital true.
// The two kinds go to separate lists, and the switch check looks only in the list that the port
// joined.
void s_MDL_AddPort(EXT& ext, const char* name, bool digital)
{
    // This depends on an earlier Language line: while the language is NotGiven, D_drive in a Ports
    // line raises no message here. A port that is reported still joins the list, but skips the
    // switch check.
    const bool needsConverter =
        !digital && ext.language == Language::Spice && isReservedDigital(name);
    if (needsConverter)
        lineError(msg::mdl::DigitalPortInSpice, name);

    Owned<ExtName> port = createNamed<ExtName>(name);
    if (!port)
        return;
    NamedList<ExtName>& ports = digital ? ext.digitalPorts : ext.ports;
    ports.enroll(ports.prepend(std::move(port)));
    if (!needsConverter)
        checkSwitchAgainstBuffer(ports, name);
}

void readPorts(const Line& line)
{
    for (const char* name : line.values())
        s_MDL_AddPort(line.ext, name, false);
}

void readParameters(const Line& line)
{
    for (const char* name : line.values())
        if (Owned<ExtName> parameter = createNamed<ExtName>(name))
            line.ext.parameters.append(std::move(parameter));
}

// ---- Port_type port class

constexpr Choice<PortType> kPortClasses[] = {
    {"DIGITAL_BI", kDigitalDriver | kDigitalReceiver},
    {"DIGITAL_DRIVER", kDigitalDriver},
    {"DIGITAL_RECEIVER", kDigitalReceiver},
    {"ANALOG_BI", kAnalogDriver | kAnalogReceiver},
    {"ANALOG_DRIVER", kAnalogDriver},
    {"ANALOG_RECEIVER", kAnalogReceiver},
};

void readPortType(const Line& line)
{
    if (!gbEtcFlag)
        return lineError(msg::mdl::PortTypeNotAllowed);
    if (line.items.size() != 3)
        return lineError(msg::mdl::WrongPortTypeItemCount);
    if (Owned<EXT_PORT_TYPE> type = createNamed<EXT_PORT_TYPE>(line.items[1])) {
        const auto* row = findRow(kPortClasses, line.items[2]);
        // A class outside the table is kept as kAmsUnknown, without a message here.
        type->kind = row ? row->value : kAmsUnknown;
        line.ext.portTypes.enroll(line.ext.portTypes.prepend(std::move(type)));
    }
}

// ---- D_to_A digital port1 port2 vlow vhigh trise tfall [corner]
//      A_to_D digital port1 port2 vlow vhigh [corner]

enum ConverterItem : int { kDigitalPort = 1, kPort1, kPort2, kVlow, kVhigh, kTrise, kTfall };

struct ConverterForm {
    const char* name;
    // The index of the optional corner word, and so also the word count of a line without one: 8
    // for D_to_A, 6 for A_to_D.
    int cornerItem;
    Message<> beforeLanguage;
    Message<> needsSpice;
    Message<> needsTypCorner;
};

constexpr ConverterForm kDToA{"D_to_A", kTfall + 1, msg::mdl::D2ABeforeLanguage,
                              msg::mdl::D2ANeedsSpice, msg::mdl::D2ANeedsTypCorner};
constexpr ConverterForm kAToD{"A_to_D", kVhigh + 1, msg::mdl::A2DBeforeLanguage,
                              msg::mdl::A2DNeedsSpice, msg::mdl::A2DNeedsTypCorner};

/// A corner without a Corner line of its own uses the circuit of the typical one.
EXT_CORNER* useCorner(EXT& ext, Corner corner, Message<> needsTypCorner)
{
    // Only the file and circuit are copied, not the converters of the typical corner. The copy
    // fills the slot, so a Corner line for the same corner has to come before its first converter
    // line, or readCorner reports a duplicate.
    const EXT_CORNER* typ = ext.corners[kTyp].get();
    if (!ext.corners[corner] && typ)
        ext.corners[corner] = createCorner(typ->file, typ->circuit);
    else if (!ext.corners[corner])
        lineError(needsTypCorner);
    return ext.corners[corner].get();
}

/// The corner that a converter line is for; null after a message.
EXT_CORNER* cornerOf(const Line& line, const ConverterForm& form)
{
    const int count = line.items.size();
    // The word count is checked only further down, so the corner word is read only if it exists. A
    // D_to_A line of 8 words means Typ, one of 9 names its corner in items[8], and other counts
    // are refused.
    const char* name = count > form.cornerItem ? line.items[form.cornerItem] : "Typ";
    if (line.ext.language == Language::NotGiven)
        lineError(form.beforeLanguage);
    else if (line.ext.language != Language::Spice)
        lineError(form.needsSpice);
    else if (count != form.cornerItem && count != form.cornerItem + 1)
        lineError(msg::mdl::WrongItemCount, count, form.name, form.cornerItem + 1);
    else if (const CornerName* row = findRow(extcorner_subs, name))
        return useCorner(line.ext, row->value, form.needsTypCorner);
    else
        lineError(msg::mdl::InvalidValue, "Corner", name);
    return nullptr;
}

/// An entry with the three ports of the line; null after a message.
template <class Entry>
Owned<Entry> createConverter(const Line& line)
{
    const Words& items = line.items;
    // The analog ports must already be listed, so the Ports line has to come before the
    // converters. The word count was checked in cornerOf, which has to run first.
    for (const char* port : {items[kPort1], items[kPort2]}) {
        if (!isGroundPort(port) && !line.ext.ports.find(port)) {
            lineError(msg::mdl::UnknownAnalogPort, port);
            return nullptr;
        }
    }
    Owned<Entry> entry = create<Entry>();
    if (!entry || !entry->digital.assign(items[kDigitalPort]) ||
        !entry->port1.assign(items[kPort1]) || !entry->port2.assign(items[kPort2])) {
        bug(msg::mdl::NoMemory, here());
        return nullptr;
    }
    entry->line = PARSE_GetLineNum();
    return entry;
}

void s_CheckPort(const char* analogPort)
{
    if (isReservedDigital(analogPort))
        lineError(msg::mdl::DigitalPortAsAnalog, analogPort);
}

void checkAnalogPorts(const Words& items)
{
    s_CheckPort(items[kPort1]);
    s_CheckPort(items[kPort2]);
}

/// A circuit declares its digital ports by using them, under names of its own if it likes.
void declareDigitalPort(const Line& line)
{
    const char* name = line.items[kDigitalPort];
    if (isReservedAnalog(name))
        lineError(msg::mdl::AnalogPortAsDigital, name);
    checkAnalogPorts(line.items);

    // A reserved name takes the path that also checks D_switch against the buffer ports; a name of
    // the circuit's own needs no such check.
    if (isReservedPort(name))
        s_MDL_AddPort(line.ext, name, true);
    else if (Owned<ExtName> port = createNamed<ExtName>(name))
        line.ext.digitalPorts.enroll(line.ext.digitalPorts.append(std::move(port)));
}

bool readValue(const char* item, const char* name, double& value)
{
    const bool read = CMN_Get_Value(item, &value) == NUMBER_READ;
    if (!read)
        lineError(msg::mdl::InvalidValue, name, item);
    return read;
}

bool readLevels(const Words& items, Converter& entry)
{
    // The low level is read into a variable first, because && would skip the second read after a
    // failure. A line with two bad levels gets two messages.
    const bool lowRead = readValue(items[kVlow], "vlow", entry.vlow);
    return readValue(items[kVhigh], "vhigh", entry.vhigh) && lowRead;
}

void s_MDL_Add_D2A(const Line& line)
{
    // Whatever made the corner or the entry null has been reported by then, so the line ends
    // without another message.
    EXT_CORNER* corner = cornerOf(line, kDToA);
    Owned<EXT_D2A> entry = corner ? createConverter<EXT_D2A>(line) : nullptr;
    if (!entry)
        return;

    const Words& items = line.items;
    const char* digital = items[kDigitalPort];
    // A circuit may use digital names of its own, so only D_receive is refused there. A model must
    // use one of the three control ports.
    if (line.inCircuit ? isReceivePort(digital) : !isControlPort(digital))
        lineError(msg::mdl::IllegalD2APort, digital);
    if (line.inCircuit)
        declareDigitalPort(line);

    // From here on a problem is reported but does not drop the entry, which still joins its corner
    // at the end.
    readLevels(items, *entry);
    readValue(items[kTrise], "trise", entry->trise);
    readValue(items[kTfall], "tfall", entry->tfall);
    if (entry->trise <= 0)
        lineError(msg::mdl::RiseTimeNotPositive, items[kTrise]);
    if (entry->tfall <= 0)
        lineError(msg::mdl::FallTimeNotPositive, items[kTfall]);
    // Equal levels are refused too: vlow 0 with vhigh 0 is reported here, while an A_to_D line may
    // have them.
    if (entry->vlow >= entry->vhigh)
        lineError(msg::mdl::D2ALevelsReversed, items[kVlow], items[kVhigh]);
    checkAnalogPorts(items);
    corner->dToA.prepend(std::move(entry));
}

void s_MDL_Add_A2D(const Line& line)
{
    EXT_CORNER* corner = cornerOf(line, kAToD);
    Owned<EXT_A2D> entry = corner ? createConverter<EXT_A2D>(line) : nullptr;
    if (!entry)
        return;

    const Words& items = line.items;
    const char* digital = items[kDigitalPort];
    // The direction is the reverse of D_to_A: a model may use only D_receive, and a circuit any
    // name but the control ports. A circuit's port is declared before the levels are read, so it
    // stays even if the entry is dropped below.
    if (line.inCircuit) {
        declareDigitalPort(line);
        if (isControlPort(digital))
            lineError(msg::mdl::IllegalCircuitA2DPort, digital);
    } else if (!isReceivePort(digital)) {
        lineError(msg::mdl::IllegalModelA2DPort, digital);
    }

    // Entries with unreadable or reversed levels are dropped before they reach the list and the
    // index. Levels of 0.8 and 2.0 pass; 2.0 and 0.8 do not.
    if (!readLevels(items, *entry))
        return;
    // Equal levels are a comparator with one threshold.
    if (entry->vlow > entry->vhigh)
        return lineError(msg::mdl::A2DLevelsReversed, items[kVlow], items[kVhigh]);
    checkAnalogPorts(items);
    // The move empties the local pointer, so the index gets the entry through the reference that
    // prepend returns. Each corner has its own index: D_receive once in Typ and once in Min is
    // fine, but twice in Typ is reported, with both entries left in the list.
    EXT_A2D& added = corner->aToD.prepend(std::move(entry));
    if (corner->aToDByDigitalPort.add(added.digital, added) > 0)
        lineError(msg::mdl::DigitalPortReused, digital);
}

struct SubParameter {
    const char* name;
    void (*read)(const Line&);
};

// Models and circuits share this table; only the two converter readers look at inCircuit.
constexpr SubParameter extmodel_subs[] = {
    {"Language", readLanguage},  {"Corner", readCorner},    {"Ports", readPorts},
    {"D_to_A", s_MDL_Add_D2A},   {"A_to_D", s_MDL_Add_A2D}, {"Parameters", readParameters},
    {"Port_type", readPortType},
};

} // namespace

// The first word of the line picks the reader. What earlier lines left in the record decides how
// later ones are judged, so Language, Corner and Ports belong before the converters. Neither
// pointer may be null.
void s_SetExtMdlSubParms(const char* text, EXT* ext, int isCircuit)
{
    require(text && ext);
    const Words items(text);
    if (!items)
        lineBug(msg::mdl::CannotSplit, "External Model Sub-Parameter", here());
    else if (const SubParameter* sub = findRow(extmodel_subs, items[0]))
        sub->read({items, *ext, isCircuit != 0});
    else
        lineError(msg::mdl::InvalidSetting, "[External Model] subparameter",
                  items.empty() ? "" : items[0]);
}
