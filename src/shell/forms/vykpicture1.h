// The picture window: one picture, larger than the window, drawn from the
// top-left corner and cut off at the right and bottom edges.
#pragma once

#include "platform/form.h"

#include <QLabel>

class vykpicture1 : public platform::Form {
    Q_OBJECT
public:
    const platform::FormSpec& spec() const override;

    QPointer<QLabel> Image1;

protected:
    void bindControls() override;
};
