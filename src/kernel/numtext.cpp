// Reading numbers from texts and writing numbers as texts.
//
// Everything here is locale-free: "." is the only decimal point, whatever the
// machine's settings, and the conversions go through std::from_chars and
// std::to_chars, which are exact (correctly rounded) and ignore the locale.

#include "kernel/numtext.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <system_error>

namespace kernel {

namespace {

bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// A number scanned from a text, kept as plain ASCII so that from_chars can
// convert it.
struct Scanned {
  bool hasDigits = false;   // the mantissa offered at least one digit
  bool negative = false;
  std::string mantissa;     // digits with at most one '.'
  long long exponent = 0;   // decimal exponent written after E/e (saturated)
  std::string ascii;        // full ASCII form: sign, mantissa, "e", exponent
};

// Converts a scanned number. A number beyond the double range gives
// +-infinity; one too small to hold gives a signed zero.
double convert(const Scanned& s) {
  if (!s.hasDigits) return 0.0;
  double v = 0.0;
  const char* first = s.ascii.data();
  const char* last = first + s.ascii.size();
  auto r = std::from_chars(first, last, v);
  if (r.ec == std::errc()) return v;
  // Out of range: decide between overflow and underflow by the decimal
  // exponent of the leading nonzero digit.
  const std::string& m = s.mantissa;
  std::size_t point = m.find('.');
  if (point == std::string::npos) point = m.size();
  std::size_t firstNonZero = m.find_first_not_of("0.");
  if (firstNonZero == std::string::npos) return s.negative ? -0.0 : 0.0;
  long long e10 = static_cast<long long>(point) - static_cast<long long>(firstNonZero) -
                  (firstNonZero < point ? 1 : 0);
  e10 += s.exponent;  // both terms are small enough not to overflow
  const double huge = std::numeric_limits<double>::infinity();
  if (e10 > 0) return s.negative ? -huge : huge;
  return s.negative ? -0.0 : 0.0;
}

void appendExponentDigit(long long& e, int digit) {
  // Saturate far beyond any exponent a double can use.
  if (e < 100000000LL) e = e * 10 + digit;
}

// Leading-number scan over the text with blanks, tabs and line feeds removed.
Scanned scanLeading(const QString& text) {
  QString t;
  t.reserve(text.size());
  for (QChar c : text) {
    if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n')) continue;
    t.append(c);
  }
  Scanned s;
  qsizetype i = 0;
  const qsizetype n = t.size();
  if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) {
    s.negative = t[i] == QLatin1Char('-');
    ++i;
  }
  bool seenPoint = false;
  while (i < n) {
    QChar c = t[i];
    if (isAsciiDigit(c)) {
      s.mantissa.push_back(static_cast<char>(c.unicode()));
      s.hasDigits = true;
    } else if (c == QLatin1Char('.') && !seenPoint) {
      s.mantissa.push_back('.');
      seenPoint = true;
    } else {
      break;
    }
    ++i;
  }
  if (s.hasDigits && i < n && (t[i] == QLatin1Char('E') || t[i] == QLatin1Char('e'))) {
    qsizetype j = i + 1;
    bool expNegative = false;
    if (j < n && (t[j] == QLatin1Char('+') || t[j] == QLatin1Char('-'))) {
      expNegative = t[j] == QLatin1Char('-');
      ++j;
    }
    if (j < n && isAsciiDigit(t[j])) {
      long long e = 0;
      while (j < n && isAsciiDigit(t[j])) {
        appendExponentDigit(e, t[j].unicode() - '0');
        ++j;
      }
      s.exponent = expNegative ? -e : e;
    }
    // An "E" without digits after it does not continue the number.
  }
  s.ascii = (s.negative ? "-" : "") + s.mantissa + "e" + std::to_string(s.exponent);
  return s;
}

// Powers of ten that a double holds exactly (up to 1E22).
double powerOfTen(int n) {
  double p = 1.0;
  if (n >= 0) {
    for (int i = 0; i < n; ++i) p *= 10.0;
  } else {
    for (int i = 0; i < -n; ++i) p *= 10.0;
    p = 1.0 / p;
  }
  return p;
}

// Default number text with the given number of significant digits; exponent
// form below 1E-04 and from 10^digits on, both judged after rounding.
QString formatSignificant(double v, int digits) {
  if (!std::isfinite(v)) return QString();
  if (v == 0.0) return QStringLiteral("0");  // also -0
  char buf[64];
  // d.ddd...e+XX with `digits` significant digits, correctly rounded and
  // independent of the locale.
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, digits - 1);
  std::string s(buf, r.ptr);
  bool negative = false;
  if (!s.empty() && s[0] == '-') {
    negative = true;
    s.erase(0, 1);
  }
  const std::size_t ePos = s.find('e');
  std::string mant = s.substr(0, ePos);
  const int exp10 = std::stoi(s.substr(ePos + 1));
  std::string digitsOnly;
  for (char c : mant)
    if (c != '.') digitsOnly.push_back(c);
  while (digitsOnly.size() > 1 && digitsOnly.back() == '0') digitsOnly.pop_back();

