// A command button whose caption wraps onto further lines when it is wider than
// the button, centred, as the window designs expect.
#pragma once

#include <QPushButton>

namespace platform {

class WrappingButton : public QPushButton {
    Q_OBJECT
public:
    explicit WrappingButton(const QString& text, QWidget* parent = nullptr);
    // The rectangle inside the button's bevel in which the caption is laid out.
    QRect captionRect() const;
    static constexpr int kMargin = 3;
    static constexpr int kTextFlags = Qt::AlignCenter | Qt::TextWordWrap;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace platform
