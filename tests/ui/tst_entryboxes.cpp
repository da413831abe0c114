// SPDX-License-Identifier: GPL-3.0-or-later
// The key filter of the entry boxes, through real key events, and the locking of the commands.
#include "core/contrast.h"
#include "tests/support/mainwindow.h"

#include <QClipboard>
#include <QtTest>

using namespace repartix;
using namespace repartix::test;

// Each test builds its own MainWindow and drives its entry boxes, text1 and text2, or its commands
// directly; the data-driven tests run every row on both boxes in turn, so a rule that holds for
// only one box fails.
class TestEntryBoxes : public QObject
{
    Q_OBJECT

private slots:
    // No window may outlive its test.
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }
    void keyFilter_data();
    void keyFilter();
    void editingKeys_data();
    void editingKeys();
    void otherPastesKeepOnlyDigits_data();
    void otherPastesKeepOnlyDigits();
    void boxesAreIndependent();
    void eightCharactersWhateverTheWay();
    void tabMovesTheFocusInTheDesignedOrder();
    void disableAndEnableCommands();
    void problemReadsInTheGreyBoxes();
};

// Keys as a string: a character types itself, '<' is Backspace, '|' is Home, '~' is Delete and
// '>' is Tab, the last two with the texts X11 gives them; '^' is Shift+Left, which selects the
// character before the cursor, and '*' selects the whole box as a mouse does.
static void typeKeys(QLineEdit *box, const QString &keys)
{
    // One key event per character, so the marker characters can never be typed as themselves; any
    // character not listed goes through keyClicks, which sends it with its text, so letters and
    // signs reach the filter as typed text.
    for (const QChar key : keys) {
        if (key == QLatin1Char('*'))
            box->selectAll();
        else if (key == QLatin1Char('^'))
            QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
        else if (key == QLatin1Char('<'))
            QTest::keyClick(box, Qt::Key_Backspace);
        else if (key == QLatin1Char('|'))
            QTest::keyClick(box, Qt::Key_Home);
        else if (key == QLatin1Char('~'))
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_Delete, QStringLiteral("\x7f"),
                                Qt::NoModifier);
        else if (key == QLatin1Char('>'))
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_Tab, QStringLiteral("\t"),
                                Qt::NoModifier);
        else if (key == QLatin1Char('\r'))
            QTest::keyClick(box, Qt::Key_Return);
        else
            QTest::keyClicks(box, QString(key));
    }
}

void TestEntryBoxes::keyFilter_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");

    // clang-format off
    QTest::newRow("zero into an empty box stays") << "" << "0" << "0";
    // Zero on an empty box stays; the 7 that follows replaces it, giving "7" rather than "07".
    QTest::newRow("a digit after a zero replaces it") << "" << "07" << "7";
    QTest::newRow("backspace after a zero empties") << "" << "0<" << "";
    QTest::newRow("a letter after a zero empties") << "" << "0a" << "";
    // '|' moves the cursor to the front, so the zero goes in before 45 and shows as "045" until
    // another key comes.
    QTest::newRow("zero in front stays until the next key") << "45" << "|0" << "045";
    QTest::newRow("next key after a leading zero empties first") << "45" << "|09" << "9";
    // Space, '-', '.', ',' and '\r' (sent as Return) are all refused, leaving the start text
    // untouched.
    QTest::newRow("letters and signs are cancelled") << "12" << "a -.,\r" << "12";
    QTest::newRow("backspace removes the last digit") << "123" << "<" << "12";
    QTest::newRow("seven characters take one more digit") << "1234567" << "8" << "12345678";
    QTest::newRow("eight characters take no digit") << "12345678" << "9" << "12345678";
    QTest::newRow("eight characters take a backspace") << "12345678" << "<" << "1234567";
    QTest::newRow("digits typed over eight selected replace them") << "99999999" << "*672" << "672";
    // '^' selects the 8 alone, so the 5 replaces it: the box stays at eight characters,
    // "12345675".
    QTest::newRow("a digit over one selected of eight replaces it") << "12345678" << "^5" << "12345675";
    QTest::newRow("a backspace removes eight selected") << "12345678" << "*<" << "";
    QTest::newRow("a ninth digit is refused after a replacement") << "12345678" << "^59" << "12345675";
    // Home, then Delete removes the first character: "12345678" becomes "2345678".
    QTest::newRow("delete has no character code and works") << "12345678" << "|~" << "2345678";
    QTest::newRow("delete shortens eight digits") << "12345678" << "|~~" << "345678";
    // A Tab carries the text "\t", yet it does not count as the next key that would empty a
    // leading zero.
    QTest::newRow("tab leaves a leading zero") << "0" << ">" << "0";
    QTest::newRow("tab leaves eight digits") << "12345678" << ">" << "12345678";
    // clang-format on
}

