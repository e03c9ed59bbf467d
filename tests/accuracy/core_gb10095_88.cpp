// GB 10095-88 tolerance tables: row rules, the four lookups and typed-in cells.
#include "accuracy/gb10095_88.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace gb = accuracy::gb10095_88;
using gb::Quantity;

namespace {

// Used to check that a NaN key finds no row, whether as diameter, module or face width.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// ---- Lookup by diameter and module, and by diameter alone --------------------

struct DiameterCase {
    // Used as the name of the generated test.
    const char* name;
    double d;
    double mn;
    double grade;
    // The values expected at the diameter-and-module row for the grade's column, in micrometres as
    // held in the tables.
    int fpt, fpb, Ff, Fr, Fi2;
    // Absent where the table holds no cell for that row, which is not the same as 0 for a key with
    // no row.
    std::optional<int> fi2;
    // Fw and the blank runout depend on the diameter row and grade alone, so they stay filled when
    // the module has no row.
    int Fw, blank;
};

// First case traced: d 125 falls in diameter row 0 and mn 3.5 in module row 0, and grade 5 is
// column 0. This gives fpt 6, fpb 5, Ff 6, Fr 16, Fi2 22 and fi2 10, as the rows in kRowCases have
// them, plus Fw 12 and a blank runout of 11.
const DiameterCase kDiameterCases[] = {
    // Shared bounds belong to the lower row.
    {"d125_mn3p5_lowerRows", 125, 3.5, 5, 6, 5, 6, 16, 22, 10, 12, 11},
    {"d400_mn4", 400, 4, 5, 9, 8, 8, 25, 36, 14, 16, 14},
    {"d1600_mn16_topRow", 1600, 16, 5, 13, 11, 15, 45, 63, std::nullopt, 25, 28},
    // A computed diameter just above 125 is in the next row.
    {"d125plus_nextRow", std::nextafter(125.0, 200.0), 3, 5, 7, 6, 7, 22, 32, 11, 16, 14},
    {"d0_firstRow", 0, 1, 10, 40, 36, 36, 100, 140, 45, 80, 28},
    {"d800_mn10", 800, 10, 8, 36, 32, 36, 100, 140, 45, 63, 32},
    {"d800plus_mn10", std::nextafter(800.0, 900.0), 10, 8, 36, 32, 45, 112, 160, std::nullopt, 80, 45},
    // No module row: the six are 0, the diameter values are still found.
    {"d100_mn12_noModuleRow", 100, 12, 5, 0, 0, 0, 0, 0, 0, 12, 11},
    {"d125_mn10plus_noModuleRow", 125, std::nextafter(10.0, 11.0), 6, 0, 0, 0, 0, 0, 0, 20, 11},
    {"d50_mn0p5_noModuleRow", 50, 0.5, 5, 0, 0, 0, 0, 0, 0, 12, 11},
    {"d500_mn16p1_noModuleRow", 500, 16.1, 7, 0, 0, 0, 0, 0, 0, 45, 32},
    {"d500_mnNaN_noModuleRow", 500, kNaN, 7, 0, 0, 0, 0, 0, 0, 45, 32},
    // No diameter row: everything is 0.
    {"d1600p001_noRow", 1600.001, 3, 5, 0, 0, 0, 0, 0, 0, 0, 0},
    {"dNegative_noRow", -0.001, 3, 5, 0, 0, 0, 0, 0, 0, 0, 0},
    {"dNaN_noRow", kNaN, 3, 5, 0, 0, 0, 0, 0, 0, 0, 0},
    {"dInf_noRow", kInf, 3, 5, 0, 0, 0, 0, 0, 0, 0, 0},
};

class DiameterLookup : public ::testing::TestWithParam<DiameterCase> {};

// Each case runs both lookups with the same diameter and grade, so one row of this table checks
// both.
TEST_P(DiameterLookup, GivesTheRowsValues) {
    const DiameterCase& c = GetParam();
    const auto t = gb::diameterModuleLookup(c.d, c.mn, c.grade);
    // Every grade in these cases has a column, so the lookup must answer even when the keys have
    // no row.
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->fpt, c.fpt);
    EXPECT_EQ(t->fpb, c.fpb);
    EXPECT_EQ(t->Ff, c.Ff);
    EXPECT_EQ(t->Fr, c.Fr);
    EXPECT_EQ(t->Fi2, c.Fi2);
    EXPECT_EQ(t->fi2, c.fi2);
    const auto w = gb::diameterLookup(c.d, c.grade);
    ASSERT_TRUE(w.has_value());
    EXPECT_EQ(w->Fw, c.Fw);
    EXPECT_EQ(w->blankRunout, c.blank);
    // The contact pattern depends on the grade alone.
    EXPECT_TRUE(gb::contactPattern(c.grade).has_value());
}

