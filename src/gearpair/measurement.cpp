#include "gearpair/measurement.h"

#include "kernel/angles.h"
#include "kernel/fault.h"

#include <cmath>
#include <limits>

namespace gearpair {

using kernel::quotientOrFault;
using kernel::vbInt;

double involute(double a) { return std::tan(a) - a; }

bool isOddTeeth(double z) { return (z - 1.0) / 2.0 == vbInt(z / 2.0); }

double oddToothFactor(double z, double pi) {
    if (!isOddTeeth(z)) return 1.0;
    // A single tooth: the factor is the cosine of a right angle, 0, which the
    // rounded pi would leave at 2.7E-08.
    if (std::fabs(z) == 1.0) return 0.0;
    return std::cos(pi * 0.5 / z);
}

double virtualTeeth(double z, double invAlphaT, double invAlphaN) {
    return quotientOrFault(invAlphaT * z, invAlphaN);
}

double rawSpanNumber(double zv, double alphaN, double x, double pi) {
    const double c = quotientOrFault(std::cos(alphaN) * zv, 2.0 * x + zv);
    // The caliper touches the flanks on a circle whose pressure angle has this
    // cosine. At 0 or below (no teeth, or a shift that swallows the teeth) or
    // above 1 no such circle exists, and the arc tangent would still give a
    // span number for it.
    if (!(c > 0.0 && c <= 1.0)) throw kernel::CalculationFault{};
    const double alphaX = std::atan(quotientOrFault(std::sqrt(1.0 - c * c), c)) * 180.0 / pi;
    return 0.5 + alphaX * (zv / 180.0);
}

double cascadeRound(double raw) {
    double r = vbInt(raw * 1000.0 + 0.5) / 1000.0;
    r = vbInt(r * 100.0 + 0.5) / 100.0;
    r = vbInt(r * 10.0 + 0.5) / 10.0;
    return r;
}

double roundSpanNumber(double raw, SpanRounding rounding) {
    switch (rounding) {
    case SpanRounding::Nearest:
        return vbInt(raw + 0.5);
    case SpanRounding::CascadeNearest:
        return vbInt(cascadeRound(raw) + 0.5);
    case SpanRounding::CascadeTruncate:
        return vbInt(cascadeRound(raw));
    }
    return vbInt(raw + 0.5);
}

double baseTangentLength(double mn, double alphaN, double invAlphaN, double zv, double k, double x,
                         double pi) {
    const double wa = (invAlphaN * zv + (k - 0.5) * pi) * std::cos(alphaN);
    const double wb = std::sin(alphaN) * (2.0 * x);
    return mn * (wb + wa);
}

double normalToothThickness(double mn, double alphaN, double x, double pi) {
    return (std::tan(alphaN) * (2.0 * x) + pi / 2.0) * mn;
}

double shiftFromToothThickness(double sn, double mn, double alphaN, double pi) {
    return quotientOrFault(quotientOrFault(sn, mn) - pi / 2.0, 2.0 * std::tan(alphaN));
}

double shiftFromBaseTangentLength(double w, double mn, double alphaN, double z, double invAlphaT,
                                  double k, double pi) {
    return quotientOrFault(quotientOrFault(w, mn) - std::cos(alphaN) * (z * invAlphaT + pi * (k - 0.5)),
                           2.0 * std::sin(alphaN));
}

Deviations runoutAllowance(double esns, double esni, double fr, double alphaN) {
    return {esns * std::cos(alphaN) - 0.72 * fr * std::sin(alphaN),
            esni * std::cos(alphaN) + 0.72 * fr * std::sin(alphaN)};
}

double pinCentreInvolute(double z, double mn, double alphaN, double invAlphaT, double x, double dp,
                         double pi) {
    return quotientOrFault(std::tan(alphaN) * (2.0 * x), z) +
           (quotientOrFault(dp, std::cos(alphaN) * z * mn) + invAlphaT) - quotientOrFault(pi, 2.0 * z);
}

double startAngle(double degrees, double pi) { return degrees * pi / 180.0; }

namespace {

constexpr int kMaxSolverSteps = 100;

std::optional<double> solveSingle(double target, double start) {
    float t = static_cast<float>(start);
    for (int step = 0; step < kMaxSolverSteps; ++step) {
        const float t0 = t;
        const double td = t0;
        const float f = static_cast<float>((std::tan(td) - td) - target);
        const float g = static_cast<float>((1.0 / std::cos(td)) * (1.0 / std::cos(td)) - 1.0);
        const double next = td - static_cast<double>(f) / static_cast<double>(g);
        if (!std::isfinite(next) || std::fabs(next) > std::numeric_limits<float>::max())
            return std::nullopt;
        t = static_cast<float>(next);
        const float change = static_cast<float>(static_cast<double>(t) - static_cast<double>(t0));
        if (std::fabs(static_cast<double>(change)) <= 1E-07) return static_cast<double>(t);
        // Above 1 rad neighbouring floats lie more than 1E-07 apart: a step of
        // one unit in the last place is as settled as a float angle can be.
        if (std::nextafter(t0, t) == t) return static_cast<double>(t);
    }
    return std::nullopt;
}

std::optional<double> solveDouble(double target, double start) {
    double t = start;
    for (int step = 0; step < kMaxSolverSteps; ++step) {
        const double t0 = t;
        const double f = (std::tan(t0) - t0) - target;
        const double g = (1.0 / std::cos(t0)) * (1.0 / std::cos(t0)) - 1.0;
        t = t0 - f / g;
        if (!std::isfinite(t)) return std::nullopt;
        if (std::fabs(t - t0) <= 1E-07) return t;
    }
    return std::nullopt;
}

}  // namespace

bool isPinAngle(double radians) { return radians > 0.0 && radians < std::acos(0.0); }

namespace {

// Every pin angle, whichever solver finds it, is accepted here. A pressure
// angle lies strictly between 0 and 90 degrees, where tan t - t is positive:
// an involute of 0 or below has no such angle (a pin far too small), and tan t
// - t = c has a root on every branch of the tangent, so far from the proposed
// pin the steps can land on a negative angle or beyond 90 degrees, whose
// dimension over pins means nothing.
template <class Solve>
std::optional<double> acceptedPinAngle(double invAlphaM, Solve solve) {
    if (!std::isfinite(invAlphaM) || !(invAlphaM > 0.0)) return std::nullopt;
    const std::optional<double> t = solve();
    if (!t || !isPinAngle(*t)) return std::nullopt;
    return t;
}

}  // namespace

std::optional<double> solvePinAngle(double invAlphaM, double startRadians, Precision precision) {
    if (!std::isfinite(startRadians)) return std::nullopt;
    return acceptedPinAngle(invAlphaM, [&] {
        return precision == Precision::Single ? solveSingle(invAlphaM, startRadians)
                                              : solveDouble(invAlphaM, startRadians);
    });
}

std::optional<double> invamtPinAngle(double invAlphaM) {
    return acceptedPinAngle(invAlphaM, [&] { return kernel::invamt(invAlphaM, nullptr, kMaxSolverSteps); });
}

double proposedPinDiameter(double mn) { return 1.732 * mn; }

double overPinsDimension(double d, double alphaT, double alphaM, double dp, double z, double pi) {
    const double rM = quotientOrFault(std::cos(alphaT) * (d * 0.5), std::cos(alphaM));
    return dp + 2.0 * rM * oddToothFactor(z, pi);
}

}  // namespace gearpair

namespace gearpair {

double internalToothThickness(double mn, double alphaN, double x, double pi) {
    return (pi / 2.0 - 2.0 * x * std::tan(alphaN)) * mn;
}

double shiftFromInternalToothThickness(double sn, double mn, double alphaN, double pi) {
    return quotientOrFault(pi / 2.0 - quotientOrFault(sn, mn), 2.0 * std::tan(alphaN));
}

double betweenPinsCentreInvolute(double z, double mn, double alphaN, double invAlphaT, double x, double dp,
                                 double pi) {
    return invAlphaT + quotientOrFault(pi, 2.0 * z) + quotientOrFault(2.0 * x * std::tan(alphaN), z) -
           quotientOrFault(dp, z * mn * std::cos(alphaN));
}

double betweenPinsDimension(double d, double alphaT, double alphaM, double dp, double z, double pi) {
    return quotientOrFault(d * std::cos(alphaT) * oddToothFactor(z, pi), std::cos(alphaM)) - dp;
}

}  // namespace gearpair
