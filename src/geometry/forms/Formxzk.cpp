#include "geometry/forms/Formxzk.h"

const platform::FormSpec& Formxzk::spec() const {
    static const platform::FormSpec design = placeholderSpec(QStringLiteral("已知公法线长求齿厚，跨棒距"));
    return design;
}
