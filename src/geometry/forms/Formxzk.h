// The window "已知公法线长求齿厚，跨棒距".
// Until its calculation is built it shows its caption and an OK button that unloads it.
#pragma once

#include "platform/placeholder.h"

class Formxzk : public platform::PlaceholderForm {
    Q_OBJECT
public:
    const platform::FormSpec& spec() const override;
};
