// A calculation that meets a value it cannot compute (a division by zero, an
// arc cosine or square root outside its domain, a number beyond the double
// range, a solver that does not settle) stops at that point. The calculation
// code throws CalculationFault; the window's handler catches it through
// platform::runCalculation, reports it and keeps the boxes already written.
#pragma once

#include <cmath>
#include <optional>

namespace kernel {

struct CalculationFault {};

// v itself when it is a finite number; otherwise the calculation stops.
inline double finiteOrFault(double v) {
    if (!std::isfinite(v)) throw CalculationFault{};
    return v;
}

// The value of a step that may give no value; none stops the calculation.
template <class T>
T valueOrFault(const std::optional<T>& v) {
    if (!v) throw CalculationFault{};
    return *v;
}

// n / d, when d is not 0 and the quotient is a finite number; otherwise the
// calculation stops here. An infinity must not go on to a later step that
// would turn it back into a finite number (the arc tangent of an infinity is
// 90 degrees), so a step divides through this where its divisor can be 0.
inline double quotientOrFault(double n, double d) {
    if (d == 0.0) throw CalculationFault{};
    return finiteOrFault(n / d);
}

// A whole number held in 16 bits: a value outside -32768 ... 32767 stops the calculation.
inline int int16OrFault(double v) {
    if (!std::isfinite(v) || v < -32768.0 || v > 32767.0) throw CalculationFault{};
    return static_cast<int>(v);
}

}  // namespace kernel
