// ISO 1328 helix tolerances Fβ and ffβ by diameter, face width and grade.
#include "accuracy/iso1328.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <optional>

using accuracy::IsoHelixQuantity;
using accuracy::isoHelixTolerance;

namespace {

// One helix row: a diameter range combined with a face width range.
struct HelixRow {
    double d;  // inside the diameter range
    double b;  // inside the face width range
    // Label for failure messages.
    const char* row;
    std::array<double, 9> totalHelix;  // grades 4..12
    // Indexed like totalHelix, at g - 4.
    std::array<double, 9> helixForm;
};

// Interior points only. The face width ranges differ between diameter rows: 5-20 starts at 4-10,
// while 280-560 starts at 10-20.
const HelixRow kHelixRows[] = {
    {12, 6, "5-20 4-10", {4.3, 6, 8.5, 12, 17, 24, 35, 49, 69},
     {3.1, 4.4, 6, 8.5, 12, 17, 25, 35, 49}},
    {30, 15, "20-50 10-20", {5, 7, 10, 14, 20, 29, 40, 57, 81},
     {3.6, 5, 7, 10, 14, 20, 29, 41, 58}},
    {80, 30, "50-125 20-40", {6, 8.5, 12, 17, 24, 34, 48, 68, 95},
     {4.3, 6, 8.5, 12, 17, 24, 34, 48, 68}},
    {400, 30, "280-560 20-40", {6.5, 9.5, 13, 19, 27, 38, 54, 76, 108},
     {4.8, 7, 9.5, 14, 19, 27, 38, 54, 77}},
    {400, 100, "280-560 80-160", {9, 13, 18, 26, 36, 52, 73, 103, 146},
     {6.5, 9, 13, 18, 26, 37, 52, 73, 104}},
};

// Both quantities are checked at every grade that has a column.
TEST(IsoHelixTolerance, TellingRowsAtEveryGrade)
{
    for (const HelixRow& r : kHelixRows) {
        for (int g = 4; g <= 12; ++g) {
            // Grade g is stored at index g - 4.
            EXPECT_EQ(isoHelixTolerance(IsoHelixQuantity::TotalHelix, r.d, r.b, g),
                      r.totalHelix[g - 4])
                << "Fb " << r.row << " grade " << g;
            EXPECT_EQ(isoHelixTolerance(IsoHelixQuantity::HelixForm, r.d, r.b, g),
                      r.helixForm[g - 4])
                << "ffb " << r.row << " grade " << g;
        }
    }
}

// The unrounded value nearest to a rounding halfway point: 44.501 µm.
TEST(IsoHelixTolerance, CellNearestToAHalfwayPointRoundsUp)
{
    // d 10 lies in 5-20 and b 30 in 20-40. The expected value is the rounded 45, so truncation or
    // rounding down would fail.
    EXPECT_EQ(isoHelixTolerance(IsoHelixQuantity::TotalHelix, 10, 30, 10), 45.0);
}

// A worked example: d 60 (50-125), b 30 (20-40), grade 7: Fβ 17, ffβ 12.
TEST(IsoHelixTolerance, WorkedExample)
{
    EXPECT_EQ(isoHelixTolerance(IsoHelixQuantity::TotalHelix, 60, 30, 7), 17.0);
    // ffβ comes from the same row keys; only the quantity argument differs.
    EXPECT_EQ(isoHelixTolerance(IsoHelixQuantity::HelixForm, 60, 30, 7), 12.0);
}

TEST(IsoHelixTolerance, RangeBounds)
{
    struct Case {
        const char* what;
        double d;
        double b;
        // Mapping to 0 stands for "no row", which must give 0.0 for every grade.
        double insideD;  // a key of the row that must answer the same (0: no row)
        double insideB;
    };
    // A shared bound belongs to the lower range. Which range is lower depends on the diameter row:
    // b 10 lies in 4-10 for d 5-20, but in 10-20 for d 280-560, where 4-10 does not exist and b 8
    // finds no row.
    const Case cases[] = {
        {"d 20 lies in 5-20", 20, 6, 12, 6},
        {"d 20.001 lies in 20-50", 20.001, 15, 30, 15},
        {"d 560 lies in 280-560", 560, 30, 400, 30},
        {"b 10 lies in 4-10 for d 5-20", 12, 10, 12, 6},
        {"b 10 lies in 10-20 for d 280-560", 400, 10, 400, 15},
        {"b 4 lies in 4-10", 30, 4, 30, 6},
        {"b 160 lies in 80-160", 400, 160, 400, 100},
        {"b 80 lies in 40-80 for d 5-20", 12, 80, 12, 60},
        {"d 560.001 has no row", 560.001, 30, 0, 0},
        {"d 4.9 has no row", 4.9, 30, 0, 0},
        {"b 100 has no row for d 5-20", 12, 100, 0, 0},
        {"b 8 has no row for d 280-560", 400, 8, 0, 0},
        {"b 3.9 has no row", 30, 3.9, 0, 0},
        {"b 160.001 has no row", 30, 160.001, 0, 0},
        {"d 0 (empty inputs)", 0, 30, 0, 0},
    };
    for (const Case& c : cases) {
        for (auto q : {IsoHelixQuantity::TotalHelix, IsoHelixQuantity::HelixForm}) {
            for (int g = 4; g <= 12; ++g) {
                // The reference is computed with the same function at an interior key, so the test
                // checks row choice, not table values.
                const std::optional<double> want =
                    c.insideD == 0 ? std::optional<double>(0.0)
                                   : isoHelixTolerance(q, c.insideD, c.insideB, g);
                // Without this, a reference and a result that both came back empty would compare
                // equal and pass.
                ASSERT_TRUE(want.has_value());
                EXPECT_EQ(isoHelixTolerance(q, c.d, c.b, g), want) << c.what << " grade " << g;
            }
        }
    }
    // The rows on either side of a shared bound differ, so the test above tells them apart.
    EXPECT_NE(isoHelixTolerance(IsoHelixQuantity::TotalHelix, 400, 15, 12),
              isoHelixTolerance(IsoHelixQuantity::TotalHelix, 400, 30, 12));
    // Face width rows 4-10 and 10-20 of d 5-20 differ at grade 12.
    EXPECT_NE(isoHelixTolerance(IsoHelixQuantity::TotalHelix, 12, 6, 12),
              isoHelixTolerance(IsoHelixQuantity::TotalHelix, 12, 15, 12));
    // Diameter rows 5-20 and 20-50 differ at the same face width.
    EXPECT_NE(isoHelixTolerance(IsoHelixQuantity::TotalHelix, 12, 6, 12),
              isoHelixTolerance(IsoHelixQuantity::TotalHelix, 30, 6, 12));
}

TEST(IsoHelixTolerance, GradeOutsideFourToTwelveGivesNoValue)
{
    // Helix tables have columns only for grades 4..12. 3 and 0 are rejected here even though the
    // pitch tables accept them.
    const double grades[] = {3, 13, 0, -1, 7.5, std::numeric_limits<double>::quiet_NaN()};
    for (double g : grades) {
        // 12 lies in a row and 1000 does not. The grade decides before the row in both cases.
        for (double d : {12.0, 1000.0}) {
            EXPECT_EQ(isoHelixTolerance(IsoHelixQuantity::TotalHelix, d, 30, g), std::nullopt) << g;
            EXPECT_EQ(isoHelixTolerance(IsoHelixQuantity::HelixForm, d, 30, g), std::nullopt) << g;
        }
    }
    // Grade 7.0 reads as grade 7 and gives its cell of 12.
    EXPECT_EQ(isoHelixTolerance(IsoHelixQuantity::TotalHelix, 12, 6, 7.0), 12.0);
}

TEST(IsoHelixTolerance, NonFiniteKeysGiveZeros)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A finite but huge diameter, like beta90 in the tolerance tests.
    const double beta90 = 3.0 / std::cos(90 * 3.1415926 / 180) * 20;
    for (double d : {inf, -inf, nan, beta90}) {
        EXPECT_EQ(isoHelixTolerance(IsoHelixQuantity::TotalHelix, d, 30, 8), 0.0) << d;
        EXPECT_EQ(isoHelixTolerance(IsoHelixQuantity::HelixForm, d, 30, 8), 0.0) << d;
    }
    // A non-finite face width also places no row and gives 0.
    for (double b : {inf, nan}) {
        EXPECT_EQ(isoHelixTolerance(IsoHelixQuantity::TotalHelix, 100, b, 8), 0.0) << b;
        EXPECT_EQ(isoHelixTolerance(IsoHelixQuantity::HelixForm, 100, b, 8), 0.0) << b;
    }
}

}  // namespace
