/*
 * Reads the keywords that carry their whole range on the keyword line. A table ties each key to
 * its name and to the model field it fills, so isRangeKeyword and readRangeKeyword always agree on
 * which keys belong here. s_SetKeywordRange does the reading, and the series elements use it too.
 */
#include "IbisParser/model/mdl_ranges.h"

#include "IbisParser/common/require.h"
#include "IbisParser/model/mdl_series.h"
#include "IbisParser/syntax/shapes.h"

#include <array>

namespace {

struct RangeKeyword {
    Key key;
    const char* name;
    Owned<RNG> MDL::* field;
    // Filled in for the two transit times only, which must not be negative.
    std::array<Message<>, 3> negative; ///< by Corner
};

constexpr RangeKeyword kRanges[] = {
    {Key::TEMPERATURE_RANGE, "Temperature Range", &MDL::temperatureRange},
    {Key::VOLTAGE_RANGE, "Voltage Range", &MDL::voltageRange},
    {Key::PULLUP_REFERENCE, "Pullup Reference", &MDL::pullupReference},
    {Key::PULLDOWN_REFERENCE, "Pulldown Reference", &MDL::pulldownReference},
    {Key::POWER_CLAMP_REFERENCE, "POWER Clamp Reference", &MDL::powerClampReference},
    {Key::GND_CLAMP_REFERENCE, "GND Clamp Reference", &MDL::gndClampReference},
    {Key::EXTERNAL_REFERENCE, "External Reference", &MDL::externalReference},
    {Key::RGND, "Rgnd", &MDL::rGnd},
    {Key::RPOWER, "Rpower", &MDL::rPower},
    {Key::RAC, "Rac", &MDL::rac},
    {Key::CAC, "Cac", &MDL::cac},
    {Key::TTGND,
     "TTgnd",
     &MDL::ttGnd,
     {msg::mdl::TTgndTypicalNegative, msg::mdl::TTgndMinimumNegative,
      msg::mdl::TTgndMaximumNegative}},
    {Key::TTPOWER,
     "TTpower",
     &MDL::ttPower,
     {msg::mdl::TTpowerTypicalNegative, msg::mdl::TTpowerMinimumNegative,
      msg::mdl::TTpowerMaximumNegative}},
};

/// Temperature and supplies hold for both states of a switch, so they come before either.
bool standsInsideState(const MDL& model, Key keyword)
{
    // gCurrentSeries is set once [On] or [Off] has come, or once a series keyword has made a
    // record by itself. The keys from temperature to GND clamp must stay next to each other in Key
    // for this test.
    return model.type == IO_TYPE::SeriesSwitch && gCurrentSeries &&
           isBetween(keyword, Key::TEMPERATURE_RANGE, Key::GND_CLAMP_REFERENCE);
}

} // namespace

void ibis::s_SetKeywordRange(const char* line, const char* name, const MDL& model,
                             Owned<RNG>& field)
{
    // A range already present is kept and the new line is not read. Otherwise CMN_EatKeyword moves
    // `line` past the bracket, so that readRange sees just the values.
    if (field)
        lineError(msg::mdl::Repeated, name, model.name);
    else if (!CMN_EatKeyword(&line))
        lineBug(msg::mdl::BracketMissing, name, here());
    else
        readRange(line, name, msg::mdl::TypicalIsNA, field);
}

bool ibis::isRangeKeyword(Key keyword)
{
    return findRow(kRanges, keyword) != nullptr;
}

void ibis::readRangeKeyword(MDL& model, Key keyword, const char* line)
{
    const RangeKeyword* row = findRow(kRanges, keyword);
    require(row);
    Owned<RNG>& range = model.*row->field;
    // A repeated keyword gets the message about the repeat alone. One that comes after the states
    // is reported but still read.
    if (!range && standsInsideState(model, keyword))
        lineError(msg::mdl::RangeAfterStates, model.name, row->name);
    s_SetKeywordRange(line, row->name, model, range);
    for (const Corner corner : kCorners)
        if (range && (*range)[corner].isNumber() && (*range)[corner].value < 0)
            lineError(row->negative[corner]);
}
