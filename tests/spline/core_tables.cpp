// The spline tables at their row edges: pressure angle variants, accuracy
// grades, diameter tolerances with their three module blocks, fundamental
// deviations of the tooth thickness and the recommended measuring pins.
#include "spline/pins.h"
#include "spline/tables.h"

#include <gtest/gtest.h>
#include <vector>

using namespace spline;

namespace {

// ---- Pressure angle variants ---------------------------------------------------------

TEST(SplineVariants, ChosenByTheCharacterCount) {
    // Only text lengths 7, 6, 4 and 2 select a variant: two at 30°, one at 37.5° and one at 45°.
    // Every factor is compared exactly as stored.
    const struct {
        qsizetype characters;
        Variant v;
    } cases[] = {
        {7, {30, 1.5, 1, -1.5, 0.6, 0.2}},
        {6, {30, 1.8, 1, -1.8, 0.6, 0.4}},
        {4, {37.5, 1.4, 0.9, -1.4, 0.55, 0.3}},
        {2, {45, 1.2, 0.8, -1.2, 0.5, 0.25}},
    };
    for (const auto& c : cases) {
        // variantForTextLength takes a character count and returns an optional, empty for every
        // other count.
        const auto v = variantForTextLength(c.characters);
        ASSERT_TRUE(v) << c.characters;
        EXPECT_EQ(v->alphaDegrees, c.v.alphaDegrees);
        EXPECT_EQ(v->deiFactor, c.v.deiFactor);
        EXPECT_EQ(v->deeFactor, c.v.deeFactor);
        EXPECT_EQ(v->dieFactor, c.v.dieFactor);
        EXPECT_EQ(v->hsFactor, c.v.hsFactor);
        EXPECT_EQ(v->rhoFactor, c.v.rhoFactor);
    }
    for (qsizetype other : {0, 1, 3, 5, 8, 12}) EXPECT_FALSE(variantForTextLength(other)) << other;
}

TEST(SplineVariants, GeometryOfThe37_5Variant) {
    // For the 37.5° variant with z 20 and m 1.25: D = 25 and Db = 25 cos 37.5° ≈ 19.834. Dei = m(z
    // + 1.4) = 26.75, Dee = m(z + 0.9) = 26.125 and Die = m(z - 1.4) = 23.25. hs = 0.55 m = 0.6875
    // and rhoF = 0.3 m = 0.375.
    const Geometry g = geometry(*variantForTextLength(4), 20, 1.25);
    EXPECT_EQ(g.D, 25);
    EXPECT_NEAR(g.Db, 19.834, 5e-4);
    EXPECT_DOUBLE_EQ(g.Dei, 26.75);
    EXPECT_DOUBLE_EQ(g.Dee, 26.125);
    EXPECT_DOUBLE_EQ(g.Die, 23.25);
    EXPECT_DOUBLE_EQ(g.hs, 0.6875);
    EXPECT_DOUBLE_EQ(g.rhoF, 0.375);
}

// ---- Accuracy grades -----------------------------------------------------------------

TEST(SplineGrades, OnlyFourToSevenExactly) {
    for (double grade : {4.0, 5.0, 6.0, 7.0}) {
        const auto row = gradeRow(grade);
        ASSERT_TRUE(row) << grade;
        EXPECT_EQ(row->grade, grade);
    }
    // 3.9999 and 7.0000001 find no row, so the grade must match exactly, without rounding. 8 and
    // 10 lie outside the table, and -7 does not match 7.
    for (double grade : {0.0, 3.0, 3.9999, 7.0000001, 8.0, 10.0, -7.0}) EXPECT_FALSE(gradeRow(grade)) << grade;
}

// The factors of every grade: Fp = a sqrt(L) + b, Ff = a phiF + b,
// Fbeta = a sqrt(g) + b, T + lambda = (K i* + K' i**) / 1000.
TEST(SplineGrades, EveryRowAsListed) {
    // Braced in the order grade, fpFactor, fpBase, ffFactor, ffBase, fbFactor, fbBase, kD, kE, the
    // order in which the comparisons below name them.
    const GradeRow rows[] = {
        {4, 2.5, 6.3, 1.6, 10, 0.8, 4, 10, 40},
        {5, 3.55, 9, 2.5, 16, 1, 5, 16, 64},
        {6, 5, 12.5, 4, 25, 1.25, 6.3, 25, 100},
        {7, 7.1, 18, 6.3, 40, 2, 10, 40, 160},
    };
    for (const GradeRow& expected : rows) {
        const auto row = gradeRow(expected.grade);
        ASSERT_TRUE(row) << expected.grade;
        EXPECT_EQ(row->fpFactor, expected.fpFactor) << expected.grade;
        EXPECT_EQ(row->fpBase, expected.fpBase) << expected.grade;
        EXPECT_EQ(row->ffFactor, expected.ffFactor) << expected.grade;
        EXPECT_EQ(row->ffBase, expected.ffBase) << expected.grade;
        EXPECT_EQ(row->fbFactor, expected.fbFactor) << expected.grade;
        EXPECT_EQ(row->fbBase, expected.fbBase) << expected.grade;
        EXPECT_EQ(row->kD, expected.kD) << expected.grade;
        EXPECT_EQ(row->kE, expected.kE) << expected.grade;
    }
}

TEST(SplineGrades, BudgetOfTheWorkedExample) {
    // z 24 and m 2 give D 48 and a basic width of pi m / 2 = 3.1415926. The budget is asked for a
    // length of 30 at grade 7.
    const Geometry g = geometry(*variantForTextLength(7), 24, 2);
    const auto b = toleranceBudget(g, 2, 0, 30, 7);
    ASSERT_TRUE(b);
    // L = pi D / 2 = 75.398, and Fp = 7.1 sqrt(75.398) + 18 = 7.1 × 8.683 + 18 = 79.651.
    EXPECT_NEAR(b->L, 75.398, 5e-4);
    EXPECT_DOUBLE_EQ(b->phiF, 2.6);
    EXPECT_NEAR(b->Fp, 79.651, 5e-4);
    // Ff = 6.3 × 2.6 + 40 = 56.38, and Fbeta = 2 sqrt(30) + 10 = 2 × 5.477 + 10 = 20.954.
    EXPECT_NEAR(b->Ff, 56.38, 1e-9);
    EXPECT_NEAR(b->Fbeta, 20.954, 5e-4);
    EXPECT_NEAR(b->lambda, 0.059886, 5e-7);
    EXPECT_DOUBLE_EQ(b->basicWidth, 3.1415926);
    // Both units fit 0.45 cbrt(x) + 0.001 x: x 3.1415926 gives 0.66221 and x 48 gives 1.68341. T +
    // lambda = (40 × 1.68341 + 160 × 0.66221) / 1000 = 0.17329, and the machining tolerance is
    // that less lambda: 0.17329 - 0.059886 = 0.113404.
    EXPECT_NEAR(b->iE, 0.66221, 5e-6);
    EXPECT_NEAR(b->iD, 1.68341, 5e-6);
    EXPECT_NEAR(b->totalTolerance, 0.173290, 5e-7);
    EXPECT_NEAR(b->machiningTolerance, 0.113404, 5e-7);

    // Grade 4 on the same geometry gives Fbeta = 0.8 × 5.477 + 4 = 8.382, Fp = 2.5 × 8.683 + 6.3 =
    // 28.008 and Ff = 1.6 × 2.6 + 10 = 14.16. The total is (10 × 1.68341 + 40 × 0.66221) / 1000 =
    // 0.043322, and machining is 0.043322 - 0.019490 = 0.023832.
    const auto b4 = toleranceBudget(g, 2, 0, 30, 4);
    ASSERT_TRUE(b4);
    EXPECT_NEAR(b4->Fbeta, 8.382, 5e-4);
    EXPECT_NEAR(b4->Fp, 28.008, 5e-4);
    EXPECT_NEAR(b4->Ff, 14.16, 1e-9);
    EXPECT_NEAR(b4->lambda, 0.019490, 5e-7);
    EXPECT_NEAR(b4->totalTolerance, 0.043322, 5e-7);
    EXPECT_NEAR(b4->machiningTolerance, 0.023832, 5e-7);

    // Grade 8 has no row, yet a budget is still returned, with these tolerances at zero.
    const auto none = toleranceBudget(g, 2, 0, 30, 8);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->Fp, 0);
    EXPECT_EQ(none->lambda, 0);
    EXPECT_EQ(none->totalTolerance, 0);
    EXPECT_EQ(none->machiningTolerance, 0);
}

