// Spiral bevel gear pair sizes and the recommended backlash by module.
#include "geometry/bevel.h"
#include "kernel/numtext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace geometry::bevel;
using kernel::numText;
using kernel::roundDecimals;

namespace {

struct PairCase {
    const char* name;
    double z1, z2, m;
    // As shown: hw, h, d1, d2, delta1, delta2 (3 decimals, h 2), Re, ha1, ha2 (2),
    // crown distances (3).
    const char *hw, *h, *d1, *d2, *delta1, *delta2, *Re, *ha1, *ha2, *crown1, *crown2;
};

const PairCase kPairs[] = {
    {"z20_40_m5", 20, 40, 5,
     "8.5", "9.44", "100", "200", "26.565", "63.435", "111.8", "5.71", "2.79", "97.445", "47.507"},
    {"z13_37_m3p5", 13, 37, 3.5,
     "5.95", "6.61", "45.5", "129.5", "19.359", "70.641", "68.63", "4.17", "1.78", "63.367", "21.072"},
    // Equal numbers of teeth: both pitch angles 45 degrees (short pi) and ha2 = 0.85 m.
    {"equal_z30_m2", 30, 30, 2,
     "3.4", "3.78", "60", "60", "45", "45", "42.43", "1.7", "1.7", "28.798", "28.798"},
};

class PairSizesTable : public ::testing::TestWithParam<PairCase> {};

TEST_P(PairSizesTable, ShownValues) {
    const PairCase& c = GetParam();
    const PairSizes s = pairSizes(c.z1, c.z2, c.m);
    EXPECT_EQ(numText(roundDecimals(s.workingDepth, 3)), c.hw);
    EXPECT_EQ(numText(roundDecimals(s.toothDepth, 2)), c.h);
    EXPECT_EQ(numText(roundDecimals(s.d1, 3)), c.d1);
    EXPECT_EQ(numText(roundDecimals(s.d2, 3)), c.d2);
    EXPECT_EQ(numText(roundDecimals(s.delta1, 3)), c.delta1);
    EXPECT_EQ(numText(roundDecimals(s.delta2, 3)), c.delta2);
    EXPECT_EQ(numText(roundDecimals(s.coneDistance, 2)), c.Re);
    EXPECT_EQ(numText(roundDecimals(s.ha1, 2)), c.ha1);
    EXPECT_EQ(numText(roundDecimals(s.ha2, 2)), c.ha2);
    EXPECT_EQ(numText(roundDecimals(s.crown1, 3)), c.crown1);
    EXPECT_EQ(numText(roundDecimals(s.crown2, 3)), c.crown2);
}

INSTANTIATE_TEST_SUITE_P(Worked, PairSizesTable, ::testing::ValuesIn(kPairs),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PairSizes, UnroundedValuesOfTheFirstExample) {
    const PairSizes s = pairSizes(20, 40, 5);
    EXPECT_DOUBLE_EQ(s.ha2, 2.7875);  // 5 (0.46 + 0.39 / 4)
    EXPECT_DOUBLE_EQ(s.ha1, 8.5 - 2.7875);
    EXPECT_NEAR(s.delta1, 26.5651, 1e-4);
    EXPECT_NEAR(s.delta2, 63.4349, 1e-4);
    EXPECT_NEAR(s.delta1 + s.delta2, 90, 2e-6);  // the short pi leaves 1.5E-06
}

// A zero number of teeth: the depths and diameters exist, the pitch angles and
// all that follows cannot be computed (no 90-degree angle from an infinite ratio).
TEST(PairSizes, ZeroNumberOfTeethStopsAtThePitchAngles) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const auto& [z1, z2] : {std::pair{0.0, 40.0}, {20.0, 0.0}, {0.0, 0.0}, {nan, 40.0}}) {
        const PairSizes s = pairSizes(z1, z2, 5);
        EXPECT_DOUBLE_EQ(s.workingDepth, 8.5);
        EXPECT_DOUBLE_EQ(s.toothDepth, 9.44);
        if (!std::isnan(z1)) {
            EXPECT_TRUE(std::isfinite(s.d1) && std::isfinite(s.d2));
        }
        EXPECT_FALSE(std::isfinite(s.delta1) && std::isfinite(s.delta2)) << z1 << " " << z2;
        for (double v : {s.coneDistance, s.ha1, s.ha2, s.crown1, s.crown2})
            EXPECT_FALSE(std::isfinite(v)) << z1 << " " << z2;
    }
}

// Ratios that overflow or underflow the range of numbers are no angle either.
TEST(PairSizes, RatioBeyondTheRangeOfNumbers) {
    const PairSizes over = pairSizes(1e-300, 1e300, 1);
    EXPECT_FALSE(std::isfinite(over.delta2));
    EXPECT_FALSE(std::isfinite(over.ha2));
    // z1 / z2 underflows to 0: the cone distance divides by sin 0.
    EXPECT_FALSE(std::isfinite(over.coneDistance));
}

TEST(PairSizes, HugeModuleOverflowsTheToothDepth) {
    const PairSizes s = pairSizes(20, 40, 1e308);
    EXPECT_TRUE(std::isfinite(s.workingDepth));
    EXPECT_FALSE(std::isfinite(s.toothDepth));
}

struct BacklashCase {
    double m;
    const char* text;
};

TEST(Backlash, RowsByModule) {
    const BacklashCase cases[] = {
        {0, "0.005～0.075"},   {1, "0.005～0.075"},  {1.5, "0.005～0.075"}, {1.51, "0.05～0.10"},
        {2.5, "0.05～0.10"},   {3, "0.10～0.15"},    {4, "0.10～0.15"},     {5, "0.15～0.20"},
        {6.5, "0.15～0.20"},   {8, "0.20～0.30"},    {8.5, "0.20～0.30"},   {10, "0.30～0.40"},
        {13, "0.30～0.40"},    {15, "0.46～0.66"},   {18, "0.46～0.66"},    {18.2, "0.46～0.66"},
        {18.5, "0.46～0.66"},  {18.6, "0.5～0.75"},  {25, "0.5～0.75"},     {25.01, ""},
        {30, ""},              {-0.1, ""},
        {std::numeric_limits<double>::infinity(), ""},
    };
    for (const BacklashCase& c : cases) EXPECT_EQ(backlashText(c.m), QString::fromUtf8(c.text)) << c.m;
}

TEST(Backlash, TextsUseTheFullWidthTilde) {
    EXPECT_EQ(backlashText(5), QStringLiteral("0.15\uFF5E0.20"));
}

}  // namespace
