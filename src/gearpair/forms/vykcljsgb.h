// The window "齿轮副计算（GB/10095.1-2001 idt ISO 1328:1997）".
// Until its calculation is built it shows its caption and an OK button that unloads it.
#pragma once

#include "platform/placeholder.h"

class vykcljsgb : public platform::PlaceholderForm {
    Q_OBJECT
public:
    const platform::FormSpec& spec() const override;
};
