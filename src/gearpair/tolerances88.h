// GB 10095-88 tolerances of one gear of a pair, the tooth thickness deviation
// codes and the grade designation of the pair.
#pragma once

#include <QString>
#include <optional>

namespace gearpair {

// The tolerances one gear shows, in micrometres (0 where a key has no row).
struct GearTolerances88 {
    int fpt = 0;    // single pitch deviation limit (not shown; feeds the codes)
    int fpb = 0;    // base pitch limit deviation
    int Fr = 0;     // radial runout tolerance
    int Fw = 0;     // base tangent length variation tolerance
    int Ff = 0;     // profile tolerance
    int Fbeta = 0;  // tooth alignment tolerance
};
// No value when the reference diameter lies outside 0 ... 1600 mm or the grade
// is not one of 5 ... 10: the gear's boxes are then left as they are.
std::optional<GearTolerances88> gearTolerances88(double d, double mn, double b, double grade);

// The multiple of fpt a tooth thickness deviation code stands for (C +1, D 0,
// E -2, F -4, G -6, H -8, J -10, K -12, L -16, M -20, N -25, P -32, R -40, S -50).
// The code must match exactly (capital letter, nothing else).
std::optional<int> thicknessCodeMultiple(const QString& code);
// The deviation text of a code in millimetres: "0" for D, else (k * fpt) / 1000
// in the default number text. No value for a text that is no code.
std::optional<QString> thicknessDeviationText(const QString& code, int fptUm);

// " 7FL  GB10095-88": the blank-signed grade, the two codes as read, two blanks,
// the standard.
QString gradeDesignation88(double grade, const QString& upperCode, const QString& lowerCode);

// The last two characters of a list's text (the whole text when shorter).
QString lastTwo(const QString& text);

}  // namespace gearpair
