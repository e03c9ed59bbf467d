/*
 * Walks every named widget under a window and measures its caption, in the widget's own font,
 * against the room the control gives it. It collects one line for each caption that would be
 * clipped. Labels, wrapping buttons and wrapping options are measured with word wrap inside their
 * caption rectangle, radio buttons and check boxes on one line beside their indicator, and group
 * boxes by title width only. Widgets without an object name are skipped.
 */
#include "platform/captionfit.h"

#include "platform/vbbutton.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>

namespace platform {

namespace {

// The rectangle that the text needs when laid out within width (words wrap when wrap is set).
QSize needed(const QFontMetrics& fm, const QString& text, int width, bool wrap) {
    if (!wrap) return QSize(fm.horizontalAdvance(text), fm.height());
    // Wrapped text is laid out in a very tall rectangle so that only the width constrains it. The
    // width is at least 1, so a collapsed control still gets a layout.
    const QRect r = fm.boundingRect(QRect(0, 0, std::max(width, 1), 100000),
                                    Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
    return r.size();
}

bool fits(const QSize& need, const QSize& room) {
    return need.width() <= room.width() && need.height() <= room.height();
}

}  // namespace

QStringList clippedCaptions(const QWidget* root) {
    QStringList out;
    if (!root) return out;
    const auto report = [&out](const QWidget* w, const QString& text) {
        // Each entry reads as name "caption" (widthxheight), the size in pixels.
        out << QStringLiteral("%1 \"%2\" (%3x%4)").arg(w->objectName(), text).arg(w->width()).arg(w->height());
    };
    for (const QWidget* w : root->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty()) continue;
        const QFontMetrics fm(w->font());
        if (auto* label = qobject_cast<const QLabel*>(w)) {
            // A label showing a picture is not measured; only text labels are.
            if (label->text().isEmpty() || !label->pixmap().isNull()) continue;
            const QRect room = label->contentsRect();
            if (!fits(needed(fm, label->text(), room.width(), label->wordWrap()), room.size()))
                report(w, label->text());
        } else if (auto* button = qobject_cast<const WrappingButton*>(w)) {
            if (button->text().isEmpty()) continue;
            const QRect room = button->captionRect();
            // Each word must fit on a line of its own, and the wrapped lines in the height.
            const QSize need = needed(fm, button->text(), room.width(), true);
            if (!fits(need, room.size())) report(w, button->text());
        } else if (auto* wrapping = qobject_cast<const WrappingOption*>(w)) {
            if (wrapping->text().isEmpty()) continue;
            const QRect room = wrapping->captionRect();
            if (!fits(needed(fm, wrapping->text(), room.width(), true), room.size())) report(w, wrapping->text());
        } else if (qobject_cast<const QRadioButton*>(w) || qobject_cast<const QCheckBox*>(w)) {
            auto* b = static_cast<const QAbstractButton*>(w);
            if (b->text().isEmpty()) continue;
            const bool radio = qobject_cast<const QRadioButton*>(w) != nullptr;
            const QStyle* style = w->style();
            const int indicator = style->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth
                                                           : QStyle::PM_IndicatorWidth, nullptr, w);
            const int spacing = style->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing
                                                         : QStyle::PM_CheckBoxLabelSpacing, nullptr, w);
            // The caption's room is the width less the indicator and the gap after it. A 100 px
            // check box with a 13 px indicator and 4 px spacing leaves 83 px.
            const QSize room(w->width() - indicator - spacing, w->height());
            if (!fits(QSize(fm.horizontalAdvance(b->text()), fm.height()), room)) report(w, b->text());
        } else if (auto* frame = qobject_cast<const QGroupBox*>(w)) {
            if (frame->title().isEmpty()) continue;
            if (fm.horizontalAdvance(frame->title()) + 16 > frame->width()) report(w, frame->title());
        }
    }
    return out;
}

}  // namespace platform