// The start text is set with setText, not typed. The row's keys are then pressed and the text
// compared, once on each box.
void TestEntryBoxes::keyFilter()
{
    QFETCH(QString, start);
    QFETCH(QString, keys);
    QFETCH(QString, expected);

    MainWindow window;
    for (QLineEdit *box : {window.text1(), window.text2()}) {
        box->setText(start);
        box->setFocus();
        typeKeys(box, keys);
        QCOMPARE(box->text(), expected);
    }
}

// The editing keys as a string: 'A', 'C', 'X', 'V' and 'Z' are Ctrl with that letter, 'I' is
// Shift+Insert; anything else is typed as by typeKeys.
static void pressEditingKeys(QLineEdit *box, const QString &keys)
{
    // Letters A to Z have consecutive Qt key codes, so Key_A plus the offset gives the key. The
    // character sent is the offset plus one: 'V' is Key_V with code 22.
    for (const QChar key : keys) {
        switch (key.unicode()) {
        case 'A':
        case 'C':
        case 'X':
        case 'V':
        case 'Z':
            // With the control character X11 gives them, which the key filter would refuse.
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key(Qt::Key_A + (key.unicode() - 'A')),
                                QString(QChar(key.unicode() - 'A' + 1)), Qt::ControlModifier);
            break;
        case 'I':
            QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
            break;
        default:
            typeKeys(box, QString(key));
        }
    }
}

void TestEntryBoxes::editingKeys_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("clipboardAfter");

    // clang-format off
    QTest::newRow("select all, then a digit replaces the box") << "4321" << "" << "A7" << "7" << "";
    QTest::newRow("select all and copy keep the box") << "4321" << "" << "AC" << "4321" << "4321";
    QTest::newRow("select all and cut empty the box") << "4321" << "" << "AX" << "" << "4321";
    QTest::newRow("cut, then paste puts the digits back") << "4321" << "" << "AXV" << "4321" << "4321";
    QTest::newRow("a paste goes in at the cursor") << "12" << "34" << "V" << "1234" << "34";
    QTest::newRow("a paste over everything selected replaces it") << "4" << "9876" << "AV" << "9876" << "9876";
    // Only 9, 8, 7 and 6 are kept from " 98.76\n". The clipboard itself is left as it was.
    QTest::newRow("a paste keeps only the digits") << "" << " 98.76\n" << "V" << "9876" << " 98.76\n";
    QTest::newRow("a paste of eight digits fills an empty box") << "" << "12345678" << "V" << "12345678" << "12345678";
    // Seven digits plus "89" would make nine, so the whole paste is refused rather than cut down
    // to eight.
    QTest::newRow("a paste that would make nine digits is refused") << "1234567" << "89" << "V" << "1234567" << "89";
    QTest::newRow("a paste of nine digits over everything is refused") << "12" << "123456789" << "AV" << "12" << "123456789";
    QTest::newRow("a paste without a digit changes nothing") << "12" << "abc" << "V" << "12" << "abc";
    QTest::newRow("a paste after a leading zero replaces it") << "0" << "5" << "V" << "5" << "5";
    QTest::newRow("Shift+Insert pastes only the digits too") << "" << "a1b2" << "I" << "12" << "a1b2";
    QTest::newRow("undo takes back a paste") << "12" << "34" << "VZ" << "12" << "34";
    QTest::newRow("undo takes back a typed digit") << "12" << "" << "3Z" << "12" << "";
    // After Ctrl+A the letter 'a' is refused and the selection stays, so the 3 replaces the whole
    // box.
    QTest::newRow("letters after an editing key are still refused") << "12" << "" << "Aa3" << "3" << "";
    // clang-format on
}

