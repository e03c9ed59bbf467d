// The window "已知跨棒距求公法线、齿厚".
// Until its calculation is built it shows its caption and an OK button that unloads it.
#pragma once

#include "platform/placeholder.h"

class Formkxz : public platform::PlaceholderForm {
    Q_OBJECT
public:
    const platform::FormSpec& spec() const override;
};
