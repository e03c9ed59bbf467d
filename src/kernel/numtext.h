// How the program reads numbers from texts and writes numbers as texts.
//
// Every window reads and writes its numbers through these routines; none keeps
// a variant of its own.
#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace kernel {

// ---- Reading -----------------------------------------------------------------

// Leading-number reading: blanks, tabs and line feeds are ignored wherever they
// stand; an optional sign, digits with at most one ".", an optional exponent with
// "E" or "e"; reading stops at the first character that cannot continue the
// number. A text that offers no digits reads 0. No radix prefixes, and "D" is
// never an exponent mark ("30D15" reads 30). Locale-free.
// A number beyond the double range comes back as +-infinity (see readNumberChecked).
double readNumber(const QString& text);
// The same reading, with no value when the number lies beyond the double range.
std::optional<double> readNumberChecked(const QString& text);

// Strict conversion: the whole text must be one number (blanks around it are
// allowed). The empty text, letters or trailing characters give no value; so
// does a number beyond the double range.
std::optional<double> strictNumber(const QString& text);

// Whole-number reading: the leading-number reading rounded to the nearest whole
// number, a half going to the even neighbour (20.5 -> 20, 21.5 -> 22), held as a
// 16-bit signed integer. No value when the rounded number lies outside
// -32768 ... 32767 (or is not finite).
std::optional<qint16> wholeNumber16(const QString& text);

// ---- Arithmetic conventions --------------------------------------------------

// Int: the largest whole number not greater than v (Int(-2.5) = -3).
double vbInt(double v);
// Fix: v cut towards zero to a whole number.
double vbFix(double v);
// The nearest whole number, a half going to the even neighbour (2.5 -> 2,
// 3.5 -> 4, -2.5 -> -2), whatever the current rounding mode.
double roundHalfEven(double v);
// Decimal rounding to n decimals: Int(v * 10^n + 0.5) / 10^n.
double roundDecimals(double v, int n);
// Single precision storage: v rounded to the nearest 32-bit float.
double single(double v);

// Short pi, used wherever degrees become radians.
constexpr double kShortPi = 3.1415926;
// Long pi of the start of active profile step.
constexpr double kLongPi = 3.14159265358979;

// ---- Writing -----------------------------------------------------------------

// Default number text: at most 15 significant digits, no trailing zeros, no point
// for a whole number, "0.5" (not ".5"), "-" for negatives, never "-0"; exponent
// form only for magnitudes below 1E-04 or from 1E+15 on ("1E-05", "1.5E+15").
QString numText(double v);
// The same for a single-precision value: at most 7 significant digits, exponent
// form from 1E+07 on.
QString numTextSingle(double v);
// Blank-signed number text: numText with one blank in front of a number that is
// not negative (" 30.25", "-29.75").
QString blankSigned(double v);

// Absent value: a value that no step has set shows as the empty text.
QString numTextOrEmpty(const std::optional<double>& v);

// Micrometre display: a table value in micrometres shown in millimetres
// (value / 1000, default number text, not rounded): 35 -> "0.035".
QString micrometreText(double um);
// Plus-minus prefix: "±" directly followed by the micrometre display: 6 -> "±0.006".
QString plusMinusMicrometreText(double um);

}  // namespace kernel
