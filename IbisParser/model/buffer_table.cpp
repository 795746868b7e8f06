/*
 * Passes the three steps of a table keyword on to the I-V, ramp or waveform code, according to
 * which pointer is set. Open must come first, since it makes the record that the later steps fill
 * and check.
 */
#include "IbisParser/model/buffer_table.h"

void BufferTable::open(const char* line) const
{
    if (curve)
        CRV_New(line, name, curve);
    else if (ramp)
        RAMP_New(line, ramp);
    else if (waveforms)
        WVFRM_New(line, waveforms, name);
}

void BufferTable::readLine(const char* line, const char* owner) const
{
    if (curve && *curve)
        CRV_ReceiveLine(line, curve->get(), name);
    else if (ramp && *ramp)
        RAMP_ReceiveLine(line, ramp->get(), owner);
    else if (waveforms && isWaveformOpen())
        WVFRM_ReceiveLine(line, name);
}

void BufferTable::close(const char* owner, IO_TYPE type, const char* ownerKind) const
{
    // `key` is the model's number for the keyword, so a submodel's clamp meets the same checks as
    // a model's.
    if (curve && *curve)
        CRV_Fini(owner, type, key, curve->get(), nameAtEnd, ownerKind);
    else if (ramp && *ramp)
        RAMP_Fini(ramp->get());
    else if (waveforms)
        WVFRM_Fini(nameAtEnd, WaveformMode::Edge);
}
