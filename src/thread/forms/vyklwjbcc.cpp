#include "thread/forms/vyklwjbcc.h"

const platform::FormSpec& vyklwjbcc::spec() const {
    static const platform::FormSpec design = placeholderSpec(QStringLiteral("普通螺纹基本尺寸查询"));
    return design;
}
