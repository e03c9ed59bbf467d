// Reference diameter of a cylindrical gear.
#include "accuracy/reference_diameter.h"

#include "kernel/numtext.h"

#include <cmath>

namespace accuracy {

double referenceDiameter(double z, double mn, double betaDegrees) {
    const double beta = betaDegrees * kernel::kShortPi / 180;
    return (mn / std::cos(beta)) * z;
}

}  // namespace accuracy
