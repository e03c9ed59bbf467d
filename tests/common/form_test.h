// Fixture for window tests: a scripted dialog service, fake outside programs,
// and every window instance released after each test.
#pragma once

#include "platform/form.h"
#include "scripted_dialogs.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace testing_support {

class FormTest : public ::testing::Test {
protected:
    FormTest();
    ~FormTest() override;

    ScriptedDialogs dialogs;
    FakeLauncher launcher;
    FakePrinter printer;
    int lastWindowClosedCount = 0;

    // Types text into a text box or combo box as a user would (replacing its text).
    static void type(QWidget* control, const QString& text);
    // Clicks a button, option or check box as a user would.
    static void click(QWidget* control);
};

}  // namespace testing_support
