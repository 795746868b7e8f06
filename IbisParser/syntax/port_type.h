// What is known of a port of an external circuit, or of a node that ports are wired to.
#pragma once

/// A set of kind bits. A node gathers the bits of all that is connected to it.
using PortType = unsigned;

inline namespace ibis {

inline constexpr PortType kNotConnected = 0x1; ///< every node starts with it
inline constexpr PortType kUnknownKind = 0x2;
inline constexpr PortType kDigital = 0x4;
inline constexpr PortType kDigitalDriver = 0x8;
inline constexpr PortType kDigitalReceiver = 0x10;
inline constexpr PortType kAnalogReserve = 0x20;   ///< A_gnd, which needs no wiring
inline constexpr PortType kAnalogReference = 0x40; ///< a reference, or driven more than once
inline constexpr PortType kAnalog = 0x80;
inline constexpr PortType kAnalogPin = 0x100;
inline constexpr PortType kAnalogDriver = 0x200;
inline constexpr PortType kReservedDigital = 0x400; ///< D_drive, D_enable, D_receive or D_switch
inline constexpr PortType kAmsUnknown = 0x800;      ///< only the AMS source says what the port is
inline constexpr PortType kAnalogReceiver = 0x1000;

} // namespace ibis
