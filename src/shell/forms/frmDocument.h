// The window "VYK记事". Until its calculation is built it shows its
// caption and an OK button that unloads it.
#pragma once

#include "platform/form.h"

#include <QPushButton>

class frmDocument : public platform::Form {
    Q_OBJECT
public:
    const platform::FormSpec& spec() const override;

    QPointer<QPushButton> Command2;

    void Command2_Click();

protected:
    void bindControls() override;
};
