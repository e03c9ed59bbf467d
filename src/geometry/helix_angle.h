// The helix angle of a cylindrical gear.
#pragma once

namespace geometry {

// True for a helix angle of 90 degrees (or an odd multiple of it), whose cosine
// is zero: no gear has it, although the rounded pi leaves a tiny cosine that
// would give huge, meaningless sizes.
bool isRightAngleHelix(double betaDegrees);

}  // namespace geometry
