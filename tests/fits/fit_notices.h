// The notices the deviation windows give before they refuse a size or a
// deviation series: a beep, then the text under "请注意".
#pragma once

#include "scripted_dialogs.h"

#include <vector>

namespace testing_support {

inline const QString kSizeText = QStringLiteral("你输入的直径已超出范围");
inline const QString kNotCommon = QStringLiteral("此基本偏差系列不常用，请另选其它基本偏差系列");

inline std::vector<Box> notice(const QString& text, platform::Icon icon) {
    return {beep(), message(text, QStringLiteral("请注意"), icon)};
}

}  // namespace testing_support
