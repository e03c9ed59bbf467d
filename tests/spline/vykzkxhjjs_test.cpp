// The involute spline window: its design, the small handlers, the whole
// calculation of internal and external splines box by box, the checks before
// the calculation and the calculation faults.
#include "spline/forms/vykzkxhjjs.h"
#include "form_test.h"
#include "platform/captionfit.h"

#include <map>
#include <ostream>


using namespace platform;
using namespace testing_support;

namespace {

const QString kFlatRoot = QStringLiteral("30（平齿根）");
const QString kFilletRoot = QStringLiteral("30（圆齿）");


// The inputs of one calculation; the defaults are those of the worked examples.
struct Data {
    bool internal = true;
    QString z = QStringLiteral("24");
    QString m = QStringLiteral("2.0");
    QString angle = kFlatRoot;
    QString g = QStringLiteral("30");
    QString x = QStringLiteral("0");
    QString grade = QStringLiteral("7");
    QString diameterGrade = QStringLiteral("IT12");
    QString letter = QStringLiteral("h");
};

using Boxes = std::map<QString, QString>;

class Spline : public WindowTest<vykzkxhjjs> {
protected:
    void enter(const Data& d) {
        click(d.internal ? w->Option1 : w->Option2);
        type(w->Text1, d.z);
        type(w->Combo5, d.m);
        type(w->Combo2, d.angle);
        type(w->Text19, d.g);
        type(w->Text4, d.x);
        type(w->Combo1, d.grade);
        type(w->Combo3, d.diameterGrade);
        type(w->Combo4, d.letter);
    }
    void calculate(const Data& d) {
        enter(d);
        click(w->Command1);
    }