TEST(SplineGrades, ToleranceUnitOnThePitchDiameterChangesFormulaAbove500) {
    // At exactly D 500 the cube-root form still applies: 0.45 × 7.937 + 0.5 = 4.0717.
    Geometry g = geometry(*variantForTextLength(7), 250, 2);  // D = 500
    EXPECT_NEAR(toleranceBudget(g, 2, 0, 30, 7)->iD, 4.0717, 5e-5);
    // z 250.0005 gives D 500.001, just past the limit, where the unit becomes 0.004 D + 2.1 ≈
    // 4.100.
    g = geometry(*variantForTextLength(7), 250.0005, 2);
    EXPECT_NEAR(toleranceBudget(g, 2, 0, 30, 7)->iD, 0.004 * 500.001 + 2.1, 1e-12);
}

TEST(SplineGrades, WhatTheBudgetCannotCompute) {
    const Geometry g = geometry(*variantForTextLength(7), 24, 2);
    EXPECT_FALSE(toleranceBudget(g, 2, -10, 30, 7));  // E below 0
    EXPECT_FALSE(toleranceBudget(g, 2, 0, -1, 7));    // negative spline length
    EXPECT_TRUE(toleranceBudget(g, 2, 0, -1, 8));     // no grade: the length is not used
}

// A value in micrometres is shown in millimetres after two roundings. 12.46 gives 0.013, which a
// single rounding to whole micrometres (12) would not. The results fit rounding first to a tenth
// (12.5), then to a whole (13); 79.651 gives 0.08 and 19.90625 gives 0.02 the same way.
TEST(SplineGrades, AccuracyTolerancesAreRoundedTwice) {
    EXPECT_DOUBLE_EQ(accuracyToleranceShown(12.46), 0.013);
    EXPECT_DOUBLE_EQ(accuracyToleranceShown(12.44), 0.012);
    EXPECT_DOUBLE_EQ(accuracyToleranceShown(79.651), 0.08);
    EXPECT_DOUBLE_EQ(accuracyToleranceShown(19.90625), 0.02);
    EXPECT_DOUBLE_EQ(accuracyToleranceShown(0), 0);
}

// ---- Diameter tolerances --------------------------------------------------------------

