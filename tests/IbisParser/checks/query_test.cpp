/*
 * Small tables made by tableOf go straight to the qry_ functions, which work on a whole curve or
 * on its linked rows. The helpers turn a curve back into plain vectors or a single value, so that
 * a result can be compared in one line. The tests go from stepping over points and editing rows to
 * interpolation, reading with a cursor and adding two curves. The last one checks the addition
 * against a slower reading of the same random tables.
 */
#include "IbisParser/checks/query.h"
#include "tests/IbisParser/checks/table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

using namespace support;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

// It takes the head row and not the curve, so a chain that was just relinked can be read as well.
// Rows without a valid voltage are included with whatever value they hold.
std::vector<double> voltagesOf(const RNGP* first)
{
    std::vector<double> voltages;
    for (const RNGP& row : each(first))
        voltages.push_back(row.x.value);
    return voltages;
}

// Rows without a number in this corner are left out, so the result can be shorter than that of
// voltagesOf and an index is not a row position.
std::vector<double> currentsOf(const CRV& curve, Corner corner)
{
    std::vector<double> currents;
    for (const RNGP& row : curve.rows)
        if (row.y[corner].isNumber())
            currents.push_back(row.y[corner].value);
    return currents;
}

// The tolerance is absolute, and Pointwise also fails when the two lengths differ.
auto closeTo(const std::vector<double>& expected)
{
    return Pointwise(DoubleNear(1e-9), expected);
}

/// NaN where the curve has no value.
double valueAt(const Owned<CRV>& curve, double x, Process process = PROCESS_TYP)
{
    // The result of qry_Y is not looked at. Because y starts as NaN, a call that stores nothing
    // shows up as no value.
    double y = NAN;
    qry_Y(curve.get(), process, &y, x);
    return y;
}

GTEST_TEST(Query, WalksPassOverWhatIsNoPoint)
{
    // The columns are voltage, typ, min, max. The outer rows have currents but no voltage, so they
    // are no points. Typ has points at 1 and 3, min has one at 2, and max has none.
    const auto table = tableOf({"NA 9 9 9", "1 10 NA NA", "2 NA 21 NA", "3 30 NA NA", "NA 9 9 9"});
    const RNGP* head = table->rows.head();
    // This is the second row with a voltage, x = 2, and a point for min alone.
    const RNGP* second = head->next->next;
    double x = -1;
    double y = -1;

    // These calls find nothing and must leave x and y at -1, which is checked after the last of
    // them.
    EXPECT_FALSE(qry_ThisXPoint(head, &x) || qry_ThisYPoint(second, PROCESS_TYP, &x, &y));
    // The one row before head->next has no voltage, so there is no previous point.
    EXPECT_FALSE(qry_NextXPoint(nullptr, &x) || qry_PrevXPoint(head->next, &x));
    EXPECT_FALSE(qry_FirstYPoint(head, PROCESS_MAX, &x, &y));
    EXPECT_FALSE(qry_FirstYPoint(head, Process{3}, &x, &y));
    EXPECT_TRUE(x == -1 && y == -1);

    EXPECT_TRUE(qry_FirstXPoint(head, &x) && x == 1);
    EXPECT_TRUE(qry_LastXPoint(head, &x) && x == 3);
    // From x = 1 the walk passes x = 2, whose typ is NA, and stops at 3.
    EXPECT_TRUE(qry_NextYPoint(head->next, PROCESS_TYP, &x, &y) && x == 3 && y == 30);
    EXPECT_TRUE(qry_PrevYPoint(second->next, PROCESS_TYP, &x, &y) && x == 1 && y == 10);
    EXPECT_TRUE(qry_LastYPoint(head, PROCESS_MIN, &x, &y) == second && y == 21);

    // The currents of 9 in the outer rows do not count, as they have no voltage. Two points are
    // enough for a good table, while the single one of min is not.
    EXPECT_EQ(qry_PointsInRngp(head, PROCESS_TYP), 2);
    EXPECT_FALSE(qry_RngpIsBad(head, PROCESS_TYP));
    EXPECT_TRUE(qry_RngpIsBad(head, PROCESS_MIN));
    EXPECT_STREQ(qry_ProcessString(Process{3}), "UNK");
}

