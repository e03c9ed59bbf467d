/*
 * Draws command buttons whose caption is wrapped and centred inside a margin, and makes option
 * buttons that a click can only set.
 */
#include "platform/vbbutton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace platform {

WrappingButton::WrappingButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

OptionButton::OptionButton(const QString& text, QWidget* parent) : QRadioButton(text, parent) {}

void OptionButton::nextCheckState() {
    // A checked option that is clicked again stays checked.
    if (!isChecked()) setChecked(true);
}

QRect WrappingButton::captionRect() const {
    return rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
}

void WrappingButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // With the text cleared, the style draws only the bevel, so the caption does not appear twice.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                   QPalette::ButtonText));
    QRect r = captionRect();
    // The caption moves one pixel while the button is held down.
    if (isDown()) r.translate(1, 1);
    painter.drawText(r, kTextFlags, text());
}

}  // namespace platform