TEST(SplineDiameterTable, RowsAscendAndJoin) {
    // The rows form one unbroken range from 3 to 500: each lower bound equals the previous row's
    // upper bound, and within a row IT10 < IT11 < IT12.
    for (int i = 0; i < kDiameterRows; ++i) {
        const DiameterRow& r = diameterRow(i);
        EXPECT_LT(r.lo, r.hi) << i;
        if (i > 0) {
            EXPECT_EQ(diameterRow(i - 1).hi, r.lo) << i;
        }
        EXPECT_LT(r.it10, r.it11) << i;
        EXPECT_LT(r.it11, r.it12) << i;
    }
    EXPECT_EQ(diameterRow(0).lo, 3);
    EXPECT_EQ(diameterRow(kDiameterRows - 1).hi, 500);
}

// One lookup. The module picks the block, an empty grade (as in noGradeNumber) must give neither
// tolerance, and an empty expectation means no tolerance of that kind.
struct ToleranceCase {
    const char* name;
    double dei, m;
    std::optional<double> grade;
    std::optional<double> gradeTolerance, moduleTolerance;
};

// Each expectation is the value of the row holding Dei in the block its module picks. For example,
// boundary315 gets 0.52, the IT12 of row 250 to 315, and not 0.57 from the row above.
const ToleranceCase kToleranceCases[] = {
    // Coarse block, row 30 to 50.
    {"coarseIT12", 43, 2, 12, 0.25, 0.25},
    {"coarseIT10", 43, 2, 10, 0.1, 0.25},
    {"coarseIT11", 43, 2, 11, 0.16, 0.25},
    {"coarseModule10", 43, 10, 12, 0.25, 0.25},
    // Boundaries belong to the lower row.
    {"boundary315", 315, 2, 12, 0.52, 0.52},
    {"boundary50", 50, 2, 12, 0.25, 0.25},
    {"justAbove50", 50.0001, 2, 12, 0.3, 0.3},
    // The coarse block starts at row 10 to 18: Dei 10 lies in it.
    {"coarseFirstRow", 10, 2, 12, 0.18, 0.18},
    {"coarseBelowItsRows", 9.9, 2, 12, std::nullopt, std::nullopt},
    // Medium block: first row gives module tolerance 0, rows to 180.
    {"mediumFirstRow", 5.625, 1.25, 12, 0.12, 0},
    {"mediumRow8", 180, 1.75, 12, 0.4, 0.25},
    {"mediumRow9", 180.5, 1.5, 12, 0.46, std::nullopt},
    {"mediumRow9IT11", 200.7, 1, 11, 0.29, std::nullopt},
    // Only the first row of a block that holds Dei counts: Dei 180 lies in the
    // medium block's row 120 to 180, whose module condition fails, so the row
    // 180 to 250 that serves every module is not tried.
    {"row8BoundaryBetweenBlocks", 180, 0.8, 11, std::nullopt, std::nullopt},
    {"row8BoundaryFineModule", 180, 0.5, 10, std::nullopt, std::nullopt},
    // Dei 6 lies in the medium block's first row (module fails) and in the fine block's.
    {"fineBoundary6", 6, 0.5, 12, 0.12, 0.048},
    // Rows 9 to 12 come through the medium block for a fine module too; the
    // fine block has no module tolerance there.
    {"row9FineModuleIT12", 200, 0.5, 12, 0.46, std::nullopt},
    // Fine block: rows to 80, module tolerance = IT10 of the row.
    {"fineRow6", 80, 0.75, 12, 0.3, 0.12},
    {"fineModule0", 4, 0, 10, 0.048, 0.048},
    {"fineAboveItsRows", 100.75, 0.5, 12, std::nullopt, std::nullopt},
    // Rows 9 to 12 give the standard tolerances for any module ...
    {"row9Module1_8IT11", 200.7, 1.8, 11, 0.29, std::nullopt},
    {"row12Module20IT10", 450, 20, 10, 0.25, std::nullopt},
    // ... but IT12 belongs to the three module ranges only.
    {"row9Module1_8IT12", 200.7, 1.8, 12, std::nullopt, std::nullopt},
    {"betweenBlocks", 51.3, 1.8, 11, std::nullopt, std::nullopt},
    {"belowTable", 2.9, 0.5, 12, std::nullopt, std::nullopt},
    {"aboveTable", 500.1, 2, 12, std::nullopt, std::nullopt},
    {"noGradeNumber", 43, 2, std::nullopt, std::nullopt, std::nullopt},
    {"grade13", 43, 2, 13, std::nullopt, std::nullopt},
};

class SplineDiameterLookup : public ::testing::TestWithParam<ToleranceCase> {};

TEST_P(SplineDiameterLookup, GivesTheTolerancesOfTheRow) {
    const ToleranceCase& c = GetParam();
    // Both tolerances come from one call and are compared as optionals, so an unexpected value and
    // an unexpected absence both fail.
    const DiameterTolerances t = lookupDiameterTolerances(c.dei, c.m, c.grade);
    EXPECT_EQ(t.gradeTolerance, c.gradeTolerance);
    EXPECT_EQ(t.moduleTolerance, c.moduleTolerance);
}

