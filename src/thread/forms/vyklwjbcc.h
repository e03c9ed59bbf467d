// The window "普通螺纹基本尺寸查询".
// Until its calculation is built it shows its caption and an OK button that unloads it.
#pragma once

#include "platform/placeholder.h"

class vyklwjbcc : public platform::PlaceholderForm {
    Q_OBJECT
public:
    const platform::FormSpec& spec() const override;
};
