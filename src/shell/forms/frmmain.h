// The gomoku window "汀禾五子棋": two players at one mouse place black and white
// stones on a 16 x 16 grid; five or more in an unbroken line win.
#pragma once

#include "platform/form.h"
#include "shell/logic/gomoku.h"

#include <QLabel>
#include <QPushButton>

class frmmain : public platform::Form {
    Q_OBJECT
public:
    const platform::FormSpec& spec() const override;

    QPointer<QLabel> Label1;
    QPointer<QPushButton> cmdrestart;
    QPointer<QPushButton> cmdclose;

    void cmdrestart_Click();
    void cmdclose_Click();

    // The game of this instance: the board, whose move it is, whether it is on.
    const shell::Gomoku& game() const { return game_; }

    // Handlers the window layer calls; public so that a test can press the mouse
    // at exact single-precision coordinates.
    void Form_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, float x, float y) override;

protected:
    void bindControls() override;
    void Form_Load() override;
    void Form_Paint(QPainter& painter) override;
    // The close box ends the game like "关闭窗口": the next showing starts afresh.
    void closeBox() override { cmdclose_Click(); }

private:
    shell::Gomoku game_;
};
