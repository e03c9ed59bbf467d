// Limit deviations of shaft and hole tolerance zones. See deviation.h.
#include "fits/deviation.h"

#include "fits/fitstable.h"
#include "kernel/numtext.h"

#include <cmath>
#include <initializer_list>

namespace fits {

namespace {

bool isOneOf(const QString& s, std::initializer_list<const char*> list) {
    for (const char* item : list) {
        if (s == QLatin1String(item)) return true;
    }
    return false;
}

bool gradeIn(const std::optional<int>& grade, int lo, int hi) {
    return grade && *grade >= lo && *grade <= hi;
}

// Upper deviation es of the shaft letters a ... h by their lower-case name.
std::optional<Column> shaftUpperColumn(const QString& lower) {
    static const struct {
        const char* name;
        Column column;
    } kColumns[] = {
        {"a", Column::a},   {"b", Column::b}, {"c", Column::c},   {"cd", Column::cd},
        {"d", Column::d},   {"e", Column::e}, {"ef", Column::ef}, {"f", Column::f},
        {"fg", Column::fg}, {"g", Column::g}, {"h", Column::h},
    };
    for (const auto& c : kColumns) {
        if (lower == QLatin1String(c.name)) return c.column;
    }
    return std::nullopt;
}

// Lower deviation ei of the shaft letters m ... zc (those used without a grade condition).
std::optional<Column> shaftLowerColumn(const QString& letter) {
    static const struct {
        const char* name;
        Column column;
    } kColumns[] = {
        {"m", Column::m}, {"n", Column::n}, {"r", Column::r},   {"s", Column::s},
        {"t", Column::t}, {"u", Column::u}, {"v", Column::v},   {"x", Column::x},
        {"y", Column::y}, {"z", Column::z}, {"za", Column::za}, {"zb", Column::zb},
        {"zc", Column::zc},
    };
    for (const auto& c : kColumns) {
        if (letter == QLatin1String(c.name)) return c.column;
    }
    return std::nullopt;
}

// Turns -0 into 0, so that no box shows "-0".
double noNegativeZero(double v) { return v == 0 ? 0.0 : v; }

}  // namespace

QString letterCode(const QString& listText, DeviationWindow window) {
    return window == DeviationWindow::GeneralTolerance ? listText.left(2) : listText.right(2);
}

QString gradeCode(const QString& gradeListText) { return gradeListText.right(2); }

std::optional<int> gradeOfCode(const QString& code) {
    if (code == QLatin1String("01")) return kGradeIT01;
    if (code.size() != 2) return std::nullopt;
    const QChar first = code.at(0);
    const QChar second = code.at(1);
    if (second < QLatin1Char('0') || second > QLatin1Char('9')) return std::nullopt;
    const int digit = second.unicode() - '0';
    if (first == QLatin1Char('T')) return digit;                    // IT0 ... IT9
    if (first == QLatin1Char('1') && digit <= 8) return 10 + digit;  // IT10 ... IT18
    return std::nullopt;
}

QString gradeDesignation(const QString& gradeListText) {
    const QString code = gradeCode(gradeListText);
    const auto grade = gradeOfCode(code);
    if (code.startsWith(QLatin1Char('T')) && grade) return gradeListText.right(1);
    return code;
}

DeviationResult calculateDeviation(const DeviationInput& input) {
    DeviationResult r;
    const bool general = input.window == DeviationWindow::GeneralTolerance;
    const bool shaftHoleChosen = general || input.kind != ZoneKind::None;

    r.letter = shaftHoleChosen ? letterCode(input.letterListText, input.window) : QString();
    r.grade = gradeCode(input.gradeListText);
    const QString& L = r.letter;
    const QString& G = r.grade;

    // Missing data is only a warning: an empty size reads 0, an empty grade gives
    // IT 0 and an empty letter matches no rule.
    r.incompleteData = input.sizeText.isEmpty() || G.isEmpty() || L.isEmpty();

    // The table ends at 500 mm; a negative size or one beyond the double range
    // has no nominal size step either.
    const std::optional<double> size = kernel::readNumberChecked(input.sizeText);
    if (!size || !std::isfinite(*size) || *size > 500 || *size < 0) {
        r.stop = DeviationStop::SizeOutOfRange;
        return r;
    }
    const double D = *size;
    r.size = D;

    if (!general && input.kind == ZoneKind::None) {
        r.stop = DeviationStop::ChooseShaftOrHole;
        return r;
    }

    // T is not defined up to 24 mm.
    if (D >= 0 && D <= 24 && L == QLatin1String("T")) {
        r.stop = DeviationStop::NotCommon;
        return r;
    }

    const std::optional<int> grade = gradeOfCode(G);
    const int step = sizeStep(D).value_or(-1);
    r.deltaUm = grade ? deltaForSize(D, *grade) : 0;
    r.tolerance = grade ? standardTolerance(step, *grade) : 0;
    const double IT = r.tolerance;
    const double deltaUm = r.deltaUm;
    // js and JS use IT - 1 for IT7 and IT9, so that the half is a round number.
    const double jsTolerance = (grade == 7 || grade == 9) ? IT - 1 : IT;

    const auto defined = [&](Column c) { return cell(step, c).has_value(); };
    const auto value = [&](Column c) { return cellWithDelta(step, c, deltaUm).value_or(0); };

    // Letters that the standard does not define for this size or grade.
    bool notCommon = false;
    if ((isOneOf(L, {"cd", "CD"}) && !defined(Column::cd)) ||
        (isOneOf(L, {"ef", "EF"}) && !defined(Column::ef)) ||
        (isOneOf(L, {"fg", "FG"}) && !defined(Column::fg)))
        notCommon = true;
    else if (L == QLatin1String("j") && G == QLatin1String("T8") && !defined(Column::j8))
        notCommon = true;
    else if ((L == QLatin1String("t") && !defined(Column::t)) ||
             (L == QLatin1String("v") && !defined(Column::v)) ||
             (L == QLatin1String("y") && !defined(Column::y)))
        notCommon = true;
    else if (L == QLatin1String("K") && (gradeIn(grade, 9, 18) || gradeIn(grade, kGradeIT01, 2)))
        notCommon = true;  // K has deviations for IT3 ... IT8 only
    else if (isOneOf(L, {"P", "R", "S", "T"}) && gradeIn(grade, kGradeIT01, 2))
        notCommon = true;
    if (notCommon) {
        r.stop = DeviationStop::NotCommon;
        return r;
    }
    if (L == QLatin1String("U") && gradeIn(grade, kGradeIT01, 2)) {
        r.stop = DeviationStop::NotCommonQuestion;
        return r;
    }

    double e1 = 0;  // upper deviation of the shaft zone (or of the hole zone's mirror image)
    double e2 = 0;  // lower deviation
    const bool shaftOption = !general && input.kind == ZoneKind::Shaft;
    const bool holeOption = !general && input.kind == ZoneKind::Hole;

    if (general && L == QLatin1String("H")) {
        e1 = value(Column::h);
        e2 = e1 - IT;
    } else if (general && L == QLatin1String("h")) {
        // Shown in the hole form below: 0 above, -IT below.
        e2 = value(Column::h);
        e1 = e2 + IT;
    } else if (const auto es = shaftUpperColumn(L.toLower());
               es && (L == L.toLower() || L == L.toUpper())) {
        // a ... h as shafts; A ... H as holes, the mirror images of a ... h.
        e1 = value(*es);
        e2 = e1 - IT;
    } else if (isOneOf(L, {"js", "JS"})) {
        e1 = jsTolerance / 2;
        e2 = -jsTolerance / 2;
    } else if (isOneOf(L, {"j", "J"}) &&
               (gradeIn(grade, kGradeIT01, 4) || gradeIn(grade, 9, 18) ||
                (L == QLatin1String("J") && grade == 5))) {
        // j exists for IT5 ... IT8 only, J for IT6 ... IT8.
        r.stop = DeviationStop::NotCommon;
        return r;
    } else if (L == QLatin1String("j")) {
        if (gradeIn(grade, 5, 6)) {
            e2 = value(Column::j56);
            e1 = e2 + IT;
        } else if (grade == 7) {
            e2 = value(Column::j7);
            e1 = e2 + IT;
        } else if (grade == 8) {
            e2 = value(Column::j8);
            e1 = e2 + IT;
        }
    } else if (L == QLatin1String("J")) {
        if (gradeIn(grade, 6, 8)) {
            const Column c = grade == 6 ? Column::J6 : grade == 7 ? Column::J7 : Column::J8;
            e2 = value(c);  // ES, shown as it stands
            e1 = e2 - IT;
        }
    } else if (L == QLatin1String("k")) {
        if (gradeIn(grade, 4, 7)) {
            e2 = value(Column::k47);
            e1 = e2 + IT;
        } else if (grade) {
            e2 = value(Column::kOther);
            e1 = e2 + IT;
        }
    } else if (L == QLatin1String("K")) {
        if (gradeIn(grade, 3, 8)) {
            e2 = -value(Column::KUpTo8);
            e1 = e2 + IT;
        }
    } else if (isOneOf(L, {"M", "N"})) {
        const bool m = L == QLatin1String("M");
        if (gradeIn(grade, kGradeIT01, 8)) {
            e2 = -value(m ? Column::MUpTo8 : Column::NUpTo8);
            e1 = e2 + IT;
        } else if (gradeIn(grade, 9, 18)) {
            e2 = -value(m ? Column::MAbove8 : Column::NAbove8);
            e1 = e2 + IT;
        }
    } else if (L == QLatin1String("p")) {
        if (shaftOption) {
            e2 = value(Column::p);
            e1 = e2 + IT;
        }
    } else if (L == QLatin1String("P")) {
        if (gradeIn(grade, 8, 18) && holeOption) {
            e2 = -value(Column::PAbove7);
            e1 = e2 + IT;
        } else if (gradeIn(grade, 3, 7)) {
            e2 = -value(Column::PUpTo7);
            e1 = e2 + IT;
        }
    } else if (isOneOf(L, {"R", "S", "T", "U"})) {
        static const Column kAbove7[] = {Column::RAbove7, Column::SAbove7, Column::TAbove7,
                                         Column::UAbove7};
        static const Column kUpTo7[] = {Column::RUpTo7, Column::SUpTo7, Column::TUpTo7,
                                        Column::UUpTo7};
        const int i = QStringLiteral("RSTU").indexOf(L);
        if (gradeIn(grade, 8, 18)) {
            e2 = -value(kAbove7[i]);
            e1 = e2 + IT;
        } else if (gradeIn(grade, 3, 7)) {
            e2 = -value(kUpTo7[i]);
            e1 = e2 + IT;
        }
    } else if (const auto ei = shaftLowerColumn(L)) {
        e2 = value(*ei);
        e1 = e2 + IT;
    }
    // Any other letter matches no rule and leaves 0 and 0.

    r.upperValue = e1;
    r.lowerValue = e2;
    if (shaftOption) {
        r.upperDeviation = e1;
        r.lowerDeviation = e2;
    } else if (L == QLatin1String("J")) {
        r.upperDeviation = e2;
        r.lowerDeviation = e1;
    } else {
        // Hole form: the hole's deviations are those of its mirror image, negated.
        r.upperDeviation = -e2;
        r.lowerDeviation = -e1;
    }
    r.upperDeviation = noNegativeZero(r.upperDeviation);
    r.lowerDeviation = noNegativeZero(r.lowerDeviation);

    r.designation = kernel::blankSigned(D) + L + gradeDesignation(input.gradeListText);
    r.upperText = kernel::micrometreText(r.upperDeviation);
    r.lowerText = kernel::micrometreText(r.lowerDeviation);
    return r;
}

}  // namespace fits
