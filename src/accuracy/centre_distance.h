// Centre distance limit deviation fa of a gear pair to GB 10095-88: half of a
// standard tolerance of the limits and fits table, the tolerance grade following
// from the accuracy grade of the pair.
#pragma once

#include <QString>
#include <optional>

namespace accuracy {

// fa in micrometres for the centre distance a (mm) and the accuracy grade.
// The nominal size step that holds a gives the standard tolerances; a outside
// 0 ... 500 mm counts every standard tolerance as 0. The grade, written as its
// default number text, is matched against the pairs 1/2 (IT4 / 2), 3/4 (IT6 / 2),
// 5/6 (IT7 / 2), 7/8 (IT8 / 2), 9/10 (IT9 / 2) and 11/12 ((IT6 / 2) x 10, half of
// IT11); any other grade gives 0.
double centreDistanceDeviationUm(double a, double grade);

// Default text of the centre distance prompt: d rounded to three decimals as a
// fixed-point format rounds (halves away from zero), written as blank-signed
// number text (" 60", " 61.25"). No text for a d that is not finite.
std::optional<QString> centreDistanceDefaultText(double d);

}  // namespace accuracy
