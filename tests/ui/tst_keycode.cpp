// SPDX-License-Identifier: GPL-3.0-or-later
// Which key presses carry a character code into the entry boxes' key filter, with the texts
// that X11 and Wayland really attach to the keys.
#include "ui/keycode.h"

#include <QTest>

using namespace repartix;

// One data-driven test: keyAsciiOf_data builds a table of key, text and expected code, and
// keyAsciiOf checks repartix::keyAsciiOf against each row.
class TestKeyCode : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs a Qt key with the text a platform attaches to the press; an expected KeyAscii
    // of 0 means the press must carry no character code.
    void keyAsciiOf_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        // QFETCH looks columns up by name, so this name must match the one fetched in keyAsciiOf.
        QTest::addColumn<int>("KeyAscii");

        // clang-format off
        QTest::newRow("a digit carries its code") << int(Qt::Key_7) << "7" << int('7');
        QTest::newRow("zero carries its code") << int(Qt::Key_0) << "0" << int('0');
        // keyAsciiOf takes no modifiers, so a keypad digit reaches it with the same key and text
        // as the main row's and must give the same code.
        QTest::newRow("a keypad digit carries its code") << int(Qt::Key_5) << "5" << int('5');
        QTest::newRow("a letter carries its code") << int(Qt::Key_A) << "a" << int('a');
        QTest::newRow("a capital letter carries its code") << int(Qt::Key_A) << "A" << int('A');
        QTest::newRow("space carries its code") << int(Qt::Key_Space) << " " << int(' ');
        // The expected code is the character's Unicode value, 0xF1, above 127, so results are not
        // limited to 7-bit codes.
        QTest::newRow("an accented letter carries its code")
            << int(Qt::Key_Ntilde) << u"ñ"_qs << 0xF1;
        QTest::newRow("Backspace is 8, with the text X11 gives it")
            << int(Qt::Key_Backspace) << "\b" << 8;
        // Backspace still gives 8 with empty text, so its code comes from the key and not only
        // from the text.
        QTest::newRow("Backspace is 8, without text") << int(Qt::Key_Backspace) << "" << 8;
        QTest::newRow("Enter is 13, with the text X11 gives it") << int(Qt::Key_Return) << "\r" << 13;
        QTest::newRow("keypad Enter is 13") << int(Qt::Key_Enter) << "\r" << 13;
        QTest::newRow("Escape is 27, with the text X11 gives it") << int(Qt::Key_Escape) << "\x1b" << 27;
        // Delete returns 0 even though its text holds a control character, so a control text alone
        // does not yield a code.
        QTest::newRow("Delete has none, though X11 gives it DEL")
            << int(Qt::Key_Delete) << "\x7f" << 0;
        QTest::newRow("Delete has none without text") << int(Qt::Key_Delete) << "" << 0;
        QTest::newRow("Tab has none, though X11 gives it a tab") << int(Qt::Key_Tab) << "\t" << 0;
        QTest::newRow("Shift+Tab has none, though X11 gives it a tab")
            << int(Qt::Key_Backtab) << "\t" << 0;
        QTest::newRow("Home has none") << int(Qt::Key_Home) << "" << 0;
        QTest::newRow("End has none") << int(Qt::Key_End) << "" << 0;
        QTest::newRow("Left arrow has none") << int(Qt::Key_Left) << "" << 0;
        QTest::newRow("Right arrow has none") << int(Qt::Key_Right) << "" << 0;
        QTest::newRow("Up arrow has none") << int(Qt::Key_Up) << "" << 0;
        QTest::newRow("Down arrow has none") << int(Qt::Key_Down) << "" << 0;
        QTest::newRow("Page Up has none") << int(Qt::Key_PageUp) << "" << 0;
        QTest::newRow("Page Down has none") << int(Qt::Key_PageDown) << "" << 0;
        QTest::newRow("Insert has none") << int(Qt::Key_Insert) << "" << 0;
        // X11 gives no text at all with the function, modifier, lock and Super keys.
        QTest::newRow("F1 has none") << int(Qt::Key_F1) << "" << 0;
        QTest::newRow("F12 has none") << int(Qt::Key_F12) << "" << 0;
        QTest::newRow("Shift alone has none") << int(Qt::Key_Shift) << "" << 0;
        QTest::newRow("Caps Lock has none") << int(Qt::Key_CapsLock) << "" << 0;
        QTest::newRow("Num Lock has none") << int(Qt::Key_NumLock) << "" << 0;
        QTest::newRow("Super alone has none") << int(Qt::Key_Super_L) << "" << 0;
        QTest::newRow("the menu key has none") << int(Qt::Key_Menu) << "" << 0;
        // Ctrl+5 returns the 0x1d from its text although the key is Key_5, so here the text, not
        // the key, decides the code.
        QTest::newRow("Ctrl+5 carries the control character X11 gives it")
            << int(Qt::Key_5) << "\x1d" << 0x1d;
        QTest::newRow("Alt+5 carries the digit X11 gives it") << int(Qt::Key_5) << "5" << int('5');
        // Only a one-character text yields a code; two characters give 0 even with a printable
        // text.
        QTest::newRow("a composed text of two characters has none")
            << int(Qt::Key_unknown) << "ab" << 0;
        // clang-format on
    }

    void keyAsciiOf()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(int, KeyAscii);
        QCOMPARE(repartix::keyAsciiOf(key, text), KeyAscii);
    }
};

// QTEST_APPLESS_MAIN runs the slots without creating a QApplication, so keyAsciiOf must work
// without one.
QTEST_APPLESS_MAIN(TestKeyCode)
#include "tst_keycode.moc"
