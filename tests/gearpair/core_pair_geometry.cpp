// Geometry of external gear pairs, checked against hand-worked pairs to the
// digits the windows show.
#include "gearpair/pair_geometry.h"

#include "kernel/angles.h"
#include "kernel/fault.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace gearpair;
using kernel::roundDecimals;

namespace {

// Builds a pair through readPairData from nine texts laid out as a window would pass them, so
// every case also goes through the text parsing. Only the two tooth counts, the helix angle and
// the centre distance vary. The other five texts are the same for every pair.
PairData pair(double z1, double z2, double betaDeg, double a) {
    return readPairData({QString::number(z1), QString::number(z2), "2", "20", QString::number(betaDeg), "1",
                         "0.25", QString::number(a), "20"});
}

}  // namespace

// With no helix, d1 = 20 * 2 = 40 and d2 = 40 * 2 = 80. A centre distance of (40 + 80) / 2 = 60 is
// then the reference one, so the shift sum comes out as exactly 0 and the split passed as 0 gives
// both gears x 0.
TEST(PairGeometry, SpurPairAtReferenceCentreDistance) {
    const PairData p = pair(20, 40, 0, 60);
    const PairBasics b = externalPairBasics(p);
    EXPECT_EQ(roundDecimals(b.d1, 3), 40);
    EXPECT_EQ(roundDecimals(b.d2, 3), 80);
    EXPECT_EQ(roundDecimals(b.db1, 3), 37.588);
    EXPECT_EQ(roundDecimals(b.db2, 3), 75.175);
    EXPECT_EQ(b.betaBDegrees, 0);
    EXPECT_EQ(b.sumX, 0);
    const ExternalPairGeometry g = externalPairGeometry(p, b, 0);
    // Each row pairs a computed value with the figure the window shows. Values are compared only
    // after rounding to three decimals.
    const double shown[][2] = {{g.ha1, 2},   {g.ha2, 2},    {g.hf1, 2.5},      {g.hf2, 2.5},
                               {g.h, 4.5},   {g.da1, 44},   {g.da2, 84},       {g.df1, 35},
                               {g.df2, 75},  {g.epsAlpha, 1.635}, {g.epsBeta, 0}, {g.epsGamma, 1.635},
                               {g.eta1, 4.258}, {g.eta2, 1.518}};
    for (const auto& s : shown) EXPECT_EQ(roundDecimals(s[0], 3), s[1]);
}

TEST(PairGeometry, HelicalPairWithProfileShift) {
    const PairData p = pair(20, 40, 15, 63);
    const PairBasics b = externalPairBasics(p);
    EXPECT_EQ(b.sumX, 0.4629);
    EXPECT_EQ(kernel::numText(b.sumX), "0.4629");
    const ExternalPairGeometry g = externalPairGeometry(p, b, 0);
    // Gear 1 takes 0, so gear 2 carries the whole sum.
    EXPECT_EQ(g.x2, 0.4629);
    const double shown[][2] = {
        {b.d1, 41.411},  {b.d2, 82.822},  {b.db1, 38.751},  {b.db2, 77.503}, {b.betaBDegrees, 14.076},
        {g.ha1, 1.958},  {g.ha2, 2.883},  {g.hf1, 2.5},     {g.hf2, 1.574},  {g.h, 4.458},
        {g.da1, 45.326}, {g.da2, 88.589}, {g.df1, 36.411},  {g.df2, 79.674}, {g.epsAlpha, 1.465},
        {g.epsBeta, 0.824}, {g.epsGamma, 2.289}, {g.eta1, 2.778}, {g.eta2, 0.875}};
    for (const auto& s : shown) EXPECT_EQ(roundDecimals(s[0], 3), s[1]) << s[0];
    // DWS writes degrees, minutes and seconds with a leading space: 14.076 degrees prints as 14d
    // 4' 33''.
    EXPECT_EQ(kernel::DWS(b.betaBDegrees), " 14d 4' 33''");
}

// The shift sum is forced to 0.5 with gear 1 at 0.3. In double, 0.5 - 0.3 is not exactly 0.2, so
// the text check shows that gear 2's share is printed as 0.2.
TEST(PairGeometry, ProfileShiftSplitRoundsGearTwo) {
    PairData p = pair(20, 40, 0, 60);
    PairBasics b = externalPairBasics(p);
    b.sumX = 0.5;
    const ExternalPairGeometry g = externalPairGeometry(p, b, 0.3);
    EXPECT_EQ(g.x1, 0.3);
    EXPECT_EQ(kernel::numText(g.x2), "0.2");
}

// The limit is inclusive: 1.1 itself counts as too small, and only values above it pass.
TEST(PairGeometry, ContactRatioLimitIncludesOnePointOne) {
    EXPECT_TRUE(contactRatioTooSmall(1.1));
    EXPECT_TRUE(contactRatioTooSmall(0.5));
    EXPECT_FALSE(contactRatioTooSmall(1.1000001));
}

// For 20 and 40 teeth the reference centre distance is 60. Working them at 50 leaves no working
// pressure angle, and the basics stop with a fault.
TEST(PairGeometry, CentreDistanceBelowReachHasNoWorkingAngle) {
    EXPECT_THROW(externalPairBasics(pair(20, 40, 0, 50)), kernel::CalculationFault);
}

// A working pressure angle lies strictly between 0 and 90 degrees.
TEST(PairGeometry, WorkingPressureAngleLiesBetweenZeroAndNinetyDegrees) {
    // Cosines of 0 or below, 1 or above, and NaN all fault, because each would give an angle
    // outside the open range 0 to 90 degrees.
    for (const double c : {0.0, -0.5, 1.0, 1.2, std::nan("")})
        EXPECT_THROW(workingPressureAngle(c), kernel::CalculationFault) << c;
    // Inside the range, the result is exactly arcCosAtan of the cosine. It matches std::acos to
    // 1e-7.
    EXPECT_DOUBLE_EQ(workingPressureAngle(0.5), arcCosAtan(0.5));
    EXPECT_NEAR(workingPressureAngle(0.5), std::acos(0.5), 1e-7);
}

// The degree mark in the pressure-angle text sets angleTexts and still reads as 20 degrees. The
// same mark in the helix text leaves the flag clear. The empty last text reads as 0 for b. "1E400"
// overflows a double, so reading it faults.
TEST(PairGeometry, ReadsAngleTextsAndNumbersBeyondRange) {
    const PairData p = readPairData({"20", "40", "2", "20d", "15", "1", "0.25", "63", ""});
    EXPECT_TRUE(p.angleTexts);
    EXPECT_DOUBLE_EQ(p.alphaN, 20 * kernel::kShortPi / 180);
    EXPECT_EQ(p.b, 0);
    EXPECT_FALSE(readPairData({"20", "40", "2", "20", "15d", "1", "0.25", "63", ""}).angleTexts);
    EXPECT_THROW(readPairData({"1E400", "40", "2", "20", "", "1", "0.25", "63", ""}),
                 kernel::CalculationFault);
}
