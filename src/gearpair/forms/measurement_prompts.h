// The prompts and the notice that the gear windows show while they compute
// measurement sizes. Each window picks its variant by the parameters.
#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace gearpair {

// Where the gear windows put their input boxes: 4000 twips from the screen's left edge.
constexpr int kPromptLeftTwips = 4000;

// How an input box answer becomes a number.
enum class AnswerReading {
    // The leading number of the answer; Cancel or an empty answer read 0, and
    // the calculation goes on.
    LeadingNumber,
    // The whole answer must be a number: Cancel ends the calculation quietly, an
    // answer that is no number shows the incomplete-data warning and ends it.
    Strict,
};

// The measuring pin prompt: "请输入量棒直径：", title "选用量棒", at 4000 twips
// from the screen's left edge, proposing `proposed`. No value means the
// calculation ends (only with AnswerReading::Strict; the warning, if any, has
// been shown).
std::optional<double> askPinDiameter(const QString& proposed, AnswerReading reading,
                                     bool beepFirst = false);

// The own pin prompt: a beep, then "请输入自选的量棒直径：", title "自选量棒直径",
// at 4000 twips, read strictly.
std::optional<double> askOwnPinDiameter(const QString& proposed);

// The notice when a typed span number box is empty: a beep, then the text
// (by default "请输入自选跨齿数"), title "请注意", information icon. The
// calculation goes on afterwards.
void userSpanNumberNotice(const QString& text = QStringLiteral("请输入自选跨齿数"));

// The two colours of span number boxes: the window colour while the span number
// is computed, orange while the user types it.
constexpr unsigned kComputedSpanColour = 0x80000005u;
constexpr unsigned kTypedSpanColour = 0x000080FFu;
// Gives a span number box one of these colours.
void colourSpanBox(QWidget* box, unsigned colour);

}  // namespace gearpair