void TestEntryBoxes::editingKeys()
{
    QFETCH(QString, start);
    QFETCH(QString, clipboard);
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    QFETCH(QString, clipboardAfter);

    // The clipboard is set again for each box, because a cut in the first box would otherwise hand
    // the second box a different clipboard.
    MainWindow window;
    for (QLineEdit *box : {window.text1(), window.text2()}) {
        QGuiApplication::clipboard()->setText(clipboard);
        box->setText(start);
        box->setFocus();
        pressEditingKeys(box, keys);
        QCOMPARE(box->text(), expected);
        QCOMPARE(QGuiApplication::clipboard()->text(), clipboardAfter);
    }
}

void TestEntryBoxes::otherPastesKeepOnlyDigits_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("expected");
    // Unlike a Ctrl+V paste, which is refused whole when it would pass eight digits, these pastes
    // are cut at eight characters: "1234567" with "8a9" keeps the digits 8 and 9, then stops at
    // "12345678".
    QTest::newRow("only the digits") << "1"
                                     << "2 x 3"
                                     << "123";
    QTest::newRow("nothing but letters") << "12"
                                         << "abc"
                                         << "12";
    // As any insertion past the box's eight characters.
    QTest::newRow("cut at eight digits") << "1234567"
                                         << "8a9"
                                         << "12345678";
}

void TestEntryBoxes::otherPastesKeepOnlyDigits()
{
    // The box's menu, the middle button and a drop insert the text as it is, past the key
    // filter: a box that takes no letter from a key takes none from them either.
    QFETCH(QString, start);
    QFETCH(QString, pasted);
    QFETCH(QString, expected);
    MainWindow window;
    for (QLineEdit *box : {window.text1(), window.text2()}) {
        box->setText(start);
        // The cursor is put at the end without a selection, so paste appends: "1" and "2 x 3" give
        // "123".
        box->end(false);
        QGuiApplication::clipboard()->setText(pasted);
        box->paste(); // what the menu's Paste does
        QCOMPARE(box->text(), expected);
    }
}

void TestEntryBoxes::boxesAreIndependent()
{
    // Both boxes start at a lone zero. The digit typed into text2 replaces only text2's zero, so
    // the leading-zero rule is kept per box.
    MainWindow window;
    window.text1()->setText(QStringLiteral("0"));
    window.text2()->setText(QStringLiteral("0"));
    typeKeys(window.text2(), QStringLiteral("5"));
    QCOMPARE(window.text2()->text(), QStringLiteral("5"));
    QCOMPARE(window.text1()->text(), QStringLiteral("0"));
}

void TestEntryBoxes::eightCharactersWhateverTheWay()
{
    MainWindow window;
    window.text1()->selectAll();
    // Ten digits inserted without any key event still leave just eight characters.
    window.text1()->insert(QStringLiteral("1234567890"));
    QCOMPARE(window.text1()->text().size(), 8);
}

void TestEntryBoxes::tabMovesTheFocusInTheDesignedOrder()
{
    MainWindow window;
    // The form must be the active window before focus can be set and read back; otherwise
    // focusWidget stays null and the later comparisons fail.
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    window.text1()->setText(QStringLiteral("0"));
    window.text1()->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), window.text1());

    // The key goes to whichever widget has focus at that moment, with Shift only for Backtab, so
    // each step moves on from where the previous one left focus.
    auto tab = [](Qt::Key key) {
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), key, QStringLiteral("\t"),
                            key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    };
    tab(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window.text2());
    tab(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window.command2());
    tab(Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), window.text2());
    tab(Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), window.text1());
    // The browse buttons as on screen: the previous division, then the next.
    tab(Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), window.command1(3));
    tab(Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), window.command1(4));
    // The Tab and Backtab keys moved focus without changing text1's leading zero.
    QCOMPARE(window.text1()->text(), QStringLiteral("0"));
}

