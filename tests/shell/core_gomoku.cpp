// The gomoku board without any window: snapping clicks to points, turns, the run
// length along each line, the win and the clicks that follow it.
#include "shell/logic/gomoku.h"

#include "kernel/numtext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using shell::Gomoku;

const QString kBlackWins = QStringLiteral("黑方胜！");
const QString kWhiteWins = QStringLiteral("白方胜！");

float px(int index) { return static_cast<float>(Gomoku::pointPixel(index)); }

// ---- Snapping a click coordinate to a point -----------------------------------

struct SnapCase {
    float click;
    int line;    // pixel of the grid line the click goes to
    int index;   // column or row
};
void PrintTo(const SnapCase& c, std::ostream* os) { *os << "click at " << c.click; }

class SnapTable : public ::testing::TestWithParam<SnapCase> {};

TEST_P(SnapTable, GoesToTheExpectedLine) {
    const SnapCase& c = GetParam();
    const int line = Gomoku::snapToLine(c.click);
    EXPECT_EQ(line, c.line) << "click at " << c.click;
    EXPECT_EQ(Gomoku::lineIndex(line), c.index) << "click at " << c.click;
}

INSTANTIATE_TEST_SUITE_P(
    WholeAndHalfPixels, SnapTable,
    ::testing::Values(
        // Whole pixels: 10..19 column 0, 20..39 column 1, 300..310 column 15;
        // exactly halfway (20, 40, 300) goes to the line with the larger coordinate.
        SnapCase{10.0f, 10, 0}, SnapCase{11.0f, 10, 0}, SnapCase{19.0f, 10, 0},
        SnapCase{20.0f, 30, 1}, SnapCase{30.0f, 30, 1}, SnapCase{39.0f, 30, 1},
        SnapCase{40.0f, 50, 2}, SnapCase{299.0f, 290, 14}, SnapCase{300.0f, 310, 15},
        SnapCase{305.0f, 310, 15}, SnapCase{310.0f, 310, 15},
        // Fractions: every rounding sends a half to the even neighbour.
        SnapCase{10.5f, 10, 0},    // offset 0.5 -> 0, 10.5 -> 10
        SnapCase{11.5f, 10, 0},    // offset 1.5 -> 2, 9.5 -> 10
        SnapCase{12.5f, 10, 0},    // offset 2.5 -> 2, 10.5 -> 10
        SnapCase{19.4f, 10, 0},    // offset 9.4 -> 9
        SnapCase{19.5f, 30, 1},    // offset 9.5 -> 10, 29.5 -> 30
        SnapCase{19.6f, 30, 1},    // offset 9.6 -> 10
        SnapCase{20.5f, 30, 1},    // offset 10.5 -> 10, 30.5 -> 30
        SnapCase{29.5f, 30, 1},    // offset 19.5 -> 20 = 0 modulo 20, 29.5 -> 30
        SnapCase{39.5f, 50, 2},    // offset 29.5 -> 30, 49.5 -> 50
        SnapCase{309.5f, 310, 15}  // offset 299.5 -> 300, 309.5 -> 310
        ));

TEST(GomokuRounding, HalvesGoToTheEvenNeighbour) {
    struct {
        double v, expected;
    } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
                 {2.4, 2}, {2.6, 3}, {-2.6, -3}, {309.5, 310}, {9.5, 10}};
    for (const auto& c : cases) EXPECT_EQ(kernel::roundHalfEven(c.v), c.expected) << c.v;
}

// ---- Moves --------------------------------------------------------------------

class GomokuGame : public ::testing::Test {
protected:
    void SetUp() override { EXPECT_EQ(game.start(), QStringLiteral("黑方先下")); }
    Gomoku::Move at(int column, int row) { return game.click(px(column), px(row)); }
    // Lets black place one stone where it does no harm, so that white moves next.
    void blackPassesAt(int column, int row) {
        ASSERT_EQ(at(column, row).outcome, Gomoku::Outcome::Placed);
    }
    Gomoku game;
};

TEST(GomokuInstance, NewInstanceIsInactiveUntilStarted) {
    Gomoku game;
    EXPECT_FALSE(game.active());
    EXPECT_EQ(game.click(50, 50).outcome, Gomoku::Outcome::Ended);
    EXPECT_EQ(game.cell(2, 2), Gomoku::kEmpty);
}

TEST_F(GomokuGame, EdgeClickAt300PlacesOnTheLastPoint) {
    const Gomoku::Move m = game.click(300.0f, 300.0f);
    ASSERT_EQ(m.outcome, Gomoku::Outcome::Placed);
    EXPECT_EQ(m.column, 15);
    EXPECT_EQ(m.row, 15);
    EXPECT_EQ(m.x, 310);
    EXPECT_EQ(m.y, 310);
    EXPECT_EQ(game.cell(15, 15), Gomoku::kBlack);
}

