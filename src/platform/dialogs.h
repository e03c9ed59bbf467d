// Modal boxes of the program: message box, input box and beep.
//
// Every window shows its boxes through the one service returned by dialogs(),
// so that tests can put a scripted service in its place and read back the
// exact sequence of boxes a click produced.
#pragma once

#include <QString>
#include <optional>

namespace platform {

enum class Icon { None, Critical, Exclamation, Information, Question };

struct InputAnswer {
    bool accepted = false;  // false: the user pressed Cancel or closed the box
    QString text;           // the typed text; empty after Cancel
};

class DialogService {
public:
    virtual ~DialogService() = default;
    // A modal box with one OK button. An empty title shows the program's title.
    virtual void messageBox(const QString& text, const QString& title, Icon icon) = 0;
    // A modal input box. xTwips places its left edge that far from the screen's
    // left edge; without it the box opens where the system places it.
    virtual InputAnswer inputBox(const QString& prompt, const QString& title,
                                 const QString& proposed, std::optional<int> xTwips) = 0;
    virtual void beep() = 0;
};

// The service in use. Never null: a Qt implementation unless replaced.
DialogService& dialogs();
// Replaces the service (tests); nullptr restores the Qt implementation.
// The caller keeps ownership.
void setDialogs(DialogService* service);

// The program's title, shown by boxes that have no title of their own.
QString applicationTitle();

// ---- The box styles used across the program -------------------------------

// A beep, then a modal box (the usual style of warnings and notices).
void beepAndMessage(const QString& text, const QString& title, Icon icon);
// A plain box: no beep, no icon, the program's title.
void plainMessage(const QString& text);
// Input box whose Cancel reads as the empty answer, as most prompts expect.
QString inputText(const QString& prompt, const QString& title, const QString& proposed,
                  std::optional<int> xTwips = std::nullopt);

// Beep, "数据不全", title "警告！", exclamation icon. Callers decide whether their
// calculation goes on afterwards.
void warnIncompleteData();
// Beep, "输入数据有误，无法计算", title "警告", critical icon: a calculation met a
// value it cannot compute and stops, keeping the boxes already written.
void reportCalculationFault();

// An input box whose answer must be a number as a whole (blanks around it allowed).
// Cancel gives no value quietly; an answer that is not a number (the empty answer
// included) shows the incomplete-data warning and gives no value. Callers end their
// handler on no value and leave their boxes as they were.
std::optional<double> askNumber(const QString& prompt, const QString& title,
                                const QString& proposed, std::optional<int> xTwips = std::nullopt,
                                bool beepFirst = false);

// The same prompt for callers that also show the answer as it was typed.
struct NumberAnswer {
    double value = 0;
    QString text;
};
std::optional<NumberAnswer> askNumberWithText(const QString& prompt, const QString& title,
                                              const QString& proposed,
                                              std::optional<int> xTwips = std::nullopt,
                                              bool beepFirst = false);

}  // namespace platform
