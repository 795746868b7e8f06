/*
 * Checks how the reader handles the keywords, die and timing locations and package values of a
 * [Component]. Each sample is a small edit of one valid file, so the expected messages come from
 * that edit alone. One test also inspects the component to see which of two conflicting lines was
 * kept.
 */
#include "IbisParser/component/cmpnt.h"
#include "IbisParser/syntax/ibis_record.h"
#include "tests/support/reader_case.h"

#include <gtest/gtest.h>

namespace {

using namespace support;

Sample underComponent(const std::string& lines)
{
    return valid().after("[Component]", lines);
}

GTEST_TEST(Component, Keywords)
{
    expectMessages({
        {"a blank in the name", valid().replace("PART", "MY PART"), {W(513)}},
        {"a reserved name", valid().replace("PART", "power"), {E(1916)}},
        {"a second manufacturer", inComponent("[Manufacturer] Other\nInc."), {E(1911), E(507)}},
        {"a second package", inComponent("[Package]"), {E(517)}},
        {"text after the package", valid().replace("[Package]", "[Package] QFP"), {E(518)}},
        {"a second package model leaves the first, a reserved word",
         inComponent("[Package Model] NC\n[Package Model] other"),
         {E(1916), E(1911), E(1916, "NC"), E(516, "'NC'")}},
        {"alternates left open, once also when a component follows",
         inComponent("[Alternate Package Models]\nQ1")
             .plus("[Component] B\n[Manufacturer] x\n[Package]\nR_pkg 0.1 NA NA\n"
                   "L_pkg 1n NA NA\nC_pkg 0.5p NA NA\n[Pin] signal_name model_name\n1 A drv"),
         {E(504).at(17), E(516, "'Q1'")}},
        {"bare ones of one name",
         inComponent("[Component] PART\n[Component] PART"),
         {E(514), E(519), E(514), E(519), E(511), E(511), E(511), E(524), E(524)}},
    });
}

GTEST_TEST(Component, Locations)
{
    // The count in 539 includes the sub-parameter itself: Si_location Pin Die makes 3. Both the
    // sub-parameter and its value must match in case.
    expectMessages({
        {"before version 3", underComponent("Si_location Pin").version("2.1"), {E(506)}},
        {"unknown", underComponent("SI_location Pin"), {E(535)}},
        {"no word", underComponent("Si_location"), {E(538)}},
        {"two words", underComponent("Si_location Pin Die"), {E(539, "(3) For Si_location")}},
        {"the wrong case", underComponent("Si_location pin"), {E(540, "(try \"Pin\")")}},
        {"no such place", underComponent("Timing_location Pad"), {E(541)}},
    });
    const auto inspect = [](const IBIS& file) {
        // The repeated line draws 537 but still replaces Pin with Die.
        EXPECT_EQ(file.components.head()->siLocation, Location::Die);
        EXPECT_EQ(file.components.head()->timingLocation, Location::NotGiven);
    };
    expectSame(check(underComponent("Si_location Pin\nSi_location Die"), inspect), {E(537)});
}

GTEST_TEST(Component, PackageValues)
{
    const auto resistance = [](const std::string& line) {
        return valid().replace("R_pkg 0.1 NA NA", line);
    };
    // The edited line is the only R_pkg, so when it is rejected 1213 follows for the missing
    // value. A typical value of NA is an error too, but the line still counts as given and 1213
    // stays away. Counts include the name, so R_pkg 0.2 makes 2.
    expectMessages({
        {"in any case", resistance("r_PKG 0.2 NA 0.3"), {}},
        {"too few columns", resistance("R_pkg 0.2"), {E(1202, "found 2"), E(1213)}},
        {"unknown", resistance("G_pkg 1 1 1"), {E(1206), E(1213)}},
        {"unreadable", resistance("R_pkg 1 5% 1"), {E(1909, "Minimum"), E(1207), E(1213)}},
        {"no typical value", resistance("R_pkg NA 0.1 0.3"), {E(1209)}},
        {"each twice",
         valid().after("C_pkg", "R_pkg 1 1 1\nL_pkg 1 1 1\nC_pkg 1 1 1"),
         {E(1203), E(1204), E(1205)}},
        {"missing", valid().without("L_pkg").without("C_pkg"), {E(1215, "'PART'"), E(1217)}},
    });
}

} // namespace