  std::string out;
  if (exp10 < -4 || exp10 >= digits) {
    out = digitsOnly.substr(0, 1);
    if (digitsOnly.size() > 1) out += "." + digitsOnly.substr(1);
    char eb[16];
    std::snprintf(eb, sizeof eb, "E%c%02d", exp10 < 0 ? '-' : '+', std::abs(exp10));
    out += eb;
  } else if (exp10 < 0) {
    out = "0." + std::string(static_cast<std::size_t>(-exp10 - 1), '0') + digitsOnly;
  } else {
    const std::size_t intLen = static_cast<std::size_t>(exp10) + 1;
    if (digitsOnly.size() <= intLen) {
      out = digitsOnly + std::string(intLen - digitsOnly.size(), '0');
    } else {
      out = digitsOnly.substr(0, intLen) + "." + digitsOnly.substr(intLen);
    }
  }
  if (negative) out.insert(out.begin(), '-');
  return QString::fromLatin1(out.data(), static_cast<qsizetype>(out.size()));
}

}  // namespace

// ---- Reading -----------------------------------------------------------------

double readNumber(const QString& text) { return convert(scanLeading(text)); }

std::optional<double> readNumberChecked(const QString& text) {
  const double v = readNumber(text);
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<double> strictNumber(const QString& text) {
  const auto isBlank = [](QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') ||
           c == QLatin1Char('\r');
  };
  qsizetype b = 0;
  qsizetype e = text.size();
  while (b < e && isBlank(text[b])) ++b;
  while (e > b && isBlank(text[e - 1])) --e;
  if (b == e) return std::nullopt;

  std::string ascii;
  qsizetype i = b;
  if (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')) {
    if (text[i] == QLatin1Char('-')) ascii.push_back('-');
    ++i;
  }
  bool digits = false;
  bool point = false;
  for (; i < e; ++i) {
    const QChar c = text[i];
    if (isAsciiDigit(c)) {
      ascii.push_back(static_cast<char>(c.unicode()));
      digits = true;
    } else if (c == QLatin1Char('.') && !point) {
      ascii.push_back('.');
      point = true;
    } else {
      break;
    }
  }
  if (!digits) return std::nullopt;
  if (i < e && (text[i] == QLatin1Char('E') || text[i] == QLatin1Char('e'))) {
    ascii.push_back('e');
    ++i;
    if (i < e && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
      ascii.push_back(static_cast<char>(text[i].unicode()));
      ++i;
    }
    bool expDigits = false;
    for (; i < e && isAsciiDigit(text[i]); ++i) {
      ascii.push_back(static_cast<char>(text[i].unicode()));
      expDigits = true;
    }
    if (!expDigits) return std::nullopt;
  }
  if (i != e) return std::nullopt;  // something other than a number remains

  // The text is one number; read it with the leading-number reading, which
  // also sorts overflow from underflow.
  const double v = readNumber(QString::fromLatin1(ascii.data(), static_cast<qsizetype>(ascii.size())));
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<qint16> wholeNumber16(const QString& text) {
  const double v = readNumber(text);
  if (!std::isfinite(v)) return std::nullopt;
  const double r = roundHalfEven(v);
  if (r < -32768.0 || r > 32767.0) return std::nullopt;
  return static_cast<qint16>(static_cast<int>(r));
}

// ---- Arithmetic conventions --------------------------------------------------

double vbInt(double v) { return std::floor(v); }

double vbFix(double v) { return std::trunc(v); }

double roundHalfEven(double v) {
  double r = std::floor(v);
  const double diff = v - r;
  if (diff > 0.5 || (diff == 0.5 && std::fmod(r, 2.0) != 0.0)) r += 1.0;
  return r;
}

double roundDecimals(double v, int n) {
  const double p = powerOfTen(n);
  const double r = std::floor(v * p + 0.5) / p;
  // A finite number so large that v * 10^n overflows is a whole number already,
  // and rounding leaves it as it is.
  if (!std::isfinite(r) && std::isfinite(v) && n >= 0) return v;
  return r;
}

double single(double v) { return static_cast<double>(static_cast<float>(v)); }

// ---- Writing -----------------------------------------------------------------

// A value that is not finite has no text: callers check results before they
// write them, and an empty box is the least misleading fallback.
QString numText(double v) { return formatSignificant(v, 15); }

QString numTextSingle(double v) {
  if (!std::isfinite(v)) return QString();
  return formatSignificant(static_cast<double>(static_cast<float>(v)), 7);
}

QString blankSigned(double v) {
  if (!std::isfinite(v)) return QString();
  const QString t = numText(v);
  if (t.startsWith(QLatin1Char('-'))) return t;
  return QLatin1Char(' ') + t;
}

QString numTextOrEmpty(const std::optional<double>& v) {
  if (!v) return QString();
  return numText(*v);
}

QString micrometreText(double um) { return numText(um / 1000.0); }

QString plusMinusMicrometreText(double um) {
  return QStringLiteral("\u00B1") + micrometreText(um);
}

}  // namespace kernel
