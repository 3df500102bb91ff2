// Key preview: a screen sees each key pressed in it once, before the focused
// control; a key that ran a command goes no further, any other reaches the
// control; keys of other windows are not the screen's.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/widgets/KeyPreview.h"

namespace {

struct Screen {
    QWidget window;
    QLineEdit* field = new QLineEdit(&window);
    QStringList seen; // the keys the screen's handler saw, as text
    // Ctrl+K is the screen's command; it takes the focus away, as a dialog does.
    Screen() {
        new KeyPreview(&window, [this](QKeyEvent& k) {
            // QTest presses a modifier as a key of its own first: not counted.
            if (k.key() == Qt::Key_Control || k.key() == Qt::Key_Shift || k.key() == Qt::Key_Alt)
                return false;
            seen << QKeySequence(k.modifiers() | k.key()).toString();
            if (k.key() == Qt::Key_K && k.modifiers() == Qt::ControlModifier) {
                field->clearFocus();
                return true;
            }
            return false;
        });
        window.show();
        (void)QTest::qWaitForWindowExposed(&window);
        window.activateWindow();
        field->setFocus();
    }
};

TEST(KeyPreview, TheScreenSeesEachKeyOnceBeforeTheControl) {
    Screen s;
    QTest::keyClick(s.field, Qt::Key_A);
    EXPECT_EQ(s.seen.join(" "), "A");
    EXPECT_EQ(s.field->text(), "a"); // not a command: the control has it too
}

TEST(KeyPreview, ACommandKeyGoesNoFurtherEvenWhenItTookTheFocusAway) {
    Screen s;
    QTest::keyClick(s.field, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(s.seen.join(" "), "Ctrl+K"); // once: not again on its way up to the window
    EXPECT_TRUE(s.field->text().isEmpty());
    EXPECT_FALSE(s.field->hasFocus());
    // With nothing focused, a key goes to the window itself: seen once too.
    QTest::keyClick(&s.window, Qt::Key_B);
    EXPECT_EQ(s.seen.join(" "), "Ctrl+K B");
}

TEST(KeyPreview, KeysOfAnotherWindowAreNotTheScreens) {
    Screen s;
    QWidget other;
    QLineEdit* elsewhere = new QLineEdit(&other);
    other.show();
    (void)QTest::qWaitForWindowExposed(&other);
    QTest::keyClick(elsewhere, Qt::Key_K, Qt::ControlModifier);
    QTest::keyClick(elsewhere, Qt::Key_C);
    EXPECT_TRUE(s.seen.isEmpty());
    EXPECT_EQ(elsewhere->text(), "c");
}

} // namespace
