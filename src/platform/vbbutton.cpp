#include "platform/vbbutton.h"

#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace platform {

WrappingButton::WrappingButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

OptionButton::OptionButton(const QString& text, QWidget* parent) : QRadioButton(text, parent) {}

void OptionButton::nextCheckState() {
    if (!isChecked()) setChecked(true);
}

QRect WrappingButton::captionRect() const {
    return rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
}

void WrappingButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                   QPalette::ButtonText));
    QRect r = captionRect();
    if (isDown()) r.translate(1, 1);
    painter.drawText(r, kTextFlags, text());
}

WrappingOption::WrappingOption(const QString& text, QWidget* parent) : OptionButton(text, parent) {}

QRect WrappingOption::captionRect() const {
    const int indicator = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, this);
    const int spacing = style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, this);
    return rect().adjusted(indicator + spacing, 0, 0, 0);
}

void WrappingOption::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_RadioButton, option);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(captionRect(), kTextFlags, text());
}

}  // namespace platform
