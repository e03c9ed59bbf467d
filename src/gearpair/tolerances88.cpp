/*
 * Turns a gear's reference diameter, normal module, face width and accuracy grade into its GB
 * 10095-88 tolerances through three table lookups. It also maps a tooth thickness deviation code
 * to its multiple of fpt and to a deviation text, and builds the grade designation of the pair.
 */
#include "gearpair/tolerances88.h"

#include "accuracy/gb10095_88.h"
#include "kernel/numtext.h"

namespace gearpair {

namespace gb = accuracy::gb10095_88;

std::optional<GearTolerances88> gearTolerances88(double d, double mn, double b, double grade) {
    // The negated test also rejects a NaN diameter, which fails both comparisons.
    if (!(d >= 0 && d <= 1600)) return std::nullopt;
    const auto byModule = gb::diameterModuleLookup(d, mn, grade);
    const auto byDiameter = gb::diameterLookup(d, grade);
    const auto fbeta = gb::faceWidthLookup(b, grade);
    // All three lookups must give a row; a single missing row discards the other two rather than
    // returning a partial result.
    if (!byModule || !byDiameter || !fbeta) return std::nullopt;
    return GearTolerances88{byModule->fpt, byModule->fpb, byModule->Fr, byDiameter->Fw, byModule->Ff, *fbeta};
}

std::optional<int> thicknessCodeMultiple(const QString& code) {
    static const std::pair<const char*, int> kCodes[] = {
        {"C", 1},    {"D", 0},    {"E", -2},   {"F", -4},   {"G", -6},   {"H", -8},   {"J", -10},
        {"K", -12},  {"L", -16},  {"M", -20},  {"N", -25},  {"P", -32},  {"R", -40},  {"S", -50}};
    for (const auto& [name, k] : kCodes)
        if (code == QLatin1String(name)) return k;
    return std::nullopt;
}

std::optional<QString> thicknessDeviationText(const QString& code, int fptUm) {
    const auto k = thicknessCodeMultiple(code);
    if (!k) return std::nullopt;
    if (*k == 0) return QStringLiteral("0");
    // The integer product is formed before the conversion. For example, code F (k = -4) with fpt
    // 12 µm gives -48, and -0.048 is passed to numText.
    return kernel::numText(static_cast<double>(*k * fptUm) / 1000.0);
}

QString gradeDesignation88(double grade, const QString& upperCode, const QString& lowerCode) {
    return kernel::blankSigned(grade) + upperCode + lowerCode + QStringLiteral("  GB10095-88");
}

QString lastTwo(const QString& text) { return text.right(2); }

}  // namespace gearpair