TEST_F(GomokuGame, ClicksOutsideThePlayingAreaAreIgnored) {
    struct {
        float x, y;
    } outside[] = {{320.0f, 50.0f},  // a grid line runs at x = 330, but it carries no points
                   {9.9f, 50.0f},    {50.0f, 9.9f},   {310.1f, 50.0f}, {50.0f, 310.1f},
                   {330.0f, 330.0f}, {-5.0f, -5.0f},  {0.0f, 0.0f},
                   {std::numeric_limits<float>::quiet_NaN(), 50.0f},
                   {50.0f, std::numeric_limits<float>::infinity()}};
    for (const auto& c : outside) {
        const Gomoku::Move m = game.click(c.x, c.y);
        EXPECT_EQ(m.outcome, Gomoku::Outcome::Outside) << c.x << ", " << c.y;
        EXPECT_TRUE(m.status.isEmpty());
        EXPECT_TRUE(game.blackToMove());
    }
    for (int c = 0; c < Gomoku::kSize; ++c)
        for (int r = 0; r < Gomoku::kSize; ++r) EXPECT_EQ(game.cell(c, r), Gomoku::kEmpty);
    // Both bounds are inclusive.
    EXPECT_EQ(game.click(10.0f, 310.0f).outcome, Gomoku::Outcome::Placed);
    EXPECT_EQ(game.cell(0, 15), Gomoku::kBlack);
}

TEST_F(GomokuGame, TurnsAlternateAndTheStatusNamesTheNextPlayer) {
    Gomoku::Move m = at(3, 4);
    EXPECT_EQ(m.stone, Gomoku::kBlack);
    EXPECT_EQ(m.status, QStringLiteral("白方"));
    m = at(5, 6);
    EXPECT_EQ(m.stone, Gomoku::kWhite);
    EXPECT_EQ(m.status, QStringLiteral("黑方"));
    EXPECT_EQ(game.cell(3, 4), Gomoku::kBlack);
    EXPECT_EQ(game.cell(5, 6), Gomoku::kWhite);
    EXPECT_TRUE(game.blackToMove());
}

TEST_F(GomokuGame, TakenPointPlacesNothingAndKeepsTheTurn) {
    ASSERT_EQ(at(7, 7).outcome, Gomoku::Outcome::Placed);  // black
    const Gomoku::Move again = game.click(px(7) + 3.0f, px(7) - 4.0f);
    EXPECT_EQ(again.outcome, Gomoku::Outcome::Taken);
    EXPECT_TRUE(again.status.isEmpty());
    EXPECT_EQ(game.cell(7, 7), Gomoku::kBlack);
    EXPECT_FALSE(game.blackToMove());  // still white's move
    const Gomoku::Move white = at(8, 8);
    EXPECT_EQ(white.stone, Gomoku::kWhite);
}

TEST_F(GomokuGame, FullBoardChangesNothingAndStaysActive) {
    for (int c = 0; c < Gomoku::kSize; ++c)
        for (int r = 0; r < Gomoku::kSize; ++r) game.setCell(c, r, (c + r / 2) % 2 ? Gomoku::kBlack : Gomoku::kWhite);
    for (int c = 0; c < Gomoku::kSize; c += 5) {
        EXPECT_EQ(at(c, c).outcome, Gomoku::Outcome::Taken);
        EXPECT_TRUE(game.active());
        EXPECT_TRUE(game.blackToMove());
    }
}

TEST_F(GomokuGame, StartKeepsTheBoardAndRestartEmptiesIt) {
    at(1, 1);
    at(2, 2);
    EXPECT_EQ(game.start(), QStringLiteral("黑方先下"));
    EXPECT_EQ(game.cell(1, 1), Gomoku::kBlack);
    EXPECT_EQ(game.cell(2, 2), Gomoku::kWhite);
    EXPECT_EQ(game.restart(), QStringLiteral("黑方先下"));
    for (int c = 0; c < Gomoku::kSize; ++c)
        for (int r = 0; r < Gomoku::kSize; ++r) EXPECT_EQ(game.cell(c, r), Gomoku::kEmpty);
    EXPECT_TRUE(game.blackToMove());
    EXPECT_TRUE(game.active());
}

// ---- Runs and wins ------------------------------------------------------------

