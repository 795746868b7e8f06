/*
 * Tests the [Begin EMI Component] block: its sub-parameters, its pin table and its domain table.
 * The sample helpers nest, domainRows inside pinRows inside emi, so a domain sample always has pin
 * 1 in domain core and pin 2 in domain io. Most tests compare messages only; the first also reads
 * the stored block, because a value that draws an error may still be kept.
 */
#include "IbisParser/component/cmpnt.h"
#include "IbisParser/syntax/ibis_record.h"
#include "tests/support/reader_case.h"

#include <gtest/gtest.h>

namespace {

using namespace support;

Sample emi(const std::string& lines)
{
    return inComponent("[Begin EMI Component]\n" + lines + "\n[End EMI Component]");
}

Sample pinRows(const std::string& rows)
{
    return emi("[Pin EMI] domain_name clock_div\n" + rows);
}

Sample domainRows(const std::string& rows)
{
    return pinRows("1 core 1\n2 io 2\n[Pin Domain EMI] percentage\n" + rows);
}

GTEST_TEST(ComponentEmi, KeepsItsValues)
{
    const Sample sample =
        domainRows("core 60\nio 150")
            .after("[Begin EMI Component]", "Domain Digital_Analog\nCpd=2p\nCpd = 3p\n"
                                            "C_Heatsink_gnd = 4p\nC_Heatsink_float = 5p");
    const auto inspect = [](const IBIS& file) {
        const CMPNTEMI& block = *file.components.head()->emi;
        EXPECT_EQ(block.domain, EmiComponentDomain::DigitalAnalog);
        // The first Cpd stays and the second is only reported. Blanks around the equals sign are
        // optional here.
        EXPECT_DOUBLE_EQ(*block.cpd, 2e-12);
        EXPECT_DOUBLE_EQ(*block.cHeatsinkGnd, 4e-12);
        EXPECT_DOUBLE_EQ(*block.cHeatsinkFloat, 5e-12);
        EXPECT_EQ(PINEMI_FindPin(block.pins.head(), "2")->clockDivider.value, 2);
        EXPECT_FALSE(PINEMI_PinExists(block.pins.head(), "3"));
        // The value is stored even though 150 draws 4728.
        EXPECT_EQ(*block.pinDomains->find("io")->percentage, 150);
    };
    // Here the grounded heat sink comes first and the floating one draws 4715; in the opposite
    // order the message is 4714.
    expectSame(check(sample, inspect),
               {E(4701, "Cpd"), E(4715), E(4728, "'150'. Should be greater than 0")});
}

GTEST_TEST(ComponentEmi, TheBlock)
{
    const std::string open = "[Begin EMI Component]\nCpd = 1p\n";
    // Pin 9 does not exist, so a surviving first block would add 4909; its absence shows that the
    // second block replaced it. The plain valid file must stay after the rows that leave a block
    // open, since it shows that the open state does not reach the next file.
    expectMessages({
        {"empty", emi(""), {W(4712)}},
        {"text after both keywords",
         inComponent("[Begin EMI Component] a b\nCpd = 1p\n[End EMI Component] c"),
         {E(4704, "'a b'"), E(4704, "'c'")}},
        {"lines outside it",
         emi("Cpd = 1p").after("[End EMI Component]", "Cpd = 1p\n[Pin EMI]\n[End EMI Component]"),
         {E(4706), E(4705), E(4705)}},
        {"a second block replaces the first",
         pinRows("9 core 1\n[Begin EMI Component]\nCpd = 1p"),
         {E(553), E(4703)}},
        {"never closed", inComponent(open + "[Package Model]"), {E(553), E(1913), E(4711)}},
        {"left open behind an unknown keyword", inComponent(open + "[Unknown]"), {E(916)}},
        {"which the next file does not find open", valid(), {}},
    });
}

GTEST_TEST(ComponentEmi, SubParameters)
{
    // 4712 marks a block in which nothing was stored. The bare second Domain clears Analog and so
    // brings it on, while the malformed Cpd 2p counts as given: it prevents 4712 and makes the
    // next Cpd a repeat.
    expectMessages({
        {"unknown ones", emi("cpd = 1p\nDomain=Analog"), {E(4716), E(4716), W(4712)}},
        {"domains that are not stored",
         emi("Domain\nDomain = Analog\nDomain digital\nDomain RF"),
         {E(4718), E(4719, "(3) For Domain"), E(4720, "try \"Digital\""), E(4721, "\"RF\""),
          W(4712)}},
        {"a second domain wipes the first",
         emi("Domain Analog\nDomain"),
         {E(4701), E(4718), W(4712)}},
        {"a malformed value counts as given", emi("Cpd 2p\nCpd = 2p"), {E(4723, "Cpd"), E(4701)}},
        {"a long line with a bad value",
         emi("Cpd = x y"),
         {E(4719, "(4) For Cpd"), E(4721, "\"x\"")}},
        {"a floating heat sink is not grounded",
         emi("C_Heatsink_float = 1p\nC_Heatsink_gnd = 1p"),
         {E(4714)}},
    });
}

GTEST_TEST(ComponentEmi, PinTable)
{
    // A new header is accepted until a row is read, so only the last [Pin EMI] draws 4729. The row
    // with pin 1 alone is kept, which makes the next one a duplicate. 1.0000 has six characters,
    // one over the limit.
    expectMessages({
        {"NA in both columns", pinRows("1 NA NA"), {}},
        {"headers, until a row is read",
         emi("[Pin EMI]\n[Pin EMI] Domain_Name\n[Pin EMI] a clock_div b\n1 core 1\n[Pin EMI]"),
         {E(4730), E(4731, "'clock_div'"), E(4731, "'domain_name'"), E(4704, "'b'"), E(4729)}},
        {"a pin alone, and again", pinRows("1\n1 core 1"), {E(4902), E(4903), E(4906, "'1'")}},
        {"all wrong", pinRows("1 GND 1.0000 x"), {E(1916), E(4904, "at most 5"), E(4905, "'x'")}},
        {"pins that are none, or supplies",
         pinRows("9 core 1\n4 core 1"),
         {E(4909, "'PART': pin_name '9'"), E(4911, "Pin '4' is of model 'GND'")}},
    });
}

GTEST_TEST(ComponentEmi, DomainTable)
{
    // core plenty is dropped, so core 0 is not a duplicate and is judged by its value alone. Names
    // match in case: Core finds no pins although core has one, and Percentage is not accepted for
    // percentage.
    expectMessages({
        {"headers",
         emi("[Pin Domain EMI]\nlost 1\n[Pin Domain EMI] Percentage\n[Pin Domain EMI] percentage "
             "x"),
         {E(4725), E(4724), E(4726, "'Percentage'"), E(4724), E(4719, "(3) For Pin Domain EMI")}},
        {"item counts",
         domainRows("core\ncore 100 x\ncore 1"),
         {E(4719, "(1)"), E(4719, "(3)"), E(4727, "'core'")}},
        {"a row without a number is dropped",
         domainRows("core plenty\ncore 0"),
         {E(4728, "at most 5"), E(4728, "'plenty'. Invalid Number"), E(4728, "greater than 0")}},
        {"a domain without pins", domainRows("Core 10"), {E(4908, "'PART': domain_name 'Core'")}},
    });
}

} // namespace
