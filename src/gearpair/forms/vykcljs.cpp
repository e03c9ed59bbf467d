#include "gearpair/forms/vykcljs.h"

const platform::FormSpec& vykcljs::spec() const {
    static const platform::FormSpec design = placeholderSpec(QStringLiteral("齿轮副计算（GB10095-88）"));
    return design;
}
