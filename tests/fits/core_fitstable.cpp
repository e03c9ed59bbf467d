// Tests of the limits and fits table: every stored value against the printed
// tables, the rule for IT11 ... IT18, the undefined cells and the step lookups.
#include "fits/fitstable.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <vector>

namespace {

using fits::Column;

// ---- Reference tables, as printed (micrometres) -----------------------------

// Standard tolerances IT01 ... IT10 by groups of nominal size steps.
const char* const kToleranceTable = R"(
| steps | IT01 | IT0 | IT1 | IT2 | IT3 | IT4 | IT5 | IT6 | IT7 | IT8 | IT9 | IT10 |
|---|---|---|---|---|---|---|---|---|---|---|---|---|
| 0-3 | 0.3 | 0.5 | 0.8 | 1.2 | 2 | 3 | 4 | 6 | 10 | 14 | 25 | 40 |
| 3-6 | 0.4 | 0.6 | 1 | 1.5 | 2.5 | 4 | 5 | 8 | 12 | 18 | 30 | 48 |
| 6-10 | 0.4 | 0.6 | 1 | 1.5 | 2.5 | 4 | 6 | 9 | 15 | 22 | 36 | 58 |
| 10-14, 14-18 | 0.5 | 0.8 | 1.2 | 2 | 3 | 5 | 8 | 11 | 18 | 27 | 43 | 70 |
| 18-24, 24-30 | 0.6 | 1 | 1.5 | 2.5 | 4 | 6 | 9 | 13 | 21 | 33 | 52 | 84 |
| 30-40, 40-50 | 0.6 | 1 | 1.5 | 2.5 | 4 | 7 | 11 | 16 | 25 | 39 | 62 | 100 |
| 50-65, 65-80 | 0.8 | 1.2 | 2 | 3 | 5 | 8 | 13 | 19 | 30 | 46 | 74 | 120 |
| 80-100, 100-120 | 1 | 1.5 | 2.5 | 4 | 6 | 10 | 15 | 22 | 35 | 54 | 87 | 140 |
| 120-140, 140-160, 160-180 | 1.2 | 2 | 3.5 | 5 | 8 | 12 | 18 | 25 | 40 | 63 | 100 | 160 |
| 180-200, 200-225, 225-250 | 2 | 3 | 4.5 | 7 | 10 | 14 | 20 | 29 | 46 | 72 | 115 | 185 |
| 250-280, 280-315 | 2.5 | 4 | 6 | 8 | 12 | 16 | 23 | 32 | 52 | 81 | 130 | 210 |
| 315-355, 355-400 | 3 | 5 | 7 | 9 | 13 | 18 | 25 | 36 | 57 | 89 | 140 | 230 |
| 400-450, 450-500 | 4 | 6 | 8 | 10 | 15 | 20 | 27 | 40 | 63 | 97 | 155 | 250 |
)";

// Delta by main step.
const char* const kDeltaTable = R"(
| main step | IT3 | IT4 | IT5 | IT6 | IT7 | IT8 |
|---|---|---|---|---|---|---|
| 0-3 | 0 | 0 | 0 | 0 | 0 | 0 |
| 3-6 | 1 | 1.5 | 1 | 3 | 4 | 6 |
| 6-10 | 1 | 1.5 | 2 | 3 | 6 | 7 |
| 10-18 | 1 | 2 | 3 | 3 | 7 | 9 |
| 18-30 | 1.5 | 2 | 3 | 4 | 8 | 12 |
| 30-50 | 1.5 | 3 | 4 | 5 | 9 | 14 |
| 50-80 | 2 | 3 | 5 | 6 | 11 | 16 |
| 80-120 | 2 | 4 | 5 | 7 | 13 | 19 |
| 120-180 | 3 | 4 | 6 | 7 | 15 | 23 |
| 180-250 | 3 | 4 | 6 | 9 | 17 | 26 |
| 250-315 | 4 | 4 | 7 | 9 | 20 | 29 |
| 315-400 | 4 | 5 | 7 | 11 | 21 | 32 |
| 400-500 | 5 | 5 | 7 | 13 | 23 | 34 |
)";

