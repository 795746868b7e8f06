// The net list of a component: what its [Circuit Call] sections wire together.
//
// Each call is an Instance, with a CircuitPort for every port of its circuit and a CalledConverter
// for every D_to_A and A_to_D line. Each pin or declared node in use is a Node. A Port_map line is
// a Connection of its node, and leads on to every ConverterEnd that lies on the mapped port.
//
// Every part carries kind bits, and a node gathers those of all that is wired to it. The names are
// borrowed from the records of the file, and every list holds its newest element first.
#pragma once

#include "IbisParser/common/list.h"
#include "IbisParser/syntax/connectivity_check.h"
#include "IbisParser/syntax/port_type.h"

#include <array>
#include <cstdint>
#include <forward_list>

struct EXT_PORT_TYPE;

inline namespace ibis {

struct Node;

enum Direction : std::size_t { kAnalogToDigital, kDigitalToAnalog };

/// The three ports of a converter line.
enum Terminal : std::size_t { kDigitalEnd, kFirstAnalogEnd, kSecondAnalogEnd };

inline constexpr Terminal kTerminals[] = {kDigitalEnd, kFirstAnalogEnd, kSecondAnalogEnd};

struct ConverterEnd {
    const char* name = "";
    Node* node = nullptr; ///< null until a Port_map line connects it
    std::uint64_t line = 0;
    PortType kind = 0;
};

/// A converter of a circuit's Typ corner, as one call has it.
struct CalledConverter {
    std::array<ConverterEnd, 3> ends; ///< by Terminal
    Direction direction = kAnalogToDigital;
    CalledConverter* next = nullptr;
};

/// A name among the Ports or on a converter line of a circuit, as one call has it.
struct CircuitPort {
    const char* name = "";
    int uses = 1;
    int analogDrivers = 0;
    PortType kind = 0;
    const Node* node = nullptr; ///< set where a converter on the port is wired to a node
    CircuitPort* next = nullptr;
};

/// One call of a circuit.
struct Instance {
    std::uint64_t callLine = 0;
    std::uint64_t circuitLine = 0;
    NamedList<CircuitPort> ports;
    List<CalledConverter> converters;
    Instance* next = nullptr;
};

/// One Port_map line, seen from its node.
struct Connection {
    const char* port = "";
    std::uint64_t callLine = 0;
    int analogDrivers = 0;
    PortType kind = 0;
    std::forward_list<const ConverterEnd*> ends;
    Connection* next = nullptr;
};

/// A pin or a declared node that some call uses.
struct Node {
    const char* name = "";
    int uses = 0;
    PortType kind = kNotConnected;
    List<Connection> connections;
    Node* next = nullptr;
};

struct NetList {
    NamedList<Node> nodes;
    List<Instance> instances;
};

/// Takes in the calls of a component, and reports the names in them that lead nowhere.
void buildNetList(NetList& nets, const CMPNT& component, const CircuitIndex& circuits);

} // namespace ibis

/// The kind that the first Port_type line of that name gives the port, else `otherwise`.
PortType CCALL_gettype(const EXT_PORT_TYPE* types, const char* port, PortType otherwise);
