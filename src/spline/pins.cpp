/*
 * Holds the recommended measuring-pin tables for internal and external splines and the arithmetic
 * that sizes and uses a pin. tablePinDiameter looks a pin up by pressure angle in degrees, module
 * and tooth count. Where the table has no entry, proposedPinDiameter derives one from the
 * diameters and base circle of a spline::Geometry. pinDimensions turns the chosen pin into the
 * dimension between or over pins at two widths. Every step that cannot produce a value returns
 * std::nullopt rather than a NaN, so callers must test each result.
 */
#include "spline/pins.h"

#include "gearpair/measurement.h"
#include "kernel/numtext.h"

#include <cmath>

namespace spline {

namespace {

// Every pi in this file is this short pi, both in arcCosine and in the tooth-pitch term pi / z, so
// all angles here share the same approximation.
constexpr double kPi = kernel::kShortPi;

// Recommended pin diameters of internal splines.
const std::vector<PinBlock> kInternalPins = {
    {30, 0.5, {{12, 16, 0.95}, {17, 38, 1}, {39, 55, 1.06}}},
    {30, 0.75, {{12, 18, 1.4}, {19, 55, 1.5}}},
    {30, 1, {{10, 13, 1.8}, {14, 32, 1.9}, {33, 55, 2}}},
    {30, 1.25, {{10, 14, 2.24}, {15, 35, 2.36}, {36, 55, 2.5}}},
    {30, 1.5, {{10, 13, 2.65}, {14, 33, 2.8}, {34, 55, 3}}},
    {30, 1.75, {{10, 18, 3.15}, {19, 55, 3.35}}},
    {30, 2, {{10, 16, 3.55}, {17, 51, 3.75}, {52, 55, 4}}},
    {30, 2.5, {{10, 22, 4.5}, {23, 55, 4.75}}},
    {30, 3, {{10, 17, 5.3}, {18, 55, 5.6}}},
    {30, 4, {{10, 21, 7.1}, {22, 55, 7.5}}},
    {30, 5, {{10, 11, 8.5}, {12, 32, 9}, {33, 55, 9.5}}},
    {37.5, 0.5, {{10, 25, 1}, {26, 55, 1.12}}},
    {37.5, 0.75, {{10, 16, 1.5}, {17, 46, 1.6}, {47, 55, 1.7}}},
    {37.5, 1, {{10, 11, 1.9}, {12, 20, 2}, {21, 55, 2.12}}},
    {37.5, 1.25, {{10, 11, 2.36}, {12, 23, 2.5}, {24, 55, 2.65}}},
    {37.5, 1.5, {{10, 11, 2.8}, {12, 26, 3}, {27, 55, 3.15}}},
    {37.5, 1.75, {{10, 55, 3.75}}},
    {37.5, 2, {{10, 12, 3.75}, {13, 31, 4}, {32, 55, 4.25}}},
    {37.5, 2.5, {{10, 15, 4.75}, {16, 37, 5}, {38, 55, 5.3}}},
    {37.5, 3, {{10, 13, 5.6}, {14, 42, 6}, {43, 55, 6.3}}},
    {37.5, 4, {{10, 15, 7.5}, {16, 52, 8}, {53, 55, 8.5}}},
    {37.5, 5, {{10, 10, 9}, {11, 19, 9.5}, {20, 55, 10}}},
    {45, 0.25, {{10, 17, 0.6}, {18, 28, 0.63}, {29, 55, 0.67}}},
    {45, 0.5, {{10, 16, 1.12}, {17, 28, 1.18}, {29, 55, 1.25}}},
    {45, 0.75, {{10, 13, 1.6}, {14, 23, 1.7}, {24, 55, 1.8}}},
    {45, 1, {{10, 13, 2.12}, {14, 24, 2.24}, {25, 55, 2.36}}},
    {45, 1.25, {{10, 15, 2.65}, {16, 28, 2.8}, {29, 55, 3}}},
    {45, 1.5, {{10, 14, 3.15}, {15, 55, 3.55}}},
    {45, 1.75, {{10, 11, 3.55}, {12, 18, 3.75}, {19, 49, 4}, {50, 55, 4.25}}},
    {45, 2, {{10, 10, 4}, {11, 18, 4.25}, {19, 40, 4.5}, {41, 55, 4.75}}},
    {45, 2.5, {{10, 11, 5}, {12, 18, 5.3}, {19, 43, 5.6}, {44, 55, 6}}},
};

// Recommended pin diameters of external splines. The gaps (module 1.25 at 30°
// for z 19 to 28, module 1.5 at 30° below 12, module 4 at 37.5° above 46) are
// those of the recommendation; the proposed pin covers them.
const std::vector<PinBlock> kExternalPins = {
    {30, 0.5, {{10, 12, 1.25}, {13, 18, 1.18}, {19, 55, 1.12}}},
    {30, 0.75, {{10, 13, 1.8}, {14, 23, 1.7}, {24, 55, 1.6}}},
    {30, 1, {{10, 12, 2.36}, {13, 20, 2.24}, {21, 55, 2.12}}},
    {30, 1.25, {{10, 12, 3}, {13, 18, 2.8}, {29, 55, 2.65}}},
    {30, 1.5, {{12, 18, 3.35}, {19, 55, 3.15}}},
    {30, 1.75, {{10, 10, 4.25}, {11, 14, 4}, {15, 28, 3.75}, {29, 55, 3.55}}},
    {30, 2, {{10, 10, 4.75}, {11, 15, 4.5}, {16, 34, 4.25}, {35, 55, 4}}},
    {30, 2.5, {{10, 10, 6}, {11, 14, 5.6}, {15, 29, 5.3}, {30, 55, 5}}},
    {30, 3, {{10, 10, 7.1}, {11, 15, 6.7}, {16, 26, 6.3}, {27, 55, 6}}},
    {30, 4, {{10, 10, 9.5}, {11, 13, 9}, {14, 23, 8.5}, {24, 55, 8}}},
    {30, 5, {{10, 10, 11.8}, {11, 13, 11.2}, {14, 22, 10.6}, {23, 55, 10}}},
    {37.5, 0.5, {{10, 11, 1.4}, {12, 16, 1.32}, {17, 42, 1.25}, {43, 55, 1.18}}},
    {37.5, 0.75, {{10, 12, 2}, {13, 18, 1.9}, {19, 55, 1.8}}},
    {37.5, 1, {{10, 11, 2.65}, {12, 18, 2.5}, {19, 49, 2.36}, {50, 55, 2.24}}},
    {37.5, 1.25, {{10, 10, 3.35}, {11, 14, 3.15}, {15, 32, 3}, {33, 55, 2.8}}},
    {37.5, 1.5, {{10, 10, 4}, {11, 14, 3.75}, {15, 29, 3.55}, {30, 55, 3.35}}},
    {37.5, 1.75, {{10, 12, 4.5}, {13, 19, 4.25}, {20, 55, 4}}},
    {37.5, 2, {{10, 10, 5.3}, {11, 13, 5}, {14, 22, 4.75}, {23, 55, 4.5}}},
    {37.5, 2.5, {{10, 12, 6.3}, {13, 21, 6}, {22, 55, 5.6}}},
    {37.5, 3, {{10, 12, 7.5}, {13, 20, 7.1}, {21, 55, 6.7}}},
    {37.5, 4, {{10, 11, 10}, {12, 17, 9.5}, {18, 46, 9}}},
    {37.5, 5, {{10, 12, 12.5}, {13, 17, 11.8}, {18, 44, 11.2}, {45, 55, 10.6}}},
    {45, 0.25, {{10, 10, 0.9}, {11, 13, 0.85}, {14, 20, 0.8}, {21, 55, 0.75}}},
    {45, 0.5, {{10, 12, 1.6}, {13, 20, 1.5}, {21, 55, 1.4}}},
    {45, 0.75, {{10, 11, 2.36}, {12, 14, 2.24}, {15, 24, 2.12}, {25, 55, 2}}},
    {45, 1, {{10, 13, 3}, {14, 21, 2.8}, {22, 55, 2.65}}},
    {45, 1.25, {{10, 12, 3.75}, {13, 39, 3.55}, {40, 55, 3.15}}},
    {45, 1.5, {{10, 12, 4.5}, {13, 17, 4.25}, {18, 38, 4}, {39, 55, 3.75}}},
    {45, 1.75, {{10, 11, 5.3}, {12, 14, 5}, {15, 22, 4.75}, {23, 55, 4.5}}},
    {45, 2, {{10, 12, 6}, {13, 16, 5.6}, {17, 31, 5.3}, {32, 55, 5}}},
    {45, 2.5, {{10, 11, 7.5}, {12, 14, 7.1}, {15, 25, 6.7}, {26, 55, 6.3}}},
};

// Arc cosine as atan(-X / sqrt(1 - X^2)) + pi / 2 with the short pi; none
// outside -1 < X < 1.
std::optional<double> arcCosine(double X) {
    // Written as a negated conjunction so that a NaN argument also yields none. At exactly ±1 the
    // square root below would be zero and the quotient would divide by zero.
    if (!(X > -1 && X < 1)) return std::nullopt;
    // The result runs from 0 to pi. For example, X = 0 gives pi / 2, and X = 0.5 gives
    // atan(-0.577) + pi / 2, which is about pi / 3.
    return std::atan(-X / std::sqrt(1 - X * X)) + kPi / 2;
}

// Rejects NaN and infinities, such as a tan taken near 90 degrees, so they turn into none instead
// of reaching a result box.
std::optional<double> finiteValue(double v) {
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace

const std::vector<PinBlock>& pinBlocks(Kind kind) {
    return kind == Kind::Internal ? kInternalPins : kExternalPins;
}

// Blocks and modules are matched by exact floating equality, so m must equal the tabulated value.
// Both 30° variants share the key 30.
std::optional<double> tablePinDiameter(Kind kind, double alphaDegrees, double m, double z) {
    for (const PinBlock& block : pinBlocks(kind)) {
        if (block.alphaDegrees != alphaDegrees || block.m != m) continue;
        for (const PinRow& row : block.rows)
            if (row.from <= z && z <= row.to) return row.pin;
        // The first block that matches both keys ends the search even without a row. For example,
        // external 30°, m 1.25, z 20 finds no row and returns here.
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<double> proposedPinDiameter(Kind kind, const Geometry& geo, double m, double z,
                                          double limitWidth, double diameterShift) {
    const std::optional<double> dii0 = internalMinorDiameter(geo, m);
    if (!dii0) return std::nullopt;
    // dx is the circle halfway between the external major diameter, moved by diameterShift, and
    // the basic internal minor diameter.
    const double dx = (geo.Dee + diameterShift + *dii0) / 2;
    // Guards the division inside the arcCosine argument just below.
    if (dx == 0) return std::nullopt;
    // The pressure angle on the dx circle. It fails whenever dx does not exceed Db, since no
    // involute point lies inside the base circle.
    const std::optional<double> alphaX = arcCosine(geo.Db / dx);
    if (!alphaX) return std::nullopt;
    const double tanX = std::tan(*alphaX);
    // The pressure angle at the centre of a pin that touches both flanks on that
    // circle; outside 0 ... 90 degrees no such pin exists.
    const double alphaM = kind == Kind::Internal ? tanX - limitWidth / geo.D - geo.invAlpha
                                                 : tanX + kPi / z - limitWidth / geo.D - geo.invAlpha;
    if (!gearpair::isPinAngle(alphaM)) return std::nullopt;
    // The pin diameter is the difference of the roll lengths Db·tan on the contact circle and on
    // the pin-centre circle. Its order flips with the kind, matching the opposite signs in the
    // alphaM formula.
    if (kind == Kind::Internal) return finiteValue(geo.Db * (tanX - std::tan(alphaM)));
    return finiteValue(geo.Db * (std::tan(alphaM) - tanX));
}

std::optional<PinDimensions> pinDimensions(Kind kind, const Geometry& geo, double z, double pin,
                                           double firstWidth, double secondWidth) {
    // The involute of the pressure angle at the pin centre for one width.
    const auto pinCentreInvolute = [&](double width) {
        // For an internal spline, inv(aM) = E / D + inv(alpha) − DR / Db. For an external one,
        // inv(aM) = DR / Db + inv(alpha) + S / D − pi / z.
        if (kind == Kind::Internal) return width / geo.D + geo.invAlpha - pin / geo.Db;
        return pin / geo.Db + geo.invAlpha + width / geo.D - kPi / z;
    };
    // Both solves start from the same seed, so the second angle does not depend on the first.
    const double start = gearpair::startAngle(60);
    const auto first = gearpair::solvePinAngle(pinCentreInvolute(firstWidth), start, gearpair::Precision::Double);
    // A failed first solve returns at once and the second is never attempted.
    if (!first) return std::nullopt;
    const auto second = gearpair::solvePinAngle(pinCentreInvolute(secondWidth), start, gearpair::Precision::Double);
    if (!second) return std::nullopt;
    // The pin centres lie on the circle Db / cos(aM); an internal spline measures
    // between the pins, so the pin diameter is taken off instead of added.
    const double signedPin = kind == Kind::Internal ? -pin : pin;
    const auto dimension = [&](double alphaM) {
        return gearpair::overPinsDimension(geo.D, geo.alpha, alphaM, signedPin, z);
    };
    // The results keep the order of the widths: Emax then Emin for an internal spline, Smin then
    // Smax for an external one.
    const PinDimensions d{dimension(*first), dimension(*second)};
    // Both dimensions must be finite. One good dimension alone is not returned.
    if (!std::isfinite(d.first) || !std::isfinite(d.second)) return std::nullopt;
    return d;
}

}  // namespace spline
