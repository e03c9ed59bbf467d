// The calculation centre: a panel of buttons that open the calculation windows.
#pragma once

#include "platform/form.h"

#include <QPushButton>

// Shown from the main window's 打开 menu item.
class Formzljszx : public platform::Form {
    Q_OBJECT
public:
    const platform::FormSpec& spec() const override;

    // Each pointer is null until BIND_CONTROLS in bindControls() sets it, and QPointer returns to
    // null if the widget is deleted. Command17 is bound but has no click handler.
    QPointer<QPushButton> Command1, Command2, Command3, Command4, Command5, Command6, Command7,
        Command8, Command9, Command10, Command11, Command12, Command13, Command14, Command16,
        Command17, Command18, Command19;

    // There are handlers for every button except Command17; no Command15 exists.
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();
    void Command9_Click();
    void Command10_Click();
    void Command11_Click();
    void Command12_Click();
    void Command13_Click();
    void Command14_Click();
    void Command16_Click();
    void Command18_Click();
    void Command19_Click();

protected:
    void bindControls() override;
};
