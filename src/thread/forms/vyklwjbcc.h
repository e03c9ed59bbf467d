// The window "普通螺纹基本尺寸查询". Until its calculation is built it shows its
// caption and an OK button that unloads it.
#pragma once

#include "platform/form.h"

#include <QPushButton>

class vyklwjbcc : public platform::Form {
    Q_OBJECT
public:
    const platform::FormSpec& spec() const override;

    QPointer<QPushButton> Command2;

    void Command2_Click();

protected:
    void bindControls() override;
};
