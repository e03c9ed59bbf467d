// Gear surveying: base pitch and the helix angle at the reference cylinder.
#include "geometry/survey.h"
#include "kernel/numtext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace geometry::survey;
using kernel::numText;
using kernel::roundDecimals;

namespace {

double radians(double degrees) { return (degrees * kernel::kShortPi) / 180; }

TEST(Survey, BasePitch) {
    EXPECT_EQ(numText(basePitch(21.256, 15.352)), "5.904");
    EXPECT_EQ(basePitch(0, 0), 0);
}

struct HelixCase {
    double da, m, tipDegrees;
    const char* beta;  // 3 decimals
};

TEST(Survey, ReferenceHelixAngle) {
    const HelixCase cases[] = {
        {84, 2, 10, "9.533"},
        {84, 2, 0, "0"},          // a spur gear
        {84, 0, 10, "10"},        // no module: the tip cylinder is the reference cylinder
        {84, 2, -10, "-9.533"},
        {84, 4.5, 20, "18.003"},
        {-84, 2, 10, "10.466"},   // read as typed: d / da = 88 / 84
    };
    for (const HelixCase& c : cases)
        EXPECT_EQ(numText(roundDecimals(referenceHelixDegrees(c.da, c.m, radians(c.tipDegrees)), 3)), c.beta)
            << c.da << " " << c.m << " " << c.tipDegrees;
}

// A zero tip diameter divides by zero, whatever the tip helix angle (0 / 0 too).
TEST(Survey, ZeroTipDiameterCannotBeComputed) {
    for (double tip : {10.0, 0.0})
        for (double m : {2.0, 0.0}) EXPECT_FALSE(std::isfinite(referenceHelixDegrees(0, m, radians(tip))));
}

TEST(Survey, InputsBeyondTheRangeOfNumbers) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(std::isfinite(referenceHelixDegrees(inf, 2, radians(10))));
    EXPECT_FALSE(std::isfinite(referenceHelixDegrees(84, 2, inf)));
    EXPECT_FALSE(std::isfinite(referenceHelixDegrees(84, 1e308, radians(89.9999))));
}

}  // namespace
