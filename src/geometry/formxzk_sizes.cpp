#include "geometry/formxzk_sizes.h"

#include "gearpair/measurement.h"

#include <cmath>

namespace geometry::formxzk {

using gearpair::kSinglePi;

float toSingle(double v) {
    // 2^128 - 2^103, half a unit beyond the largest float, rounds to infinity.
    if (std::fabs(v) >= 0x1.ffffffp127) return static_cast<float>(std::copysign(INFINITY, v));
    return static_cast<float>(v);
}

NominalSizes nominalSizes(const HeldInputs& in) {
    NominalSizes s;
    s.alphaN = toSingle(static_cast<double>(in.alphaNDegrees) * kSinglePi / 180.0);
    s.beta = toSingle(in.betaDegrees * kSinglePi / 180.0);
    const double an = s.alphaN;
    const double beta = s.beta;
    s.alphaT = std::atan(std::tan(an) / std::cos(beta));
    s.invAlphaT = gearpair::involute(s.alphaT);

    // The base tangent length formula solved for x, with Wk / mn stored as a
    // float first (passed as the length over a module of 1).
    const double wkPerModule = toSingle(static_cast<double>(in.wk) / static_cast<double>(in.mn));
    s.x = gearpair::shiftFromBaseTangentLength(wkPerModule, 1.0, an, in.z, s.invAlphaT, in.k, kSinglePi);

    // pi_s / 2 is exact in single precision, so the float store of the half pi
    // changes nothing.
    const double mn = in.mn;
    s.sn = gearpair::normalToothThickness(mn, an, s.x, kSinglePi);
    const double cosAn = std::cos(an);
    s.sc = toSingle(cosAn * cosAn * mn * gearpair::normalToothThickness(1.0, an, s.x, kSinglePi));
    return s;
}

double proposedPinDiameter(float mn) { return static_cast<double>(mn) * 1.732; }

std::optional<double> pinCentreTarget(const HeldInputs& in, const NominalSizes& s, float dp) {
    const int twoZ = 2 * in.z;
    if (twoZ < -32768 || twoZ > 32767) return std::nullopt;
    // The shared pin-centre involute without its pi term, then the pi / (2z) term
    // as a float.
    const double withoutPi =
        gearpair::pinCentreInvolute(in.z, in.mn, s.alphaN, s.invAlphaT, s.x, dp, 0.0);
    return withoutPi - static_cast<double>(toSingle(kSinglePi / twoZ));
}

DeviatedSizes deviatedSizes(const PassInputs& in, float dp) {
    const double an = in.alphaNDegrees * kSinglePi / 180.0;
    const double beta = in.betaDegrees * kSinglePi / 180.0;
    DeviatedSizes s;
    s.alphaT = std::atan(std::tan(an) / std::cos(beta));
    const double invAt = gearpair::involute(s.alphaT);
    s.x = gearpair::shiftFromBaseTangentLength(in.wk, in.mn, an, in.z, invAt, in.k, kSinglePi);
    s.sn = gearpair::normalToothThickness(in.mn, an, s.x, kSinglePi);
    s.target = gearpair::pinCentreInvolute(in.z, in.mn, an, invAt, s.x, dp, kSinglePi);
    return s;
}

std::optional<double> pinAngle(double target) {
    return gearpair::solvePinAngle(target, gearpair::startAngle(60.0, kSinglePi),
                                   gearpair::Precision::Single);
}

float referenceDiameter(qint16 z, float mn, float beta) {
    return toSingle(static_cast<double>(z) * static_cast<double>(mn) / std::cos(static_cast<double>(beta)));
}

float overPinsDimension(float d, double alphaT, double alphaM, float dp, qint16 z) {
    // The shared dimension over pins, with the pin-centre radius stored as a float
    // between its two terms.
    const float rM = toSingle(static_cast<double>(d) * 0.5 * std::cos(alphaT) / std::cos(alphaM));
    return toSingle(2.0 * rM * gearpair::oddToothFactor(z, kSinglePi) + static_cast<double>(dp));
}

double deviatedOverPinsDimension(float d, double alphaT, double alphaM, float dp, qint16 z) {
    return gearpair::overPinsDimension(d, alphaT, alphaM, dp, z, kSinglePi);
}

double pinContactDiameter(float d, double alphaT, float beta, double alphaM, float dp) {
    const double db = static_cast<double>(d) * std::cos(alphaT);
    const double betaB = std::atan(std::tan(static_cast<double>(beta)) * std::cos(alphaT));
    const double tanAc = std::tan(alphaM) - static_cast<double>(dp) / (db * std::cos(betaB));
    return db / std::cos(std::atan(tanAc));
}

}  // namespace geometry::formxzk
