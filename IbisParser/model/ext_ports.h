// The port names that IBIS reserves. A digital one is named from the side of the buffer's logic:
// D_drive, D_enable and D_switch lead into the circuit, and D_receive comes out of it.
#pragma once

#include <algorithm>
#include <string_view>

inline namespace ibis {

inline constexpr const char* ANALOG_PORTS[] = {
    "A_puref", "A_pcref", "A_pdref", "A_gcref",      "A_signal",     "A_extref",
    "A_gnd",   "A_pos",   "A_neg",   "A_signal_pos", "A_signal_neg",
};

inline constexpr const char* DIGITAL_PORTS[] = {"D_drive", "D_enable", "D_receive", "D_switch"};

constexpr bool isReservedAnalog(std::string_view port)
{
    return std::ranges::count(ANALOG_PORTS, port) != 0;
}

constexpr bool isReservedDigital(std::string_view port)
{
    return std::ranges::count(DIGITAL_PORTS, port) != 0;
}

constexpr bool isReservedPort(std::string_view port)
{
    return isReservedAnalog(port) || isReservedDigital(port);
}

/// The simulator's own ground, which every circuit has without listing it.
constexpr bool isGroundPort(std::string_view port)
{
    return port == "A_gnd";
}

constexpr bool isSwitchPort(std::string_view port)
{
    return port == "D_switch";
}

constexpr bool isReceivePort(std::string_view port)
{
    return port == "D_receive";
}

/// D_drive, D_enable and D_switch.
constexpr bool isControlPort(std::string_view port)
{
    return isReservedDigital(port) && !isReceivePort(port);
}

} // namespace ibis
