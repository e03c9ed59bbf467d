// Tooth thickness, profile shift coefficient and dimension over pins of an
// external gear from its measured base tangent length, in the mixed precision of
// the window "已知公法线长求齿厚，跨棒距".
//
// The window holds its inputs and several results as single-precision numbers
// (float): each such value is computed in double precision and rounded to a float
// when it is stored. Pi is the float nearest to 3.1415926 (gearpair::kSinglePi).
// The deviations are computed a second time from the inputs read as double
// precision numbers (number of teeth and span number unrounded) and taken as the
// difference to the single-precision nominal sizes.
//
// The functions return whatever the arithmetic gives, inf and nan included; the
// window checks each value before it shows or uses it.
#pragma once

#include <QtGlobal>
#include <optional>

namespace geometry::formxzk {

// A store into a single-precision field: v rounded to the nearest float; a value
// beyond the float range becomes an infinity of its sign.
float toSingle(double v);

// The nominal inputs as the window holds them.
struct HeldInputs {
    qint16 z = 0;              // number of teeth, whole-number reading
    float mn = 0.0f;           // normal module
    float alphaNDegrees = 0.0f;  // normal pressure angle in degrees
    double betaDegrees = 0.0;  // helix angle in degrees
    float wk = 0.0f;           // base tangent length
    qint16 k = 0;              // span number, whole-number reading
};

struct NominalSizes {
    float alphaN = 0.0f;  // normal pressure angle, radians
    float beta = 0.0f;    // helix angle, radians
    double alphaT = 0.0;  // transverse pressure angle
    double invAlphaT = 0.0;
    double x = 0.0;   // profile shift coefficient
    double sn = 0.0;  // normal tooth thickness
    float sc = 0.0f;  // constant chord tooth thickness
};

// Pressure angles, profile shift coefficient from the base tangent length, and
// the tooth thicknesses.
NominalSizes nominalSizes(const HeldInputs& in);

// The pin diameter proposed: 1.732 times the single-precision module.
double proposedPinDiameter(float mn);

// Involute of the pressure angle at the pin centre of the nominal tooth. The
// term pi / (2z) is held as a float, with 2z formed as a 16-bit whole number: no
// value when 2z lies outside -32768 ... 32767.
std::optional<double> pinCentreTarget(const HeldInputs& in, const NominalSizes& s, float dp);

// The inputs of one deviation pass, read again in double precision.
struct PassInputs {
    double z = 0.0;   // number of teeth, not rounded to a whole number
    double mn = 0.0;
    double k = 0.0;   // span number, not rounded
    double wk = 0.0;  // base tangent length plus the deviation
    double alphaNDegrees = 0.0;
    double betaDegrees = 0.0;
};

struct DeviatedSizes {
    double alphaT = 0.0;
    double x = 0.0;       // equivalent profile shift coefficient
    double sn = 0.0;      // deviated tooth thickness
    double target = 0.0;  // involute of the pressure angle at the pin centre
};

DeviatedSizes deviatedSizes(const PassInputs& in, float dp);

// Pressure angle at the pin centre: Newton's method in single precision from 60
// degrees (single-precision pi). No value when it does not settle or gives no
// angle strictly between 0 and 90 degrees (the shared solver's rule).
std::optional<double> pinAngle(double target);

// Reference diameter z * mn / cos(beta), held as a float.
float referenceDiameter(qint16 z, float mn, float beta);

// Nominal dimension over pins: the pin-centre radius and the dimension are held
// as floats; an odd number of teeth takes the factor cos(pi * 0.5 / z).
float overPinsDimension(float d, double alphaT, double alphaM, float dp, qint16 z);

// Deviated dimension over pins, in double precision from the float reference
// diameter; z and its oddness are those of the nominal whole number of teeth.
double deviatedOverPinsDimension(float d, double alphaT, double alphaM, float dp, qint16 z);

// Diameter of the circle on which the measuring pins touch the flanks:
// db / cos(ac), tan(ac) = tan(aM) - dp / (db cos(beta_b)), db = d cos(at) the
// base diameter, beta_b = atan(tan(beta) cos(at)) the base helix angle.
double pinContactDiameter(float d, double alphaT, float beta, double alphaM, float dp);

}  // namespace geometry::formxzk
