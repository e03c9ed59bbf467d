// The dimension over pins window: its design, the worked gears box by box, the
// completeness check, the order of its boxes and every way a calculation stops
// early.
#include "form_test.h"
#include "geometry/forms/Formkxz.h"
#include "platform/captionfit.h"

#include <map>

using namespace platform;
using namespace testing_support;

namespace formkxz_test {
namespace {


// z, mn, an, beta, M, Eyns, Eyni, dp: Text1 ... Text7, Text15.
struct Inputs {
    const char* z;
    const char* mn;
    const char* an;
    const char* beta;
    const char* m;
    const char* upper;
    const char* lower;
    const char* dp;
};
const Inputs kSpur20{"20", "2", "20", "0", "44.807", "-0.05", "-0.1", "3.464"};

class FormkxzTest : public WindowTest<Formkxz> {
protected:
    void inputs(const Inputs& in) {
        type(w->Text1, QString::fromUtf8(in.z));
        type(w->Text2, QString::fromUtf8(in.mn));
        type(w->Text3, QString::fromUtf8(in.an));
        type(w->Text4, QString::fromUtf8(in.beta));
        type(w->Text5, QString::fromUtf8(in.m));
        type(w->Text6, QString::fromUtf8(in.upper));
        type(w->Text7, QString::fromUtf8(in.lower));
        type(w->Text15, QString::fromUtf8(in.dp));
    }
    void calculate(const Inputs& in) {
        inputs(in);
        click(w->Command1);
    }
    std::vector<QLineEdit*> resultBoxes() const {
        return {w->Text8, w->Text9, w->Text10, w->Text11, w->Text12, w->Text13, w->Text14};
    }
};

}  // namespace

// ---- Design -----------------------------------------------------------------

TEST_F(FormkxzTest, OpensWithItsDesign) {
    ASSERT_TRUE(w->isLoaded());
    EXPECT_EQ(w->window()->windowTitle(), QStringLiteral("已知跨棒距求公法线、齿厚"));
    EXPECT_EQ(w->Frame1->title(), QStringLiteral("参数"));
    EXPECT_EQ(w->Frame2->title(), QStringLiteral("结果"));
    const std::pair<QLineEdit*, const char*> boxes[] = {
        {w->Text1, "齿数："},      {w->Text2, "模数："},          {w->Text3, "压力角："},
        {w->Text4, "螺旋角："},    {w->Text5, "跨棒距："},        {w->Text6, "上偏差："},
        {w->Text7, "下偏差："},    {w->Text15, "量棒直径："},     {w->Text8, "跨齿数："},
        {w->Text9, "齿厚："},      {w->Text10, "齿厚上偏差："},   {w->Text11, "齿厚下偏差："},
        {w->Text12, "公法线长："}, {w->Text13, "公法线上偏差："}, {w->Text14, "公法线下偏差："},
    };
    // Each box has its label to its left on the same row, in the same frame.
    for (const auto& [box, caption] : boxes) {
        SCOPED_TRACE(box->objectName().toStdString());
        const QLabel* found = nullptr;
        for (QLabel* label : box->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (label->text() == QString::fromUtf8(caption)) found = label;
        ASSERT_NE(found, nullptr);
        EXPECT_LE(found->geometry().right(), box->geometry().left());
        EXPECT_LT(std::abs(found->geometry().center().y() - box->geometry().center().y()), 5);
        EXPECT_TRUE(box->text().isEmpty());
    }
    EXPECT_EQ(w->Text1->parentWidget(), w->Frame1.data());
    EXPECT_EQ(w->Text15->parentWidget(), w->Frame1.data());
    EXPECT_EQ(w->Text8->parentWidget(), w->Frame2.data());
    EXPECT_EQ(w->Command1->text(), QStringLiteral("计算按钮"));
    EXPECT_EQ(w->Command2->text(), QStringLiteral("OK"));
    EXPECT_EQ(clippedCaptions(w->window()), QStringList());
}

TEST_F(FormkxzTest, TabOrderRunsThroughInputsButtonsThenResults) {
    const std::vector<QWidget*> order = {w->Text1, w->Text2, w->Text3, w->Text4, w->Text5, w->Text6,
                                         w->Text7, w->Text15, w->Command1, w->Command2, w->Text9,
                                         w->Text10, w->Text11, w->Text8, w->Text12, w->Text13, w->Text14};
    for (size_t i = 0; i + 1 < order.size(); ++i)
        EXPECT_EQ(nextTabStop(order[i]), order[i + 1]) << order[i]->objectName().toStdString();
}

TEST_F(FormkxzTest, OkUnloadsAndTheWindowReturnsEmpty) {
    calculate(kSpur20);
    click(w->Command2);
    EXPECT_FALSE(w->isLoaded());
    show<Formkxz>();
    EXPECT_TRUE(w->Text1->text().isEmpty());
    EXPECT_TRUE(w->Text12->text().isEmpty());
}

// ---- Worked gears -------------------------------------------------------------

struct WorkedCase {
    const char* name;
    Inputs in;
    BoxTexts expected;
};
void PrintTo(const WorkedCase& c, std::ostream* os) { *os << c.name; }

const BoxTexts kHelical15 = {{"Text9", "3.578"},   {"Text8", "3"},       {"Text10", "-0.024"}, {"Text11", "-0.048"},
                          {"Text12", "15.789"}, {"Text13", "-0.022"}, {"Text14", "-0.045"}};

const WorkedCase kWorked[] = {
    {"spur20", kSpur20,
     {{"Text9", "3.141"}, {"Text8", "2"}, {"Text10", "-0.022"}, {"Text11", "-0.044"}, {"Text12", "9.417"},
      {"Text13", "-0.021"}, {"Text14", "-0.041"}}},
    {"spur21_oddTeeth", {"21", "2", "20", "0", "46.692", "-0.05", "-0.1", "3.464"},
     {{"Text9", "3.142"}, {"Text8", "2"}, {"Text12", "9.445"}}},
    {"helical15", {"20", "2", "20", "15", "47.184", "-0.05", "-0.1", "3.464"}, kHelical15},
    {"helical15_angleText", {"20", "2", "20", "15d", "47.184", "-0.05", "-0.1", "3.464"}, kHelical15},
    {"helical15_pressureAngleText", {"20", "2", "20d", "15", "47.184", "-0.05", "-0.1", "3.464"}, kHelical15},
    {"zeroDeviations", {"20", "2", "20", "0", "44.807", "0", "0", "3.464"},
     {{"Text10", "0"}, {"Text11", "0"}, {"Text13", "0"}, {"Text14", "0"}}},
    // Blanks are not empty: they read 0.
    {"blankDeviation", {"20", "2", "20", "0", "44.807", " ", "-0.1", "3.464"},
     {{"Text10", "0"}, {"Text11", "-0.044"}, {"Text13", "0"}, {"Text14", "-0.041"}}},
};

class FormkxzWorked : public FormkxzTest, public ::testing::WithParamInterface<WorkedCase> {};

TEST_P(FormkxzWorked, BoxByBox) {
    const WorkedCase& c = GetParam();
    calculate(c.in);
    EXPECT_EQ(dialogs.transcript, std::vector<Box>());
    const BoxTexts shown = boxTexts(resultBoxes());
    for (const auto& [box, text] : c.expected) EXPECT_EQ(shown.at(box), text) << box.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, FormkxzWorked, ::testing::ValuesIn(kWorked),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormkxzTest, DeviationsFollowFromTheEquivalentShift) {
    // Esns = 2 mn (x' - x) tan(an) and Ebns = 2 mn (x' - x) sin(an): their ratio is cos(an).
    calculate({"20", "2", "20", "0", "44.807", "-1", "-2", "3.464"});
    const double esns = w->Text10->text().toDouble();
    const double ebns = w->Text13->text().toDouble();
    EXPECT_NEAR(ebns / esns, std::cos(20.0 * 3.1415926 / 180.0), 0.002);
}

// ---- Order and completeness ------------------------------------------------------

TEST_F(FormkxzTest, WritesItsBoxesInOrder) {
    markBoxes(resultBoxes());
    QStringList order;
    for (QLineEdit* box : resultBoxes())
        QObject::connect(box, &QLineEdit::textChanged, [&order, box] { order << box->objectName(); });
    calculate(kSpur20);
    EXPECT_EQ(order, QStringList({"Text9", "Text8", "Text10", "Text11", "Text12", "Text13", "Text14"}));
}

TEST_F(FormkxzTest, AnEmptyInputWarnsAndKeepsThePreviousResults) {
    calculate(kSpur20);
    const BoxTexts previous = boxTexts(resultBoxes());
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        Inputs in = kSpur20;
        const char** fields[] = {&in.z, &in.mn, &in.an, &in.beta, &in.m, &in.upper, &in.lower, &in.dp};
        *fields[i] = "";
        dialogs.clear();
        calculate(in);
        EXPECT_EQ(dialogs.transcript, incompleteDataBoxes());
        EXPECT_EQ(boxTexts(resultBoxes()), previous);
    }
}

// ---- Values that cannot be computed ----------------------------------------------

struct FaultCase {
    const char* name;
    Inputs in;
    QStringList written;  // result boxes written before the fault report
};
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

const FaultCase kFaults[] = {
    {"overPinsEqualsPin", {"20", "2", "20", "0", "3.464", "-0.05", "-0.1", "3.464"}, {}},
    {"overPinsTooSmall", {"20", "2", "20", "0", "30", "-0.05", "-0.1", "3.464"}, {}},
    {"overPinsBelowThePin", {"20", "2", "20", "0", "-26.536", "-0.05", "-0.1", "3.464"}, {}},
    // Far enough below the pin the arc cosine takes the radius of the wrong sign
    // again: it showed a tooth thickness of -125.846 and a span number of -9.
    {"overPinsFarBelowThePin", {"20", "2", "20", "0", "-40", "-0.05", "-0.1", "3.464"}, {}},
    {"upperDeviationFarBelowThePin", {"20", "2", "20", "0", "44.807", "-85", "-0.1", "3.464"},
     {"Text8", "Text9"}},
    {"teeth0", {"0", "2", "20", "0", "44.807", "-0.05", "-0.1", "3.464"}, {}},
    {"module0", {"20", "0", "20", "0", "44.807", "-0.05", "-0.1", "3.464"}, {}},
    {"pressureAngle0", {"20", "2", "0", "0", "44.807", "-0.05", "-0.1", "3.464"}, {}},
    {"helix90", {"20", "2", "20", "90", "44.807", "-0.05", "-0.1", "3.464"}, {}},
    {"helix90AngleText", {"20", "2", "20", "90d", "44.807", "-0.05", "-0.1", "3.464"}, {}},
    // The short pi leaves cos(90 degrees) a tiny number: without the check a
    // large enough dimension over pins would show sizes of millions of mm.
    {"helix90LargeDimension", {"20", "2", "20", "90", "200", "-0.05", "-0.1", "3.464"}, {}},
    {"helixMinus90LargeDimension", {"20", "2", "20", "-90", "1000", "-0.05", "-0.1", "3.464"}, {}},
    {"helix270LargeDimension", {"20", "2", "20", "270", "200", "-0.05", "-0.1", "3.464"}, {}},
    // A pressure angle of 90 degrees has a cosine of 0 too: it showed a tooth
    // thickness of -863365645.372.
    {"pressureAngle90", {"20", "2", "90", "0", "44.807", "-0.05", "-0.1", "3.464"}, {}},
    // A single tooth: its odd-tooth factor is the cosine of a right angle, 0. It
    // showed a tooth thickness of 71395553.188.
    {"singleTooth", {"1", "2", "20", "0", "44.807", "-0.05", "-0.1", "3.464"}, {}},
    {"overPinsBeyondNumbers", {"20", "2", "20", "0", "1e400", "-0.05", "-0.1", "3.464"}, {}},
    // The upper deviation brings the dimension down to the pin: the nominal
    // tooth thickness and span number stay.
    {"upperDeviationDownToThePin", {"20", "2", "20", "0", "44.807", "-41.343", "-0.1", "3.464"},
     {"Text8", "Text9"}},
    {"lowerDeviationDownToThePin", {"20", "2", "20", "0", "44.807", "-0.05", "-41.343", "3.464"},
     {"Text8", "Text9", "Text10"}},
    // Every input is read before the first box is written.
    {"lowerDeviationBeyondNumbers", {"20", "2", "20", "0", "44.807", "-0.05", "-1e400", "3.464"}, {}},
};

class FormkxzFault : public FormkxzTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(FormkxzFault, ReportsAndKeepsTheBoxesWritten) {
    const FaultCase& c = GetParam();
    inputs(c.in);
    markBoxes(resultBoxes());
    click(w->Command1);
    EXPECT_EQ(dialogs.transcript, faultReportBoxes());
    EXPECT_EQ(writtenBoxes(resultBoxes()), c.written);
    EXPECT_EQ(boxesShowingNanOrInf(resultBoxes()), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Cases, FormkxzFault, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace formkxz_test
