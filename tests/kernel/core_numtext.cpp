// Number reading and number text: the conventions every window relies on.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "kernel/numtext.h"

using namespace kernel;

namespace {

// ReadCase pairs a text with the value readNumber must give for it. Taken together, the cases fix
// the reading rule: skip blanks, tabs and line feeds wherever they stand, take the longest leading
// number, and read 0 when no number starts the text.
struct ReadCase {
  const char* text;
  double expected;
};

// For example, " - 1 2 . 5 " reads -12.5 because the blanks drop out before the sign and digits
// join. "1e+x" reads 1 because an exponent mark counts only when digits follow it. "1E-400"
// underflows to 0 rather than failing.
TEST(ReadNumber, LeadingNumberOfTheText) {
  const ReadCase cases[] = {
      {"30", 30},
      {"20.5", 20.5},
      {"30\u30025", 30},          // full-width stop ends the number
      {"1.5.3", 1.5},
      {"15'20", 15},
      {"20\u00B030'", 20},        // degree sign ends the number
      {"", 0},
      {"abc", 0},
      {"-", 0},
      {"+", 0},
      {".", 0},
      {"--5", 0},
      {" - 1 2 . 5 ", -12.5},     // blanks are ignored wherever they stand
      {"\t3\n4", 34},
      {"+7", 7},
      {".5", 0.5},
      {"-.25", -0.25},
      {"5.", 5},
      {"1e3", 1000},
      {"1E+3", 1000},
      {"2.5e-3", 0.0025},
      {"1 e 2", 100},
      {"1e", 1},                  // an exponent mark without digits is not read
      {"1e+", 1},
      {"1e+x", 1},
      {"30D15", 30},              // "D" is never an exponent mark
      {"30d15", 30},
      {"&H10", 0},                // no radix prefix
      {"0x10", 0},
      {"1,5", 1},                 // "," is no decimal point
      {"\uFF13", 0},              // full-width digit
      {"12abc", 12},
      {"1E-400", 0},              // too small to hold: zero
      {"0.1", 0.1},
      {"4.364", 4.364},
  };
  // Each text is checked on its own, so one wrong case reports its text and the loop goes on.
  for (const auto& c : cases) {
    EXPECT_EQ(readNumber(QString::fromUtf8(c.text)), c.expected) << c.text;
  }
}

// A carriage return is not skipped like a line feed, so "3\r4" stops at 3, while "\t3\n4" reads
// 34.
TEST(ReadNumber, CarriageReturnEndsTheNumber) {
  // Only blanks, tabs and line feeds are skipped.
  EXPECT_EQ(readNumber(QStringLiteral("3\r4")), 3.0);
}

// Overflow splits the two readers. readNumber gives a signed infinity, while readNumberChecked
// gives no value. Underflow and texts without a number still give 0 from the checked reader.
TEST(ReadNumber, BeyondTheDoubleRange) {
  EXPECT_EQ(readNumber(QStringLiteral("1E400")), std::numeric_limits<double>::infinity());
  EXPECT_EQ(readNumber(QStringLiteral("-1E400")), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(readNumber(QStringLiteral("1E999999999999999999999")),
            std::numeric_limits<double>::infinity());
  EXPECT_FALSE(readNumberChecked(QStringLiteral("1E400")).has_value());
  EXPECT_FALSE(readNumberChecked(QStringLiteral("-1E400")).has_value());
  // This text is one step past the largest double, so it overflows, while the next text is exactly
  // the maximum.
  EXPECT_FALSE(readNumberChecked(QStringLiteral("1.7976931348623159E308")).has_value());
  EXPECT_EQ(readNumberChecked(QStringLiteral("1.7976931348623157E308")),
            std::numeric_limits<double>::max());
  EXPECT_EQ(readNumberChecked(QStringLiteral("1E308")), 1E308);
  EXPECT_EQ(readNumberChecked(QStringLiteral("0.00001E-400")), 0.0);
  EXPECT_EQ(readNumberChecked(QStringLiteral("abc")), 0.0);
  // A long string of digits below the range stays readable.
  EXPECT_EQ(readNumberChecked(QStringLiteral("0000000000000000000000000000000001")), 1.0);
}

// When ok is false, strictNumber must return no value, and expected is then not checked.
struct StrictCase {
  const char* text;
  bool ok;
  double expected;
};

// Unlike readNumber, strictNumber needs the whole text to be one number. Surrounding whitespace is
// allowed, but inner blanks ("1 2"), trailing letters ("12a"), a bare exponent mark and
// out-of-range values all give no value.
TEST(StrictNumber, WholeTextMustBeANumber) {
  const StrictCase cases[] = {
      {"12.5", true, 12.5},
      {"  12.5  ", true, 12.5},
      {"\t-3e2\n", true, -300},
      {"+.5", true, 0.5},
      {"5.", true, 5},
      {"0", true, 0},
      {"", false, 0},
      {"   ", false, 0},
      {"abc", false, 0},
      {"12a", false, 0},
      {"1 2", false, 0},
      {".", false, 0},
      {"-", false, 0},
      {"1e", false, 0},
      {"1e+", false, 0},
      {"30d", false, 0},
      {"1.5.3", false, 0},
      {"1E400", false, 0},
      {"-1E400", false, 0},
      {"1E308", true, 1E308},
  };
  for (const auto& c : cases) {
    const auto v = strictNumber(QString::fromUtf8(c.text));
    EXPECT_EQ(v.has_value(), c.ok) << c.text;
    if (v && c.ok) {
      EXPECT_EQ(*v, c.expected) << c.text;
    }
  }
}

struct WholeCase {
  const char* text;
  bool ok;
  int expected;
};

// wholeNumber16 reads the leading number as readNumber does ("abc" gives 0, "12abc" gives 12),
// then rounds halves to the even neighbour. It gives no value when the result leaves
// -32768..32767. For example, 32767.5 rounds to 32768 and fails, while -32768.5 rounds to -32768
// and passes.
TEST(WholeNumber16, BankersRoundingInto16Bits) {
  const WholeCase cases[] = {
      {"20", true, 20},
      {"20.5", true, 20},
      {"21.5", true, 22},
      {"20.4", true, 20},
      {"20.6", true, 21},
      {"-0.5", true, 0},
      {"-1.5", true, -2},
      {"-2.5", true, -2},
      {"abc", true, 0},
      {"", true, 0},
      {"12abc", true, 12},
      {"32767", true, 32767},
      {"32767.4", true, 32767},
      {"32767.5", false, 0},       // rounds to 32768
      {"32768", false, 0},
      {"-32768", true, -32768},
      {"-32768.5", true, -32768},  // the even neighbour lies in range
      {"-32769", false, 0},
      {"1E400", false, 0},
      {"1E308", false, 0},
  };
  for (const auto& c : cases) {
    const auto v = wholeNumber16(QString::fromUtf8(c.text));
    EXPECT_EQ(v.has_value(), c.ok) << c.text;
    if (v && c.ok) {
      EXPECT_EQ(*v, c.expected) << c.text;
    }
  }
}

// vbInt floors, so -21.13 gives -22. vbFix cuts toward zero, so -2.7 gives -2.
TEST(Arithmetic, IntFixAndDecimalRounding) {
  EXPECT_EQ(vbInt(2.7), 2.0);
  EXPECT_EQ(vbInt(-21.13), -22.0);
  EXPECT_EQ(vbInt(-2.5), -3.0);
  EXPECT_EQ(vbFix(2.7), 2.0);
  EXPECT_EQ(vbFix(-2.7), -2.0);

  struct RoundCase {
    double v;
    int n;
    double expected;
  };
  // roundDecimals sends halves upward for negative values too, so -2.5 at 0 places gives -2. When
  // v times 10^n overflows, as with 1E306 at 3 places, the value comes back unchanged.
  const RoundCase cases[] = {
      {-2.5, 0, -2.0},  // halves go upward for negative values too
      {2.5, 0, 3.0},
      {-0.02163, 3, -0.022},
      {1.7320508075688772, 3, 1.732},
      {0.5, 3, 0.5},
      {0.0149043830785, 8, 0.01490438},
      {19.99994, 4, 19.9999},
      {57.29578, 3, 57.296},
      {1E306, 3, 1E306},  // v * 1000 overflows; the whole number stays as it is
      {-1E306, 3, -1E306},
      {1.7976931348623157E308, 8, 1.7976931348623157E308},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(roundDecimals(c.v, c.n), c.expected) << c.v << " n=" << c.n;
  }
  // NaN and infinity pass through rounding as they are.
  EXPECT_TRUE(std::isnan(roundDecimals(std::nan(""), 3)));
  EXPECT_TRUE(std::isinf(roundDecimals(std::numeric_limits<double>::infinity(), 3)));
}

// single keeps only float precision. 0.1 changes, while 16777217 needs 25 bits and drops to
// 16777216.
TEST(Arithmetic, SinglePrecisionStorage) {
  EXPECT_EQ(single(0.1), static_cast<double>(0.1f));
  EXPECT_NE(single(0.1), 0.1);
  EXPECT_EQ(single(0.5), 0.5);
  EXPECT_EQ(single(16777217.0), 16777216.0);
}

struct TextCase {
  double v;
  const char* text;
};

// numText writes up to 15 significant digits, never "-0", and keeps a zero before the point. It
// switches to the E form at 1E15 and above, and below 0.0001, with at least two exponent digits.
// Rounding to 15 digits can cross those limits: 999999999999999.9 becomes "1E+15", and
// 9.999999999999996E-5 becomes "0.0001".
TEST(NumText, DefaultNumberText) {
  const TextCase cases[] = {
      {30.25, "30.25"},
      {-29.75, "-29.75"},
      {30, "30"},
      {0, "0"},
      {-0.0, "0"},                    // never "-0"
      {0.5, "0.5"},                   // a zero before the point
      {-0.5, "-0.5"},
      {3.0, "3"},
      {3 - 0.6495 * 0.5, "2.67525"},
      {4.363999999999997, "4.364"},   // the 15th digit rounds away the noise
      {0.1 + 0.2, "0.3"},
      {1.0 / 3.0, "0.333333333333333"},
      {2.0 / 3.0, "0.666666666666667"},
      {-2.0 / 3.0, "-0.666666666666667"},
      {123456789012345.6, "123456789012346"},
      {999999999999999.0, "999999999999999"},
      {999999999999999.9, "1E+15"},   // rounding carries into the exponent form
      {1E15, "1E+15"},
      {1.5E15, "1.5E+15"},
      {-1.5E15, "-1.5E+15"},
      {1.23456789012345678E17, "1.23456789012346E+17"},
      {1E300, "1E+300"},
      {0.0001, "0.0001"},
      {0.00012345, "0.00012345"},
      {9.999999999999996E-5, "0.0001"},  // rounds up to the plain form
      {9.99999999999996E-5, "9.99999999999996E-05"},
      {0.00001, "1E-05"},
      {-2.5E-6, "-2.5E-06"},
      {1.72E-07, "1.72E-07"},
      {1E-100, "1E-100"},
      {0.01490438, "0.01490438"},
      {19.9999, "19.9999"},
      {3.142, "3.142"},
      {57.296, "57.296"},
      {1.732, "1.732"},
      {-0.022, "-0.022"},
      {37320508.0, "37320508"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(numText(c.v).toStdString(), c.text) << c.v;
  }
}

// None of the formatters can write a value that is not finite, so each gives an empty text.
TEST(NumText, NotFiniteGivesNoText) {
  EXPECT_TRUE(numText(std::numeric_limits<double>::infinity()).isEmpty());
  EXPECT_TRUE(numText(-std::numeric_limits<double>::infinity()).isEmpty());
  EXPECT_TRUE(numText(std::nan("")).isEmpty());
  EXPECT_TRUE(blankSigned(std::nan("")).isEmpty());
  EXPECT_TRUE(numTextSingle(std::numeric_limits<double>::infinity()).isEmpty());
}

// numTextSingle writes seven significant digits. Here 9999999 stays plain and 1E7 already takes
// the E form.
TEST(NumText, SinglePrecisionText) {
  const TextCase cases[] = {
      {single(0.1), "0.1"},
      {single(1.0 / 3.0), "0.3333333"},
      {single(2.0 / 3.0), "0.6666667"},
      {single(4.364), "4.364"},
      {9999999.0, "9999999"},
      {1E7, "1E+07"},
      {single(12345678.0), "1.234568E+07"},
      {single(0.0001), "0.0001"},
      {single(0.00001), "1E-05"},
      {-0.0, "0"},
      {single(-2.5), "-2.5"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(numTextSingle(c.v).toStdString(), c.text) << c.v;
  }
}

// blankSigned puts a blank where a minus would stand for zero and positive values, and -0 counts
// as zero.
TEST(NumText, BlankSigned) {
  const TextCase cases[] = {
      {30.25, " 30.25"},
      {30, " 30"},
      {-29.75, "-29.75"},
      {0, " 0"},
      {-0.0, " 0"},
      {0.5, " 0.5"},
      {-0.5, "-0.5"},
      {1E-05, " 1E-05"},
      {-2.5E-06, "-2.5E-06"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(blankSigned(c.v).toStdString(), c.text) << c.v;
  }
}

// micrometreText divides by 1000, so 35 gives "0.035", and plusMinusMicrometreText puts ± before
// that text.
TEST(NumText, AbsentValueAndMicrometres) {
  EXPECT_EQ(numTextOrEmpty(std::nullopt), QString());
  EXPECT_EQ(numTextOrEmpty(0.0), QStringLiteral("0"));
  EXPECT_EQ(numTextOrEmpty(2.5), QStringLiteral("2.5"));

  const TextCase um[] = {
      {35, "0.035"}, {6, "0.006"}, {0, "0"}, {5.5, "0.0055"}, {1200, "1.2"}, {-11, "-0.011"},
  };
  for (const auto& c : um) {
    EXPECT_EQ(micrometreText(c.v).toStdString(), c.text) << c.v;
  }
  EXPECT_EQ(plusMinusMicrometreText(6), QStringLiteral("\u00B10.006"));
  EXPECT_EQ(plusMinusMicrometreText(0), QStringLiteral("\u00B10"));
}

// Each value has at most 15 significant digits, so numText keeps every digit and reading back
// gives the exact double.
TEST(NumText, TextReadsBackToTheSameNumber) {
  // Whatever a box shows, reading it again gives the value at 15 digits.
  const double values[] = {4.364, 0.0149043838673, -30.2555555556, 1E-05, 1.5E15, 57.2957795};
  for (double v : values) {
    EXPECT_EQ(readNumber(numText(v)), v) << v;
    EXPECT_EQ(readNumber(blankSigned(v)), v) << v;
  }
}

}  // namespace
