/*
 * Thin bridges between the windows' boxes and the kernel: each reader passes the box text to a
 * checked kernel routine and unwraps it with valueOrFault, and each writer checks with
 * finiteOrFault, so no function here returns a failed value.
 */
#include "geometry/forms/measurement_boxes.h"

#include "kernel/angles.h"
#include "kernel/fault.h"
#include "kernel/numtext.h"

#include <QLineEdit>

namespace geometry {

double boxNumber(const QLineEdit* box) {
    return kernel::valueOrFault(kernel::readNumberChecked(box->text()));
}

double boxAngleDegrees(const QLineEdit* box, kernel::AngleTextRoutine angleText) {
    return kernel::valueOrFault(kernel::angleInputDegreesChecked(box->text(), angleText));
}

double boxGearAngleDegrees(const QLineEdit* box, kernel::AngleTextRoutine angleText) {
    return kernel::valueOrFault(kernel::gearAngleInputDegreesChecked(box->text(), angleText));
}

QString roundedText(double v, int decimals) {
    // Checked again after rounding, as scaling by 10^decimals can overflow a finite value.
    return kernel::numText(kernel::finiteOrFault(kernel::roundDecimals(kernel::finiteOrFault(v), decimals)));
}

QString angleOutputText(double degrees, const QLineEdit* typedAngle) {
    if (typedAngle->text().contains(QLatin1Char('d'), Qt::CaseSensitive))
        return kernel::DWS(kernel::finiteOrFault(degrees));
    return threeDecimals(degrees);
}

}  // namespace geometry
