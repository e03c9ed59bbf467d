// The single gear window: its design, the worked gears box by box, typed span
// numbers, the pin prompt's answers, and inputs that the arithmetic cannot use.
#include "geometry/forms/vykjs.h"
#include "form_test.h"
#include "gearpair/forms/measurement_prompts.h"
#include "platform/captionfit.h"

#include <map>

using namespace platform;
using namespace testing_support;

namespace {

Box pinPrompt(const QString& proposed) {
    return input(QStringLiteral("请输入量棒直径："), QStringLiteral("选用量棒"), proposed, 4000);
}
std::vector<Box> spanNumberNotice() {
    return {beep(), message(QStringLiteral("请输入自选跨齿数"), QStringLiteral("请注意"), Icon::Information)};
}

class Vykjs : public WindowTest<vykjs> {
protected:
    void inputs(const QString& z, const QString& mn, const QString& an, const QString& beta,
                const QString& x) {
        type(w->Text1, z);
        type(w->Text2, mn);
        type(w->Text3, an);
        type(w->Text4, beta);
        type(w->Text5, x);
    }
    // The result boxes (the typed span number box among them), in the
    // calculation's order.
    std::vector<QLineEdit*> resultBoxes() const {
        return {w->Text6,  w->Text12, w->Text13, w->Text7,  w->Text8,  w->Text9,  w->Text10, w->Text11,
                w->Text15, w->Text16, w->Text14, w->Text18, w->Text17, w->Text19, w->Text20};
    }
};

// ---- Design -----------------------------------------------------------------

TEST_F(Vykjs, OpensWithItsDesign) {
    ASSERT_TRUE(w->isLoaded());
    EXPECT_EQ(w->window()->windowTitle(), QStringLiteral("齿轮计算"));
    EXPECT_EQ(w->Frame1->title(), QStringLiteral("参数输入"));
    EXPECT_EQ(w->Frame2->title(), QStringLiteral("结果输出"));
    EXPECT_EQ(w->Command1->text(), QStringLiteral("计算"));
    EXPECT_EQ(w->Command2->text(), QStringLiteral("OK"));

    // Each box stands to the right of its label, on its row.
    const std::pair<const char*, const char*> rows[] = {
        {"Text1", "齿数："},          {"Text2", "模数："},           {"Text3", "压力角："},
        {"Text4", "螺旋角："},        {"Text5", "变位系数："},       {"Combo1", "齿顶高系数han："},
        {"Combo2", "径向间隙系数can："}, {"Text6", "分度圆直径d："},   {"Text12", "基圆直径db："},
        {"Text13", "基圆螺旋角Bb："},  {"Text7", "齿顶高ha："},       {"Text8", "齿根高hf："},
        {"Text9", "全齿高h："},        {"Text10", "齿顶圆直径da："},  {"Text11", "齿根圆直径df："},
        {"Text14", "分度圆弧齿厚Sn："}, {"Text15", "跨齿数k："},      {"Text16", "公法线长Wk："},
        {"Text17", "量棒直径dp："},    {"Text18", "跨棒距Mk："},      {"Text19", "固定弦齿厚Sc："},
        {"Text20", "固定弦齿高hc："},
    };
    for (const auto& [boxName, caption] : rows) {
        SCOPED_TRACE(boxName);
        QWidget* box = w->control(QString::fromLatin1(boxName));
        ASSERT_NE(box, nullptr);
        QLabel* label = nullptr;
        for (QLabel* l : box->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (l->text() == QString::fromUtf8(caption)) label = l;
        ASSERT_NE(label, nullptr);
        EXPECT_LT(std::abs(label->geometry().center().y() - box->geometry().center().y()), 8);
        EXPECT_LT(label->geometry().right(), box->geometry().left());
    }
    // Left result column d ... df, right column sn ... hc.
    EXPECT_LT(w->Text11->geometry().right(), w->Text14->geometry().left());
    EXPECT_EQ(w->Text6->parentWidget(), w->Frame2.data());

    EXPECT_EQ(w->Combo1->currentText(), QStringLiteral("1"));
    EXPECT_EQ(w->Combo2->currentText(), QStringLiteral("0.25"));
    EXPECT_EQ(w->Combo1->count(), 1);
    EXPECT_EQ(w->Combo2->itemText(0), QStringLiteral("0.25"));
    EXPECT_TRUE(w->Combo1->isEditable());
    EXPECT_EQ(w->Option1->text(), QStringLiteral("计算跨齿数"));
    EXPECT_EQ(w->Option2->text(), QStringLiteral("自选跨齿数"));
    EXPECT_TRUE(w->Option1->isChecked());
    EXPECT_FALSE(w->Option2->isChecked());
    EXPECT_EQ(w->Option1->parentWidget(), w->Option2->parentWidget());
    EXPECT_EQ(w->Option1->parentWidget()->parentWidget(), w->Frame1.data());
    EXPECT_EQ(w->Option1->palette().color(QPalette::Window), QColor(0xC0, 0xFF, 0xFF));
    for (QLineEdit* box : {w->Text1.data(), w->Text2.data(), w->Text3.data(), w->Text4.data(), w->Text5.data()})
        EXPECT_EQ(box->text(), QString());
    for (const auto& [name, text] : boxTexts(resultBoxes())) EXPECT_EQ(text, QString()) << name.toStdString();
    EXPECT_EQ(clippedCaptions(w->window()), QStringList());
}

TEST_F(Vykjs, SpanNumberOptionsChangeNothingUntilTheCalculation) {
    type(w->Text15, QStringLiteral("4"));
    const QColor before = w->Text15->palette().color(QPalette::Base);
    click(w->Option2);
    EXPECT_TRUE(w->Option2->isChecked());
    EXPECT_FALSE(w->Option1->isChecked());
    EXPECT_EQ(w->Text15->text(), QStringLiteral("4"));
    EXPECT_EQ(w->Text15->palette().color(QPalette::Base), before);
    EXPECT_TRUE(dialogs.transcript.empty());
}

TEST_F(Vykjs, OkUnloadsAndTheWindowOpensAfresh) {
    inputs("20", "2", "20", "0", "0");
    type(w->Combo1, QStringLiteral("0.8"));
    click(w->Option2);
    click(w->Command2);
    EXPECT_FALSE(w->isLoaded());
    show<vykjs>();
    EXPECT_EQ(w->Text1->text(), QString());
    EXPECT_EQ(w->Combo1->currentText(), QStringLiteral("1"));
    EXPECT_TRUE(w->Option1->isChecked());
}

// ---- Worked gears -------------------------------------------------------------

struct WorkedGear {
    const char* name;
    const char *z, *mn, *an, *beta, *x;
    // Text6 d, Text12 db, Text13 base helix angle, Text7 ha, Text8 hf, Text9 h,
    // Text10 da, Text11 df, Text15 k, Text16 Wk, Text14 sn, Text18 M, Text17 dp,
    // Text19 sc, Text20 hc.
    const char *d, *db, *betaB, *ha, *hf, *h, *da, *df, *k, *wk, *sn, *m, *dp, *sc, *hc;
};

const WorkedGear kWorkedGears[] = {
    // Raw span number 2.722: 2.72, 2.7, then 2.7 + 0.5 gives 3.
    {"z20", "20", "2", "20", "0", "0",
     "40", "37.588", "0", "2", "2.5", "4.5", "44", "35", "3", "15.321", "3.142", "44.807", "3.464",
     "2.774", "1.495"},
    // An odd number of teeth: the pins stand across cos(pi / 42).
    {"z21_odd", "21", "2", "20", "0", "0",
     "42", "39.467", "0", "2", "2.5", "4.5", "46", "37", "3", "15.349", "3.142", "46.692", "3.464",
     "2.774", "1.495"},
    // The helix angle as an angle text: the base helix angle comes back as one.
    {"helical_angleText", "20", "2", "20", "15d", "0.3",
     "41.411", "38.751", " 14d 4' 33''", "2.6", "1.9", "4.5", "46.611", "37.611", "3", "15.79", "3.578",
     "47.184", "3.464", "3.16", "2.025"},
    {"helical_decimal", "20", "2", "20", "15", "0.3",
     "41.411", "38.751", "14.076", "2.6", "1.9", "4.5", "46.611", "37.611", "3", "15.79", "3.578",
     "47.184", "3.464", "3.16", "2.025"},
    // A capital D is no angle text: "15D" reads 15 decimal degrees.
    {"helical_capitalD", "20", "2", "20", "15D", "0.3",
     "41.411", "38.751", "14.076", "2.6", "1.9", "4.5", "46.611", "37.611", "3", "15.79", "3.578",
     "47.184", "3.464", "3.16", "2.025"},
    // The pressure angle as an angle text: 19d60' is 20 degrees.
    {"pressureAngleText", "20", "2", "19d60'", "0", "0",
     "40", "37.588", "0", "2", "2.5", "4.5", "44", "35", "3", "15.321", "3.142", "44.807", "3.464",
     "2.774", "1.495"},
};

class VykjsWorked : public Vykjs, public ::testing::WithParamInterface<WorkedGear> {};

TEST_P(VykjsWorked, EveryBoxAsWorked) {
    const WorkedGear& c = GetParam();
    inputs(c.z, c.mn, c.an, c.beta, c.x);
    dialogs.answer(QStringLiteral("3.464"));
    click(w->Command1);
    const std::map<QString, QString> expected = {
        {"Text6", c.d},  {"Text12", c.db}, {"Text13", c.betaB}, {"Text7", c.ha},  {"Text8", c.hf},
        {"Text9", c.h},  {"Text10", c.da}, {"Text11", c.df},    {"Text15", c.k},  {"Text16", c.wk},
        {"Text14", c.sn}, {"Text18", c.m}, {"Text17", c.dp},    {"Text19", c.sc}, {"Text20", c.hc},
    };
    EXPECT_EQ(boxTexts(resultBoxes()), expected);
    EXPECT_EQ(dialogs.transcript, std::vector<Box>{pinPrompt(QStringLiteral("3.464"))});
}

INSTANTIATE_TEST_SUITE_P(Gears, VykjsWorked, ::testing::ValuesIn(kWorkedGears),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Vykjs, SecondCalculationOverwritesEveryResult) {
    inputs("20", "2", "20", "0", "0");
    dialogs.answer(QStringLiteral("3.464"));
    click(w->Command1);
    markBoxes(resultBoxes());
    dialogs.clear();
    type(w->Text1, QStringLiteral("21"));
    dialogs.answer(QStringLiteral("3.464"));
    click(w->Command1);
    EXPECT_EQ(writtenBoxes(resultBoxes()).size(), resultBoxes().size());
    EXPECT_EQ(w->Text18->text(), QStringLiteral("46.692"));
}

TEST_F(Vykjs, SpanNumberIsTheCascadeRoundedToTheNearestWhole) {
    // Spur gears with x = 0: the raw span number is 0.5 + z / 9.
    const std::pair<const char*, const char*> cases[] = {
        {"17", "2"},       // 2.3889 -> 2.389 -> 2.39 -> 2.4
        {"17.5464", "3"},  // 2.4496 -> 2.45 -> 2.5, which rounds up
        {"20", "3"},       // 2.7222 -> 2.7
        {"22", "3"},       // 2.9444 -> 2.944 -> 2.94 -> 2.9, which rounds up
        {"22.0041", "3"},  // 2.9449 -> 2.945 -> 2.95 -> 3.0
        {"26", "3"},       // 3.3889 -> 3.4
    };
    for (const auto& [z, k] : cases) {
        SCOPED_TRACE(z);
        inputs(z, "2", "20", "0", "0");
        dialogs.answer(QStringLiteral("3.464"));
        click(w->Command1);
        EXPECT_EQ(w->Text15->text(), QString::fromUtf8(k));
    }
}

// The two coefficients are the texts of their lists, typed or chosen, read by
// their leading number.
TEST_F(Vykjs, CoefficientsAreReadFromTheListTexts) {
    struct Case {
        const char *han, *cn;
        const char *ha, *hf, *h, *da, *df, *hc;
    };
    const Case cases[] = {
        {"0.8", "0.3", "1.6", "2.2", "3.8", "43.2", "35.6", "1.095"},
        {" 1 ", "0.25 (std)", "2", "2.5", "4.5", "44", "35", "1.495"},
        {"", "", "0", "0", "0", "40", "40", "-0.505"},
    };
    inputs("20", "2", "20", "0", "0");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.han);
        type(w->Combo1, QString::fromUtf8(c.han));
        type(w->Combo2, QString::fromUtf8(c.cn));
        dialogs.answer(QStringLiteral("3.464"));
        click(w->Command1);
        EXPECT_EQ(w->Text7->text(), QString::fromUtf8(c.ha));
        EXPECT_EQ(w->Text8->text(), QString::fromUtf8(c.hf));
        EXPECT_EQ(w->Text9->text(), QString::fromUtf8(c.h));
        EXPECT_EQ(w->Text10->text(), QString::fromUtf8(c.da));
        EXPECT_EQ(w->Text11->text(), QString::fromUtf8(c.df));
        EXPECT_EQ(w->Text20->text(), QString::fromUtf8(c.hc));
        // The measurement sizes do not depend on them.
        EXPECT_EQ(w->Text16->text(), QStringLiteral("15.321"));
        EXPECT_EQ(w->Text18->text(), QStringLiteral("44.807"));
    }
}

