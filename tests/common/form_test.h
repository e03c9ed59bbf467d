// Fixture for window tests: a scripted dialog service, fake outside programs,
// and every window instance released after each test.
#pragma once

#include "platform/form.h"
#include "scripted_dialogs.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QStringList>
#include <gtest/gtest.h>

#include <map>
#include <vector>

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

// A fixture that shows one window and keeps its default instance in `w`.
template <class Window>
class WindowTest : public FormTest {
protected:
    WindowTest() {
        platform::show<Window>();
        w = &platform::instance<Window>();
    }

    Window* w = nullptr;
};

// Result boxes marked before a calculation show which boxes it wrote and which
// it left alone. Each box gets its own marker, "marker " and its name, so that
// a text moved from one box to another shows too.
QString markerOf(const QLineEdit* box);
void markBoxes(const std::vector<QLineEdit*>& boxes);
// The names of the boxes that no longer hold their marker, in the order given.
QStringList writtenBoxes(const std::vector<QLineEdit*>& boxes);

// The boxes whose text holds "nan" or "inf" (any case), shown as name=text:
// a value that is not a number must never reach a box.
QStringList boxesShowingNanOrInf(const std::vector<QLineEdit*>& boxes);

// The texts of boxes by box name.
using BoxTexts = std::map<QString, QString>;
BoxTexts boxTexts(const std::vector<QLineEdit*>& boxes);

// The next control that the Tab key reaches from a control: controls that take
// no Tab focus (labels, frames, the client area) and the control's own inner
// parts are skipped.
QWidget* nextTabStop(QWidget* from);

}  // namespace testing_support
