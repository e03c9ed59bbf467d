// The single-precision steps of the base tangent length window, checked on
// their own.
#include "gearpair/measurement.h"
#include "geometry/formxzk_sizes.h"
#include "kernel/numtext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace geometry::formxzk;

TEST(FormxzkSizes, SingleStoresRoundToTheNearestFloat) {
    EXPECT_EQ(static_cast<double>(toSingle(3.1)), 3.0999999046325684);
    EXPECT_EQ(static_cast<double>(toSingle(3.1415926)), gearpair::kSinglePi);
    EXPECT_EQ(toSingle(std::numeric_limits<float>::max()), std::numeric_limits<float>::max());
    EXPECT_EQ(toSingle(1e39), std::numeric_limits<float>::infinity());
    EXPECT_EQ(toSingle(-1e39), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(toSingle(std::nan(""))));
}

TEST(FormxzkSizes, ProposedPinIsBuiltFromTheSingleModule) {
    EXPECT_EQ(kernel::numText(proposedPinDiameter(toSingle(3.1))), QStringLiteral("5.36919983482361"));
    EXPECT_EQ(kernel::numText(proposedPinDiameter(toSingle(0.8))), QStringLiteral("1.38560002064705"));
    EXPECT_EQ(kernel::numText(proposedPinDiameter(toSingle(2))), QStringLiteral("3.464"));
}

TEST(FormxzkSizes, SolverStartsAtSixtyDegreesOfTheSinglePi) {
    EXPECT_EQ(static_cast<double>(toSingle(gearpair::startAngle(60.0, gearpair::kSinglePi))),
              1.0471974611282349);
    // tan t - t of 20 degrees is found again.
    const double a = 20.0 * gearpair::kSinglePi / 180.0;
    const auto t = pinAngle(std::tan(a) - a);
    ASSERT_TRUE(t.has_value());
    EXPECT_NEAR(*t, a, 1E-07);
    EXPECT_FALSE(pinAngle(std::nan("")).has_value());
}

TEST(FormxzkSizes, DoubleTeethAreHeldInSixteenBits) {
    HeldInputs in{.z = 16383, .mn = 2.0f, .alphaNDegrees = 20.0f, .betaDegrees = 0.0, .wk = 15.321f, .k = 3};
    const NominalSizes s = nominalSizes(in);
    EXPECT_TRUE(pinCentreTarget(in, s, 3.464f).has_value());
    in.z = 16384;
    EXPECT_FALSE(pinCentreTarget(in, s, 3.464f).has_value());
    in.z = -16385;
    EXPECT_FALSE(pinCentreTarget(in, s, 3.464f).has_value());
}

// Without a pin the flank contact lies at the pin centre: the contact circle is
// the pin-centre circle d cos(at) / cos(aM), spur or helical.
TEST(FormxzkSizes, ContactCircleOfAVanishingPinIsThePinCentreCircle) {
    for (double betaDeg : {0.0, 15.0, 30.0}) {
        const float beta = toSingle(betaDeg * gearpair::kSinglePi / 180.0);
        const double at = std::atan(std::tan(20.0 * gearpair::kSinglePi / 180.0) / std::cos(beta));
        const float d = referenceDiameter(20, 2.0f, beta);
        const double aM = 0.45;
        EXPECT_NEAR(pinContactDiameter(d, at, beta, aM, 0.0f), d * std::cos(at) / std::cos(aM), 1e-12) << betaDeg;
        // A pin moves the contact down the flank.
        EXPECT_LT(pinContactDiameter(d, at, beta, aM, 3.0f), d * std::cos(at) / std::cos(aM)) << betaDeg;
    }
}

// The spur gear z 20, mn 2 measured over 3.464 mm pins: the pins touch the flanks
// on a circle of 40.025 mm, a little above the reference circle.
TEST(FormxzkSizes, ContactCircleOfTheSpurExample) {
    const HeldInputs in{.z = 20, .mn = 2.0f, .alphaNDegrees = 20.0f, .betaDegrees = 0.0, .wk = 15.321f, .k = 3};
    const NominalSizes s = nominalSizes(in);
    const auto aM = pinAngle(*pinCentreTarget(in, s, 3.464f));
    ASSERT_TRUE(aM.has_value());
    const float d = referenceDiameter(in.z, in.mn, s.beta);
    EXPECT_EQ(kernel::roundDecimals(pinContactDiameter(d, s.alphaT, s.beta, *aM, 3.464f), 3), 40.025);
    EXPECT_EQ(kernel::roundDecimals(overPinsDimension(d, s.alphaT, *aM, 3.464f, in.z), 3), 44.808);
}
