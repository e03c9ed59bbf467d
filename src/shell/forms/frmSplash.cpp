/*
 * Defines the About box: a frame filling the window, holding a title label, the logo, a
 * right-aligned version label, a line of text and an 同意 button. spec() builds the design once in a
 * static. The window has an empty caption, no control box and is centred. There are two ways out,
 * and both call Unload(). One is the button's click handler. The other is Form_KeyPress, which the
 * form receives before its controls because the header turns keyPreview on.
 */
#include "shell/forms/frmSplash.h"

using namespace platform;

const FormSpec& frmSplash::spec() const {
    static const FormSpec design = [] {
        FormSpec s;
        // An empty caption together with controlBox false leaves nothing for a title bar to show.
        s.caption = QString();
        s.clientWidth = 7320;
        s.clientHeight = 4575;
        // The window is centred, so the design sets no clientLeft or clientTop.
        s.centred = true;
        s.border = Border::FixedDialog;
        s.controlBox = false;
        s.minButton = false;
        s.maxButton = false;
        s.showInTaskbar = false;
        // The frame starts 120 twips in and is 7080 wide, ending at 7200 of the 7320-twip width.
        // Its 4515 height stays within the 4575-twip client area.
        s.controls = {
            {.kind = ControlKind::Frame, .name = "vykcpjs", .caption = QString(),
             .left = 120, .top = 0, .width = 7080, .height = 4515},
            {.kind = ControlKind::Label, .name = "vyk", .caption = QStringLiteral("★齿轮产品设计开发★"),
             .left = 1800, .top = 600, .width = 4215, .height = 435, .container = "vykcpjs",
             .font = FontSpec{.points = 21.75, .bold = true}, .autoSize = true},
            {.kind = ControlKind::Image, .name = "imgLogo", .left = 1200, .top = 1320, .width = 1455,
             .height = 1305, .container = "vykcpjs", .picture = QStringLiteral(":/pictures/logo.png"),
             .stretch = true},
            {.kind = ControlKind::Label, .name = "lblVersion", .caption = QStringLiteral("版本：9.5版"),
             .left = 5085, .top = 1680, .width = 1215, .height = 240, .container = "vykcpjs",
             .font = FontSpec{.points = 12, .bold = true}, .autoSize = true, .align = Align::Right},
            {.kind = ControlKind::Label, .name = "Label3",
             .caption = QStringLiteral("免费下载更多齿轮设计软件（包括其它机械设计软件）"), .left = 360,
             .top = 3960, .width = 4815, .height = 255, .container = "vykcpjs"},
            {.kind = ControlKind::Button, .name = "Command1", .caption = QStringLiteral("同意"),
             .left = 5520, .top = 3960, .width = 1335, .height = 375, .container = "vykcpjs",
             .font = FontSpec{.points = 10.5, .bold = true}},
        };
        return s;
    }();
    return design;
}

void frmSplash::bindControls() {
    BIND_CONTROLS(vykcpjs, vyk, imgLogo, lblVersion, Label3, Command1);
    // Command1 is the only control with a handler; the labels, the image and the frame react to
    // nothing.
    onClick(Command1, [this] { Command1_Click(); });
}

// The button and a key press both end in the same Unload() call.
void frmSplash::Command1_Click() { Unload(); }

// Any key that types a character closes the box, whichever control has the focus;
// which key it was does not matter.
void frmSplash::Form_KeyPress(const QString& text) {
    (void)text;
    // The typed text is ignored, so every key that reaches this handler has the same effect.
    Unload();
}
