// The gomoku board of the game window: two players at one mouse, black first,
// five or more stones in an unbroken line win.
//
// The board is 16 x 16 points drawn in pixels: the point of column c and row r
// lies at (10 + 20c, 10 + 20r). A click is snapped to the nearest grid line with
// whole-number rounding that sends halves to the even neighbour, the way the
// window's integer conversions do. This file holds no drawing: the window paints
// the grid and the stones from what the board holds.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace shell {

class Gomoku {
public:
    static constexpr int kSize = 16;         // points per row and per column
    static constexpr int kFirstLine = 10;    // pixel of column 0 / row 0
    static constexpr int kSpacing = 20;      // pixels between grid lines
    static constexpr int kLastPoint = 310;   // pixel of column 15 / row 15
    static constexpr int kLastLine = 330;    // closing line, carries no points
    static constexpr int kStoneRadius = 8;   // pixels

    static constexpr std::int16_t kEmpty = 0;
    static constexpr std::int16_t kBlack = 1;
    static constexpr std::int16_t kWhite = 2;

    // Status line texts.
    static const QString kStatusStart;   // black opens the game
    static const QString kStatusWhite;   // white moves next
    static const QString kStatusBlack;   // black moves next
    static const QString kStatusEnded;   // a click after the game was won
    static const QString kWinSuffix;     // follows the winner's name in the win box

    // Snaps one click coordinate (pixels, single precision) to the pixel of a grid
    // line. Only meaningful inside the playing area 10 .. 310.
    static int snapToLine(float v);
    // The column (or row) of a grid line pixel returned by snapToLine.
    static int lineIndex(int linePixel);
    // The pixel of the point of a column (or row).
    static int pointPixel(int index) { return kFirstLine + kSpacing * index; }

    enum class Outcome {
        Ended,     // the game is over: the status line becomes "the end", nothing placed
        Outside,   // the click lies outside the playing area: nothing happens
        Taken,     // the point holds a stone: nothing placed, turn unchanged
        Placed,    // a stone was placed (and may have won)
    };

    struct Move {
        Outcome outcome = Outcome::Outside;
        int column = -1, row = -1;   // the snapped point (Taken and Placed)
        int x = 0, y = 0;            // its centre in pixels
        std::int16_t stone = kEmpty; // the stone placed (Placed)
        QString status;              // new status line text; empty when unchanged
        bool won = false;            // the stone completed five or more
        QString winText;             // the win box text, when won
    };

    struct WinCheck {
        bool won = false;
        QString winner;   // name of the side owning the last stone
    };

    // A new instance: empty board, no side to move, game inactive.
    Gomoku() = default;

    // The start of a game as the window's load step does it: black to move, game
    // active. The board is left as it is. Returns the status line text.
    QString start();
    // Empties every point, then starts a game. Returns the status line text.
    QString restart();

    // A press of any mouse button on the window surface at (x, y) pixels.
    Move click(float x, float y);

    // The win check after a stone has been placed at the last move: whether a run
    // of five or more goes through it, and whose it is. Clears the active flag
    // on a win.
    WinCheck checkwin();
    // Length of the unbroken run of the last move's colour through the last move
    // along direction (changei, changej), the last stone counted once.
    std::int16_t samelinenums(std::int16_t changei, std::int16_t changej) const;
    static std::int16_t max(std::int16_t inta, std::int16_t intb) { return inta < intb ? intb : inta; }

    std::int16_t cell(int column, int row) const { return board_[column][row]; }
    void setCell(int column, int row, std::int16_t value) { board_[column][row] = value; }
    bool blackToMove() const { return blackToMove_; }
    bool active() const { return active_; }
    int lastColumn() const { return lastColumn_; }
    int lastRow() const { return lastRow_; }
    // Puts the last move somewhere (used to check runs without playing them out).
    void setLastMove(int column, int row) { lastColumn_ = static_cast<std::int16_t>(column); lastRow_ = static_cast<std::int16_t>(row); }

private:
    std::array<std::array<std::int16_t, kSize>, kSize> board_{};  // [column][row]
    bool blackToMove_ = false;
    bool active_ = false;
    std::int16_t lastColumn_ = 0;
    std::int16_t lastRow_ = 0;
};

}  // namespace shell
