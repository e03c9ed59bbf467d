// The tooth thickness window: its design, the span number options and the
// runout switch, the worked examples box by box, the completeness check, the
// prompts' answers, and inputs that the arithmetic cannot use.
#include "geometry/forms/Formzxk.h"
#include "form_test.h"
#include "platform/captionfit.h"

#include <QApplication>

#include <map>

using namespace platform;
using namespace testing_support;

namespace {

Box pinPrompt(const QString& proposed) {
    return input(QStringLiteral("请输入量棒直径："), QStringLiteral("选用量棒"), proposed, 4000);
}
Box runoutPrompt() { return input(QStringLiteral("请输入齿圈径跳Fr:"), QStringLiteral("Fr"), QStringLiteral("0.056"), 2); }

QColor windowColour() { return QApplication::palette().color(QPalette::Base); }
const QColor kOrange(0xFF, 0x80, 0x00);

class FormzxkTest : public WindowTest<Formzxk> {
protected:
    // Example A's gear unless given otherwise.
    void inputs(const QString& z = "20", const QString& mn = "2", const QString& an = "20",
                const QString& beta = "0", const QString& sn = "3.1415926", const QString& esns = "-0.05",
                const QString& esni = "-0.1") {
        type(w->Text1, z);
        type(w->Text2, mn);
        type(w->Text3, an);
        type(w->Text4, beta);
        type(w->Text5, sn);
        type(w->Text6, esns);
        type(w->Text7, esni);
    }
    // The result boxes in the order the calculation writes them.
    std::vector<QLineEdit*> resultBoxes() const {
        return {w->Text14, w->Text8, w->Text9, w->Text10, w->Text11, w->Text12, w->Text13, w->Text15};
    }
};

// ---- Design -----------------------------------------------------------------

TEST_F(FormzxkTest, OpensWithItsDesign) {
    ASSERT_TRUE(w->isLoaded());
    EXPECT_EQ(w->window()->windowTitle(), QStringLiteral("已知齿厚求公法线，跨棒距"));
    EXPECT_EQ(w->Frame1->title(), QStringLiteral("参数"));
    EXPECT_EQ(w->Frame2->title(), QStringLiteral("结果"));
    EXPECT_EQ(w->Frame3->title(), QStringLiteral("跨齿数"));
    EXPECT_EQ(w->Command1->text(), QStringLiteral("计算按钮"));
    EXPECT_EQ(w->Command2->text(), QStringLiteral("OK"));
    EXPECT_EQ(w->Option1->text(), QStringLiteral("考虑径跳公差Fr"));
    EXPECT_EQ(w->Option2->text(), QStringLiteral("计算跨齿数"));
    EXPECT_EQ(w->Option3->text(), QStringLiteral("自选跨齿数"));

    const std::pair<QLineEdit*, const char*> rows[] = {
        {w->Text1, "齿数："},       {w->Text2, "模数："},       {w->Text3, "压力角："},
        {w->Text4, "螺旋角："},     {w->Text5, "法面齿厚："},   {w->Text6, "齿厚上偏差："},
        {w->Text7, "齿厚下偏差："}, {w->Text14, "跨齿数："},    {w->Text8, "公法线长："},
        {w->Text9, "上偏差："},     {w->Text10, "下偏差："},    {w->Text11, "跨棒距："},
        {w->Text15, "量棒直径:"},   {w->Text12, "上偏差："},    {w->Text13, "下偏差："},
    };
    for (const auto& [box, caption] : rows) {
        SCOPED_TRACE(box->objectName().toStdString());
        QLabel* label = nullptr;
        for (QLabel* l : box->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (l->text() == QString::fromUtf8(caption) &&
                std::abs(l->geometry().center().y() - box->geometry().center().y()) < 8 &&
                l->geometry().right() < box->geometry().left() &&
                l->geometry().right() > box->geometry().left() - 20)
                label = l;
        EXPECT_NE(label, nullptr);
        EXPECT_EQ(box->text(), QString());
    }
    EXPECT_EQ(w->Text1->parentWidget(), w->Frame1.data());
    EXPECT_EQ(w->Text14->parentWidget(), w->Frame2.data());
    EXPECT_EQ(w->Option2->parentWidget(), w->Frame3.data());

    EXPECT_FALSE(w->Option1->isChecked());
    EXPECT_TRUE(w->Option2->isChecked());
    EXPECT_FALSE(w->Option3->isChecked());
    EXPECT_EQ(w->Option1->palette().color(QPalette::Window), QColor(0xFF, 0xC0, 0xC0));
    EXPECT_EQ(w->Text14->palette().color(QPalette::Base), windowColour());
    EXPECT_EQ(clippedCaptions(w->window()), QStringList());
}

TEST_F(FormzxkTest, TabOrderRunsFromTheButtonsThroughTheBoxes) {
    const QStringList order = {"Command1", "Command2", "Text1",  "Text2",  "Text3",  "Text4",  "Text5",
                               "Text6",    "Text7",    "Text8",  "Text9",  "Text10", "Text11", "Text12",
                               "Text13",   "Text14",   "Option1", "Text15", "Option2", "Option3"};
    QStringList chain;
    QWidget* at = w->Command1;
    for (int i = 0; i < 200 && chain.size() < order.size(); ++i, at = at->nextInFocusChain())
        if (order.contains(at->objectName()) && !chain.contains(at->objectName())) chain << at->objectName();
    EXPECT_EQ(chain, order);
}

TEST_F(FormzxkTest, SpanNumberOptionsColourTheSpanNumberBox) {
    click(w->Option3);
    EXPECT_TRUE(w->Option3->isChecked());
    EXPECT_FALSE(w->Option2->isChecked());
    EXPECT_EQ(w->Text14->palette().color(QPalette::Base), kOrange);
    click(w->Option2);
    EXPECT_FALSE(w->Option3->isChecked());
    EXPECT_EQ(w->Text14->palette().color(QPalette::Base), windowColour());
    // A calculation with a typed span number gives the box its window colour back.
    click(w->Option3);
    inputs();
    type(w->Text14, QStringLiteral("2"));
    dialogs.answer(QStringLiteral("3.464"));
    click(w->Command1);
    EXPECT_TRUE(w->Option3->isChecked());
    EXPECT_EQ(w->Text14->palette().color(QPalette::Base), windowColour());
    EXPECT_EQ(w->Text8->text(), QStringLiteral("9.417"));
}

TEST_F(FormzxkTest, RunoutSwitchStaysSetUntilTheWindowIsUnloaded) {
    click(w->Option1);
    click(w->Option1);
    EXPECT_TRUE(w->Option1->isChecked());
    click(w->Option3);
    click(w->Option2);
    EXPECT_TRUE(w->Option1->isChecked());
    // Every calculation asks for Fr.
    inputs();
    for (int i = 0; i < 2; ++i) {
        dialogs.clear();
        click(w->Command1);
        EXPECT_EQ(dialogs.transcript.front(), runoutPrompt());
    }
    click(w->Command2);
    EXPECT_FALSE(w->isLoaded());
    show<Formzxk>();
    EXPECT_FALSE(w->Option1->isChecked());
    EXPECT_TRUE(w->Option2->isChecked());
    EXPECT_EQ(w->Text1->text(), QString());
}

// ---- Worked examples -----------------------------------------------------------

TEST_F(FormzxkTest, WorkedExamplesBoxByBox) {
    struct Case {
        const char* name;
        bool runout;
        std::map<QString, QString> expected;
        std::vector<Box> boxes;
    };
    const Case cases[] = {
        // Raw span number 2.7222: 2.722, 2.72, 2.7, cut to 2.
        {"A_fromToothThickness", false,
         {{"Text14", "2"}, {"Text8", "9.417"}, {"Text9", "-0.047"}, {"Text10", "-0.094"},
          {"Text11", "44.807"}, {"Text12", "-0.114"}, {"Text13", "-0.229"}, {"Text15", "3.464"}},
         {pinPrompt(QStringLiteral("3.464"))}},
        {"B_withRunout", true,
         {{"Text14", "2"}, {"Text8", "9.417"}, {"Text9", "-0.061"}, {"Text10", "-0.08"},
          {"Text11", "44.807"}, {"Text12", "-0.147"}, {"Text13", "-0.195"}, {"Text15", "3.464"}},
         {runoutPrompt(), pinPrompt(QStringLiteral("3.464"))}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.runout) click(w->Option1);
        inputs();
        dialogs.clear();
        if (c.runout) dialogs.answer(QStringLiteral("0.056"));
        dialogs.answer(QStringLiteral("3.464"));
        click(w->Command1);
        EXPECT_EQ(boxTexts(resultBoxes()), c.expected);
        EXPECT_EQ(dialogs.transcript, c.boxes);
    }
}

TEST_F(FormzxkTest, AnswersReadAsTheirLeadingNumber) {
    // Fr "0.056 mm" is 0.056; a cancelled Fr is 0 (no runout allowance left:
    // the deviations come from the tooth thickness deviations times cos(an)).
    click(w->Option1);
    inputs();
    dialogs.answer(QStringLiteral("0.056 mm"));
    dialogs.answer(QStringLiteral("3.464abc"));
    click(w->Command1);
    EXPECT_EQ(w->Text9->text(), QStringLiteral("-0.061"));
    EXPECT_EQ(w->Text13->text(), QStringLiteral("-0.195"));
    EXPECT_EQ(w->Text15->text(), QStringLiteral("3.464"));

    dialogs.cancel();
    dialogs.answer(QStringLiteral("3.464"));
    click(w->Command1);
    EXPECT_EQ(w->Text9->text(), QStringLiteral("-0.047"));
    EXPECT_EQ(w->Text10->text(), QStringLiteral("-0.094"));
}

TEST_F(FormzxkTest, ProposedPinFollowsTheModule) {
    inputs("20", "3", "20", "0", "4.712389", "-0.05", "-0.1");
    dialogs.cancel();
    click(w->Command1);
    EXPECT_EQ(dialogs.transcript, std::vector<Box>{pinPrompt(QStringLiteral("5.196"))});
}

TEST_F(FormzxkTest, SpanNumberIsTheCascadeCutToItsWholePart) {
    // Spur gears with x = 0: the raw span number is 0.5 + z / 9.
    const std::pair<const char*, const char*> cases[] = {
        {"20", "2"},       // 2.7222 -> 2.722 -> 2.72 -> 2.7, cut to 2
        {"22", "2"},       // 2.9444 -> 2.944 -> 2.94 -> 2.9
        {"22.0041", "3"},  // 2.9449 -> 2.945 -> 2.95 -> 3.0
        {"26.5", "3"},     // 3.4444: no half added
    };
    for (const auto& [z, k] : cases) {
        SCOPED_TRACE(z);
        inputs(z, "2", "20", "0", "3.1415926", "0", "0");
        dialogs.answer(QStringLiteral("3.464"));
        click(w->Command1);
        EXPECT_EQ(w->Text14->text(), QString::fromUtf8(k));
    }
}

// ---- Completeness check --------------------------------------------------------

TEST_F(FormzxkTest, AnEmptyInputShowsTheWarningAndNothingChanges) {
    const std::vector<QLineEdit*> boxes = {w->Text1, w->Text2, w->Text3, w->Text4,
                                           w->Text5, w->Text6, w->Text7};
    for (QLineEdit* empty : boxes) {
        SCOPED_TRACE(empty->objectName().toStdString());
        inputs();
        type(empty, QString());
        markBoxes(resultBoxes());
        dialogs.clear();
        click(w->Command1);
        EXPECT_EQ(dialogs.transcript, incompleteDataBoxes());
        EXPECT_EQ(writtenBoxes(resultBoxes()), QStringList());
    }
}

TEST_F(FormzxkTest, BlanksCountAsFilledAndReadZero) {
    // A helix angle of blanks is 0; an empty span number box is no input.
    inputs("20", "2", "20", "   ");
    type(w->Text14, QString());
    dialogs.answer(QStringLiteral("3.464"));
    click(w->Command1);
    EXPECT_EQ(w->Text8->text(), QStringLiteral("9.417"));
    EXPECT_EQ(w->Text11->text(), QStringLiteral("44.807"));
    // Blank deviations are no deviation.
    inputs("20", "2", "20", "0", "3.1415926", " ", " ");
    dialogs.answer(QStringLiteral("3.464"));
    click(w->Command1);
    EXPECT_EQ(w->Text9->text(), QStringLiteral("0"));
    EXPECT_EQ(w->Text13->text(), QStringLiteral("0"));
}

// ---- Span number typed by the user ----------------------------------------------

TEST_F(FormzxkTest, TypedSpanNumbersAreUsedAsTheyReadWithoutNotice) {
    const struct {
        const char* typed;
        const char* shown;
        const char* wk;
    } cases[] = {
        {"", "0", "-2.392"},
        {"3.5", "3.5", "18.273"},
        {"3.0", "3", "15.321"},
        {" 3 teeth", "3", "15.321"},
    };
    click(w->Option3);
    inputs();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        type(w->Text14, QString::fromUtf8(c.typed));
        dialogs.clear();
        dialogs.answer(QStringLiteral("3.464"));
        click(w->Command1);
        EXPECT_EQ(w->Text14->text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(w->Text8->text(), QString::fromUtf8(c.wk));
        EXPECT_EQ(w->Text9->text(), QStringLiteral("-0.047"));
        EXPECT_EQ(w->Text10->text(), QStringLiteral("-0.094"));
        EXPECT_EQ(w->Text11->text(), QStringLiteral("44.807"));
        EXPECT_EQ(dialogs.transcript, std::vector<Box>{pinPrompt(QStringLiteral("3.464"))});
    }
}

// ---- Angle texts ----------------------------------------------------------------

TEST_F(FormzxkTest, AngleTextsReadAsDecimalDegrees) {
    const std::pair<const char*, const char*> same[] = {
        {"20d30'", "20.5"},    // an angle text with a lower-case d
        {"20D30", "20"},       // a capital D reads the leading number
        {"19d60'", "20"},
    };
    for (const auto& [text, degrees] : same) {
        SCOPED_TRACE(text);
        inputs("20", "2", degrees, "15");
        dialogs.answer(QStringLiteral("3.464"));
        click(w->Command1);
        const auto byDegrees = boxTexts(resultBoxes());
        type(w->Text3, QString::fromUtf8(text));
        type(w->Text4, QStringLiteral("15d"));
        dialogs.answer(QStringLiteral("3.464"));
        click(w->Command1);
        EXPECT_EQ(boxTexts(resultBoxes()), byDegrees);
    }
}

// ---- The pin prompt -------------------------------------------------------------

TEST_F(FormzxkTest, NoPinEndsQuietlyAfterTheBaseTangentLength) {
    const std::optional<QString> answers[] = {std::nullopt, QString(), QStringLiteral("0"), QStringLiteral("pin")};
    inputs();
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.value_or(QStringLiteral("<Cancel>")).toStdString());
        markBoxes(resultBoxes());
        dialogs.clear();
        dialogs.answer(answer);
        click(w->Command1);
        EXPECT_EQ(dialogs.transcript, std::vector<Box>{pinPrompt(QStringLiteral("3.464"))});
        EXPECT_EQ(writtenBoxes(resultBoxes()), QStringList({"Text14", "Text8", "Text9", "Text10"}));
        EXPECT_EQ(w->Text10->text(), QStringLiteral("-0.094"));
    }
}

