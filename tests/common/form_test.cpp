/*
 * Provides the window-test fixture and helpers. Construction clears every window instance and
 * points the last-window-closed notice at a counter, and destruction clears both again. The free
 * functions mark, read or compare groups of line edits, or walk the focus chain.
 */
#include "form_test.h"

#include <QTest>

namespace testing_support {

FormTest::FormTest() {
    platform::releaseAll();
    // The lambda captures this, so the destructor must reset the handler before the fixture is
    // gone.
    platform::setLastWindowClosedHandler([this] { ++lastWindowClosedCount; });
}

FormTest::~FormTest() {
    platform::releaseAll();
    platform::setLastWindowClosedHandler(nullptr);
}

void FormTest::type(QWidget* control, const QString& text) {
    // ASSERT_NE returns only from this void helper, so the calling test carries on after the
    // failure is recorded.
    ASSERT_NE(control, nullptr);
    platform::setTextOf(control, text);
}

void FormTest::click(QWidget* control) {
    ASSERT_NE(control, nullptr);
    auto* button = qobject_cast<QAbstractButton*>(control);
    ASSERT_NE(button, nullptr);
    button->click();
}

// The marker includes the box name, so a marker copied into another box no longer matches that
// box's own marker.
QString markerOf(const QLineEdit* box) { return QStringLiteral("marker ") + box->objectName(); }

void markBoxes(const std::vector<QLineEdit*>& boxes) {
    for (QLineEdit* box : boxes) box->setText(markerOf(box));
}

QStringList writtenBoxes(const std::vector<QLineEdit*>& boxes) {
    QStringList written;
    for (const QLineEdit* box : boxes)
        if (box->text() != markerOf(box)) written << box->objectName();
    return written;
}

QStringList boxesShowingNanOrInf(const std::vector<QLineEdit*>& boxes) {
    QStringList bad;
    for (const QLineEdit* box : boxes) {
        const QString text = box->text();
        if (text.contains(QStringLiteral("nan"), Qt::CaseInsensitive) ||
            text.contains(QStringLiteral("inf"), Qt::CaseInsensitive))
            bad << box->objectName() + QStringLiteral("=") + text;
    }
    return bad;
}

BoxTexts boxTexts(const std::vector<QLineEdit*>& boxes) {
    BoxTexts texts;
    for (const QLineEdit* box : boxes) texts[box->objectName()] = box->text();
    return texts;
}

QWidget* nextTabStop(QWidget* from) {
    QWidget* n = from->nextInFocusChain();
    // Skips controls without Tab focus and controls inside from. The walk returns from itself if
    // the chain loops back to it, and null if a link is null.
    while (n && n != from && ((n->focusPolicy() & Qt::TabFocus) != Qt::TabFocus || from->isAncestorOf(n)))
        n = n->nextInFocusChain();
    return n;
}

}  // namespace testing_support
