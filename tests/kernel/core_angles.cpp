// Angle texts and involute routines.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "kernel/angles.h"
#include "kernel/numtext.h"

using namespace kernel;

namespace {

struct AngleTextCase {
  const char* text;
  const char* result;
};

// Texts given to the angle text conversion and the blank-signed degrees it gives.
const AngleTextCase kAngleTexts[] = {
    {"30d15'20''", " 30.2555555556"},
    {"20d30'15''", " 20.5041666667"},
    {"30d15'", " 30.25"},
    {"30d", " 30"},
    {"30d20''", " 30.3333333333"},      // 20 read as minutes, the second step fails
    {"30d 15' 20''", " 30.2555555556"},
    {" 30d 11' 59''", " 30.1997222222"},
    {"-30d15'20''", "-29.7444444444"},
    {"-30d-15'-20''", "-30.2555555556"},
    {"30d15'20'", " 30.25"},            // no "''": the seconds count 0
    {"30d90'", " 31.5"},
    {"30.5d30'", " 31"},
    {"30d15.5'", " 30.2583333333"},
    {"30d''", " 30"},
    {"15'30d", " 15"},                  // minutes before the "d": the minute step fails
    {"30", " 0"},
    {"90'", " 1.5"},
    {"", " 0"},
    {"30d0'8''", " 30.0022222222"},
    {"30D15'", " 0.5"},                 // upper-case D is no marker: 30D15 is minutes
    {"20d30'", " 20.5"},
    {"0d0'0.0000000001''", " 0"},       // below the tenth decimal; never "-0"
    {"-0d0'0.0000000001''", " 0"},
    {"-0d-0'-0.0000000001''", " 0"},
    {"359d59'59.9999999''", " 360"},
    // Parts beyond the double range fail their step and count 0.
    {"1E400d30'", " 0.5"},
    {"30d1E400'", " 30"},
    {"30d15'1E400''", " 30.25"},
    {"1E308d", " 1E+308"},
    {"1.7976931348623157E308d1.7976931348623157E308'", " 0"},  // the sum overflows
};

TEST(AngleText, ToDecimalDegrees) {
  for (const auto& c : kAngleTexts) {
    EXPECT_EQ(JDCHJS(QString::fromUtf8(c.text)).toStdString(), c.result) << c.text;
    EXPECT_EQ(Module2::AngleTextToDegrees(QString::fromUtf8(c.text)).toStdString(), c.result)
        << c.text;
  }
}

struct DwsCase {
  double degrees;
  const char* text;
};

TEST(AngleText, FromDecimalDegrees) {
  const DwsCase cases[] = {
      {30.5, " 30d 30' 0''"},
      {20, " 20d 0' 0''"},
      {30.2, " 30d 11' 59''"},
      {30.2555555556, " 30d 15' 20''"},
      {30.2555555555, " 30d 15' 19''"},
      {359.9999, " 359d 59' 59''"},
      {-30.5, "-30d-30' 0''"},
      {-29.7444444444, "-29d-44'-39''"},
      {30.0022222222, " 30d 0' 7''"},
      {0, " 0d 0' 0''"},
      {-0.5, " 0d-30' 0''"},
      {53.0434, " 53d 2' 36''"},
      {19.9999, " 19d 59' 59''"},
      {std::numeric_limits<double>::infinity(), " 0d 0' 0''"},  // no part can be formed
      {std::nan(""), " 0d 0' 0''"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DWS(c.degrees).toStdString(), c.text) << c.degrees;
  }
}

TEST(AngleText, RoundTripCanLoseASecond) {
  EXPECT_EQ(DWS(readNumber(JDCHJS(QStringLiteral("30d15'20''")))),
            QStringLiteral(" 30d 15' 20''"));
  EXPECT_EQ(DWS(readNumber(JDCHJS(QStringLiteral("30d0'8''")))), QStringLiteral(" 30d 0' 7''"));
  // A negative angle text from DWS reads back to the same angle.
  EXPECT_EQ(JDCHJS(DWS(-30.5)), QStringLiteral("-30.5"));
}

struct DfmcdCase {
  const char* text;
  bool ok;
  const char* result;
};

TEST(AngleText, InvoluteWindowVariantTakesANumberText) {
  const DfmcdCase cases[] = {
      {"20", true, " 20d 0' 0''"},
      {"19.9999", true, " 19d 59' 59''"},
      {"53.0434", true, " 53d 2' 36''"},
      {"0", true, " 0d 0' 0''"},
      {"30.2", true, " 30d 11' 59''"},
      {"-30.5", true, "-30d-30' 0''"},
      {"", false, ""},
      {"abc", false, ""},
      {"12abc", false, ""},
      {"1E400", false, ""},
  };
  for (const auto& c : cases) {
    const auto r = DFMCD(QString::fromUtf8(c.text));
    EXPECT_EQ(r.has_value(), c.ok) << c.text;
    if (r && c.ok) {
      EXPECT_EQ(r->toStdString(), c.result) << c.text;
    }
  }
}

struct InputRuleCase {
  const char* text;
  double degrees;
};

TEST(AngleText, AngleInputRule) {
  const InputRuleCase cases[] = {
      {"20d30'", 20.5},
      {"20.5", 20.5},
      {"20\u00B030'", 20},
      {"30D15'", 30},      // upper-case D: the number reading rule
      {"30d15'20''", 30.2555555556},
      {"", 0},
      {"abc", 0},
      {"1d", 1},
      {"-30.5", -30.5},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(angleInputDegrees(QString::fromUtf8(c.text)), c.degrees) << c.text;
    EXPECT_EQ(angleInputDegreesChecked(QString::fromUtf8(c.text)), c.degrees) << c.text;
  }
  EXPECT_FALSE(angleInputDegreesChecked(QStringLiteral("1E400")).has_value());
  EXPECT_FALSE(angleInputDegreesChecked(QStringLiteral("-1E400")).has_value());
  EXPECT_EQ(angleInputDegreesChecked(QStringLiteral("1E400d")), 0.0);  // failed step counts 0
}

// A helix or pressure angle whose cosine is zero has no value; every other
// angle reads as the angle input rule reads it.
TEST(AngleText, RightAngleOfAGear) {
  for (double b : {90.0, -90.0, 270.0, -450.0}) EXPECT_TRUE(isRightAngle(b)) << b;
  for (double b : {0.0, 15.0, 89.999, 90.001, 180.0, -180.0}) EXPECT_FALSE(isRightAngle(b)) << b;
  for (const char* text : {"90", "-90", "270", "90d", "89d60'", "1E400"})
    EXPECT_FALSE(gearAngleInputDegreesChecked(QString::fromUtf8(text)).has_value()) << text;
  const InputRuleCase usable[] = {{"", 0}, {"15", 15}, {"89.999", 89.999}, {"180", 180}, {"15d30'", 15.5}};
  for (const auto& c : usable) EXPECT_EQ(gearAngleInputDegreesChecked(QString::fromUtf8(c.text)), c.degrees) << c.text;
}

// ---- Involute routines ---------------------------------------------------------

// Relative agreement to better than the eleven or twelve digits the values give.
void expectClose(double actual, double expected, const char* what) {
  EXPECT_NEAR(actual, expected, std::fabs(expected) * 2e-11 + 1e-15) << what;
}

TEST(Involute, OfRadians) {
  EXPECT_EQ(inv(0), 0.0);
  expectClose(inv(0.349065850398866), 0.0149043838673, "inv 20 degrees");
}

TEST(Involute, OfDegreesWithShortPi) {
  EXPECT_EQ(vykinva_routines::inv(0), 0.0);
  expectClose(vykinva_routines::inv(20), 0.0149043830785, "inv(20)");
  expectClose(vykinva_routines::inv(30), 0.0537514906141, "inv(30)");
  // 90 degrees with the short pi stays finite and large.
  const double v90 = vykinva_routines::inv(90);
  EXPECT_TRUE(std::isfinite(v90));
  EXPECT_NEAR(v90, 3.732e7, 0.001e7);
}

struct InvamtCase {
  double x;
  double angle;
  int steps;
};

TEST(Involute, InverseByNewton) {
  const InvamtCase cases[] = {
      {0.0149043838673, 0.349065850399, 6},
      {0.0537514935913, 0.523598775598, 1},  // the start lies within 1E-07 of the root
      {0.4, 0.923874532190, 13},
  };
  for (const auto& c : cases) {
    int steps = -1;
    const auto a = invamt(c.x, &steps);
    ASSERT_TRUE(a.has_value()) << c.x;
    EXPECT_NEAR(*a, c.angle, 1e-12) << c.x;
    EXPECT_EQ(steps, c.steps) << c.x;
  }
}

TEST(Involute, InverseAtZeroSettlesNearZero) {
  int steps = -1;
  const auto a = invamt(0, &steps);
  ASSERT_TRUE(a.has_value());
  EXPECT_NEAR(*a, 1.72e-7, 0.01e-7);
  EXPECT_EQ(steps, 37);
}

TEST(Involute, InverseNeverHangsNorGivesInfinity) {
  // Outside 0 < x < 0.40282 the iteration may run away, meet a zero derivative or
  // land on another branch; it must end within its step bound and never give a
  // value that is not finite.
  const double xs[] = {0.40282, 0.5, 1, 10, 1E6, 1E308, -0.01, -1, -1E308,
                       std::numeric_limits<double>::infinity(),
                       -std::numeric_limits<double>::infinity(), std::nan("")};
  for (double x : xs) {
    int steps = -1;
    const auto a = invamt(x, &steps);
    EXPECT_LE(steps, 200) << x;
    EXPECT_GE(steps, 1) << x;
    if (a) {
      EXPECT_TRUE(std::isfinite(*a)) << x;
    }
  }
  EXPECT_FALSE(invamt(std::nan("")).has_value());
  EXPECT_FALSE(invamt(std::numeric_limits<double>::infinity()).has_value());
}

TEST(Involute, InverseStepsAreCounted) {
  // Without a steps pointer the result is the same.
  EXPECT_EQ(invamt(0.4), invamt(0.4, nullptr));
}

struct AaaaaCase {
  double x;
  double angle;
};

TEST(Involute, TwoStepInverse) {
  const AaaaaCase cases[] = {
      {0.0149043838673, 0.349066256434},
      {0.05, 0.512039814446},
      {0.4, 0.925782110831},
  };
  for (const auto& c : cases) {
    const auto a = vykinva_routines::aaaaa(c.x);
    ASSERT_TRUE(a.has_value()) << c.x;
    EXPECT_NEAR(*a, c.angle, 1e-11) << c.x;
  }
}

TEST(Involute, TwoStepInverseAtTheEdges) {
  EXPECT_EQ(vykinva_routines::aaaaa(0), 0.0);  // the true root, not 0/0
  EXPECT_EQ(vykinva_routines::aaaaa(-0.0), 0.0);
  EXPECT_FALSE(vykinva_routines::aaaaa(-0.01).has_value());
  EXPECT_FALSE(vykinva_routines::aaaaa(-1E-300).has_value());
  EXPECT_FALSE(vykinva_routines::aaaaa(std::nan("")).has_value());
  EXPECT_FALSE(vykinva_routines::aaaaa(std::numeric_limits<double>::infinity()).has_value());
  // Tiny involutes give a tiny finite angle.
  const auto tiny = vykinva_routines::aaaaa(1E-300);
  ASSERT_TRUE(tiny.has_value());
  EXPECT_TRUE(std::isfinite(*tiny));
  EXPECT_GE(*tiny, 0.0);
}

}  // namespace
