// SPDX-License-Identifier: GPL-3.0-or-later
// Play without a mouse through the real window: Enter starts, the arrow keys move the board's
// cursor, digit keys pick and write; the cursor, the palette frame and the pointer image as a
// person sees them. What a screen reader hears of the same steps: tst_screenreader.
#include "core/contrast.h"
#include "platform/storage/pictures.h"
#include "startup/loadassets.h"
#include "tests/support/mainwindow.h"

#include <QAccessible>
#include <QtTest>
#include <tuple>

using namespace repartix;
using namespace repartix::test;

class TestKeyboardPlay : public QObject
{
    Q_OBJECT

private slots:
    // No window may outlive its test.
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }
    void enterInAnEntryBoxStarts_data();
    void enterInAnEntryBoxStarts();
    void keysOnTheBoard_data();
    void keysOnTheBoard();
    void wholeDivisionFromTheKeyboard();
    void mousePressMovesTheCursor();
    void paletteFrameFollowsPicks();
    void pointerImageIsNotInk();
    void cursorStandsOutFromWhatIsUnderIt_data();
    void cursorStandsOutFromWhatIsUnderIt();
    void tabReachesEveryControl();
};

namespace {

constexpr QRgb Orange = qRgb(255, 128, 0);

// Keys as text: '^' 'v' '<' '>' are the arrows, '[' and ']' Home and End, ' ' the space bar, a
// digit is the top-row key, "k" and a digit the keypad key, "C" and "A" and a digit the digit with
// Ctrl and with Alt, 'x' a letter.
void typeOnBoard(QWidget *board, const QString &keys)
{
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const QChar key = keys.at(i);
        if (key == QLatin1Char('^'))
            QTest::keyClick(board, Qt::Key_Up);
        else if (key == QLatin1Char('v'))
            QTest::keyClick(board, Qt::Key_Down);
        else if (key == QLatin1Char('<'))
            QTest::keyClick(board, Qt::Key_Left);
        else if (key == QLatin1Char('>'))
            QTest::keyClick(board, Qt::Key_Right);
        else if (key == QLatin1Char('['))
            QTest::keyClick(board, Qt::Key_Home);
        else if (key == QLatin1Char(']'))
            QTest::keyClick(board, Qt::Key_End);
        else if (key == QLatin1Char('k'))
            QTest::keyClick(board, Qt::Key(Qt::Key_0 + keys.at(++i).digitValue()),
                            Qt::KeypadModifier);
        else if (key == QLatin1Char('C') || key == QLatin1Char('A'))
            QTest::keyClick(board, Qt::Key(Qt::Key_0 + keys.at(++i).digitValue()),
                            key == QLatin1Char('C') ? Qt::ControlModifier : Qt::AltModifier);
        else if (key.isDigit())
            QTest::keyClick(board, Qt::Key(Qt::Key_0 + key.digitValue()));
        else
            QTest::keyClick(board, key.toLatin1());
    }
}

// What a screen reader says of the board's focused cell: "fila 2, columna 11: vacía".
QString spoken(QWidget *board)
{
    QAccessibleInterface *cell = QAccessible::queryAccessibleInterface(board)->focusChild();
    return cell ? cell->text(QAccessible::Description) + QStringLiteral(": ")
            + cell->text(QAccessible::Name)
                : QString();
}

int countColour(const QImage &image, QRgb colour)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            count += (rgb.pixel(x, y) & 0xffffff) == (colour & 0xffffff);
    return count;
}

// The board as it is on screen, the cursor and the pointer image included.
QImage onScreen(QWidget *widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The cell (row, column) the cursor frame stands on, as a person sees it: (-1, -1) for none.
QPoint cursorCellOnScreen(const MainWindow &window)
{
    const QImage screen = onScreen(window.board());
    for (int row = 0; row * 40 < screen.height(); ++row)
        for (int column = 0; column * 40 < screen.width(); ++column)
            if (countColour(screen.copy(column * 40, row * 40, 40, 40), Orange) >= 4 * 36)
                return {column, row};
    return {-1, -1};
}

Rgb rgbOf(QRgb pixel)
{
    return {qRed(pixel), qGreen(pixel), qBlue(pixel)};
}

// The colour a digit picture is drawn in: its darkest pixel, where the ink is full.
QRgb inkOf(const QImage &picture)
{
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    QRgb ink = qRgb(255, 255, 255);
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            if (qGray(pixels.pixel(x, y)) < qGray(ink))
                ink = pixels.pixel(x, y);
    return ink;
}

// How much darker the most darkened pixel of shown is than the same pixel of paper, 0 to 765.
int darkened(const QImage &shown, const QImage &paper)
{
    int most = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QColor s = shown.pixelColor(x, y);
            const QColor p = paper.pixelColor(x, y);
            most = std::max(most, p.red() + p.green() + p.blue() - s.red() - s.green() - s.blue());
        }
    return most;
}

