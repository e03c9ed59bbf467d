// The window "齿轮Fb、Fw、Fr、Ff、fpt、fpb、fi''、Fi''等查询系统（GB10095-88）". Until its calculation is built it shows its
// caption and an OK button that unloads it.
#pragma once

#include "platform/form.h"

#include <QPushButton>

class vykclcx1 : public platform::Form {
    Q_OBJECT
public:
    const platform::FormSpec& spec() const override;

    QPointer<QPushButton> Command2;

    void Command2_Click();

protected:
    void bindControls() override;
};
