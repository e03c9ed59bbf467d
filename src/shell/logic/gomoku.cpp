#include "shell/logic/gomoku.h"

#include "kernel/numtext.h"

#include <cmath>
#include <cstdlib>

namespace shell {

const QString Gomoku::kStatusStart = QStringLiteral("黑方先下");
const QString Gomoku::kStatusWhite = QStringLiteral("白方");
const QString Gomoku::kStatusBlack = QStringLiteral("黑方");
const QString Gomoku::kStatusEnded = QStringLiteral("结束");
const QString Gomoku::kWinSuffix = QStringLiteral("胜！");

int Gomoku::snapToLine(float v) {
    // Offset from the first line, as a whole number of pixels, within one spacing.
    const float offset = v - static_cast<float>(kFirstLine);
    const int r = static_cast<int>(kernel::roundHalfEven(offset)) % kSpacing;
    // Below half a spacing go back to the line before, otherwise on to the next.
    const float snapped = r < kSpacing / 2 ? v - static_cast<float>(r)
                                           : v + static_cast<float>(kSpacing) - static_cast<float>(r);
    return static_cast<int>(kernel::roundHalfEven(snapped));
}

int Gomoku::lineIndex(int linePixel) {
    return static_cast<int>(kernel::roundHalfEven(static_cast<double>(linePixel - kFirstLine) / kSpacing));
}

QString Gomoku::start() {
    blackToMove_ = true;
    active_ = true;
    return kStatusStart;
}

QString Gomoku::restart() {
    for (auto& column : board_) column.fill(kEmpty);
    return start();
}

Gomoku::Move Gomoku::click(float x, float y) {
    Move move;
    if (!active_) {
        move.outcome = Outcome::Ended;
        move.status = kStatusEnded;
        return move;
    }
    // Both bounds count: a click exactly on the first or the last point line is in.
    if (!std::isfinite(x) || !std::isfinite(y) || x < kFirstLine || x > kLastPoint || y < kFirstLine ||
        y > kLastPoint) {
        move.outcome = Outcome::Outside;
        return move;
    }
    move.x = snapToLine(x);
    move.y = snapToLine(y);
    move.column = lineIndex(move.x);
    move.row = lineIndex(move.y);
    if (move.column < 0 || move.column >= kSize || move.row < 0 || move.row >= kSize) {
        move.outcome = Outcome::Outside;  // cannot happen inside the bounds above
        return move;
    }
    setLastMove(move.column, move.row);
    if (board_[move.column][move.row] != kEmpty) {
        move.outcome = Outcome::Taken;
        return move;
    }
    move.outcome = Outcome::Placed;
    if (blackToMove_) {
        move.stone = kBlack;
        move.status = kStatusWhite;
    } else {
        move.stone = kWhite;
        move.status = kStatusBlack;
    }
    board_[move.column][move.row] = move.stone;
    const WinCheck win = checkwin();
    if (win.won) {
        move.won = true;
        move.winText = win.winner + kWinSuffix;
    }
    // The turn passes on after a winning stone as well.
    blackToMove_ = !blackToMove_;
    return move;
}

Gomoku::WinCheck Gomoku::checkwin() {
    WinCheck result;
    result.winner = board_[lastColumn_][lastRow_] == kBlack ? kStatusBlack : kStatusWhite;
    const std::int16_t across = samelinenums(1, 0);
    const std::int16_t down = samelinenums(0, 1);
    const std::int16_t diagonalDown = samelinenums(1, 1);
    const std::int16_t diagonalUp = samelinenums(-1, 1);
    if (across >= 5 || down >= 5 || diagonalDown >= 5 || diagonalUp >= 5) {
        result.won = true;
        active_ = false;
    }
    return result;
}

std::int16_t Gomoku::samelinenums(std::int16_t changei, std::int16_t changej) const {
    const std::int16_t own = board_[lastColumn_][lastRow_];
    // Walks from the last move while the points hold its colour; returns how far
    // the walk got, the last move itself counted as one. A run is never longer
    // than the board, which also bounds a walk with no direction at all.
    auto walk = [&](int di, int dj) -> std::int16_t {
        int i = lastColumn_;
        int j = lastRow_;
        for (int step = 0; step < kSize; ++step) {
            i += di;
            j += dj;
            if (i < 0 || i >= kSize || j < 0 || j >= kSize || board_[i][j] != own) break;
        }
        return max(static_cast<std::int16_t>(std::abs(i - lastColumn_)),
                   static_cast<std::int16_t>(std::abs(j - lastRow_)));
    };
    const std::int16_t forward = walk(changei, changej);
    const std::int16_t backward = walk(-changei, -changej);
    return static_cast<std::int16_t>(forward + backward - 1);
}

}  // namespace shell
