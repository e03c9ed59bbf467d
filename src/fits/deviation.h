// Limit deviations of a shaft or hole tolerance zone from the fits table: the
// calculation behind the shaft and hole deviation window and the general
// tolerance window (dimensions without tolerance indication).
//
// The calculation reads the texts of the window's fields, and gives either the
// results to show or the reason it stops; the window turns that into its
// message boxes, in this order: the incomplete-data warning (if any, after which
// the calculation goes on), then the stop message (if any), or else the results.
#pragma once

#include <QString>
#include <optional>

namespace fits {

// Which option button is set in the shaft and hole window.
enum class ZoneKind { None, Shaft, Hole };

// Which window calculates.
enum class DeviationWindow {
    ShaftHole,         // letters from the shaft or hole list, last two characters
    GeneralTolerance,  // letters H, h, JS from one list, first two characters;
                       // no shaft or hole choice, results always in the hole form
};

// Why a calculation stops (after the incomplete-data warning, if any).
enum class DeviationStop {
    None,
    SizeOutOfRange,     // size below 0, above 500 or beyond the double range
    ChooseShaftOrHole,  // neither option set (shaft and hole window only)
    NotCommon,          // letter not used with this size or grade (exclamation icon)
    NotCommonQuestion,  // the same message with the question icon (U in IT01 ... IT2)
};

// Message texts and titles of the stops.
inline const QString kSizeOutOfRangeText = QStringLiteral("你输入的直径已超出范围");
inline const QString kChooseShaftOrHoleText = QStringLiteral("请选择轴或孔");
inline const QString kNotCommonText = QStringLiteral("此基本偏差系列不常用，请另选其它基本偏差系列");
inline const QString kNoticeTitle = QStringLiteral("请注意");

// Letter code L of a letter list's text: the last two characters (shaft and hole
// window) or the first two (general tolerance window). "JS(或js)" gives "JS" in
// the general tolerance window.
QString letterCode(const QString& listText, DeviationWindow window);

// Grade code G of the grade list's text: its last two characters ("01" for IT01,
// "T0" ... "T9" for IT0 ... IT9, "10" ... "18" for IT10 ... IT18).
QString gradeCode(const QString& gradeListText);

// Grade number of a code: -1 for "01", 0 ... 9 for "T0" ... "T9", 10 ... 18 for
// "10" ... "18"; no value for any other code (the grade counts as unknown, IT 0).
std::optional<int> gradeOfCode(const QString& code);

// Grade number as it ends the zone designation: the last character of the list
// text when G is "T0" ... "T9", else G itself ("7", "0", "01", "10").
QString gradeDesignation(const QString& gradeListText);

struct DeviationInput {
    QString sizeText;        // text of the size field (mm)
    QString letterListText;  // text of the letter list in use (empty if none)
    QString gradeListText;   // text of the grade list
    ZoneKind kind = ZoneKind::None;
    DeviationWindow window = DeviationWindow::ShaftHole;
};

struct DeviationResult {
    bool incompleteData = false;  // show the incomplete-data warning first
    DeviationStop stop = DeviationStop::None;

    // Values of the calculation (set as far as it got).
    QString letter;            // L
    QString grade;             // G
    double size = 0;           // D, mm
    double tolerance = 0;      // IT, micrometres
    double deltaUm = 0;        // Delta, micrometres
    double upperValue = 0;     // e1, micrometres (shaft convention)
    double lowerValue = 0;     // e2, micrometres (shaft convention)

    // Results, only when stop == None.
    double upperDeviation = 0;  // micrometres, for the upper deviation box
    double lowerDeviation = 0;  // micrometres, for the lower deviation box
    QString designation;        // zone designation (blank-signed size, letter, grade)
    QString upperText;          // upper deviation in mm (micrometre display)
    QString lowerText;          // lower deviation in mm
};

DeviationResult calculateDeviation(const DeviationInput& input);

}  // namespace fits
