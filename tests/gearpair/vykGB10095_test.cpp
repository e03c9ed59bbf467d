// The backlash and tooth thickness tolerance window: its design, the three
// worked gears box by box, the standard pin list, the own pin prompt's Cancel
// and non-number answers, and inputs that cannot be computed.
#include "gearpair/forms/vykGB10095.h"
#include "form_test.h"
#include "platform/captionfit.h"

#include <QApplication>

using namespace platform;
using namespace testing_support;

namespace {

// The pin prompt and title of this window, which differ from the pair windows' prompt.
const QString kPinPrompt = QStringLiteral("请输入自选的量棒直径：");
const QString kPinTitle = QStringLiteral("自选量棒直径");
// The text the window writes where it gives no value, as for an internal gear's base-tangent
// deviations.
const QString kNotGiven = QStringLiteral(" \\");

// The window's own pin prompt is a beep followed by the input box with the proposed diameter.
std::vector<Box> pinPrompt(const QString& proposed) {
    return {beep(), input(kPinPrompt, kPinTitle, proposed, 4000)};
}

// The inputs as typed, in the order z, mn, alphaN, beta, x, ai, grade.
struct Gear {
    const char* z;
    const char* mn;
    const char* alphaN;
    const char* beta;
    const char* x;
    const char* ai;
    const char* grade;
};

// The result boxes in the order the window lists them.
struct Results {
    // Field order matches resultBoxes(), so results() and each expected row line up.
    QString jbnmin, sn, esns, esni, k, wk, ebns, ebni, dp, m, eyns, eyni;
};

class VykGB10095 : public WindowTest<vykGB10095> {
protected:
    // The window's box numbers do not follow the field order, and this is the one place that maps
    // them. The grade is typed into the editable combo.
    void inputs(const Gear& g) {
        type(w->Text6, QString::fromUtf8(g.z));
        type(w->Text2, QString::fromUtf8(g.mn));
        type(w->Text5, QString::fromUtf8(g.alphaN));
        type(w->Text7, QString::fromUtf8(g.beta));
        type(w->Text11, QString::fromUtf8(g.x));
        type(w->Text1, QString::fromUtf8(g.ai));
        type(w->Combo1, QString::fromUtf8(g.grade));
    }

    // Jbnmin first, then thickness, its deviations, span number, Wk, its deviations, pin, M and
    // its deviations.
    std::vector<QLineEdit*> resultBoxes() const {
        return {w->Text3, w->Text12, w->Text4, w->Text8, w->Text16, w->Text13,
                w->Text9, w->Text10, w->Text14, w->Text15, w->Text17, w->Text18};
    }
    Results results() const {
        return {w->Text3->text(),  w->Text12->text(), w->Text4->text(),  w->Text8->text(),
                w->Text16->text(), w->Text13->text(), w->Text9->text(),  w->Text10->text(),
                w->Text14->text(), w->Text15->text(), w->Text17->text(), w->Text18->text()};
    }
};

// Comparing field by field lets a failure name the box that differs.
void expectResults(const Results& got, const Results& want) {
    EXPECT_EQ(got.jbnmin, want.jbnmin);
    EXPECT_EQ(got.sn, want.sn);
    EXPECT_EQ(got.esns, want.esns);
    EXPECT_EQ(got.esni, want.esni);
    EXPECT_EQ(got.k, want.k);
    EXPECT_EQ(got.wk, want.wk);
    EXPECT_EQ(got.ebns, want.ebns);
    EXPECT_EQ(got.ebni, want.ebni);
    EXPECT_EQ(got.dp, want.dp);
    EXPECT_EQ(got.m, want.m);
    EXPECT_EQ(got.eyns, want.eyns);
    EXPECT_EQ(got.eyni, want.eyni);
}

}  // namespace

// ---- Design -----------------------------------------------------------------

