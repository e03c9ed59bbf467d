// Angle texts (degrees, minutes and seconds written 20d30'15'') and the involute
// function with its inverses.
#pragma once

#include <QString>
#include <optional>

namespace kernel {

// Angle text to decimal degrees, rounded to ten decimals, as blank-signed number
// text: "30d15'20''" -> " 30.2555555556". A step that cannot be read leaves its
// part at 0 and the conversion goes on.
QString JDCHJS(const QString& text);

// Decimal degrees to an angle text, minutes and seconds truncated, each number
// blank-signed: 30.2 -> " 30d 11' 59''".
QString DWS(double degrees);

// The involute window's variant of DWS: takes the default number text of a
// number that a box has just received. No value when the text is not a number.
std::optional<QString> DFMCD(const QString& numberText);

// The routine that turns an angle text into decimal degrees: JDCHJS, or the
// same routine as Module2 holds it for the windows that call that one.
using AngleTextRoutine = QString (*)(const QString&);

// Angle input rule: a text holding a lower-case "d" is an angle text (read by
// the routine given, JDCHJS unless said otherwise), any other text is decimal
// degrees by the leading-number reading.
double angleInputDegrees(const QString& text, AngleTextRoutine angleText = JDCHJS);
// The same, with no value when the angle lies beyond the double range (a typed
// 1E400, say), so that no infinity reaches a calculation.
std::optional<double> angleInputDegreesChecked(const QString& text, AngleTextRoutine angleText = JDCHJS);

// True for 90 degrees or an odd multiple of it, whose cosine is zero.
bool isRightAngle(double degrees);
// A helix or normal pressure angle of a cylindrical gear by the angle input
// rule, in degrees. No value beyond the double range, and none at a right
// angle: no gear has one, and the rounded pi leaves its cosine tiny instead of
// 0, so that the sizes would come out in the millions or billions of mm. Every
// gear window reads these two angles through this, so that such an angle stops
// before any box is written.
std::optional<double> gearAngleInputDegreesChecked(const QString& text, AngleTextRoutine angleText = JDCHJS);

// Involute function tan a - a of an angle in radians.
double inv(double radians);

// Inverse involute by Newton's method from 30 degrees, at most maxSteps steps
// (the gear windows bound every Newton loop at 100).
// No value when it has not settled within 1E-07 or meets a value that is not
// finite. steps (if given) receives the number of steps taken.
std::optional<double> invamt(double x, int* steps = nullptr, int maxSteps = 200);

}  // namespace kernel

// The code module whose routine the base tangent length and over-pins windows call.
namespace Module2 {
QString AngleTextToDegrees(const QString& text);  // the JDCHJS operation
}

// Routines of the involute query window.
namespace vykinva_routines {
// Involute of an angle given in degrees (short pi).
double inv(double degrees);
// Inverse involute: two Newton steps from a power-law start. aaaaa(0) is 0; a
// negative value has no value.
std::optional<double> aaaaa(double x);
}  // namespace vykinva_routines
