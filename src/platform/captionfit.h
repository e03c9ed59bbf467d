// Checks that every caption of a window fits its control in the font in use.
#pragma once

#include <QStringList>

class QWidget;

namespace platform {

// Names and captions of the labels, buttons, options, check boxes and frames
// under root whose caption does not fit inside the control (too wide, or, once
// wrapped, too high). Empty when everything fits.
QStringList clippedCaptions(const QWidget* root);

}  // namespace platform