// Moves the cursor from where it is to the cell with the arrows and types the digit.
void writeWithKeys(QWidget *board, QPoint &cursor, int row, int column, int digit)
{
    QString keys;
    for (; cursor.y() < row; cursor.ry()++)
        keys += QLatin1Char('v');
    for (; cursor.y() > row; cursor.ry()--)
        keys += QLatin1Char('^');
    for (; cursor.x() < column; cursor.rx()++)
        keys += QLatin1Char('>');
    for (; cursor.x() > column; cursor.rx()--)
        keys += QLatin1Char('<');
    typeOnBoard(board, keys + QString::number(digit));
}

} // namespace

void TestKeyboardPlay::enterInAnEntryBoxStarts_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("key");

    QTest::newRow("Return in the dividend box") << "Text1" << int(Qt::Key_Return);
    QTest::newRow("Return in the divisor box") << "Text2" << int(Qt::Key_Return);
    QTest::newRow("keypad Enter in the divisor box") << "Text2" << int(Qt::Key_Enter);
}

void TestKeyboardPlay::enterInAnEntryBoxStarts()
{
    QFETCH(QString, box);
    QFETCH(int, key);

    MainWindow window;
    window.text1()->setText(QStringLiteral("9876"));
    window.text2()->setText(QStringLiteral("7"));
    auto *entry = window.control<QLineEdit>(box);
    entry->setFocus();
    QTest::keyClick(entry, Qt::Key(key));

    QCOMPARE(window.sounds.played, QStringList {QStringLiteral("empezar.wav")});
    QCOMPARE(window.exercise().CellsToFill, 11);
    QVERIFY(!window.command2()->isEnabled());
    // The filter cancelled the key itself: the problem is the one typed.
    QCOMPARE(window.text1()->text(), QStringLiteral("9876"));
    QCOMPARE(window.text2()->text(), QStringLiteral("7"));
    QCOMPARE(window.form.focusWidget(), window.board());
}

void TestKeyboardPlay::keysOnTheBoard_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QPoint>("cursor"); // column, row
    QTest::addColumn<QString>("said");
    QTest::addColumn<QStringList>("sounds");

    // 9876 / 7: the quotient 1410 on row 1 from column 10, the partial dividends below the
    // dividend; the cursor starts on the first quotient digit.
    const QStringList none;
    // clang-format off
    QTest::newRow("the first key shows the cursor on the first quotient digit")
        << "x" << QPoint(10, 1) << "fila 2, columna 11: vacía, cociente" << none;
    QTest::newRow("up from row 1 reaches the problem row and says the digit and its number")
        << "^" << QPoint(10, 0) << "fila 1, columna 11: 7, divisor" << none;
    QTest::newRow("the problem row's dividend digits are read as well")
        << "^<<<<<<<" << QPoint(3, 0) << "fila 1, columna 4: 6, dividendo" << none;
    QTest::newRow("a digit on the problem row writes nothing") << "^5" << QPoint(10, 0) << "fila 1, columna 11: 7, divisor" << none;
    QTest::newRow("Home goes to the row's first cell of the division")
        << ">>[" << QPoint(0, 1) << "fila 2, columna 1: vacía, resto" << none;
    QTest::newRow("End goes to the row's last cell of the division")
        << "]" << QPoint(13, 1) << "fila 2, columna 14: vacía, cociente" << none;
    QTest::newRow("End on the problem row goes to the divisor's last digit")
        << "^[]" << QPoint(10, 0) << "fila 1, columna 11: 7, divisor" << none;
    QTest::newRow("Home on a row the division does not reach stays")
        << "vvvvvvv[" << QPoint(10, 8) << "fila 9, columna 11: vacía" << none;
    QTest::newRow("space goes to the next cell the method writes")
        << "vv<< " << QPoint(10, 1) << "fila 2, columna 11: vacía, cociente" << none;
    QTest::newRow("space over a wrong digit goes back to it")
        << "5> " << QPoint(10, 1) << "fila 2, columna 11: 5 equivocada, cociente" << QStringList {"num.wav", "fallo.wav"};
    QTest::newRow("down stops at row 8") << "vvvvvvvvvv" << QPoint(10, 8) << "fila 9, columna 11: vacía" << none;
    QTest::newRow("left stops at column 0") << "<<<<<<<<<<<<" << QPoint(0, 1) << "fila 2, columna 1: vacía, resto" << none;
    QTest::newRow("right stops at column 17") << ">>>>>>>>>" << QPoint(17, 1) << "fila 2, columna 18: vacía" << none;
    QTest::newRow("a right digit from the top row")
        << ">4" << QPoint(11, 1) << "fila 2, columna 12: 4 correcta, cociente" << QStringList {"num.wav", "pulsa.wav"};
    QTest::newRow("a right digit from the keypad")
        << "k1" << QPoint(10, 1) << "fila 2, columna 11: 1 correcta, cociente" << QStringList {"num.wav", "pulsa.wav"};
    QTest::newRow("a wrong digit") << "7" << QPoint(10, 1) << "fila 2, columna 11: 7 equivocada, cociente"
        << QStringList {"num.wav", "fallo.wav"};
    QTest::newRow("a corrected digit, the cursor staying where it is")
        << "71" << QPoint(10, 1) << "fila 2, columna 11: 1 corregida, cociente"
        << QStringList {"num.wav", "fallo.wav", "num.wav", "pulsa.wav"};
    QTest::newRow("Ctrl with a digit writes nothing") << "C1" << QPoint(10, 1) << "fila 2, columna 11: vacía, cociente" << none;
    QTest::newRow("Alt with a digit writes nothing") << "A1" << QPoint(10, 1) << "fila 2, columna 11: vacía, cociente" << none;
    QTest::newRow("a digit where none is expected is wrong")
        << "vv5" << QPoint(10, 3) << "fila 4, columna 11: 5 equivocada" << QStringList {"num.wav", "fallo.wav"};
    // clang-format on
}

