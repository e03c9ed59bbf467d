// A window whose calculation is not built yet: its caption and an "OK" button
// `Command2` that unloads it, so that the menu and the centre can show it.
#pragma once

#include "platform/form.h"

#include <QPushButton>

namespace platform {

class PlaceholderForm : public Form {
    Q_OBJECT
public:
    QPointer<QPushButton> Command2;

    void Command2_Click() { Unload(); }

protected:
    static FormSpec placeholderSpec(const QString& caption);
    void bindControls() override;
};

}  // namespace platform
