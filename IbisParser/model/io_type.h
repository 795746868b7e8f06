// The Model_type of a model, and what each type can do.
#pragma once

#include <algorithm>
#include <span>

enum class IO_TYPE : int {
    NotGiven = 0,
    Invalid = 1,
    Input = 2,
    Output,
    IO,
    ThreeState,
    OpenDrain,
    IOOpenDrain,
    OpenSink,
    IOOpenSink,
    OpenSource,
    IOOpenSource,
    InputEcl,
    OutputEcl,
    IOEcl,
    Terminator,
    Series,
    SeriesSwitch,
    ThreeStateEcl,
    IODiff,
    OutputDiff,
    ThreeStateDiff,
    InputDiff,
};

inline namespace ibis {

enum IoTrait : unsigned {
    kReceives = 1U << 0,
    kDrives = 1U << 1,
    kReleases = 1U << 2, ///< its driver has an enable
    kPullsDownOnly = 1U << 3,
    kPullsUpOnly = 1U << 4,
    kEcl = 1U << 5,
    kDifferential = 1U << 6,
    kSeries = 1U << 7,
};

struct IoTypeRow {
    const char* name;
    IO_TYPE value;
    unsigned traits;
};

inline constexpr unsigned kBidirectional = kReceives | kDrives | kReleases;

/// In the order of their values, which is also the order in which IBIS gained them.
inline constexpr IoTypeRow io_types[] = {
    {"Input", IO_TYPE::Input, kReceives},
    {"Output", IO_TYPE::Output, kDrives},
    {"I/O", IO_TYPE::IO, kBidirectional},
    {"3-state", IO_TYPE::ThreeState, kDrives | kReleases},
    {"Open_drain", IO_TYPE::OpenDrain, kDrives | kPullsDownOnly},
    {"I/O_open_drain", IO_TYPE::IOOpenDrain, kBidirectional | kPullsDownOnly},
    {"Open_sink", IO_TYPE::OpenSink, kDrives | kPullsDownOnly},
    {"I/O_open_sink", IO_TYPE::IOOpenSink, kBidirectional | kPullsDownOnly},
    {"Open_source", IO_TYPE::OpenSource, kDrives | kPullsUpOnly},
    {"I/O_open_source", IO_TYPE::IOOpenSource, kBidirectional | kPullsUpOnly},
    {"Input_ECL", IO_TYPE::InputEcl, kReceives | kEcl},
    {"Output_ECL", IO_TYPE::OutputEcl, kDrives | kEcl},
    {"I/O_ECL", IO_TYPE::IOEcl, kBidirectional | kEcl},
    {"Terminator", IO_TYPE::Terminator, 0},
    {"Series", IO_TYPE::Series, kSeries},
    {"Series_switch", IO_TYPE::SeriesSwitch, kSeries},
    {"3-state_ECL", IO_TYPE::ThreeStateEcl, kDrives | kReleases | kEcl},
    {"I/O_diff", IO_TYPE::IODiff, kBidirectional | kDifferential},
    {"Output_diff", IO_TYPE::OutputDiff, kDrives | kDifferential},
    {"3-state_diff", IO_TYPE::ThreeStateDiff, kDrives | kReleases | kDifferential},
    {"Input_diff", IO_TYPE::InputDiff, kReceives | kDifferential},
};

/// The types that a major version of IBIS knows.
constexpr std::span<const IoTypeRow> ioTypesOf(unsigned version)
{
    const IO_TYPE newest = version >= 4   ? IO_TYPE::InputDiff
                           : version == 3 ? IO_TYPE::ThreeStateEcl
                                          : IO_TYPE::Terminator;
    return {io_types, std::ranges::find(io_types, newest, &IoTypeRow::value) + 1};
}

constexpr bool isValid(IO_TYPE type)
{
    return type >= IO_TYPE::Input && type <= IO_TYPE::InputDiff;
}

constexpr IoTypeRow rowOf(IO_TYPE type)
{
    if (!isValid(type))
        return {"No Type", IO_TYPE::Invalid, 0};
    return io_types[static_cast<int>(type) - static_cast<int>(IO_TYPE::Input)];
}

/// "No Type" for a Model_type that is missing or not valid.
constexpr const char* nameOf(IO_TYPE type)
{
    return rowOf(type).name;
}

/// Whether the type has any of the traits. One that is missing or not valid has none.
constexpr bool has(IO_TYPE type, unsigned traits)
{
    return (rowOf(type).traits & traits) != 0;
}

constexpr bool isDriver(IO_TYPE type)
{
    return has(type, kDrives);
}

constexpr bool isEcl(IO_TYPE type)
{
    return has(type, kEcl);
}

constexpr bool isSeries(IO_TYPE type)
{
    return has(type, kSeries);
}

constexpr bool isDifferential(IO_TYPE type)
{
    return has(type, kDifferential);
}

/// Open_drain, Open_sink and their I/O forms.
constexpr bool isOpenDrain(IO_TYPE type)
{
    return has(type, kPullsDownOnly);
}

constexpr bool isOpenSource(IO_TYPE type)
{
    return has(type, kPullsUpOnly);
}

/// A single-ended receiver, which has Vinl and Vinh: Input, Input_ECL and the I/O types but one.
constexpr bool isInput(IO_TYPE type)
{
    return has(type, kReceives) && !isDifferential(type);
}

/// Input, Input_ECL, Terminator, Series and Series_switch.
constexpr bool isSingleEndedLoad(IO_TYPE type)
{
    return isValid(type) && !has(type, kDrives | kDifferential);
}

} // namespace ibis
