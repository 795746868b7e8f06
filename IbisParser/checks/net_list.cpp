#include "IbisParser/checks/net_list.h"

#include "IbisParser/common/errlog.h"
#include "IbisParser/component/cmpnt.h"
#include "IbisParser/model/ext.h"
#include "IbisParser/model/ext_ports.h"

#include <set>
#include <unordered_map>
#include <vector>

namespace {

/// The board beyond a pin may drive it as well as listen to it.
constexpr PortType kPinKind = kAnalogPin | kAnalogDriver | kAnalogReceiver;

/// Ground holds its voltage, so to a converter it is a driven reference.
constexpr PortType kGroundKind = kAnalogReserve | kAnalogReference | kAnalogDriver;

/// What a converter makes of one of its ports.
struct EndKinds {
    PortType own;       ///< the converter's end
    PortType onPort;    ///< the circuit's port of that name
    PortType whenWired; ///< added to the end by a Port_map line
};

constexpr EndKinds kindsOf(Direction direction, Terminal terminal, std::string_view port)
{
    const bool toAnalog = direction == kDigitalToAnalog;
    if (terminal == kDigitalEnd) {
        const PortType role = toAnalog ? kDigitalReceiver : kDigitalDriver;
        return {kDigital | role, kDigital | role, role};
    }
    const PortType role = toAnalog ? kAnalog | kAnalogDriver : kAnalogReceiver;
    if (isGroundPort(port))
        return {kGroundKind | role, kGroundKind | role, role};
    return {role & ~kAnalog, role, role};
}

/// The kind of a port that only its name can tell.
constexpr PortType kindByName(std::string_view port, PortType otherwise)
{
    if (!isReservedDigital(port))
        return otherwise;
    return kReservedDigital | kDigital | (isReceivePort(port) ? kDigitalDriver : kDigitalReceiver);
}

/// Every port of a SPICE circuit is analog; an AMS language keeps the kinds in its own source.
PortType kindByLanguage(const EXT& ext)
{
    return ext.language == Language::Spice ? kAnalog : kAmsUnknown;
}

/// CCALL_gettype, through the index.
PortType declaredKind(const EXT& ext, const char* port, PortType otherwise)
{
    return CCALL_gettype(ext.portTypes.find(port), port, otherwise);
}

/// The kind that a Port_map line brings to its node; 0 for a port that the circuit does not have.
PortType mappedKind(const EXT& ext, const char* port)
{
    if (const PortType declared = declaredKind(ext, port, kAmsUnknown); declared != kAmsUnknown)
        return declared;
    if (ext.ports.find(port))
        return ext.language == Language::Spice ? kAnalog : kindByName(port, kAmsUnknown);
    return ext.digitalPorts.find(port) ? kDigital : 0;
}

/// A new element in front of the list; null after a program bug.
template <class T>
T* addTo(List<T>& list, Place place = Place::current())
{
    if (Owned<T> element = create<T>())
        return &list.prepend(std::move(element));
    bug(msg::circuit::NoMemory, place);
    return nullptr;
}

template <class T>
T* addTo(NamedList<T>& list, const char* name, Place place = Place::current())
{
    T* element = addTo(list, place);
    if (element) {
        element->name = name;
        list.enroll(*element);
    }
    return element;
}

// ---- The ports of an instance

/// The new port; null when the instance has it already, or memory ran out.
CircuitPort* CCALL_PortListAdd(Instance& instance, const char* name, PortType kind)
{
    CircuitPort* port = instance.ports.find(name) ? nullptr : addTo(instance.ports, name);
    if (!port)
        return nullptr;
    if (isGroundPort(name))
        port->kind = kUnknownKind | kAnalogReserve | kAnalog;
    else if (kind == 0 || kind == kAmsUnknown)
        port->kind = kindByName(name, kind == 0 ? kUnknownKind : kind);
    else
        port->kind = kind;
    return port;
}

/// Counts a converter's use of a port, which the Ports need not list.
void CCALL_MODPORT(Instance& instance, const char* name, PortType kind)
{
    if (CircuitPort* port = instance.ports.find(name)) {
        port->kind |= kind;
        ++port->uses;
        if ((kind & kAnalogDriver) && port->analogDrivers++ > 0)
            port->kind |= kAnalogReference;
    } else if (CircuitPort* added = CCALL_PortListAdd(instance, name, 0)) {
        added->kind |= kind;
    }
}

// ---- One call

/// What the calls of one component share.
struct Scope {
    NetList& nets;
    const CMPNT& component;
    NameIndex<const NODE_LIST> declaredNodes;
};

/// Takes one call into the net list. The instance, a converter or a port is missing where memory
/// ran out; what needs it is then left out, with a program bug.
class CallWiring {
public:
    CallWiring(Scope& scope, const CCALL& call, const EXT_CIR& circuit)
        : scope_(scope), call_(call), circuit_(circuit), ext_(*circuit.ext)
    {
    }

