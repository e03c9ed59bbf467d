// Centre distance limit deviation fa and the default of the centre distance prompt.
#include "accuracy/centre_distance.h"

#include "fits/fitstable.h"
#include "kernel/numtext.h"

#include <charconv>
#include <cmath>
#include <string>

namespace accuracy {
namespace {

// Standard tolerance grades used by fa (the fits table numbers IT grades 1 ... 18).
constexpr int kIT4 = 4;
constexpr int kIT6 = 6;
constexpr int kIT7 = 7;
constexpr int kIT8 = 8;
constexpr int kIT9 = 9;

// v rounded to three decimals, halves away from zero, judged on the exact
// decimal value of the double (as a fixed-point format with three decimals does).
double roundThreeDecimalsAwayFromZero(double v) {
    // 60 decimals settle the third one: a double near a halfway point (0.0005
    // or more) is a multiple of 2^-63 or coarser, so it lies either exactly on
    // that point or more than 1E-23 away, and rounding the text to 60 decimals
    // cannot push the fourth decimal across 5.
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 60);
    if (r.ec != std::errc()) return v;
    std::string s(buf, r.ptr);
    const bool negative = !s.empty() && s[0] == '-';
    if (negative) s.erase(0, 1);
    const std::size_t point = s.find('.');
    std::string digits = s.substr(0, point) + s.substr(point + 1, 3);  // magnitude x 1000
    const bool up = s[point + 4] >= '5';
    if (up) {
        int i = static_cast<int>(digits.size()) - 1;
        while (i >= 0 && digits[i] == '9') digits[i--] = '0';
        if (i >= 0)
            ++digits[i];
        else
            digits.insert(digits.begin(), '1');
    }
    std::string text = digits.substr(0, digits.size() - 3) + "." + digits.substr(digits.size() - 3);
    if (negative) text.insert(text.begin(), '-');
    double out = 0;
    std::from_chars(text.data(), text.data() + text.size(), out);
    return out;
}

}  // namespace

double centreDistanceDeviationUm(double a, double grade) {
    const auto step = fits::sizeStep(a);
    const auto it = [&](int g) { return step ? fits::standardTolerance(*step, g) : 0.0; };

    // The grade is matched by its text, so a typed 7.5 or 13 matches no pair.
    const QString g = kernel::numText(grade);
    const auto is = [&](const char* a1, const char* a2) {
        return g == QLatin1String(a1) || g == QLatin1String(a2);
    };
    double fa = 0;
    if (is("1", "2")) fa = it(kIT4) / 2;
    if (is("3", "4")) fa = it(kIT6) / 2;
    if (is("5", "6")) fa = it(kIT7) / 2;
    if (is("7", "8")) fa = it(kIT8) / 2;
    if (is("9", "10")) fa = it(kIT9) / 2;
    if (is("11", "12")) fa = (it(kIT6) / 2) * 10;
    return fa;
}

std::optional<QString> centreDistanceDefaultText(double d) {
    if (!std::isfinite(d)) return std::nullopt;
    const double rounded = roundThreeDecimalsAwayFromZero(d);
    if (!std::isfinite(rounded)) return std::nullopt;
    return kernel::blankSigned(rounded);
}

}  // namespace accuracy