void TestEntryBoxes::disableAndEnableCommands()
{
    MainWindow window;
    // The seven widgets the start button locks are command2, both boxes and command1(1) to
    // command1(4).
    QList<QWidget *> commands {window.command2(), window.text1(), window.text2()};
    for (int index = 1; index < 5; ++index)
        commands.append(window.command1(index));

    // The start button locks seven while the division is solved; the new-division button stays
    // usable as the way out (tested with it).
    window.start(QStringLiteral("4"), QStringLiteral("2"));
    for (QWidget *command : commands)
        QVERIFY2(!command->isEnabled(), qPrintable(command->objectName()));
    QVERIFY(window.command1(0)->isEnabled());
    // command1(0) joins the list only after the locked check, so the final loop checks all eight
    // are enabled again.
    commands.append(window.command1(0));
    // The sound list is cleared, so any cue from the clicks and keys below would show up, and none
    // may.
    window.sounds.played.clear();
    QTest::mouseClick(window.command2(), Qt::LeftButton);
    typeKeys(window.text1(), QStringLiteral("9"));
    // A key typed into the locked box changes nothing: it still holds "4".
    QCOMPARE(window.text1()->text(), QStringLiteral("4"));
    QVERIFY(window.sounds.played.isEmpty());
    // The palette is never locked.
    window.pick(3);
    QCOMPARE(window.exercise().SelectedDigit, 3);

    // The finished division unlocks them.
    window.solve();
    for (QWidget *command : commands)
        QVERIFY2(command->isEnabled(), qPrintable(command->objectName()));
    // Once unlocked, the new-division button plays its click cue.
    QTest::mouseClick(window.command1(0), Qt::LeftButton);
    QCOMPARE(window.sounds.played.last(), QStringLiteral("boton.wav"));
}

void TestEntryBoxes::problemReadsInTheGreyBoxes()
{
    MainWindow window;
    QVERIFY(window.exposed);
    window.start(QStringLiteral("9876"), QStringLiteral("7"));
    for (QLineEdit *box : {window.text1(), window.text2()}) {
        QVERIFY(!box->isEnabled());
        // The box as the screen shows it, inside its border: the commonest colour is the
        // background, and the one that stands out most from it the problem's digits.
        const QImage shown = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // Four pixels are cut from each side to leave the box's border out of the colour count.
        const QImage inside = shown.copy(shown.rect().adjusted(4, 4, -4, -4));
        QHash<QRgb, int> counts;
        for (int y = 0; y < inside.height(); ++y)
            for (int x = 0; x < inside.width(); ++x)
                ++counts[inside.pixel(x, y)];
        // The background is the most frequent colour. Starting from colour 0 is harmless, since a
        // colour missing from the counts has a count of 0 and any present colour beats it.
        QRgb background = 0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (it.value() > counts.value(background))
                background = it.key();
        const auto rgb = [](QRgb pixel) { return Rgb {qRed(pixel), qGreen(pixel), qBlue(pixel)}; };
        // The ratio starts at 1, that of a colour against itself, so a box showing only its
        // background stays at 1 and fails the 4.5 check.
        double text = 1;
        for (auto it = counts.keyBegin(); it != counts.keyEnd(); ++it)
            text = std::max(text, ContrastRatio(rgb(*it), rgb(background)));
        QVERIFY2(
            text >= 4.5,
            qPrintable(QStringLiteral("%1: %2:1").arg(box->objectName()).arg(text, 0, 'f', 2)));
    }
}

// QTEST_MAIN makes the application and runs every private slot, calling cleanup after each test
// function.
QTEST_MAIN(TestEntryBoxes)
#include "tst_entryboxes.moc"
