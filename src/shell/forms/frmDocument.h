// The notepad window: one rich text box kept 100 twips inside the window's
// edges whatever its size. It has no file, print or edit commands.
#pragma once

#include "platform/form.h"

#include <QTextEdit>

class frmDocument : public platform::Form {
    Q_OBJECT
public:
    const platform::FormSpec& spec() const override;

    static constexpr int kMarginTwips = 100;       // between box and client area edge
    static constexpr int kWrapInsetTwips = 400;    // the text wraps this far inside the box width

    QPointer<QTextEdit> rtfText;

    // The box's current width and its wrap width, in twips (for checks of the layout).
    int boxWidthTwips() const;
    int rightMarginTwips() const { return rightMarginTwips_; }

protected:
    void bindControls() override;
    void Form_Load() override;
    void Form_Resize() override;

private:
    int rightMarginTwips_ = 0;  // 0: the text wraps at the box width
};
