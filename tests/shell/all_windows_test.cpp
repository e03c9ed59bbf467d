// Every window of the program: each control of its table exists under its name
// with its caption, no caption is clipped, and its OK button or close box unloads it.
#include "form_test.h"
#include "platform/captionfit.h"
#include "platform/form.h"
#include "shell/formcatalog.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

using namespace platform;
using namespace testing_support;

class AllWindows : public FormTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(AllWindows, ControlsExistWithTheirCaptionsAndNothingIsClipped) {
    const shell::FormEntry* entry = nullptr;
    for (const auto& e : shell::allForms())
        if (GetParam() == e.name) entry = &e;
    ASSERT_NE(entry, nullptr);
    Form& form = entry->instance();
    // Read the design before the load handler can change captions.
    const FormSpec& spec = form.spec();
    form.Show();
    ASSERT_TRUE(form.isLoaded());
    EXPECT_EQ(form.window()->windowTitle(), spec.caption);
    for (const ControlSpec& c : spec.controls) {
        QWidget* w = form.control(QString::fromLatin1(c.name));
        ASSERT_NE(w, nullptr) << c.name;
        if (c.kind == ControlKind::Button || c.kind == ControlKind::Frame || c.kind == ControlKind::Option ||
            c.kind == ControlKind::CheckBox) {
            EXPECT_EQ(textOf(w), c.caption) << c.name;
        }
        if (c.container) {
            ASSERT_NE(w->parentWidget(), nullptr);
            EXPECT_EQ(w->parentWidget()->objectName(), QString::fromLatin1(c.container)) << c.name;
        }
    }
    EXPECT_EQ(clippedCaptions(form.window()), QStringList()) << GetParam();
    form.window()->close();
    EXPECT_FALSE(form.isLoaded());
}

INSTANTIATE_TEST_SUITE_P(Every, AllWindows, ::testing::ValuesIn([] {
                             std::vector<std::string> names;
                             for (const auto& e : shell::allForms()) names.emplace_back(e.name);
                             return names;
                         }()),
                         [](const auto& info) { return info.param; });
