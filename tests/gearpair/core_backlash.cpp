// Tooth thickness tolerances from the backlash, the ideal measuring pin and the
// accuracy texts of the GB/T 10095-2001 gear pair, against hand-worked gears.
#include "gearpair/backlash.h"

#include "kernel/angles.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace gearpair;
using kernel::roundDecimals;

namespace {

// Both helpers use kShortPi, so angles built here agree with kShortPi-based results such as psiY
// below, and deg(rad(x)) comes back to x.
double rad(double degrees) { return degrees * kShortPi / 180.0; }
double deg(double radians) { return radians * 180.0 / kShortPi; }

}  // namespace

// The cases fit 2/3·(0.06 + 0.0005·ai + 0.03·mn). For example, 100 and 2 give 2/3·0.17 ≈ 0.113,
// and zero inputs still leave 2/3·0.06 = 0.04.
TEST(Backlash, MinimumBacklash) {
    struct Case {
        double ai, mn, shown;
    };
    const Case cases[] = {{100, 2, 0.113}, {150, 3, 0.15}, {60, 2, 0.1}, {200, 4, 0.187}, {0, 0, 0.04}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ai);
        EXPECT_EQ(roundDecimals(minimumBacklash(c.ai, c.mn), 3), c.shown);
    }
    // The factor is the quotient 2/3 itself, not a rounded decimal.
    EXPECT_DOUBLE_EQ(minimumBacklash(100, 2), 2.0 / 3.0 * 0.17);
}

// Grades 5, 7 and 9 take a table value, while grades 4, 6 and 8 are 1.26 times 0.035, 0.054 and
// 0.087. Any grade outside 4 to 9, or one that is not whole such as 7.5, gives 0.
TEST(Backlash, RadialFeedToleranceByGrade) {
    struct Case {
        double grade, br;
    };
    const Case cases[] = {{4, 1.26 * 0.035}, {5, 0.054},  {6, 1.26 * 0.054}, {7, 0.087},
                          {8, 1.26 * 0.087}, {9, 0.14},   {10, 0},           {11, 0},
                          {12, 0},           {3, 0},      {0, 0},            {7.5, 0},
                          {-4, 0},           {13, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grade);
        EXPECT_EQ(radialFeedTolerance(c.grade), c.br);
    }
    // EXPECT_EQ demands that the product 1.26·0.087 be exactly the double 0.10962, while grade 4
    // is only held within a few ulps of 0.0441.
    EXPECT_EQ(radialFeedTolerance(8), 0.10962);
    EXPECT_DOUBLE_EQ(radialFeedTolerance(4), 0.0441);
}

TEST(Backlash, RadialRunoutByDiameterModuleAndGrade) {
    struct Case {
        double d, mn, grade, fr;
    };
    // Values depend on a diameter range, a module range and the grade. Combinations outside the
    // table, such as diameter 600, module 5 at diameter 20, grades 3 and 13, or zeros, give 0.
    const Case cases[] = {
        {40, 2, 8, 0.032},  {80, 2, 8, 0.042},  {40, 2, 10, 0.065}, {90, 3, 7, 0.03},
        {180, 3, 7, 0.04},  {600, 2, 8, 0},     {4, 1, 8, 0},       {20, 5, 8, 0},
        {40, 2, 3, 0},      {40, 2, 13, 0},     {0, 0, 8, 0},       {20, 2, 4, 0.0065},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        EXPECT_DOUBLE_EQ(radialRunoutMm(c.d, c.mn, c.grade), c.fr);
    }
}

