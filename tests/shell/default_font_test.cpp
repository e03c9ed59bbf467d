// The application's default font: what Qt draws without a font of its own (the
// drop-down menus, message and input boxes) uses the windows' 宋体 9 pt face.
#include "form_test.h"
#include "platform/form.h"
#include "shell/Formzlgc.h"
#include "shell/application.h"

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

using namespace platform;
using namespace testing_support;

namespace {

const std::string kSong = "AR PL UMing CN";

std::string resolvedFamily(const QFont& font) { return QFontInfo(font).family().toStdString(); }

class DefaultFont : public FormTest {
protected:
    DefaultFont() {
        shell::prepareApplication();
        // The fixture counts closed windows instead of ending the program.
        setLastWindowClosedHandler([this] { ++lastWindowClosedCount; });
    }
};

}  // namespace

TEST_F(DefaultFont, IsTheSongFaceAtNinePoints) {
    const QFont font = QApplication::font();
    ASSERT_FALSE(font.families().isEmpty());
    EXPECT_EQ(font.families().first().toStdString(), kSong);
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 9.0);
    EXPECT_FALSE(font.bold());
    // The face is installed: the font resolves to it, not to a fallback.
    EXPECT_EQ(resolvedFamily(font), kSong);
}

TEST_F(DefaultFont, MainWindowMenusDrawInTheSongFace) {
    show<Formzlgc>();
    Formzlgc* main = existing<Formzlgc>();
    for (const char* header : {"WJ", "BJ", "ST", "vykcljs", "CLCH", "QT", "BZ", "yx"}) {
        QAction* action = main->menuItem(QString::fromLatin1(header));
        ASSERT_NE(action, nullptr) << header;
        ASSERT_NE(action->menu(), nullptr) << header;
        EXPECT_EQ(resolvedFamily(action->menu()->font()), kSong) << header;
        EXPECT_DOUBLE_EQ(action->menu()->font().pointSizeF(), 9.0) << header;
    }
}

TEST_F(DefaultFont, MessageAndInputBoxesDrawInTheSongFace) {
    QMessageBox box;
    box.setText(QStringLiteral("数据不全"));
    box.setStandardButtons(QMessageBox::Ok);
    QInputDialog input;
    input.setLabelText(QStringLiteral("请输入细牙螺距："));
    for (QWidget* top : {static_cast<QWidget*>(&box), static_cast<QWidget*>(&input)}) {
        const auto parts = top->findChildren<QWidget*>();
        ASSERT_FALSE(parts.isEmpty());
        for (QWidget* part : parts) {
            if (qobject_cast<QLabel*>(part) || qobject_cast<QPushButton*>(part)) {
                EXPECT_EQ(resolvedFamily(part->font()), kSong) << qPrintable(part->objectName());
            }
        }
    }
}
