// Geometry and measurement sizes of one gear, checked against worked gears to
// the three decimals the window shows.
#include "geometry/single_gear.h"
#include "gearpair/measurement.h"
#include "kernel/fault.h"
#include "kernel/numtext.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace geometry;
using kernel::roundDecimals;

namespace {

struct Expected {
    double d, db, betaB, ha, hf, h, da, df, k, wk, sn, m, sc, hc;
};

}  // namespace

TEST(SingleGear, WorkedGearsToThreeDecimals) {
    struct Case {
        SingleGearInput in;
        Expected e;
    };
    const Case cases[] = {
        {{20, 2, 20, 0, 0, 1, 0.25},
         {40, 37.588, 0, 2, 2.5, 4.5, 44, 35, 3, 15.321, 3.142, 44.807, 2.774, 1.495}},
        // An odd number of teeth takes the factor cos(pi / 42).
        {{21, 2, 20, 0, 0, 1, 0.25},
         {42, 39.467, 0, 2, 2.5, 4.5, 46, 37, 3, 15.349, 3.142, 46.692, 2.774, 1.495}},
        {{20, 2, 20, 15, 0.3, 1, 0.25},
         {41.411, 38.751, 14.076, 2.6, 1.9, 4.5, 46.611, 37.611, 3, 15.79, 3.578, 47.184, 3.16, 2.025}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "z " << c.in.z << " beta " << c.in.betaDeg);
        const SingleGear g = singleGear(c.in);
        EXPECT_EQ(roundDecimals(g.d, 3), c.e.d);
        EXPECT_EQ(roundDecimals(g.db, 3), c.e.db);
        EXPECT_EQ(roundDecimals(g.betaBDeg, 3), c.e.betaB);
        EXPECT_EQ(roundDecimals(g.ha, 3), c.e.ha);
        EXPECT_EQ(roundDecimals(g.hf, 3), c.e.hf);
        EXPECT_EQ(roundDecimals(g.h, 3), c.e.h);
        EXPECT_EQ(roundDecimals(g.da, 3), c.e.da);
        EXPECT_EQ(roundDecimals(g.df, 3), c.e.df);
        const double k = singleGearSpanNumber(c.in, g);
        EXPECT_EQ(k, c.e.k);
        EXPECT_EQ(roundDecimals(singleGearBaseTangentLength(c.in, g, k), 3), c.e.wk);
        EXPECT_EQ(roundDecimals(g.sn, 3), c.e.sn);
        const std::optional<double> m = singleGearOverPins(c.in, g, gearpair::proposedPinDiameter(c.in.mn));
        ASSERT_TRUE(m.has_value());
        EXPECT_EQ(roundDecimals(*m, 3), c.e.m);
        EXPECT_EQ(roundDecimals(g.sc, 3), c.e.sc);
        EXPECT_EQ(roundDecimals(g.hc, 3), c.e.hc);
    }
}

TEST(SingleGear, SpanNumberIsTheCascadeRoundedToTheNearestWhole) {
    // z 20: raw 2.722 -> 2.7 -> 3; typed span numbers are used as they are.
    const SingleGearInput in{20, 2, 20, 0, 0, 1, 0.25};
    const SingleGear g = singleGear(in);
    EXPECT_EQ(singleGearSpanNumber(in, g), 3);
    EXPECT_EQ(roundDecimals(singleGearBaseTangentLength(in, g, 3.7), 3),
              roundDecimals(gearpair::baseTangentLength(2, g.alphaN, g.invAlphaN, 20, 3.7, 0), 3));
    // k = 0 gives a base tangent length with half a pitch taken off.
    EXPECT_LT(singleGearBaseTangentLength(in, g, 0), singleGearBaseTangentLength(in, g, 1));
}

TEST(SingleGear, OddTeethTakeTheFactorAndFractionalTeethDoNot) {
    // 20 and 20.5 teeth are measured straight across, 21 across cos(pi / 42).
    for (const double z : {20.0, 20.5, 21.0}) {
        SCOPED_TRACE(z);
        const SingleGearInput in{z, 2, 20, 0, 0, 1, 0.25};
        const SingleGear g = singleGear(in);
        const auto m = singleGearOverPins(in, g, 3.464);
        ASSERT_TRUE(m.has_value());
        const double invM = gearpair::pinCentreInvolute(z, 2, g.alphaN, g.invAlphaT, 0, 3.464);
        const auto aM = gearpair::solvePinAngle(invM, gearpair::startAngle(89), gearpair::Precision::Double);
        ASSERT_TRUE(aM.has_value());
        const double twoRm = g.d * std::cos(g.alphaT) / std::cos(*aM);
        const double factor = z == 21.0 ? std::cos(gearpair::kShortPi * 0.5 / 21) : 1.0;
        EXPECT_NEAR(*m, twoRm * factor + 3.464, 1e-9);
    }
}

TEST(SingleGear, ValuesThatCannotBeComputedStop) {
    // A pressure angle of 0: no fictitious number of teeth.
    {
        const SingleGearInput in{20, 2, 0, 0, 0, 1, 0.25};
        const SingleGear g = singleGear(in);
        EXPECT_THROW(singleGearSpanNumber(in, g), kernel::CalculationFault);
        EXPECT_THROW(singleGearBaseTangentLength(in, g, 3), kernel::CalculationFault);
    }
    // z 0: the span number has no value, and neither does the pin angle.
    {
        const SingleGearInput in{0, 2, 20, 0, 0, 1, 0.25};
        const SingleGear g = singleGear(in);
        EXPECT_THROW(singleGearSpanNumber(in, g), kernel::CalculationFault);
        EXPECT_THROW(singleGearOverPins(in, g, 3.464), kernel::CalculationFault);
    }
    // mn 0 with the proposed pin of 0.
    {
        const SingleGearInput in{20, 0, 20, 0, 0, 1, 0.25};
        EXPECT_THROW(singleGearOverPins(in, singleGear(in), 0), kernel::CalculationFault);
    }
    // A pin of 0 on a small gear: tan t - t would have to be negative.
    {
        const SingleGearInput in{20, 2, 20, 0, 0, 1, 0.25};
        EXPECT_FALSE(singleGearOverPins(in, singleGear(in), 0).has_value());
    }
    // A pin too small for the gear: the steps settle on another branch of tan t.
    for (const auto& [x, dp] : {std::pair{0.3, 0.0}, std::pair{0.0, 1.5}, std::pair{0.1, 0.14}}) {
        SCOPED_TRACE(testing::Message() << "x " << x << " dp " << dp);
        const SingleGearInput in{40, 2, 20, 0, x, 1, 0.25};
        EXPECT_FALSE(singleGearOverPins(in, singleGear(in), dp).has_value());
    }
}