void TestKeyboardPlay::keysOnTheBoard()
{
    QFETCH(QString, keys);
    QFETCH(QPoint, cursor);
    QFETCH(QString, said);
    QFETCH(QStringList, sounds);

    MainWindow window;
    window.start(QStringLiteral("9876"), QStringLiteral("7"));
    window.sounds.played.clear();
    QCOMPARE(cursorCellOnScreen(window), QPoint(-1, -1)); // a mouse-only child never sees it

    typeOnBoard(window.board(), keys);

    QCOMPARE(cursorCellOnScreen(window), cursor);
    QCOMPARE(spoken(window.board()), said);
    QCOMPARE(window.sounds.played, sounds);
    // Keys on the board never reach the entry boxes.
    QCOMPARE(window.text1()->text(), QStringLiteral("9876"));
    QCOMPARE(window.text2()->text(), QStringLiteral("7"));

    // What a digit key wrote is what the palette and a press write.
    MainWindow byMouse;
    byMouse.start(QStringLiteral("9876"), QStringLiteral("7"));
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const QChar key = keys.at(i);
        if (key == QLatin1Char('C') || key == QLatin1Char('A')) {
            ++i; // the digit with a modifier writes nothing
        } else if (key.isDigit()) {
            byMouse.pick(key.digitValue());
            byMouse.press(cursor.y(), cursor.x());
        }
    }
    QCOMPARE(window.board()->image(), byMouse.board()->image());
    QCOMPARE(window.exercise().ErrorCount, byMouse.exercise().ErrorCount);
    QCOMPARE(window.exercise().CellsFilled, byMouse.exercise().CellsFilled);
}

