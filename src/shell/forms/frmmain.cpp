#include "shell/forms/frmmain.h"

#include "platform/dialogs.h"

#include <QPainter>

using namespace platform;
using shell::Gomoku;

const FormSpec& frmmain::spec() const {
    static const FormSpec design = [] {
        FormSpec s;
        s.caption = QStringLiteral("汀禾五子棋");
        s.icon = QStringLiteral(":/pictures/icon_game.png");
        s.clientWidth = 6675;
        s.clientHeight = 5265;
        s.border = Border::FixedSingle;
        s.minButton = false;
        s.maxButton = false;
        // The board is drawn in pixels: the window keeps its exact pixel size.
        s.scaleLayout = false;
        s.controls = {
            {.kind = ControlKind::Label, .name = "Label1", .caption = QStringLiteral("黑方先下"),
             .left = 5400, .top = 720, .width = 1095, .height = 255, .align = Align::Center},
            {.kind = ControlKind::Button, .name = "cmdrestart", .caption = QStringLiteral("重新开始"),
             .left = 5400, .top = 3720, .width = 1095, .height = 375},
            {.kind = ControlKind::Button, .name = "cmdclose", .caption = QStringLiteral("关闭窗口"),
             .left = 5400, .top = 4320, .width = 1095, .height = 375},
        };
        return s;
    }();
    return design;
}

void frmmain::bindControls() {
    BIND_CONTROLS(Label1, cmdrestart, cmdclose);
    onClick(cmdrestart, [this] { cmdrestart_Click(); });
    onClick(cmdclose, [this] { cmdclose_Click(); });
}

// Start of a game: repaint, black to move, game on. The board stays as it is.
void frmmain::Form_Load() {
    if (ClientArea* area = client()) area->update();
    Label1->setText(game_.start());
}

// The grid, then every stone the board holds, so that the game survives any repaint.
void frmmain::Form_Paint(QPainter& painter) {
    const QColor foreground = client() ? client()->palette().color(QPalette::WindowText) : QColor(Qt::black);
    painter.save();
    // Plain pixel drawing, without smoothing, like the rest of the window's lines.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(foreground, 0));
    for (int v = Gomoku::kFirstLine; v <= Gomoku::kLastLine; v += Gomoku::kSpacing) {
        painter.drawLine(Gomoku::kFirstLine, v, Gomoku::kLastLine, v);
        painter.drawLine(v, Gomoku::kFirstLine, v, Gomoku::kLastLine);
    }
    for (int c = 0; c < Gomoku::kSize; ++c) {
        for (int r = 0; r < Gomoku::kSize; ++r) {
            const std::int16_t stone = game_.cell(c, r);
            if (stone == Gomoku::kEmpty) continue;
            painter.setBrush(stone == Gomoku::kBlack ? QColor(0, 0, 0) : QColor(255, 255, 255));
            painter.drawEllipse(QPointF(Gomoku::pointPixel(c), Gomoku::pointPixel(r)), Gomoku::kStoneRadius,
                                Gomoku::kStoneRadius);
        }
    }
    painter.restore();
}

// Any mouse button places a stone; which button and which modifier keys do not matter.
void frmmain::Form_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, float x, float y) {
    (void)button;
    (void)shift;
    const Gomoku::Move move = game_.click(x, y);
    if (!move.status.isEmpty() && Label1) Label1->setText(move.status);
    if (move.outcome == Gomoku::Outcome::Placed) {
        // The stone shows before the win box opens.
        if (ClientArea* area = client()) area->repaint();
        if (move.won) plainMessage(move.winText);
    }
}

void frmmain::cmdrestart_Click() {
    game_.restart();
    Form_Load();
}

void frmmain::cmdclose_Click() {
    // Unloads the window and drops this instance: the next showing starts with an
    // empty board. The instance is deleted once this handler has returned.
    release(this);
}
