#include "form_test.h"

#include <QTest>

namespace testing_support {

FormTest::FormTest() {
    platform::releaseAll();
    platform::setLastWindowClosedHandler([this] { ++lastWindowClosedCount; });
}

FormTest::~FormTest() {
    platform::releaseAll();
    platform::setLastWindowClosedHandler(nullptr);
}

void FormTest::type(QWidget* control, const QString& text) {
    ASSERT_NE(control, nullptr);
    platform::setTextOf(control, text);
}

void FormTest::click(QWidget* control) {
    ASSERT_NE(control, nullptr);
    auto* button = qobject_cast<QAbstractButton*>(control);
    ASSERT_NE(button, nullptr);
    button->click();
}

}  // namespace testing_support