TEST_F(VykGB10095, OpensWithItsDesign) {
    // Checks the title, frames and every caption against the window's texts.
    ASSERT_TRUE(w->isLoaded());
    EXPECT_EQ(w->window()->windowTitle(), QStringLiteral("齿轮侧隙和齿厚公差（GB/10095-2002 idt ISO 1328:1997）"));
    EXPECT_EQ(w->Frame1->title(), QStringLiteral("提供数据"));
    EXPECT_EQ(w->Frame2->title(), QStringLiteral("输出结果"));
    const std::pair<QWidget*, const char*> captions[] = {
        {w->Option1, "外齿轮"},          {w->Option2, "内齿轮"},         {w->Label7, "齿数Z："},
        {w->Label2, "法向模数mn:"},      {w->Label5, "齿形角an："},      {w->Label8, "螺旋角β："},
        {w->Label12, "径向变位系数x："}, {w->Label1, "最小中心距ai："},  {w->Label6, "齿轮精度等级："},
        {w->Label17, "标准量棒直径："},  {w->Option3, "自选标准量"},     {w->Command1, "开始计算"},
        {w->Command2, "OK"},             {w->Label3, "最小侧隙jbnmin："}, {w->Label13, "分度圆弧齿厚："},
        {w->Label4, "上偏差Esns："},     {w->Label9, "下偏差Esni："},    {w->Label18, "跨齿数k："},
        {w->Label14, "公法线长Wk："},    {w->Label10, "上偏差Ebns："},   {w->Label11, "下偏差Ebni："},
        {w->Label15, "圆棒直径Dm："},    {w->Label16, "跨棒距Md："},     {w->Label19, "上偏差Eyns："},
        {w->Label20, "下偏差Eyni："},
    };
    for (const auto& [control, caption] : captions) {
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(textOf(control), QString::fromUtf8(caption));
    }
    QStringList grades;
    for (int i = 0; i < w->Combo1->count(); ++i) grades << w->Combo1->itemText(i);
    EXPECT_EQ(grades, QStringList({"4", "5", "6", "7", "8", "9", "10", "11", "12"}));
    QStringList pins;
    for (int i = 0; i < w->Combo2->count(); ++i) pins << w->Combo2->itemText(i);
    EXPECT_EQ(pins, QStringList({"2", "2.25", "2.5", "2.75", "3", "3.25", "3.5", "3.75", "4", "4.25", "4.5",
                                 "5", "5.25", "5.5", "6", "6.5", "7", "7.5", "8", "9", "10", "10.5", "11",
                                 "12", "14", "15", "16", "18", "20", "22", "25"}));
    // A new window has no grade, no pin and no gear kind chosen. The pin list is hidden, focus is
    // on the centre-distance box, and every result box is empty.
    EXPECT_EQ(w->Combo1->currentText(), QString());
    EXPECT_EQ(w->Combo2->currentText(), QString());
    EXPECT_FALSE(w->Option1->isChecked());
    EXPECT_FALSE(w->Option2->isChecked());
    EXPECT_FALSE(w->Option3->isChecked());
    EXPECT_FALSE(w->Label17->isVisible());
    EXPECT_FALSE(w->Combo2->isVisible());
    EXPECT_EQ(w->window()->focusWidget(), w->Text1.data());
    for (QLineEdit* box : resultBoxes()) EXPECT_EQ(box->text(), QString());
    // No caption may be cut off by its control's size.
    EXPECT_EQ(clippedCaptions(w->window()), QStringList());
}

// The standard-pin option cannot be cleared: clicking it again or choosing a gear kind leaves it
// checked and the list visible.
TEST_F(VykGB10095, StandardPinOptionShowsTheListForGood) {
    click(w->Option3);
    EXPECT_TRUE(w->Option3->isChecked());
    EXPECT_TRUE(w->Label17->isVisible());
    EXPECT_TRUE(w->Combo2->isVisible());
    click(w->Option3);
    EXPECT_TRUE(w->Option3->isChecked());
    click(w->Option1);
    EXPECT_TRUE(w->Option3->isChecked());
}

// ---- Worked gears -----------------------------------------------------------

