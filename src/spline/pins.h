// Measuring pins of involute splines: the recommended pin diameters, the
// proposed pin diameter where no recommendation exists, and the dimension
// between pins (internal spline) or over pins (external spline) at both
// limits of the actual space width or tooth thickness.
#pragma once

#include "spline/calculation.h"

#include <optional>
#include <vector>

namespace spline {

// One row of a pin table: numbers of teeth from ... to (inclusive) and the pin.
struct PinRow {
    int from, to;
    double pin;
};
// One block of a pin table: a pressure angle (30 for both 30° variants) and a
// module, with rows that do not overlap.
struct PinBlock {
    double alphaDegrees;
    double m;
    std::vector<PinRow> rows;
};
const std::vector<PinBlock>& pinBlocks(Kind kind);

// The recommended pin diameter: the block of the pressure angle and exactly the
// module, and the row that holds z. None where the table has no entry (a module
// without a block, z outside every row, a fractional z between two rows).
std::optional<double> tablePinDiameter(Kind kind, double alphaDegrees, double m, double z);

// The proposed pin diameter DR0: a pin that touches both flanks at the middle of
// the external major and the basic internal minor diameter, in the widest space
// (width Emax of an internal spline, the space beside teeth of thickness Smin of
// an external one). diameterShift is es / tan(alpha) of an external spline, 0 for
// an internal one. None when it cannot be computed, or when the pressure angle at
// the pin centre would not lie strictly between 0 and 90 degrees.
std::optional<double> proposedPinDiameter(Kind kind, const Geometry& geo, double m, double z,
                                          double limitWidth, double diameterShift);

// The dimension between (internal) or over (external) pins of diameter pin at two
// widths: for an internal spline the space widths Emax then Emin, for an external
// one the tooth thicknesses Smin then Smax. None when a pin angle cannot be
// solved or a dimension is not finite.
struct PinDimensions {
    double first, second;
};
std::optional<PinDimensions> pinDimensions(Kind kind, const Geometry& geo, double z, double pin,
                                           double firstWidth, double secondWidth);

}  // namespace spline