// Takes each test name from the case's name field, so the names must stay unique and valid as
// identifiers.
INSTANTIATE_TEST_SUITE_P(Cases, DiameterLookup, ::testing::ValuesIn(kDiameterCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Row rules --------------------------------------------------------------

struct ModuleRowCase {
    // Index of the diameter row; -1 and 4 are out of range.
    int diameterRow;
    double mn;
    std::optional<int> row;
};

// Module rows run from 1 to 3.5, above 3.5 to 6.3, above 6.3 to 10, and above 10 to 16. Diameter
// row 0 stops at 10. A shared bound belongs to the lower row, a module below 1 has no row, and an
// out-of-range diameter row gives none.
const ModuleRowCase kModuleRowCases[] = {
    {0, 1, 0},          {0, 0.999, std::nullopt},
    {0, 3.5, 0},        {0, std::nextafter(3.5, 4.0), 1},
    {0, 6.3, 1},        {0, 10, 2},
    {0, std::nextafter(10.0, 11.0), std::nullopt},
    {0, 16, std::nullopt},
    {1, 10, 2},         {1, std::nextafter(10.0, 11.0), 3},
    {1, 16, 3},         {1, std::nextafter(16.0, 17.0), std::nullopt},
    {2, 6.3, 1},        {3, 16, 3},
    {3, -1, std::nullopt}, {3, kNaN, std::nullopt},
    {-1, 3, std::nullopt}, {4, 3, std::nullopt},
};

// The streamed text names the failing case, because the loop hides which entry it was.
TEST(GbRows, ModuleRowsPerDiameterRow) {
    for (const auto& c : kModuleRowCases) {
        EXPECT_EQ(gb::moduleRow(c.diameterRow, c.mn), c.row)
            << "diameter row " << c.diameterRow << ", mn " << c.mn;
    }
}

// Diameter rows end at 125, 400, 800 and 1600, with 0 inclusive. -0.0 compares equal to 0, so it
// takes row 0, while the next double below 0 and NaN find no row.
TEST(GbRows, DiameterRowsTakeTheLowerRowAtSharedBounds) {
    const struct {
        double d;
        std::optional<int> row;
    } cases[] = {
        {0, 0},   {125, 0}, {std::nextafter(125.0, 200.0), 1},
        {400, 1}, {400.0001, 2}, {800, 2}, {1600, 3},
        {std::nextafter(1600.0, 2000.0), std::nullopt},
        {-0.0, 0}, {std::nextafter(0.0, -1.0), std::nullopt}, {kNaN, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(gb::diameterRow(c.d), c.row) << "d " << c.d;
}

// Face width rows end at 40, 100, 160, 250, 400 and 630, which makes six rows, matching the six
// rows of Fbeta below.
TEST(GbRows, FaceWidthRowsTakeTheLowerRowAtSharedBounds) {
    const struct {
        double b;
        std::optional<int> row;
    } cases[] = {
        {0, 0},   {40, 0},  {40.001, 1}, {100, 1}, {160, 2}, {250, 3},
        {400, 4}, {630, 5}, {630.5, std::nullopt}, {-0.1, std::nullopt},
        {kNaN, std::nullopt}, {-kInf, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(gb::faceWidthRow(c.b), c.row) << "b " << c.b;
}

// ---- Lookup by face width -------------------------------------------------

TEST(GbFaceWidth, LookupByFaceWidth) {
    // Case b 200 at grade 6 lands in face width row 3 (160 to 250) and column 1, which is
    // fbeta[3][1] = 19. A width out of range gives 0, not an empty result.
    const struct {
        double b;
        double grade;
        int um;
    } cases[] = {
        {40, 10, 45}, {630, 5, 22}, {100, 5, 10}, {0, 5, 7},
        {200, 6, 19},  // 19, not 20
        {250, 10, 105}, {250.5, 10, 120}, {45, 8, 25},
        {630.5, 5, 0}, {-1, 5, 0}, {kNaN, 7, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(gb::faceWidthLookup(c.b, c.grade), std::optional<int>(c.um))
            << "b " << c.b << ", grade " << c.grade;
    }
}

// ---- Grades -------------------------------------------------------------

TEST(GbGrades, AGradeWithoutAColumnGivesNoValueFromAnyLookup) {
    // Only whole numbers from 5 to 10 have a column, so 4, 11, 7.5 and a value a hair above 5 or
    // 10 all have none.
    const double grades[] = {4, 11, 0, 7.5, -5, 5.000000001, std::nextafter(10.0, 11.0), kNaN, kInf};
    for (double g : grades) {
        EXPECT_FALSE(gb::gradeColumn(g).has_value()) << g;
        // An empty result comes from the grade alone, unlike the 0 values that keys without a row
        // give.
        EXPECT_FALSE(gb::diameterModuleLookup(100, 2, g).has_value()) << g;
        // Even where the key has no row, the grade decides first.
        EXPECT_FALSE(gb::diameterModuleLookup(5000, 2, g).has_value()) << g;
        EXPECT_FALSE(gb::diameterLookup(100, g).has_value()) << g;
        EXPECT_FALSE(gb::faceWidthLookup(30, g).has_value()) << g;
        EXPECT_FALSE(gb::faceWidthLookup(1000, g).has_value()) << g;
        EXPECT_FALSE(gb::contactPattern(g).has_value()) << g;
    }
}

TEST(GbGrades, ContactPatternByGradeWhateverTheKeys) {
    // Indexed by g - 5, so grade 5 expects "80%" and grade 10 expects "30%".
    const std::array<const char*, 6> texts{"80%", "70%", "60%", "50%", "40%", "30%"};
    for (int g = 5; g <= 10; ++g) {
        EXPECT_EQ(gb::contactPattern(g), QString::fromLatin1(texts[g - 5])) << g;
    }
}

TEST(GbGrades, BlankRunoutIsSharedWithinEachGradeGroup) {
    // Rows are diameter rows 0 to 3, and columns are the grade groups 5–6, 7–8 and 9–10.
    const int expected[4][3] = {{11, 18, 28}, {14, 22, 36}, {20, 32, 50}, {28, 45, 71}};
    // One diameter inside each diameter row, away from the shared bounds.
    const double diameters[4] = {100, 300, 600, 1200};
    for (int row = 0; row < 4; ++row) {
        for (int g = 5; g <= 10; ++g) {
            const auto t = gb::diameterLookup(diameters[row], g);
            ASSERT_TRUE(t.has_value());
            // (g - 5) / 2 maps grades in pairs: g 8 gives 3 / 2 = 1, the 7–8 column.
            EXPECT_EQ(t->blankRunout, expected[row][(g - 5) / 2]) << "row " << row << ", grade " << g;
        }
    }
}

// ---- fi'' cells that are not held -----------------------------------------

TEST(GbToothToToothComposite, RowsNotHeldHaveNoValueWhileTheirNeighboursDo) {
    for (int col = 0; col < 6; ++col) {
        for (int m = 1; m <= 3; ++m) {
            // Diameter row 3 (800 to 1600) holds no fi'' cell for module rows 1 to 3.
            EXPECT_FALSE(gb::cell(Quantity::fi2, 3, m, col).has_value()) << "mn row " << m << ", col " << col;
            // The other tables of the same row are complete.
            EXPECT_TRUE(gb::cell(Quantity::Fi2, 3, m, col).has_value());
            EXPECT_TRUE(gb::cell(Quantity::fpt, 3, m, col).has_value());
        }
    }
    // Module row 0 of diameter row 3 is held, with values 14 to 63 across grades 5 to 10.
    const std::array<int, 6> row800To1600Mn1To3p5{14, 20, 28, 40, 50, 63};
    for (int col = 0; col < 6; ++col) EXPECT_EQ(gb::cell(Quantity::fi2, 3, 0, col), row800To1600Mn1To3p5[col]);

    // Through the lookup: the other five values of the row are found.
    const auto t = gb::diameterModuleLookup(1000, 5, 7);
    ASSERT_TRUE(t.has_value());
    EXPECT_FALSE(t->fi2.has_value());
    EXPECT_EQ(t->Fi2, 112);
    EXPECT_EQ(t->Fr, 80);
    // mn = 3.5 still lies in the held row 1-3.5.
    EXPECT_EQ(gb::diameterModuleLookup(1000, 3.5, 7)->fi2, 28);
    // No row at all is 0, not "no value".
    EXPECT_EQ(gb::diameterModuleLookup(2000, 5, 7)->fi2, 0);
    // mn 17 is above the last module row, so the result is 0 here as well.
    EXPECT_EQ(gb::diameterModuleLookup(1000, 17, 7)->fi2, 0);
}

// ---- Typed-in cells -------------------------------------------------------

struct RowCase {
    // Which of the six diameter-and-module tables the row belongs to.
    Quantity q;
    int diameterRow;
    int moduleRow;
    // Six values, one per grade from 5 to 10, in column order.
    std::array<int, 6> grades5To10;
};

// Telling rows of every table keyed by diameter and module: the first and the
// last row of each, and rows whose values break the usual pattern.
const RowCase kRowCases[] = {
    {Quantity::fpt, 0, 0, {6, 10, 14, 20, 28, 40}},
    {Quantity::fpt, 1, 2, {10, 16, 22, 32, 45, 63}},
    {Quantity::fpt, 2, 3, {13, 20, 28, 40, 56, 80}},
    {Quantity::fpt, 3, 3, {13, 20, 28, 40, 56, 80}},
    {Quantity::fpb, 0, 0, {5, 9, 13, 18, 25, 36}},
    {Quantity::fpb, 1, 0, {6, 10, 14, 20, 30, 40}},
    {Quantity::fpb, 1, 2, {9, 14, 20, 30, 40, 60}},
    {Quantity::fpb, 3, 1, {9, 14, 20, 30, 40, 60}},
    {Quantity::fpb, 3, 2, {10, 16, 22, 32, 45, 67}},
    {Quantity::fpb, 3, 3, {11, 18, 25, 36, 50, 71}},
    {Quantity::Ff, 0, 0, {6, 8, 11, 14, 22, 36}},
    {Quantity::Ff, 0, 2, {8, 12, 17, 22, 36, 56}},
    {Quantity::Ff, 2, 2, {11, 16, 24, 36, 56, 90}},
    {Quantity::Ff, 3, 3, {15, 22, 34, 50, 80, 125}},
    {Quantity::Fr, 0, 0, {16, 25, 36, 45, 71, 100}},
    {Quantity::Fr, 1, 0, {22, 36, 50, 63, 80, 112}},
    {Quantity::Fr, 1, 3, {40, 63, 90, 112, 160, 200}},
    {Quantity::Fr, 3, 2, {40, 63, 90, 112, 140, 180}},
    {Quantity::Fr, 3, 3, {45, 71, 100, 125, 160, 200}},
    {Quantity::Fi2, 0, 0, {22, 36, 50, 63, 90, 140}},
    {Quantity::Fi2, 0, 1, {25, 40, 56, 71, 112, 180}},
    {Quantity::Fi2, 2, 3, {56, 90, 125, 160, 224, 280}},
    {Quantity::Fi2, 3, 3, {63, 100, 140, 180, 224, 280}},
    {Quantity::fi2, 0, 0, {10, 14, 20, 28, 36, 45}},
    {Quantity::fi2, 1, 3, {18, 25, 36, 50, 63, 80}},
    {Quantity::fi2, 2, 3, {20, 28, 40, 56, 71, 90}},
};

// Checks every column of each listed row against the values typed in from the standard.
TEST(GbCells, TellingRows) {
    for (const auto& c : kRowCases) {
        for (int col = 0; col < 6; ++col) {
            EXPECT_EQ(gb::cell(c.q, c.diameterRow, c.moduleRow, col), c.grades5To10[col])
                << "quantity " << static_cast<int>(c.q) << ", d row " << c.diameterRow << ", mn row "
                << c.moduleRow << ", grade " << col + 5;
        }
    }
}

// Fw has one row per diameter row (four), and Fbeta one per face width row (six).
TEST(GbCells, FwAndFbetaInFull) {
    const int fw[4][6] = {
        {12, 20, 28, 40, 56, 80}, {16, 25, 36, 50, 71, 100},
        {20, 32, 45, 63, 90, 125}, {25, 40, 56, 80, 112, 160},
    };
    const int fbeta[6][6] = {
        {7, 9, 11, 18, 28, 45},     {10, 12, 16, 25, 40, 63},  {12, 16, 20, 32, 50, 80},
        {16, 19, 24, 38, 60, 105},  {18, 24, 28, 45, 75, 120}, {22, 28, 34, 55, 90, 140},
    };
    for (int col = 0; col < 6; ++col) {
        for (int r = 0; r < 4; ++r) EXPECT_EQ(gb::fwCell(r, col), fw[r][col]) << r << "," << col;
        for (int r = 0; r < 6; ++r) EXPECT_EQ(gb::fbetaCell(r, col), fbeta[r][col]) << r << "," << col;
    }
}

// A slip of the finger while typing the cells shows as a value that does not
// grow with the grade, or as an fi'' out of proportion to Fi''.
TEST(GbCells, EveryRowGrowsWithTheGrade) {
    const Quantity all[] = {Quantity::fpt, Quantity::fpb, Quantity::Ff, Quantity::Fr, Quantity::Fi2, Quantity::fi2};
    for (Quantity q : all) {
        for (int d = 0; d < 4; ++d) {
            // Diameter row 0 has only three module rows, the others have four.
            for (int m = 0; m < (d == 0 ? 3 : 4); ++m) {
                for (int col = 1; col < 6; ++col) {
                    const auto lo = gb::cell(q, d, m, col - 1);
                    const auto hi = gb::cell(q, d, m, col);
                    // Compares only where both cells are held, so the fi'' cells that are not held
                    // are skipped.
                    if (lo && hi) {
                        // Each row must rise strictly with the grade, so equal neighbours fail as
                        // well.
                        EXPECT_LT(*lo, *hi) << static_cast<int>(q) << " d" << d << " m" << m << " c" << col;
                    }
                }
            }
        }
    }
    for (int col = 1; col < 6; ++col) {
        for (int r = 0; r < 4; ++r) EXPECT_LT(gb::fwCell(r, col - 1), gb::fwCell(r, col));
        for (int r = 0; r < 6; ++r) EXPECT_LT(gb::fbetaCell(r, col - 1), gb::fbetaCell(r, col));
    }
}

TEST(GbCells, ToothToToothCompositeStaysInProportionToTheTotal) {
    for (int d = 0; d < 4; ++d) {
        for (int m = 0; m < (d == 0 ? 3 : 4); ++m) {
            for (int col = 0; col < 6; ++col) {
                const auto fi = gb::cell(Quantity::fi2, d, m, col);
                const auto Fi = gb::cell(Quantity::Fi2, d, m, col);
                // Fi'' is held in every cell, so fi'' can always be compared against it.
                ASSERT_TRUE(Fi.has_value());
                if (!fi) continue;
                // fi'' must be at least a quarter of Fi''. For row 0, module row 0, grade 5: 10 ×
                // 4 = 40 >= 22.
                EXPECT_GE(*fi * 4, *Fi) << "d" << d << " m" << m << " c" << col;
                // fi'' must be at most 55 % of Fi''. Same cell: 10 × 100 = 1000 <= 22 × 55 = 1210.
                EXPECT_LE(*fi * 100, *Fi * 55) << "d" << d << " m" << m << " c" << col;
            }
        }
    }
}

TEST(GbCells, IndexesOutOfRangeGiveZero) {
    EXPECT_EQ(gb::cell(Quantity::fpt, 0, 3, 0), 0);  // d 0-125 has no mn 10-16 row
    // Diameter row 4 is past the last one, 800 to 1600.
    EXPECT_EQ(gb::cell(Quantity::fpt, 4, 0, 0), 0);
    // Column 6 would be grade 11, which has no column.
    EXPECT_EQ(gb::cell(Quantity::fpt, 0, 0, 6), 0);
    EXPECT_EQ(gb::cell(Quantity::fi2, -1, 0, 0), 0);
    // Fw has only diameter rows 0 to 3.
    EXPECT_EQ(gb::fwCell(4, 0), 0);
    EXPECT_EQ(gb::blankRunoutCell(0, -1), 0);
    // Fbeta has only face width rows 0 to 5.
    EXPECT_EQ(gb::fbetaCell(6, 0), 0);
}

}  // namespace
