// The gomoku window: mouse presses on the board, the status line, the win box,
// restarting and closing, and the board drawn on every repaint.
#include "form_test.h"
#include "platform/form.h"
#include "shell/forms/frmmain.h"

#include <QApplication>
#include <QImage>
#include <QTest>

using namespace platform;
using namespace testing_support;
using shell::Gomoku;

namespace {

class GomokuWindow : public FormTest {
protected:
    GomokuWindow() { open(); }
    void open() {
        show<frmmain>();
        game = existing<frmmain>();
        ASSERT_NE(game, nullptr);
        ASSERT_TRUE(game->isLoaded());
    }
    // A real mouse press on the window's surface.
    void press(int x, int y, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(game->client(), button, Qt::NoModifier, QPoint(x, y));
    }
    void pressPoint(int column, int row, Qt::MouseButton button = Qt::LeftButton) {
        press(Gomoku::pointPixel(column), Gomoku::pointPixel(row), button);
    }
    QString status() const { return game->Label1->text(); }
    // What a repaint of the window's surface shows now.
    QImage surface() const { return game->client()->grab().toImage(); }
    // A pixel inside a stone at a point, clear of the grid lines through it.
    static QColor insideStone(const QImage& img, int column, int row) {
        return img.pixelColor(Gomoku::pointPixel(column) + 4, Gomoku::pointPixel(row) + 3);
    }
    frmmain* game = nullptr;
};

TEST_F(GomokuWindow, DesignAndOpeningState) {
    QWidget* w = game->window();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("汀禾五子棋"));
    EXPECT_EQ(game->client()->size(), QSize(445, 351));
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(w->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(status(), QStringLiteral("黑方先下"));
    EXPECT_EQ(game->cmdrestart->text(), QStringLiteral("重新开始"));
    EXPECT_EQ(game->cmdclose->text(), QStringLiteral("关闭窗口"));
    EXPECT_EQ(game->cmdrestart->geometry(), QRect(360, 248, 73, 25));
    EXPECT_TRUE(game->game().active());
    EXPECT_TRUE(game->game().blackToMove());
}

// Every mouse button places a stone, and the status names the player to move next.
TEST_F(GomokuWindow, AnyMouseButtonPlacesAStone) {
    struct {
        Qt::MouseButton button;
        int column, row;
        std::int16_t stone;
        const char* status;
    } presses[] = {{Qt::LeftButton, 3, 3, Gomoku::kBlack, "白方"},
                   {Qt::RightButton, 4, 3, Gomoku::kWhite, "黑方"},
                   {Qt::RightButton, 5, 3, Gomoku::kBlack, "白方"},
                   {Qt::MiddleButton, 6, 3, Gomoku::kWhite, "黑方"}};
    for (const auto& p : presses) {
        pressPoint(p.column, p.row, p.button);
        EXPECT_EQ(game->game().cell(p.column, p.row), p.stone) << p.column;
        EXPECT_EQ(status(), QString::fromUtf8(p.status));
    }
    EXPECT_TRUE(dialogs.transcript.empty());
}

TEST_F(GomokuWindow, EdgeClicksAndTakenPoints) {
    press(300, 300);  // snaps to the last point
    EXPECT_EQ(game->game().cell(15, 15), Gomoku::kBlack);
    EXPECT_EQ(status(), QStringLiteral("白方"));
    press(320, 50);   // beyond the last point, though a grid line runs at 330
    press(5, 100);
    EXPECT_EQ(status(), QStringLiteral("白方"));
    EXPECT_FALSE(game->game().blackToMove());
    press(308, 303);  // the taken point again: nothing placed, still white's move
    EXPECT_EQ(status(), QStringLiteral("白方"));
    EXPECT_FALSE(game->game().blackToMove());
    pressPoint(0, 0);
    EXPECT_EQ(game->game().cell(0, 0), Gomoku::kWhite);
}

// Five black down the right edge from the top row; white plays along the left edge.
TEST_F(GomokuWindow, WinShowsAPlainBoxAndLaterClicksEndTheGame) {
    for (int r = 0; r < 5; ++r) {
        pressPoint(15, r);
        if (r < 4) pressPoint(0, r);
    }
    ASSERT_EQ(dialogs.transcript.size(), 1u);
    // No beep, no icon, no title of its own.
    EXPECT_EQ(dialogs.transcript[0], message(QStringLiteral("黑方胜！"), QString(), Icon::None));
    EXPECT_EQ(status(), QStringLiteral("白方"));
    EXPECT_FALSE(game->game().active());

    pressPoint(7, 7);
    EXPECT_EQ(status(), QStringLiteral("结束"));
    EXPECT_EQ(game->game().cell(7, 7), Gomoku::kEmpty);
    press(400, 20);  // beside the board, still the window's surface
    EXPECT_EQ(status(), QStringLiteral("结束"));
    EXPECT_EQ(dialogs.transcript.size(), 1u);

    click(game->cmdrestart);
    EXPECT_EQ(status(), QStringLiteral("黑方先下"));
    EXPECT_EQ(game->game().cell(15, 0), Gomoku::kEmpty);
    pressPoint(7, 7);
    EXPECT_EQ(game->game().cell(7, 7), Gomoku::kBlack);
}

TEST_F(GomokuWindow, WhiteWinsWhicheverStoneClosesTheRow) {
    // Black plays harmlessly in rows 0 and 2; white fills row 7, columns 11..15, middle last.
    const int whiteOrder[] = {11, 12, 14, 15, 13};
    for (int k = 0; k < 5; ++k) {
        pressPoint(2 * k, k % 2 == 0 ? 0 : 2);
        pressPoint(whiteOrder[k], 7);
    }
    EXPECT_EQ(dialogs.messages(), std::vector<Box>{message(QStringLiteral("白方胜！"), QString(), Icon::None)});
    EXPECT_EQ(status(), QStringLiteral("黑方"));
}

// The surface shows the grid and every stone on each repaint, not only when a
// stone is placed.
TEST_F(GomokuWindow, RepaintDrawsTheGridAndTheStonesFromTheBoard) {
    pressPoint(2, 3);  // black
    pressPoint(9, 9);  // white
    const QColor background = game->client()->palette().color(QPalette::Window);
    const QColor foreground = game->client()->palette().color(QPalette::WindowText);
    for (int repaint = 0; repaint < 2; ++repaint) {
        const QImage img = surface();
        EXPECT_EQ(insideStone(img, 2, 3), QColor(0, 0, 0)) << repaint;
        EXPECT_EQ(insideStone(img, 9, 9), QColor(255, 255, 255)) << repaint;
        EXPECT_EQ(insideStone(img, 5, 5), background) << repaint;          // an empty point
        EXPECT_EQ(img.pixelColor(20, 330), foreground) << repaint;         // closing line at the bottom
        EXPECT_EQ(img.pixelColor(330, 20), foreground) << repaint;         // and at the right
        EXPECT_EQ(img.pixelColor(340, 20), background) << repaint;         // nothing beyond it
        // The white stone has a dark outline at radius 8.
        EXPECT_LT(img.pixelColor(Gomoku::pointPixel(9) + 8, Gomoku::pointPixel(9) + 1).lightness(), 128);
        // Cover and uncover the window between the two looks.
        game->window()->hide();
        game->window()->show();
        QApplication::processEvents();
    }
    click(game->cmdrestart);
    const QImage cleared = surface();
    EXPECT_EQ(insideStone(cleared, 2, 3), background);
    EXPECT_EQ(insideStone(cleared, 9, 9), background);
}

// "关闭窗口" and the close box both end the game: the next showing is a new one.
TEST_F(GomokuWindow, ClosingStartsAFreshGameNextTime) {
    const struct {
        const char* how;
        bool closeBox;
    } ways[] = {{"button", false}, {"close box", true}};
    for (const auto& way : ways) {
        pressPoint(4, 4);
        pressPoint(5, 5);
        pressPoint(6, 6);
        ASSERT_EQ(game->game().cell(4, 4), Gomoku::kBlack);
        if (way.closeBox) game->window()->close();
        else click(game->cmdclose);
        EXPECT_EQ(existing<frmmain>(), nullptr) << way.how;
        flushDeferredDeletes();
        EXPECT_FALSE(anyLoaded()) << way.how;

        open();
        for (int c = 4; c <= 6; ++c) EXPECT_EQ(game->game().cell(c, c), Gomoku::kEmpty) << way.how;
        EXPECT_TRUE(game->game().blackToMove()) << way.how;
        EXPECT_EQ(status(), QStringLiteral("黑方先下")) << way.how;
        EXPECT_EQ(insideStone(surface(), 4, 4), game->client()->palette().color(QPalette::Window)) << way.how;
        pressPoint(6, 6);
        EXPECT_EQ(game->game().cell(6, 6), Gomoku::kBlack) << way.how;
        click(game->cmdrestart);
    }
}

// Presses on the window's controls are theirs, not the board's: after a win a
// press on the status line or on a button leaves the status line as it is.
TEST_F(GomokuWindow, PressesOnControlsDoNotReachTheBoard) {
    for (int r = 0; r < 5; ++r) {
        pressPoint(3, r);
        if (r < 4) pressPoint(9, r);
    }
    ASSERT_FALSE(game->game().active());
    ASSERT_EQ(status(), QStringLiteral("白方"));
    const struct {
        const char* name;
        QPoint where;  // in the control's own coordinates
    } presses[] = {{"Label1", QPoint(10, 5)}, {"Label1", QPoint(60, 12)}};
    for (const auto& p : presses) {
        QWidget* control = game->control(QString::fromLatin1(p.name));
        ASSERT_NE(control, nullptr);
        QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, p.where);
        EXPECT_EQ(status(), QStringLiteral("白方")) << p.name;
    }
    // Right-clicking a button does not click it, nor does it reach the board.
    QTest::mouseClick(game->cmdrestart, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(status(), QStringLiteral("白方"));
    press(400, 20);  // the surface beside the board
    EXPECT_EQ(status(), QStringLiteral("结束"));
}

// The press handler takes single-precision coordinates, halves included.
TEST_F(GomokuWindow, FractionalPressesSnapWithHalvesToEven) {
    game->Form_MouseDown(Qt::RightButton, Qt::ShiftModifier, 19.5f, 309.5f);
    EXPECT_EQ(game->game().cell(1, 15), Gomoku::kBlack);
    game->Form_MouseDown(Qt::LeftButton, Qt::NoModifier, 12.5f, 10.5f);
    EXPECT_EQ(game->game().cell(0, 0), Gomoku::kWhite);
    game->Form_MouseDown(Qt::LeftButton, Qt::NoModifier, 310.5f, 10.0f);  // just beyond the last point
    EXPECT_TRUE(game->game().blackToMove());
}

}  // namespace