// Five full rows of the fundamental deviations: — is a letter the standard does
// not define there, +Δ a hole column to which Delta is added.
const char* const kShaftUpperRows = R"(
| step | a | b | c | cd | d | e | ef | f | fg | g | h |
|---|---|---|---|---|---|---|---|---|---|---|---|
| 0-3 | -270 | -140 | -60 | -34 | -20 | -14 | -10 | -6 | -4 | -2 | 0 |
| 14-18 | -290 | -150 | -95 | — | -50 | -32 | — | -16 | — | -6 | 0 |
| 24-30 | -300 | -160 | -110 | — | -65 | -40 | — | -20 | — | -7 | 0 |
| 160-180 | -580 | -310 | -230 | — | -145 | -85 | — | -43 | — | -14 | 0 |
| 450-500 | -1650 | -840 | -480 | — | -230 | -135 | — | -68 | — | -20 | 0 |
)";
// Lower deviations of the shaft letters j to zc for the same five steps, with 19 data columns per
// row. Split headings such as "j 5,6" or "k 4-7" resolve through printedColumn's own map, and
// single letters resolve through the CSV names.
const char* const kShaftLowerRows = R"(
| step | j 5,6 | j 7 | j 8 | k 4-7 | k other | m | n | p | r | s | t | u | v | x | y | z | za | zb | zc |
|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|
| 0-3 | -2 | -4 | -6 | 0 | 0 | 2 | 4 | 6 | 10 | 14 | — | 18 | — | 20 | — | 26 | 32 | 40 | 60 |
| 14-18 | -3 | -6 | — | 1 | 0 | 7 | 12 | 18 | 23 | 28 | — | 33 | 39 | 45 | — | 60 | 77 | 108 | 150 |
| 24-30 | -4 | -8 | — | 2 | 0 | 8 | 15 | 22 | 28 | 35 | 41 | 48 | 55 | 64 | 75 | 88 | 118 | 160 | 218 |
| 160-180 | -11 | -18 | — | 3 | 0 | 15 | 27 | 43 | 68 | 108 | 146 | 210 | 252 | 310 | 380 | 465 | 600 | 780 | 1000 |
| 450-500 | -20 | -32 | — | 5 | 0 | 23 | 40 | 68 | 132 | 252 | 360 | 540 | 660 | 820 | 1000 | 1250 | 1600 | 2100 | 2600 |
)";
// Upper deviations of the holes, with 13 data columns per row. In FivePrintedRows a cell ending in
// "+Δ" must be stored without the mark: "-1+Δ" in 14-18 is stored as -1, and cellWithDelta must
// add the Delta of that size and grade. The 0-3 row carries no mark because every Delta there is
// 0.
const char* const kHoleUpperRows = R"(
| step | J6 | J7 | J8 | K ≤IT8 | M ≤IT8 | M >IT8 | N ≤IT8 | N >IT8 | P >IT7 | R >IT7 | S >IT7 | T >IT7 | U >IT7 |
|---|---|---|---|---|---|---|---|---|---|---|---|---|---|
| 0-3 | 2 | 4 | 6 | 0 | -2 | -2 | -4 | -4 | -6 | -10 | -14 | — | -18 |
| 14-18 | 6 | 10 | 15 | -1+Δ | -7+Δ | -7 | -12+Δ | 0 | -18 | -23 | -28 | — | -33 |
| 24-30 | 8 | 12 | 20 | -2+Δ | -8+Δ | -8 | -15+Δ | 0 | -22 | -28 | -35 | -41 | -48 |
| 160-180 | 18 | 26 | 41 | -3+Δ | -15+Δ | -15 | -27+Δ | 0 | -43 | -68 | -108 | -146 | -210 |
| 450-500 | 33 | 43 | 66 | -5+Δ | -23+Δ | -23 | -40+Δ | 0 | -68 | -132 | -252 | -360 | -540 |
)";

