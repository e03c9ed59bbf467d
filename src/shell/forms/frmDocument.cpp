#include "shell/forms/frmDocument.h"

#include <cmath>

using namespace platform;

const FormSpec& frmDocument::spec() const {
    static const FormSpec design = [] {
        FormSpec s;
        s.caption = QStringLiteral("VYK记事");
        s.clientWidth = 4680;
        s.clientHeight = 3195;
        s.border = Border::Sizable;
        s.controls = {
            {.kind = ControlKind::RichText, .name = "rtfText", .left = 100, .top = 100, .width = 3000,
             .height = 2000},
        };
        return s;
    }();
    return design;
}

void frmDocument::bindControls() { bind(rtfText, "rtfText"); }

void frmDocument::Form_Load() { Form_Resize(); }

int frmDocument::boxWidthTwips() const {
    if (!rtfText) return 0;
    return static_cast<int>(std::lround(rtfText->width() * kTwipsPerPixel / kLayoutScale));
}

// Lays the box out inside the client area. Each of the two steps is skipped when
// it cannot be done (a client area smaller than the margins, a minimized window),
// leaving the box as it was; nothing is reported.
void frmDocument::Form_Resize() {
    if (!rtfText) return;
    const bool minimized = window() && window()->isMinimized();
    // A minimized window has no inner area at all.
    const int scaleWidth = minimized ? 0 : scaleWidthTwips();
    const int scaleHeight = minimized ? 0 : scaleHeightTwips();

    // 1. The box keeps a margin of 100 twips on every side.
    const int width = scaleWidth - 2 * kMarginTwips;
    const int height = scaleHeight - 2 * kMarginTwips;
    if (width >= 0 && height >= 0)
        rtfText->setGeometry(layoutPixels(kMarginTwips), layoutPixels(kMarginTwips), layoutPixels(width),
                             layoutPixels(height));

    // 2. The text wraps 400 twips inside the box's width.
    const int margin = boxWidthTwips() - kWrapInsetTwips;
    if (margin > 0) {
        rightMarginTwips_ = margin;
        rtfText->setLineWrapMode(QTextEdit::FixedPixelWidth);
        rtfText->setLineWrapColumnOrWidth(layoutPixels(margin));
    } else if (margin == 0) {
        // No margin: the text wraps at the box's own width.
        rightMarginTwips_ = 0;
        rtfText->setLineWrapMode(QTextEdit::WidgetWidth);
    }
}