struct RunCase {
    const char* name;
    int column, row;     // first stone of the run
    int dc, dr;          // direction from one stone to the next
    int length;          // stones in the run
    int closing;         // which of them is placed last (by a click)
    std::int16_t stone;  // whose run
    bool wins;
};
void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class GomokuRuns : public GomokuGame, public ::testing::WithParamInterface<RunCase> {};

TEST_P(GomokuRuns, ClosingStoneDecidesTheGame) {
    const RunCase& c = GetParam();
    std::vector<std::pair<int, int>> points;
    for (int k = 0; k < c.length; ++k) points.emplace_back(c.column + k * c.dc, c.row + k * c.dr);
    for (int k = 0; k < c.length; ++k)
        if (k != c.closing) game.setCell(points[k].first, points[k].second, c.stone);
    if (c.stone == Gomoku::kWhite) {
        // A black stone away from the run, so that white moves next.
        for (int i = 0; i < Gomoku::kSize * Gomoku::kSize; ++i) {
            const int col = i % Gomoku::kSize, row = i / Gomoku::kSize;
            if (game.cell(col, row) == Gomoku::kEmpty &&
                std::abs(col - points[c.closing].first) + std::abs(row - points[c.closing].second) > 3) {
                blackPassesAt(col, row);
                break;
            }
        }
    }
    const Gomoku::Move m = at(points[c.closing].first, points[c.closing].second);
    ASSERT_EQ(m.outcome, Gomoku::Outcome::Placed);
    EXPECT_EQ(m.stone, c.stone);
    EXPECT_EQ(m.won, c.wins);
    EXPECT_EQ(game.active(), !c.wins);
    if (c.wins) EXPECT_EQ(m.winText, c.stone == Gomoku::kBlack ? kBlackWins : kWhiteWins);
    else EXPECT_TRUE(m.winText.isEmpty());
    // The turn passes on after a winning stone too; the status names the next player.
    EXPECT_EQ(game.blackToMove(), c.stone == Gomoku::kWhite);
    EXPECT_EQ(m.status, c.stone == Gomoku::kBlack ? QStringLiteral("白方") : QStringLiteral("黑方"));
}

