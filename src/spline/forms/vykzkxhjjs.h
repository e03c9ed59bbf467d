// The window "花键计算(GB/T 3478.1-1995)".
// Until its calculation is built it shows its caption and an OK button that unloads it.
#pragma once

#include "platform/placeholder.h"

class vykzkxhjjs : public platform::PlaceholderForm {
    Q_OBJECT
public:
    const platform::FormSpec& spec() const override;
};
