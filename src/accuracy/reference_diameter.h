// Reference diameter of a cylindrical gear, the key of the tolerance lookups.
#pragma once

namespace accuracy {

// d = (mn / cos beta) x z, the helix angle given in decimal degrees and turned
// into radians with the short pi. Not finite where the numbers overflow (or for
// 0 x infinity); such a d lies in no row of any table.
double referenceDiameter(double z, double mn, double betaDegrees);

}  // namespace accuracy
