// The About box: the program's name, logo and version in a window without a
// title bar. It closes with its button or with any key that types a character.
#pragma once

#include "platform/form.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

class frmSplash : public platform::Form {
    Q_OBJECT
public:
    const platform::FormSpec& spec() const override;

    QPointer<QGroupBox> vykcpjs;
    QPointer<QLabel> vyk;
    QPointer<QLabel> imgLogo;
    QPointer<QLabel> lblVersion;
    QPointer<QLabel> Label3;
    QPointer<QPushButton> Command1;

    void Command1_Click();

protected:
    void bindControls() override;
    // The box sees every key before its controls do.
    bool keyPreview() const override { return true; }
    void Form_KeyPress(const QString& text) override;
};
