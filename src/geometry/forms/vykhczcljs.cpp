#include "geometry/forms/vykhczcljs.h"

const platform::FormSpec& vykhczcljs::spec() const {
    static const platform::FormSpec design = placeholderSpec(QStringLiteral("弧齿锥齿轮计算"));
    return design;
}