// With the runout switch set a pin of 0 is taken as answered; on this small gear
// no pin angle exists for it, so the calculation reports the fault.
TEST_F(FormzxkTest, PinOfZeroWithRunoutReachesTheSolverAndIsReported) {
    click(w->Option1);
    inputs();
    markBoxes(resultBoxes());
    dialogs.answer(QStringLiteral("0.056"));
    dialogs.cancel();
    click(w->Command1);
    EXPECT_EQ(dialogs.transcript,
              concat({runoutPrompt(), pinPrompt(QStringLiteral("3.464"))}, faultReportBoxes()));
    EXPECT_EQ(writtenBoxes(resultBoxes()), QStringList({"Text14", "Text8", "Text9", "Text10"}));
}

TEST_F(FormzxkTest, PinOfZeroWithRunoutOnALargeGearIsMeasured) {
    // Large enough for tan t - t = inv(aM) to keep a positive root without a pin.
    click(w->Option1);
    inputs("200", "2", "20", "0", "3.1415926");
    dialogs.answer(QStringLiteral("0.056"));
    dialogs.answer(QStringLiteral("0"));
    click(w->Command1);
    EXPECT_EQ(dialogs.messages(), std::vector<Box>{});
    EXPECT_EQ(w->Text15->text(), QStringLiteral("0"));
    EXPECT_FALSE(w->Text11->text().isEmpty());
}