// ---- Span number typed by the user --------------------------------------------

struct TypedSpan {
    const char* typed;
    bool notice;
    const char* shown;
    const char* wk;
};

TEST_F(Vykjs, TypedSpanNumbersAreUsedAsTheyRead) {
    const TypedSpan cases[] = {
        {"", true, "0", "-2.392"},  // empty: the notice, then k = 0
        {"3.5", false, "3.5", "18.273"},
        {"3.7", false, "3.7", "19.454"},
        {"3.0", false, "3", "15.321"},
        {"  3", false, "3", "15.321"},
        {"3teeth", false, "3", "15.321"},
    };
    click(w->Option2);
    inputs("20", "2", "20", "0", "0");
    for (const TypedSpan& c : cases) {
        SCOPED_TRACE(c.typed);
        dialogs.clear();
        type(w->Text15, QString::fromUtf8(c.typed));
        dialogs.answer(QStringLiteral("3.464"));
        click(w->Command1);
        EXPECT_EQ(w->Text15->text(), QString::fromUtf8(c.shown));
        EXPECT_EQ(w->Text16->text(), QString::fromUtf8(c.wk));
        EXPECT_EQ(w->Text18->text(), QStringLiteral("44.807"));
        const std::vector<Box> prompt{pinPrompt(QStringLiteral("3.464"))};
        EXPECT_EQ(dialogs.transcript, c.notice ? concat(spanNumberNotice(), prompt) : prompt);
    }
}