// The numbers fit esns = −jbn/(2·cos an), i.e. −0.15/1.879 ≈ −0.0798, and tsn = 2·tan(an)·sqrt(fr²
// + br²) ≈ 0.72794·0.09203 ≈ 0.06699. They also fit esni = esns − tsn and ebn = esn·cos an. For
// the internal kind the signs flip, giving +0.08 and +0.013, and both ebn values are 0.
TEST(Backlash, ThicknessDeviationsOfBothGearKinds) {
    const double an = rad(20);
    const double br = radialFeedTolerance(7);
    const ThicknessDeviations ext =
        thicknessDeviations(upperThicknessDeviation(0.15, an, GearKind::External), an, 0.03, br,
                            GearKind::External);
    EXPECT_NEAR(ext.tsn, 0.06699, 5e-6);
    EXPECT_NEAR(ext.esns, -0.0798, 5e-5);
    EXPECT_NEAR(ext.esni, -0.1468, 5e-5);
    EXPECT_EQ(roundDecimals(ext.esns, 3), -0.08);
    EXPECT_EQ(roundDecimals(ext.esni, 3), -0.147);
    EXPECT_EQ(roundDecimals(ext.ebns, 3), -0.075);
    EXPECT_EQ(roundDecimals(ext.ebni, 3), -0.138);

    const ThicknessDeviations in =
        thicknessDeviations(upperThicknessDeviation(0.15, an, GearKind::Internal), an, 0.03, br,
                            GearKind::Internal);
    EXPECT_EQ(roundDecimals(in.esns, 3), 0.08);
    EXPECT_EQ(roundDecimals(in.esni, 3), 0.013);
    EXPECT_EQ(in.ebns, 0.0);
    EXPECT_EQ(in.ebni, 0.0);

    // Grades 10 to 12 have no feed tolerance: only the runout counts.
    EXPECT_NEAR(thicknessDeviations(0, an, 0.118, radialFeedTolerance(12), GearKind::External).tsn,
                0.0859, 5e-5);
    // Neither tolerance: the lower deviation is the upper one.
    const ThicknessDeviations none = thicknessDeviations(-0.05, an, 0, 0, GearKind::External);
    EXPECT_EQ(none.tsn, 0.0);
    EXPECT_EQ(none.esni, none.esns);
}

// The odd-tooth factor fits cos(90°/z) for an odd whole z, e.g. 0.998717 at 31, and is 1
// otherwise. Hence 11 teeth shrink −0.128 to −0.127, while 20 teeth keep it.
TEST(Backlash, OverPinsDeviationTakesTheOddToothFactor) {
    const double at = rad(20);
    const double am = rad(23);
    EXPECT_EQ(roundDecimals(overPinsDeviation(-0.0532, at, 0, am, 20, GearKind::External), 3), -0.128);
    EXPECT_EQ(roundDecimals(overPinsDeviation(-0.0532, at, 0, am, 11, GearKind::External), 3), -0.127);
    EXPECT_NEAR(oddToothFactor(31), 0.998717, 5e-7);
    EXPECT_EQ(oddToothFactor(30), 1.0);
    EXPECT_EQ(oddToothFactor(30.5), 1.0);
    // Between pins each deviation has the opposite sign.
    EXPECT_EQ(overPinsDeviation(-0.0532, at, 0, am, 11, GearKind::Internal),
              -overPinsDeviation(-0.0532, at, 0, am, 11, GearKind::External));
}

// For 30 teeth of module 3, dy is z·m = 90, alphaY stays 20 degrees and psiY is π/(2z). The ideal
// pin 5.117014 is offered as the three-decimal text 5.117. That rounded pin puts the pin centre
// angle just under 23 degrees and gives the over-pins dimension 96.993 and the deviations of the
// two thickness limits.
TEST(Backlash, IdealPinOfAnExternalGearAndItsDeviations) {
    const IdealPin p = idealPin(30, 3, 0, rad(20), 0, GearKind::External);
    EXPECT_NEAR(p.dy, 90, 1e-12);
    EXPECT_NEAR(deg(p.alphaY), 20, 1e-9);
    EXPECT_NEAR(p.psiY, kShortPi / 60, 1e-9);
    EXPECT_NEAR(p.dp0, 5.117014, 5e-7);
    EXPECT_EQ(pinDiameterDefault(p.dp0), QStringLiteral("5.117"));

    const double at = rad(20);
    const double invM = pinCentreInvoluteOfKind(30, 3, rad(20), involute(at), 0, 5.117, GearKind::External);
    const auto am = kernel::invamt(invM, nullptr, 100);
    ASSERT_TRUE(am);
    EXPECT_NEAR(deg(*am), 22.99995, 5e-6);
    EXPECT_EQ(roundDecimals(overPinsDeviation(-0.0798, at, 0, *am, 30, GearKind::External), 3), -0.192);
    EXPECT_EQ(roundDecimals(overPinsDeviation(-0.1468, at, 0, *am, 30, GearKind::External), 3), -0.353);
    EXPECT_EQ(roundDecimals(pinDimension(30, 3, at, 0, *am, 5.117, GearKind::External), 3), 96.993);
}

