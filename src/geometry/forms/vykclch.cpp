#include "geometry/forms/vykclch.h"

const platform::FormSpec& vykclch::spec() const {
    static const platform::FormSpec design = placeholderSpec(QStringLiteral("齿轮测绘"));
    return design;
}
