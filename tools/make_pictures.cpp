// Draws the pictures of the program's side windows and saves them as PNG files:
//   logo.png     83 x 75   the About box logo: a small gear pair
//   picture.png  720 x 540 the picture window: a lake landscape at dusk
//   photo.png    257 x 185 the calendar window's photograph: gears on a workbench
//
// Not part of the program's build. Build and run by hand:
//   g++ -std=c++20 -fPIC tools/make_pictures.cpp -o /tmp/make_pictures \
//       $(pkg-config --cflags --libs Qt6Gui)
//   QT_QPA_PLATFORM=offscreen /tmp/make_pictures src/shell/resources
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QTextStream>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979;

// Outline of a spur gear with trapezoid teeth, centred on the origin.
QPainterPath gearOutline(int teeth, double tipRadius, double rootRadius, double rotation) {
    QPainterPath path;
    // pitch is the angle one tooth takes, e.g. 18 teeth give 2π/18 ≈ 0.349 rad.
    const double pitch = 2 * kPi / teeth;
    for (int i = 0; i < teeth; ++i) {
        // The corners sit at a plus -0.50, -0.22, -0.12, +0.12 and +0.22 pitch, so a tooth is 0.44
        // pitch wide at the root and 0.24 at the tip; the step from +0.22 to the next tooth's
        // -0.50 is a straight chord at root radius.
        const double a = rotation + i * pitch;
        // Root land, flank up, tip land, flank down.
        const double pts[][2] = {{a - 0.50 * pitch, rootRadius}, {a - 0.22 * pitch, rootRadius},
                                 {a - 0.12 * pitch, tipRadius},  {a + 0.12 * pitch, tipRadius},
                                 {a + 0.22 * pitch, rootRadius}};
        for (const auto& p : pts) {
            const QPointF q(p[1] * std::cos(p[0]), p[1] * std::sin(p[0]));
            // Only the first corner of the first tooth starts the path, picked by comparing
            // addresses with pts[0]; every later corner, including the step into the next tooth,
            // is joined by lineTo.
            if (i == 0 && &p == &pts[0]) path.moveTo(q);
            else path.lineTo(q);
        }
    }
    // Joins the last tooth's falling flank back to the starting root corner.
    path.closeSubpath();
    return path;
}

// A shaded gear with a hub, spokes and a bore.
void drawGear(QPainter& p, QPointF centre, int teeth, double tipRadius, double rotation, QColor metal,
              bool spokes) {
    // Root radius shrinks less for many teeth: 18 teeth and tip 27 give 27 × (1 − 2.5/20) =
    // 23.625; 11 teeth and tip 17 give about 13.73.
    const double root = tipRadius * (1.0 - 2.5 / (teeth + 2.0));
    // Everything below draws around the origin; restore undoes the translation and pen and brush
    // for the caller.
    p.save();
    p.translate(centre);
    QPainterPath body = gearOutline(teeth, tipRadius, root, rotation);
    // Small gears stay solid even when spokes are asked for; in the logo only the 27 px gear gets
    // windows.
    if (spokes && tipRadius > 25) {
        // Windows between the spokes.
        const double inner = root * 0.78, hub = root * 0.38;
        for (int k = 0; k < 5; ++k) {
            // Five sectors of 2π/5 ≈ 1.257 rad each lose 0.22 rad on both sides, so a window is
            // about 0.817 rad wide and a spoke 0.44 rad.
            const double a0 = rotation + k * 2 * kPi / 5 + 0.22, a1 = a0 + 2 * kPi / 5 - 0.44;
            QPainterPath window;
            window.moveTo(hub * std::cos(a0), hub * std::sin(a0));
            // arcTo counts degrees counter-clockwise with y up, while the cos/sin points here have
            // y down, so both angles are negated to stay on the same side as the hub points.
            window.arcTo(QRectF(-inner, -inner, 2 * inner, 2 * inner), -a0 * 180 / kPi, -(a1 - a0) * 180 / kPi);
            window.lineTo(hub * std::cos(a1), hub * std::sin(a1));
            window.closeSubpath();
            body = body.subtracted(window);
        }
    }
    // The bore never falls below 2 px: root 23.625 gives 3.78, root 13.73 gives about 2.2.
    const double bore = std::max(2.0, root * 0.16);
    QPainterPath hole;
    hole.addEllipse(QPointF(0, 0), bore, bore);
    body = body.subtracted(hole);

    // The bright spot sits up and left of the centre; radius 1.6 × tip keeps the whole gear inside
    // the gradient.
    QRadialGradient shade(QPointF(-tipRadius * 0.35, -tipRadius * 0.4), tipRadius * 1.6);
    shade.setColorAt(0.0, metal.lighter(165));
    shade.setColorAt(0.55, metal);
    shade.setColorAt(1.0, metal.darker(190));
    p.setBrush(shade);
    // Outline width grows with size but stays at least 0.8 px: tip 27 gives 0.675, so 0.8 is used.
    p.setPen(QPen(metal.darker(260), std::max(0.8, tipRadius / 40.0)));
    p.drawPath(body);
    // Hub ring and keyway.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(metal.darker(200), std::max(0.6, tipRadius / 60.0)));
    // Same radius as the inner ends of the spoke windows.
    p.drawEllipse(QPointF(0, 0), root * 0.38, root * 0.38);
    p.setBrush(metal.darker(300));
    p.setPen(Qt::NoPen);
    // The key slot spans from 1.35 to 0.85 bore radii above the centre, so it straddles the top of
    // the bore; rotation is not applied, so it always points straight up.
    p.drawRect(QRectF(-bore * 0.3, -bore - bore * 0.35, bore * 0.6, bore * 0.5));
    p.restore();
}