// The same chain for a 60-tooth internal gear with the rounded pin 4.969 gives the between-pins
// dimension 173.392.
TEST(Backlash, IdealPinOfAnInternalGear) {
    const IdealPin p = idealPin(60, 3, 0, rad(20), 0, GearKind::Internal);
    EXPECT_NEAR(p.dp0, 4.96861, 5e-6);
    EXPECT_EQ(pinDiameterDefault(p.dp0), QStringLiteral("4.969"));
    const double at = rad(20);
    const double invM = pinCentreInvoluteOfKind(60, 3, rad(20), involute(at), 0, 4.969, GearKind::Internal);
    const auto am = kernel::invamt(invM, nullptr, 100);
    ASSERT_TRUE(am);
    EXPECT_EQ(roundDecimals(pinDimension(60, 3, at, 0, *am, 4.969, GearKind::Internal), 3), 173.392);
}

// A shifted ring: its teeth thin and its spaces widen as x grows, so the pins
// between them sit further out. The window's pin angle agrees with the pair
// window's between-pins formula for every shift.
TEST(Backlash, ShiftedInternalGearPinsSitWhereTheSpacesAre) {
    const double at = rad(20);
    // Starting from 0, the first dimension only has to be positive, and each later one must exceed
    // the one before it, so the dimension grows strictly with x.
    double previous = 0.0;
    for (const double x : {-0.5, 0.0, 0.3, 0.5, 1.0}) {
        SCOPED_TRACE(x);
        const double invM = pinCentreInvoluteOfKind(60, 3, rad(20), involute(at), x, 4.969, GearKind::Internal);
        EXPECT_NEAR(invM, betweenPinsCentreInvolute(60, 3, rad(20), involute(at), x, 4.969), 1e-15);
        const auto am = kernel::invamt(invM, nullptr, 100);
        ASSERT_TRUE(am);
        const double m = pinDimension(60, 3, at, 0, *am, 4.969, GearKind::Internal);
        EXPECT_GT(m, previous);
        previous = m;
    }
}

// Worked span numbers and transverse base tangent lengths: 30 teeth spur give 4 and 32.258, 25
// teeth at 15 degrees with x 0.3 give 4 and 43.697, and 60 teeth give 7 and 60.088.
TEST(Backlash, SpanNumberAndBaseTangentLengthOnTheMeasuringCircle) {
    struct Case {
        double z, mn, betaDeg, x;
        double k, wk;
    };
    const Case cases[] = {{30, 3, 0, 0, 4, 32.258}, {25, 4, 15, 0.3, 4, 43.697}, {60, 3, 0, 0, 7, 60.088}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.z);
        const double an = rad(20);
        const double beta = rad(c.betaDeg);
        // Transverse pressure angle from the normal one, then the reference diameter z·mn/cos β
        // and the base helix angle, as the code under test expects them.
        const double at = std::atan(std::tan(an) / std::cos(beta));
        const double d = c.z * (c.mn / std::cos(beta));
        const MeasuringCircle circle = measuringCircle(d, c.x, c.mn, at);
        const double bb = std::atan(std::tan(beta) * std::cos(at));
        const double k = spanNumberOnMeasuringCircle(d * std::cos(at), circle.alphaY, bb, c.mn, an, c.z,
                                                     involute(at), c.x);
        EXPECT_EQ(k, c.k);
        EXPECT_EQ(roundDecimals(baseTangentLengthTransverse(c.mn, an, k, c.z, involute(at), c.x), 3), c.wk);
    }
}

TEST(Backlash, MeasuringCircleInsideTheBaseCircleIsNoNumber) {
    // A shift of −3 modules on a 60 mm circle puts the measuring circle inside the base circle,
    // and alphaY comes out non-finite rather than being clamped.
    const MeasuringCircle circle = measuringCircle(60, -3, 3, rad(20));
    EXPECT_FALSE(std::isfinite(circle.alphaY));
}