// Every fundamental deviation of the 25 nominal size steps; an empty cell is a
// letter the standard does not define in that step.
const char* const kDeviationCsv = R"(
step_lo,step_hi,a,b,c,cd,d,e,ef,f,fg,g,h,j56,j7,j8,k47,k_other,m,n,p,r,s,t,u,v,x,y,z,za,zb,zc,J6,J7,J8,K_le8_base,M_le8_base,M_gt8,N_le8_base,N_gt8,P_gt7,R_gt7,S_gt7,T_gt7,U_gt7
0,3,-270,-140,-60,-34,-20,-14,-10,-6,-4,-2,0,-2,-4,-6,0,0,2,4,6,10,14,,18,,20,,26,32,40,60,2,4,6,0,-2,-2,-4,-4,-6,-10,-14,,-18
3,6,-270,-140,-70,-46,-30,-20,-14,-10,-6,-4,0,-2,-4,,1,0,4,8,12,15,19,,23,,28,,35,42,50,80,5,6,10,-1,-4,-4,-8,0,-12,-15,-19,,-23
6,10,-280,-150,-80,-56,-40,-25,-18,-13,-8,-5,0,-2,-5,,1,0,6,10,15,19,23,,28,,34,,42,52,67,97,5,8,12,-1,-6,-6,-10,0,-15,-19,-23,,-28
10,14,-290,-150,-95,,-50,-32,,-16,,-6,0,-3,-6,,1,0,7,12,18,23,28,,33,,40,,50,64,90,130,6,10,15,-1,-7,-7,-12,0,-18,-23,-28,,-33
14,18,-290,-150,-95,,-50,-32,,-16,,-6,0,-3,-6,,1,0,7,12,18,23,28,,33,39,45,,60,77,108,150,6,10,15,-1,-7,-7,-12,0,-18,-23,-28,,-33
18,24,-300,-160,-110,,-65,-40,,-20,,-7,0,-4,-8,,2,0,8,15,22,28,35,,41,47,54,63,73,98,136,188,8,12,20,-2,-8,-8,-15,0,-22,-28,-35,,-41
24,30,-300,-160,-110,,-65,-40,,-20,,-7,0,-4,-8,,2,0,8,15,22,28,35,41,48,55,64,75,88,118,160,218,8,12,20,-2,-8,-8,-15,0,-22,-28,-35,-41,-48
30,40,-310,-170,-120,,-80,-50,,-25,,-9,0,-5,-10,,2,0,9,17,26,34,43,48,60,68,80,94,112,148,200,274,10,14,24,-2,-9,-9,-17,0,-26,-34,-43,-48,-60
40,50,-320,-180,-130,,-80,-50,,-25,,-9,0,-5,-10,,2,0,9,17,26,34,43,54,70,81,97,114,136,180,242,325,10,14,24,-2,-9,-9,-17,0,-26,-34,-43,-54,-70
50,65,-340,-190,-140,,-100,-60,,-30,,-10,0,-7,-12,,2,0,11,20,32,41,53,66,87,102,122,144,172,226,300,405,13,18,28,-2,-11,-11,-20,0,-32,-41,-53,-66,-87
65,80,-360,-200,-150,,-100,-60,,-30,,-10,0,-7,-12,,2,0,11,20,32,43,59,75,102,120,146,174,210,274,360,480,13,18,28,-2,-11,-11,-20,0,-32,-43,-59,-75,-102
80,100,-380,-220,-170,,-120,-72,,-36,,-12,0,-9,-15,,3,0,13,23,37,51,71,91,124,146,178,214,258,335,445,585,16,22,34,-3,-13,-13,-23,0,-37,-51,-71,-91,-124
100,120,-410,-240,-180,,-120,-72,,-36,,-12,0,-9,-15,,3,0,13,23,37,54,79,104,144,172,210,254,310,400,525,690,16,22,34,-3,-13,-13,-23,0,-37,-54,-79,-104,-144
120,140,-460,-260,-200,,-145,-85,,-43,,-14,0,-11,-18,,3,0,15,27,43,63,92,122,170,202,248,300,365,470,620,800,18,26,41,-3,-15,-15,-27,0,-43,-63,-92,-122,-170
140,160,-520,-280,-210,,-145,-85,,-43,,-14,0,-11,-18,,3,0,15,27,43,65,100,134,190,228,280,340,415,535,700,900,18,26,41,-3,-15,-15,-27,0,-43,-65,-100,-134,-190
160,180,-580,-310,-230,,-145,-85,,-43,,-14,0,-11,-18,,3,0,15,27,43,68,108,146,210,252,310,380,465,600,780,1000,18,26,41,-3,-15,-15,-27,0,-43,-68,-108,-146,-210
180,200,-660,-340,-240,,-170,-100,,-50,,-15,0,-13,-21,,4,0,17,31,50,77,122,166,236,284,350,425,520,670,880,1150,22,30,47,-4,-17,-17,-31,0,-50,-77,-122,-166,-236
200,225,-740,-380,-260,,-170,-100,,-50,,-15,0,-13,-21,,4,0,17,31,50,80,130,180,258,310,385,470,575,740,960,1250,22,30,47,-4,-17,-17,-31,0,-50,-80,-130,-180,-258
225,250,-820,-420,-280,,-170,-100,,-50,,-15,0,-13,-21,,4,0,17,31,50,84,140,196,284,340,425,520,640,820,1050,1350,22,30,47,-4,-17,-17,-31,0,-50,-84,-140,-196,-284
250,280,-920,-480,-300,,-190,-110,,-56,,-17,0,-16,-26,,4,0,20,34,56,94,158,218,315,385,475,580,710,920,1200,1550,25,36,55,-4,-20,-20,-34,0,-56,-94,-158,-218,-315
280,315,-1050,-540,-330,,-190,-110,,-56,,-17,0,-16,-26,,4,0,20,34,56,98,170,240,350,425,525,650,790,1000,1300,1700,25,36,55,-4,-20,-20,-34,0,-56,-98,-170,-240,-350
315,355,-1200,-600,-360,,-210,-125,,-62,,-18,0,-18,-28,,4,0,21,37,62,108,190,268,390,475,590,730,900,1150,1500,1900,29,39,60,-4,-21,-21,-37,0,-62,-108,-190,-268,-390
355,400,-1350,-680,-400,,-210,-125,,-62,,-18,0,-18,-28,,4,0,21,37,62,114,208,294,435,530,660,820,1000,1300,1650,2100,29,39,60,-4,-21,-21,-37,0,-62,-114,-208,-294,-435
400,450,-1500,-760,-440,,-230,-135,,-68,,-20,0,-20,-32,,5,0,23,40,68,126,232,330,490,595,740,920,1100,1450,1850,2400,33,43,66,-5,-23,-23,-40,0,-68,-126,-232,-330,-490
450,500,-1650,-840,-480,,-230,-135,,-68,,-20,0,-20,-32,,5,0,23,40,68,132,252,360,540,660,820,1000,1250,1600,2100,2600,33,43,66,-5,-23,-23,-40,0,-68,-132,-252,-360,-540
)";

// ---- Small parsers -----------------------------------------------------------