QImage makeLogo() {
    // RGB32 has no alpha, so the cream fill is the visible background.
    QImage img(83, 75, QImage::Format_RGB32);
    img.fill(QColor(250, 248, 240));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Two meshing gears: 18 and 11 teeth, tip circles touching at the mesh.
    drawGear(p, QPointF(32, 42), 18, 27, 0.0, QColor(40, 90, 170), true);
    // π/11 turns the small gear by half its tooth pitch of 2π/11.
    drawGear(p, QPointF(64, 20), 11, 17, kPi / 11, QColor(200, 120, 30), false);
    p.setPen(QPen(QColor(40, 60, 100), 1));
    p.setBrush(Qt::NoBrush);
    // One less than the image size, so the frame's right and bottom edges land on the last column
    // and row.
    p.drawRect(0, 0, 82, 74);
    return img;
}

QImage makePicture() {
    const int w = 720, h = 540;
    // No fill: the sky covers rows 0 to 329 and the lake the rest.
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRandomGenerator generator(2002);  // fixed seed: the same picture every run
    // Stars, sun streaks and pines all draw from this one sequence, so adding or reordering a draw
    // changes everything drawn after it.
    auto* rng = &generator;
    // Dusk sky.
    QLinearGradient sky(0, 0, 0, 330);
    sky.setColorAt(0.0, QColor(38, 52, 120));
    sky.setColorAt(0.55, QColor(220, 120, 110));
    sky.setColorAt(1.0, QColor(252, 200, 120));
    p.fillRect(0, 0, w, 330, sky);
    // Stars high up.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 70; ++i) {
        // bounded gives integers in [0, w) and [0, 120): stars only in the top 120 rows.
        const double x = rng->bounded(w), y = rng->bounded(120);
        // Alpha from 80 to 229.
        p.setBrush(QColor(255, 255, 230, 80 + rng->bounded(150)));
        p.drawEllipse(QPointF(x, y), 0.9, 0.9);
    }
    // Sun with glow.
    QRadialGradient glow(QPointF(470, 285), 140);
    glow.setColorAt(0.0, QColor(255, 240, 190, 230));
    glow.setColorAt(0.25, QColor(255, 200, 120, 120));
    glow.setColorAt(1.0, QColor(255, 160, 100, 0));
    p.setBrush(glow);
    p.drawEllipse(QPointF(470, 285), 140, 140);
    p.setBrush(QColor(255, 236, 170));
    p.drawEllipse(QPointF(470, 285), 34, 34);
    // Mountain ranges, far to near.
    struct Range {
        QColor colour;
        // base is the ridge's baseline in y, height scales the swing, seed shifts the phase of all
        // three sines.
        double base, height;
        int seed;
    } ranges[] = {{QColor(120, 90, 140), 300, 120, 7}, {QColor(80, 62, 110), 320, 90, 11},
                  {QColor(48, 40, 78), 335, 60, 19}};
    for (const Range& r : ranges) {
        QPainterPath m;
        // Starts below the baseline on the left edge so the fill reaches under the ridge.
        m.moveTo(0, r.base + 10);
        // 720 is a multiple of 6, so the last sample lands on the right edge.
        for (int x = 0; x <= w; x += 6) {
            const double t = x / double(w);
            // The sine weights add to 0.58, so the factor runs from −0.13 to 1.03: for the far
            // range (base 300, height 120) the ridge stays between y 176.4 and 315.6.
            const double y = r.base - r.height * (0.45 + 0.3 * std::sin(t * 7.0 + r.seed) +
                                                  0.2 * std::sin(t * 17.0 + r.seed * 2.1) +
                                                  0.08 * std::sin(t * 41.0 + r.seed * 0.7));
            m.lineTo(x, y);
        }
        // Closing at y 340 lies below the water line; the lake filled afterwards hides everything
        // under y 330.
        m.lineTo(w, 340);
        m.lineTo(0, 340);
        m.closeSubpath();
        p.setBrush(r.colour);
        p.drawPath(m);
    }
    // Lake mirroring the sky.
    QLinearGradient water(0, 330, 0, h);
    water.setColorAt(0.0, QColor(240, 170, 120));
    water.setColorAt(0.3, QColor(150, 100, 130));
    water.setColorAt(1.0, QColor(30, 40, 80));
    p.fillRect(0, 330, w, h - 330, water);
    // Sun's path on the water.
    for (int i = 0; i < 40; ++i) {
        // Forty streaks from y 336 to 511.5, widening by 1.6 per row plus up to 9 px of jitter.
        const double y = 336 + i * 4.5;
        const double half = 8 + i * 1.6 + rng->bounded(10);
        // Alpha drops by 5 per row and holds at 20 from row 36 on.
        p.setBrush(QColor(255, 225, 160, std::max(20, 200 - i * 5)));
        p.drawRoundedRect(QRectF(470 - half, y, 2 * half, 1.6), 1, 1);
    }
    // Near shore with pines on the left.
    QPainterPath shore;
    shore.moveTo(0, 400);
    shore.cubicTo(120, 380, 200, 420, 300, 470);
    shore.lineTo(330, h);
    shore.lineTo(0, h);
    shore.closeSubpath();
    p.setBrush(QColor(18, 26, 30));
    p.drawPath(shore);
    // Pines stand 30 px apart with up to 11 px of jitter, starting at x 20.
    for (int i = 0; i < 9; ++i) {
        const double x = 20 + i * 30 + rng->bounded(12);
        // Past the sixth tree the base drops an extra 12 per tree to follow the shore curving
        // down: tree 8 stands at 400 + 56 + 36 = 492.
        const double base = 400 + i * 7.0 + (i > 5 ? (i - 5) * 12 : 0);
        const double height = 110 - i * 6 + rng->bounded(25);
        QPainterPath tree;
        for (int layer = 0; layer < 4; ++layer) {
            // Four triangles, each 0.4 of the height tall, tops stepping down by 0.2 and
            // half-widths 8, 14, 20, 26; the last one ends exactly at base.
            const double top = base - height + layer * height * 0.2;
            const double bottom = top + height * 0.4;
            const double half = 8 + layer * 6;
            tree.moveTo(x, top);
            tree.lineTo(x + half, bottom);
            tree.lineTo(x - half, bottom);
            tree.closeSubpath();
        }
        // The trunk reaches from 12 px above base to 2 px below.
        tree.addRect(QRectF(x - 2, base - 12, 4, 14));
        p.setBrush(QColor(12, 20, 24));
        p.drawPath(tree);
    }
    // A small boat.
    QPainterPath boat;
    boat.moveTo(560, 430);
    boat.lineTo(620, 430);
    boat.lineTo(608, 440);
    boat.lineTo(570, 440);
    boat.closeSubpath();
    p.setBrush(QColor(25, 25, 35));
    p.drawPath(boat);
    p.setPen(QPen(QColor(25, 25, 35), 2));
    // Mast from the deck at y 430 up to 392; the sail hangs just right of it.
    p.drawLine(QPointF(590, 430), QPointF(590, 392));
    p.setPen(Qt::NoPen);
    QPainterPath sail;
    sail.moveTo(592, 394);
    sail.lineTo(615, 427);
    sail.lineTo(592, 427);
    sail.closeSubpath();
    p.setBrush(QColor(240, 220, 200));
    p.drawPath(sail);
    return img;
}

