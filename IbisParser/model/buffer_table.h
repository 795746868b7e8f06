// The tables that models and submodels both have: I-V tables, the ramp and the waveforms.
#pragma once

#include "IbisParser/model/crv.h"
#include "IbisParser/model/ramp.h"
#include "IbisParser/model/wvfrm.h"

inline namespace ibis {

/// Where the table of a keyword goes, and how messages name it. At most one place is set.
struct BufferTable {
    Key key = Key::NOT_KEY; ///< as numbered in a model
    const char* name = nullptr;
    const char* nameAtEnd = nullptr;
    Owned<CRV>* curve = nullptr;
    Owned<RAMP>* ramp = nullptr;
    List<WVFRM>* waveforms = nullptr;

    explicit operator bool() const { return key != Key::NOT_KEY; }

    // The three steps of its keyword. Where memory ran out at the first, the others do nothing.
    void open(const char* line) const;
    void readLine(const char* line, const char* owner) const;
    void close(const char* owner, IO_TYPE type, const char* ownerKind) const;
};

/// The table that a keyword fills in a model or submodel; empty for any other keyword.
template <class Buffer>
BufferTable tableOf(Buffer& buffer, Key keyword)
{
    const auto curve = [](Key key, const char* name, Owned<CRV>& field) {
        return BufferTable{.key = key, .name = name, .nameAtEnd = name, .curve = &field};
    };
    const auto edge = [](Key key, const char* name, const char* nameAtEnd, List<WVFRM>& list) {
        return BufferTable{.key = key, .name = name, .nameAtEnd = nameAtEnd, .waveforms = &list};
    };

    switch (keyword) {
    case Key::PULLDOWN:
    case Key::SUBMDL_PULLDOWN:
        return curve(Key::PULLDOWN, "Pulldown", buffer.pulldown);
    case Key::PULLUP:
    case Key::SUBMDL_PULLUP:
        return curve(Key::PULLUP, "Pullup", buffer.pullup);
    case Key::GND_CLAMP:
    case Key::SUBMDL_GND_CLAMP:
        return curve(Key::GND_CLAMP, "GND Clamp", buffer.gndClamp);
    case Key::POWER_CLAMP:
    case Key::SUBMDL_POWER_CLAMP:
        return curve(Key::POWER_CLAMP, "POWER Clamp", buffer.powerClamp);
    case Key::RAMP:
    case Key::SUBMDL_RAMP:
        return {.key = Key::RAMP, .ramp = &buffer.ramp};
    case Key::RISING_WAVEFORM:
    case Key::SUBMDL_RISING_WAVEFORM:
        return edge(Key::RISING_WAVEFORM, "Rising Waveform", "Rising", buffer.risingWaveforms);
    case Key::FALLING_WAVEFORM:
    case Key::SUBMDL_FALLING_WAVEFORM:
        return edge(Key::FALLING_WAVEFORM, "Falling Waveform", "Falling", buffer.fallingWaveforms);
    default:
        return {};
    }
}

} // namespace ibis
