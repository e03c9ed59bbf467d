/*
 * Computes the start of active profile of a gear pair. It builds the target involute from the
 * transverse angle and the profile shifts, then solves the working angle from it by a whole-degree
 * scan and bisection. From that angle it gets dNf and the roll angle of each gear, and finally the
 * text shown for each value. Every angle is in radians, converted with the long pi kLongPi.
 */
#include "gearpair/active_profile.h"

#include "gearpair/measurement.h"
#include "kernel/fault.h"
#include "kernel/numtext.h"

#include <charconv>
#include <cmath>

namespace gearpair {

using kernel::kLongPi;
using kernel::quotientOrFault;

double activeProfileTarget(double alphaT, double xt1, double xt2, double z1, double z2) {
    return involute(alphaT) + quotientOrFault(2.0 * std::tan(alphaT) * (xt1 + xt2), z1 + z2);
}

std::optional<double> workingAngleFromInvolute(double target) {
    if (!std::isfinite(target)) return std::nullopt;
    const double degree = kLongPi / 180.0;
    std::optional<double> lo, hi;
    // Example: a target of 0.016 lies between inv(20 deg) = 0.01490 and inv(21 deg) = 0.01735, so
    // the scan stops at i = 20. The test is strict, so a target equal to the involute of a whole
    // degree, or at or below inv(0) = 0, is never bracketed.
    for (int i = 0; i <= 90; ++i) {
        const double t0 = i * kLongPi / 180.0;
        const double t1 = t0 + degree;
        if (involute(t0) < target && target < involute(t1)) {
            lo = t0;
            hi = (i + 1) * kLongPi / 180.0;
            break;
        }
    }
    if (!lo) return std::nullopt;
    double l = *lo, h = *hi;
    // inv rises over the bracket, so l always keeps inv(l) <= target and h keeps inv(h) > target.
    for (int n = 0; n < 32; ++n) {
        const double mid = (l + h) / 2.0;
        if (involute(mid) - target > 0)
            h = mid;
        else
            l = mid;
        if (involute(l) - target < 1e-10 && target - involute(l) < 1e-10) return l;
    }
    return l;
}

bool tipInsideBase(double da1, double db1, double da2, double db2) { return da1 < db1 || da2 < db2; }

double rollAngle(double db, double dNf) {
    const double x = quotientOrFault(db, dNf);
    // An x at or above 1, or not a number, gives roll angle 0; below 1 the atan sum equals
    // acos(x), so the result is tan(acos(x)).
    if (!(x < 1.0)) return 0.0;
    return std::tan(std::atan(-x / std::sqrt(1.0 - x * x)) + 2.0 * std::atan(1.0));
}

ActiveProfile activeProfile(double alphaWt, double a, double da1, double db1, double da2, double db2,
                            PairKind kind) {
    ActiveProfile r;
    const double line = 2.0 * a * std::sin(alphaWt);
    const double tip2 = std::sqrt(da2 * da2 - db2 * db2);
    const double tip1 = std::sqrt(da1 * da1 - db1 * db1);
    const double reach1 = line - tip2;
    // For an internal gear the pinion's tip reach is added to the line length instead of
    // subtracted, which gives the diameter on the internal gear.
    const double reach2 = kind == PairKind::External ? line - tip1 : line + tip1;
    r.dNf1 = std::sqrt(reach1 * reach1 + db1 * db1);
    r.dNf2 = std::sqrt(reach2 * reach2 + db2 * db2);
    r.rollDeg1 = rollAngle(db1, r.dNf1) * 180.0 / kLongPi;
    r.rollDeg2 = rollAngle(db2, r.dNf2) * 180.0 / kLongPi;
    return r;
}

QString activeProfileText(double v) {
    if (!std::isfinite(v)) return QString();
    char buf[400];
    // A failed or non-finite conversion gives an empty text. The fixed text is then read back as a
    // number, so 85.500 becomes 85.5 before blankSigned formats it.
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 3);
    if (res.ec != std::errc()) return QString();
    return kernel::blankSigned(kernel::readNumber(QString::fromLatin1(buf, res.ptr - buf)));
}

}  // namespace gearpair
