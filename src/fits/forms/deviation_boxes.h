// The message boxes of a deviation calculation, shared by the shaft and hole
// window and the general tolerance window.
#pragma once

#include "fits/deviation.h"

namespace fits {

// Shows the boxes that the result asks for, in order: the incomplete-data
// warning (after which the calculation goes on), then the message that stops
// it. Returns true when the results are to be written.
bool showDeviationBoxes(const DeviationResult& result);

}  // namespace fits
