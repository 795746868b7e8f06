/*
 * Creates the record of series elements for one state of a model and checks that its elements make
 * sense together. SINFO_Test expects a record that has been filled, and it only reports.
 */
#include "IbisParser/model/sinfo.h"

#include "IbisParser/common/require.h"
#include "IbisParser/syntax/shapes.h"

namespace {

constexpr BareKeywordMessages kKeywordLine{
    .noMemory = msg::sinfo::NoMemory,
    .noBracket = msg::sinfo::ShouldNotBeHere,
    .cannotSplit = msg::sinfo::CannotSplit,
    .itemCount = msg::sinfo::WrongItemCount,
};

} // namespace

// Gives 1 when the record exists and 0 when memory ran out.
int SINFO_Alloc(Owned<SINFO>* series)
{
    require(series);
    *series = create<SINFO>();
    if (!*series)
        bug(msg::sinfo::NoMemory, here());
    return *series != nullptr;
}

int SINFO_New(const char* line, Owned<SINFO>* series, const char* state)
{
    require(line && series && state);
    if (*series)
        lineError(msg::sinfo::AlreadyDefined, state);
    // The state doubles as the keyword's name, so the same code can open the record for different
    // states.
    return openRecord(line, state, kKeywordLine, *series);
}

void SINFO_Free(SINFO* series)
{
    require(series);
    destroy(series);
}

void SINFO_Test(const SINFO* series, const char* model, const char* state)
{
    require(series && model && state);
    const SMOS* mosfets = series->mosfets.head();
    // The parasitic values rlSeries, rcSeries and lcSeries do not count as elements, so a record
    // with only those is reported here as well as below.
    if (!series->rSeries && !series->lSeries && !series->cSeries && !series->current && !mosfets)
        error(msg::sinfo::NoElements, model, state);
    if (mosfets && sameText(state, "[Off]"))
        error(msg::sinfo::MosfetWhenOff, model);

    // The parasitics of an inductor or a capacitor are no path of their own.
    if (series->rlSeries && !series->lSeries)
        error(msg::sinfo::RlWithoutL, model, state);
    if (series->rcSeries && !series->cSeries)
        error(msg::sinfo::RcWithoutC, model, state);
    if (series->lcSeries && !series->cSeries)
        error(msg::sinfo::LcWithoutC, model, state);

    if (mosfets)
        SMOS_TestList(mosfets, model, state);
}