QImage makePhoto() {
    const int w = 257, h = 185;
    // No fill: the wood gradient covers every pixel.
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Wooden bench top with grain.
    QLinearGradient wood(0, 0, w, h);
    wood.setColorAt(0.0, QColor(150, 100, 60));
    wood.setColorAt(1.0, QColor(95, 60, 35));
    p.fillRect(0, 0, w, h, wood);
    QRandomGenerator generator(719);
    auto* rng = &generator;
    for (int i = 0; i < 40; ++i) {
        const double y = rng->bounded(h);
        QPainterPath grain;
        grain.moveTo(0, y);
        // Each grain line is a 3 px sine sampled every 16 px, with its phase shifted by its index.
        for (int x = 0; x <= w; x += 16) grain.lineTo(x, y + 3 * std::sin(x / 23.0 + i));
        p.setPen(QPen(QColor(70, 42, 22, 40 + rng->bounded(50)), 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawPath(grain);
    }
    // Soft lamp light from the upper left.
    QRadialGradient lamp(QPointF(60, 30), 260);
    lamp.setColorAt(0.0, QColor(255, 240, 210, 90));
    lamp.setColorAt(1.0, QColor(0, 0, 0, 90));
    p.fillRect(0, 0, w, h, lamp);
    // Shadows, then a meshing pair and a loose pinion.
    p.setPen(Qt::NoPen);
    // Each shadow sits 4 to 6 px down and right of its gear and is drawn first, so the gear covers
    // most of it.
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawEllipse(QPointF(94, 100), 64, 64);
    p.drawEllipse(QPointF(182, 67), 40, 40);
    p.drawEllipse(QPointF(206, 150), 24, 24);
    drawGear(p, QPointF(88, 94), 30, 62, 0.05, QColor(150, 155, 165), true);
    // π/19 is half the pitch of the 19-tooth gear, added to the shared 0.05 turn.
    drawGear(p, QPointF(176, 61), 19, 39, 0.05 + kPi / 19, QColor(185, 150, 70), true);
    drawGear(p, QPointF(202, 146), 12, 23, 0.3, QColor(120, 130, 140), false);
    // A steel rule along the bottom edge.
    p.setBrush(QColor(205, 210, 215));
    p.setPen(QPen(QColor(90, 95, 100), 0.8));
    p.drawRect(QRectF(8, 170, 150, 10));
    for (int k = 0; k <= 60; ++k) {
        // 61 ticks 2.4 px apart from x 10 to 154: long every 10th, medium every 5th.
        const double x = 10 + k * 2.4;
        p.drawLine(QPointF(x, 170), QPointF(x, 170 + (k % 10 == 0 ? 6 : (k % 5 == 0 ? 4 : 2.5))));
    }
    return img;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // QDir does not create the folder; if it is missing every save fails and is counted.
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    QTextStream err(stderr);
    const struct {
        const char* name;
        QImage image;
    } pictures[] = {{"logo.png", makeLogo()}, {"picture.png", makePicture()}, {"photo.png", makePhoto()}};
    int failures = 0;
    for (const auto& pic : pictures) {
        const QString path = out.filePath(QString::fromLatin1(pic.name));
        // A failed save is reported but the remaining files are still written.
        if (!pic.image.save(path, "PNG")) {
            err << "cannot write " << path << "\n";
            ++failures;
        } else {
            err << path << " " << pic.image.width() << "x" << pic.image.height() << "\n";
        }
    }
    // Exit status 1 if any picture could not be written.
    return failures == 0 ? 0 : 1;
}