void TestKeyboardPlay::wholeDivisionFromTheKeyboard()
{
    MainWindow window;
    window.text1()->setText(QStringLiteral("9876"));
    window.text2()->setText(QStringLiteral("7"));
    window.text2()->setFocus();
    QTest::keyClick(window.text2(), Qt::Key_Return);
    QCOMPARE(window.form.focusWidget(), window.board());

    // From the bottom row up: the remainder written again under the last quotient 0 comes first,
    // so the division takes the way the board holds (top down, the school's way would be complete
    // one row early).
    QPoint cursor(10, 1);
    const Exercise laidOut = window.exercise();
    std::vector<std::tuple<int, int, int>> cells; // row, column, digit
    for (int row = TableSize - 1; row >= 1; --row)
        for (int column = 0; column < TableSize; ++column)
            if (const int digit = laidOut.ExpectedDigit[row][column]; digit != NoDigit)
                cells.emplace_back(row, column, digit);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i + 1 == cells.size()) {
            // Before the last digit the cursor is on screen, over the digit written last.
            QCOMPARE(cursorCellOnScreen(window), cursor);
            QVERIFY(countColour(onScreen(window.board()), Orange) >= 4 * 36);
        }
        const auto [row, column, digit] = cells[i];
        writeWithKeys(window.board(), cursor, row, column, digit);
    }

    QCOMPARE(window.resultsShown, std::vector<std::int16_t> {0});
    QVERIFY(!window.commandsEnabledDuringResult);
    QVERIFY(window.command2()->isEnabled());
    QCOMPARE(window.form.focusWidget(), window.board());

    // Once the division is over the frame goes, inviting no more keys; it was never in the
    // saved picture.
    QCOMPARE(cursorCellOnScreen(window), QPoint(-1, -1));
    QVERIFY(window.waitUntilSaved());
    const QImage saved = LoadPicture(window.form.savedDivisions().folder() + "/1.bmp");
    QVERIFY(!saved.isNull());
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32),
             window.board()->image().convertToFormat(QImage::Format_RGB32));
    QCOMPARE(countColour(saved, Orange), 0);
    QCOMPARE(countColour(onScreen(window.board()), Orange), 0);
}

void TestKeyboardPlay::mousePressMovesTheCursor()
{
    MainWindow window;
    window.start(QStringLiteral("9876"), QStringLiteral("7"));
    typeOnBoard(window.board(), QStringLiteral("x")); // shows the cursor
    window.pick(4);
    window.press(1, 11);
    QCOMPARE(cursorCellOnScreen(window), QPoint(11, 1));
    QCOMPARE(spoken(window.board()), QStringLiteral("fila 2, columna 12: 4 correcta, cociente"));

    // The statement row is no cursor cell: a press there leaves the cursor where it was.
    window.press(0, 3);
    QCOMPARE(cursorCellOnScreen(window), QPoint(11, 1));

    // The next key works from the pressed cell.
    typeOnBoard(window.board(), QStringLiteral(">1"));
    QCOMPARE(spoken(window.board()), QStringLiteral("fila 2, columna 13: 1 correcta, cociente"));
}

void TestKeyboardPlay::paletteFrameFollowsPicks()
{
    MainWindow window;
    QWidget *frame = window.control<QWidget>(QStringLiteral("PaletteFrame"));
    QVERIFY(frame);
    const auto framedDigit = [&] {
        // The frame as drawn on the window: the palette picture that shows it all round.
        const QImage screen = onScreen(&window.form);
        for (int digit = 0; digit < 10; ++digit) {
            const QRect r = window.palette(digit)->geometry();
            const QImage edge = screen.copy(r.left(), r.top(), r.width(), 3);
            const QImage side = screen.copy(r.left(), r.top(), 3, r.height());
            if (countColour(edge, Orange) >= r.width() * 3 - 6
                && countColour(side, Orange) >= r.height() * 3 - 6)
                return digit;
        }
        return -1;
    };
    QCOMPARE(framedDigit(), 0); // nothing picked yet: the 0 is in hand

    window.pick(7);
    QCOMPARE(framedDigit(), 7);

    window.start(QStringLiteral("9876"), QStringLiteral("7"));
    typeOnBoard(window.board(), QStringLiteral("3"));
    QCOMPARE(framedDigit(), 3);
    typeOnBoard(window.board(), QStringLiteral("k9"));
    QCOMPARE(framedDigit(), 9);

    // The frame never catches a press: the framed digit can be picked again.
    window.sounds.played.clear();
    window.pick(9);
    QCOMPARE(window.sounds.played, QStringList {QStringLiteral("num.wav")});
}

