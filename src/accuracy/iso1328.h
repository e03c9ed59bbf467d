// Tolerances of the individual deviations of a cylindrical gear to
// GB/T 10095.1-2001 and GB/T 10095.2-2001 (identical with ISO 1328-1 and
// ISO 1328-2), the contact pattern by grade, the helix tolerances and the
// grade designation.
//
// All tolerance values are micrometres. The lookup windows and the gear pair
// windows find their values here and nowhere else.
#pragma once

#include <QString>
#include <optional>

namespace accuracy {

// The eight quantities keyed by reference diameter, normal module and grade.
enum class IsoQuantity {
    SinglePitch,                  // ±fpt, bound of a symmetric limit, grades 0..12
    TotalCumulativePitch,         // Fp, grades 0..12
    TotalProfile,                 // Fα, grades 0..12
    ProfileForm,                  // ffα, grades 4..12
    ProfileSlope,                 // ±fHα, bound of a symmetric limit, grades 4..12
    TotalRadialComposite,         // F''i, keyed by the radial module ranges, grades 4..12
    ToothToToothRadialComposite,  // f''i, keyed by the radial module ranges, grades 4..12
    RadialRunout,                 // Fr, grades 4..12
};

// Index 0..4 of the diameter range 5-20, 20-50, 50-125, 125-280, 280-560 that
// holds d (both bounds inclusive, the first range that holds d wins, so a
// shared bound belongs to the lower range). No value below 5, above 560 or for
// a d that is not finite.
std::optional<int> isoDiameterRow(double d);

// The tolerance in µm. No value when the quantity has no column for the grade
// (whatever d and mn are): the columns are the whole numbers 0..12 for fpt, Fp
// and Fα, 4..12 for the others (7.0 counts as 7, 7.5 as no grade). 0 when the
// grade is held but d or mn falls in no row (a d or mn that is not finite
// included).
std::optional<double> isoTolerance(IsoQuantity quantity, double d, double mn, double grade);

// Least share of the face width that the contact pattern must cover:
// "50%" for grades 0..4, "45%" for 5 and 6, "35%" for 7 and 8, "25%" for 9..12.
// No text for any other grade.
std::optional<QString> isoContactPattern(double grade);

// The helix tolerances, keyed by reference diameter, face width and grade 4..12.
enum class IsoHelixQuantity {
    TotalHelix,  // Fβ
    HelixForm,   // ffβ; the helix slope limit deviation ±fHβ takes the same value
};

// The helix tolerance in µm. No value for a grade other than the whole numbers
// 4..12; 0 when d or the face width b falls in no row.
std::optional<double> isoHelixTolerance(IsoHelixQuantity quantity, double d, double b,
                                        double grade);

// ---- Grade designation --------------------------------------------------------

// The standard named by the designation of the lookup window.
inline const QString kIsoLookupStandard = QStringLiteral("GB10095.1");

// The grade as blank-signed number text, then any designation letters directly
// behind it, then two blanks and the standard: gradeDesignation(7, "GB10095.1")
// gives " 7  GB10095.1". A grade beyond the double range (not finite) has no
// readable number and gives the empty text.
QString gradeDesignation(double grade, const QString& standard,
                         const QString& letters = QString());

// The designation of the ISO lookup window: " 7  GB10095.1".
QString isoGradeDesignation(double grade);

}  // namespace accuracy