// A pin too small for the gear sinks below the point where the involute of the
// pin-centre angle is 0: no pressure angle between 0 and 90 degrees exists. The
// single-precision steps used to settle on a negative angle (a pin of 2.1 on
// the worked example showed 41.24 with deviations of +0.165 and +0.322, as if
// thinner teeth measured larger) or jump onto another branch of tan t (z 11 with
// a pin of 1.2 gave 162.041). Every such pin gets the fault report.
TEST_F(FormzxkTest, PinTooSmallForTheGearIsReported) {
    const std::pair<const char*, const char*> cases[] = {{"11", "1.2"}, {"5", "2.8"}, {"36", "1"},  {"20", "2.2"},
                                                         {"20", "2.1"}, {"20", "1.8"}, {"20", "1.5"}, {"20", "1"}};
    for (const auto& [z, pin] : cases) {
        SCOPED_TRACE(testing::Message() << "z " << z << " pin " << pin);
        inputs(z);
        markBoxes(resultBoxes());
        dialogs.clear();
        dialogs.answer(QString::fromUtf8(pin));
        click(w->Command1);
        EXPECT_EQ(dialogs.transcript, concat({pinPrompt(QStringLiteral("3.464"))}, faultReportBoxes()));
        EXPECT_EQ(writtenBoxes(resultBoxes()), QStringList({"Text14", "Text8", "Text9", "Text10"}));
    }
}

