/*
 * Tests the [Pin] table: the number of items in a row, the header words, the optional package
 * values and the link from a pin to its model. Samples change the header or add rows from pin 5 on
 * to the four pins of the valid file. Error counts follow from the rows already read, so the order
 * of the rows matters.
 */
#include "IbisParser/component/cmpnt.h"
#include "IbisParser/syntax/ibis_record.h"
#include "tests/support/reader_case.h"

#include <gtest/gtest.h>

namespace {

using namespace support;

Sample withPinHeader(const std::string& words)
{
    return valid().replace("signal_name model_name", words);
}

GTEST_TEST(Pin, Rows)
{
    expectMessages({
        {"the valid file", valid(), {}},
        {"a pin listed three times",
         withPins("1 A drv\n1 B drv"),
         {E(606, "Duplicate Pin '1'.").at(15), E(606).at(16), E(606).at(16)}},
        {"a name alone", withPins("5"), {E(602), E(603), E(604), E(608, "Model '' for Pin '5'")}},
        {"four items", withPins("5 A drv 0.1"), {E(604)}},
        {"six items under three headers", withPins("5 A drv 0.1 1n 1p"), {E(605)}},
        {"a long pin name", withPins("ABCDEFGH A drv"), {E(1912, "truncating to 5")}},
        {"a 21-character signal in version 4",
         withPins("5 S2345678901234567890X drv").version("4.2"),
         {}},
        {"a 21-character signal in version 3",
         withPins("5 S2345678901234567890X drv").version("3.2"),
         {E(1912, "Signal name string")}},
    });
}

GTEST_TEST(Pin, Headers)
{
    // The first two words have fixed places, so swapping them makes both wrong. The count includes
    // the pin name: three words make 4. The five words with R_pin twice make 6, a valid count, so
    // only the words themselves are reported.
    expectMessages({
        {"in any case", withPinHeader("SIGNAL_NAME Model_Name r_pin l_pin c_pin"), {}},
        {"none", withPinHeader(""), {E(528, "after Pin keyword")}},
        {"swapped",
         withPinHeader("model_name signal_name"),
         {E(529, "'signal_name'"), E(529, "'model_name'")}},
        {"one optional word",
         withPinHeader("signal_name model_name R_pin"),
         {E(532, "Pin keyword column count must be 3 or 6, found 4")}},
        {"a repeated and an unknown word",
         withPinHeader("signal_name model_name R_pin r_pin X_pin"),
         {E(531, "'R_pin'"), E(530, "'X_pin'")}},
        {"a second table", inComponent("[Pin] anything\n5 A drv"), {E(523)}},
    });
}

GTEST_TEST(Pin, ValuesFollowTheOrderOfTheHeader)
{
    const Sample sample = withPinHeader("signal_name model_name C_pin R_pin L_pin")
                              .replace("1 OUT drv", "1 OUT drv 2p 0.25 NA ignored");
    const auto inspect = [](const IBIS& file) {
        const PIN* pins = file.components.head()->pins.head();
        // The header puts C_pin first, so 2p is the capacitance, 0.25 the resistance and NA the
        // inductance. The seventh item draws no message.
        EXPECT_DOUBLE_EQ(pins->capacitance.value, 2e-12);
        EXPECT_DOUBLE_EQ(pins->resistance.value, 0.25);
        EXPECT_TRUE(pins->inductance.isNA());
        EXPECT_STREQ(PIN_GetModel(pins, "2"), "rcv");
        EXPECT_TRUE(PIN_ModelNameIsPOWEROrGND(pins, "4"));
        EXPECT_FALSE(PIN_ModelNameIsPOWER(pins, "4"));
        EXPECT_FALSE(PIN_PinExists(pins, "9"));
    };
    expectSame(check(sample, inspect), {});
}

GTEST_TEST(Pin, Models)
{
    // Cuts the valid file before its first model, so that both drv and rcv are unresolved.
    const Sample noModels("part.ibs",
                          valid().text().substr(0, valid().text().find("[Model]")) + "[End]\n");
    // Reserved words match in any case, but model names do not: Drv is not drv.
    expectMessages({
        {"reserved words need none", withPins("5 A gnd\n6 B nc\n7 C CircuitCall"), {}},
        {"an unknown model", withPins("5 A Drv"), {E(608, "'PART': Model 'Drv' for Pin '5'")}},
        {"a file without models", noModels, {E(608, "'drv'"), E(608, "'rcv'")}},
    });
}

} // namespace
