/*
 * Checks what the reader reports for a [Model]: its name, its parameters, its ranges of three
 * values and the rules applied when the model is complete. The samples change the driver `drv` or
 * the receiver `rcv` of a valid file, or append another model to it. Faults of a single line are
 * reported with that line, while missing or conflicting parts show at the end. The last test calls
 * the lookup functions on the parsed models and so depends on the order of its calls.
 */
#include "IbisParser/model/mdl.h"
#include "IbisParser/syntax/ibis_record.h"
#include "tests/support/reader_case.h"

#include <gtest/gtest.h>

namespace {

using namespace support;

Sample inDriver(const std::string& parameters)
{
    return valid().after("Vmeas = 1.5", parameters);
}

Sample inReceiver(const std::string& parameters)
{
    return valid().after("Vinh = 2.0", parameters);
}

Sample terminator(const std::string& name, const std::string& keywords = "")
{
    // This model is complete but no pin uses it, which is why its cases also expect the warning
    // 219.
    return valid().plus("[Model] " + name +
                        "\nModel_type Terminator\nC_comp 1p NA NA\n[Voltage Range] 3 NA NA\n" +
                        keywords);
}

GTEST_TEST(Model, Names)
{
    const std::string name41(41, 'm');
    // A name with surplus words keeps the first one, so `a b` becomes a. Names may have 40
    // characters, or 20 in version 3. After a second `rcv`, the unused model is the earlier one.
    // When both pins are removed, neither model is used, but just the later of the two, drv, is
    // named.
    expectMessages({
        {"none", terminator(""), {E(127), W(219)}},
        {"two", terminator("a b"), {E(128, "(2) For Keyword Model"), W(219, "Model a ")}},
        {"too long", terminator(name41), {E(129, "40"), W(219, name41.substr(1) + " ")}},
        {"too long for version 3", terminator(name41).version("3.2"), {E(129, "20"), W(219)}},
        {"reserved", terminator("gnd"), {E(130), W(219)}},
        {"taken: pins then use the later one", terminator("rcv"), {E(131), W(219, "Model rcv ")}},
        {"only the last unused one is named",
         valid().without("1 OUT").without("2 IN"),
         {W(219, "Model drv ")}},
    });
}

GTEST_TEST(Model, EnumeratedParameters)
{
    const auto typed = [](const std::string& line) {
        return valid().replace("Model_type Output", line);
    };
    // A refused word still uses up its parameter: after `Enable x`, a correct Enable is reported
    // as a repeat, 119. Names and words depend on case, and a wrong case in the word brings a
    // suggestion.
    expectMessages({
        {"all given", inDriver("Polarity Inverting\nEnable Active-Low"), {}},
        {"no type", typed(""), {E(180)}},
        {"the wrong case", typed("Model_type output"), {E(136, "(try \"Output\")")}},
        {"of a later version", typed("Model_type 3-state_ECL").version("2.1"), {E(158)}},
        {"with an equals sign", typed("Model_type=Output"), {E(176)}},
        {"without a word", inDriver("Polarity"), {E(175)}},
        {"with two words", inDriver("Enable Active Low"), {E(137, "(3) For Enable: Expecting 2")}},
        {"again after a bad one", inDriver("Enable x\nEnable Active-Low"), {E(158), E(119)}},
        {"unknown", inDriver("polarity Inverting"), {E(174)}},
    });
}

GTEST_TEST(Model, ValueParameters)
{
    // Like the words above, a value without its equals sign counts as given, so the correct line
    // after it is a repeat. The sign needs no spaces around it. With Vinl, Vinh and Vmeas all at
    // 1.5, both comparisons complain, so Vmeas must lie strictly between the thresholds. Where the
    // type comes late, the missing 184 shows that the thresholds read before it were kept.
    expectMessages({
        {"a malformed one counts as given", inDriver("Cref 1p\nCref = 1p"), {E(176), E(119)}},
        {"surplus items", inDriver("Cref = 1 pF"), {E(137, "(4) For Cref: Expecting 3")}},
        {"unreadable", inDriver("Cref = x"), {E(149, "Cref Value (\"x\")")}},
        {"suspicious, but silent here", inDriver("Cref=1p5"), {}},
        {"thresholds of a driver", inDriver("Vinl = 1\nVinh = 2"), {W(159, "Output"), W(161)}},
        {"a test load of a receiver",
         inReceiver("Vmeas = 1\nCref = 1\nRref = 1\nVref = 1\nRref_diff = 1\nCref_diff = 1"),
         {W(166, "Input"), W(167), W(168), W(169), W(165), W(163)}},
        {"of version 4",
         inDriver("Cref_diff = 1\nRref_diff = 1\nC_comp_pullup 1 1 1\nC_comp_pulldown 1 1 1\n"
                  "C_comp_power_clamp 1 1 1\nC_comp_gnd_clamp 1 1 1")
             .version("3.2"),
         {E(162), E(164), E(170), E(171), E(172), E(173)}},
        {"thresholds before the type are kept",
         valid().without("Model_type Input").after("Vinh", "Rref_diff = 1\nModel_type Input"),
         {W(165, "No Type")}},
        {"Vmeas outside the thresholds",
         inDriver("Vinl = 1.5\nVinh = 1.5").replace("Output", "I/O"),
         {C(182), C(183)}},
    });
}

GTEST_TEST(Model, Ranges)
{
    // Replaces the values of the driver's capacitance; the three columns are typical, minimum and
    // maximum.
    const auto cComp = [](const std::string& text) { return valid().replace("2p NA NA", text); };
    const auto keyword = [](const std::string& line) { return valid().plus(line); };
    expectMessages({
        {"either order of the corners", keyword("[Temperature Range] 50 100 0"), {}},
        {"typical outside", keyword("[Temperature Range] 101 100 0"), {W(3903)}},
        {"one column",
         keyword("[Temperature Range] 50"),
         {E(3901, "No minimum Value Was Provided for Temperature Range"), E(3901, "maximum")}},
        {"four columns", keyword("[Temperature Range] 1 1 1 1"), {E(3902, "(4)")}},
        {"suspicious", keyword("[Temperature Range] 5 na 1k5"), {W(1910, "Maximum Temperature")}},
        {"typical NA", keyword("[Pullup Reference] NA 1 2"), {E(178)}},
        {"with a data line", keyword("[TTgnd] 0 0 0\n1 2 3"), {E(121)}},
        {"negative, and again at a repeat",
         keyword("[TTgnd] -1 -2 0\n[TTgnd] 1 1 1\n[TTpower] 0 0 -1"),
         {E(108), E(109), E(119), E(108), E(109), E(114)}},
        {"a capacitance by process corner", cComp("2p 3p 1p"), {W(177), W(179)}},
        {"a capacitance above its maximum", cComp("2p NA 1p"), {W(179, "drv: C_comp max")}},
        {"a second capacitance", inDriver("C_comp 1p NA NA"), {E(119)}},
    });
}

GTEST_TEST(Model, EndChecks)
{
    // One part, such as C_comp_pullup, is enough to replace C_comp. Without a [Voltage Range], the
    // one reference given leaves three others to be demanded. Half of an AC termination is an
    // error even in a terminator. A Cref_diff serves as the load of a differential driver, so 202
    // disappears, while 544 and 545 remain in both cases.
    expectMessages({
        {"nothing at all",
         withModel("[Pullup Reference] 3 NA NA"),
         {E(180), E(181), E(188, "Pulldown Reference"), E(188, "POWER Clamp"), E(188, "GND Clamp"),
          E(190)}},
        {"one part of the capacitance", valid().replace("C_comp 2p", "C_comp_pullup 2p"), {}},
        {"no thresholds",
         valid().without("Vinl").without("Vinh"),
         {W(184, "'Input' must have Vinl"), W(184, "Vinh")}},
        {"half an AC termination", terminator("t", "[Rac] 50 NA NA"), {E(187), W(219)}},
        {"a termination in a driver",
         valid().plus("[Cac] 1p NA NA\n[Rgnd] 50 NA NA"),
         {E(185, "Rgnd"), E(185, "Cac"), E(186)}},
        {"a ramp in a Series model",
         valid().plus("[Model] s\nModel_type Series\nC_comp 1p NA NA\n[Voltage Range] 3 NA NA\n"
                      "[R Series] 1 NA NA\n[Ramp]\ndV/dt_r 1/1n NA NA\ndV/dt_f 1/1n NA NA"),
         {E(189), W(219)}},
        {"a switch with the parts of a driver",
         valid().plus("[Model] s\nModel_type Series_switch\nC_comp 1p NA NA\n"
                      "[Voltage Range] 3 NA NA\n[Model Spec]\nVinh 2 NA NA\n[Add Submodel]\n"
                      "[On]\n[R Series] 1 NA NA\n[Off]\n[R Series] 1k NA NA\n[TTgnd] 1n NA NA\n"
                      "[Pullup]\n-1 0 NA NA\n1 0 NA NA"),
         {E(116), W(3805, "Vinh"), E(209), E(192, "'s': Pullup"), E(192, "TTgnd"),
          W(192, "Model Spec"), W(219)}},
        {"no Vmeas", valid().without("Vmeas"), {W(201)}},
        {"a differential driver without its load",
         valid().replace("Model_type Output", "Model_type Output_diff"),
         {W(202), E(544), E(545)}},
        {"one with a Cref_diff, which version 4 takes",
         valid()
             .replace("Model_type Output", "Model_type Output_diff\nCref_diff = 1p")
             .version("4.0"),
         {E(544), E(545)}},
        {"an open drain without its load",
         valid().replace("Output", "Open_drain").without("[Pullup]\n-3 60m NA NA\n6 -120m"),
         {W(200)}},
    });
}

GTEST_TEST(Model, Lookups)
{
    const auto inspect = [](const IBIS& file) {
        MDL* models = file.models.head();
        IO_TYPE type = IO_TYPE::NotGiven;
        const char* name = nullptr;
        EXPECT_TRUE(MDL_GetType(models, "rcv", &type));
        MDL_FindTypeName(type, &name);
        EXPECT_STREQ(name, "Input");
        // The variable still holds "Input" from the call before, so the null pointer proves that
        // an unknown type overwrites it.
        MDL_FindTypeName(IO_TYPE::Invalid, &name);
        EXPECT_EQ(name, nullptr);

        // These calls must stay in this order. MDL_FindModel leaves the model unmarked, whereas
        // MDL_NameExists marks it as referenced when it finds it.
        EXPECT_FALSE(MDL_FindModel("spare", models)->referenced);
        EXPECT_TRUE(MDL_NameExists("spare", models));
        EXPECT_TRUE(MDL_FindModel("spare", models)->referenced);
        EXPECT_FALSE(MDL_NameExists("Spare", models));
    };
    // The warning for the unused model is still expected, although the lookup in the inspection
    // marks the model as used.
    expectSame(check(terminator("spare"), inspect), {W(219)});
}

} // namespace