INSTANTIATE_TEST_SUITE_P(
    AllDirections, GomokuRuns,
    ::testing::Values(
        // Five along each direction, against the edges of the board.
        RunCase{"RightEdgeDownFromTop", 15, 0, 0, 1, 5, 4, Gomoku::kBlack, true},
        RunCase{"RightEdgeTopStoneLast", 15, 0, 0, 1, 5, 0, Gomoku::kBlack, true},
        RunCase{"WhiteRow7Cols11To15First", 11, 7, 1, 0, 5, 0, Gomoku::kWhite, true},
        RunCase{"WhiteRow7Cols11To15Second", 11, 7, 1, 0, 5, 1, Gomoku::kWhite, true},
        RunCase{"WhiteRow7Cols11To15Middle", 11, 7, 1, 0, 5, 2, Gomoku::kWhite, true},
        RunCase{"WhiteRow7Cols11To15Fourth", 11, 7, 1, 0, 5, 3, Gomoku::kWhite, true},
        RunCase{"WhiteRow7Cols11To15Last", 11, 7, 1, 0, 5, 4, Gomoku::kWhite, true},
        RunCase{"TopRowLeftCorner", 0, 0, 1, 0, 5, 2, Gomoku::kBlack, true},
        RunCase{"BottomRowRightCorner", 11, 15, 1, 0, 5, 4, Gomoku::kWhite, true},
        RunCase{"LeftColumnBottom", 0, 11, 0, 1, 5, 1, Gomoku::kBlack, true},
        RunCase{"DiagonalFromTopLeftCorner", 0, 0, 1, 1, 5, 2, Gomoku::kBlack, true},
        RunCase{"DiagonalIntoBottomRightCorner", 11, 11, 1, 1, 5, 4, Gomoku::kWhite, true},
        RunCase{"AntiDiagonalFromTopRightCorner", 15, 0, -1, 1, 5, 2, Gomoku::kBlack, true},
        RunCase{"AntiDiagonalIntoBottomLeftCorner", 4, 11, -1, 1, 5, 4, Gomoku::kWhite, true},
        RunCase{"AntiDiagonalMiddleOfBoard", 9, 3, -1, 1, 5, 0, Gomoku::kBlack, true},
        // Six and more win as well.
        RunCase{"SixAcrossClosedInTheMiddle", 3, 9, 1, 0, 6, 2, Gomoku::kBlack, true},
        RunCase{"SevenDownClosedInTheMiddle", 6, 2, 0, 1, 7, 3, Gomoku::kWhite, true},
        RunCase{"SixteenAlongTheDiagonal", 0, 0, 1, 1, 16, 15, Gomoku::kBlack, true},
        // Four do not, wherever the closing stone is.
        RunCase{"FourAcrossOpenEnds", 5, 5, 1, 0, 4, 3, Gomoku::kBlack, false},
        RunCase{"FourDownAgainstTheEdge", 2, 12, 0, 1, 4, 1, Gomoku::kWhite, false},
        RunCase{"FourDiagonalOpenEnds", 4, 4, 1, 1, 4, 0, Gomoku::kBlack, false},
        RunCase{"FourAntiDiagonalInTheCorner", 3, 12, -1, 1, 4, 2, Gomoku::kWhite, false}),
    [](const ::testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

TEST_F(GomokuGame, GapOrOpposingStoneBreaksTheRun) {
    // Black at columns 2, 3, 4, 7 and 8 of row 4, white at 6: black closing 5 makes
    // four joined stones, the white stone cuts off the other two.
    for (int c : {2, 3, 4, 7, 8}) game.setCell(c, 4, Gomoku::kBlack);
    game.setCell(6, 4, Gomoku::kWhite);
    Gomoku::Move m = at(5, 4);
    ASSERT_EQ(m.outcome, Gomoku::Outcome::Placed);
    EXPECT_FALSE(m.won);
    EXPECT_EQ(game.samelinenums(1, 0), 4);
    // An empty point in the middle breaks it as well.
    game.setCell(1, 10, Gomoku::kWhite);
    for (int c : {3, 4, 5, 6}) game.setCell(c, 10, Gomoku::kWhite);
    m = at(0, 10);  // white's move
    ASSERT_EQ(m.outcome, Gomoku::Outcome::Placed);
    EXPECT_FALSE(m.won);
    EXPECT_EQ(game.samelinenums(1, 0), 2);
}

TEST(GomokuRunLength, CountsInBothDirectionsAndUpToTheEdges) {
    Gomoku game;
    // Black down the right edge rows 0..6, white at row 7 below them.
    for (int r = 0; r <= 6; ++r) game.setCell(15, r, Gomoku::kBlack);
    game.setCell(15, 7, Gomoku::kWhite);
    // Black across the top row columns 12..15 too.
    for (int c = 12; c <= 15; ++c) game.setCell(c, 0, Gomoku::kBlack);
    struct {
        int column, row, dc, dr, expected;
    } cases[] = {
        {15, 0, 0, 1, 7}, {15, 3, 0, 1, 7}, {15, 6, 0, -1, 7},  // both signs of a direction agree
        {15, 0, 1, 0, 4}, {13, 0, -1, 0, 4},                   // stops at the board edge
        {15, 0, 1, 1, 1}, {15, 0, -1, 1, 1},                   // lone along the diagonals
        {15, 7, 0, 1, 1},                                      // white stone under the black run
    };
    for (const auto& c : cases) {
        game.setLastMove(c.column, c.row);
        EXPECT_EQ(game.samelinenums(static_cast<std::int16_t>(c.dc), static_cast<std::int16_t>(c.dr)), c.expected)
            << c.column << "," << c.row << " dir " << c.dc << "," << c.dr;
    }
    game.setLastMove(15, 3);
    const Gomoku::WinCheck win = game.checkwin();
    EXPECT_TRUE(win.won);
    EXPECT_EQ(win.winner, QStringLiteral("黑方"));
}

TEST_F(GomokuGame, ClicksAfterAWinEndTheGameUntilRestart) {
    for (int r = 0; r < 4; ++r) game.setCell(15, r, Gomoku::kBlack);
    const Gomoku::Move win = at(15, 4);
    ASSERT_TRUE(win.won);
    EXPECT_EQ(win.winText, kBlackWins);
    EXPECT_EQ(win.status, QStringLiteral("白方"));  // still names the next player
    // Every click afterwards, on a free point, a taken one or off the board, ends it.
    struct {
        float x, y;
    } clicks[] = {{px(3), px(3)}, {px(15), px(4)}, {400.0f, 5.0f}};
    for (const auto& c : clicks) {
        const Gomoku::Move m = game.click(c.x, c.y);
        EXPECT_EQ(m.outcome, Gomoku::Outcome::Ended);
        EXPECT_EQ(m.status, QStringLiteral("结束"));
        EXPECT_FALSE(m.won);
    }
    EXPECT_EQ(game.cell(3, 3), Gomoku::kEmpty);
    EXPECT_EQ(game.restart(), QStringLiteral("黑方先下"));
    const Gomoku::Move first = at(3, 3);
    EXPECT_EQ(first.stone, Gomoku::kBlack);
    EXPECT_EQ(game.cell(15, 0), Gomoku::kEmpty);
}

}  // namespace