// ---- Inputs the arithmetic cannot use -------------------------------------------

TEST_F(FormzxkTest, ValuesThatCannotBeComputedAreReported) {
    struct Case {
        const char* name;
        const char *z, *mn, *an, *beta;
        bool typedSpan;  // Option3 with Text14 "3.0", which a written span number turns into "3"
        const char* proposed;  // the pin prompt comes before the fault
        QStringList written;
        const char* sn = "3.1415926";
    };
    const Case cases[] = {
        {"z0", "0", "2", "20", "0", false, nullptr, {}},
        // z 0 with a typed span number: up to the pins.
        {"z0_typedSpan", "0", "2", "20", "0", true, "3.464", {"Text14", "Text8", "Text9", "Text10"}},
        {"mn0", "20", "0", "20", "0", false, nullptr, {}},
        // The profile shift of the tooth thickness divides by mn and by tan(an):
        // the calculation stops there, before the typed span number is written back.
        {"mn0_typedSpan", "20", "0", "20", "0", true, nullptr, {}},
        {"pressureAngle0", "20", "2", "0", "0", false, nullptr, {}},
        {"pressureAngle0_typedSpan", "20", "2", "0", "0", true, nullptr, {}},
        {"hugeTeeth", "1e999", "2", "20", "0", false, nullptr, {}},
        {"hugeHelixAngle", "20", "2", "20", "1e999", false, nullptr, {}},
        // No cylindrical gear has a helix angle of 90 degrees (or an odd
        // multiple): the short pi leaves cos(90 degrees) a tiny number, which
        // showed a span number of 2025289942 and a base tangent length of
        // 12468419005.328.
        {"helix90", "20", "2", "20", "90", false, nullptr, {}},
        {"helix90AngleText", "20", "2", "20", "90d", false, nullptr, {}},
        {"helixMinus90", "20", "2", "20", "-90", false, nullptr, {}},
        {"helix270", "20", "2", "20", "270", false, nullptr, {}},
        // A pressure angle of 90 degrees: its cosine is 0 as well.
        {"pressureAngle90", "20", "2", "90", "0", false, nullptr, {}},
        {"pressureAngle270_typedSpan", "20", "2", "270", "0", true, nullptr, {}},
        // No measuring circle: z 0 with a shift, or a shift that swallows the
        // teeth (z' + 2x < 0), would give a span number for no angle.
        {"z0_shifted", "0", "2", "20", "0", false, nullptr, {}, "3.5"},
        {"toothThicknessSwallowsTeeth", "20", "2", "20", "0", false, nullptr, {}, "-40"},
        // A typed span number goes on to the pins, where z 0 stops.
        {"z0_shifted_typedSpan", "0", "2", "20", "0", true, "3.464", {"Text14", "Text8", "Text9", "Text10"},
         "3.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        (c.typedSpan ? w->Option3 : w->Option2)->click();
        inputs(c.z, c.mn, c.an, c.beta, c.sn);
        markBoxes(resultBoxes());
        if (c.typedSpan) type(w->Text14, QStringLiteral("3.0"));
        dialogs.clear();
        dialogs.forgetAnswers();
        if (c.proposed) dialogs.answer(QString::fromUtf8(c.proposed));
        click(w->Command1);
        std::vector<Box> expected;
        if (c.proposed) expected.push_back(pinPrompt(QString::fromUtf8(c.proposed)));
        EXPECT_EQ(dialogs.transcript, concat(expected, faultReportBoxes()));
        QStringList written = writtenBoxes(resultBoxes());
        if (c.typedSpan) {
            // The typed text replaced the marker: whether the span number was
            // written back shows in its text.
            EXPECT_EQ(w->Text14->text(), c.written.contains("Text14") ? QStringLiteral("3") : QStringLiteral("3.0"));
            if (!c.written.contains("Text14")) written.removeAll("Text14");
        }
        EXPECT_EQ(written, c.written);
        EXPECT_EQ(boxesShowingNanOrInf(resultBoxes()), QStringList());
    }
}

}  // namespace