// ---- The pin prompt -----------------------------------------------------------

TEST_F(Vykjs, PinPromptAnswersReadAsTheirLeadingNumber) {
    struct Case {
        std::optional<QString> answer;
        const char* m;
        const char* dp;
    };
    const Case cases[] = {
        {QStringLiteral("3.464"), "44.807", "3.464"},
        {QStringLiteral("4"), "46.552", "4"},
        {QStringLiteral(" 3.5 mm"), "44.929", "3.5"},
    };
    inputs("20", "2", "20", "0", "0");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dp);
        dialogs.clear();
        dialogs.answer(c.answer);
        click(w->Command1);
        EXPECT_EQ(w->Text18->text(), QString::fromUtf8(c.m));
        EXPECT_EQ(w->Text17->text(), QString::fromUtf8(c.dp));
        EXPECT_EQ(dialogs.transcript, std::vector<Box>{pinPrompt(QStringLiteral("3.464"))});
    }
}

// A pin of 0 (Cancel, an empty answer, 0, no number) or one too small for the
// gear: it sinks below the point where the involute of the pin-centre angle is
// 0, so no pressure angle between 0 and 90 degrees exists (a pin of 1 mm used
// to settle on a negative angle and show 43.081). The fault report, and the
// sizes before the prompt stay.
TEST_F(Vykjs, PinOfZeroOrTooSmallIsReportedAndKeepsTheSizesBeforeIt) {
    const std::optional<QString> answers[] = {std::nullopt, QString(), QStringLiteral("0"), QStringLiteral("pin"),
                                              QStringLiteral("1"), QStringLiteral("2.35")};
    inputs("20", "2", "20", "0", "0");
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.value_or(QStringLiteral("<Cancel>")).toStdString());
        markBoxes(resultBoxes());
        dialogs.clear();
        dialogs.answer(answer);
        click(w->Command1);
        EXPECT_EQ(dialogs.transcript, concat({pinPrompt(QStringLiteral("3.464"))}, faultReportBoxes()));
        EXPECT_EQ(writtenBoxes(resultBoxes()), QStringList({"Text6", "Text12", "Text13", "Text7", "Text8", "Text9",
                                                            "Text10", "Text11", "Text15", "Text16", "Text14"}));
        EXPECT_EQ(w->Text16->text(), QStringLiteral("15.321"));
    }
}

