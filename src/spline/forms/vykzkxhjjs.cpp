#include "spline/forms/vykzkxhjjs.h"

const platform::FormSpec& vykzkxhjjs::spec() const {
    static const platform::FormSpec design = placeholderSpec(QStringLiteral("花键计算(GB/T 3478.1-1995)"));
    return design;
}
