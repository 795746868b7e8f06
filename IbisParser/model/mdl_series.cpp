/*
 * Fills the series records of a model, one for the on state and one for the off state.
 * gCurrentSeries points to the record in use: openSwitchState sets it at [On] or [Off], and
 * seriesOf makes the on record if a series keyword comes first. Elements, current tables and
 * MOSFET blocks then go into that record. The pointer outlives a single keyword, so it has to be
 * cleared when a new model starts, as MDL_Init does.
 */
#include "IbisParser/model/mdl_series.h"

#include "IbisParser/common/per_read.h"
#include "IbisParser/common/require.h"
#include "IbisParser/model/mdl_ranges.h"
#include "IbisParser/syntax/shapes.h"

SINFO* gCurrentSeries = nullptr;

namespace {

const PerRead perRead{gCurrentSeries};

struct Element {
    Key key;
    const char* name;
    Owned<RNG> SINFO::* field;
};

constexpr Element kElements[] = {
    {Key::R_SERIES, "R_series", &SINFO::rSeries},
    {Key::L_SERIES, "L_series", &SINFO::lSeries},
    {Key::RL_SERIES, "Rl_series", &SINFO::rlSeries},
    {Key::C_SERIES, "C_series", &SINFO::cSeries},
    {Key::LC_SERIES, "Lc_series", &SINFO::lcSeries},
    {Key::RC_SERIES, "Rc_series", &SINFO::rcSeries},
};

/// The record that a series line goes to, made on demand; null after a message.
SINFO* seriesOf(MDL& model)
{
    if (!isSeries(model.type)) {
        lineError(msg::mdl::OnlyForSeries);
        return nullptr;
    }
    if (!gCurrentSeries) {
        // A plain series model has no states and uses the on record without a message. A series
        // switch should have named its state first, so the assumption is reported.
        if (model.type == IO_TYPE::SeriesSwitch)
            lineError(msg::mdl::AssumingOn);
        SINFO_Alloc(&model.seriesOn);
        gCurrentSeries = model.seriesOn.get();
    }
    return gCurrentSeries;
}

} // namespace

void ibis::openSwitchState(MDL& model, Key keyword, const char* line)
{
    if (model.type != IO_TYPE::SeriesSwitch)
        return lineError(msg::mdl::OnlyForSeriesSwitch);
    // The key is taken to be OFF if it is not ON, so callers must pass one of these two.
    Owned<SINFO>& state = keyword == Key::ON ? model.seriesOn : model.seriesOff;
    SINFO_New(line, &state, keyword == Key::ON ? "[On]" : "[Off]");
    gCurrentSeries = state.get();
}

void ibis::readSeriesElement(MDL& model, Key keyword, const char* line)
{
    const Element* element = findRow(kElements, keyword);
    require(element);
    if (SINFO* series = seriesOf(model))
        s_SetKeywordRange(line, element->name, model, series->*element->field);
}

void ibis::openSeriesTable(MDL& model, Key keyword, const char* line)
{
    SINFO* series = seriesOf(model);
    if (!series)
        return;
    if (keyword == Key::SERIES_CURRENT)
        CRV_New(line, "Series_Current", &series->current);
    else if (SMOS* block = nullptr; SMOS_New(line, &series->mosfets, &block))
        CRV_New(line, "Series_MOSFET", &block->table);
}

void ibis::readSeriesTable(MDL& model, Key keyword, const char* line)
{
    const SINFO* series = seriesOf(model);
    if (!series)
        return;
    if (keyword == Key::SERIES_CURRENT && series->current)
        CRV_ReceiveLine(line, series->current.get(), "Series_Current");
    else if (keyword == Key::SERIES_MOSFET && !series->mosfets.empty())
        SMOS_ReceiveLine(line);
}

void ibis::closeSeriesTable(const MDL& model, Key keyword)
{
    // This reads the pointer directly and does not call seriesOf, since closing must neither
    // create a record nor repeat the message about the model type.
    const SINFO* series = gCurrentSeries;
    if (!series)
        return;
    if (keyword == Key::SERIES_CURRENT && series->current)
        CRV_Fini(model.name, model.type, keyword, series->current.get(), "Series_Current", "Model");
    else if (keyword == Key::SERIES_MOSFET && !series->mosfets.empty())
        SMOS_Fini(&model, keyword);
}