// A pin too small for the gear: Newton's steps jump onto another branch of
// tan t and settle at an angle beyond 90 degrees (z 40, x 0.3 and no pin gave a
// dimension over pins of 10983.1). No pressure angle: the fault report.
TEST_F(Vykjs, PinTooSmallForTheGearIsReported) {
    const std::pair<const char*, std::optional<QString>> cases[] = {
        {"0.3", std::nullopt},          // Cancel: a pin of 0
        {"0.3", QStringLiteral("0")},
        {"0", QStringLiteral("1.5")},
    };
    for (const auto& [x, answer] : cases) {
        SCOPED_TRACE(answer.value_or(QStringLiteral("<Cancel>")).toStdString());
        inputs("40", "2", "20", "0", x);
        markBoxes(resultBoxes());
        dialogs.clear();
        dialogs.answer(answer);
        click(w->Command1);
        EXPECT_EQ(dialogs.transcript, concat({pinPrompt(QStringLiteral("3.464"))}, faultReportBoxes()));
        EXPECT_EQ(writtenBoxes(resultBoxes()), QStringList({"Text6", "Text12", "Text13", "Text7", "Text8", "Text9",
                                                            "Text10", "Text11", "Text15", "Text16", "Text14"}));
    }
}

// ---- Inputs the arithmetic cannot use -------------------------------------------

