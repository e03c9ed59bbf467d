// Tests of the metric thread tables alone: the diameter read from the list text,
// the three tables agreeing on their diameters, the tap drills of the coarse
// table, and the fine tap drill rules.
#include "thread/metric.h"

#include <gtest/gtest.h>

#include <QString>

namespace {

struct DiameterCase {
    const char* text;
    double d;
};

// The cases show that only the first three characters count: "12.5" reads as 12, "1234" gives 123,
// " 4.5" gives 4 and " 1 2" gives 1. "1 2" gives 12 and "9e9" keeps its exponent. Text that starts
// with no number, such as "M12" or "abc", gives 0.
TEST(MetricThread, DiameterFromTheFirstThreeCharacters) {
    const DiameterCase cases[] = {
        {"3", 3},           {"3.5(第二系列)", 3.5}, {"14 (第二系列)", 14}, {"12.5", 12},
        {" 4.5", 4},        {"3.50", 3.5},         {"1234", 123},        {"68 (第二系列)", 68},
        {"", 0},            {"abc", 0},            {"M12", 0},           {"0", 0},
        {"-3", -3},         {"1 2", 12},  {" 1 2", 1},          {"9e9", 9e9},         {".5", 0.5},
    };
    for (const DiameterCase& c : cases)
        EXPECT_EQ(thread::nominalDiameter(QString::fromUtf8(c.text)), c.d) << c.text;
}

TEST(MetricThread, ListAndBothTablesHoldTheSame28DiametersInOrder) {
    const auto list = thread::diameterList();
    const auto coarse = thread::coarseTable();
    const auto fine = thread::fineTable();
    ASSERT_EQ(list.size(), 28u);
    ASSERT_EQ(coarse.size(), 28u);
    ASSERT_EQ(fine.size(), 28u);
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(thread::nominalDiameter(QString::fromUtf8(list[i].text)), list[i].d) << list[i].text;
        EXPECT_EQ(coarse[i].d, list[i].d);
        EXPECT_EQ(fine[i].d, list[i].d);
        // Compared by address, so coarseRow and fineRow must return pointers into the very tables
        // returned above, not copies of their rows.
        EXPECT_EQ(thread::coarseRow(list[i].d), &coarse[i]);
        EXPECT_EQ(thread::fineRow(list[i].d), &fine[i]);
        if (i > 0) {
            EXPECT_LT(list[i - 1].d, list[i].d);
        }
    }
    // Lookup needs an exact diameter. A value between rows such as 3.25, one outside the list, or
    // a negative one gives no row.
    for (double d : {0.0, 2.5, 7.0, 100.0, -3.0, 3.25})
        EXPECT_EQ(thread::coarseRow(d), nullptr) << d;
}

TEST(MetricThread, CoarsePitchIsTheNumberTheTableShows) {
    for (const thread::CoarseRow& row : thread::coarseTable()) {
        QString shown = QString::fromUtf8(row.pitchText);
        // A bracketed pitch loses its first and last character, so "(0.6)" of size 5 becomes
        // mid(1, 3), "0.6".
        if (shown.startsWith(QLatin1Char('('))) shown = shown.mid(1, shown.size() - 2);
        EXPECT_EQ(shown.toDouble(), row.pitch) << row.d;
    }
}

// A tap drill larger than D - P leaves the nut thread shallower than its
// tolerance allows; only M8 is drilled 0.05 over D - P.
TEST(MetricThread, NoCoarseTapDrillExceedsTheNutThreadsMinorDiameter) {
    for (const thread::CoarseRow& row : thread::coarseTable()) {
        // The 1e-9 absorbs rounding of the sum. M8 sits on the bound: 8 - 1.25 + 0.05 = 6.8.
        EXPECT_LE(row.tapDrill, row.d - row.pitch + 0.05 + 1e-9) << row.d;
        // minorDiameter is D - 1.0825 P, so for M12 the drill 10.2 must stay above 12 - 1.894375 -
        // 0.2 = 9.905625.
        EXPECT_GT(row.tapDrill, thread::minorDiameter(row.d, row.pitch) - 0.2) << row.d;
    }
    // Each of these drills is D - P, for example 22 - 2.5 = 19.5 and 45 - 4.5 = 40.5.
    const struct {
        double d;
        double drill;
    } mended[] = {{22, 19.5}, {24, 21}, {27, 24}, {30, 26.5}, {45, 40.5}};
    for (const auto& m : mended) EXPECT_EQ(thread::coarseRow(m.d)->tapDrill, m.drill) << m.d;
}

// Up to D 10 the pitch has no effect: 3 with 0.35 or with 5 both give 2.65, and 10 with 0 gives
// 8.8. Above 10 the drill is D - P, so 12 with 1.5 gives 10.5 and 16 with -1 gives 17.
TEST(MetricThread, FineTapDrillUpTo10DependsOnTheDiameterAlone) {
    const struct {
        double d;
        double pitch;
        double drill;
    } cases[] = {
        {3, 0.35, 2.65}, {3, 5, 2.65},   {3.5, 0.35, 3}, {5, 0.2, 4.5}, {6, 0.75, 5.2},
        {8, 1, 7.2},     {10, 1, 8.8},   {10, 0, 8.8},   {12, 1.5, 10.5}, {36, 3, 33},
        {68, 0, 68},     {16, -1, 17},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(thread::fineTapDrill(*thread::fineRow(c.d), c.pitch), c.drill) << c.d << " " << c.pitch;
}

TEST(MetricThread, DiametersUseTheFourDecimalFactors) {
    // Compared exactly, so the code must form the same product and difference. Here 3 - 0.32475 =
    // 2.67525, the d2 the window shows for M3.
    EXPECT_EQ(thread::pitchDiameter(3, 0.5), 3 - 0.6495 * 0.5);
    EXPECT_EQ(thread::minorDiameter(3, 0.5), 3 - 1.0825 * 0.5);
    EXPECT_EQ(thread::pitchDiameter(12, 0), 12);
}

}  // namespace
