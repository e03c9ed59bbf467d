/*
 * Turns the gear windows' prompts into numbers and styles their span number boxes. The pin prompt
 * either reads strictly through platform::askNumber, or reads the leading number of the plain
 * input text. The own pin prompt always beeps first and reads strictly.
 */
#include "gearpair/forms/measurement_prompts.h"

#include "kernel/numtext.h"
#include "platform/dialogs.h"
#include "platform/vbunits.h"

#include <QPalette>
#include <QWidget>

namespace gearpair {

std::optional<double> askPinDiameter(const QString& proposed, AnswerReading reading, bool beepFirst) {
    const QString prompt = QStringLiteral("请输入量棒直径：");
    const QString title = QStringLiteral("选用量棒");
    if (reading == AnswerReading::Strict)
        return platform::askNumber(prompt, title, proposed, kPromptLeftTwips, beepFirst);
    // The leading-number path sounds the beep itself, because platform::inputText is not given the
    // beep flag.
    if (beepFirst) platform::dialogs().beep();
    return kernel::readNumber(platform::inputText(prompt, title, proposed, kPromptLeftTwips));
}

std::optional<double> askOwnPinDiameter(const QString& proposed) {
    return platform::askNumber(QStringLiteral("请输入自选的量棒直径："), QStringLiteral("自选量棒直径"),
                               proposed, kPromptLeftTwips, true);
}

void userSpanNumberNotice(const QString& text) {
    platform::beepAndMessage(text, QStringLiteral("请注意"), platform::Icon::Information);
}

void colourSpanBox(QWidget* box, unsigned colour) {
    if (!box) return;
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, platform::vbColor(colour));
    box->setPalette(pal);
}

}  // namespace gearpair
