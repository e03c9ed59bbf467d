/*
 * Turns a deviation result into the message boxes it asks for and tells the caller whether to
 * write the results. The incomplete-data warning never blocks the results by itself; only a stop
 * does.
 */
#include "fits/forms/deviation_boxes.h"

#include "platform/dialogs.h"

namespace fits {

bool showDeviationBoxes(const DeviationResult& r) {
    using platform::Icon;
    if (r.incompleteData) platform::warnIncompleteData();  // the calculation goes on
    // Each stop beeps and shows one box under the notice title; the two not-common stops differ
    // only in their icon.
    switch (r.stop) {
    case DeviationStop::None:
        return true;
    case DeviationStop::SizeOutOfRange:
        platform::beepAndMessage(kSizeOutOfRangeText, kNoticeTitle, Icon::Exclamation);
        return false;
    case DeviationStop::ChooseShaftOrHole:
        platform::beepAndMessage(kChooseShaftOrHoleText, kNoticeTitle, Icon::Question);
        return false;
    case DeviationStop::NotCommon:
        platform::beepAndMessage(kNotCommonText, kNoticeTitle, Icon::Exclamation);
        return false;
    case DeviationStop::NotCommonQuestion:
        platform::beepAndMessage(kNotCommonText, kNoticeTitle, Icon::Question);
        return false;
    }
    return false;
}

}  // namespace fits
