#include "geometry/forms/Formzxk.h"

const platform::FormSpec& Formzxk::spec() const {
    static const platform::FormSpec design = placeholderSpec(QStringLiteral("已知齿厚求公法线，跨棒距"));
    return design;
}
