// Every calculation window against input that no engineer means to type: empty
// boxes, letters, 0, negative and huge numbers, numbers beyond the double range,
// and every kind of prompt answer (Cancel, empty, letters, 0, negative, huge).
// Whatever a window makes of it, it must come back (no crash, no hang) and no
// box may ever show "nan" or "inf".
#include "form_test.h"
#include "platform/form.h"
#include "shell/formcatalog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <random>
#include <set>

using namespace platform;
using namespace testing_support;

namespace {

// The windows that calculate something from typed values.
const std::set<std::string> kCalculationWindows = {
    "vykISO",   "vykclcx1", "vykckjbbc", "vykjxbc",    "vykcljs",    "vykcljsgb", "vykGB10095",
    "Formkxz",  "Formxzk",  "Formzxk",   "vykclch",    "vykhczcljs", "vykjs",     "vykinva",
    "vykjdchd", "vykzkxhjjs", "vyklwjbcc",
};

const QString kBadValues[] = {QString(),           QStringLiteral("abc"),   QStringLiteral("0"),
                              QStringLiteral("-1"), QStringLiteral("1e308"), QStringLiteral("-1e308"),
                              QStringLiteral("1e400"), QStringLiteral("90d")};
const std::optional<QString> kAnswers[] = {std::nullopt,           QString(),
                                           QStringLiteral("abc"),  QStringLiteral("0"),
                                           QStringLiteral("-1"),   QStringLiteral("1e308"),
                                           QStringLiteral("1e400"), QStringLiteral("3.464")};

// Values a gear, spline or thread box might hold, and a few it should not.
const QString kMixValues[] = {
    QStringLiteral("0"),    QStringLiteral("1"),      QStringLiteral("2"),     QStringLiteral("3"),
    QStringLiteral("7"),    QStringLiteral("8"),      QStringLiteral("12"),    QStringLiteral("17"),
    QStringLiteral("20"),   QStringLiteral("24"),     QStringLiteral("40"),    QStringLiteral("60"),
    QStringLiteral("61"),   QStringLiteral("200"),    QStringLiteral("0.5"),   QStringLiteral("2.0"),
    QStringLiteral("15"),   QStringLiteral("20d"),    QStringLiteral("15d30'"), QStringLiteral("-0.05"),
    QStringLiteral("-0.1"), QStringLiteral("0.3"),    QStringLiteral("-0.5"),  QStringLiteral("1.25"),
    QStringLiteral("0.25"), QStringLiteral("F"),      QStringLiteral("L"),     QStringLiteral("h"),
    QStringLiteral("IT10"), QStringLiteral("7"),      QStringLiteral("30"),    QStringLiteral("45"),
    QStringLiteral("3.464"), QString(),               QStringLiteral("abc"),   QStringLiteral("1e308"),
    QStringLiteral("89.9"), QStringLiteral("90"),     QStringLiteral("-20"),   QStringLiteral("0.001"),
};

struct Controls {
    std::vector<QWidget*> inputs;  // text boxes and lists with a text
    std::vector<QRadioButton*> options;
    std::vector<QAbstractButton*> buttons;  // every push button but OK
};

Controls controlsOf(QWidget* window) {
    Controls c;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty()) continue;
        if (qobject_cast<QLineEdit*>(w) && !qobject_cast<QComboBox*>(w->parentWidget())) c.inputs.push_back(w);
        else if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->isEditable()) c.inputs.push_back(w);
        else if (auto* option = qobject_cast<QRadioButton*>(w)) c.options.push_back(option);
        else if (auto* button = qobject_cast<QPushButton*>(w); button && button->text() != QStringLiteral("OK"))
            c.buttons.push_back(button);
    }
    return c;
}

