// A dialog service for tests: answers input boxes from a script, in order, and
// records every box in a transcript. Nothing ever blocks.
#pragma once

#include "platform/dialogs.h"
#include "platform/outside.h"

#include <QString>
#include <deque>
#include <optional>
#include <ostream>
#include <vector>

// Readable test failures for texts.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace testing_support {

struct Box {
    enum class Kind { Beep, Message, Input } kind = Kind::Beep;
    QString text;   // message text, or input prompt
    QString title;  // as passed by the program (empty: the program's title)
    platform::Icon icon = platform::Icon::None;
    QString proposed;           // input box default
    std::optional<int> xTwips;  // input box position

    bool operator==(const Box&) const = default;
};

inline void PrintTo(const Box& b, std::ostream* os) {
    static const char* const kinds[] = {"beep", "message", "input"};
    *os << kinds[static_cast<int>(b.kind)];
    if (b.kind != Box::Kind::Beep) *os << " \"" << b.text.toStdString() << "\" / \"" << b.title.toStdString() << '"';
    if (b.kind == Box::Kind::Input) *os << " proposing \"" << b.proposed.toStdString() << '"';
}

// Transcript entries, for readable expectations.
Box beep();
Box message(const QString& text, const QString& title, platform::Icon icon);
Box input(const QString& prompt, const QString& title, const QString& proposed,
          std::optional<int> xTwips = std::nullopt);

// The fault report of a calculation that cannot go on: a beep, then
// "输入数据有误，无法计算".
std::vector<Box> faultReportBoxes();
// The warning of a calculation started with an empty input box: a beep, then
// "数据不全".
std::vector<Box> incompleteDataBoxes();
// One transcript followed by another.
std::vector<Box> concat(std::vector<Box> first, const std::vector<Box>& then);

class ScriptedDialogs : public platform::DialogService {
public:
    ScriptedDialogs();   // installs itself as the dialog service
    ~ScriptedDialogs() override;  // restores the real one

    // The answers of the coming input boxes, in order. std::nullopt is Cancel.
    void answer(const std::optional<QString>& text);
    void cancel() { answer(std::nullopt); }
    // Drops the answers not used yet.
    void forgetAnswers() { answers_.clear(); }

    std::vector<Box> transcript;
    int unansweredInputs = 0;  // input boxes shown with no scripted answer left (answered Cancel)

    void clear() { transcript.clear(); }
    // Only the message boxes, without beeps or inputs.
    std::vector<Box> messages() const;

    void messageBox(const QString& text, const QString& title, platform::Icon icon) override;
    platform::InputAnswer inputBox(const QString& prompt, const QString& title, const QString& proposed,
                                   std::optional<int> xTwips) override;
    void beep() override;

private:
    std::deque<std::optional<QString>> answers_;
};

// Fake outside world: records program starts and print requests.
class FakeLauncher : public platform::ProgramLauncher {
public:
    FakeLauncher();
    ~FakeLauncher() override;
    bool succeed = true;
    std::vector<QString> started;
    double start(const QString& path) override;
};

class FakePrinter : public platform::WindowPrinter {
public:
    FakePrinter();
    ~FakePrinter() override;
    bool succeed = true;
    int printed = 0;
    bool print(QWidget* window) override;
};

}  // namespace testing_support

std::ostream& operator<<(std::ostream& os, const testing_support::Box& box);