struct FaultCase {
    const char* name;
    const char *z, *mn, *an, *beta, *x;
    bool typedSpan;        // Option2 with Text15 "3" (so Text15 always shows as written)
    const char* proposed;  // the pin prompt comes before the fault, proposing this
    QStringList written;
};

const QStringList kBeforeSpan = {"Text6", "Text12", "Text13", "Text7", "Text8", "Text9", "Text10", "Text11"};

const FaultCase kFaultCases[] = {
    // z 0: no span number (0 / 0).
    {"z0", "0", "2", "20", "0", "0", false, nullptr, kBeforeSpan},
    // z 0 with a shift: the cosine at the measuring circle is 0 and the span
    // number divides by it; no pin is asked for.
    {"z0_shifted", "0", "2", "20", "0", "0.1", false, nullptr, kBeforeSpan},
    // z 0 with a typed span number: the pins cannot stand on no teeth.
    {"z0_typedSpan", "0", "2", "20", "0", "0", true, "3.464",
     kBeforeSpan + QStringList{"Text15", "Text16", "Text14"}},
    // mn 0: the proposed pin is 0 and the pin term divides by mn.
    {"mn0", "20", "0", "20", "0", "0", false, "0", kBeforeSpan + QStringList{"Text15", "Text16", "Text14"}},
    // Pressure angle 0: no involute to divide by; the base tangent length is
    // written before the tooth thickness, so neither shows.
    {"pressureAngle0_typedSpan", "20", "2", "0", "0", "0", true, nullptr, kBeforeSpan + QStringList{"Text15"}},
    // z' + 2x = 0: no measuring circle.
    {"shiftCancelsTeeth", "20", "2", "20", "0", "-10", false, nullptr, kBeforeSpan},
    // A helix angle of 90 degrees (or an odd multiple): no cylindrical gear has
    // it. The short pi leaves cos(90 degrees) a tiny number, which showed a
    // reference diameter of 1492821585.374 and a span number of 2025289942.
    {"helix90", "20", "2", "20", "90", "0", false, nullptr, {}},
    {"helix90AngleText", "20", "2", "20", "90d", "0", false, nullptr, {}},
    {"helixMinus90", "20", "2", "20", "-90", "0", false, nullptr, {}},
    {"helix270", "20", "2", "20", "270", "0", false, nullptr, {}},
    // A pressure angle of 90 degrees: its cosine is 0 as well.
    {"pressureAngle90", "20", "2", "90", "0", "0", false, nullptr, {}},
    {"pressureAngleMinus90AngleText", "20", "2", "-90d", "0", "0", false, nullptr, {}},
    // Numbers beyond the double range stop before anything is written.
    {"hugeTeeth", "1e999", "2", "20", "0", "0", false, nullptr, {}},
    {"hugeAngle", "20", "2", "1e999", "0", "0", false, nullptr, {}},
    // A diameter beyond the double range.
    {"hugeModule", "20", "1e307", "20", "0", "0", false, nullptr, {}},
};

class VykjsFault : public Vykjs, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(VykjsFault, ReportedWhereTheCalculationStops) {
    const FaultCase& c = GetParam();
    if (c.typedSpan) click(w->Option2);
    inputs(c.z, c.mn, c.an, c.beta, c.x);
    markBoxes(resultBoxes());
    if (c.typedSpan) type(w->Text15, QStringLiteral("3"));
    if (c.proposed) dialogs.answer(QString::fromUtf8(c.proposed));
    click(w->Command1);
    std::vector<Box> expected;
    if (c.proposed) expected.push_back(pinPrompt(QString::fromUtf8(c.proposed)));
    EXPECT_EQ(dialogs.transcript, concat(expected, faultReportBoxes()));
    EXPECT_EQ(writtenBoxes(resultBoxes()), c.written);
    EXPECT_EQ(boxesShowingNanOrInf(resultBoxes()), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Inputs, VykjsFault, ::testing::ValuesIn(kFaultCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
