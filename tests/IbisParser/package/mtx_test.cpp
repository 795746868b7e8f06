/*
 * Checks how the matrices of a package model are read in their full, banded and sparse forms. Most
 * cases put text for an inductance matrix into a package with the pins A, B and C, whose
 * capacitance matrix is valid, and compare the messages. Others look at the stored values, at the
 * matrix type that the reader settles on, or at very large sizes.
 */
#include "IbisParser/package/pkgmdl.h"
#include "IbisParser/syntax/ibis_record.h"
#include "tests/IbisParser/package/package_samples.h"

#include <gtest/gtest.h>

namespace {

using namespace support;

/// The rows of A, B and C with these data lines.
std::string rows(const std::string& a, const std::string& b, const std::string& c)
{
    // The text starts with a line break and ends without one, because it continues the line of the
    // type or the bandwidth. An empty argument leaves a row without data.
    return "\n[Row] A\n" + a + "\n[Row] B\n" + b + "\n[Row] C\n" + c;
}

Sample banded(const std::string& bandwidth, const std::string& lines)
{
    // A row holds its diagonal and then as many further values as the bandwidth says: bandwidth 1
    // means two values, fewer at the right edge.
    return withInductance("Banded_matrix\n[Bandwidth] " + bandwidth + lines);
}

Sample full(const std::string& lines)
{
    // Rows start at the diagonal, so with three pins they hold 3, 2 and 1 values.
    return withInductance("Full_matrix" + lines);
}

Sample sparse(const std::string& lines)
{
    // Data lines of this form name their column: "C 2" under row B is the entry between B and C.
    return withInductance("Sparse_matrix" + lines);
}

GTEST_TEST(Matrix, TypeAndBandwidth)
{
    // One value per row is exactly right for bandwidth 0, so these rows add no messages about
    // their length.
    const std::string diagonal = rows("1", "1", "1");
    // Without a known type the rows are not counted, hence "found 0". 4294967295 is the largest
    // 32-bit unsigned number, and adding one for the diagonal in that width would give 0; the rows
    // must still be accepted up to the right edge. After a second bandwidth the first stays in
    // force, as rows of one value still fit.
    expectMessages({
        {"a type in any case", withInductance("FULL_MATRIX" + rows("1 2 3", "1 2", "1")), {}},
        {"no type", withInductance(diagonal), {E(3701), E(3717, "Expected 3 Rows, found 0")}},
        {"an unknown type", withInductance("Band" + diagonal), {E(3702, "'Band'"), E(3717)}},
        {"no bandwidth", withInductance("Banded_matrix" + diagonal), {E(3716, "The Inductance")}},
        {"an unreadable bandwidth", banded("x", diagonal), {E(3704)}},
        {"a suspicious bandwidth", banded("0x", diagonal), {E(3705)}},
        {"the widest bandwidth there is",
         banded("4294967295", rows("1 2 3", "1 2", "1")),
         {E(3706, "<4294967295> must be less than Number_of_Pins <3>")}},
        {"a second bandwidth", banded("0\n[Bandwidth] 1", diagonal), {E(3464)}},
        {"a bandwidth after a row", banded("0", diagonal + "\n[Bandwidth] 1"), {E(3465)}},
        {"a bandwidth of a full matrix",
         full("\n[Bandwidth] 1" + rows("1 2 3", "1 2", "1")),
         {E(3703)}},
    });
}

GTEST_TEST(Matrix, RowNames)
{
    const auto named = [](const std::string& second, const std::string& third) {
        return banded("0", "\n[Row] A\n1\n[Row] " + second + "\n1\n[Row] " + third + "\n1");
    };
    // A repeated name is reported once per earlier row that has it: the second A gives 3101 once
    // and the third gives it twice, and both also stand in the wrong place, which makes five
    // messages. A name that is too long is cut to five characters before it is looked up. A row
    // with a wrong name still counts, so 3717 is not expected here.
    expectMessages({
        {"swapped",
         named("C", "B"),
         {E(3102, "<C> at matrix row index 3, found at matrix row index 2"), E(3102, "<B>")}},
        {"repeated", named("A", "A"), {E(3101, "<A>"), E(3102), E(3101), E(3101), E(3102)}},
        {"missing", named("", "C"), {E(3120), E(3100, "<>")}},
        {"too long", named("B", "CDEFGH"), {E(3121), E(3100, "<CDEFG>")}},
        {"reserved", named("B", "gnd"), {E(1916), E(3100)}},
    });
}

GTEST_TEST(Matrix, BandedAndFullRows)
{
    expectMessages({
        {"a row over two lines", banded("1", rows("1\n2", "1 2", "1")), {}},
        {"short rows",
         banded("1", rows("1", "", "1")),
         {E(3116, "2 columns of Row data for [Row] A in Matrix ending previous to this line, found "
                  "1 column.")
              .at(22),
          E(3116, "found 0 columns.")}},
        {"a row beyond its band", banded("1", rows("1 2 3 4", "1 2", "1")), {E(3107, "Only 2")}},
        {"a full row beyond the edge", full(rows("1 2 3", "1 2 3 4", "1")), {E(3105)}},
        {"a bad value drops its line", full(rows("1 x 2 3\n2 3", "1 2", "1")), {E(3103)}},
        {"a suspicious value counts", full(rows("1 2n5 3", "1 2", "1")), {W(3104)}},
        {"a row too few", full("\n[Row] A\n1 2 3\n[Row] B\n1 2"), {E(3717, "3 Rows, found 2")}},
    });
}

GTEST_TEST(Matrix, CircleBack)
{
    // The second value of row C wraps round to column A, so with bandwidth 1 the pairs AB, BC and
    // CA are given once each. Bandwidth 2 would give pairs twice: row A already holds AC when the
    // third value of row C would reach A or B again. Three pins therefore allow (3 - 1) / 2 = 1.
    expectMessages({
        {"the last row goes on", banded("1", rows("1 2", "1 2", "1 2")), {}},
        {"but not past the band", banded("1", rows("1 2", "1 2", "1 2 3")), {E(3107, "Only 2")}},
        {"a band that would meet itself",
         banded("2", rows("1 2 3", "1 2 3", "1")),
         {E(3708, "limit of 1."), E(3116, "Expected 3 columns of Row data for [Row] C")}},
        {"a row beyond the pins",
         banded("1", rows("1 2", "1 2", "1 2") + "\n[Row] D\n1 2"),
         {E(3100, "<D>"), E(3717, "found 4")}},
    });
}

GTEST_TEST(Matrix, ASurplusRowCountsAndFeedsNoOtherRow)
{
    // Row C is left empty in the full case. If a value under D or E were stored there, the message
    // about the length of C would not come.
    expectMessages({
        {"banded", banded("1", rows("1 2", "1 2", "1") + "\n[Row] D\n1"), {E(3717, "found 4")}},
        {"full",
         full(rows("1 2 3", "1 2", "") + "\n[Row] D\n1\n[Row] E\n1"),
         {E(3717, "found 5"), E(3116, "[Row] C")}},
    });
}

GTEST_TEST(Matrix, RowsAfterARepeatedKeywordGoToTheFirstMatrix)
{
    // The added keyword comes after the capacitance matrix, yet its row C must join the inductance
    // matrix. "found 2" is reported earlier, when the first matrix ends without that row.
    const Sample sample = banded("1", "\n[Row] A\n1 2\n[Row] B\n1 2")
                              .before("[End Model Data]", "[Inductance Matrix] x\n[Row] C\n1 2");
    const auto inspect = [](const IBIS& file) {
        // Row C has two values where the edge leaves room for one, so this type shows that the
        // late row has reached the first matrix.
        EXPECT_EQ(file.packageModels.head()->inductance->eMatrixType, MatrixType::CircleBack);
    };
    expectSame(check(sample, inspect), {E(3717, "found 2"), E(3461)});
}

GTEST_TEST(Matrix, SparseRows)
{
    // Rows A and C have just their diagonals, so the messages come from row B.
    const auto second = [](const std::string& lines) { return sparse(rows("A 1", lines, "C 1")); };
    // Pin names depend on case, so b is unknown. A column before that of the row lies in the lower
    // triangle and is refused. A line without a value stores nothing, which leaves the row empty
    // (3117); a row with entries but no diagonal gives 3118.
    expectMessages({
        {"in any order", second("C 2\nB 1"), {}},
        {"an unknown pin", second("B 1\nb 2"), {E(3100, "<b>")}},
        {"the lower triangle", second("A 2\nB 1"), {E(3111)}},
        {"an entry twice", second("B 1\nB 1"), {E(3113, "index 2")}},
        {"no value", second("B"), {E(3114), E(3117, "[Row] B")}},
        {"a bad value", second("B 1\nC x"), {E(3103)}},
        {"a third item", second("B 1 2"), {E(3115, "<2>")}},
        {"no diagonal", second("C 2"), {E(3118, "[Row] B")}},
        {"no diagonal after an empty row", sparse(rows("", "C 2", "C 1")), {E(3117, "[Row] A")}},
    });
}

GTEST_TEST(Matrix, ASparseRowKnowsItsColumnsInAnyOrder)
{
    SparseEntries entries;
    // After 3, 5 and 20 the columns jump between low and high numbers, so new entries belong at
    // the front, in the middle and near the end of those already there. The inner loop checks
    // after each addition that no earlier column was lost.
    for (const std::uint32_t column : {3, 5, 20, 1, 19, 2, 18, 4, 17, 6, 16, 7}) {
        EXPECT_FALSE(entries.has(column));
        entries.add({column, 0});
        for (const SparseEntries::Entry& entry : entries.all())
            EXPECT_TRUE(entries.has(entry.column));
    }
}

GTEST_TEST(Matrix, TheSampleHoldsItsValues)
{
    const auto inspect = [](const IBIS& file) {
        const ROW* sparseRow =
            findByName(file.packageModels.find("SIP4")->capacitance->rows.head(), "2");
        EXPECT_EQ(sparseRow->values->sparse.all().size(), 2U);
        EXPECT_EQ(sparseRow->values->sparse.all().back().column, 3U);
        EXPECT_DOUBLE_EQ(sparseRow->values->sparse.all().back().value, -0.06e-12);

        const MTX& ring = *file.packageModels.find("RING4")->inductance;
        EXPECT_EQ(ring.eMatrixType, MatrixType::CircleBack);
        // Index 0 is the diagonal, so index 1 of the last row is the value that wraps round to the
        // first pin.
        EXPECT_DOUBLE_EQ(ring.rows.tail()->values->fromDiagonal.at(1), 0.34e-9);
    };
    expectSame(check(repositoryFile("tests/samples/packages.pkg"), inspect), {});
}

GTEST_TEST(Matrix, DeclaredSizesTakeNoRoom)
{
    // Storage has to follow the rows that are given and not the declared size. 4000000000 still
    // fits into 32 unsigned bits, so it is read as a valid count.
    const auto huge = [](const Sample& sample) {
        return sample.replace("[Number Of Pins] 3", "[Number Of Pins] 4000000000");
    };
    // The first 3717 is for the inductance matrix with its one row, the second for the capacitance
    // matrix with three.
    const Messages expected = {E(3717, "Expected 4000000000 Rows, found 1"), E(3116), E(3717),
                               E(3454, "<4000000000> not the same as count of Pin Numbers names "
                                       "found <3>")};
    // Bandwidth 3999999999 is one less than the number of pins, the largest that is allowed. With
    // the diagonal it asks for as many columns as the full row, so both forms expect the same
    // messages.
    expectMessages({
        {"full", huge(full("\n[Row] A\n1")), expected},
        {"banded", huge(banded("3999999999", "\n[Row] A\n1")), expected},
    });
}

GTEST_TEST(Matrix, TenThousandPins)
{
    constexpr int kPins = 10000;
    const auto pin = [](int number) { return std::to_string(number); };
    // Pin names are cut to five characters, and 10000 just fits. Each banded row has two values,
    // the last one too, so that matrix circles back.
    const std::string body =
        "[Number Of Pins] 10000\n[Pin Numbers]\n" + numberedLines(kPins, pin) +
        "[Model Data]\n[Inductance Matrix] Sparse_matrix\n" +
        numberedLines(kPins, [&](int n) { return "[Row] " + pin(n) + "\n" + pin(n) + " 1n"; }) +
        "[Capacitance Matrix] Banded_matrix\n[Bandwidth] 1\n" +
        numberedLines(kPins, [&](int n) { return "[Row] " + pin(n) + "\n1p -0.1p"; }) +
        "[End Model Data]";
    expectSame(check(packageFile("p.pkg", packageModel("P", body))), {});
}

} // namespace
