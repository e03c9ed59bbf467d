/*
 * Builds the common design of placeholder windows: a fixed-size window with the given caption and
 * one bold OK button, `Command2`.
 */
#include "platform/placeholder.h"

namespace platform {

FormSpec PlaceholderForm::placeholderSpec(const QString& caption) {
    FormSpec s;
    s.caption = caption;
    s.clientWidth = 4800;
    s.clientHeight = 1800;
    s.border = Border::FixedSingle;
    s.maxButton = false;
    s.controls = {
        {.kind = ControlKind::Button, .name = "Command2", .caption = QStringLiteral("OK"), .left = 1800,
         .top = 1080, .width = 1215, .height = 495, .font = FontSpec{.points = 10.5, .bold = true}},
    };
    return s;
}

void PlaceholderForm::bindControls() {
    // bind asserts that the table holds a control of this name, and the click handler unloads the
    // window.
    bind(Command2, "Command2");
    onClick(Command2, [this] { Command2_Click(); });
}

}  // namespace platform
