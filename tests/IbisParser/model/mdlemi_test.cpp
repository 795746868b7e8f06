/*
 * Feeds EMI sections to the reader and compares the messages it gives with the expected ones, and
 * once the parsed model too. Each section goes to the end of the sample from valid(), so it lands
 * in the model `drv`, the one that the inspection looks up.
 */
#include "IbisParser/model/mdl.h"
#include "IbisParser/syntax/ibis_record.h"
#include "tests/support/reader_case.h"

#include <gtest/gtest.h>

namespace {

using namespace support;

Sample withEmi(const std::string& lines)
{
    return valid().plus("[Begin EMI Model]\n" + lines + "\n[End EMI Model]");
}

GTEST_TEST(ModelEmi, Lines)
{
    expectMessages({
        {"an unknown line is passed over", withEmi("Colour red"), {}},
        {"bad settings, none of which counts as given",
         withEmi("Domain\nDomain = Analog\nDomain digital\nDomain Ferrite\nDomain Analog"),
         {E(4806), E(4801, "(3) For Domain"), E(4807, "try \"Digital\""), E(4808)}},
        {"a second section",
         withEmi("Domain Analog").plus("[Begin EMI Model]\nDomain Analog"),
         {E(4800), E(260)}},
        {"a line after the end", withEmi("").plus("Domain Analog"), {E(174)}},
        {"an end alone leaves the model open",
         valid().before("[Ramp]", "[End EMI Model]"),
         {E(262)}},
    });
}

GTEST_TEST(ModelEmi, TheLastLineCounts)
{
    const auto inspect = [](const IBIS& file) {
        const MDLEMI& emi = *file.models.find("drv")->emi;
        EXPECT_EQ(emi.type, MDLEMI::Type::NotAFerrite);
        EXPECT_EQ(emi.domain, MDLEMI::Domain::NotGiven);
    };
    // Each repeated setting is reported, yet the later line wins: Not_a_ferrite replaces Ferrite,
    // and the unreadable Odd takes Domain back to NotGiven instead of leaving Analog.
    const Sample twice =
        withEmi("Model_emi_type Ferrite\nModel_emi_type Not_a_ferrite\nDomain Analog\nDomain Odd");
    expectSame(check(twice, inspect), {E(4805, "Model_emi_type"), E(4805, "Domain"), E(4808)});
}

} // namespace