    std::vector<QLineEdit*> internalBoxes() const {
        return {w->Text5,  w->Text30, w->Text11, w->Text6,  w->Text3,  w->Text31, w->Text32, w->Text20,
                w->Text33, w->Text34, w->Text12, w->Text54, w->Text21, w->Text13, w->Text39, w->Text7,
                w->Text8,  w->Text9,  w->Text10, w->Text2,  w->Text24, w->Text25, w->Text26, w->Text43,
                w->Text42, w->Text41};
    }
    std::vector<QLineEdit*> externalBoxes() const {
        return {w->Text56, w->Text57, w->Text58, w->Text14, w->Text22, w->Text35, w->Text36, w->Text23,
                w->Text37, w->Text38, w->Text50, w->Text55, w->Text51, w->Text52, w->Text49, w->Text48,
                w->Text47, w->Text40, w->Text18, w->Text16, w->Text17, w->Text15, w->Text53, w->Text27,
                w->Text28, w->Text29, w->Text46, w->Text44, w->Text45};
    }
    std::vector<QLineEdit*> allBoxes() const {
        std::vector<QLineEdit*> all = internalBoxes();
        for (QLineEdit* b : externalBoxes()) all.push_back(b);
        return all;
    }
    // The boxes that no longer hold their marker, sorted by name.
    QStringList changed() const {
        QStringList names = writtenBoxes(allBoxes());
        names.sort();
        return names;
    }
    void expectBoxes(const Boxes& expected) {
        for (const auto& [name, text] : expected) {
            auto* box = w->find<QLineEdit>(name.toLatin1().constData());
            ASSERT_NE(box, nullptr) << name.toStdString();
            EXPECT_EQ(box->text(), text) << name.toStdString();
        }
    }
    // The order in which the calculation writes its boxes.
    QStringList writeOrder(const Data& d) {
        enter(d);
        QStringList order;
        std::vector<QMetaObject::Connection> connections;
        for (QLineEdit* box : allBoxes())
            connections.push_back(QObject::connect(box, &QLineEdit::textChanged,
                                                   [&order, box] { order << box->objectName(); }));
        markBoxes(allBoxes());
        order.clear();
        click(w->Command1);
        for (const auto& c : connections) QObject::disconnect(c);
        return order;
    }
};

QString designation(const char* prefix) { return QString::fromUtf8(prefix) + QStringLiteral("GB/T 3478.1-1995"); }

// ---- Design -------------------------------------------------------------------

TEST_F(Spline, OpensWithItsDesign) {
    ASSERT_TRUE(w->isLoaded());
    EXPECT_EQ(w->window()->windowTitle(), QStringLiteral("花键计算(GB/T 3478.1-1995)"));
    EXPECT_EQ(w->Frame1->title(), QStringLiteral("提供参数"));
    EXPECT_EQ(w->Frame2->title(), QStringLiteral("花键选择"));
    EXPECT_EQ(w->Frame3->title(), QStringLiteral("计算结果"));
    EXPECT_EQ(w->Option1->text(), QStringLiteral("内花键"));
    EXPECT_EQ(w->Option2->text(), QStringLiteral("外花键"));
    EXPECT_EQ(w->Option3->text(), QStringLiteral("自选量棒直径"));
    EXPECT_FALSE(w->Option1->isChecked());
    EXPECT_TRUE(w->Option2->isChecked());
    EXPECT_FALSE(w->Option3->isChecked());
    EXPECT_EQ(w->Command1->text(), QStringLiteral("开始计算"));
    EXPECT_EQ(w->Command2->text(), QStringLiteral("OK"));
    EXPECT_EQ(w->Command1->font().family(), makeFont({.face = FontFace::Li}).family());
    EXPECT_TRUE(w->Command1->font().bold());
    EXPECT_TRUE(w->Text53->font().bold());

    const auto items = [](QComboBox* c) {
        QStringList list;
        for (int i = 0; i < c->count(); ++i) list << c->itemText(i);
        return list;
    };
    EXPECT_EQ(items(w->Combo5), QStringList({"0.25", "0.5", "0.75", "1.0", "1.25", "1.5", "1.75", "2.0", "2.5",
                                             "3.0", "4.0", "5.0", "6"}));
    EXPECT_EQ(items(w->Combo2), QStringList({kFlatRoot, kFilletRoot, "37.5", "45"}));
    EXPECT_EQ(items(w->Combo1), QStringList({"4", "5", "6", "7"}));
    EXPECT_EQ(items(w->Combo3), QStringList({"IT10", "IT11", "IT12"}));
    EXPECT_EQ(items(w->Combo4), QStringList({"d", "e", "f", "h", "js", "k"}));
    // The character counts that choose the variant.
    EXPECT_EQ(kFlatRoot.size(), 7);
    EXPECT_EQ(kFilletRoot.size(), 6);

    EXPECT_EQ(w->Text1->text(), QString());
    EXPECT_EQ(w->Combo5->currentText(), QString());
    EXPECT_EQ(w->Combo2->currentText(), QString());
    EXPECT_EQ(w->Text19->text(), QStringLiteral("30"));
    EXPECT_EQ(w->Text4->text(), QStringLiteral("0"));
    EXPECT_EQ(w->Combo1->currentText(), QStringLiteral("7"));
    EXPECT_EQ(w->Combo3->currentText(), QStringLiteral("IT12"));
    EXPECT_EQ(w->Combo4->currentText(), QString());
    EXPECT_TRUE(w->Combo4->isVisibleTo(w->window()));
    EXPECT_TRUE(w->Label46->isVisibleTo(w->window()));
    EXPECT_EQ(w->Label46->text(), QStringLiteral("外花键基本偏差："));
    EXPECT_EQ(allBoxes().size(), 55u);
    for (QLineEdit* box : allBoxes()) EXPECT_EQ(box->text(), QString()) << box->objectName().toStdString();

    // Input captions, with the program's typo and ASCII colons.
    QStringList captions;
    for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7"})
        captions << w->find<QLabel>(name)->text();
    EXPECT_EQ(captions, QStringList({"齿数：", "模数：", "压力角：", "花健长度:", "变位系数：", "精度等级:",
                                     "花键公差等级："}));
    EXPECT_EQ(clippedCaptions(w->window()), QStringList());
}

// Each result box has its caption on its left, on the same row.
TEST_F(Spline, EveryResultBoxHasItsCaption) {
    const std::pair<QLineEdit*, QString> rows[] = {
        {w->Text5, "分度圆直径："}, {w->Text56, "分度圆直径："}, {w->Text11, "齿根圆弧最小曲率半径："},
        {w->Text6, "渐开线终止圆直径："}, {w->Text14, "渐开线起始圆直径："}, {w->Text20, "内花键小径:"},
        {w->Text23, "外花键小径:"}, {w->Text54, "棒间距："}, {w->Text55, "跨棒距："}, {w->Text49, "跨齿数："},
        {w->Text48, "公法线平均长度最大值："}, {w->Text47, "公法线平均长度最小值："},
        {w->Text39, "基本齿槽宽："}, {w->Text40, "基本齿厚："}, {w->Text15, "作用齿厚最小值："},
        {w->Text2, "精度等级："}, {w->Text26, "齿向公差Fβ："}, {w->Text41, "综合公差λ："},
    };
    const QList<QLabel*> labels = w->Frame3->findChildren<QLabel*>();
    for (const auto& [box, caption] : rows) {
        bool found = false;
        for (QLabel* label : labels) {
            if (label->text() != caption) continue;
            if (std::abs(label->geometry().center().y() - box->geometry().center().y()) > 4) continue;
            if (label->geometry().right() >= box->geometry().left()) continue;
            if (box->geometry().left() - label->geometry().right() > 20) continue;
            found = true;
        }
        EXPECT_TRUE(found) << box->objectName().toStdString();
    }
    // The internal column stands left of the external one.
    EXPECT_LT(w->Text5->geometry().right(), w->Text56->geometry().left());
}

// ---- Small handlers -----------------------------------------------------------

TEST_F(Spline, TheDeviationLetterHidesForAnInternalSpline) {
    type(w->Combo4, QStringLiteral("js"));
    click(w->Option1);
    EXPECT_FALSE(w->Combo4->isVisibleTo(w->window()));
    EXPECT_FALSE(w->Label46->isVisibleTo(w->window()));
    click(w->Option2);
    EXPECT_TRUE(w->Combo4->isVisibleTo(w->window()));
    EXPECT_TRUE(w->Label46->isVisibleTo(w->window()));
    EXPECT_EQ(w->Combo4->currentText(), QStringLiteral("js"));
}

TEST_F(Spline, OkUnloadsAndTheNextShowStartsFresh) {
    calculate({});
    click(w->Command2);
    EXPECT_FALSE(w->isLoaded());
    show<vykzkxhjjs>();
    EXPECT_EQ(w->Text5->text(), QString());
    EXPECT_TRUE(w->Option2->isChecked());
}

TEST_F(Spline, WithoutASplineKindOnlyTheNoticeShows) {
    enter({});
    markBoxes(allBoxes());
    w->Option1->setAutoExclusive(false);
    w->Option2->setAutoExclusive(false);
    w->Option1->setChecked(false);
    w->Option2->setChecked(false);
    click(w->Command1);
    EXPECT_EQ(dialogs.transcript,
              std::vector<Box>({beep(), message(QStringLiteral("请选择内、外花健"), QStringLiteral("请注意"),
                                                Icon::Question)}));
    EXPECT_EQ(changed(), QStringList());
}

// ---- Worked examples ------------------------------------------------------------

TEST_F(Spline, InternalWorkedExample) {
    calculate({});
    expectBoxes({
        {"Text5", "48"}, {"Text30", "41.569"}, {"Text3", "51"}, {"Text11", "0.4"},
        {"Text24", "0.08"}, {"Text25", "0.056"}, {"Text26", "0.021"},
        {"Text41", "0.06"}, {"Text39", "3.142"}, {"Text42", "0.173"}, {"Text43", "0.113"},
        // Dei 51 in the coarse block, row 50 to 80.
        {"Text31", "0.3"}, {"Text32", "0"}, {"Text33", "0.3"}, {"Text34", "0"},
        {"Text6", "50.4"}, {"Text20", "46.189"},
        {"Text10", "3.142"}, {"Text9", "3.201"}, {"Text8", "3.315"}, {"Text7", "3.255"},
        {"Text2", designation("7H  ")},
    });
    EXPECT_TRUE(dialogs.transcript.empty());
}

TEST_F(Spline, InternalWorkedExampleGrade4) {
    Data d;
    d.grade = "4";
    calculate(d);
    expectBoxes({{"Text26", "0.008"}, {"Text24", "0.028"}, {"Text25", "0.014"}, {"Text41", "0.019"},
                 {"Text42", "0.043"}, {"Text43", "0.024"}, {"Text2", designation("4H  ")}});
}

TEST_F(Spline, ExternalTwinOfTheWorkedExample) {
    Data d;
    d.internal = false;
    calculate(d);
    expectBoxes({
        {"Text56", "48"}, {"Text57", "41.569"}, {"Text22", "50"}, {"Text58", "0.4"}, {"Text40", "3.142"},
        {"Text27", "0.08"}, {"Text28", "0.056"}, {"Text29", "0.021"},
        {"Text45", "0.06"}, {"Text44", "0.173"}, {"Text46", "0.113"},
        // Letter h: no shift; the thickness limits lie below S.
        {"Text18", "3.142"}, {"Text16", "3.082"}, {"Text17", "2.968"}, {"Text15", "3.028"},
        {"Text23", "45"}, {"Text35", "0"}, {"Text37", "0"}, {"Text36", "-0.3"}, {"Text38", "-0.3"},
        {"Text49", "5"}, {"Text53", designation("7h ")},
    });
    // The internal column keeps its texts.
    for (QLineEdit* box : internalBoxes()) EXPECT_EQ(box->text(), QString()) << box->objectName().toStdString();
}

TEST_F(Spline, Variant37_5) {
    Data d;
    d.z = "20";
    d.m = "1.25";
    d.angle = "37.5";
    d.grade = "5";
    calculate(d);
    expectBoxes({{"Text5", "25"}, {"Text30", "19.834"}, {"Text3", "26.75"}, {"Text11", "0.375"},
                 {"Text25", "0.02"}});
    d.internal = false;
    calculate(d);
    expectBoxes({{"Text22", "26.125"}, {"Text23", "23.25"}, {"Text58", "0.375"}, {"Text28", "0.02"}});
}

// Part of the limits: z 20, module 2, flat root, grade 7.
struct LimitCase {
    const char* name;
    bool internal;
    const char* z;
    const char* m;
    const char* angle;  // the pressure angle text
    const char* diameterGrade;
    const char* letter;
    Boxes expected;
};

const LimitCase kLimitCases[] = {
    {"internalIT12", true, "20", "2", "30（平齿根）", "IT12", "",
     {{"Text31", "0.25"}, {"Text33", "0.25"}, {"Text32", "0"}, {"Text34", "0"}, {"Text6", "42.4"},
      {"Text20", "38.229"}, {"Text10", "3.142"}, {"Text9", "3.199"}, {"Text8", "3.311"}, {"Text7", "3.254"}}},
    // The module tolerance depends on the module alone, whatever the grade.
    {"internalIT10", true, "20", "2", "30（平齿根）", "IT10", "", {{"Text31", "0.1"}, {"Text33", "0.25"}}},
    {"internalIT11", true, "20", "2", "30（平齿根）", "IT11", "", {{"Text31", "0.16"}, {"Text33", "0.25"}}},
    // Dei = 315 on a boundary belongs to the lower row.
    {"boundary315", true, "156", "2", "30（平齿根）", "IT12", "", {{"Text3", "315"}, {"Text31", "0.52"}}},
    // Medium block, first row: module tolerance 0.
    {"mediumFirstRow", true, "3", "1.25", "30（平齿根）", "IT12", "", {{"Text31", "0.12"}, {"Text33", "0"}}},
    // No block holds row 7 for module 0.5.
    {"noBlock", true, "200", "0.5", "30（平齿根）", "IT12", "",
     {{"Text31", ""}, {"Text33", ""}, {"Text32", "0"}, {"Text34", "0"}}},
    {"betweenBlocks", true, "27", "1.8", "30（平齿根）", "IT11", "", {{"Text31", ""}, {"Text33", ""}}},
    {"row9_IT12", true, "110", "1.8", "30（平齿根）", "IT12", "", {{"Text31", ""}, {"Text33", ""}}},
    {"row9_IT11", true, "110", "1.8", "30（平齿根）", "IT11", "", {{"Text31", "0.29"}, {"Text33", ""}}},
    {"variant45", true, "24", "1.25", "45", "IT12", "", {{"Text6", "31.25"}, {"Text20", "29.027"}}},
    // A grade number that no branch knows, or no number at all: no tolerances, and on.
    {"IT13", true, "20", "2", "30（平齿根）", "IT13", "", {{"Text31", ""}, {"Text33", ""}, {"Text20", "38.229"}}},
    {"ITx", true, "20", "2", "30（平齿根）", "ITx", "", {{"Text31", ""}, {"Text33", ""}, {"Text20", "38.229"}}},
    {"emptyGrade", true, "20", "2", "30（平齿根）", "", "", {{"Text31", ""}, {"Text33", ""}, {"Text7", "3.254"}}},
    {"externalF", false, "20", "2", "30（平齿根）", "IT12", "f",
     {{"Text14", "37.794"}, {"Text23", "37"}, {"Text35", "-0.043"}, {"Text37", "-0.043"},
      {"Text36", "-0.293"}, {"Text38", "-0.293"},
      {"Text15", "3.005"}, {"Text16", "3.059"}, {"Text17", "2.947"}, {"Text18", "3.117"},
      {"Text49", "4"}, {"Text53", "7f GB/T 3478.1-1995"}}},
    {"externalH", false, "20", "2", "30（平齿根）", "IT12", "h", {{"Text18", "3.142"}, {"Text15", "3.03"}}},
    {"externalJs", false, "20", "2", "30（平齿根）", "IT12", "js", {{"Text18", "3.226"}, {"Text53", "7js GB/T 3478.1-1995"}}},
    {"externalK", false, "20", "2", "30（平齿根）", "IT12", "k", {{"Text18", "3.311"}, {"Text17", "3.142"}}},
    // Any text beginning with j counts as js; an upper-case letter has no deviation.
    {"externalJ", false, "20", "2", "30（平齿根）", "IT12", "jx", {{"Text18", "3.226"}}},
    {"externalUpperF", false, "20", "2", "30（平齿根）", "IT12", "F", {{"Text18", "3.142"}, {"Text35", "0"}}},
    // Without a module tolerance the lower deviations equal the upper ones.
    {"externalNoTolerance", false, "20", "2", "30（平齿根）", "IT13", "f",
     {{"Text35", "-0.043"}, {"Text36", "-0.043"}, {"Text38", "-0.043"}}},
    // D = 1200 lies in no row of the deviation table.
    {"pitch1200", false, "600", "2", "30（平齿根）", "IT12", "d", {{"Text56", "1200"}, {"Text18", "3.142"}, {"Text35", "0"}}},
};

class SplineLimits : public Spline, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(SplineLimits, ShowTheDiameterAndWidthLimits) {
    const LimitCase& c = GetParam();
    Data d;
    d.internal = c.internal;
    d.z = c.z;
    d.m = c.m;
    d.angle = QString::fromUtf8(c.angle);
    d.diameterGrade = c.diameterGrade;
    d.letter = c.letter;
    calculate(d);
    expectBoxes(c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SplineLimits, ::testing::ValuesIn(kLimitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Spline, ExternalBaseTangentLengthsAtTheThicknessLimits) {
    Data d;
    d.internal = false;
    d.z = "20";
    d.letter = "f";
    calculate(d);
    expectBoxes({{"Text47", "20.739"}, {"Text48", "20.836"}, {"Text49", "4"}});
}

// A profile shift widens E and S by 2 x m tan(alpha); the base tangent lengths
// follow the shown thickness limits.
TEST_F(Spline, ProfileShiftMovesWidthsAndBaseTangentLengths) {
    Data d;
    d.internal = false;
    d.z = "20";
    d.letter = "f";
    d.x = "0.5";
    calculate(d);
    // S = pi + 2 * 0.5 * 2 * tan 30° = 3.1415926 + 1.1547005; the larger S
    // also raises the tolerance unit i** and with it T + lambda to 0.181.
    expectBoxes({{"Text40", "4.296"}, {"Text44", "0.181"}, {"Text18", "4.271"}, {"Text17", "4.09"}});
    // The base tangent lengths belong to the shown limits Smin and Smax.
    expectBoxes({{"Text47", "21.729"}, {"Text48", "21.836"}});
}

// ---- Reading of the inputs --------------------------------------------------------

TEST_F(Spline, TheVariantFollowsTheCharacterCount) {
    Data d;
    d.angle = "30";  // two characters: the 45° variant
    calculate(d);
    expectBoxes({{"Text3", "50.4"}, {"Text11", "0.5"}});
    d.angle = kFilletRoot;
    calculate(d);
    expectBoxes({{"Text3", "51.6"}, {"Text11", "0.8"}});
}

TEST_F(Spline, TheModuleIsReadToItsFirstNonNumber) {
    Data d;
    d.m = "2,5";
    calculate(d);
    EXPECT_EQ(w->Text5->text(), QStringLiteral("48"));
    d.m = "2.5";
    calculate(d);
    EXPECT_EQ(w->Text5->text(), QStringLiteral("60"));
}

TEST_F(Spline, GradeDesignationsAreBuiltFromTheListTexts) {
    const struct {
        bool internal;
        const char* grade;
        const char* letter;
        QString text;
    } cases[] = {
        {true, "7", "", designation("7H  ")},
        {true, "10", "", designation("10H  ")},
        {true, "7.0", "", designation(".0H  ")},
        {false, "5", "js", designation("5js ")},
        {false, "5", "h", designation("5h ")},
        {false, "6", "k", designation("6k ")},
    };
    for (const auto& c : cases) {
        Data d;
        d.internal = c.internal;
        d.grade = c.grade;
        d.letter = c.letter;
        calculate(d);
        EXPECT_EQ((c.internal ? w->Text2 : w->Text53)->text(), c.text) << c.grade << c.letter;
    }
}

TEST_F(Spline, AGradeOutsideFourToSevenGivesZeroTolerances) {
    for (const char* grade : {"8", "10", "", "7.5"}) {
        Data d;
        d.grade = grade;
        calculate(d);
        expectBoxes({{"Text24", "0"}, {"Text25", "0"}, {"Text26", "0"}, {"Text41", "0"}, {"Text42", "0"},
                     {"Text43", "0"}, {"Text10", "3.142"}, {"Text9", "3.142"}, {"Text8", "3.142"},
                     {"Text7", "3.142"}});
    }
    // "7.0" reads 7: the tolerances of grade 7.
    Data d;
    d.grade = "7.0";
    calculate(d);
    EXPECT_EQ(w->Text24->text(), QStringLiteral("0.08"));
}

TEST_F(Spline, EachCalculationWritesOnlyItsColumn) {
    Data d;
    d.internal = false;
    calculate(d);
    const QString external = w->Text56->text();
    markBoxes(allBoxes());
    d.internal = true;
    d.z = "30";
    calculate(d);
    for (QLineEdit* box : externalBoxes()) EXPECT_EQ(box->text(), markerOf(box));
    EXPECT_EQ(w->Text5->text(), QStringLiteral("60"));
    EXPECT_EQ(external, QStringLiteral("48"));
}

TEST_F(Spline, InternalWriteOrder) {
    const QStringList order = writeOrder({});
    EXPECT_EQ(order.join(QLatin1Char(' ')).toStdString(),
              "Text5 Text30 Text3 Text42 Text41 Text43 Text11 Text31 Text33 Text32 Text34 Text6 Text20 "
              "Text39 Text10 Text9 Text24 Text25 Text26 Text8 Text7 Text12 Text54 Text13 Text21 Text2");
}

TEST_F(Spline, ExternalWriteOrder) {
    Data d;
    d.internal = false;
    const QStringList order = writeOrder(d);
    EXPECT_EQ(order.join(QLatin1Char(' ')).toStdString(),
              "Text56 Text57 Text22 Text44 Text45 Text46 Text58 Text40 Text15 Text16 Text17 Text18 "
              "Text27 Text28 Text29 Text14 Text23 Text35 Text37 Text36 Text38 Text50 Text52 Text55 "
              "Text51 Text47 Text48 Text49 Text53");
}

// ---- Checks before the calculation -------------------------------------------------

TEST_F(Spline, IncompleteDataEndsTheCalculationBeforeAnyBox) {
    const struct {
        const char* name;
        Data data;
    } cases[] = {
        {"noVariantAtStart", {.angle = ""}},
        {"fiveCharacters", {.angle = "37.50"}},
        {"externalWithoutLetter", {.internal = false, .letter = ""}},
        {"zeroTeeth", {.z = "0"}},
        {"emptyTeeth", {.z = ""}},
        {"negativeTeeth", {.z = "-24"}},
        {"zeroModule", {.m = "0"}},
        {"moduleNoNumber", {.m = "abc"}},
    };
    for (const auto& c : cases) {
        enter(c.data);
        markBoxes(allBoxes());
        dialogs.clear();
        click(w->Command1);
        EXPECT_EQ(dialogs.transcript, incompleteDataBoxes()) << c.name;
        EXPECT_EQ(changed(), QStringList()) << c.name;
    }
}

// An internal spline needs no letter: the hidden empty list is not read.
TEST_F(Spline, AnInternalSplineNeedsNoLetter) {
    Data d;
    d.letter = "";
    calculate(d);
    EXPECT_TRUE(dialogs.transcript.empty());
    EXPECT_EQ(w->Text2->text(), designation("7H  "));
}

// ---- Values that cannot be computed -------------------------------------------------

TEST_F(Spline, ABasicWidthBelowZeroStopsAfterTheDiameters) {
    Data d;
    d.x = "-10";  // E = pi - 40 tan 30° < 0: no cube root
    enter(d);
    markBoxes(allBoxes());
    click(w->Command1);
    EXPECT_EQ(dialogs.transcript, faultReportBoxes());
    EXPECT_EQ(changed(), QStringList({"Text3", "Text30", "Text5"}));
}

TEST_F(Spline, ANegativeSplineLengthStopsOnlyWhereAGradeUsesIt) {
    Data d;
    d.g = "-30";
    enter(d);
    markBoxes(allBoxes());
    click(w->Command1);
    EXPECT_EQ(dialogs.transcript, faultReportBoxes());
    EXPECT_EQ(changed(), QStringList({"Text3", "Text30", "Text5"}));

    // Without a grade row the length is never used.
    dialogs.clear();
    d.grade = "8";
    calculate(d);
    EXPECT_TRUE(dialogs.transcript.empty());
    EXPECT_EQ(w->Text26->text(), QStringLiteral("0"));
}

TEST_F(Spline, NumbersBeyondTheRangeNeverReachABox) {
    const struct {
        const char* name;
        Data data;
    } cases[] = {
        {"hugeTeeth", {.z = "1e400"}},
        {"hugeProduct", {.z = "1e200", .m = "1e200"}},
        {"hugeShift", {.x = "1e400"}},
        {"hugeShiftExternal", {.internal = false, .x = "1e400", .letter = "f"}},
        {"hugeLength", {.g = "1e400"}},
    };
    for (const auto& c : cases) {
        enter(c.data);
        markBoxes(allBoxes());
        dialogs.clear();
        click(w->Command1);
        EXPECT_EQ(dialogs.transcript, faultReportBoxes()) << c.name;
        EXPECT_EQ(boxesShowingNanOrInf(allBoxes()), QStringList()) << c.name;
    }
}

// ---- Measuring pins -------------------------------------------------------------

const QString kPinPrompt = QStringLiteral("请输入量棒直径：");
const QString kPinTitle = QStringLiteral("选用量棒");
const QString kOwnPinPrompt = QStringLiteral("请输入自选的量棒直径：");
const QString kOwnPinTitle = QStringLiteral("自选量棒直径");

Box ownPinBox() { return input(kOwnPinPrompt, kOwnPinTitle, QString(), 4000); }

TEST_F(Spline, InternalPinsFromTheTable) {
    calculate({});
    expectBoxes({{"Text12", "3.75"}, {"Text54", "42.142"}, {"Text13", "0"}, {"Text21", "0.229"}});
    EXPECT_TRUE(dialogs.transcript.empty());
}

TEST_F(Spline, ExternalPinsFromTheTable) {
    Data d;
    d.internal = false;
    calculate(d);
    expectBoxes({{"Text50", "4.25"}, {"Text52", "-0.172"}, {"Text55", "54.993"}, {"Text51", "0"}});
    EXPECT_TRUE(dialogs.transcript.empty());
}

TEST_F(Spline, AnOddNumberOfTeethTakesTheOddToothFactor) {
    Data d;
    d.z = "25";
    calculate(d);
    expectBoxes({{"Text12", "3.75"}, {"Text54", "44.057"}, {"Text21", "0.227"}});
    d.internal = false;
    calculate(d);
    expectBoxes({{"Text50", "4.25"}, {"Text55", "56.895"}, {"Text52", "-0.173"}});
}

// Module 6 has no table block: the proposed pin is offered unrounded after a beep.
// A first run is cancelled to read the proposal, the second confirms it.
struct ProposalCase {
    const char* name;
    bool internal;
    const char* letter;
    double proposal;  // as the proposal should read, to 6 decimals
    Boxes expected;
};

const ProposalCase kProposalCases[] = {
    {"internal", true, "", 10.635998, {{"Text12", "10.636"}, {"Text54", "128.288"}, {"Text21", "0.315"}}},
    {"externalD", false, "d", 11.970733, {{"Text50", "11.971"}, {"Text55", "162.739"}, {"Text52", "-0.248"}}},
};

class SplineProposal : public Spline, public ::testing::WithParamInterface<ProposalCase> {};

TEST_P(SplineProposal, IsOfferedUnroundedAndUsedAsConfirmed) {
    const ProposalCase& c = GetParam();
    Data d;
    d.internal = c.internal;
    d.m = "6";
    d.letter = c.letter;
    enter(d);
    markBoxes(allBoxes());
    dialogs.cancel();
    click(w->Command1);
    ASSERT_EQ(dialogs.transcript.size(), 2u);
    EXPECT_EQ(dialogs.transcript[0], beep());
    const Box prompt = dialogs.transcript[1];
    EXPECT_EQ(prompt, input(kPinPrompt, kPinTitle, prompt.proposed, 4000));
    EXPECT_NEAR(prompt.proposed.toDouble(), c.proposal, 5e-7);
    EXPECT_GT(prompt.proposed.size(), 10) << prompt.proposed.toStdString();  // not rounded to 3 decimals
    // Cancel ends quietly before the pin box; the boxes up to there are written.
    const QLineEdit* pinBox = c.internal ? w->Text12 : w->Text50;
    EXPECT_EQ(pinBox->text(), markerOf(pinBox));
    const QLineEdit* pitchBox = c.internal ? w->Text7 : w->Text38;
    EXPECT_NE(pitchBox->text(), markerOf(pitchBox));

    dialogs.clear();
    dialogs.answer(prompt.proposed);
    click(w->Command1);
    EXPECT_EQ(dialogs.transcript, std::vector<Box>({beep(), prompt}));
    expectBoxes(c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SplineProposal, ::testing::ValuesIn(kProposalCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The answer is kept as typed: shown with 3 decimals, computed unrounded.
TEST_F(Spline, ATypedPinIsComputedAsTyped) {
    Data d;
    d.m = "6";
    const auto betweenPins = [&](const QString& answer) {
        dialogs.answer(answer);
        calculate(d);
        return std::make_pair(w->Text12->text(), w->Text54->text());
    };
    const auto typed = betweenPins(QStringLiteral("10.6364"));
    const auto rounded = betweenPins(QStringLiteral("10.636"));
    EXPECT_EQ(typed.first, QStringLiteral("10.636"));
    EXPECT_EQ(rounded.first, QStringLiteral("10.636"));
    EXPECT_NE(typed.second, rounded.second);
}

// The own pin of the worked example typed with four decimals: shown as 3.751,
// measured with 3.7512 (3.751 itself gives 42.139 between the pins).
TEST_F(Spline, AnOwnPinIsComputedAsTyped) {
    click(w->Option3);
    const struct {
        const char* answer;
        const char* between;
    } cases[] = {{"3.7512", "42.138"}, {"3.751", "42.139"}, {"3.75", "42.142"}};
    for (const auto& c : cases) {
        dialogs.answer(QString::fromLatin1(c.answer));
        calculate({});
        EXPECT_EQ(w->Text12->text(), QString::fromLatin1(c.answer).left(5)) << c.answer;
        EXPECT_EQ(w->Text54->text(), QString::fromLatin1(c.between)) << c.answer;
    }
}

// The own pin option stands alone: a second click leaves it set.
TEST_F(Spline, TheOwnPinOptionStaysSet) {
    click(w->Option3);
    click(w->Option3);
    EXPECT_TRUE(w->Option3->isChecked());
    click(w->Option1);
    EXPECT_TRUE(w->Option3->isChecked());
    EXPECT_TRUE(w->Option1->isChecked());
}

TEST_F(Spline, TheOwnPinIsAskedAtEveryPressWhereverTheTableHasAPin) {
    click(w->Option3);
    for (int press = 0; press < 2; ++press) {
        dialogs.clear();
        dialogs.answer(QStringLiteral("2.5"));
        calculate({});
        EXPECT_EQ(dialogs.transcript, std::vector<Box>({beep(), ownPinBox()}));
        EXPECT_EQ(w->Text12->text(), QStringLiteral("2.5"));
        EXPECT_EQ(w->Text2->text(), designation("7H  "));
    }
    // Also for an external spline, and also where the table has no pin.
    Data d;
    d.internal = false;
    d.m = "6";
    dialogs.clear();
    dialogs.answer(QStringLiteral(" 12 "));
    calculate(d);
    EXPECT_EQ(dialogs.transcript, std::vector<Box>({beep(), ownPinBox()}));
    EXPECT_EQ(w->Text50->text(), QStringLiteral("12"));
    EXPECT_EQ(w->Text51->text(), QStringLiteral("0"));
}

// The own pin prompt comes after every box up to the space width limits.
TEST_F(Spline, TheOwnPinPromptComesAfterTheLimits) {
    click(w->Option3);
    enter({});
    markBoxes(allBoxes());
    dialogs.cancel();
    click(w->Command1);
    EXPECT_EQ(dialogs.transcript, std::vector<Box>({beep(), ownPinBox()}));
    EXPECT_EQ(changed(), QStringList({"Text10", "Text11", "Text20", "Text24", "Text25", "Text26", "Text3",
                                      "Text30", "Text31", "Text32", "Text33", "Text34", "Text39", "Text41",
                                      "Text42", "Text43", "Text5", "Text6", "Text7", "Text8", "Text9"}));
}

TEST_F(Spline, PinAnswersThatAreNoNumber) {
    const struct {
        const char* name;
        bool ownPin;
        std::optional<QString> answer;
        std::vector<Box> after;  // what follows the prompt
    } cases[] = {
        {"ownCancel", true, std::nullopt, {}},
        {"ownEmpty", true, QString(), incompleteDataBoxes()},
        {"ownLetters", true, QStringLiteral("abc"), incompleteDataBoxes()},
        {"ownTrailing", true, QStringLiteral("3.75mm"), incompleteDataBoxes()},
        {"proposalCancel", false, std::nullopt, {}},
        {"proposalEmpty", false, QString(), incompleteDataBoxes()},
        {"proposalComma", false, QStringLiteral("10,6"), incompleteDataBoxes()},
    };
    for (const auto& c : cases) {
        if (c.ownPin) click(w->Option3);
        Data d;
        d.m = "6";
        enter(d);
        markBoxes(allBoxes());
        dialogs.clear();
        dialogs.answer(c.answer);
        click(w->Command1);
        ASSERT_GE(dialogs.transcript.size(), 2u) << c.name;
        EXPECT_EQ(std::vector<Box>(dialogs.transcript.begin() + 2, dialogs.transcript.end()), c.after) << c.name;
        // The boxes before the pin stay; the pin, the measurement and the designation are not written.
        EXPECT_EQ(w->Text7->text(), QStringLiteral("9.586")) << c.name;
        for (QLineEdit* box : {w->Text12.data(), w->Text54.data(), w->Text13.data(), w->Text21.data(),
                               w->Text2.data()})
            EXPECT_EQ(box->text(), markerOf(box)) << c.name << box->objectName().toStdString();
    }
}

// Any pin is taken; a pin too large or too small for the spline either gives
// a dimension or the fault report, never a hang and never nan or inf.
TEST_F(Spline, NoPinHangsTheCalculation) {
    click(w->Option3);
    int faults = 0, computed = 0;
    for (const char* pin : {"0", "-3", "-1e6", "1e6", "1e300", "-1e300", "1e-300", "40", "100"}) {
        for (bool internal : {true, false}) {
            Data d;
            d.internal = internal;
            enter(d);
            markBoxes(allBoxes());
            dialogs.clear();
            dialogs.answer(QString::fromLatin1(pin));
            click(w->Command1);
            ASSERT_GE(dialogs.transcript.size(), 2u);
            const std::vector<Box> after(dialogs.transcript.begin() + 2, dialogs.transcript.end());
            EXPECT_TRUE(after.empty() || after == faultReportBoxes()) << pin;
            (after.empty() ? computed : faults) += 1;
            QLineEdit* designationBox = internal ? w->Text2 : w->Text53;
            EXPECT_EQ(after.empty(), designationBox->text() != markerOf(designationBox)) << pin;
            EXPECT_EQ(boxesShowingNanOrInf(allBoxes()), QStringList()) << pin;
        }
    }
    EXPECT_GT(faults, 0);
    EXPECT_GT(computed, 0);
    // A pin of 0 computes: the pin centres lie on the circles of the space widths.
    Data d;
    dialogs.answer(QStringLiteral("0"));
    calculate(d);
    EXPECT_EQ(w->Text12->text(), QStringLiteral("0"));
    EXPECT_NE(w->Text54->text(), markerOf(w->Text54));
}

// A pin whose centre would need a pressure angle outside 0 to 90 degrees (too
// large to sit between the teeth of the hub, too small to reach over the shaft's
// teeth: the involute of the pin-centre angle is not above 0) gets the fault
// report; the solver used to settle on the negative angle and show a dimension.
// The dimension box keeps its text.
TEST_F(Spline, APinWithNoPinCentreAngleIsReported) {
    click(w->Option3);
    const struct {
        bool internal;
        const char* pin;
        bool measured;
    } cases[] = {{true, "6", false}, {true, "10", false}, {true, "4", true},
                 {false, "0", false}, {false, "0.3", false}, {false, "1", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.internal ? "internal" : "external") << " pin " << c.pin);
        Data d;
        d.internal = c.internal;
        enter(d);
        markBoxes(allBoxes());
        dialogs.clear();
        dialogs.forgetAnswers();
        dialogs.answer(QString::fromLatin1(c.pin));
        click(w->Command1);
        ASSERT_GE(dialogs.transcript.size(), 2u);
        const std::vector<Box> after(dialogs.transcript.begin() + 2, dialogs.transcript.end());
        EXPECT_EQ(after, c.measured ? std::vector<Box>{} : faultReportBoxes());
        QLineEdit* dimension = c.internal ? w->Text54 : w->Text55;
        EXPECT_EQ(dimension->text() != markerOf(dimension), c.measured);
    }
}

// The proposed pin touches both flanks on one circle; its centre must lie at a
// pressure angle between 0 and 90 degrees. On a two-tooth shaft it would lie at
// 113 degrees (the prompt proposed -12.359): no pin is proposed, the fault
// report comes before the prompt. Three teeth still get a proposal.
TEST_F(Spline, NoPinIsProposedWhereNoneTouchesBothFlanks) {
    for (const char* z : {"2", "3"}) {
        SCOPED_TRACE(z);
        const bool proposed = QByteArray(z) == "3";
        Data d;
        d.internal = false;
        d.z = QString::fromLatin1(z);
        enter(d);
        markBoxes(allBoxes());
        dialogs.clear();
        dialogs.forgetAnswers();
        dialogs.cancel();
        click(w->Command1);
        if (proposed) {
            ASSERT_EQ(dialogs.transcript.size(), 2u);
            EXPECT_EQ(dialogs.transcript[1].kind, Box::Kind::Input);
            EXPECT_GT(dialogs.transcript[1].proposed.toDouble(), 0.0);
        } else {
            EXPECT_EQ(dialogs.transcript, faultReportBoxes());
        }
        EXPECT_EQ(w->Text50->text(), markerOf(w->Text50));
    }
}

TEST_F(Spline, TheFilletRootVariantFindsTheSameTablePins) {
    Data d;
    d.angle = kFilletRoot;
    calculate(d);
    EXPECT_EQ(w->Text12->text(), QStringLiteral("3.75"));
    EXPECT_TRUE(dialogs.transcript.empty());
}

}  // namespace
