#include "geometry/formkxz_sizes.h"

#include "gearpair/measurement.h"
#include "kernel/fault.h"

#include <cmath>

namespace geometry::formkxz {

using gearpair::kShortPi;
using kernel::quotientOrFault;

Gear gear(double z, double mn, double alphaNDegrees, double betaDegrees) {
    Gear g;
    g.z = z;
    g.mn = mn;
    g.alphaN = alphaNDegrees * kShortPi / 180.0;
    const double beta = betaDegrees * kShortPi / 180.0;
    const double mt = mn / std::cos(beta);
    g.alphaT = std::atan(std::tan(g.alphaN) / std::cos(beta));
    g.invAlphaN = gearpair::involute(g.alphaN);
    g.invAlphaT = gearpair::involute(g.alphaT);
    g.d = z * mt;
    return g;
}

std::optional<double> shiftFromOverPins(const Gear& g, double mx, double dp) {
    // A single tooth has a factor of 0: no pin-centre circle follows from the dimension.
    const double rM = quotientOrFault(mx - dp, 2.0 * gearpair::oddToothFactor(g.z, kShortPi));
    // A dimension over pins not larger than the pin puts the pin centres on no
    // circle at all; the arc cosine would still take a radius of the wrong sign
    // and give a negative tooth thickness.
    if (!(rM > 0.0)) return std::nullopt;
    const double c = (g.d * std::cos(g.alphaT) / 2.0) / rM;
    if (!(std::fabs(c) < 1.0)) return std::nullopt;
    const double alphaMt = std::atan(-c / std::sqrt(1.0 - c * c)) + kShortPi / 2.0;
    const double invAlphaMt = gearpair::involute(alphaMt);
    return quotientOrFault(g.z * ((invAlphaMt - g.invAlphaT) - quotientOrFault(dp, g.mn * g.z * std::cos(g.alphaN)) +
                                  quotientOrFault(kShortPi, 2.0 * g.z)),
                           2.0 * std::tan(g.alphaN));
}

}  // namespace geometry::formkxz
