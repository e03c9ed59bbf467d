// The closed-form inverse of the dimension over pins, checked against the
// forward formula of the gear pair windows.
#include "gearpair/measurement.h"
#include "kernel/fault.h"
#include "geometry/formkxz_sizes.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace geometry::formkxz;

TEST(FormkxzSizes, InvertsTheDimensionOverPins) {
    struct Case {
        double z, mn, alphaNDeg, betaDeg, x, dp;
    };
    const Case cases[] = {
        {20, 2, 20, 0, 0.0, 3.464},   {21, 2, 20, 0, 0.2, 3.464},  {20, 2, 20, 15, 0.3, 3.464},
        {40, 3, 20, 8, -0.25, 5.196}, {17, 5, 25, 30, 0.5, 9.0},   {57, 1.5, 14.5, 0, 0.1, 2.6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.z);
        const Gear g = gear(c.z, c.mn, c.alphaNDeg, c.betaDeg);
        const double invM = gearpair::pinCentreInvolute(c.z, c.mn, g.alphaN, g.invAlphaT, c.x, c.dp);
        const auto aM = gearpair::solvePinAngle(invM, gearpair::startAngle(60), gearpair::Precision::Double);
        ASSERT_TRUE(aM.has_value());
        const double m = gearpair::overPinsDimension(g.d, g.alphaT, *aM, c.dp, c.z);
        const auto x = shiftFromOverPins(g, m, c.dp);
        ASSERT_TRUE(x.has_value());
        EXPECT_NEAR(*x, c.x, 1e-6);
    }
}

TEST(FormkxzSizes, ReferenceDiameterAndPressureAngles) {
    const Gear g = gear(20, 2, 20, 15);
    const double beta = 15 * 3.1415926 / 180;
    EXPECT_DOUBLE_EQ(g.d, 20 * 2 / std::cos(beta));
    EXPECT_DOUBLE_EQ(g.alphaT, std::atan(std::tan(g.alphaN) / std::cos(beta)));
    EXPECT_EQ(g.alphaN, 20 * 3.1415926 / 180);
}

// A pin centre inside the base circle (or a pin centre radius of the wrong sign
// that puts it there) has no pressure angle.
TEST(FormkxzSizes, NoPressureAngleInsideTheBaseCircle) {
    const Gear g = gear(20, 2, 20, 0);
    const double db = g.d * std::cos(g.alphaT);
    EXPECT_FALSE(shiftFromOverPins(g, db - 0.01 + 3.464, 3.464).has_value());
    EXPECT_FALSE(shiftFromOverPins(g, 3.464, 3.464).has_value());
    EXPECT_FALSE(shiftFromOverPins(g, 3.464 - db + 0.01, 3.464).has_value());
    EXPECT_THROW(shiftFromOverPins(g, std::nan(""), 3.464), kernel::CalculationFault);
    EXPECT_TRUE(shiftFromOverPins(g, db + 0.01 + 3.464, 3.464).has_value());
}

// A single tooth: the odd-tooth factor is the cosine of a right angle, 0, so no
// pin-centre circle follows from the dimension (the rounded pi used to leave
// 2.7E-08 and a tooth thickness of 71395553 mm).
TEST(FormkxzSizes, SingleToothHasNoPinCentreCircle) {
    EXPECT_EQ(gearpair::oddToothFactor(1), 0.0);
    EXPECT_EQ(gearpair::oddToothFactor(-1), 0.0);
    EXPECT_THROW(shiftFromOverPins(gear(1, 2, 20, 0), 10, 3.464), kernel::CalculationFault);
    EXPECT_TRUE(shiftFromOverPins(gear(3, 2, 20, 0), 12, 3.464).has_value());
}

// A dimension over pins below the pin diameter gives the pin centres a radius
// of the wrong sign. Far enough below, its cosine lies inside -1 ... 1 again,
// and M = -40 over 3.464 mm pins gave a tooth thickness of -125.846.
TEST(FormkxzSizes, NoPressureAngleForADimensionBelowThePin) {
    const Gear g = gear(20, 2, 20, 0);
    for (double m : {-40.0, -96.536, -1000.0, 3.464 - 1e-9})
        EXPECT_FALSE(shiftFromOverPins(g, m, 3.464).has_value()) << m;
    // Odd teeth too.
    EXPECT_FALSE(shiftFromOverPins(gear(21, 2, 20, 0), -40.0, 3.464).has_value());
}
