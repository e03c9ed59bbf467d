/*
 * Implements the dialog service with Qt boxes, with the program's shared box styles built on top
 * of it. Every helper goes through dialogs(). That returns the service given to setDialogs or,
 * when none is set, one Qt service created on first use, so a scripted replacement sees every box
 * and beep in order. askNumber and askNumberWithText read an input box and parse it with
 * kernel::strictNumber, warning when the text does not parse.
 */
#include "platform/dialogs.h"

#include "kernel/numtext.h"
#include "platform/vbunits.h"

#include <QApplication>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QScreen>

namespace platform {

namespace {

class QtDialogService final : public DialogService {
public:
    void messageBox(const QString& text, const QString& title, Icon icon) override {
        QMessageBox box;
        box.setWindowTitle(title.isEmpty() ? applicationTitle() : title);
        box.setText(text);
        // Plain text format, so the message is shown as written and never read as markup.
        box.setTextFormat(Qt::PlainText);
        box.setIcon(toQt(icon));
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
    }

    InputAnswer inputBox(const QString& prompt, const QString& title, const QString& proposed,
                         std::optional<int> xTwips) override {
        QInputDialog dialog;
        dialog.setWindowTitle(title.isEmpty() ? applicationTitle() : title);
        dialog.setLabelText(prompt);
        dialog.setTextValue(proposed);
        dialog.setInputMode(QInputDialog::TextInput);
        // With xTwips the dialog is first sized to its contents, then moved so its left edge is at
        // xTwips and its top a third of the way down the primary screen's available area.
        if (xTwips) {
            dialog.adjustSize();
            int y = 0;
            if (QScreen* screen = QGuiApplication::primaryScreen())
                y = screen->availableGeometry().top() + screen->availableGeometry().height() / 3;
            dialog.move(twipsToPixels(*xTwips), y);
        }
        InputAnswer answer;
        answer.accepted = dialog.exec() == QDialog::Accepted;
        if (answer.accepted) answer.text = dialog.textValue();
        return answer;
    }

    void beep() override { QApplication::beep(); }

private:
    static QMessageBox::Icon toQt(Icon icon) {
        switch (icon) {
        case Icon::Critical: return QMessageBox::Critical;
        case Icon::Exclamation: return QMessageBox::Warning;
        case Icon::Information: return QMessageBox::Information;
        case Icon::Question: return QMessageBox::Question;
        // None falls through to NoIcon, as does any value outside the listed cases.
        case Icon::None: break;
        }
        return QMessageBox::NoIcon;
    }
};

QtDialogService& qtService() {
    static QtDialogService service;
    return service;
}

// Not owned. Null selects qtService, and setDialogs leaves the replaced service to its caller.
DialogService* g_service = nullptr;

}  // namespace

DialogService& dialogs() { return g_service ? *g_service : qtService(); }

void setDialogs(DialogService* service) { g_service = service; }

QString applicationTitle() { return QStringLiteral("禾木坊"); }

void beepAndMessage(const QString& text, const QString& title, Icon icon) {
    dialogs().beep();
    dialogs().messageBox(text, title, icon);
}

void plainMessage(const QString& text) { dialogs().messageBox(text, QString(), Icon::None); }

QString inputText(const QString& prompt, const QString& title, const QString& proposed,
                  std::optional<int> xTwips) {
    // Cancel gives the answer's empty text, which the caller cannot tell apart from an empty
    // entry.
    return dialogs().inputBox(prompt, title, proposed, xTwips).text;
}

void warnIncompleteData() {
    beepAndMessage(QStringLiteral("数据不全"), QStringLiteral("警告！"), Icon::Exclamation);
}

void reportCalculationFault() {
    beepAndMessage(QStringLiteral("输入数据有误，无法计算"), QStringLiteral("警告"), Icon::Critical);
}

std::optional<NumberAnswer> askNumberWithText(const QString& prompt, const QString& title,
                                              const QString& proposed, std::optional<int> xTwips,
                                              bool beepFirst) {
    if (beepFirst) dialogs().beep();
    const InputAnswer answer = dialogs().inputBox(prompt, title, proposed, xTwips);
    // Cancel returns without any box. An accepted answer that is not a number warns once and also
    // gives no value.
    if (!answer.accepted) return std::nullopt;
    const std::optional<double> value = kernel::strictNumber(answer.text);
    if (!value) {
        warnIncompleteData();
        return std::nullopt;
    }
    return NumberAnswer{*value, answer.text};
}

std::optional<double> askNumber(const QString& prompt, const QString& title, const QString& proposed,
                                std::optional<int> xTwips, bool beepFirst) {
    const std::optional<NumberAnswer> answer = askNumberWithText(prompt, title, proposed, xTwips, beepFirst);
    if (!answer) return std::nullopt;
    return answer->value;
}

}  // namespace platform
