/*
 * Builds expected transcript entries and implements the test doubles. ScriptedDialogs registers
 * itself as the dialog service, records each message, input and beep as a Box, and answers input
 * boxes from a queue of scripted answers. FakeLauncher and FakePrinter register the same way and
 * only record calls. Each constructor installs its object and each destructor installs nullptr, so
 * destroying any one of them leaves no service of that kind in place.
 */
#include "scripted_dialogs.h"

#include <ostream>

namespace testing_support {

// A default Box is the beep entry because Kind defaults to Beep and every text is empty.
Box beep() { return Box{}; }

Box message(const QString& text, const QString& title, platform::Icon icon) {
    return Box{.kind = Box::Kind::Message, .text = text, .title = title, .icon = icon};
}

Box input(const QString& prompt, const QString& title, const QString& proposed, std::optional<int> xTwips) {
    return Box{.kind = Box::Kind::Input, .text = prompt, .title = title, .proposed = proposed,
               .xTwips = xTwips};
}

std::vector<Box> faultReportBoxes() {
    return {beep(), message(QStringLiteral("输入数据有误，无法计算"), QStringLiteral("警告"), platform::Icon::Critical)};
}

std::vector<Box> incompleteDataBoxes() {
    return {beep(), message(QStringLiteral("数据不全"), QStringLiteral("警告！"), platform::Icon::Exclamation)};
}

// first is taken by value, so the caller's vector is left unchanged.
std::vector<Box> concat(std::vector<Box> first, const std::vector<Box>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

ScriptedDialogs::ScriptedDialogs() { platform::setDialogs(this); }
ScriptedDialogs::~ScriptedDialogs() { platform::setDialogs(nullptr); }

void ScriptedDialogs::answer(const std::optional<QString>& text) { answers_.push_back(text); }

std::vector<Box> ScriptedDialogs::messages() const {
    std::vector<Box> out;
    for (const Box& b : transcript)
        if (b.kind == Box::Kind::Message) out.push_back(b);
    return out;
}

void ScriptedDialogs::messageBox(const QString& text, const QString& title, platform::Icon icon) {
    transcript.push_back(message(text, title, icon));
}

platform::InputAnswer ScriptedDialogs::inputBox(const QString& prompt, const QString& title,
                                                const QString& proposed, std::optional<int> xTwips) {
    // The box is recorded before an answer is chosen, so unanswered and cancelled inputs still
    // appear in the transcript.
    transcript.push_back(input(prompt, title, proposed, xTwips));
    // An empty queue gives a default InputAnswer and is counted in unansweredInputs.
    if (answers_.empty()) {
        ++unansweredInputs;
        return {};
    }
    const std::optional<QString> a = answers_.front();
    answers_.pop_front();
    // A scripted nullopt is consumed like any other entry and also gives the default answer.
    if (!a) return {};
    return platform::InputAnswer{.accepted = true, .text = *a};
}

void ScriptedDialogs::beep() { transcript.push_back(testing_support::beep()); }

FakeLauncher::FakeLauncher() { platform::setProgramLauncher(this); }
FakeLauncher::~FakeLauncher() { platform::setProgramLauncher(nullptr); }
double FakeLauncher::start(const QString& path) {
    started.push_back(path);
    // Each successful start gets a distinct nonzero number: the first gives 1001 and the second
    // 1002. A failing launcher still records the path but returns 0.
    return succeed ? 1000.0 + static_cast<double>(started.size()) : 0.0;
}

FakePrinter::FakePrinter() { platform::setWindowPrinter(this); }
FakePrinter::~FakePrinter() { platform::setWindowPrinter(nullptr); }
bool FakePrinter::print(QWidget*) {
    ++printed;
    return succeed;
}

}  // namespace testing_support

std::ostream& operator<<(std::ostream& os, const testing_support::Box& box) {
    using K = testing_support::Box::Kind;
    // Messages print their icon as its enum number. Inputs leave out xTwips, so two inputs that
    // differ only there print alike but compare unequal.
    switch (box.kind) {
    case K::Beep: return os << "Beep";
    case K::Message:
        return os << "Message{\"" << box.text.toStdString() << "\", \"" << box.title.toStdString()
                  << "\", icon " << static_cast<int>(box.icon) << "}";
    case K::Input:
        return os << "Input{\"" << box.text.toStdString() << "\", \"" << box.title.toStdString()
                  << "\", \"" << box.proposed.toStdString() << "\"}";
    }
    return os;
}