// Instances are named after ToleranceCase::name.
INSTANTIATE_TEST_SUITE_P(Cases, SplineDiameterLookup, ::testing::ValuesIn(kToleranceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Every row of the diameter tolerance table, as GB/T 3478.1 lists it: IT10, IT11,
// IT12 and the module tolerance of each block (none where the block does not
// hold the row). The medium block holds rows 9 to 12 for every module without a
// module tolerance.
struct DiameterTableRow {
    // fine, medium and coarse hold each block's module tolerance for the row and are empty where
    // the block does not hold it. The medium block's first row has a module tolerance of 0, not
    // none.
    double lo, hi;
    double it10, it11, it12;
    std::optional<double> fine, medium, coarse;
};
const DiameterTableRow kDiameterTableRows[] = {
    {3, 6, 0.048, 0.075, 0.12, 0.048, 0, std::nullopt},
    {6, 10, 0.058, 0.09, 0.15, 0.058, 0.09, std::nullopt},
    {10, 18, 0.07, 0.11, 0.18, 0.07, 0.11, 0.18},
    {18, 30, 0.084, 0.13, 0.21, 0.084, 0.13, 0.21},
    {30, 50, 0.1, 0.16, 0.25, 0.1, 0.16, 0.25},
    {50, 80, 0.12, 0.19, 0.3, 0.12, 0.19, 0.3},
    {80, 120, 0.14, 0.22, 0.35, std::nullopt, 0.22, 0.35},
    {120, 180, 0.16, 0.25, 0.4, std::nullopt, 0.25, 0.4},
    {180, 250, 0.185, 0.29, 0.46, std::nullopt, std::nullopt, 0.46},
    {250, 315, 0.21, 0.32, 0.52, std::nullopt, std::nullopt, 0.52},
    {315, 400, 0.23, 0.36, 0.57, std::nullopt, std::nullopt, 0.57},
    {400, 500, 0.25, 0.4, 0.63, std::nullopt, std::nullopt, 0.63},
};

TEST(SplineDiameterTable, EveryRowInEveryBlock) {
    // The local copy must have exactly as many rows as the table.
    ASSERT_EQ(std::size(kDiameterTableRows), size_t(kDiameterRows));
    // One module from each block (0.5, 1.5 and 2), each with a pointer to the member holding that
    // block's module tolerance.
    const struct {
        const char* name;
        double m;
        std::optional<double> DiameterTableRow::*tolerance;
    } blocks[] = {{"fine", 0.5, &DiameterTableRow::fine},
                  {"medium", 1.5, &DiameterTableRow::medium},
                  {"coarse", 2, &DiameterTableRow::coarse}};
    for (int i = 0; i < kDiameterRows; ++i) {
        const DiameterTableRow& row = kDiameterTableRows[i];
        // Rows from index 8 (180 to 250) on give the standard tolerances with any block's module,
        // even where the block has no module tolerance.
        const bool heldForEveryModule = i >= 8;
        for (const auto& block : blocks) {
            const std::optional<double> moduleTolerance = row.*block.tolerance;
            // A block with neither a module tolerance nor an index of at least 8 must give no
            // grade tolerance either.
            const bool held = moduleTolerance.has_value() || heldForEveryModule;
            // Inside the row, and at its upper end where the block holds it (a
            // boundary belongs to the lower row); row 1 also at its lower end.
            std::vector<double> points = {(row.lo + row.hi) / 2};
            if (moduleTolerance) points.push_back(row.hi);
            if (i == 0) points.push_back(row.lo);
            for (double dei : points) {
                const double standard[3] = {row.it10, row.it11, row.it12};
                for (int g = 0; g < 3; ++g) {
                    // g of 0, 1 and 2 asks for grades 10, 11 and 12, printed as IT10 to IT12 on
                    // failure. For example, the first row in the fine block (m 0.5) at Dei 4.5, 6
                    // and 3 must give 0.048, 0.075 and 0.12, each with module tolerance 0.048.
                    const DiameterTolerances t = lookupDiameterTolerances(dei, block.m, 10.0 + g);
                    const std::optional<double> grade = held ? std::optional<double>(standard[g]) : std::nullopt;
                    EXPECT_EQ(t.gradeTolerance, grade) << block.name << " Dei " << dei << " IT1" << g;
                    EXPECT_EQ(t.moduleTolerance, moduleTolerance) << block.name << " Dei " << dei << " IT1" << g;
                }
            }
        }
    }
}

// Each block covers a closed range of modules: fine 0 to 0.75, medium 1 to 1.75, coarse 2 to 10.
// 0.8, 1.8 and 1.99 fall between blocks and get none, as do negative modules and any above 10.
TEST(SplineDiameterTable, BlocksByModule) {
    EXPECT_EQ(moduleBlock(0), ModuleBlock::Fine);
    EXPECT_EQ(moduleBlock(0.75), ModuleBlock::Fine);
    EXPECT_EQ(moduleBlock(1), ModuleBlock::Medium);
    EXPECT_EQ(moduleBlock(1.75), ModuleBlock::Medium);
    EXPECT_EQ(moduleBlock(2), ModuleBlock::Coarse);
    EXPECT_EQ(moduleBlock(10), ModuleBlock::Coarse);
    for (double m : {-0.1, 0.8, 1.8, 1.99, 10.01}) EXPECT_FALSE(moduleBlock(m)) << m;
}

// ---- Fundamental deviations -------------------------------------------------------------

TEST(SplineDeviationTable, RowsAscendAndJoin) {
    // The deviation rows cover 0 to 1000 without a gap.
    EXPECT_EQ(deviationRow(0).lo, 0);
    EXPECT_EQ(deviationRow(kDeviationRows - 1).hi, 1000);
    for (int i = 1; i < kDeviationRows; ++i) EXPECT_EQ(deviationRow(i - 1).hi, deviationRow(i).lo) << i;
}

// f at 6.001 already takes the row 6 to 10 (-0.013), while e at 6 stays in row 0 to 6 (-0.020).
// With a third argument of 0.2, j gives 0.1 and k gives 0.2. h gives 0 inside the range, but every
// letter fails outside 0 to 1000, and F, g and a are not accepted.
TEST(SplineDeviationTable, LettersAtTheRowEdges) {
    const struct {
        char letter;
        double D;
        std::optional<double> es;
    } cases[] = {
        {'d', 0, -0.030},   {'e', 6, -0.020},    {'f', 6.001, -0.013}, {'f', 40, -0.025},
        {'e', 180, -0.085}, {'e', 200, -0.1},    {'f', 400, -0.062},   {'f', 450, -0.068},
        {'d', 500, -0.230}, {'d', 630, -0.260},  {'e', 800, -0.160},   {'d', 1000, -0.320},
        {'f', 1000, -0.086}, {'d', 1200, std::nullopt}, {'d', -1, std::nullopt},
        {'h', 0, 0.0},      {'h', 1000, 0.0},    {'h', 1000.5, std::nullopt},
        {'j', 40, 0.1},     {'k', 40, 0.2},      {'k', -0.5, std::nullopt},
        {'F', 40, std::nullopt}, {'g', 40, std::nullopt}, {'a', 40, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fundamentalDeviation(c.letter, c.D, 0.2), c.es) << c.letter << " " << c.D;
}

// Every row of the fundamental deviation table at its upper end (a boundary
// belongs to the lower row) and just above it (the next row).
TEST(SplineDeviationTable, EveryRowAtItsEdges) {
    // The d, e and f deviations of each row, between its bounds lo and hi.
    const struct {
        double lo, hi, d, e, f;
    } rows[] = {
        {0, 6, -0.030, -0.020, -0.010},     {6, 10, -0.040, -0.025, -0.013},
        {10, 18, -0.050, -0.032, -0.016},   {18, 30, -0.065, -0.040, -0.020},
        {30, 50, -0.080, -0.050, -0.025},   {50, 80, -0.100, -0.060, -0.030},
        {80, 120, -0.120, -0.072, -0.036},  {120, 180, -0.145, -0.085, -0.043},
        {180, 250, -0.170, -0.100, -0.050}, {250, 315, -0.190, -0.110, -0.056},
        {315, 400, -0.210, -0.125, -0.062}, {400, 500, -0.230, -0.135, -0.068},
        {500, 630, -0.260, -0.145, -0.076}, {630, 800, -0.290, -0.160, -0.080},
        {800, 1000, -0.320, -0.170, -0.086},
    };
    ASSERT_EQ(std::size(rows), size_t(kDeviationRows));
    for (size_t i = 0; i < std::size(rows); ++i) {
        const auto& r = rows[i];
        for (double D : {r.lo, (r.lo + r.hi) / 2, r.hi}) {
            // Each row is checked at its midpoint and its upper bound; only the first row is also
            // checked at its lower bound, 0.
            if (i > 0 && D == r.lo) continue;  // belongs to the row below
            EXPECT_EQ(fundamentalDeviation('d', D, 0), r.d) << D;
            EXPECT_EQ(fundamentalDeviation('e', D, 0), r.e) << D;
            EXPECT_EQ(fundamentalDeviation('f', D, 0), r.f) << D;
        }
        if (i + 1 < std::size(rows)) {
            // 1e-9 past the upper bound must already reach the next row. For example, D 6 + 1e-9
            // gives d -0.040 instead of -0.030.
            const double above = r.hi + 1e-9;
            EXPECT_EQ(fundamentalDeviation('d', above, 0), rows[i + 1].d) << above;
            EXPECT_EQ(fundamentalDeviation('f', above, 0), rows[i + 1].f) << above;
        }
    }
    EXPECT_FALSE(fundamentalDeviation('e', 1000 + 1e-9, 0));
}

// ---- Measuring pin tables -----------------------------------------------------------------

constexpr double kNone = -1;
using K = Kind;
// One block of the pin tables. kind, the pressure angle in degrees and the module pick the block;
// zPin pairs a number of teeth with the pin the table must give.
struct PinBlockCase {
    Kind kind;
    double alpha;
    double m;
    std::vector<std::pair<double, double>> zPin;  // z and its pin, kNone where there is no entry
};

// Every row's first and last number of teeth, the numbers just outside each
// block, and the gaps between rows.
const PinBlockCase kPinCases[] = {
    {K::Internal, 30, 0.5, {{12, 0.95}, {16, 0.95}, {17, 1}, {38, 1}, {39, 1.06}, {55, 1.06}, {10, kNone}, {11, kNone}, {56, kNone}}},
    {K::Internal, 30, 0.75, {{12, 1.4}, {18, 1.4}, {19, 1.5}, {55, 1.5}, {10, kNone}, {11, kNone}, {56, kNone}}},
    {K::Internal, 30, 1, {{10, 1.8}, {13, 1.8}, {14, 1.9}, {32, 1.9}, {33, 2}, {55, 2}, {9, kNone}, {56, kNone}}},
    {K::Internal, 30, 1.25, {{10, 2.24}, {14, 2.24}, {15, 2.36}, {35, 2.36}, {36, 2.5}, {55, 2.5}, {9, kNone}, {56, kNone}}},
    {K::Internal, 30, 1.5, {{10, 2.65}, {13, 2.65}, {14, 2.8}, {33, 2.8}, {34, 3}, {55, 3}, {9, kNone}, {56, kNone}}},
    {K::Internal, 30, 1.75, {{10, 3.15}, {18, 3.15}, {19, 3.35}, {55, 3.35}, {9, kNone}, {56, kNone}}},
    {K::Internal, 30, 2, {{10, 3.55}, {16, 3.55}, {17, 3.75}, {51, 3.75}, {52, 4}, {55, 4}, {9, kNone}, {56, kNone}}},
    {K::Internal, 30, 2.5, {{10, 4.5}, {22, 4.5}, {23, 4.75}, {55, 4.75}, {9, kNone}, {56, kNone}}},
    {K::Internal, 30, 3, {{10, 5.3}, {17, 5.3}, {18, 5.6}, {55, 5.6}, {9, kNone}, {56, kNone}}},
    {K::Internal, 30, 4, {{10, 7.1}, {21, 7.1}, {22, 7.5}, {55, 7.5}, {9, kNone}, {56, kNone}}},
    {K::Internal, 30, 5, {{10, 8.5}, {11, 8.5}, {12, 9}, {32, 9}, {33, 9.5}, {55, 9.5}, {9, kNone}, {56, kNone}}},
    {K::Internal, 37.5, 0.5, {{10, 1}, {25, 1}, {26, 1.12}, {55, 1.12}, {9, kNone}, {56, kNone}}},
    {K::Internal, 37.5, 0.75, {{10, 1.5}, {16, 1.5}, {17, 1.6}, {46, 1.6}, {47, 1.7}, {55, 1.7}, {9, kNone}, {56, kNone}}},
    {K::Internal, 37.5, 1, {{10, 1.9}, {11, 1.9}, {12, 2}, {20, 2}, {21, 2.12}, {55, 2.12}, {9, kNone}, {56, kNone}}},
    {K::Internal, 37.5, 1.25, {{10, 2.36}, {11, 2.36}, {12, 2.5}, {23, 2.5}, {24, 2.65}, {55, 2.65}, {9, kNone}, {56, kNone}}},
    {K::Internal, 37.5, 1.5, {{10, 2.8}, {11, 2.8}, {12, 3}, {26, 3}, {27, 3.15}, {55, 3.15}, {9, kNone}, {56, kNone}}},
    {K::Internal, 37.5, 1.75, {{10, 3.75}, {55, 3.75}, {9, kNone}, {56, kNone}}},
    {K::Internal, 37.5, 2, {{10, 3.75}, {12, 3.75}, {13, 4}, {31, 4}, {32, 4.25}, {55, 4.25}, {9, kNone}, {56, kNone}}},
    {K::Internal, 37.5, 2.5, {{10, 4.75}, {15, 4.75}, {16, 5}, {37, 5}, {38, 5.3}, {55, 5.3}, {9, kNone}, {56, kNone}}},
    {K::Internal, 37.5, 3, {{10, 5.6}, {13, 5.6}, {14, 6}, {42, 6}, {43, 6.3}, {55, 6.3}, {9, kNone}, {56, kNone}}},
    {K::Internal, 37.5, 4, {{10, 7.5}, {15, 7.5}, {16, 8}, {52, 8}, {53, 8.5}, {55, 8.5}, {9, kNone}, {56, kNone}}},
    {K::Internal, 37.5, 5, {{10, 9}, {11, 9.5}, {19, 9.5}, {20, 10}, {55, 10}, {9, kNone}, {56, kNone}}},
    {K::Internal, 45, 0.25, {{10, 0.6}, {17, 0.6}, {18, 0.63}, {28, 0.63}, {29, 0.67}, {55, 0.67}, {9, kNone}, {56, kNone}}},
    {K::Internal, 45, 0.5, {{10, 1.12}, {16, 1.12}, {17, 1.18}, {28, 1.18}, {29, 1.25}, {55, 1.25}, {9, kNone}, {56, kNone}}},
    {K::Internal, 45, 0.75, {{10, 1.6}, {13, 1.6}, {14, 1.7}, {23, 1.7}, {24, 1.8}, {55, 1.8}, {9, kNone}, {56, kNone}}},
    {K::Internal, 45, 1, {{10, 2.12}, {13, 2.12}, {14, 2.24}, {24, 2.24}, {25, 2.36}, {55, 2.36}, {9, kNone}, {56, kNone}}},
    {K::Internal, 45, 1.25, {{10, 2.65}, {15, 2.65}, {16, 2.8}, {28, 2.8}, {29, 3}, {55, 3}, {9, kNone}, {56, kNone}}},
    {K::Internal, 45, 1.5, {{10, 3.15}, {14, 3.15}, {15, 3.55}, {55, 3.55}, {9, kNone}, {56, kNone}}},
    {K::Internal, 45, 1.75, {{10, 3.55}, {11, 3.55}, {12, 3.75}, {18, 3.75}, {19, 4}, {49, 4}, {50, 4.25}, {55, 4.25}, {9, kNone}, {56, kNone}}},
    {K::Internal, 45, 2, {{10, 4}, {11, 4.25}, {18, 4.25}, {19, 4.5}, {40, 4.5}, {41, 4.75}, {55, 4.75}, {9, kNone}, {56, kNone}}},
    {K::Internal, 45, 2.5, {{10, 5}, {11, 5}, {12, 5.3}, {18, 5.3}, {19, 5.6}, {43, 5.6}, {44, 6}, {55, 6}, {9, kNone}, {56, kNone}}},
    {K::External, 30, 0.5, {{10, 1.25}, {12, 1.25}, {13, 1.18}, {18, 1.18}, {19, 1.12}, {55, 1.12}, {9, kNone}, {56, kNone}}},
    {K::External, 30, 0.75, {{10, 1.8}, {13, 1.8}, {14, 1.7}, {23, 1.7}, {24, 1.6}, {55, 1.6}, {9, kNone}, {56, kNone}}},
    {K::External, 30, 1, {{10, 2.36}, {12, 2.36}, {13, 2.24}, {20, 2.24}, {21, 2.12}, {55, 2.12}, {9, kNone}, {56, kNone}}},
    {K::External, 30, 1.25, {{10, 3}, {12, 3}, {13, 2.8}, {18, 2.8}, {29, 2.65}, {55, 2.65}, {9, kNone}, {56, kNone}, {19, kNone}, {28, kNone}}},
    {K::External, 30, 1.5, {{12, 3.35}, {18, 3.35}, {19, 3.15}, {55, 3.15}, {10, kNone}, {11, kNone}, {56, kNone}}},
    {K::External, 30, 1.75, {{10, 4.25}, {11, 4}, {14, 4}, {15, 3.75}, {28, 3.75}, {29, 3.55}, {55, 3.55}, {9, kNone}, {56, kNone}}},
    {K::External, 30, 2, {{10, 4.75}, {11, 4.5}, {15, 4.5}, {16, 4.25}, {34, 4.25}, {35, 4}, {55, 4}, {9, kNone}, {56, kNone}}},
    {K::External, 30, 2.5, {{10, 6}, {11, 5.6}, {14, 5.6}, {15, 5.3}, {29, 5.3}, {30, 5}, {55, 5}, {9, kNone}, {56, kNone}}},
    {K::External, 30, 3, {{10, 7.1}, {11, 6.7}, {15, 6.7}, {16, 6.3}, {26, 6.3}, {27, 6}, {55, 6}, {9, kNone}, {56, kNone}}},
    {K::External, 30, 4, {{10, 9.5}, {11, 9}, {13, 9}, {14, 8.5}, {23, 8.5}, {24, 8}, {55, 8}, {9, kNone}, {56, kNone}}},
    {K::External, 30, 5, {{10, 11.8}, {11, 11.2}, {13, 11.2}, {14, 10.6}, {22, 10.6}, {23, 10}, {55, 10}, {9, kNone}, {56, kNone}}},
    {K::External, 37.5, 0.5, {{10, 1.4}, {11, 1.4}, {12, 1.32}, {16, 1.32}, {17, 1.25}, {42, 1.25}, {43, 1.18}, {55, 1.18}, {9, kNone}, {56, kNone}}},
    {K::External, 37.5, 0.75, {{10, 2}, {12, 2}, {13, 1.9}, {18, 1.9}, {19, 1.8}, {55, 1.8}, {9, kNone}, {56, kNone}}},
    {K::External, 37.5, 1, {{10, 2.65}, {11, 2.65}, {12, 2.5}, {18, 2.5}, {19, 2.36}, {49, 2.36}, {50, 2.24}, {55, 2.24}, {9, kNone}, {56, kNone}}},
    {K::External, 37.5, 1.25, {{10, 3.35}, {11, 3.15}, {14, 3.15}, {15, 3}, {32, 3}, {33, 2.8}, {55, 2.8}, {9, kNone}, {56, kNone}}},
    {K::External, 37.5, 1.5, {{10, 4}, {11, 3.75}, {14, 3.75}, {15, 3.55}, {29, 3.55}, {30, 3.35}, {55, 3.35}, {9, kNone}, {56, kNone}}},
    {K::External, 37.5, 1.75, {{10, 4.5}, {12, 4.5}, {13, 4.25}, {19, 4.25}, {20, 4}, {55, 4}, {9, kNone}, {56, kNone}}},
    {K::External, 37.5, 2, {{10, 5.3}, {11, 5}, {13, 5}, {14, 4.75}, {22, 4.75}, {23, 4.5}, {55, 4.5}, {9, kNone}, {56, kNone}}},
    {K::External, 37.5, 2.5, {{10, 6.3}, {12, 6.3}, {13, 6}, {21, 6}, {22, 5.6}, {55, 5.6}, {9, kNone}, {56, kNone}}},
    {K::External, 37.5, 3, {{10, 7.5}, {12, 7.5}, {13, 7.1}, {20, 7.1}, {21, 6.7}, {55, 6.7}, {9, kNone}, {56, kNone}}},
    {K::External, 37.5, 4, {{10, 10}, {11, 10}, {12, 9.5}, {17, 9.5}, {18, 9}, {46, 9}, {9, kNone}, {47, kNone}, {55, kNone}}},
    {K::External, 37.5, 5, {{10, 12.5}, {12, 12.5}, {13, 11.8}, {17, 11.8}, {18, 11.2}, {44, 11.2}, {45, 10.6}, {55, 10.6}, {9, kNone}, {56, kNone}}},
    {K::External, 45, 0.25, {{10, 0.9}, {11, 0.85}, {13, 0.85}, {14, 0.8}, {20, 0.8}, {21, 0.75}, {55, 0.75}, {9, kNone}, {56, kNone}}},
    {K::External, 45, 0.5, {{10, 1.6}, {12, 1.6}, {13, 1.5}, {20, 1.5}, {21, 1.4}, {55, 1.4}, {9, kNone}, {56, kNone}}},
    {K::External, 45, 0.75, {{10, 2.36}, {11, 2.36}, {12, 2.24}, {14, 2.24}, {15, 2.12}, {24, 2.12}, {25, 2}, {55, 2}, {9, kNone}, {56, kNone}}},
    {K::External, 45, 1, {{10, 3}, {13, 3}, {14, 2.8}, {21, 2.8}, {22, 2.65}, {55, 2.65}, {9, kNone}, {56, kNone}}},
    {K::External, 45, 1.25, {{10, 3.75}, {12, 3.75}, {13, 3.55}, {39, 3.55}, {40, 3.15}, {55, 3.15}, {9, kNone}, {56, kNone}}},
    {K::External, 45, 1.5, {{10, 4.5}, {12, 4.5}, {13, 4.25}, {17, 4.25}, {18, 4}, {38, 4}, {39, 3.75}, {55, 3.75}, {9, kNone}, {56, kNone}}},
    {K::External, 45, 1.75, {{10, 5.3}, {11, 5.3}, {12, 5}, {14, 5}, {15, 4.75}, {22, 4.75}, {23, 4.5}, {55, 4.5}, {9, kNone}, {56, kNone}}},
    {K::External, 45, 2, {{10, 6}, {12, 6}, {13, 5.6}, {16, 5.6}, {17, 5.3}, {31, 5.3}, {32, 5}, {55, 5}, {9, kNone}, {56, kNone}}},
    {K::External, 45, 2.5, {{10, 7.5}, {11, 7.5}, {12, 7.1}, {14, 7.1}, {15, 6.7}, {25, 6.7}, {26, 6.3}, {55, 6.3}, {9, kNone}, {56, kNone}}},
};

// Each kind has 31 blocks: 11 at 30°, 11 at 37.5° and 9 at 45°, as the cases above list them.
TEST(SplinePinTables, EveryRowAtItsEdges) {
    EXPECT_EQ(pinBlocks(Kind::Internal).size(), 31u);
    EXPECT_EQ(pinBlocks(Kind::External).size(), 31u);
    for (const PinBlockCase& c : kPinCases) {
        for (const auto& [z, pin] : c.zPin) {
            // kNone (-1) in a case means the lookup must come back empty.
            const std::optional<double> expected = pin == kNone ? std::nullopt : std::optional<double>(pin);
            EXPECT_EQ(tablePinDiameter(c.kind, c.alpha, c.m, z), expected)
                << (c.kind == Kind::Internal ? "internal " : "external ") << c.alpha << "° m " << c.m << " z " << z;
        }
    }
}

// Rows lie within 10 to 55 teeth, and each row's first count is at most its last. Each row starts
// after the previous one ends, and gaps are allowed: in the external 30° block for m 1.25, 19 to
// 28 teeth give no pin.
TEST(SplinePinTables, RowsOfABlockAscendWithoutOverlap) {
    for (Kind kind : {Kind::Internal, Kind::External}) {
        for (const PinBlock& block : pinBlocks(kind)) {
            for (size_t i = 0; i < block.rows.size(); ++i) {
                EXPECT_LE(block.rows[i].from, block.rows[i].to);
                EXPECT_GE(block.rows[i].from, 10);
                EXPECT_LE(block.rows[i].to, 55);
                if (i > 0) {
                    EXPECT_GT(block.rows[i].from, block.rows[i - 1].to);
                }
            }
        }
    }
}

TEST(SplinePinTables, BlocksMatchTheirModuleExactly) {
    // "2.0" reads 2 and finds the block of module 2.
    EXPECT_EQ(tablePinDiameter(Kind::Internal, 30, 2.0, 24), 3.75);
    // The fractional 16.5 lies after the row ending at 16 and before the row starting at 17, so no
    // row holds it. The 20.5 checked after the loop lies inside 17 to 51.
    const struct {
        Kind kind;
        double alpha, m, z;
    } noEntry[] = {
        {Kind::Internal, 30, 6, 24},      // no block for the module 6 of the list
        {Kind::Internal, 30, 2.1, 24},    // a typed module that is no block's
        {Kind::Internal, 30, 0.25, 20},   // 0.25 only at 45°
        {Kind::External, 37.5, 0.25, 20},
        {Kind::Internal, 45, 3, 20},      // 3, 4 and 5 not at 45°
        {Kind::External, 45, 5, 20},
        {Kind::Internal, 30, 2, 16.5},    // a fractional z between two rows
        {Kind::Internal, 0, 2, 24},       // no pressure angle
        {Kind::External, 40, 2, 24},
    };
    // Each failure prints the pressure angle, module and number of teeth of its case.
    for (const auto& c : noEntry) EXPECT_FALSE(tablePinDiameter(c.kind, c.alpha, c.m, c.z)) << c.alpha << " " << c.m << " " << c.z;
    // A fractional z inside one row still lies in it.
    EXPECT_EQ(tablePinDiameter(Kind::Internal, 30, 2, 20.5), 3.75);
}

}  // namespace