GTEST_TEST(Query, RowsAreEditedInPlace)
{
    const auto table = tableOf({"1 0 0 0", "2 0 0 0", "4 0 0 0"});
    RNGP* head = table->rows.head();
    // An unset row is passed over by the edits but keeps its old number. The others go 1, -1, 9
    // and 4, -4, 6, while the middle one still reads 2.
    qry_UnsetPoint(head->next);
    qry_NegateX(head);
    qry_ShiftX(head, 10);
    EXPECT_THAT(voltagesOf(head), ElementsAre(9, 2, 6));

    // Setting the point gives the row a voltage again and a current in max alone, so typ has two
    // currents left where max has three.
    qry_SetPoint(head->next, PROCESS_MAX, 7, 70);
    EXPECT_THAT(currentsOf(*table, kMax), ElementsAre(0, 70, 0));
    EXPECT_THAT(currentsOf(*table, kTyp), ElementsAre(0, 0));

    // The rows are relinked, not copied. The second reversal brings back the first head and with
    // it the order the table started with.
    RNGP* reversed = qry_ReverseRngpLinks(head);
    EXPECT_THAT(voltagesOf(reversed), ElementsAre(6, 7, 9));
    EXPECT_EQ(qry_ReverseRngpLinks(reversed), head);
}

GTEST_TEST(Query, ValuesFollowTheNearestSegment)
{
    // The same points are given in rising and in falling order, and both must yield the same
    // values.
    for (const auto& table : {tableOf({"0 0 NA NA", "1 2 5 NA", "2 NA NA NA", "3 3 NA NA"}),
                              tableOf({"3 3 NA NA", "2 NA NA NA", "1 2 5 NA", "0 0 NA NA"})}) {
        // Outside the table the nearest segment is extended: the slope of 2 between 0 and 1 gives
        // -2 at -1, and the slope of 0.5 between 1 and 3 gives 4 at 5. The NA row at 2 is bridged,
        // which gives 2.5 there.
        EXPECT_DOUBLE_EQ(valueAt(table, -1), -2);
        EXPECT_DOUBLE_EQ(valueAt(table, 0.5), 1);
        EXPECT_DOUBLE_EQ(valueAt(table, 2), 2.5);
        EXPECT_DOUBLE_EQ(valueAt(table, 5), 4);
        // A single point holds for every voltage, here 5 even at -7.
        EXPECT_DOUBLE_EQ(valueAt(table, -7, PROCESS_MIN), 5);
        EXPECT_TRUE(std::isnan(valueAt(table, 1, PROCESS_MAX)));
    }
    // Two points at one voltage have no slope, so there is no value even at that voltage.
    EXPECT_TRUE(std::isnan(valueAt(tableOf({"1 2 NA NA", "1 3 NA NA"}), 1)));
}

GTEST_TEST(Query, TheCursorStaysOnePointBehind)
{
    const auto table = tableOf({"0 0 NA NA", "1 1 NA NA", "2 4 NA NA", "3 9 NA NA"});
    const RNGP* cursor = table->rows.head();
    double y = 0;
    // Between 2 and 3 the current rises from 4 to 9, so 2.5 gives 6.5. The cursor is left at 1,
    // and the next call goes on from there.
    EXPECT_TRUE(qry_YRngp(&cursor, 1, PROCESS_TYP, &y, 2.5) && y == 6.5 && cursor->x.value == 1);
    EXPECT_TRUE(qry_YRngp(&cursor, 1, PROCESS_TYP, &y, 4) && y == 14 && cursor->x.value == 2);
    // Min has no points, so the call fails and also sets the cursor to null.
    EXPECT_FALSE(qry_YRngp(&cursor, 1, PROCESS_MIN, &y, 4) || cursor);

    RNGP row;
    // Typ is 4 from the first table plus 20 from the second, extended beyond its point at 1. Min
    // exists in the second table alone and gives 40, and max, missing in both, stays absent.
    EXPECT_TRUE(qry_AddYAtX(table.get(), tableOf({"1 10 20 NA", "0 0 0 NA"}).get(), &row, 2));
    EXPECT_TRUE(row.y.typ.value == 24 && row.y.min.value == 40 && row.y.max.isAbsent());
}

