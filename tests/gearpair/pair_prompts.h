// The input boxes a gear pair calculation asks on its way: gear 1's profile
// shift, then the pin diameter, each with the value it proposes.
#pragma once

#include "scripted_dialogs.h"

namespace testing_support {

inline Box shiftPrompt(const QString& proposed) {
    return input(QStringLiteral("请输入齿轮1的变位系数："), QStringLiteral("变位系数"), proposed, 4000);
}
inline Box pinPrompt(const QString& proposed) {
    return input(QStringLiteral("请输入量棒直径："), QStringLiteral("选用量棒"), proposed, 4000);
}

}  // namespace testing_support
