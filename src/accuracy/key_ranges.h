// Rows of the tolerance tables: each row holds a range of its key (reference
// diameter, module, face width).
#pragma once

#include <optional>
#include <span>

namespace accuracy {

// A closed range of a key: both bounds belong to it.
struct KeyRange {
    double lo;
    double hi;
};

// Index of the first range, tested in order, with lo <= v <= hi, so that a bound
// shared by two rows belongs to the lower one. A v that is not finite fails every
// comparison and lies in no range.
inline std::optional<int> firstRangeHolding(std::span<const KeyRange> ranges, double v) {
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        if (ranges[i].lo <= v && v <= ranges[i].hi) return static_cast<int>(i);
    }
    return std::nullopt;
}

}  // namespace accuracy
