// Angle texts (20d30'15'') and decimal degrees, the involute function and its
// inverses.

#include "kernel/angles.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "kernel/numtext.h"

namespace kernel {

namespace {

// 1-based position of the first occurrence of `what` in `text`, 0 when absent
// (exact, case-sensitive).
qsizetype position(const QString& text, const QString& what) {
  return text.indexOf(what, 0, Qt::CaseSensitive) + 1;
}

// Substring from the 1-based position `from` of at most `length` characters;
// fewer when the text ends first, none when `from` lies past its end.
QString substring(const QString& text, qsizetype from, qsizetype length) {
  const qsizetype start = from - 1;
  if (start >= text.size()) return QString();
  return text.mid(start, length);
}

// One part of an angle text: unset until its step succeeds, and an unset part
// counts as 0.
struct Part {
  bool set = false;
  double value = 0.0;
  double orZero() const { return set ? value : 0.0; }
};

// Reads a part of the angle text; a number beyond the double range fails the step.
Part readPart(const QString& text) {
  const auto v = readNumberChecked(text);
  if (!v) return {};
  return {true, *v};
}

// Rounds to ten decimals the way the "##########0.0000000000" pattern shows the
// number, and gives back the number that text holds.
double roundTenDecimals(double v) {
  // A double needs at most 309 integer digits; ten decimals, sign and point.
  char buf[400];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 10);
  if (r.ec != std::errc()) return v;
  double back = 0.0;
  std::from_chars(buf, r.ptr, back);
  return back;
}

// Degrees, minutes and seconds of `degrees`, truncated. A part that cannot be
// formed as a finite number stays unset.
struct Dms {
  Part d, m, s;
};

Dms splitDegrees(double v) {
  Dms r;
  // Each part is its own step: one that does not give a finite number is
  // abandoned and stays unset.
  const double d = std::trunc(v);
  if (std::isfinite(d)) r.d = {true, d};
  const double m = std::trunc((v - std::trunc(v)) * 60.0);
  if (std::isfinite(m)) r.m = {true, m};
  // The seconds use the minutes as they stand, unset ones as 0.
  const double s = std::trunc(((v - r.d.orZero()) * 60.0 - r.m.orZero()) * 60.0);
  if (std::isfinite(s)) r.s = {true, s};
  return r;
}

QString angleText(const Dms& p) {
  return blankSigned(p.d.orZero()) + QLatin1Char('d') + blankSigned(p.m.orZero()) +
         QLatin1Char('\'') + blankSigned(p.s.orZero()) + QStringLiteral("''");
}

}  // namespace

QString JDCHJS(const QString& text) {
  const QString& t = text;
  const qsizetype pd = position(t, QStringLiteral("d"));
  const qsizetype pm = position(t, QStringLiteral("'"));
  const qsizetype ps = position(t, QStringLiteral("''"));

  // Degrees: the text before the "d". Without a "d" the step fails.
  Part deg;
  if (pd > 0) deg = readPart(t.left(pd - 1));

  // Minutes: between the "d" and the first apostrophe. Without a "d" this is
  // the text before the apostrophe; an apostrophe before the "d" fails the step.
  Part min{true, 0.0};
  if (pm != 0) {
    const qsizetype len = pm - pd - 1;
    min = len < 0 ? Part{} : readPart(substring(t, pd + 1, len));
  }

  // Seconds: between the first apostrophe and the first "''". When no single
  // apostrophe stands before the "''" the step fails (its number was already
  // read as minutes).
  Part sec{true, 0.0};
  if (ps != 0) {
    const qsizetype len = ps - pm - 1;
    sec = len < 0 ? Part{} : readPart(substring(t, pm + 1, len));
  }

  // Sum: a sum beyond the double range fails and counts as 0.
  Part sum;
  const double total = (deg.orZero() + min.orZero() / 60.0) + sec.orZero() / 3600.0;
  if (std::isfinite(total)) sum = {true, total};

  return blankSigned(roundTenDecimals(sum.orZero()));
}

QString DWS(double degrees) { return angleText(splitDegrees(degrees)); }

std::optional<QString> DFMCD(const QString& numberText) {
  const auto v = strictNumber(numberText);
  if (!v) return std::nullopt;
  const Dms p = splitDegrees(*v);
  if (!p.d.set || !p.m.set || !p.s.set) return std::nullopt;
  return angleText(p);
}

double angleInputDegrees(const QString& text, AngleTextRoutine angleText) {
  if (text.contains(QLatin1Char('d'), Qt::CaseSensitive)) return readNumber(angleText(text));
  return readNumber(text);
}

std::optional<double> angleInputDegreesChecked(const QString& text, AngleTextRoutine angleText) {
  const double v = angleInputDegrees(text, angleText);
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

bool isRightAngle(double degrees) { return std::fmod(std::fabs(degrees), 180.0) == 90.0; }

std::optional<double> gearAngleInputDegreesChecked(const QString& text, AngleTextRoutine angleText) {
  const std::optional<double> v = angleInputDegreesChecked(text, angleText);
  if (v && isRightAngle(*v)) return std::nullopt;
  return v;
}

double inv(double radians) { return std::tan(radians) - radians; }

std::optional<double> invamt(double x, int* steps, int maxSteps) {
  double a = (30.0 * kShortPi) / 180.0;
  int n = 0;
  if (steps) *steps = 0;
  while (n < maxSteps) {
    const double a0 = a;
    const double f = (std::tan(a0) - a0) - x;
    const double d = (1.0 / std::cos(a0)) * (1.0 / std::cos(a0)) - 1.0;
    a = a0 - f / d;
    ++n;
    if (steps) *steps = n;
    if (!std::isfinite(a)) return std::nullopt;
    if (std::fabs(a - a0) <= 1E-07) return a;
  }
  return std::nullopt;
}

}  // namespace kernel

namespace Module2 {
QString AngleTextToDegrees(const QString& text) { return kernel::JDCHJS(text); }
}  // namespace Module2

namespace vykinva_routines {

double inv(double degrees) {
  const double r = (degrees * kernel::kShortPi) / 180.0;
  return std::tan(r) - r;
}

std::optional<double> aaaaa(double x) {
  if (x == 0.0) return 0.0;  // the involute of 0 is the angle 0
  if (!(x > 0.0) || !std::isfinite(x)) return std::nullopt;
  double a = std::pow(2.9 * x, 1.0 / 2.9);
  for (int step = 0; step < 2; ++step) {
    const double t = std::tan(a);
    a = a + ((x + (a - t)) / t) / t;
  }
  if (!std::isfinite(a)) return std::nullopt;
  return a;
}

}  // namespace vykinva_routines