    void run()
    {
        addReferencePins();
        CCALL_AddExtPorts();
        if (const EXT_CORNER* typ = ext_.corners[kTyp].get()) {
            for (const EXT_D2A& converter : typ->dToA)
                CCALL_AddA2DPort(converter, converter.line, kDigitalToAnalog);
            for (const EXT_A2D& converter : typ->aToD)
                CCALL_AddA2DPort(converter, converter.line, kAnalogToDigital);
        }
        for (const CCALL_PORTMAP& map : call_.portMaps)
            addPortMap(map);
    }

private:
    /// A place where a converter line names a port.
    struct Mention {
        CalledConverter* converter;
        Terminal terminal;
    };

    using Mentions = std::unordered_map<std::string_view, std::vector<Mention>>;

    void addReferencePins()
    {
        if (!*call_.firstPin)
            return;
        addReferencePin(call_.firstPin, msg::circuit::FirstPinNotForCalls);
        if (*call_.secondPin)
            addReferencePin(call_.secondPin, msg::circuit::SecondPinNotForCalls);
        if (sameText(call_.firstPin, call_.secondPin))
            error(msg::circuit::SamePinTwice, scope_.component.name, call_.line, call_.firstPin);
    }

    /// A reference pin is a node, but only a Port_map line counts as a use of it.
    void addReferencePin(const char* name, Message<"%d %s"> notForCalls)
    {
        const PIN* pin = scope_.component.pins.find(name);
        if (!pin)
            return error(msg::circuit::UnknownPin, scope_.component.name, call_.line, name);
        if (!sameText(pin->model, "CIRCUITCALL"))
            return error(notForCalls, call_.line, name);
        NamedList<Node>& nodes = scope_.nets.nodes;
        if (Node* node = nodes.find(name) ? nodes.find(name) : addTo(nodes, name))
            node->kind |= kPinKind;
    }

    void CCALL_AddExtPorts()
    {
        instance_ = addTo(scope_.nets.instances);
        if (!instance_)
            return;
        instance_->callLine = call_.line;
        instance_->circuitLine = circuit_.line;
        for (const ExtName& port : ext_.ports)
            CCALL_PortListAdd(*instance_, port.name.c_str(),
                              declaredKind(ext_, port.name.c_str(), kindByLanguage(ext_)));
    }

    void CCALL_AddA2DPort(const Converter& written, std::uint64_t line, Direction direction)
    {
        if (!instance_)
            return bug(msg::circuit::InstanceLost, here());
        CalledConverter* converter = addTo(instance_->converters);
        if (converter)
            converter->direction = direction;
        for (const Terminal terminal : kTerminals) {
            const char* port = written.ports()[terminal];
            const EndKinds kinds = kindsOf(direction, terminal, port);
            if (converter)
                converter->ends[terminal] = {.name = port, .line = line, .kind = kinds.own};
            mentions_[direction][port].push_back({converter, terminal});
            CCALL_MODPORT(*instance_, port, kinds.onPort);
        }
    }

