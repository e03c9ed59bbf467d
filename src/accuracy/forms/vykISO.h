// The window "齿轮中国标准  GB/T 10095-2001 idt ISO 1328:1997". Until its calculation is built it shows its
// caption and an OK button that unloads it.
#pragma once

#include "platform/form.h"

#include <QPushButton>

class vykISO : public platform::Form {
    Q_OBJECT
public:
    const platform::FormSpec& spec() const override;

    QPointer<QPushButton> Command2;

    void Command2_Click();

protected:
    void bindControls() override;
};
