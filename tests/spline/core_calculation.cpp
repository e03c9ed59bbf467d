// Limits, span numbers, base tangent lengths, designations and the measuring
// pin calculation of one spline, on their own.
#include "spline/calculation.h"
#include "spline/pins.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace spline;

namespace {

// Builds the geometry of z teeth and module m with the variant for a text length of 7, the 30°
// variant listed in the variant test of core_tables.
Geometry flatRoot(double z, double m) { return geometry(*variantForTextLength(7), z, m); }

// The expected limits fit these relations: EVmin = S, Emin = S + lambda (3.199), Emax = S + T +
// lambda (3.311) and EVmax = Emax - lambda (3.254). For thickness with es -0.025: SVmax = S + es
// (3.117), Smax = SVmax - lambda (3.059), Smin = SVmax - (T + lambda) (2.947) and SVmin = Smin +
// lambda (3.005).
TEST(SplineLimits, InternalAndExternalWorkedExamples) {
    // z 20, m 2, grade 7: S = 3.1415926, lambda = 0.0571248, T + lambda = 0.1691124.
    const SpaceWidthLimits e = spaceWidthLimits(3.1415926, 0.0571248, 0.1691124);
    EXPECT_DOUBLE_EQ(e.EVmin, 3.1415926);
    EXPECT_NEAR(e.Emin, 3.199, 5e-4);
    EXPECT_NEAR(e.Emax, 3.311, 5e-4);
    EXPECT_NEAR(e.EVmax, 3.254, 5e-4);
    const ThicknessLimits s = thicknessLimits(3.1415926, -0.025, 0.0571248, 0.1691124);
    EXPECT_NEAR(s.SVmax, 3.117, 5e-4);
    EXPECT_NEAR(s.Smax, 3.059, 5e-4);
    EXPECT_NEAR(s.Smin, 2.947, 5e-4);
    EXPECT_NEAR(s.SVmin, 3.005, 5e-4);
}

TEST(SplineLimits, FormAndMinorDiameters) {
    // z 20 and m 2 give a pitch diameter of 40.
    const Geometry g = flatRoot(20, 2);
    EXPECT_NEAR(*formDiameter(g, -0.025), 37.794, 5e-4);
    EXPECT_DOUBLE_EQ(internalFormDiameter(g, 2), 42.4);
    EXPECT_NEAR(*internalMinorDiameter(g, 2), 38.229, 5e-4);
    // Without a pressure angle the formula divides by sin 0.
    Geometry none = g;
    none.alpha = 0;
    // The optional comes back empty instead of holding an infinite or NaN diameter.
    EXPECT_FALSE(formDiameter(none, 0));
}

// Arguments are the number of teeth and the pressure angle in degrees. At 30°, 9 teeth span 2, 12
// span 3 and 20 span 4.
TEST(SplineLimits, SpanNumbers) {
    EXPECT_EQ(spanNumber(12, 30), 3);
    EXPECT_EQ(spanNumber(9, 30), 2);
    EXPECT_EQ(spanNumber(10, 37.5), 3);
    EXPECT_EQ(spanNumber(7, 45), 2);
    EXPECT_EQ(spanNumber(20, 30), 4);
}

TEST(SplineLimits, BaseTangentLengthsWithoutProfileShiftMatchTheBasicForm) {
    const Geometry g = flatRoot(20, 2);
    const double lambda = 0.0571248, total = 0.1691124, es = -0.025;
    const ThicknessLimits s = thicknessLimits(3.1415926, es, lambda, total);
    // Spans 4 teeth at module 2, with Smin and Smax taken from the thickness limits just computed.
    const BaseTangentLengths w = meanBaseTangentLengths(4, 2, g, s.Smin, s.Smax);
    // cos(alpha) * ((k - 0.5) * pi * m + D * inv(alpha) + es - (T + lambda)), and Wmin + T cos(alpha).
    const double c = std::cos(g.alpha);
    const double wmin = c * ((4 - 0.5) * 3.1415926 * 2 + g.D * g.invAlpha + es - total);
    EXPECT_NEAR(w.Wmin, wmin, 1e-12);
    // Wmax - Wmin = (0.1691124 - 0.0571248) cos 30° = 0.1119876 × 0.866 ≈ 0.0970, which matches
    // 20.836 - 20.739.
    EXPECT_NEAR(w.Wmax, wmin + (total - lambda) * c, 1e-12);
    EXPECT_NEAR(w.Wmin, 20.739, 5e-4);
    EXPECT_NEAR(w.Wmax, 20.836, 5e-4);
}

TEST(SplineLimits, BasicWidthCarriesTheProfileShiftWithTheModule) {
    // 30° in radians, using the same seven-decimal pi as the expected widths.
    const double alpha = 30 * 3.1415926 / 180;
    EXPECT_DOUBLE_EQ(basicWidth(2, 0, alpha), 3.1415926);
    // With module 2 and a profile shift of 0.5, the width grows by 2 tan(alpha), about 1.155 at
    // 30°.
    EXPECT_NEAR(basicWidth(2, 0.5, alpha), 3.1415926 + 2 * std::tan(alpha), 1e-12);
}

TEST(SplineLimits, DiameterGradeNumberFromTheLastTwoCharacters) {
    // Only the last two characters count: "IT12" and "IT10" read 12 and 10, and a lone "9" reads
    // 9. "IT9" ends in "T9", which is not a number.
    EXPECT_EQ(diameterGradeNumber("IT12"), 12);
    EXPECT_EQ(diameterGradeNumber("IT10"), 10);
    EXPECT_EQ(diameterGradeNumber("9"), 9);
    EXPECT_EQ(diameterGradeNumber("IT9"), std::nullopt);
    EXPECT_EQ(diameterGradeNumber(""), std::nullopt);
    EXPECT_EQ(diameterGradeNumber("ITxx"), std::nullopt);
}

TEST(SplineLimits, Designations) {
    // For "7.0" only the last two characters, ".0", come before H. External designations put the
    // letter straight after the grade and one space before the standard; empty inputs leave only
    // that space.
    EXPECT_EQ(internalDesignation("7"), QStringLiteral("7H  GB/T 3478.1-1995"));
    EXPECT_EQ(internalDesignation("7.0"), QStringLiteral(".0H  GB/T 3478.1-1995"));
    EXPECT_EQ(externalDesignation("5", "js"), QStringLiteral("5js GB/T 3478.1-1995"));
    EXPECT_EQ(externalDesignation("5", "h"), QStringLiteral("5h GB/T 3478.1-1995"));
    EXPECT_EQ(externalDesignation("", ""), QStringLiteral(" GB/T 3478.1-1995"));
}

// ---- Measuring pins ---------------------------------------------------------------

TEST(SplinePins, DimensionsOfTheWorkedExamples) {
    // z 24 and m 2 give a pitch diameter of 48. The pins 3.75 (internal) and 4.25 (external) are
    // the table diameters for 30°, module 2 and 24 teeth.
    const Geometry g = flatRoot(24, 2);
    // Each element of the pair follows the width in the same argument position: for both kinds,
    // the larger width gives the larger dimension.
    const auto between = pinDimensions(Kind::Internal, g, 24, 3.75, 3.3148822, 3.2014786);
    ASSERT_TRUE(between);
    EXPECT_NEAR(between->first, 42.371563, 2e-6);
    EXPECT_NEAR(between->second, 42.142359, 2e-6);
    const auto over = pinDimensions(Kind::External, g, 24, 4.25, 2.9683030, 3.0817066);
    ASSERT_TRUE(over);
    EXPECT_NEAR(over->first, 54.821237, 2e-6);
    EXPECT_NEAR(over->second, 54.993083, 2e-6);
}

TEST(SplinePins, ProposedPinDiameters) {
    // z 24 and m 6 give D 144, which falls in the row 120 to 180 of the deviation table, where
    // letter d is -0.145.
    const Geometry g = flatRoot(24, 6);
    // Internal: Emax of grade 7 at module 6.
    const auto budget = toleranceBudget(g, 6, 0, 30, 7);
    ASSERT_TRUE(budget);
    const double emax = budget->basicWidth + budget->totalTolerance;
    const auto internal = proposedPinDiameter(Kind::Internal, g, 6, 24, emax, 0);
    ASSERT_TRUE(internal);
    EXPECT_NEAR(*internal, 10.635998, 5e-7);
    // External, letter d: es = -0.145 at D = 144.
    const double es = -0.145;
    const double smin = budget->basicWidth + es - budget->totalTolerance;
    // es / tan 30° = -0.145 / 0.57735 ≈ -0.251147.
    const double shift = es / std::tan(g.alpha);
    EXPECT_NEAR(shift, -0.251147, 5e-7);
    const auto external = proposedPinDiameter(Kind::External, g, 6, 24, smin, shift);
    ASSERT_TRUE(external);
    EXPECT_NEAR(*external, 11.970733, 5e-7);
}

TEST(SplinePins, WhatCannotBeComputed) {
    const Geometry g = flatRoot(24, 2);
    // The pin contact diameter inside the base circle has no pressure angle.
    Geometry inside = g;
    // A base circle of diameter 200 is far larger than the pitch diameter of 48.
    inside.Db = 200;
    EXPECT_FALSE(proposedPinDiameter(Kind::Internal, inside, 2, 24, 3.3, 0));
    Geometry none = g;
    none.alpha = 0;
    EXPECT_FALSE(proposedPinDiameter(Kind::External, none, 2, 24, 3.0, 0));
    // A pin angle that does not settle, or an involute that is not a number.
    EXPECT_FALSE(pinDimensions(Kind::Internal, g, 24, 1e300, 3.3, 3.2));
    EXPECT_FALSE(pinDimensions(Kind::External, g, 24, std::nan(""), 3.0, 3.1));
}

}  // namespace
