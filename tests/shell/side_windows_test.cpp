// The About box, the calendar, the picture window and the notepad window.
#include "form_test.h"
#include "platform/form.h"
#include "platform/vbunits.h"
#include "shell/Formzlgc.h"
#include "shell/forms/Form1.h"
#include "shell/forms/frmDocument.h"
#include "shell/forms/frmSplash.h"
#include "shell/forms/vykpicture1.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTest>

using namespace platform;
using namespace testing_support;

namespace {

// ---- About box -------------------------------------------------------------------

class AboutBox : public WindowTest<frmSplash> {
protected:
    // Names the same frmSplash object as the fixture's w. The first test shadows w with a local
    // QWidget for the top-level window, so from there the form is reached through about.
    frmSplash* about = w;  // the window the fixture shows, by a readable name
};

// Checks the chrome, size, placement and texts of the box as the fixture first shows it, before
// any input.
TEST_F(AboutBox, HasNoTitleBarAndStaysOutOfTheTaskbar) {
    QWidget* w = about->window();
    EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(w->windowType(), Qt::Tool);
    EXPECT_TRUE(w->windowTitle().isEmpty());
    EXPECT_EQ(about->client()->size(), QSize(488, 305));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The frame's centre may be off the centre of the available screen area by at most 2 pixels
    // summed over both axes, for example one pixel right and one pixel down.
    EXPECT_LE((w->frameGeometry().center() - screen.center()).manhattanLength(), 2);
    EXPECT_EQ(about->vyk->text(), QStringLiteral("★齿轮产品设计开发★"));
    EXPECT_EQ(about->lblVersion->text(), QStringLiteral("版本：9.5版"));
    EXPECT_EQ(about->Label3->text(), QStringLiteral("免费下载更多齿轮设计软件（包括其它机械设计软件）"));
    EXPECT_EQ(about->Command1->text(), QStringLiteral("同意"));
    // The logo is a picture of 83 x 75 stretched over its box.
    EXPECT_EQ(QPixmap(QStringLiteral(":/pictures/logo.png")).size(), QSize(83, 75));
    // The 83 x 75 picture sits in a 97 x 87 label with scaled contents. It is therefore stretched
    // by about 1.17 across (97 / 83) and 1.16 down (87 / 75).
    EXPECT_TRUE(about->imgLogo->hasScaledContents());
    EXPECT_EQ(about->imgLogo->size(), QSize(97, 87));
}

// Closing through the button unloads the box. The main window's menu item VYKCLGC must then load
// it again, and the main window itself stays loaded.
TEST_F(AboutBox, AgreeButtonClosesItAndTheMenuShowsItAgain) {
    click(about->Command1);
    EXPECT_FALSE(about->isLoaded());
    // The main window is loaded first so that its menu item can be looked up by name.
    show<Formzlgc>();
    existing<Formzlgc>()->menuItem(QStringLiteral("VYKCLGC"))->trigger();
    EXPECT_TRUE(existing<frmSplash>()->isLoaded());
    EXPECT_TRUE(existing<Formzlgc>()->isLoaded());  // the main window stays usable
}

// One parameter of AboutBoxKeys. name labels the generated test and its printout; key, modifiers
// and text build both key events; closes says whether the box must be unloaded afterwards.
struct KeyCase {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* text;  // what the key types
    bool closes;
};
// GoogleTest finds this PrintTo by argument-dependent lookup, so a failing parameter prints as its
// name instead of a dump of the struct's bytes.
void PrintTo(const KeyCase& k, std::ostream* os) { *os << k.name; }

class AboutBoxKeys : public AboutBox, public ::testing::WithParamInterface<KeyCase> {};

// The box sees the key before the control that has the focus, whichever it is.
TEST_P(AboutBoxKeys, CharacterKeysCloseItOthersDoNothing) {
    const KeyCase& k = GetParam();
    const QString text = QString::fromUtf8(k.text);
    // The button with the focus, the frame, and the window itself receive the key.
    for (const char* target : {"Command1", "vykcpjs", ""}) {
        // A closing key leaves the box unloaded after the first target, so it is shown again
        // before the next one. The assertion stops the case if reopening fails.
        if (!about->isLoaded()) show<frmSplash>();
        ASSERT_TRUE(about->isLoaded());
        // control() looks the child up by object name. The ASSERT_NE below ends the case when a
        // name finds nothing.
        QWidget* receiver = *target ? about->control(QString::fromLatin1(target)) : about->window();
        ASSERT_NE(receiver, nullptr) << target;
        // Focus is always put on Command1, whatever the receiver. A key sent to the frame or the
        // window thus shows that the box, not the focused button, decides.
        about->Command1->setFocus();
        QKeyEvent press(QEvent::KeyPress, k.key, k.modifiers, text);
        QApplication::sendEvent(receiver, &press);
        // The release is sent only while the box is still loaded, because a closing key has
        // already unloaded it on the press.
        if (about->isLoaded()) {
            QKeyEvent release(QEvent::KeyRelease, k.key, k.modifiers, text);
            QApplication::sendEvent(receiver, &release);
        }
        // For each of the three receivers, closes true requires the box to be unloaded and false
        // requires it to stay loaded.
        EXPECT_EQ(!about->isLoaded(), k.closes) << k.name << " at " << target;
    }
    // No key, closing or not, may bring up a message box.
    EXPECT_TRUE(dialogs.transcript.empty());
}

// Each instance is named by KeyCase::name, e.g.
// Keys/AboutBoxKeys.CharacterKeysCloseItOthersDoNothing/Enter. Every case with empty text expects
// the box to stay open. Non-empty text is not enough by itself: Delete's DEL code keeps the box
// open, while Backspace's code closes it.
INSTANTIATE_TEST_SUITE_P(
    Keys, AboutBoxKeys,
    ::testing::Values(KeyCase{"Enter", Qt::Key_Return, Qt::NoModifier, "\r", true},
                      KeyCase{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, "\r", true},
                      KeyCase{"Esc", Qt::Key_Escape, Qt::NoModifier, "\x1b", true},
                      KeyCase{"Space", Qt::Key_Space, Qt::NoModifier, " ", true},
                      KeyCase{"Letter", Qt::Key_A, Qt::NoModifier, "a", true},
                      KeyCase{"CapitalLetter", Qt::Key_Q, Qt::ShiftModifier, "Q", true},
                      KeyCase{"Digit", Qt::Key_7, Qt::NoModifier, "7", true},
                      KeyCase{"ArrowUp", Qt::Key_Up, Qt::NoModifier, "", false},
                      KeyCase{"ArrowLeft", Qt::Key_Left, Qt::NoModifier, "", false},
                      KeyCase{"F1", Qt::Key_F1, Qt::NoModifier, "", false},
                      KeyCase{"F10", Qt::Key_F10, Qt::NoModifier, "", false},
                      KeyCase{"Shift", Qt::Key_Shift, Qt::ShiftModifier, "", false},
                      KeyCase{"Home", Qt::Key_Home, Qt::NoModifier, "", false},
                      // X11 reports the Delete key with the DEL control code as its text,
                      // yet it types no character.
                      KeyCase{"Delete", Qt::Key_Delete, Qt::NoModifier, "\x7f", false},
                      KeyCase{"Backspace", Qt::Key_Backspace, Qt::NoModifier, "\b", true}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// ---- Calendar window -------------------------------------------------------------

class CalendarWindow : public WindowTest<Form1> {
protected:
    // Same object as the fixture's w, under a readable name.
    Form1* calendar = w;
};

// The month view opens on its stored date and that date's month. Its range is exactly the minimum
// and maximum dates checked here.
TEST_F(CalendarWindow, OpensOnItsStoredDateWithTheFullRange) {
    QCalendarWidget* month = calendar->MonthView1;
    EXPECT_EQ(month->selectedDate(), QDate(2002, 7, 19));
    EXPECT_EQ(month->yearShown(), 2002);
    EXPECT_EQ(month->monthShown(), 7);
    EXPECT_EQ(month->minimumDate(), QDate(1753, 1, 1));
    EXPECT_EQ(month->maximumDate(), QDate(9999, 12, 31));
    // Whatever today is, the stored date wins.
    EXPECT_NE(month->selectedDate(), QDate::currentDate());
}

// OLE1's box is as large as photo.png, 257 x 185. Placed at 16,152 it reaches x 273 and y 337,
// inside the 282 x 338 client area.
TEST_F(CalendarWindow, DesignOfTheWindow) {
    QWidget* w = calendar->window();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("ruveroza"));
    EXPECT_EQ(w->windowType(), Qt::Tool);  // narrow title bar, not in the taskbar
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(calendar->client()->size(), QSize(282, 338));
    EXPECT_EQ(calendar->OLE1->geometry(), QRect(16, 152, 257, 185));
    EXPECT_EQ(QPixmap(QStringLiteral(":/pictures/photo.png")).size(), QSize(257, 185));
}

// Neither the user's selection nor the paging is kept: after closing and showing again, the view
// is back on the stored date and month.
TEST_F(CalendarWindow, ReopeningReturnsToTheStoredDate) {
    // The user browses and picks other dates; the window reads none of them.
    calendar->MonthView1->setSelectedDate(QDate(2024, 2, 29));
    ASSERT_EQ(calendar->MonthView1->selectedDate(), QDate(2024, 2, 29));
    calendar->MonthView1->setSelectedDate(QDate(1600, 1, 1));  // outside the range: refused
    // QCalendarWidget ignores a date before its minimum, so the selection stays on the one set
    // above. Only staying inside the range is required.
    EXPECT_GE(calendar->MonthView1->selectedDate(), QDate(1753, 1, 1));
    calendar->MonthView1->setCurrentPage(9999, 12);
    calendar->window()->close();  // its close box
    EXPECT_FALSE(calendar->isLoaded());
    // Closing only unloads: existing<Form1>() still returns the same object. show<Form1>() below
    // therefore reuses it, and the form must reset the view itself.
    EXPECT_EQ(existing<Form1>(), calendar);  // the instance stays
    show<Form1>();
    EXPECT_EQ(calendar->MonthView1->selectedDate(), QDate(2002, 7, 19));
    EXPECT_EQ(calendar->MonthView1->monthShown(), 7);
}

// ---- Picture window ---------------------------------------------------------------

TEST(PictureFiles, HaveTheirDesignSizes) {
    // Pixel sizes of the picture resources that the window tests rely on, such as the 720 x 540
    // label of the picture window.
    struct {
        const char* path;
        QSize size;
    } pictures[] = {{":/pictures/logo.png", QSize(83, 75)},
                    {":/pictures/picture.png", QSize(720, 540)},
                    {":/pictures/photo.png", QSize(257, 185)}};
    // A resource that fails to load gives an empty size and fails here, with its path in the
    // message.
    for (const auto& p : pictures) EXPECT_EQ(QImage(QString::fromLatin1(p.path)).size(), p.size) << p.path;
}

// There is no fixture window; the test shows vykpicture1 itself with show<>() and finds it with
// existing<>().
class PictureWindow : public FormTest {};

TEST_F(PictureWindow, PictureFillsTheWindowAndIsCutAtItsEdges) {
    show<vykpicture1>();
    vykpicture1* pic = existing<vykpicture1>();
    QWidget* w = pic->window();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Love"));
    EXPECT_EQ(w->windowType(), Qt::Tool);
    EXPECT_TRUE(w->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    // The client is 680 x 534, while Image1 is 720 x 540 at the origin and unscaled. So 40 columns
    // on the right and 6 rows at the bottom of the picture are cut off.
    EXPECT_EQ(pic->client()->size(), QSize(680, 534));
    EXPECT_EQ(pic->Image1->geometry(), QRect(0, 0, 720, 540));
    EXPECT_FALSE(pic->Image1->hasScaledContents());
    ASSERT_FALSE(pic->Image1->pixmap().isNull());
    EXPECT_EQ(pic->Image1->pixmap().size(), QSize(720, 540));
    // What shows is the picture's top-left part, pixel for pixel.
    const QImage shown = pic->client()->grab().toImage();
    const QImage picture(QStringLiteral(":/pictures/picture.png"));
    // The samples are the first pixel, one near the middle (679 / 2 and 533 / 2 rounded down:
    // 339,266) and the last pixel of the 680 x 534 client. Equal colours at equal coordinates rule
    // out scaling or an offset.
    for (QPoint p : {QPoint(0, 0), QPoint(339, 266), QPoint(679, 533)})
        EXPECT_EQ(shown.pixelColor(p), picture.pixelColor(p)) << p.x() << "," << p.y();
    w->close();
    EXPECT_FALSE(pic->isLoaded());
    // As with the calendar, closing keeps the instance.
    EXPECT_EQ(existing<vykpicture1>(), pic);
}

// ---- Notepad window ---------------------------------------------------------------

class NotepadWindow : public WindowTest<frmDocument> {
protected:
    // Resizes the top-level window, then runs pending events so the form's layout has happened
    // before the caller checks. EveryResizeKeepsTheMargins asserts that the client ends up at
    // exactly the given size.
    void resizeClient(int width, int height) {
        doc->window()->resize(width, height);
        QApplication::processEvents();
    }
    // The box must sit 100 twips inside every edge (within the rounding to pixels).
    void expectMargins(const char* when) {
        const QRect box = doc->rtfText->geometry();
        const QSize area = doc->client()->size();
        const int margin = layoutPixels(frmDocument::kMarginTwips);
        // Left and top must equal the converted margin exactly; right and bottom may be off by one
        // pixel.
        EXPECT_EQ(box.left(), margin) << when;
        EXPECT_EQ(box.top(), margin) << when;
        // QRect::right() is left + width - 1, so area width - right - 1 is the gap to the right
        // edge. For example, a 312-pixel client with the box ending at x 312 - m - 1 leaves
        // exactly m.
        EXPECT_NEAR(area.width() - box.right() - 1, margin, 1) << when;
        EXPECT_NEAR(area.height() - box.bottom() - 1, margin, 1) << when;
        // The wrap margin is kept in twips as the box width less kWrapInsetTwips. The editor wraps
        // at a fixed pixel width converted from it.
        EXPECT_EQ(doc->rightMarginTwips(), doc->boxWidthTwips() - frmDocument::kWrapInsetTwips) << when;
        EXPECT_EQ(doc->rtfText->lineWrapMode(), QTextEdit::FixedPixelWidth) << when;
        EXPECT_EQ(doc->rtfText->lineWrapColumnOrWidth(), layoutPixels(doc->rightMarginTwips())) << when;
    }
    frmDocument* doc = w;
};

// A freshly loaded notepad has an empty editor in a 312 x 213 client and already meets every
// margin rule.
TEST_F(NotepadWindow, LoadLaysOutTheBox) {
    EXPECT_EQ(doc->window()->windowTitle(), QStringLiteral("VYK记事"));
    EXPECT_EQ(doc->client()->size(), QSize(312, 213));
    EXPECT_TRUE(doc->rtfText->toPlainText().isEmpty());
    expectMargins("load");
}

TEST_F(NotepadWindow, EveryResizeKeepsTheMargins) {
    // The sizes grow, shrink well below the load size, take a wide and shallow shape, and end at
    // the load size. Each must still leave room for both margins.
    const QSize sizes[] = {{600, 400}, {200, 90}, {60, 40}, {800, 150}, {312, 213}};
    for (QSize s : sizes) {
        resizeClient(s.width(), s.height());
        ASSERT_EQ(doc->client()->size(), s);
        expectMargins(qPrintable(QStringLiteral("%1x%2").arg(s.width()).arg(s.height())));
    }
}

// Smaller than the two margins, or minimized: the layout step is skipped and the
// box stays where it was, without a word.
TEST_F(NotepadWindow, TinyOrMinimizedWindowLeavesTheBoxAsItWas) {
    // 300 x 200 gives a known good layout to compare each tiny size against.
    resizeClient(300, 200);
    const QRect before = doc->rtfText->geometry();
    const int marginBefore = doc->rightMarginTwips();
    // One short side is enough: 5 x 300 and 400 x 10 are each too small in one direction only.
    const QSize tiny[] = {{12, 12}, {5, 300}, {400, 10}, {0, 0}, {1, 1}};
    for (QSize s : tiny) {
        resizeClient(s.width(), s.height());
        EXPECT_EQ(doc->rtfText->geometry(), before) << s.width() << "x" << s.height();
        // The wrap margin is kept as well, so the editor goes on wrapping at its last width.
        EXPECT_EQ(doc->rightMarginTwips(), marginBefore);
        EXPECT_TRUE(doc->isLoaded());
    }
    // Back to 300 x 200, the size at which before was taken, so the minimized case starts from
    // that same layout.
    resizeClient(300, 200);
    doc->window()->showMinimized();
    QApplication::processEvents();
    EXPECT_EQ(doc->rtfText->geometry(), before);
    EXPECT_TRUE(doc->isLoaded());
    doc->window()->showNormal();
    QApplication::processEvents();
    // Restoring to normal runs the layout again.
    expectMargins("restored");
    EXPECT_TRUE(dialogs.transcript.empty());
}

// A box narrower than the 400 twips of the wrap inset keeps its last wrap width.
TEST_F(NotepadWindow, NarrowBoxKeepsItsLastWrapWidth) {
    resizeClient(300, 200);
    const int margin = doc->rightMarginTwips();
    ASSERT_GT(margin, 0);
    // A client of 500 twips less two margins of 100 leaves a box of about 300 twips. That is below
    // the 400-twip inset, so box width less inset would come to about -100.
    resizeClient(layoutPixels(500), 200);  // the box is about 300 twips wide
    EXPECT_LT(doc->boxWidthTwips(), frmDocument::kWrapInsetTwips);
    // The box itself is still placed at the margin; only the wrap margin and the wrap width keep
    // their old values.
    EXPECT_EQ(doc->rtfText->geometry().left(), layoutPixels(frmDocument::kMarginTwips));
    EXPECT_EQ(doc->rightMarginTwips(), margin);
    EXPECT_EQ(doc->rtfText->lineWrapColumnOrWidth(), layoutPixels(margin));
    resizeClient(300, 200);
    expectMargins("wide again");
}

}  // namespace
