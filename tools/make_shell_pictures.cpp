// Draws the main window's background (a gear pair, 730 x 457) and the six window
// icons (32 x 32, 16 colours) into the folder given as the first argument.
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

QPainterPath gearOutline(QPointF centre, double module, int teeth, double turn) {
    // With module m the pitch radius is m·z/2, the tips reach one module beyond and the roots 1.25
    // below: m 8 and 30 teeth give 120, 128 and 110.
    const double r = module * teeth / 2.0;           // pitch radius
    const double ra = r + module, rf = r - 1.25 * module;
    QPainterPath path;
    // Runs teeth + 1 times; the last pass lands on the first tooth again before closeSubpath.
    for (int i = 0; i <= teeth; ++i) {
        const double a = 2 * M_PI * i / teeth + turn;
        // A tooth spans ±0.55 half-pitch at the root and ±0.22 at the tip.
        const double w = M_PI / teeth;                // half a pitch
        const QPointF pts[] = {
            centre + QPointF(rf * cos(a - w * 0.55), rf * sin(a - w * 0.55)),
            centre + QPointF(ra * cos(a - w * 0.22), ra * sin(a - w * 0.22)),
            centre + QPointF(ra * cos(a + w * 0.22), ra * sin(a + w * 0.22)),
            centre + QPointF(rf * cos(a + w * 0.55), rf * sin(a + w * 0.55)),
        };
        if (i == 0) path.moveTo(pts[0]); else path.lineTo(pts[0]);
        for (int k = 1; k < 4; ++k) path.lineTo(pts[k]);
    }
    path.closeSubpath();
    // The bore is a second subpath of a quarter pitch radius; drawGear's odd-even rule turns it
    // into a hole.
    path.addEllipse(centre, r * 0.25, r * 0.25);
    return path;
}

void drawGear(QPainter& p, QPointF c, double m, int z, double turn, QColor fill) {
    // The gradient runs along the diagonal of the pitch circle's square, light at the top left.
    QLinearGradient g(c - QPointF(m * z / 2, m * z / 2), c + QPointF(m * z / 2, m * z / 2));
    g.setColorAt(0, fill.lighter(150));
    g.setColorAt(1, fill.darker(160));
    p.setBrush(g);
    p.setPen(QPen(fill.darker(250), 1.5));
    QPainterPath path = gearOutline(c, m, z, turn);
    path.setFillRule(Qt::OddEvenFill);
    p.drawPath(path);
    // The pitch circle is drawn last in translucent dash-dot over the filled gear.
    p.setPen(QPen(QColor(255, 255, 255, 90), 1, Qt::DashDotLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, m * z / 2, m * z / 2);
}

QImage background() {
    QImage img(730, 457, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 457);
    sky.setColorAt(0, QColor(24, 44, 78));
    sky.setColorAt(1, QColor(70, 104, 140));
    p.fillRect(img.rect(), sky);
    p.setPen(QPen(QColor(255, 255, 255, 25), 1));
    // Faint grid every 20 px.
    for (int x = 0; x < 730; x += 20) p.drawLine(x, 0, x, 457);
    for (int y = 0; y < 457; y += 20) p.drawLine(0, y, 730, y);
    // A pinion of 18 teeth meshing with a wheel of 30 teeth, module 8 px.
    const double m = 8;
    // Centre distance is m(30 + 18)/2 = 192, the sum of pitch radii 120 and 72, so the pitch
    // circles touch at x 390.
    const QPointF wheel(270, 235), pinion(270 + m * (30 + 18) / 2.0, 235);
    drawGear(p, wheel, m, 30, 0, QColor(176, 150, 96));
    // Without the turn the pinion's ninth tooth (angle π) would point at the wheel's tooth at
    // angle 0; half a pitch (π/18) puts a gap there instead.
    drawGear(p, pinion, m, 18, M_PI / 18, QColor(150, 160, 176));
    return img;
}

QImage icon(QColor body, int teeth) {
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Module 26/(z + 2) makes the tip diameter m(z + 2) = 26 px for every tooth count, leaving a 3
    // px margin.
    drawGear(p, QPointF(16, 16), 26.0 / (teeth + 2), teeth, 0, body);
    // The painter must finish before the image is converted.
    p.end();
    // Sixteen colours, as the icons of the designs.
    return img.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither).convertToFormat(
        QImage::Format_ARGB32);
}

// The same indexed-palette round trip as icon(), with threshold dithering, returned as ARGB32.
QImage sixteenColours(const QImage& img) {
    return img.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither).convertToFormat(
        QImage::Format_ARGB32);
}

// A board with a black and a white stone (the gomoku window).
QImage gameIcon() {
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(QColor(222, 184, 120));
    QPainter p(&img);
    p.setPen(Qt::black);
    // Five lines each way at 3, 9, 15, 21 and 27, drawn before antialiasing so they stay crisp.
    for (int v = 3; v < 32; v += 6) {
        p.drawLine(3, v, 29, v);
        p.drawLine(v, 3, v, 29);
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::black);
    // Both stones sit on grid crossings at y 15.
    p.drawEllipse(QPointF(9, 15), 4, 4);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(21, 15), 4, 4);
    p.end();
    return sixteenColours(img);
}

// A leaf of a wall calendar (the calendar window).
QImage calendarIcon() {
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setPen(QColor(80, 80, 80));
    p.setBrush(Qt::white);
    p.drawRect(3, 4, 25, 25);
    // Red header band inside the outlined leaf; below it a 3 × 4 grid of date squares.
    p.fillRect(4, 5, 24, 7, QColor(200, 40, 40));
    p.setPen(QColor(40, 40, 40));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) p.fillRect(6 + c * 6, 15 + r * 5, 3, 3, QColor(60, 60, 60));
    p.end();
    return sixteenColours(img);
}

// A framed landscape (the picture window).
QImage pictureIcon() {
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.fillRect(2, 5, 28, 22, QColor(120, 80, 40));
    // Sky inset 2 px in the brown frame; its bottom at y 25 is where the hill's base lies.
    p.fillRect(4, 7, 24, 18, QColor(110, 170, 230));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 220, 60));
    p.drawEllipse(QPointF(22, 12), 3, 3);
    p.setBrush(QColor(40, 140, 60));
    const QPointF hill[] = {{4, 25}, {12, 14}, {20, 25}};
    p.drawPolygon(hill, 3);
    p.end();
    return sixteenColours(img);
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    // The background is JPEG at quality 90; icons take their format from the suffix. Save results
    // are not checked, and the exit status is always 0.
    background().save(dir + "/background.jpg", "JPG", 90);
    // Tooth counts 12, 10 and 14 change the module, not the icon size.
    icon(QColor(176, 150, 96), 12).save(dir + "/icon_main.png");
    icon(QColor(120, 150, 200), 10).save(dir + "/icon_centre.png");
    icon(QColor(180, 90, 90), 14).save(dir + "/icon_window.png");
    gameIcon().save(dir + "/icon_game.png");
    calendarIcon().save(dir + "/icon_calendar.png");
    pictureIcon().save(dir + "/icon_picture.png");
    return 0;
}
