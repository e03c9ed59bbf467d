// What the tests of the two deviation windows share: the notices the windows
// give before they refuse a size or a deviation series (a beep, then the text
// under "请注意"), and the check of the result boxes after a calculation.
#pragma once

#include "form_test.h"
#include "scripted_dialogs.h"

#include <vector>

namespace testing_support {

inline const QString kSizeText = QStringLiteral("你输入的直径已超出范围");
inline const QString kNotCommon = QStringLiteral("此基本偏差系列不常用，请另选其它基本偏差系列");

inline std::vector<Box> notice(const QString& text, platform::Icon icon) {
    return {beep(), message(text, QStringLiteral("请注意"), icon)};
}

// Both deviation windows show the zone designation in Text2 and the upper and
// lower deviations in Text3 and Text4.
template <class Window>
class DeviationWindowTest : public WindowTest<Window> {
protected:
    // Results of an earlier calculation, which a stopped one leaves alone.
    void showEarlierResults() {
        this->w->Text2->setText(QStringLiteral("earlier"));
        this->w->Text3->setText(QStringLiteral("1"));
        this->w->Text4->setText(QStringLiteral("2"));
    }

    // The message boxes shown, in order; then the earlier results when the
    // calculation stops, else the results given.
    void expectOutcome(const std::vector<Box>& boxes, bool stops, const char* designation,
                       const char* upper, const char* lower) {
        EXPECT_EQ(this->dialogs.transcript, boxes);
        if (stops) {
            EXPECT_EQ(this->w->Text2->text(), QStringLiteral("earlier"));
            EXPECT_EQ(this->w->Text3->text(), QStringLiteral("1"));
            EXPECT_EQ(this->w->Text4->text(), QStringLiteral("2"));
        } else {
            EXPECT_EQ(this->w->Text2->text(), QString::fromUtf8(designation));
            EXPECT_EQ(this->w->Text3->text(), QString::fromUtf8(upper));
            EXPECT_EQ(this->w->Text4->text(), QString::fromUtf8(lower));
        }
    }
};

}  // namespace testing_support
