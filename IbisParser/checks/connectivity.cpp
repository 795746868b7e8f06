#include "IbisParser/checks/connectivity.h"

#include "IbisParser/common/errlog.h"
#include "IbisParser/common/require.h"
#include "IbisParser/component/cmpnt.h"
#include "IbisParser/model/ext.h"

#include <list>
#include <span>
#include <string>
#include <unordered_map>

namespace {

constexpr PortType kAnyDigital = kDigital | kDigitalDriver | kDigitalReceiver;
constexpr PortType kAnyAnalog =
    kAnalogReserve | kAnalogReference | kAnalog | kAnalogPin | kAnalogDriver | kAnalogReceiver;
constexpr PortType kAnyKind = 0xFFFF;

/// What a port is, without what it does.
constexpr PortType kDomains = kUnknownKind | kDigital | kAnalog;

/// What fixes the voltage of a node.
constexpr PortType kVoltageSources = kAnalogReserve | kAnalogReference | kAnalogDriver;

// Who may talk and listen on a net. An AMS port may do either.
constexpr PortType kDigitalRoles = kDigitalDriver | kDigitalReceiver | kAmsUnknown;
constexpr PortType kAnalogRoles = kAnalogDriver | kAnalogReceiver | kAmsUnknown;
constexpr PortType kPossibleDrivers = kDigitalDriver | kAnalogDriver | kAmsUnknown;

// ---- Texts

struct KindWord {
    PortType bit;
    const char* word;
};

constexpr KindWord kKindWords[] = {
    {kAmsUnknown, "AMS_UNKNOWN "},
    {kDigital, "DIGITAL "},
    {kDigitalDriver, "DIGITAL_DRIVER "},
    {kDigitalReceiver, "DIGITAL_RECEIVER "},
    {kAnalogReserve, "ANALOG_RESERVE "},
    {kAnalogReference, "ANALOG_REFERENCE "},
    {kAnalog, "ANALOG "},
    {kAnalogPin, "ANALOG_PIN "},
    {kAnalogDriver, "ANALOG_DRIVER "},
    {kAnalogReceiver, "ANALOG_RECEIVER"},
};

/// Worth saying only when there is nothing else to say.
constexpr KindWord kVagueWords[] = {{kNotConnected, "NC "}, {kUnknownKind, "UNKNOWN "}};

std::string wordsOf(PortType kind, std::span<const KindWord> words)
{
    std::string text;
    for (const auto& [bit, word] : words)
        if (kind & bit)
            text += word;
    return text;
}

std::string kindText(PortType kind)
{
    const std::string text = wordsOf(kind, kKindWords);
    return text.empty() ? wordsOf(kind, kVagueWords) : text;
}

std::string portText(const Node& node, PortType mask)
{
    std::string text;
    for (const Connection& connection : node.connections) {
        const auto addLine = [&](const std::string& converterLine, PortType kind) {
            if (kind & mask)
                text += "\n        [CCALL] Line " + std::to_string(connection.callLine) +
                        " Node <" + node.name + ">, Conflicting port = " + converterLine +
                        "Port <" + connection.port + "> = " + kindText(kind & mask);
        };
        if (connection.ends.empty())
            addLine("", connection.kind);
        for (const ConverterEnd* end : connection.ends)
            addLine("Line <" + std::to_string(end->line) + "> ", end->kind);
    }
    return text;
}

const char* nodeName(const ConverterEnd& end)
{
    return end.node ? end.node->name : "";
}

// ---- Inside each instance

/// Two ends on one port are one net; with two drivers on it, that net is a reference.
void joinEnds(ConverterEnd& one, ConverterEnd& other)
{
    if (one.kind & other.kind & kAnalogDriver)
        one.kind |= kAnalogReference;
    one.kind = other.kind = one.kind | other.kind;
}

/// Joins each converter to the later ones that share its digital port, or that are in series with
/// it: the first analog port of one is the second of the other.
void joinConverters(Instance& instance)
{
    constexpr Terminal kJoinedTo[] = {kDigitalEnd, kSecondAnalogEnd, kFirstAnalogEnd};

    // By Terminal, then port: the ends of the converters whose turn is still to come.
    std::array<std::unordered_map<std::string_view, std::list<ConverterEnd*>>, 3> later;
    for (CalledConverter& converter : instance.converters)
        for (const Terminal terminal : kTerminals)
            later[terminal][converter.ends[terminal].name].push_back(&converter.ends[terminal]);

    for (CalledConverter& converter : instance.converters) {
        for (const Terminal terminal : kTerminals)
            later[terminal][converter.ends[terminal].name].pop_front();
        for (const Terminal terminal : kTerminals)
            for (ConverterEnd* other : later[kJoinedTo[terminal]][converter.ends[terminal].name])
                joinEnds(converter.ends[terminal], *other);
    }
}

/// An A_to_D between two references has nothing to measure.
void checkAToDInputs(const Instance& instance)
{
    for (const CalledConverter& converter : instance.converters) {
        const auto& [digital, first, second] = converter.ends;
        if (converter.direction == kAnalogToDigital &&
            (first.kind & second.kind & kAnalogReference))
            error(msg::circuit::A2DBetweenReferences, instance.callLine, digital.line, first.name,
                  nodeName(first), second.name, nodeName(second));
    }
}

/// A port with a wired converter on it is judged with its node instead.
void checkInternalPorts(const Instance& instance)
{
    for (const CircuitPort& port : instance.ports) {
        if (port.node)
            continue;
        // The simulator itself connects the ground and the reserved digital ports.
        if (port.uses < 2 && !(port.kind & (kAnalogReserve | kReservedDigital)))
            error(msg::circuit::FloatingPort, instance.callLine, instance.circuitLine, port.name,
                  kindText(port.kind));
        if ((port.kind & kDigital) && (port.kind & kAnalog))
            error(msg::circuit::MixedPort, port.name, instance.circuitLine);
    }
}

// ---- Each node

void checkUses(const Node& node, const char* component)
{
    if (node.kind & kAnalogPin) {
        if (node.uses == 0)
            error(msg::circuit::FloatingPin, component, node.name);
    } else if (node.uses == 1) {
        error(msg::circuit::FloatingNode, component, node.name, portText(node, kDomains));
    } else if (node.uses == 0) {
        warning(msg::circuit::UnusedNode, component, node.name, portText(node, kDomains));
    }
}

void gatherConverterKinds(Node& node)
{
    int analogDrivers = 0;
    for (const Connection& connection : node.connections) {
        analogDrivers += connection.analogDrivers;
        for (const ConverterEnd* end : connection.ends)
            node.kind |= end->kind;
    }
    if (analogDrivers > 1)
        node.kind |= kAnalogReference;
}

/// A net that has these roles, and no other of its domain, lacks a partner. Where an AMS port
/// might be that partner, it is only a warning.
struct LoneRole {
    PortType roles;
    Level level;
    Message<"%s %s %s"> message;
};

constexpr LoneRole kLoneDigitalRoles[] = {
    {kDigitalReceiver, error, msg::circuit::NoDigitalDriver},
    {kDigitalReceiver | kAmsUnknown, warning, msg::circuit::NoObviousDigitalDriver},
    {kDigitalDriver, error, msg::circuit::NoDigitalReceiver},
    {kDigitalDriver | kAmsUnknown, warning, msg::circuit::NoObviousDigitalReceiver},
};

constexpr LoneRole kLoneAnalogRoles[] = {
    {kAnalogReceiver, error, msg::circuit::NoAnalogDriver},
    {kAnalogReceiver | kAmsUnknown, warning, msg::circuit::NoObviousAnalogDriver},
    {kAnalogDriver, error, msg::circuit::NoAnalogReceiver},
    {kAnalogDriver | kAmsUnknown, warning, msg::circuit::NoObviousAnalogReceiver},
};

void checkRoles(const Node& node, const char* component, PortType domain,
                std::span<const LoneRole> rules)
{
    for (const LoneRole& rule : rules)
        if ((node.kind & domain) == rule.roles)
            rule.level(rule.message, component, node.name, portText(node, kAnyKind));
}

/// Only Port_type lines tell which way the analog ports of a circuit face.
void checkAnalogRoles(const Node& node, const char* component)
{
    if ((node.kind & kPossibleDrivers) == kAmsUnknown)
        error(msg::circuit::NoDriver, component, node.name, portText(node, kAnyKind));
    else
        checkRoles(node, component, kAnalogRoles, kLoneAnalogRoles);
}

void checkKinds(const Node& node, const char* component)
{
    const bool isDigital = (node.kind & kAnyDigital) != 0;
    if (isDigital && (node.kind & kAnyAnalog))
        error(msg::circuit::MixedNode, component, node.name,
              portText(node, kAnyDigital | kAnyAnalog));
    checkRoles(node, component, kDigitalRoles, kLoneDigitalRoles);
    if (gbEtcFlag)
        checkAnalogRoles(node, component);
    if (isDigital && (node.kind & kAnalogPin))
        error(msg::circuit::DigitalPin, component, node.name,
              portText(node, kAnyDigital | kAnalogPin));
}

// ---- Across instances, once every node has its kind

bool isOnReference(const ConverterEnd& end)
{
    return end.node && (end.node->kind & kAnalogReference);
}

/// A D_to_A between two references would fight them both.
void CCALL_check_ccall(const Instance& instance)
{
    for (const CalledConverter& converter : instance.converters) {
        const auto& [digital, first, second] = converter.ends;
        if (converter.direction == kDigitalToAnalog && isOnReference(first) &&
            isOnReference(second))
            error(msg::circuit::D2ABetweenReferences, instance.callLine, digital.line, first.name,
                  nodeName(first), second.name, nodeName(second),
                  portText(*first.node, kVoltageSources), portText(*second.node, kVoltageSources));
    }
}

} // namespace

void CCALL_checkPortNode(const CMPNT* component, const EXT_CIR* circuits)
{
    require(component);
    CCALL_checkPortNode(*component, CircuitIndex(circuits, &EXT_CIR::name));
}

void CCALL_checkPortNode(const CMPNT& component, const CircuitIndex& circuits)
{
    if (component.circuitCalls.empty())
        return;
    NetList nets;
    buildNetList(nets, component, circuits);

    for (Instance& instance : nets.instances) {
        joinConverters(instance);
        checkAToDInputs(instance);
    }
    for (const Instance& instance : nets.instances)
        checkInternalPorts(instance);
    for (Node& node : nets.nodes) {
        checkUses(node, component.name);
        gatherConverterKinds(node);
        checkKinds(node, component.name);
    }
    for (const Instance& instance : nets.instances)
        CCALL_check_ccall(instance);
}

const char* CCALL_etype(PortType kind)
{
    static std::string text;
    text = kindText(kind);
    return text.c_str();
}

const char* CCALL_conflicting_ports(const Node* node, PortType mask)
{
    static std::string text;
    text = node ? portText(*node, mask) : "";
    return text.c_str();
}