TEST(PairAccuracyTexts, DesignationAndLookups) {
    // The text is a blank, the grade, two blanks and the standard, 16 characters for a one-digit
    // grade. Grade 13 is still designated even though the lookups below have no row for it.
    EXPECT_EQ(pairGradeDesignation(8), QStringLiteral(" 8  GB10095-2001"));
    EXPECT_EQ(pairGradeDesignation(8).size(), 16);
    EXPECT_EQ(pairGradeDesignation(13), QStringLiteral(" 13  GB10095-2001"));

    struct Case {
        double d, mn, grade;
        const char* fpt;
        const char* fp;
        const char* falpha;
        const char* fr;
    };
    // Within grades 0 to 12, a diameter or module outside the table gives "0" texts. Outside those
    // grades every text is empty and the pitch text is a lone "±". Grades 0 and 3 have pitch and
    // profile values but no runout text.
    const Case cases[] = {
        {40, 2, 8, "±0.014", "0.041", "0.015", "0.032"},
        {80, 2, 8, "±0.015", "0.052", "0.017", "0.042"},
        {20, 2, 8, "±0.013", "0.032", "0.013", "0.025"},
        {20, 2.5, 8, "±0.015", "0.033", "0.019", "0.027"},
        {20, 5, 8, "±0", "0", "0", "0"},
        {40, 4, 8, "±0.017", "0.044", "0.025", "0.035"},
        {600, 4, 8, "±0", "0", "0", "0"},
        {35, 3, 4, "±0.0039", "0.01", "0.005", "0.0085"},
        {80, 2, 10, "±0.03", "0.104", "0.033", "0.083"},
        {90, 3, 12, "±0.066", "0.214", "0.089", "0.171"},
        {36, 3, 3, "±0.0027", "0.007", "0.0036", ""},
        {40, 2, 13, "±", "", "", ""},
        {40, 2, -1, "±", "", "", ""},
        {0, 0, 8, "±0", "0", "0", "0"},
        {0, 0, 13, "±", "", "", ""},
        // The edges of the table: the first and last diameter and module limits
        // belong to their rows, grade 0 is looked up like any other, and a
        // diameter range never lends a module range to its neighbour.
        {5, 0.5, 5, "±0.0047", "0.011", "0.0046", "0.009"},
        {10, 1, 0, "±0.0008", "0.002", "0.0008", ""},
        {560, 16, 12, "±0.115", "0.404", "0.186", "0.323"},
        {560.001, 16, 8, "±0", "0", "0", "0"},
        {40, 0.49, 8, "±0", "0", "0", "0"},
        {50, 12, 8, "±0", "0", "0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.d << " " << c.mn << " " << c.grade);
        EXPECT_EQ(singlePitchText(c.d, c.mn, c.grade), QString::fromUtf8(c.fpt));
        EXPECT_EQ(cumulativePitchText(c.d, c.mn, c.grade), QString::fromUtf8(c.fp));
        EXPECT_EQ(totalProfileText(c.d, c.mn, c.grade), QString::fromUtf8(c.falpha));
        EXPECT_EQ(radialRunoutText(c.d, c.mn, c.grade), QString::fromUtf8(c.fr));
    }
}

// The row is picked by the reference diameter z·mn/cos β, not z·mn. 19/cos 25° ≈ 20.96 passes the
// 20 mm limit and reads the larger values, while 19 stays in the row below, the same row that
// diameter 20 reads.
TEST(PairAccuracyTexts, HelicalGearLooksUpByItsReferenceDiameter) {
    const double d19 = 19 * (1 / std::cos(rad(25)));
    EXPECT_NEAR(d19, 20.96, 0.01);
    EXPECT_EQ(singlePitchText(d19, 1, 8), QStringLiteral("±0.014"));
    EXPECT_EQ(cumulativePitchText(d19, 1, 8), QStringLiteral("0.041"));
    EXPECT_EQ(totalProfileText(d19, 1, 8), QStringLiteral("0.015"));
    EXPECT_EQ(singlePitchText(19, 1, 8), QStringLiteral("±0.013"));
    EXPECT_EQ(cumulativePitchText(19, 1, 8), QStringLiteral("0.032"));
    EXPECT_EQ(totalProfileText(19, 1, 8), QStringLiteral("0.013"));
}
