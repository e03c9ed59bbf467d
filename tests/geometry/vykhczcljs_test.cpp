// The spiral bevel gear pair window: its design, the worked examples box by box,
// the backlash rows, the angle-text form of the pitch angles, and the fault
// report of a zero number of teeth.
#include "geometry/forms/vykhczcljs.h"
#include "form_test.h"
#include "platform/captionfit.h"

#include <map>

using namespace platform;
using namespace testing_support;

namespace {


class Vykhczcljs : public WindowTest<vykhczcljs> {
protected:
    void inputs(const QString& z1, const QString& z2, const QString& m, const QString& pressureAngle) {
        type(w->Text1, z1);
        type(w->Text16, z2);
        type(w->Text2, m);
        type(w->Text3, pressureAngle);
    }

    // Result boxes in the order the calculation writes them.
    std::vector<QLineEdit*> outputBoxes() const {
        return {w->Text5, w->Text6, w->Text7, w->Text8, w->Text9, w->Text10,
                w->Text11, w->Text12, w->Text13, w->Text14, w->Text15, w->Text17};
    }
};

// ---- Design -----------------------------------------------------------------

TEST_F(Vykhczcljs, OpensWithItsDesign) {
    ASSERT_TRUE(w->isLoaded());
    EXPECT_EQ(w->window()->windowTitle(), QStringLiteral("弧齿锥齿轮计算"));
    EXPECT_EQ(w->Frame1->title(), QStringLiteral("输入参数"));
    EXPECT_EQ(w->Frame2->title(), QStringLiteral("输出结果"));
    EXPECT_EQ(w->Command1->text(), QStringLiteral("开始计算"));
    EXPECT_EQ(w->Command2->text(), QStringLiteral("OK"));

    // Each label with the field it names.
    const std::tuple<QLabel*, QWidget*, QString> rows[] = {
        {w->Label1, w->Text1, QStringLiteral("小齿轮齿数：")},
        {w->Label2, w->Text16, QStringLiteral("大齿轮齿数：")},
        {w->Label3, w->Text2, QStringLiteral("大端端面模数：")},
        {w->Label4, w->Text3, QStringLiteral("平均压力角：")},
        {w->Label5, w->Combo1, QStringLiteral("轴交角：")},
        {w->Label6, w->Combo2, QStringLiteral("螺旋角：")},
        {w->Label9, w->Text7, QStringLiteral("分度圆直径：")},
        {w->Label10, w->Text9, QStringLiteral("节锥角：")},
        {w->Label11, w->Text11, QStringLiteral("外锥距：")},
        {w->Label12, w->Text12, QStringLiteral("齿顶高：")},
        {w->Label13, w->Text6, QStringLiteral("全齿高：")},
        {w->Label14, w->Text5, QStringLiteral("工作齿高：")},
        {w->Label15, w->Text14, QStringLiteral("分锥顶点至轮冠距离：")},
        {w->Label16, w->Text17, QStringLiteral("齿侧间隙：")},
    };
    int previousTop = -1;
    QWidget* previousFrame = nullptr;
    for (const auto& [label, field, caption] : rows) {
        EXPECT_EQ(label->text(), caption);
        EXPECT_LT(std::abs(label->geometry().center().y() - field->geometry().center().y()), 8) << caption.toStdString();
        EXPECT_LT(label->geometry().right(), field->geometry().left());
        // Top to bottom in the order of the table, within each frame.
        if (field->parentWidget() == previousFrame) {
            EXPECT_GT(field->geometry().top(), previousTop);
        }
        previousTop = field->geometry().top();
        previousFrame = field->parentWidget();
    }

    // Column headings over the pinion and the wheel boxes; one-value boxes span both.
    EXPECT_EQ(w->Label7->text(), QStringLiteral("小齿轮"));
    EXPECT_EQ(w->Label8->text(), QStringLiteral("大齿轮"));
    EXPECT_LT(w->Label7->geometry().bottom(), w->Text7->geometry().top());
    EXPECT_EQ(w->Label7->geometry().left(), w->Text7->geometry().left());
    EXPECT_EQ(w->Label8->geometry().left(), w->Text8->geometry().left());
    for (auto [pinion, wheel] : {std::pair{w->Text7, w->Text8}, {w->Text9, w->Text10}, {w->Text12, w->Text13},
                                 {w->Text14, w->Text15}}) {
        EXPECT_EQ(pinion->geometry().top(), wheel->geometry().top());
        EXPECT_EQ(pinion->geometry().left(), w->Text7->geometry().left());
        EXPECT_EQ(wheel->geometry().left(), w->Text8->geometry().left());
    }
    for (QLineEdit* both : {w->Text11.data(), w->Text6.data(), w->Text5.data(), w->Text17.data()}) {
        EXPECT_EQ(both->geometry().left(), w->Text7->geometry().left());
        EXPECT_EQ(both->geometry().right(), w->Text8->geometry().right());
    }
    // Inputs on the left, results on the right, buttons below the inputs.
    EXPECT_LT(w->Frame1->geometry().right(), w->Frame2->geometry().left());
    EXPECT_GT(w->Command1->geometry().top(), w->Frame1->geometry().bottom());
    EXPECT_EQ(w->Command1->geometry().top(), w->Command2->geometry().top());

    EXPECT_EQ(w->Combo1->currentText(), QStringLiteral("90"));
    EXPECT_EQ(w->Combo1->count(), 1);
    EXPECT_EQ(w->Combo2->currentText(), QStringLiteral("35"));
    QStringList spirals;
    for (int i = 0; i < w->Combo2->count(); ++i) spirals << w->Combo2->itemText(i);
    EXPECT_EQ(spirals, QStringList({"35", "36", "37", "38", "39", "40"}));
    EXPECT_TRUE(w->Combo1->isEditable());
    EXPECT_TRUE(w->Combo2->isEditable());

    for (QLineEdit* box : {w->Text1.data(), w->Text16.data(), w->Text2.data(), w->Text3.data()})
        EXPECT_EQ(box->text(), QString());
    for (QLineEdit* box : outputBoxes()) EXPECT_EQ(box->text(), QString()) << box->objectName().toStdString();
    EXPECT_EQ(clippedCaptions(w->window()), QStringList());
}

// ---- Worked examples ---------------------------------------------------------

struct PairCase {
    const char* name;
    const char *z1, *z2, *m, *pressureAngle;
    const char *hw, *h, *d1, *d2, *delta1, *delta2, *Re, *ha1, *ha2, *crown1, *crown2, *backlash;
};

const PairCase kPairs[] = {
    {"z20_40_m5", "20", "40", "5", "20",
     "8.5", "9.44", "100", "200", "26.565", "63.435", "111.8", "5.71", "2.79", "97.445", "47.507", "0.15～0.20"},
    // An angle text in the pressure angle field: the pitch angles as angle texts.
    {"z20_40_m5_angleText", "20", "40", "5", "20d",
     "8.5", "9.44", "100", "200", " 26d 33' 54''", " 63d 26' 5''", "111.8", "5.71", "2.79", "97.445",
     "47.507", "0.15～0.20"},
    // Only a lower-case "d" makes an angle text; the field's value is never used.
    {"upperCaseD", "20", "40", "5", "20D",
     "8.5", "9.44", "100", "200", "26.565", "63.435", "111.8", "5.71", "2.79", "97.445", "47.507", "0.15～0.20"},
    {"anyD", "20", "40", "5", "d",
     "8.5", "9.44", "100", "200", " 26d 33' 54''", " 63d 26' 5''", "111.8", "5.71", "2.79", "97.445",
     "47.507", "0.15～0.20"},
    {"z13_37_m3p5", "13", "37", "3.5", "",
     "5.95", "6.61", "45.5", "129.5", "19.359", "70.641", "68.63", "4.17", "1.78", "63.367", "21.072",
     "0.10～0.15"},
    // The pinion with more teeth than the wheel: read as typed.
    {"swapped_z40_20", "40", "20", "5", "20",
     "8.5", "9.44", "200", "100", "63.435", "26.565", "111.8", "-1.6", "10.1", "51.431", "95.483", "0.15～0.20"},
    // Numbers that begin the texts are read; a module of 30 lies in no row.
    {"leadingNumbers_m30", "20 teeth", "40x", "30mm", "",
     "51", "56.64", "600", "1200", "26.565", "63.435", "670.82", "34.28", "16.73", "584.672", "285.041", ""},
};

class PairExamples : public Vykhczcljs, public ::testing::WithParamInterface<PairCase> {};

TEST_P(PairExamples, BoxByBox) {
    const PairCase& c = GetParam();
    inputs(c.z1, c.z2, c.m, c.pressureAngle);
    click(w->Command1);
    const std::map<QString, QString> expected = {
        {"Text5", c.hw},      {"Text6", c.h},       {"Text7", c.d1},
        {"Text8", c.d2},      {"Text9", QString::fromUtf8(c.delta1)}, {"Text10", QString::fromUtf8(c.delta2)},
        {"Text11", c.Re},     {"Text12", c.ha1},    {"Text13", c.ha2},
        {"Text14", c.crown1}, {"Text15", c.crown2}, {"Text17", QString::fromUtf8(c.backlash)},
    };
    EXPECT_EQ(boxTexts(outputBoxes()), expected);
    EXPECT_TRUE(dialogs.transcript.empty());
}

INSTANTIATE_TEST_SUITE_P(Worked, PairExamples, ::testing::ValuesIn(kPairs),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Vykhczcljs, BacklashRowsAtTheirEdges) {
    const std::pair<const char*, const char*> cases[] = {
        {"1.5", "0.005～0.075"}, {"4", "0.10～0.15"}, {"18.2", "0.46～0.66"}, {"18.6", "0.5～0.75"},
        {"25", "0.5～0.75"},     {"30", ""},          {"-1", ""},
    };
    for (const auto& [m, text] : cases) {
        inputs("20", "40", m, "20");
        w->Text17->setText(QStringLiteral("marker"));
        click(w->Command1);
        EXPECT_EQ(w->Text17->text(), QString::fromUtf8(text)) << m;
    }
    EXPECT_TRUE(dialogs.transcript.empty());
}

// The longest texts the boxes get show whole.
TEST_F(Vykhczcljs, AngleTextsAndBacklashRangesFitTheirBoxes) {
    const std::pair<QLineEdit*, QString> texts[] = {
        {w->Text9, QStringLiteral(" 26d 33' 54''")},
        {w->Text10, QStringLiteral(" 63d 26' 5''")},
        {w->Text17, QStringLiteral("0.005～0.075")},
    };
    for (const auto& [box, text] : texts)
        EXPECT_LT(box->fontMetrics().horizontalAdvance(text), box->contentsRect().width() - 8) << text.toStdString();
}

TEST_F(Vykhczcljs, ShaftAngleAndSpiralAngleChangeNothing) {
    inputs("13", "37", "3.5", "20");
    click(w->Command1);
    const auto before = boxTexts(outputBoxes());
    type(w->Combo1, QStringLiteral("60"));
    type(w->Combo2, QStringLiteral("abc"));
    click(w->Command1);
    EXPECT_EQ(boxTexts(outputBoxes()), before);
    w->Combo2->setCurrentIndex(5);
    type(w->Combo1, QString());
    click(w->Command1);
    EXPECT_EQ(boxTexts(outputBoxes()), before);
}

// ---- Values that cannot be computed -----------------------------------------

struct FaultCase {
    const char* name;
    const char *z1, *z2, *m;
    QStringList written;  // boxes written before the fault
};

const FaultCase kFaults[] = {
    // A zero number of teeth: the ratio of the numbers of teeth divides by zero.
    {"pinionZero", "0", "40", "5", {"Text5", "Text6", "Text7", "Text8"}},
    {"wheelEmpty", "20", "", "5", {"Text5", "Text6", "Text7", "Text8"}},
    {"bothZero", "", "", "", {"Text5", "Text6", "Text7", "Text8"}},
    // Numbers beyond the range of numbers.
    {"moduleInfinite", "20", "40", "1e999", {}},
    {"moduleHuge", "20", "40", "1e308", {"Text5"}},
    // A typed number beyond the range stops at the reading, before any box.
    {"pinionTeethInfinite", "1e999", "40", "5", {}},
    {"wheelTeethInfinite", "20", "-1e999", "5", {}},
    // A wheel diameter that overflows: the step writes neither diameter.
    {"wheelDiameterOverflows", "20", "1e308", "5", {"Text5", "Text6"}},
    // z2 / z1 overflows, z1 / z2 underflows to 0: the cone distance divides by sin 0.
    {"ratioOverflows", "1e-300", "1e300", "1e-300", {"Text5", "Text6", "Text7", "Text8"}},
};

class PairFaults : public Vykhczcljs, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(PairFaults, StopWithTheFaultReportKeepingEarlierBoxes) {
    const FaultCase& c = GetParam();
    inputs(c.z1, c.z2, c.m, "20");
    markBoxes(outputBoxes());
    click(w->Command1);
    EXPECT_EQ(writtenBoxes(outputBoxes()), c.written);
    EXPECT_EQ(dialogs.transcript, faultReportBoxes());
    EXPECT_EQ(boxesShowingNanOrInf(outputBoxes()), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Bad, PairFaults, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Vykhczcljs, ZeroTeethWithAngleTextsWritesNoAngleText) {
    inputs("20", "0", "5", "20d");
    markBoxes(outputBoxes());
    click(w->Command1);
    EXPECT_EQ(writtenBoxes(outputBoxes()), QStringList({"Text5", "Text6", "Text7", "Text8"}));
    EXPECT_EQ(w->Text8->text(), QStringLiteral("0"));
    EXPECT_EQ(dialogs.transcript, faultReportBoxes());
}

TEST_F(Vykhczcljs, OkUnloadsAndTheNextShowingStartsFromTheDesign) {
    inputs("20", "40", "5", "20");
    type(w->Combo2, QStringLiteral("38"));
    click(w->Command1);
    click(w->Command2);
    EXPECT_FALSE(w->isLoaded());
    show<vykhczcljs>();
    ASSERT_TRUE(w->isLoaded());
    EXPECT_EQ(w->Text1->text(), QString());
    EXPECT_EQ(w->Text5->text(), QString());
    EXPECT_EQ(w->Combo2->currentText(), QStringLiteral("35"));
}

}  // namespace