void TestKeyboardPlay::pointerImageIsNotInk()
{
    MainWindow window;
    window.start(QStringLiteral("9876"), QStringLiteral("7"));
    window.pick(4);
    window.press(1, 11); // a written, right 4

    // The pointer is on the palette, off the board: the board shows only its own picture.
    QVERIFY(window.pointer()->isVisible());
    QCOMPARE(onScreen(window.board()), window.board()->image());

    // Over the board the 4 in hand shows, but fainter than any written digit.
    QTest::mouseMove(window.board(), MainWindow::cellCentre(4, 4));
    QTRY_VERIFY(onScreen(window.board()) != window.board()->image());
    const QRect inHand = window.pointer()->geometry();
    const QImage shown = onScreen(window.board()).copy(inHand);
    const QImage paper = window.board()->image().copy(inHand);
    QVERIFY(shown != paper);
    // A written digit darkens the white paper by its ink; the one in hand by far less.
    QImage white(40, 40, QImage::Format_RGB32);
    white.fill(Qt::white);
    const int written = darkened(window.boardCell(1, 11), white);
    const int inHandInk = darkened(shown, paper);
    QVERIFY2(inHandInk > 0 && inHandInk < written * 2 / 3,
             qPrintable(QStringLiteral("in hand %1, written %2").arg(inHandInk).arg(written)));

    // Off the board again, it goes.
    QTest::mouseMove(window.command2());
    QTRY_COMPARE(onScreen(window.board()), window.board()->image());
}

void TestKeyboardPlay::cursorStandsOutFromWhatIsUnderIt_data()
{
    QTest::addColumn<int>("style"); // of LoadedAssets, in this order; -1 the paper itself
    QTest::newRow("on the white paper") << -1;
    QTest::newRow("beside a plain digit") << 0;
    QTest::newRow("beside a corrected digit") << 1;
    QTest::newRow("beside a wrong digit") << 2;
    QTest::newRow("beside a digit of the problem") << 3;
    QTest::newRow("beside a digit of a solution shown") << 4;
}

void TestKeyboardPlay::cursorStandsOutFromWhatIsUnderIt()
{
    QFETCH(int, style);

    MainWindow window;
    QVERIFY(window.exposed);
    window.start(QStringLiteral("9876"), QStringLiteral("7"));
    typeOnBoard(window.board(), QStringLiteral(">")); // the frame shows from the first key
    const QPoint cell = cursorCellOnScreen(window);
    QVERIFY(cell.x() >= 0);

    // The frame's colours, from the cell's left edge inwards, halfway down, up to the paper.
    const QImage shown = onScreen(window.board());
    const QRgb paper = window.board()->image().pixel(cell.x() * 40 + 20, cell.y() * 40 + 20);
    QCOMPARE(paper, qRgb(255, 255, 255));
    QList<QRgb> frame;
    for (int x = cell.x() * 40; shown.pixel(x, cell.y() * 40 + 20) != paper; ++x)
        frame.append(shown.pixel(x, cell.y() * 40 + 20));
    QVERIFY(frame.size() >= 3);

    // Whatever meets the frame, one of its colours stands out from it at 3:1 or more.
    const LoadedAssets assets = LoadAssets(LanguageSet(window.folder.path()),
                                           ReadNoteTexts(LanguageSet(window.folder.path())));
    const std::array<QImage, 10> *const styles[]
        = {&assets.Plain, &assets.Corrected, &assets.Wrong, &assets.Statement, &assets.Solution};
    for (int k = 0; k < 10; ++k) {
        const QRgb under = style < 0 ? paper : inkOf((*styles[style])[k]);
        double best = 0;
        for (const QRgb colour : frame)
            best = std::max(best, ContrastRatio(rgbOf(colour), rgbOf(under)));
        QVERIFY2(best >= 3.0,
                 qPrintable(QStringLiteral("%1:1 against #%2")
                                .arg(best, 0, 'f', 2)
                                .arg(under & 0xffffff, 6, 16, QLatin1Char('0'))));
    }
}

void TestKeyboardPlay::tabReachesEveryControl()
{
    MainWindow window;
    window.start(QStringLiteral("9"), QStringLiteral("2"));
    window.solve(); // every control enabled, the board included
    window.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window.form));

    // The ring that Tab walks: the controls that take the focus by Tab, in chain order.
    QStringList ring;
    QWidget *widget = window.board();
    do {
        if (widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus))
            ring << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget != window.board());
    QCOMPARE(ring,
             (QStringList {"Picture1", "Command1_0", "Command1_1", "Command1_2", "Command1_4",
                           "Command1_3", "Text1", "Text2", "Command2"}));

    // The real key: from the start button to the board, and on to the first button.
    window.command2()->setFocus();
    QTest::keyClick(window.command2(), Qt::Key_Tab);
    QCOMPARE(window.form.focusWidget(), window.board());
    QTest::keyClick(window.board(), Qt::Key_Tab);
    QCOMPARE(window.form.focusWidget(), window.command1(0));
}

QTEST_MAIN(TestKeyboardPlay)
#include "tst_keyboardplay.moc"