GTEST_TEST(Query, SumsHaveTheVoltagesOfBothCurves)
{
    const auto falling = tableOf({"2 8 4 1", "0.5 2 1 1", "-1 2 NA 1"});
    const auto copy =
        qry_AddCrvsProcess(falling.get(), qry_NullYFriendlyCrv(), PROCESS_TYP | PROCESS_MIN);
    // The null curve brings the voltages 0 and 1 and adds no current. At 1 the typ current lies a
    // third of the way from 2 to 8, hence 4. Max was not asked for and gets no numbers, and the
    // input keeps its falling order.
    EXPECT_THAT(voltagesOf(copy->rows.head()), ElementsAre(-1, 0, 0.5, 1, 2));
    EXPECT_THAT(currentsOf(*copy, kTyp), closeTo({2, 2, 2, 4, 8}));
    EXPECT_THAT(currentsOf(*copy, kMin), closeTo({-2, 0, 1, 2, 4}));
    EXPECT_THAT(currentsOf(*copy, kMax), ElementsAre());
    EXPECT_THAT(voltagesOf(falling->rows.head()), ElementsAre(2, 0.5, -1));

    // The voltages 1 and 1.000004 are close enough to become one row, which keeps the latter.
    const auto close = qry_AddCrvsProcess(qry_NullYFriendlyCrvSpecV(1.000004, 3),
                                          qry_NullYFriendlyCrv(), PROCESS_TYP);
    EXPECT_THAT(voltagesOf(close->rows.head()), ElementsAre(0, 1.000004, 3));

    // The one-point curve adds its 5 to each current of the other, and its own voltage 7 gets no
    // current.
    const auto offset = qry_AddCrvsProcess(tableOf({"7 5 NA NA"}).get(), falling.get(), 1);
    EXPECT_THAT(currentsOf(*offset, kTyp), closeTo({7, 7, 13}));

    EXPECT_TRUE(qry_AddCrvsProcess(nullptr, nullptr, PROCESS_TYP)->rows.empty());
}

// The sum does not go through the rows as qry_AddYRngpAtX does, and must agree with it even on
// tables with gaps, repeated voltages and rows out of order.
GTEST_TEST(Query, SumsAgreeWithReadingEachVoltageFromTheStart)
{
    // The fixed seed and the plain remainders give the same tables in each run.
    std::mt19937 random(1);
    const auto anyTable = [&random] {
        // This row keeps a table from being empty. Up to 11 rows follow that step down by 1 at
        // worst from -9, so none lies below -20.
        std::vector<std::string> lines{"-20 1 NA NA"};
        for (int x = -9, rows = static_cast<int>(random() % 12); rows > 0; --rows) {
            // Steps run from -1 to 5: 0 repeats a voltage and -1 puts a row out of order.
            x += static_cast<int>(random() % 7) - 1;
            const std::string min = random() % 2 ? "NA" : std::to_string(random() % 100);
            lines.push_back(std::to_string(x) + " 1 " + min + " NA");
        }
        return tableOf(lines);
    };
    for (int round = 0; round < 500; ++round) {
        const auto first = anyTable();
        const auto second = anyTable();
        const auto sum = qry_AddCrvsProcess(first.get(), second.get(), PROCESS_MIN);
        for (const RNGP& row : sum->rows) {
            // Both cursors start at the heads again for each voltage, so no reading depends on the
            // one before it.
            const RNGP* cursors[] = {first->rows.head(), second->rows.head()};
            RNGP expected;
            qry_AddYRngpAtX(&cursors[0], &cursors[1], 1, PROCESS_MIN, &expected, row.x.value);
            ASSERT_EQ(row.y.min.status, expected.y.min.status) << round;
            ASSERT_DOUBLE_EQ(row.y.min.value, expected.y.min.value) << round;
        }
    }
}

} // namespace
