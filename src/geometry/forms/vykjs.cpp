#include "geometry/forms/vykjs.h"

const platform::FormSpec& vykjs::spec() const {
    static const platform::FormSpec design = placeholderSpec(QStringLiteral("齿轮计算"));
    return design;
}
