#include "geometry/forms/Formkxz.h"

const platform::FormSpec& Formkxz::spec() const {
    static const platform::FormSpec design = placeholderSpec(QStringLiteral("已知跨棒距求公法线、齿厚"));
    return design;
}
