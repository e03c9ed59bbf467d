// A command button whose caption wraps onto further lines when it is wider than
// the button, centred, as the window designs expect.
#pragma once

#include <QPushButton>
#include <QRadioButton>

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

// An option button: a click sets it and never clears it. Options that share a
// container clear one another as usual; an option alone in its container is a
// one-way switch that stays set until its window is unloaded.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(const QString& text, QWidget* parent = nullptr);

protected:
    void nextCheckState() override;
};

}  // namespace platform