    /// The node of a Port_map line; null after a message. A pin hides a declared node of its name.
    Node* useNode(const char* name)
    {
        const bool isPin = scope_.component.pins.find(name) != nullptr;
        if (!isPin && !scope_.declaredNodes.find(name)) {
            error(msg::circuit::UnknownNode, call_.line, name, scope_.component.name);
            return nullptr;
        }
        Node* node = scope_.nets.nodes.find(name);
        if (node)
            ++node->uses;
        else
            node = addTo(scope_.nets.nodes, name);
        if (node)
            node->kind |= isPin ? kPinKind : kUnknownKind;
        return node;
    }

    void addPortMap(const CCALL_PORTMAP& map)
    {
        Node* node = useNode(map.node);
        if (!node)
            return;
        const PortType kind = mappedKind(ext_, map.name);
        if (kind == 0)
            return error(msg::circuit::UnknownPort, call_.line, map.name, circuit_.name);
        if (!mapped_.emplace(map.name, map.node).second)
            return error(msg::circuit::PortConnectedTwice, call_.line, map.name);

        if (CircuitPort* port = instance_ ? instance_->ports.find(map.name) : nullptr) {
            ++port->uses;
            ++node->uses;
        }
        if (Connection* connection = addTo(node->connections)) {
            connection->port = map.name;
            connection->callLine = call_.line;
            connection->kind = kind;
            node->kind |= kind;
            wireConverters(*node, *connection);
        }
    }

    void wireConverters(Node& node, Connection& connection)
    {
        for (const Mentions& mentions : mentions_)
            if (const auto found = mentions.find(connection.port); found != mentions.end())
                for (const Mention& mention : found->second)
                    wireEnd(node, connection, mention);
    }

    void wireEnd(Node& node, Connection& connection, const Mention& mention)
    {
        if (!mention.converter)
            return bug(msg::circuit::EndLost, here());
        // An end is known by its name: where a line has one port twice, both mean the later end.
        auto& ends = mention.converter->ends;
        ConverterEnd& end = *std::ranges::find(
            ends.rbegin(), ends.rend(), std::string_view(connection.port), &ConverterEnd::name);
        if (std::exchange(end.node, &node) == &node)
            return bug(msg::circuit::EndConnectedTwice, here());

        const PortType role =
            kindsOf(mention.converter->direction, mention.terminal, end.name).whenWired;
        end.kind |= role;
        if ((end.kind & kAnalogDriver) && (end.kind & kAnalogReceiver))
            std::printf("DEBUG: A & D at %d %d\n", static_cast<int>(call_.line),
                        static_cast<int>(end.line));
        if (CircuitPort* port = instance_->ports.find(end.name)) {
            port->kind |= connection.kind;
            port->node = &node;
        } else {
            bug(msg::circuit::PortLost, end.name, call_.line, here());
            end.kind |= kUnknownKind;
        }

        connection.ends.push_front(&end);
        connection.kind |= end.kind;
        if (role & kAnalogDriver)
            ++connection.analogDrivers;
        ++node.uses;
    }

    Scope& scope_;
    const CCALL& call_;
    const EXT_CIR& circuit_;
    const EXT& ext_;
    Instance* instance_ = nullptr;
    std::array<Mentions, 2> mentions_;                               ///< by Direction, then port
    std::set<std::pair<std::string_view, std::string_view>> mapped_; ///< port and node
};

} // namespace

void ibis::buildNetList(NetList& nets, const CMPNT& component, const CircuitIndex& circuits)
{
    Scope scope{nets, component};
    for (const NODE_LIST& declared : component.nodes)
        if (declared.name)
            scope.declaredNodes.add(declared.name, declared);

    for (const CCALL& call : component.circuitCalls) {
        const EXT_CIR* circuit = circuits.find(call.circuit);
        if (!circuit)
            error(msg::circuit::UnknownCircuit, call.line, call.circuit, component.name);
        else if (circuit->ext)
            CallWiring(scope, call, *circuit).run();
    }
}

PortType CCALL_gettype(const EXT_PORT_TYPE* types, const char* port, PortType otherwise)
{
    for (const EXT_PORT_TYPE& type : each(types))
        if (sameText(type.name, port))
            return type.kind;
    return otherwise;
}