TEST_F(VykGB10095, WorkedGearsBoxByBox) {
    struct Case {
        bool internal;
        Gear gear;
        const char* proposed;
        Results want;
    };
    // For the external cases, sn is pi * mn / 2 at x 0 (4.712 for mn 3). The internal gear gets
    // positive thickness deviations, and kNotGiven in both base-tangent deviation boxes.
    const Case cases[] = {
        {false, {"30", "3", "20", "0", "0", "150", "7"}, "5.117",
         {"0.15", "4.712", "-0.08", "-0.147", "4", "32.258", "-0.075", "-0.138", "5.117", "96.993", "-0.192",
          "-0.353"}},
        {false, {"25", "4", "20", "15", "0.3", "200", "8"}, "7.35",
         {"0.187", "7.157", "-0.099", "-0.185", "4", "43.697", "-0.093", "-0.174", "7.35", "116.347", "-0.208",
          "-0.388"}},
        {true, {"60", "3", "20", "0", "0", "150", "7"}, "4.969",
         {"0.15", "4.712", "0.08", "0.01", "7", "60.088", kNotGiven, kNotGiven, "4.969", "173.392", "-0.236",
          "-0.03"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gear.z);
        inputs(c.gear);
        // The gear kind is chosen before each run, because it changes the formulas and the boxes
        // written.
        click(c.internal ? static_cast<QWidget*>(w->Option2) : w->Option1);
        // Clearing the dialogs means each case's transcript holds only its own prompt.
        dialogs.clear();
        // Answering with the proposed diameter makes the pin the same as the one the window would
        // propose.
        dialogs.answer(QString::fromUtf8(c.proposed));
        click(w->Command1);
        EXPECT_EQ(dialogs.transcript, pinPrompt(QString::fromUtf8(c.proposed)));
        expectResults(results(), c.want);
    }
}

// Records the order in which boxes change text. External and internal gears write the same order,
// with Esns before the thickness itself and the span number before the base-tangent length.
TEST_F(VykGB10095, BoxesAreWrittenInOrder) {
    struct Case {
        QRadioButton* kind;
        QStringList order;
    };
    const Case cases[] = {
        {w->Option1, {"Text3", "Text4", "Text12", "Text16", "Text13", "Text14", "Text15", "Text8", "Text9",
                      "Text10", "Text17", "Text18"}},
        {w->Option2, {"Text3", "Text4", "Text12", "Text16", "Text13", "Text14", "Text15", "Text8", "Text9",
                      "Text10", "Text17", "Text18"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind->objectName().toStdString());
        click(c.kind);
        inputs({"30", "3", "20", "0", "0", "150", "7"});
        // Marking every box first makes each written box show a change, even when it already held
        // the same text.
        markBoxes(resultBoxes());
        QStringList order;
        std::vector<QMetaObject::Connection> links;
        for (QLineEdit* box : resultBoxes())
            links.push_back(
                QObject::connect(box, &QLineEdit::textChanged, [&order, box] { order << box->objectName(); }));
        dialogs.answer(QStringLiteral("5"));
        click(w->Command1);
        // The lambdas capture this iteration's `order`. Disconnecting before the next pass stops
        // later writes from reaching a list that no longer exists.
        for (const auto& link : links) QObject::disconnect(link);
        EXPECT_EQ(order, c.order);
    }
}

// Esns stays -0.08 in every row; only the three lower deviations depend on the changed input.
TEST_F(VykGB10095, OtherVectors) {
    // Each row changes one input of the first worked gear and names the boxes it expects.
    struct Case {
        const char* what;
        Gear gear;
        const char* esni;
        const char* ebni;
        const char* eyni;
    };
    // "20d" and "20d0'" read as 20 degrees, "0d" reads as 0, and "07" reads as grade 7, so these
    // rows repeat the first worked gear's figures.
    const Case cases[] = {
        {"angle text 20d", {"30", "3", "20d", "0", "0", "150", "7"}, "-0.147", "-0.138", "-0.353"},
        {"angle text 20d0'", {"30", "3", "20d0'", "0d", "0", "150", "7"}, "-0.147", "-0.138", "-0.353"},
        // Grades 10 and 12: no feed tolerance, only the runout (86 and 171 µm for d = 90).
        {"grade 10", {"30", "3", "20", "0", "0", "150", "10"}, "-0.142", "-0.134", "-0.343"},
        {"grade 12", {"30", "3", "20", "0", "0", "150", "12"}, "-0.204", "-0.192", "-0.491"},
        // No grade: neither tolerance, the lower deviation is the upper one.
        {"empty grade", {"30", "3", "20", "0", "0", "150", ""}, "-0.08", "-0.075", "-0.192"},
        {"typed 07", {"30", "3", "20", "0", "0", "150", "07"}, "-0.147", "-0.138", "-0.353"},
    };
    click(w->Option1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        inputs(c.gear);
        dialogs.answer(QStringLiteral("5.117"));
        click(w->Command1);
        EXPECT_EQ(w->Text4->text(), QStringLiteral("-0.08"));
        EXPECT_EQ(w->Text8->text(), QString::fromUtf8(c.esni));
        EXPECT_EQ(w->Text10->text(), QString::fromUtf8(c.ebni));
        EXPECT_EQ(w->Text18->text(), QString::fromUtf8(c.eyni));
    }
}

// 20.5 degrees typed as a decimal and as 20d30' must fill every box identically.
TEST_F(VykGB10095, AngleTextWithMinutes) {
    click(w->Option1);
    inputs({"30", "3", "20.5", "0", "0", "150", "7"});
    dialogs.answer(QStringLiteral("5"));
    click(w->Command1);
    const Results decimal = results();
    markBoxes(resultBoxes());
    inputs({"30", "3", "20d30'", "0", "0", "150", "7"});
    dialogs.answer(QStringLiteral("5"));
    click(w->Command1);
    expectResults(results(), decimal);
}

TEST_F(VykGB10095, GearBeyondTheRunoutTableHasNoRunout) {
    // d = 200 * 3 = 600 lies beyond the last row: Tsn = 2 tan 20° * br.
    click(w->Option1);
    inputs({"200", "3", "20", "0", "0", "150", "7"});
    dialogs.answer(QStringLiteral("5"));
    click(w->Command1);
    // Only the lower thickness deviation is checked; it comes out at -0.143.
    EXPECT_EQ(w->Text8->text(), QStringLiteral("-0.143"));
}

// With neither gear kind chosen there is no prompt. The thickness, pin, M and its deviations read
// 0, Esni comes out at -0.067, and both base-tangent deviation boxes keep their markers.
TEST_F(VykGB10095, NeitherGearKindGivesZerosAndNoPrompt) {
    inputs({"30", "3", "20", "0", "0", "150", "7"});
    markBoxes(resultBoxes());
    click(w->Command1);
    EXPECT_TRUE(dialogs.transcript.empty());
    expectResults(results(), {"0.15", "0", "0", "-0.067", "4", "32.258", markerOf(w->Text9), markerOf(w->Text10),
                              "0", "0", "0", "0"});
}

// The standard-pin option takes the diameter from the list text with no prompt. That gives the
// same figures as the first worked gear.
TEST_F(VykGB10095, StandardPinIsTakenFromTheListWithoutPrompt) {
    click(w->Option1);
    click(w->Option3);
    inputs({"30", "3", "20", "0", "0", "150", "7"});
    type(w->Combo2, QStringLiteral("5.117"));
    click(w->Command1);
    EXPECT_TRUE(dialogs.transcript.empty());
    expectResults(results(), {"0.15", "4.712", "-0.08", "-0.147", "4", "32.258", "-0.075", "-0.138", "5.117",
                              "96.993", "-0.192", "-0.353"});
    // A list text that does not start with a number reads 0: a pin of 0 sinks
    // below the point where inv(aM) is 0, so no pin angle exists.
    type(w->Combo2, QStringLiteral("pin"));
    markBoxes(resultBoxes());
    click(w->Command1);
    // Only jbnmin and Esns are written before the fault report.
    EXPECT_EQ(dialogs.transcript, faultReportBoxes());
    EXPECT_EQ(writtenBoxes(resultBoxes()), QStringList({"Text3", "Text4"}));
}

// Cancelling ends the run with no message, after jbnmin and Esns are written.
TEST_F(VykGB10095, CancelledPinPromptEndsQuietly) {
    click(w->Option1);
    inputs({"30", "3", "20", "0", "0", "150", "7"});
    markBoxes(resultBoxes());
    dialogs.cancel();
    click(w->Command1);
    EXPECT_EQ(dialogs.transcript, pinPrompt(QStringLiteral("5.117")));
    EXPECT_EQ(writtenBoxes(resultBoxes()), QStringList({"Text3", "Text4"}));
}

// A number followed by a unit, and an empty answer, both bring the incomplete-data boxes after the
// prompt. Boxes stay as after a cancel.
TEST_F(VykGB10095, PinAnswerThatIsNoNumberWarnsAndEnds) {
    click(w->Option1);
    inputs({"30", "3", "20", "0", "0", "150", "7"});
    markBoxes(resultBoxes());
    for (const char* answer : {"5.1mm", ""}) {
        SCOPED_TRACE(answer);
        dialogs.clear();
        dialogs.answer(QString::fromUtf8(answer));
        click(w->Command1);
        EXPECT_EQ(dialogs.transcript, concat(pinPrompt(QStringLiteral("5.117")), incompleteDataBoxes()));
        EXPECT_EQ(writtenBoxes(resultBoxes()), QStringList({"Text3", "Text4"}));
    }
}

TEST_F(VykGB10095, InputsThatCannotBeComputedStopWithTheFaultReport) {
    struct Case {
        const char* what;
        bool external;
        Gear gear;
        std::optional<QString> pin;
        QStringList written;
        // The internal gear with a 20 mm pin proposes 4.925 instead.
        QString proposed = QStringLiteral("5.117");  // the pin the prompt proposes
    };
    // Faults in the gear's own inputs stop before any box is written. Faults in the pin come after
    // jbnmin and Esns.
    const Case cases[] = {
        {"empty window", true, {"", "", "", "", "", "", ""}, std::nullopt, {}},
        {"no teeth", true, {"", "3", "20", "0", "0", "150", "7"}, std::nullopt, {}},
        {"no module", false, {"30", "", "20", "0", "0", "150", "7"}, std::nullopt, {}},
        {"measuring circle inside the base circle", true, {"30", "3", "20", "0", "-3", "150", "7"},
         std::nullopt, {}},
        {"huge centre distance", true, {"30", "3", "20", "0", "0", "1E400", "7"}, std::nullopt, {}},
        {"pin the pin-centre equation cannot take", true, {"30", "3", "20", "0", "0", "150", "7"},
         QStringLiteral("1E300"), {"Text3", "Text4"}},
        // A helix angle of 90 degrees stops before any box.
        {"right-angle helix", true, {"30", "3", "20", "90", "0", "150", "7"}, std::nullopt, {}},
        {"right-angle helix, internal", false, {"30", "3", "20", "-270", "0", "150", "7"}, std::nullopt, {}},
        {"right-angle pressure angle", true, {"30", "3", "90", "0", "0", "150", "7"}, std::nullopt, {}},
        // The proposed pin: on the measuring circle of these two-tooth gears a pin
        // touching both flanks would need its centre at a pressure angle of 107
        // degrees (external) or -30.5 degrees (internal), so no pin is proposed.
        {"no pin touches both flanks", true, {"2", "3", "5", "0", "0.5", "150", "7"}, std::nullopt,
         {"Text3", "Text4"}},
        {"no pin touches both flanks, internal", false, {"2", "3", "14.5", "0", "0", "150", "7"}, std::nullopt,
         {"Text3", "Text4"}},
        // Pins whose pin-centre angle would not lie between 0 and 90 degrees: a
        // pin far too large settles on another branch of the tangent, a pin of 0
        // gives an involute below 0.
        {"pin far too large", true, {"30", "3", "20", "0", "0", "150", "7"}, QStringLiteral("100"),
         {"Text3", "Text4"}},
        {"pin of 0", true, {"30", "3", "20", "0", "0", "150", "7"}, QStringLiteral("0"), {"Text3", "Text4"}},
        {"pin far too large, internal", false, {"30", "3", "20", "0", "0", "150", "7"}, QStringLiteral("20"),
         {"Text3", "Text4"}, QStringLiteral("4.925")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        click(c.external ? static_cast<QWidget*>(w->Option1) : w->Option2);
        inputs(c.gear);
        markBoxes(resultBoxes());
        dialogs.clear();
        // An answer is queued only for cases that reach the prompt.
        if (c.pin) dialogs.answer(*c.pin);
        click(w->Command1);
        std::vector<Box> want = faultReportBoxes();
        if (c.pin) want = concat(pinPrompt(c.proposed), want);
        EXPECT_EQ(dialogs.transcript, want);
        EXPECT_EQ(writtenBoxes(resultBoxes()), c.written);
        // Even a stopped run must not leave NaN or infinity in any box.
        EXPECT_EQ(boxesShowingNanOrInf(resultBoxes()), QStringList());
    }
}

TEST_F(VykGB10095, NoInputShowsNanOrInfinity) {
    // Odd gears and pins of both kinds: each run ends (done, stopped or
    // refused), and no box shows a value that is not a number.
    struct Case {
        const char* what;
        Gear gear;
        const char* pin;
    };
    const Case cases[] = {
        {"right-angle helix", {"30", "3", "20", "90", "0", "150", "7"}, "5"},
        {"right-angle pressure angle", {"30", "3", "90", "0", "0", "150", "7"}, "5"},
        {"no pressure angle", {"30", "3", "0", "0", "0", "150", "7"}, "5"},
        {"negative module", {"30", "-3", "20", "0", "0", "150", "7"}, "5"},
        {"negative teeth", {"-30", "3", "20", "0", "0", "150", "7"}, "5"},
        {"one tooth", {"1", "3", "20", "0", "0", "150", "7"}, "5"},
        {"a million teeth", {"1E6", "3", "20", "0", "0", "150", "7"}, "5"},
        {"huge profile shift", {"30", "3", "20", "0", "1E10", "150", "7"}, "5"},
        {"zero pin", {"30", "3", "20", "0", "0", "150", "7"}, "0"},
        {"negative pin", {"30", "3", "20", "0", "0", "150", "7"}, "-5"},
        {"pin as wide as the gear", {"30", "3", "20", "0", "0", "150", "7"}, "200"},
        {"huge grade", {"30", "3", "20", "0", "0", "150", "1E300"}, "5"},
    };
    for (QRadioButton* kind : {w->Option1, w->Option2}) {
        click(kind);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << kind->objectName().toStdString() << " " << c.what);
            inputs(c.gear);
            markBoxes(resultBoxes());
            dialogs.clear();
            // A case that ends before the prompt leaves its answer queued. Forgetting answers
            // keeps that one from being taken by a later case's prompt.
            dialogs.forgetAnswers();
            dialogs.answer(QString::fromUtf8(c.pin));
            click(w->Command1);
            EXPECT_EQ(boxesShowingNanOrInf(resultBoxes()), QStringList());
        }
    }
}

// OK unloads the window, and showing it again starts over with empty inputs, the standard-pin
// option cleared and the list hidden.
TEST_F(VykGB10095, OkUnloadsAndTheNextShowingStartsEmpty) {
    click(w->Option3);
    inputs({"30", "3", "20", "0", "0", "150", "7"});
    click(w->Command2);
    EXPECT_FALSE(w->isLoaded());
    show<vykGB10095>();
    EXPECT_EQ(w->Text6->text(), QString());
    EXPECT_FALSE(w->Option3->isChecked());
    EXPECT_FALSE(w->Combo2->isVisible());
}