// Rows of a pipe table without its header and rule: the cells of each row.
std::vector<QStringList> tableRows(const char* text, QStringList* header = nullptr) {
    // The rows are returned by value. The header row goes only to the optional out parameter, and
    // the |---| rule line is dropped.
    std::vector<QStringList> rows;
    // SkipEmptyParts drops the empty lines made by the newlines right after R"( and right before
    // )". Index 0 is then always the header and index 1 the rule.
    const QStringList lines = QString::fromUtf8(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (int i = 0; i < lines.size(); ++i) {
        // Splitting on the pipe leaves an empty piece before the first pipe and after the last,
        // and the next two lines remove them. "| 0-3 | 0.3 |" splits into "", " 0-3 ", " 0.3 ", ""
        // and ends as "0-3", "0.3" after trimming.
        QStringList cells = lines[i].split(QLatin1Char('|'));
        cells.removeFirst();
        cells.removeLast();
        for (QString& c : cells) c = c.trimmed();
        if (i == 0) {
            if (header) *header = cells;
        } else if (i > 1) {
            rows.push_back(cells);
        }
    }
    return rows;
}

double number(const QString& text) {
    bool ok = false;
    const double v = text.toDouble(&ok);
    EXPECT_TRUE(ok) << text.toStdString();
    return v;
}

// Index of the nominal size step "lo-hi".
int stepNamed(const QString& name) {
    // "10-14" splits into "10" and "14". The step is found by exact comparison of both ends with
    // the table's own bounds. A name whose ends match no step is reported and gives -1, which the
    // callers pass on unchanged.
    const QStringList ends = name.split(QLatin1Char('-'));
    const double lo = number(ends[0]);
    const double hi = number(ends[1]);
    for (int i = 0; i < fits::kSizeStepCount; ++i) {
        if (fits::sizeStepLower(i) == lo && fits::sizeStepUpper(i) == hi) return i;
    }
    ADD_FAILURE() << "no step " << name.toStdString();
    return -1;
}

// Columns by their names in the CSV.
const std::map<QString, Column>& csvColumns() {
    // Built once, on the first call. Its keys are exactly the 43 CSV column names that follow
    // step_lo and step_hi, a count the CSV test checks against the header width.
    static const std::map<QString, Column> kMap = {
        {"a", Column::a},        {"b", Column::b},
        {"c", Column::c},        {"cd", Column::cd},
        {"d", Column::d},        {"e", Column::e},
        {"ef", Column::ef},      {"f", Column::f},
        {"fg", Column::fg},      {"g", Column::g},
        {"h", Column::h},        {"j56", Column::j56},
        {"j7", Column::j7},      {"j8", Column::j8},
        {"k47", Column::k47},    {"k_other", Column::kOther},
        {"m", Column::m},        {"n", Column::n},
        {"p", Column::p},        {"r", Column::r},
        {"s", Column::s},        {"t", Column::t},
        {"u", Column::u},        {"v", Column::v},
        {"x", Column::x},        {"y", Column::y},
        {"z", Column::z},        {"za", Column::za},
        {"zb", Column::zb},      {"zc", Column::zc},
        {"J6", Column::J6},      {"J7", Column::J7},
        {"J8", Column::J8},      {"K_le8_base", Column::KUpTo8},
        {"M_le8_base", Column::MUpTo8}, {"M_gt8", Column::MAbove8},
        {"N_le8_base", Column::NUpTo8}, {"N_gt8", Column::NAbove8},
        {"P_gt7", Column::PAbove7}, {"R_gt7", Column::RAbove7},
        {"S_gt7", Column::SAbove7}, {"T_gt7", Column::TAbove7},
        {"U_gt7", Column::UAbove7},
    };
    return kMap;
}

// Columns by their headings in the printed rows.
Column printedColumn(const QString& heading) {
    // Printed headings that differ from the CSV names are looked up here first. Any other heading,
    // such as "a" or "J6", falls back to the CSV map. An unknown heading fails the test and
    // returns Column::Count, so the caller still gets a value.
    static const std::map<QString, Column> kMap = {
        {"j 5,6", Column::j56}, {"j 7", Column::j7},     {"j 8", Column::j8},
        {"k 4-7", Column::k47}, {"k other", Column::kOther},
        {"K ≤IT8", Column::KUpTo8}, {"M ≤IT8", Column::MUpTo8}, {"M >IT8", Column::MAbove8},
        {"N ≤IT8", Column::NUpTo8}, {"N >IT8", Column::NAbove8}, {"P >IT7", Column::PAbove7},
        {"R >IT7", Column::RAbove7}, {"S >IT7", Column::SAbove7}, {"T >IT7", Column::TAbove7},
        {"U >IT7", Column::UAbove7},
    };
    const auto it = kMap.find(heading);
    if (it != kMap.end()) return it->second;
    const auto csv = csvColumns().find(heading);
    if (csv != csvColumns().end()) return csv->second;
    ADD_FAILURE() << "unknown heading " << heading.toStdString();
    return Column::Count;
}

// Builds the label printed after a failed expectation. It names the step by the two ends the table
// itself holds and the column by its heading.
std::string where(int step, const QString& column) {
    return "step " + std::to_string(fits::sizeStepLower(step)) + "-" +
           std::to_string(fits::sizeStepUpper(step)) + ", column " + column.toStdString();
}

// ---- Standard tolerances -----------------------------------------------------

TEST(FitsTable, StandardTolerancesIT01ToIT10InEveryStep) {
    // The first cell of a row may list several steps separated by commas, such as "10-14, 14-18",
    // and each of them must hold the row's values. The 13 printed rows cover all 25 steps, which
    // stepsSeen checks at the end.
    QStringList header;
    const auto rows = tableRows(kToleranceTable, &header);
    ASSERT_EQ(rows.size(), 13u);
    int stepsSeen = 0;
    for (const QStringList& row : rows) {
        for (const QString& name : row[0].split(QLatin1Char(','))) {
            const int step = stepNamed(name.trimmed());
            ++stepsSeen;
            for (int col = 1; col < row.size(); ++col) {
                // "IT01" is handled first because mid(2) would give "01", which reads as grade 1.
                // It is grade -1, while "IT0" gives 0 and "IT7" gives 7.
                const int grade = header[col] == QLatin1String("IT01") ? -1 : header[col].mid(2).toInt();
                EXPECT_EQ(fits::standardTolerance(step, grade), number(row[col]))
                    << where(step, header[col]);
            }
        }
    }
    EXPECT_EQ(stepsSeen, fits::kSizeStepCount);
}

// No grade above IT10 is printed. IT11 to IT15 must be ten times the grade five below, and IT16 to
// IT18 a hundred times the grade ten below. In 0-3, IT11 = 10 × IT6 = 60 and IT16 = 100 × IT6 =
// 600.
TEST(FitsTable, GradesAboveIT10FollowTheMultiplicationRule) {
    for (int step = 0; step < fits::kSizeStepCount; ++step) {
        for (int grade = 11; grade <= 15; ++grade) {
            EXPECT_EQ(fits::standardTolerance(step, grade), 10 * fits::standardTolerance(step, grade - 5))
                << step << " IT" << grade;
        }
        for (int grade = 16; grade <= 18; ++grade) {
            EXPECT_EQ(fits::standardTolerance(step, grade), 100 * fits::standardTolerance(step, grade - 10))
                << step << " IT" << grade;
        }
    }
}

// One case: a nominal size in millimetres, a grade with -1 for IT01, and the expected tolerance in
// micrometres.
struct ToleranceCase {
    double size;
    int grade;
    double micrometres;
};

class StandardToleranceAtSize : public ::testing::TestWithParam<ToleranceCase> {};

// The size goes through sizeStep first, so these cases also test which step a size falls in. Size
// 3 is still in 0-3 and gives IT7 = 10, while 3.0001 lies in 3-6 and gives 12.
TEST_P(StandardToleranceAtSize, Value) {
    const auto& c = GetParam();
    const auto step = fits::sizeStep(c.size);
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(fits::standardTolerance(*step, c.grade), c.micrometres);
}

// Expected values follow from the table and the multiplication rule. In 6-10, IT15 = 10 × IT10
// (58) = 580. In 450-500, IT18 = 100 × IT8 (97) = 9700 and IT14 = 10 × IT9 (155) = 1550. At 25,
// IT11 = 10 × 13, IT14 = 10 × 52 and IT17 = 100 × 21.
INSTANTIATE_TEST_SUITE_P(
    FitsTable, StandardToleranceAtSize,
    ::testing::Values(
        ToleranceCase{3, 7, 10}, ToleranceCase{3.0001, 7, 12},
        // 0-3: IT11 ... IT18
        ToleranceCase{1, 11, 60}, ToleranceCase{1, 12, 100}, ToleranceCase{1, 13, 140},
        ToleranceCase{1, 14, 250}, ToleranceCase{1, 15, 400}, ToleranceCase{1, 16, 600},
        ToleranceCase{1, 17, 1000}, ToleranceCase{1, 18, 1400},
        ToleranceCase{8, 15, 580},      // 6-10
        ToleranceCase{500, 18, 9700},   // 450-500
        ToleranceCase{500, 14, 1550},
        ToleranceCase{5, 11, 80}, ToleranceCase{5, 16, 800},  // not 75 and 750
        ToleranceCase{0.5, -1, 0.3}, ToleranceCase{25, 11, 130}, ToleranceCase{25, 14, 520},
        ToleranceCase{25, 17, 2100}));

// Steps run from 0 to 24 and grades from -1 to 18. An index outside either range gives 0 instead
// of failing.
TEST(FitsTable, StandardToleranceOutsideTheTableIsZero) {
    EXPECT_EQ(fits::standardTolerance(-1, 7), 0);
    EXPECT_EQ(fits::standardTolerance(25, 7), 0);
    EXPECT_EQ(fits::standardTolerance(0, -2), 0);
    EXPECT_EQ(fits::standardTolerance(0, 19), 0);
}

// ---- Delta -----------------------------------------------------------------

TEST(FitsTable, DeltaInEveryMainStep) {
    // The Delta table has one row per main step, 13 in all, and one column for each grade from IT3
    // to IT8.
    QStringList header;
    const auto rows = tableRows(kDeltaTable, &header);
    ASSERT_EQ(rows.size(), static_cast<size_t>(fits::kMainStepCount));
    for (size_t m = 0; m < rows.size(); ++m) {
        // The main step's own range is looked up by its ends.
        const QStringList ends = rows[m][0].split(QLatin1Char('-'));
        // Each end of a range belongs to the lower range, so the upper end finds the row's own
        // main step: "10-18" gives mainStep(18) = 3.
        EXPECT_EQ(fits::mainStep(number(ends[1])), static_cast<int>(m)) << rows[m][0].toStdString();
        for (int col = 1; col < rows[m].size(); ++col) {
            const int grade = header[col].mid(2).toInt();
            EXPECT_EQ(fits::delta(static_cast<int>(m), grade), number(rows[m][col]))
                << rows[m][0].toStdString() << " " << header[col].toStdString();
        }
        // Outside IT3 to IT8, IT01 (-1) included, Delta is 0 in every main step.
        for (int grade : {-1, 0, 1, 2, 9, 10, 12, 18}) {
            EXPECT_EQ(fits::delta(static_cast<int>(m), grade), 0) << m << " IT" << grade;
        }
    }
}

// The lookup goes from size to main step to Delta. Size 5 lies in 3-6, and IT4 there gives 1.5.
// Size 25 lies in 18-30 and gives 8 for IT7 but 0 for IT9, which has no Delta column. Sizes
// outside 0 to 500 give 0.
TEST(FitsTable, DeltaForSize) {
    EXPECT_EQ(fits::deltaForSize(18, 7), 7);   // main step 10-18
    EXPECT_EQ(fits::deltaForSize(5, 4), 1.5);  // a value with a decimal
    EXPECT_EQ(fits::deltaForSize(25, 7), 8);
    EXPECT_EQ(fits::deltaForSize(25, 9), 0);
    EXPECT_EQ(fits::deltaForSize(-0.5, 7), 0);
    EXPECT_EQ(fits::deltaForSize(500.01, 7), 0);
}

// ---- Nominal size steps ------------------------------------------------------

struct LookupCase {
    // Both lookups give no value when the size lies outside 0 to 500 or is not a number.
    double size;
    std::optional<int> step;
    std::optional<int> main;
};

class SizeLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(SizeLookup, StepAndMainStep) {
    const auto& c = GetParam();
    EXPECT_EQ(fits::sizeStep(c.size), c.step) << c.size;
    EXPECT_EQ(fits::mainStep(c.size), c.main) << c.size;
}

// A nominal step and its main step can differ. 14.5 lies in step 4 (14-18) but main step 3
// (10-18), and 24 lies in step 5 (18-24) but main step 4 (18-30). Size 0 belongs to the first
// step. Any negative size, however small, belongs to none, and so do NaN and infinity.
INSTANTIATE_TEST_SUITE_P(
    FitsTable, SizeLookup,
    ::testing::Values(LookupCase{0, 0, 0}, LookupCase{3, 0, 0}, LookupCase{3.0001, 1, 1},
                      LookupCase{3.001, 1, 1}, LookupCase{10, 2, 2}, LookupCase{10.5, 3, 3},
                      LookupCase{14, 3, 3}, LookupCase{14.5, 4, 3}, LookupCase{18, 4, 3},
                      LookupCase{24, 5, 4}, LookupCase{24.5, 6, 4}, LookupCase{30, 6, 4},
                      LookupCase{180, 15, 8}, LookupCase{180.5, 16, 9}, LookupCase{450, 23, 12},
                      LookupCase{500, 24, 12}, LookupCase{500.01, std::nullopt, std::nullopt},
                      LookupCase{-0.5, std::nullopt, std::nullopt},
                      LookupCase{-1e-300, std::nullopt, std::nullopt},
                      LookupCase{std::numeric_limits<double>::quiet_NaN(), std::nullopt, std::nullopt},
                      LookupCase{std::numeric_limits<double>::infinity(), std::nullopt, std::nullopt}));

// For each step, its upper end and the next double above its lower end must map to it. Its lower
// end must equal the previous step's upper end and map to the previous step. Together these mean
// the steps leave no gap and no overlap.
TEST(FitsTable, EveryStepEndBelongsToTheLowerStepAndMainStepsAgree) {
    for (int i = 0; i < fits::kSizeStepCount; ++i) {
        const double lo = fits::sizeStepLower(i);
        const double hi = fits::sizeStepUpper(i);
        EXPECT_EQ(fits::sizeStep(hi), i);
        // nextafter toward 1000 gives the smallest double above lo, e.g. just above 3, which must
        // already fall in 3-6.
        EXPECT_EQ(fits::sizeStep(std::nextafter(lo, 1000.0)), i);
        if (i > 0) {
            EXPECT_EQ(fits::sizeStepUpper(i - 1), lo);
            EXPECT_EQ(fits::sizeStep(lo), i - 1);
        }
    }
    // The main step is always the one that holds the nominal size step.
    for (double D = 0; D <= 500; D += 0.25) {
        const auto step = fits::sizeStep(D);
        const auto main = fits::mainStep(D);
        ASSERT_TRUE(step && main) << D;
        // The main step of the step's upper end must equal that of D, so no nominal step straddles
        // two main steps.
        const auto mainOfHi = fits::mainStep(fits::sizeStepUpper(*step));
        EXPECT_EQ(main, mainOfHi) << D;
    }
}

// ---- Fundamental deviations --------------------------------------------------

TEST(FitsTable, EveryDeviationCellMatchesTheReferenceData) {
    const QStringList lines =
        QString::fromUtf8(kDeviationCsv).trimmed().split(QLatin1Char('\n'));
    const QStringList header = lines[0].split(QLatin1Char(','));
    ASSERT_EQ(lines.size(), 1 + fits::kSizeStepCount);
    // 45 columns: the two step ends plus one per entry of csvColumns.
    ASSERT_EQ(header.size(), 2 + static_cast<int>(csvColumns().size()));
    int checked = 0;
    for (int row = 1; row < lines.size(); ++row) {
        // Qt keeps empty parts by default, so ",," yields an empty cell, which stands for an
        // undefined letter. Without this the cells would shift and the width check would fail.
        const QStringList cells = lines[row].split(QLatin1Char(','));
        ASSERT_EQ(cells.size(), header.size());
        const int step = row - 1;
        EXPECT_EQ(fits::sizeStepLower(step), number(cells[0]));
        EXPECT_EQ(fits::sizeStepUpper(step), number(cells[1]));
        for (int col = 2; col < cells.size(); ++col) {
            // at() throws if a CSV name has no column, so the test fails with an exception instead
            // of reading a wrong column.
            const Column column = csvColumns().at(header[col]);
            const auto value = fits::cell(step, column);
            if (cells[col].isEmpty()) {
                EXPECT_FALSE(value.has_value()) << where(step, header[col]);
            } else {
                // The ASSERT ends the test before the dereference below when a cell the CSV
                // defines has no stored value.
                ASSERT_TRUE(value.has_value()) << where(step, header[col]);
                EXPECT_EQ(*value, number(cells[col])) << where(step, header[col]);
            }
            ++checked;
        }
    }
    // 25 steps × 43 columns = 1075 cells, defined or not.
    EXPECT_EQ(checked, 25 * 43);
}

// The five printed rows, +Δ columns included.
TEST(FitsTable, FivePrintedRows) {
    // Each printed row names its step. The step's upper end D selects the Delta of the main step
    // that holds it.
    int checked = 0;
    for (const char* table : {kShaftUpperRows, kShaftLowerRows, kHoleUpperRows}) {
        QStringList header;
        const auto rows = tableRows(table, &header);
        ASSERT_EQ(rows.size(), 5u);
        for (const QStringList& row : rows) {
            const int step = stepNamed(row[0]);
            const double D = fits::sizeStepUpper(step);
            for (int col = 1; col < row.size(); ++col) {
                const Column column = printedColumn(header[col]);
                QString text = row[col];
                // An em dash marks an undefined letter, which must have no stored value. It still
                // counts toward the total.
                if (text == QStringLiteral("—")) {
                    EXPECT_FALSE(fits::cell(step, column).has_value()) << where(step, header[col]);
                    ++checked;
                    continue;
                }
                // "+Δ" is two UTF-16 units, the plus sign and the Greek capital delta, so chop(2)
                // leaves the number: "-1+Δ" becomes "-1".
                const bool plusDelta = text.endsWith(QStringLiteral("+Δ"));
                if (plusDelta) text.chop(2);
                // Only the 0-3 row prints these columns without the mark, its Delta being 0.
                EXPECT_EQ(fits::takesDelta(column), plusDelta || (step == 0 && fits::takesDelta(column)))
                    << where(step, header[col]);
                ASSERT_TRUE(fits::cell(step, column).has_value()) << where(step, header[col]);
                EXPECT_EQ(*fits::cell(step, column), number(text)) << where(step, header[col]);
                // For every grade from IT01 to IT18, cellWithDelta must add the given Delta to a
                // +Δ column and leave other columns unchanged. At 14-18, K ≤IT8 with IT7 gives -1
                // + 7 = 6, while IT9 adds 0. In 0-3 every Delta is 0, so the unmarked Delta
                // columns there agree either way.
                for (int grade = -1; grade <= 18; ++grade) {
                    const double d = plusDelta ? fits::deltaForSize(D, grade) : 0;
                    EXPECT_EQ(fits::cellWithDelta(step, column, fits::deltaForSize(D, grade)),
                              number(text) + d)
                        << where(step, header[col]) << " IT" << grade;
                }
                ++checked;
            }
        }
    }
    // 5 rows × (11 shaft-upper + 19 shaft-lower + 13 hole columns) = 215 cells.
    EXPECT_EQ(checked, 5 * (11 + 19 + 13));
}

// The expected cell for the step that holds the size, or nullopt for an undefined letter.
struct CellCase {
    double size;
    Column column;
    std::optional<double> micrometres;
};

class NamedCell : public ::testing::TestWithParam<CellCase> {};

TEST_P(NamedCell, Value) {
    const auto& c = GetParam();
    const auto step = fits::sizeStep(c.size);
    ASSERT_TRUE(step.has_value());
    EXPECT_EQ(fits::cell(*step, c.column), c.micrometres) << c.size;
}

// 110 lies in 100-120 (j7 -15, m 13), while 130, 150 and 170 lie in three steps that share j7 -18
// and m 15. 24 is in 18-24, where T is undefined, and 24.5 is in 24-30, where TUpTo7 holds -41
// before Delta. KUpTo8 at 18 is the base value -1.
INSTANTIATE_TEST_SUITE_P(
    FitsTable, NamedCell,
    ::testing::Values(
        CellCase{2, Column::j8, -6}, CellCase{2, Column::cd, -34}, CellCase{2, Column::zb, 40},
        CellCase{4, Column::j8, std::nullopt}, CellCase{12, Column::v, std::nullopt},
        CellCase{16, Column::v, 39}, CellCase{20, Column::t, std::nullopt},
        CellCase{26, Column::t, 41}, CellCase{16, Column::y, std::nullopt},
        CellCase{20, Column::y, 63}, CellCase{16, Column::g, -6},
        CellCase{110, Column::j7, -15}, CellCase{110, Column::m, 13},
        CellCase{130, Column::j7, -18}, CellCase{130, Column::m, 15},
        CellCase{150, Column::j7, -18}, CellCase{150, Column::m, 15},
        CellCase{170, Column::j7, -18}, CellCase{170, Column::m, 15},
        CellCase{170, Column::v, 252}, CellCase{18, Column::KUpTo8, -1},
        CellCase{24, Column::TAbove7, std::nullopt}, CellCase{24, Column::TUpTo7, std::nullopt},
        CellCase{24.5, Column::TUpTo7, -41}, CellCase{16, Column::PUpTo7, -18}));

// Size 18 belongs to step 14-18 and main step 10-18, whose IT7 Delta is 7, so K ≤IT8 gives -1 + 7
// = 6 µm.
TEST(FitsTable, KUpToIT8ForGrade7At18mm) {
    const auto step = fits::sizeStep(18);
    ASSERT_TRUE(step);
    EXPECT_EQ(fits::cellWithDelta(*step, Column::KUpTo8, fits::deltaForSize(18, 7)), 6);
}

// Which cells are undefined, and the columns that hold fixed values.
TEST(FitsTable, UndefinedCellsAreExactlyTheKnownOnes) {
    // Columns are walked by casting 0 to kColumnCount - 1. The switch names the letters defined in
    // only some steps, and every other column must be defined in all 25 steps. cd, ef and fg end
    // after step 2; t and both T hole columns start at step 6.
    for (int step = 0; step < fits::kSizeStepCount; ++step) {
        for (int c = 0; c < fits::kColumnCount; ++c) {
            const Column column = static_cast<Column>(c);
            bool defined = true;
            switch (column) {
            case Column::cd:
            case Column::ef:
            case Column::fg: defined = step <= 2; break;       // up to 6-10
            case Column::j8: defined = step == 0; break;       // 0-3 only
            case Column::t:
            case Column::TAbove7:
            case Column::TUpTo7: defined = step >= 6; break;   // from 24-30 on
            case Column::v: defined = step >= 4; break;        // from 14-18 on
            case Column::y: defined = step >= 5; break;        // from 18-24 on
            default: break;
            }
            EXPECT_EQ(fits::cell(step, column).has_value(), defined) << step << " column " << c;
        }
        // h and k for other grades are 0 in every step. N above IT8 is 0 except in 0-3, where it
        // is -4.
        EXPECT_EQ(fits::cell(step, Column::h), 0.0);
        EXPECT_EQ(fits::cell(step, Column::kOther), 0.0);
        EXPECT_EQ(fits::cell(step, Column::NAbove8), step == 0 ? -4.0 : 0.0);
    }
    // An undefined cell stays undefined with Delta; a step outside the table has no cells.
    EXPECT_FALSE(fits::cellWithDelta(0, Column::TUpTo7, 5).has_value());
    EXPECT_FALSE(fits::cell(-1, Column::h).has_value());
    EXPECT_FALSE(fits::cell(25, Column::h).has_value());
}

// Pairs each shaft letter p to u with its hole column above IT7. Each pair must be defined in the
// same steps with opposite signs, e.g. t 41 against T -41 in 24-30. The up-to-IT7 hole columns
// must hold the same base value as the above-IT7 ones and differ only in taking Delta.
TEST(FitsTable, HoleColumnsMirrorTheShaftLetters) {
    const std::vector<std::pair<Column, Column>> pairs = {
        {Column::p, Column::PAbove7}, {Column::r, Column::RAbove7}, {Column::s, Column::SAbove7},
        {Column::t, Column::TAbove7}, {Column::u, Column::UAbove7}};
    const std::vector<std::pair<Column, Column>> upTo7 = {
        {Column::PAbove7, Column::PUpTo7}, {Column::RAbove7, Column::RUpTo7},
        {Column::SAbove7, Column::SUpTo7}, {Column::TAbove7, Column::TUpTo7},
        {Column::UAbove7, Column::UUpTo7}};
    for (int step = 0; step < fits::kSizeStepCount; ++step) {
        for (const auto& [shaft, hole] : pairs) {
            const auto s = fits::cell(step, shaft);
            const auto h = fits::cell(step, hole);
            // The ASSERT stops at the first mismatch in definedness, so *h below is only read when
            // both cells exist.
            ASSERT_EQ(s.has_value(), h.has_value()) << step;
            if (s) {
                EXPECT_EQ(*h, -*s) << step;
            }
        }
        for (const auto& [above, upTo] : upTo7) {
            EXPECT_EQ(fits::cell(step, above), fits::cell(step, upTo)) << step;
            EXPECT_FALSE(fits::takesDelta(above));
            EXPECT_TRUE(fits::takesDelta(upTo));
        }
    }
}

}  // namespace
