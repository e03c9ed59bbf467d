// The metric thread window through its controls: the design, every row of the
// coarse table, every row of the fine pitch mode, the diameter read from three
// characters, the one-way switch and the answers of the fine pitch prompt.
#include "thread/forms/vyklwjbcc.h"
#include "form_test.h"
#include "platform/captionfit.h"
#include "thread/metric.h"

#include <QPalette>

using namespace platform;
using namespace testing_support;

namespace {

// Text and title of the fine pitch prompt, matched literally against the dialog transcript.
const QString kPrompt = QStringLiteral("请输入细牙螺距：");
const QString kPromptTitle = QStringLiteral("输入细牙螺距");

// The Box the prompt must leave in the transcript; between rows only the offered default changes.
Box prompt(const QString& offered) { return input(kPrompt, kPromptTitle, offered, 4000); }

// Tests read the five result boxes in the order Text2 to Text6: coarse pitch, fine series, pitch
// diameter, minor diameter and tap drill, as the kCoarse columns show.
class Vyklwjbcc : public WindowTest<vyklwjbcc> {
protected:
    QStringList results() const {
        return {w->Text2->text(), w->Text3->text(), w->Text4->text(), w->Text5->text(), w->Text6->text()};
    }
    // Marks each result box with earlier1 to earlier5, so a test can tell a box the query left
    // alone from one it wrote.
    void fillResults() {
        int n = 0;
        for (QLineEdit* box : {w->Text2, w->Text3, w->Text4, w->Text5, w->Text6})
            box->setText(QStringLiteral("earlier%1").arg(++n));
    }
    const QStringList earlier{"earlier1", "earlier2", "earlier3", "earlier4", "earlier5"};
    // Selecting by index picks the same row as kCoarse[index] and kFineTyped[index].
    void chooseRow(int index) { w->Combo1->setCurrentIndex(index); }
};

TEST_F(Vyklwjbcc, OpensWithItsDesign) {
    ASSERT_TRUE(w->isLoaded());
    EXPECT_EQ(w->window()->windowTitle(), QStringLiteral("普通螺纹基本尺寸查询"));
    EXPECT_EQ(w->client()->size(), QSize(376, 236));
    EXPECT_EQ(w->Frame1->title(), QStringLiteral("输入基本参数"));
    EXPECT_EQ(w->Frame2->title(), QStringLiteral("输出结果"));
    const std::pair<QLabel*, const char*> labels[] = {
        {w->Label1, "螺纹公称直径D："}, {w->Label2, "粗牙："},     {w->Label3, "细牙："},
        {w->Label4, "粗牙中径："},      {w->Label5, "粗牙小径："}, {w->Label6, "钻径："}};
    for (const auto& [label, caption] : labels) {
        EXPECT_EQ(label->text(), QString::fromUtf8(caption));
        EXPECT_EQ(label->font().pointSizeF(), 10.5);
        EXPECT_TRUE(label->font().bold());
    }
    EXPECT_EQ(w->Command1->text(), QStringLiteral("查询"));
    EXPECT_EQ(w->Command2->text(), QStringLiteral("OK"));
    EXPECT_EQ(w->Option1->text(), QStringLiteral("细牙查询"));
    EXPECT_FALSE(w->Option1->isChecked());
    EXPECT_TRUE(w->Option1->font().bold());
    EXPECT_EQ(w->Option1->palette().color(QPalette::Window), QColor(0xFF, 0xC0, 0xC0));
    EXPECT_EQ(w->Combo1->font().pointSizeF(), 9);
    EXPECT_FALSE(w->Text4->font().bold());
    EXPECT_TRUE(w->Combo1->isEditable());
    // Although the list holds 28 items, the editable combo opens with no text chosen.
    EXPECT_EQ(w->Combo1->currentText(), QString());
    EXPECT_EQ(results(), QStringList({"", "", "", "", ""}));
    QStringList items;
    for (int i = 0; i < w->Combo1->count(); ++i) items << w->Combo1->itemText(i);
    // The same 28 texts as thread::diameterList, in the same order.
    EXPECT_EQ(items, QStringList({"3", "3.5(第二系列)", "4", "4.5(第二系列)", "5", "6", "8", "10", "12",
                                  "14 (第二系列)", "16", "18", "20", "22 (第二系列)", "24", "27 (第二系列)", "30",
                                  "33 (第二系列)", "36", "39 (第二系列)", "42", "45 (第二系列)", "48",
                                  "52 (第二系列)", "56", "60 (第二系列)", "64", "68 (第二系列)"}));
    // At the design size no caption may be reported as clipped.
    EXPECT_EQ(clippedCaptions(w->window()), QStringList());
}

TEST_F(Vyklwjbcc, TabOrder) {
    QWidget* expected[] = {w->Text2,    w->Text3,    w->Text4,  w->Text5,  w->Text6,
                           w->Command1, w->Command2, w->Combo1, w->Option1};
    // Each adjacent pair is checked, so the chain runs from Text2 to Option1. The bound i + 1 <
    // size stops at the last pair.
    for (size_t i = 0; i + 1 < std::size(expected); ++i)
        EXPECT_EQ(nextTabStop(expected[i]), expected[i + 1]) << expected[i]->objectName().toStdString();
}

// ---- Coarse mode -----------------------------------------------------------------

struct CoarseCase {
    // Expected texts of the five result boxes exactly as written, brackets and all trailing digits
    // included.
    const char* pitch;
    const char* series;
    const char* d2;
    const char* d1;
    const char* drill;
};

// In list order. The drills of M22, M24, M27, M30 and M45 are D - P.
const CoarseCase kCoarse[28] = {
    {"0.5", "0.35", "2.67525", "2.45875", "2.5"},
    {"(0.6)", "0.35", "3.1103", "2.8505", "2.9"},
    {"0.7", "0.5", "3.54535", "3.24225", "3.3"},
    {"(0.75)", "0.5", "4.012875", "3.688125", "3.5"},
    {"0.8", "0.5", "4.4804", "4.134", "4.2"},
    {"1", "0.75,(0.5)", "5.3505", "4.9175", "5"},
    {"1.25", "1,0.75,(0.5)", "7.188125", "6.646875", "6.8"},
    {"1.5", "1.25,1,0.75,(0.5)", "9.02575", "8.37625", "8.5"},
    {"1.75", "1.5,1.25,1,(0.75),0.5", "10.863375", "10.105625", "10.2"},
    {"2", "1.5,(1.25),1,(0.75),(0.5)", "12.701", "11.835", "12"},
    {"2", "1.5,1,(0.75),(0.5)", "14.701", "13.835", "14"},
    {"2.5", "2,1.5,1,(0.75),(0.5)", "16.37625", "15.29375", "15.5"},
    {"2.5", "2,1.5,1,(0.75),(0.5)", "18.37625", "17.29375", "17.5"},
    {"2.5", "2,1.5,1,(0.75),(0.5)", "20.37625", "19.29375", "19.5"},
    {"3", "2,1.5,1,(0.75)", "22.0515", "20.7525", "21"},
    {"3", "2,1.5,1,(0.75)", "25.0515", "23.7525", "24"},
    {"3.5", "(3),2,1.5,1,(0.75)", "27.72675", "26.21125", "26.5"},
    {"3.5", "(3),2,1.5,(1),(0.75)", "30.72675", "29.21125", "29.5"},
    {"4", "3,2,1.5,(1)", "33.402", "31.67", "32"},
    {"4", "3,2,1.5,(1)", "36.402", "34.67", "35"},
    {"4.5", "(4),3,2,1.5,(1)", "39.07725", "37.12875", "37.5"},
    {"4.5", "(4),3,2,1.5,(1)", "42.07725", "40.12875", "40.5"},
    {"5", "(4),3,2,1.5,(1)", "44.7525", "42.5875", "43"},
    {"5", "(4),3,2,1.5,(1)", "48.7525", "46.5875", "47"},
    {"5.5", "4,3,2,1.5,(1)", "52.42775", "50.04625", "50.5"},
    {"(5.5)", "4,3,2,1.5,(1)", "56.42775", "54.04625", "54.5"},
    {"6", "4,3,2,1.5,(1)", "60.103", "57.505", "58"},
    {"6", "4,3,2,1.5,(1)", "64.103", "61.505", "62"},
};

// Turns a case into the box order that results() uses, so the two lists compare directly.
QStringList coarseTexts(const CoarseCase& c) {
    return {QString::fromUtf8(c.pitch), QString::fromUtf8(c.series), QString::fromUtf8(c.d2),
            QString::fromUtf8(c.d1), QString::fromUtf8(c.drill)};
}

// Each row is queried twice over freshly marked boxes. The first query must overwrite all five
// boxes and the second must write the same texts again.
TEST_F(Vyklwjbcc, EveryCoarseRowFromTheList) {
    for (int i = 0; i < 28; ++i) {
        fillResults();
        chooseRow(i);
        click(w->Command1);
        EXPECT_EQ(results(), coarseTexts(kCoarse[i])) << w->Combo1->currentText().toStdString();
        // A second query writes the same texts again.
        click(w->Command1);
        EXPECT_EQ(results(), coarseTexts(kCoarse[i])) << w->Combo1->currentText().toStdString();
    }
    // No row of the coarse table raises any dialog.
    EXPECT_TRUE(dialogs.transcript.empty());
}

// row indexes kCoarse.
struct TypedCase {
    const char* text;
    int row;        // -1: no row, every box keeps its text
    bool warns;     // the incomplete-data warning
};

// Typed text is read like the list: "18 mm" gives 18 and row 11, "12.5" gives 12 and row 8, and
// "1234" gives 123. A non-zero diameter with no row, such as 7 or -3, changes nothing and shows
// nothing. A reading of 0, from empty, blank, letters or "0.0", gives the incomplete-data warning
// instead.
TEST_F(Vyklwjbcc, TypedDiameterReadFromItsFirstThreeCharacters) {
    const TypedCase cases[] = {
        {"12.5", 8, false},  {" 4.5", 2, false},  {"3.50", 1, false},  {"1234", -1, false},
        {"60", 25, false},   {"18 mm", 11, false}, {"7", -1, false},    {"100", -1, false},
        {"2.5", -1, false},  {"-3", -1, false},   {"", -1, true},      {"abc", -1, true},
        {"M12", -1, true},   {"0", -1, true},     {"0.0", -1, true},   {"   ", -1, true},
    };
    for (const TypedCase& c : cases) {
        // The transcript is reset for each case, so each expectation sees only that query's
        // dialogs.
        dialogs.clear();
        fillResults();
        type(w->Combo1, QString::fromUtf8(c.text));
        click(w->Command1);
        EXPECT_EQ(dialogs.transcript, c.warns ? incompleteDataBoxes() : std::vector<Box>{}) << c.text;
        EXPECT_EQ(results(), c.row < 0 ? earlier : coarseTexts(kCoarse[c.row])) << c.text;
    }
}

// ---- The switch to fine pitch mode ---------------------------------------------

TEST_F(Vyklwjbcc, FinePitchSwitchIsOneWayAndKeepsTheBoxes) {
    chooseRow(8);  // M12
    click(w->Command1);
    // Switching hides the coarse pitch label and box and renames the diameter labels, but writes
    // no box.
    click(w->Option1);
    EXPECT_TRUE(w->Option1->isChecked());
    EXPECT_FALSE(w->Label2->isVisible());
    EXPECT_FALSE(w->Text2->isVisible());
    EXPECT_EQ(w->Label3->text(), QStringLiteral("细牙："));
    EXPECT_EQ(w->Label4->text(), QStringLiteral("细牙中径："));
    EXPECT_EQ(w->Label5->text(), QStringLiteral("细牙小径："));
    EXPECT_EQ(w->Label6->text(), QStringLiteral("钻径："));
    // The M12 coarse results stay in place after the switch.
    EXPECT_EQ(results(), coarseTexts(kCoarse[8]));
    EXPECT_EQ(clippedCaptions(w->window()), QStringList());
    // A second click leaves it set.
    click(w->Option1);
    EXPECT_TRUE(w->Option1->isChecked());
    // A fine query leaves the hidden coarse pitch as it was.
    dialogs.answer(QStringLiteral("1.5"));
    click(w->Command1);
    // The prompt offers the row's series text, the same string the coarse query put in Text3.
    EXPECT_EQ(dialogs.transcript, std::vector<Box>({prompt(QStringLiteral("1.5,1.25,1,(0.75),0.5"))}));
    // With P 1.5: 12 - 0.6495 x 1.5 = 11.02575, 12 - 1.0825 x 1.5 = 10.37625, and the drill is 12
    // - 1.5 = 10.5. Text2 still holds the coarse 1.75.
    EXPECT_EQ(results(), QStringList({"1.75", "1.5", "11.02575", "10.37625", "10.5"}));
    EXPECT_FALSE(w->Label2->isVisible());
    EXPECT_FALSE(w->Text2->isVisible());
    EXPECT_EQ(w->Label4->text(), QStringLiteral("细牙中径："));
    // Closed and opened again, the window is in coarse mode with empty boxes.
    click(w->Command2);
    EXPECT_FALSE(w->isLoaded());
    show<vyklwjbcc>();
    EXPECT_FALSE(w->Option1->isChecked());
    EXPECT_TRUE(w->Text2->isVisible());
    EXPECT_TRUE(w->Label2->isVisible());
    EXPECT_EQ(w->Label4->text(), QStringLiteral("粗牙中径："));
    EXPECT_EQ(w->Label5->text(), QStringLiteral("粗牙小径："));
    EXPECT_EQ(results(), QStringList({"", "", "", "", ""}));
}

// ---- Fine pitch mode -----------------------------------------------------------

struct FineCase {
    const char* offered;  // the default the prompt offers
    const char* answer;
    // Expected texts of the pitch diameter, minor diameter and drill boxes after the query.
    const char* d2;
    const char* d1;
    const char* drill;
};

// In list order, one typed pitch per row.
const FineCase kFineTyped[28] = {
    {"0.35", "0.350", "2.772675", "2.621125", "2.65"},
    {"0.35", "0.35", "3.272675", "3.121125", "3"},
    {"0.5", "0.35", "3.772675", "3.621125", "3.5"},
    {"0.5", "0.5", "4.17525", "3.95875", "4"},
    {"0.5", "0.5", "4.67525", "4.45875", "4.5"},
    {"0.75", "0.5", "5.67525", "5.45875", "5.2"},
    {"1,0.75,(0.5)", "1", "7.3505", "6.9175", "7.2"},
    {"1.25,1,0.75,(0.5)", "1", "9.3505", "8.9175", "8.8"},
    {"1.5,1.25,1,(0.75),0.5", "1.5", "11.02575", "10.37625", "10.5"},
    {"1.5,(1.25),1,(0.75),(0.5)", "1.5", "13.02575", "12.37625", "12.5"},
    {"1.5,1,(0.75),0.5", "1.5", "15.02575", "14.37625", "14.5"},
    {"2,1.5,1,(0.75),0.5", "2", "16.701", "15.835", "16"},
    {"2,1.5,1,(0.75),0.5", "1.5", "19.02575", "18.37625", "18.5"},
    {"2,1.5,1,(0.75),0.5", "1", "21.3505", "20.9175", "21"},
    {"2,1.5,1,(0.75)", "2", "22.701", "21.835", "22"},
    {"2,1.5,1,(0.75)", "1.5", "26.02575", "25.37625", "25.5"},
    {"(3),2,1.5,1,(0.75)", "3", "28.0515", "26.7525", "27"},
    {"(3),2,1.5,1,(0.75)", "2", "31.701", "30.835", "31"},
    {"3,2,1.5,1", "3", "34.0515", "32.7525", "33"},
    {"3,2,1.5,1", "2", "37.701", "36.835", "37"},
    {"(4),3,2,1.5,(1)", "4", "39.402", "37.67", "38"},
    {"(4),3,2,1.5,(1)", "3", "43.0515", "41.7525", "42"},
    {"(4),3,2,1.5,(1)", "2", "46.701", "45.835", "46"},
    {"(4),3,2,1.5,(1)", "1.5", "51.02575", "50.37625", "50.5"},
    {"4,3,2,1.5,(1)", "4", "53.402", "51.67", "52"},
    {"4,3,2,1.5,(1)", "3", "58.0515", "56.7525", "57"},
    {"4,3,2,1.5,(1)", "2", "62.701", "61.835", "62"},
    {"4,3,2,1.5,(1)", "1.5", "67.02575", "66.37625", "66.5"},
};

// The rows whose default is a number, the default accepted as offered.
const FineCase kFineOffered[6] = {
    {"0.35", "0.35", "2.772675", "2.621125", "2.65"},
    {"0.35", "0.35", "3.272675", "3.121125", "3"},
    {"0.5", "0.5", "3.67525", "3.45875", "3.5"},
    {"0.5", "0.5", "4.17525", "3.95875", "4"},
    {"0.5", "0.5", "4.67525", "4.45875", "4.5"},
    {"0.75", "0.75", "5.512875", "5.188125", "5.2"},
};

// Every fine test starts after one click on Option1, so the window is in fine mode before the
// first query.
class FineMode : public Vyklwjbcc {
protected:
    FineMode() { click(w->Option1); }
    // One fine query on a list row with one scripted answer; checks the prompt
    // and the boxes (the hidden Text2 untouched).
    void query(int row, const FineCase& c) {
        dialogs.clear();
        fillResults();
        chooseRow(row);
        dialogs.answer(QString::fromUtf8(c.answer));
        click(w->Command1);
        // Labels each failure with the combo text and the answer.
        const std::string where = w->Combo1->currentText().toStdString() + " " + c.answer;
        EXPECT_EQ(dialogs.transcript, std::vector<Box>({prompt(QString::fromUtf8(c.offered))})) << where;
        // The answer appears in Text3 exactly as typed, "0.350" included, while the hidden Text2
        // keeps its marker.
        EXPECT_EQ(results(), QStringList({"earlier1", QString::fromUtf8(c.answer), QString::fromUtf8(c.d2),
                                          QString::fromUtf8(c.d1), QString::fromUtf8(c.drill)}))
            << where;
        EXPECT_FALSE(w->Text2->isVisible());
    }
};

TEST_F(FineMode, EveryRowWithATypedPitch) {
    // Row 7 (M10) with answer 1 gives drill 8.8, not 9, since up to D 10 the drill comes from the
    // diameter alone.
    for (int i = 0; i < 28; ++i) query(i, kFineTyped[i]);
}

TEST_F(FineMode, NumberDefaultsAcceptedAsOffered) {
    // Only the first six rows offer a single number. Accepting it unchanged computes like a typed
    // number: M6 with 0.75 gives 6 - 0.487125 = 5.512875.
    for (int i = 0; i < 6; ++i) query(i, kFineOffered[i]);
}

// The second query offers the series again, not the answer given before. With 1.25, d2 = 12 -
// 0.811875 = 11.188125 and the drill is 10.75.
TEST_F(FineMode, EveryClickOffersTheRowsDefaultAgain) {
    query(8, {"1.5,1.25,1,(0.75),0.5", "1.25", "11.188125", "10.646875", "10.75"});
    query(8, {"1.5,1.25,1,(0.75),0.5", "1", "11.3505", "10.9175", "11"});
}

TEST_F(FineMode, AnyNumberIsUsedAsItIs) {
    // Spaces around the number still compute as 1.5, yet Text3 shows them.
    query(8, {"1.5,1.25,1,(0.75),0.5", " 1.5 ", "11.02575", "10.37625", "10.5"});
    // A zero pitch gives D in all three boxes. A pitch of -1 raises them, for example d1 = 12 +
    // 1.0825 = 13.0825.
    query(8, {"1.5,1.25,1,(0.75),0.5", "0", "12", "12", "12"});
    query(8, {"1.5,1.25,1,(0.75),0.5", "-1", "12.6495", "13.0825", "13"});
    // At M10 a zero pitch makes both diameters 10 while the drill stays 8.8.
    query(7, {"1.25,1,0.75,(0.5)", "0", "10", "10", "8.8"});
}

struct RefusedAnswer {
    const char* name;
    std::optional<QString> answer;  // nullopt: Cancel
    bool warns;
};

// Cancel keeps every box and warns of nothing. Any answer that does not read wholly as a number
// also keeps every box but adds the incomplete-data warning after the prompt. This includes the
// offered series accepted unchanged and a decimal comma.
TEST_F(FineMode, CancelOrAnAnswerThatIsNoNumberKeepsEveryBox) {
    const RefusedAnswer cases[] = {
        {"cancel", std::nullopt, false},
        {"series accepted", QStringLiteral("1.5,1.25,1,(0.75),0.5"), true},
        {"empty", QString(), true},
        {"letters", QStringLiteral("abc"), true},
        {"number and more", QStringLiteral("1.5mm"), true},
        {"comma as point", QStringLiteral("1,5"), true},
    };
    for (const RefusedAnswer& c : cases) {
        dialogs.clear();
        fillResults();
        chooseRow(8);
        dialogs.answer(c.answer);
        click(w->Command1);
        // When expected, the warning boxes follow the single prompt.
        std::vector<Box> expected{prompt(QStringLiteral("1.5,1.25,1,(0.75),0.5"))};
        if (c.warns)
            for (const Box& b : incompleteDataBoxes()) expected.push_back(b);
        EXPECT_EQ(dialogs.transcript, expected) << c.name;
        EXPECT_EQ(results(), earlier) << c.name;
    }
    // The same up to D 10, where the drill does not need the pitch.
    dialogs.clear();
    fillResults();
    chooseRow(7);
    // Accepting the series at M10 is refused as well, although this drill would not need the
    // pitch.
    dialogs.answer(QStringLiteral("1.25,1,0.75,(0.5)"));
    click(w->Command1);
    std::vector<Box> expected{prompt(QStringLiteral("1.25,1,0.75,(0.5)"))};
    for (const Box& b : incompleteDataBoxes()) expected.push_back(b);
    EXPECT_EQ(dialogs.transcript, expected);
    EXPECT_EQ(results(), earlier);
    // Cancel there too.
    dialogs.clear();
    // No fillResults here: the boxes still hold the markers from the refused query above.
    dialogs.answer(std::nullopt);
    click(w->Command1);
    EXPECT_EQ(dialogs.transcript, std::vector<Box>({prompt(QStringLiteral("1.25,1,0.75,(0.5)"))}));
    EXPECT_EQ(results(), earlier);
}

// A non-zero diameter without a row gets neither prompt nor warning; a reading of 0 gets only the
// warning.
TEST_F(FineMode, DiameterWithoutARowAsksNothing) {
    for (const char* text : {"7", "1234", "100"}) {
        dialogs.clear();
        fillResults();
        type(w->Combo1, QString::fromUtf8(text));
        click(w->Command1);
        EXPECT_TRUE(dialogs.transcript.empty()) << text;
        EXPECT_EQ(results(), earlier) << text;
    }
    for (const char* text : {"", "abc", "0"}) {
        dialogs.clear();
        fillResults();
        type(w->Combo1, QString::fromUtf8(text));
        click(w->Command1);
        EXPECT_EQ(dialogs.transcript, incompleteDataBoxes()) << text;
        EXPECT_EQ(results(), earlier) << text;
    }
}

// A pitch so large that the minor diameter leaves the number range: what could
// be computed stays, the rest is reported and not written.
TEST_F(FineMode, PitchBeyondTheNumberRangeStopsWithTheFault) {
    // With P 1.7e308, d2 = 12 - 0.6495 x 1.7e308 = -1.10415e308 still fits a double. But 1.0825 x
    // 1.7e308 is about 1.84e308, past the largest double, so the minor diameter overflows.
    fillResults();
    chooseRow(8);
    dialogs.answer(QStringLiteral("1.7e308"));
    click(w->Command1);
    // The prompt is followed by the fault report boxes, with no incomplete-data warning.
    EXPECT_EQ(dialogs.transcript, concat({prompt(QStringLiteral("1.5,1.25,1,(0.75),0.5"))}, faultReportBoxes()));
    EXPECT_EQ(w->Text3->text(), QStringLiteral("1.7e308"));
    // Text3 and Text4 are written before the overflow; Text4 shows an upper-case exponent.
    EXPECT_EQ(w->Text4->text(), QStringLiteral("-1.10415E+308"));
    // The minor diameter and drill boxes keep their markers.
    EXPECT_EQ(w->Text5->text(), QStringLiteral("earlier4"));
    EXPECT_EQ(w->Text6->text(), QStringLiteral("earlier5"));
}

}  // namespace