QStringList shownNotANumber(QWidget* window) {
    QStringList bad;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        QString text;
        if (auto* box = qobject_cast<QLineEdit*>(w)) text = box->text();
        else if (auto* combo = qobject_cast<QComboBox*>(w)) text = combo->currentText();
        else continue;
        if (text.contains(QStringLiteral("nan"), Qt::CaseInsensitive) ||
            text.contains(QStringLiteral("inf"), Qt::CaseInsensitive))
            bad << w->objectName() + QStringLiteral("=") + text;
    }
    return bad;
}

class BadInput : public FormTest, public ::testing::WithParamInterface<std::string> {
protected:
    Form& open() {
        for (const auto& e : shell::allForms())
            if (GetParam() == e.name) {
                e.instance().Show();
                return e.instance();
            }
        ADD_FAILURE() << "no window " << GetParam();
        return shell::allForms().front().instance();
    }

    // Every prompt of the coming clicks gets this answer.
    void answerEveryPrompt(const std::optional<QString>& answer) {
        dialogs.forgetAnswers();
        dialogs.clear();
        for (int i = 0; i < 12; ++i) dialogs.answer(answer);
    }

    void pressEveryButton(QWidget* window, const Controls& c, const std::string& what) {
        for (QAbstractButton* b : c.buttons) {
            if (!b->isVisible() || !b->isEnabled()) continue;
            click(b);
            const QStringList bad = shownNotANumber(window);
            EXPECT_TRUE(bad.isEmpty()) << GetParam() << " " << what << " " << b->objectName().toStdString()
                                       << ": " << bad.join(QStringLiteral(", ")).toStdString();
        }
    }
};

TEST_P(BadInput, EveryBoxEveryValueEveryAnswer) {
    Form& form = open();
    ASSERT_TRUE(form.isLoaded());
    QWidget* window = form.window();
    const Controls c = controlsOf(window);
    // The window as it opens, then after each of its option buttons in turn.
    for (size_t state = 0; state <= c.options.size(); ++state) {
        if (state > 0 && c.options[state - 1]->isVisible()) click(c.options[state - 1]);
        // All boxes the same bad value, with every kind of prompt answer.
        for (const QString& v : kBadValues)
            for (const auto& answer : kAnswers) {
                for (QWidget* in : c.inputs) type(in, v);
                answerEveryPrompt(answer);
                pressEveryButton(window, c, "all " + v.toStdString() + " answer " + answer.value_or("<cancel>").toStdString());
            }
        // Ordinary numbers with one bad box, the answers taken in turn.
        int turn = 0;
        for (size_t i = 0; i < c.inputs.size(); ++i)
            for (const QString& v : kBadValues) {
                for (QWidget* in : c.inputs) type(in, QStringLiteral("20"));
                type(c.inputs[i], v);
                answerEveryPrompt(kAnswers[turn++ % std::size(kAnswers)]);
                pressEveryButton(window, c,
                                 c.inputs[i]->objectName().toStdString() + "=" + v.toStdString());
            }
        // Mixtures of ordinary and odd values, drawn with a fixed seed so that a
        // failure repeats.
        std::mt19937 draw(static_cast<unsigned>(state) * 7919u + 17u);
        for (int run = 0; run < 300; ++run) {
            std::string what = "mix";
            for (QWidget* in : c.inputs) {
                const QString v = kMixValues[draw() % std::size(kMixValues)];
                type(in, v);
                what += " " + in->objectName().toStdString() + "=" + v.toStdString();
            }
            answerEveryPrompt(kAnswers[draw() % std::size(kAnswers)]);
            pressEveryButton(window, c, what);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Every, BadInput, ::testing::ValuesIn([] {
                             std::vector<std::string> names;
                             for (const auto& e : shell::allForms())
                                 if (kCalculationWindows.count(e.name)) names.emplace_back(e.name);
                             return names;
                         }()),
                         [](const auto& info) { return info.param; });

TEST(BadInputWindows, EveryCalculationWindowIsInTheCatalogue) {
    std::set<std::string> names;
    for (const auto& e : shell::allForms()) names.insert(e.name);
    for (const std::string& w : kCalculationWindows) EXPECT_TRUE(names.count(w)) << w;
}

}  // namespace
