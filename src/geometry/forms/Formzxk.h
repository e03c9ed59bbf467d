// The window "已知齿厚求公法线，跨棒距".
// Until its calculation is built it shows its caption and an OK button that unloads it.
#pragma once

#include "platform/placeholder.h"

class Formzxk : public platform::PlaceholderForm {
    Q_OBJECT
public:
    const platform::FormSpec& spec() const override;
};
