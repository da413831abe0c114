// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader reads of the real main window: a name of its own for every control, the
// board as a table whose focused cell follows the keyboard's cursor and says what it holds, the
// division on the board's statement row, the palette's digit in hand; all in the words of the
// language file.
#include "tests/support/mainwindow.h"

#include <QAccessible>
#include <QtTest>

using namespace repartix;
using namespace repartix::test;

class TestScreenReader : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }
    void everyControlHasANameOfItsOwn();
    void boardIsATableOfWhatIsWritten();
    void focusedCellFollowsEveryStep();
    void paletteChecksTheDigitInHand_data();
    void paletteChecksTheDigitInHand();
    void wordsComeFromTheLanguageFile();
    void cellsSayWhatIsMissingAndWhatIsTheSolution();
    void nextCellKeyOnTheNextCellSaysWhereItIs_data();
    void nextCellKeyOnTheNextCellSaysWhereItIs();
    void spokenOnRequest_data();
    void spokenOnRequest();
    void enterPressesThePictureButtonWithTheKeyboard_data();
    void enterPressesThePictureButtonWithTheKeyboard();
    void browsedDivisionIsReadAsItWasFinished_data();
    void browsedDivisionIsReadAsItWasFinished();
    void divisionOverIsReadFromTheKeyboard_data();
    void divisionOverIsReadFromTheKeyboard();
    void entryBoxIsReadWithItsWholeNumber_data();
    void entryBoxIsReadWithItsWholeNumber();
};

namespace {

QAccessibleInterface *face(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// Every descendant of the window that a person works with, as "role name".
QStringList controls(QAccessibleInterface *window)
{
    static const QList<QAccessible::Role> working {
        QAccessible::PushButton, QAccessible::RadioButton, QAccessible::EditableText};
    QStringList found;
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface *child = window->child(i);
        // The board: a group of cells with a table's interface.
        const bool board = child->tableInterface() != nullptr;
        if ((board || working.contains(child->role())) && !child->state().invisible)
            found << child->text(QAccessible::Name);
        if (!board)
            found << controls(child);
    }
    return found;
}

// The board's focused cell as "place: name", or "" when no cell is focused.
QString focusedCell(QWidget *board)
{
    QAccessibleInterface *table = face(board);
    QString focused;
    for (int i = 0; i < table->childCount(); ++i) {
        QAccessibleInterface *cell = table->child(i);
        if (cell->state().focused) {
            if (!focused.isEmpty())
                return QStringLiteral("more than one focused cell");
            focused = cell->text(QAccessible::Description) + QStringLiteral(": ")
                + cell->text(QAccessible::Name);
        }
    }
    return focused;
}

QString cellName(QWidget *board, int row, int column)
{
    QAccessibleInterface *cell = face(board)->tableInterface()->cellAt(row, column);
    return cell ? cell->text(QAccessible::Name) : QStringLiteral("no cell");
}

void typeOnBoard(QWidget *board, const QString &keys)
{
    for (const QChar key : keys) {
        switch (key.unicode()) {
        case '^':
            QTest::keyClick(board, Qt::Key_Up);
            break;
        case 'v':
            QTest::keyClick(board, Qt::Key_Down);
            break;
        case '<':
            QTest::keyClick(board, Qt::Key_Left);
            break;
        case '>':
            QTest::keyClick(board, Qt::Key_Right);
            break;
        case 'H':
            QTest::keyClick(board, Qt::Key_Home);
            break;
        case 'E':
            QTest::keyClick(board, Qt::Key_End);
            break;
        default:
            QTest::keyClick(board, Qt::Key(Qt::Key_0 + key.digitValue()));
        }
    }
}

// The names of the palette's digits that say they are checked.
QStringList checkedDigits(const MainWindow &window)
{
    QStringList checked;
    for (int digit = 0; digit < 10; ++digit) {
        QAccessibleInterface *choice = face(window.palette(digit));
        if (choice->role() == QAccessible::RadioButton && choice->state().checked)
            checked << choice->text(QAccessible::Name);
    }
    return checked;
}

// The names a widget has each time it comes into view: what a screen reader speaks of a
// notification.
class ShownNames : public QObject
{
public:
    explicit ShownNames(QWidget *widget) { widget->installEventFilter(this); }
    QStringList names;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            names << static_cast<QWidget *>(watched)->accessibleName();
        return false;
    }
};

} // namespace

void TestScreenReader::everyControlHasANameOfItsOwn()
{
    MainWindow window;
    QVERIFY(window.exposed);
    // A window, and the board's frame no second one: a screen reader ignores what happens in a
    // window it does not find active.
    QCOMPARE(face(&window.form)->role(), QAccessible::Window);
    QCOMPARE(face(window.board()->parent())->role(), QAccessible::Pane);
    const QStringList names = controls(face(&window.form));
    // Six picture buttons, the help button, two boxes, the board and ten digits.
    QCOMPARE(names.size(), 20);
    QVERIFY2(!names.contains(QString()), qPrintable(names.join(u'|')));
    for (const QString &name : names)
        QVERIFY2(names.count(name) == 1, qPrintable(name + QStringLiteral(" is said twice")));
    QCOMPARE(face(window.text1())->text(QAccessible::Name), QStringLiteral("dividendo"));
    QCOMPARE(face(window.text2())->text(QAccessible::Name), QStringLiteral("divisor"));
    QCOMPARE(face(window.command1(4))->text(QAccessible::Name),
             QStringLiteral("división anterior"));
    QCOMPARE(face(window.command1(3))->text(QAccessible::Name),
             QStringLiteral("división siguiente"));
    // Their tooltip stays what a sighted child reads.
    QCOMPARE(window.command1(3)->toolTip(), window.command1(4)->toolTip());
}

void TestScreenReader::boardIsATableOfWhatIsWritten()
{
    MainWindow window;
    QAccessibleInterface *table = face(window.board());
    // Not a table: a screen reader would read a whole row at every step to another row.
    QCOMPARE(table->role(), QAccessible::Grouping);
    QVERIFY(table->tableInterface());
    QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Cuadrícula de la división"));
    QCOMPARE(table->tableInterface()->rowCount(), 9);
    QCOMPARE(table->tableInterface()->columnCount(), 18);

    window.start(QStringLiteral("9876"), QStringLiteral("7"));
    QCOMPARE(table->text(QAccessible::Description), QStringLiteral("9876 entre 7"));
    // Its name, said as the focus enters it, holds the problem.
    QCOMPARE(table->text(QAccessible::Name),
             QStringLiteral("Cuadrícula de la división, 9876 entre 7"));
    QStringList statement;
    for (int column = 0; column < 18; ++column)
        statement << cellName(window.board(), 0, column);
    QCOMPARE(statement.join(u'|'),
             QStringLiteral("9, dividendo|8, dividendo|7, dividendo|6, dividendo|vacía|vacía|"
                            "vacía|vacía|vacía|vacía|7, divisor|vacía|vacía|vacía|vacía|vacía|"
                            "vacía|vacía"));

    // By mouse: a right, a wrong and a corrected digit (9876 / 7 = 1410, remainder 6).
    window.pick(1);
    window.press(1, 10);
    window.pick(5);
    window.press(1, 11);
    QCOMPARE(cellName(window.board(), 1, 10), QStringLiteral("1 correcta, cociente"));
    QCOMPARE(cellName(window.board(), 1, 11), QStringLiteral("5 equivocada, cociente"));
    window.pick(4);
    window.press(1, 11);
    QCOMPARE(cellName(window.board(), 1, 11), QStringLiteral("4 corregida, cociente"));
    QCOMPARE(cellName(window.board(), 1, 12), QStringLiteral("vacía, cociente"));

    // A finished division is read as it stands; a problem drawn after it is read as the board
    // then looks, its statement over empty cells.
    window.solve();
    QCOMPARE(cellName(window.board(), 1, 10), QStringLiteral("1 correcta, cociente"));
    QTest::mouseClick(window.command1(0), Qt::LeftButton);
    const QString dividend = window.text1()->text();
    const QString divisor = window.text2()->text();
    QCOMPARE(table->text(QAccessible::Name),
             QStringLiteral("Cuadrícula de la división, %1 entre %2").arg(dividend, divisor));
    QCOMPARE(cellName(window.board(), 0, 0), dividend.left(1) + QStringLiteral(", dividendo"));
    QCOMPARE(cellName(window.board(), 0, 10), divisor.left(1) + QStringLiteral(", divisor"));
    QCOMPARE(cellName(window.board(), 1, 10), QStringLiteral("vacía"));

    // The next division starts on an empty board.
    window.start(QStringLiteral("85"), QStringLiteral("4"));
    QCOMPARE(table->text(QAccessible::Description), QStringLiteral("85 entre 4"));
    QCOMPARE(table->text(QAccessible::Name),
             QStringLiteral("Cuadrícula de la división, 85 entre 4"));
    QCOMPARE(cellName(window.board(), 1, 10), QStringLiteral("vacía, cociente"));
    QCOMPARE(cellName(window.board(), 0, 2), QStringLiteral("vacía"));
}

void TestScreenReader::focusedCellFollowsEveryStep()
{
    MainWindow window;
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    // Before the first division the board takes no focus, and no cell is focused.
    QCOMPARE(focusedCell(window.board()), QString());

    window.start(QStringLiteral("9876"), QStringLiteral("7"));
    QTRY_VERIFY(window.board()->hasFocus());
    QStringList heard {focusedCell(window.board())};
    for (const QChar key : QStringLiteral(">v^4<7v")) {
        typeOnBoard(window.board(), key);
        heard << focusedCell(window.board());
    }
    QCOMPARE(heard,
             (QStringList {
                 "fila 2, columna 11: vacía, cociente", "fila 2, columna 12: vacía, cociente",
                 "fila 3, columna 12: vacía", "fila 2, columna 12: vacía, cociente",
                 "fila 2, columna 12: 4 correcta, cociente", "fila 2, columna 11: vacía, cociente",
                 "fila 2, columna 11: 7 equivocada, cociente", "fila 3, columna 11: vacía"}));
    QCOMPARE(face(window.board())->focusChild()->text(QAccessible::Description),
             QStringLiteral("fila 3, columna 11"));

    // A press with the mouse takes the cursor, and the focus, to its cell.
    window.pick(9);
    window.press(2, 1);
    QCOMPARE(focusedCell(window.board()), QStringLiteral("fila 3, columna 2: 9 equivocada, resto"));

    // Without the keyboard focus on the board no cell is focused.
    window.board()->clearFocus();
    QVERIFY(!window.board()->hasFocus());
    QCOMPARE(focusedCell(window.board()), QString());
}

void TestScreenReader::paletteChecksTheDigitInHand_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("checked");
    // clang-format off
    QTest::newRow("the first digit in hand is 0") << "" << "0";
    QTest::newRow("a digit clicked on the palette") << "click 6" << "6";
    QTest::newRow("a digit key on the board") << "key 3" << "3";
    QTest::newRow("a digit clicked, then another key") << "click 6 key 8" << "8";
    // clang-format on
}

void TestScreenReader::paletteChecksTheDigitInHand()
{
    QFETCH(QString, how);
    QFETCH(QString, checked);
    MainWindow window;
    window.start(QStringLiteral("9876"), QStringLiteral("7"));
    const QStringList steps = how.split(u' ', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i + 1 < steps.size(); i += 2) {
        const int digit = steps[i + 1].toInt();
        if (steps[i] == QStringLiteral("click"))
            window.pick(digit);
        else
            typeOnBoard(window.board(), QString::number(digit));
    }
    QCOMPARE(checkedDigits(window), QStringList {checked});
    QCOMPARE(int(window.exercise().SelectedDigit), checked.toInt());
}

void TestScreenReader::wordsComeFromTheLanguageFile()
{
    bool written = false;
    MainWindow window(ProgramFolder::WithAssets, [&](ProgramFolder &folder) {
        // The corrected digit's word and the title window's name are blank and keep their Spanish;
        // the cells' jobs follow, the last one missing and kept too.
        written = folder.write("idioma/accesible.txt",
                               "Division grid\r\nrow\r\ncolumn\r\nempty\r\nright\r\nwrong\r\n"
                               "\r\ndividend\r\ndivisor\r\nprevious division\r\n"
                               "next division\r\nby\r\n\r\nquotient\r\nremainder\r\n"
                               "digit brought down\r\nproduct\r\n");
    });
    QVERIFY(written);
    QCOMPARE(window.board()->accessibleName(), QStringLiteral("Division grid"));
    QCOMPARE(face(window.text1())->text(QAccessible::Name), QStringLiteral("dividend"));
    QCOMPARE(face(window.text2())->text(QAccessible::Name), QStringLiteral("divisor"));
    QCOMPARE(face(window.command1(4))->text(QAccessible::Name),
             QStringLiteral("previous division"));
    QCOMPARE(face(window.command1(3))->text(QAccessible::Name), QStringLiteral("next division"));
    window.start(QStringLiteral("9876"), QStringLiteral("7"));
    QCOMPARE(face(window.board())->text(QAccessible::Description), QStringLiteral("9876 by 7"));
    QCOMPARE(cellName(window.board(), 1, 11), QStringLiteral("empty, quotient"));
    QCOMPARE(cellName(window.board(), 1, 0), QStringLiteral("empty, remainder"));
    QCOMPARE(cellName(window.board(), 1, 1), QStringLiteral("empty, digit brought down"));
    QCOMPARE(cellName(window.board(), 1, 2), QStringLiteral("empty"));
    typeOnBoard(window.board(), QStringLiteral("1>7"));
    QCOMPARE(cellName(window.board(), 1, 10), QStringLiteral("1 right, quotient"));
    QCOMPARE(cellName(window.board(), 1, 11), QStringLiteral("7 wrong, quotient"));
    typeOnBoard(window.board(), QStringLiteral("4"));
    QCOMPARE(cellName(window.board(), 1, 11), QStringLiteral("4 corregida, quotient"));
    QCOMPARE(face(window.board())->tableInterface()->cellAt(1, 11)->text(QAccessible::Description),
             QStringLiteral("row 2, column 12"));
}

void TestScreenReader::cellsSayWhatIsMissingAndWhatIsTheSolution()
{
    // 845 : 13: the first remainder is "06"; written as "6", with everything else, its 0 is
    // what the note on missing digits counts.
    MainWindow window;
    window.start(QStringLiteral("845"), QStringLiteral("13"));
    const DivisionGuide &guide = window.form.divisionGuide();
    QCOMPARE(guide.job(1, 0), CellJob::RemainderDigit);
    QCOMPARE(cellName(window.board(), 1, 0), QStringLiteral("vacía, resto"));
    for (const BoardCell cell : guide.writingOrder()) {
        if (cell == BoardCell {1, 0})
            continue;
        window.pick(guide.expected(cell.Row, cell.Column));
        window.press(cell.Row, cell.Column);
    }
    QVERIFY(window.form.inDivision());
    QCOMPARE(cellName(window.board(), 1, 0), QStringLiteral("falta, resto"));
    QCOMPARE(cellName(window.board(), 1, 1), QStringLiteral("6 correcta, resto"));

    // A division left: the digits shown for it say so; a wrong digit is read with the right one
    // shown beside it; a right digit, and the cells that take no digit, are read as before.
    MainWindow left;
    left.start(QStringLiteral("9876"), QStringLiteral("7"));
    typeOnBoard(left.board(), QStringLiteral("1>5"));
    QTest::keyClick(left.board(), Qt::Key_Escape);
    QTest::keyClick(left.board(), Qt::Key_Escape);
    QVERIFY(!left.form.inDivision());
    QCOMPARE(cellName(left.board(), 1, 10), QStringLiteral("1 correcta, cociente"));
    QCOMPARE(cellName(left.board(), 1, 11), QStringLiteral("5 equivocada, 4 solución, cociente"));
    QCOMPARE(cellName(left.board(), 1, 12), QStringLiteral("1 solución, cociente"));
    QCOMPARE(cellName(left.board(), 1, 0), QStringLiteral("2 solución, resto"));
    QCOMPARE(cellName(left.board(), 3, 12), QStringLiteral("vacía"));

    // A new problem drawn clears the board, and the solution with it: the cell is empty, and
    // has no job until the new division starts.
    QTest::mouseClick(left.command1(0), Qt::LeftButton);
    QCOMPARE(cellName(left.board(), 1, 12), QStringLiteral("vacía"));
}

void TestScreenReader::nextCellKeyOnTheNextCellSaysWhereItIs_data()
{
    QTest::addColumn<QString>("keys"); // on the board of 9876 : 7, after the start
    QTest::addColumn<QString>("said"); // after the space bar; "" for nothing said
    // clang-format off
    QTest::newRow("on the first quotient digit, where the cursor starts: where it is")
        << "" << "9876 entre 7. primera cifra del cociente. vacía, cociente, por escribir. fila 2, columna 11";
    QTest::newRow("elsewhere: the cursor goes there, and the cell is read as it is reached")
        << ">" << "";
    // clang-format on
}

void TestScreenReader::nextCellKeyOnTheNextCellSaysWhereItIs()
{
    QFETCH(QString, keys);
    QFETCH(QString, said);
    MainWindow window;
    auto *spoken = window.form.findChild<QWidget *>(QStringLiteral("SpokenWords"));
    QVERIFY(spoken);
    window.start(QStringLiteral("9876"), QStringLiteral("7"));
    typeOnBoard(window.board(), keys);
    QTest::keyClick(window.board(), Qt::Key_Space);
    QCOMPARE(focusedCell(window.board()), QStringLiteral("fila 2, columna 11: vacía, cociente"));
    if (said.isEmpty())
        QVERIFY(!spoken->isVisible());
    else
        QCOMPARE(face(spoken)->text(QAccessible::Name), said);
}

void TestScreenReader::spokenOnRequest_data()
{
    QTest::addColumn<QString>("keys"); // on the board of 9876 : 7, after the start
    QTest::addColumn<int>("button"); // then a picture button pressed, -1 for none
    QTest::addColumn<QString>("said"); // "" for the problem then in the boxes

    // clang-format off
    QTest::newRow("F2 on the first quotient digit")
        << "" << -1 << "9876 entre 7. primera cifra del cociente. vacía, cociente, por escribir. fila 2, columna 11";
    QTest::newRow("F2 after a right digit: the remainder's step, nothing left in the cell")
        << "1" << -1 << "9876 entre 7. primera cifra del cociente. 1 correcta, cociente. fila 2, columna 11";
    QTest::newRow("F2 on a wrong digit") << ">5" << -1 << "9876 entre 7. primera cifra del cociente. 5 equivocada, cociente, por corregir. fila 2, columna 12";
    QTest::newRow("F2 on the problem row") << "^" << -1 << "9876 entre 7. primera cifra del cociente. 7, divisor. fila 1, columna 11";
    QTest::newRow("a new problem drawn") << "" << 0 << "";
    QTest::newRow("a new dividend drawn") << "" << 1 << "";
    QTest::newRow("a new divisor drawn") << "" << 2 << "";
    // clang-format on
}

void TestScreenReader::spokenOnRequest()
{
    QFETCH(QString, keys);
    QFETCH(int, button);
    QFETCH(QString, said);

    MainWindow window;
    auto *spoken = window.form.findChild<QWidget *>(QStringLiteral("SpokenWords"));
    QVERIFY(spoken);
    QCOMPARE(face(spoken)->role(), QAccessible::Notification);
    window.start(QStringLiteral("9876"), QStringLiteral("7"));
    typeOnBoard(window.board(), keys);
    if (button < 0) {
        QTest::keyClick(window.board(), Qt::Key_F2);
    } else {
        window.solve();
        QTest::mouseClick(window.command1(button), Qt::LeftButton);
        said = window.text1()->text() + QStringLiteral(" entre ") + window.text2()->text();
    }
    QVERIFY(spoken->isVisible());
    QCOMPARE(face(spoken)->text(QAccessible::Name), said);
}

void TestScreenReader::enterPressesThePictureButtonWithTheKeyboard_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("cue"); // each button's own sound says its press went through
    // clang-format off
    QTest::newRow("Enter on the start button starts the division") << "Command2" << int(Qt::Key_Return) << "empezar.wav";
    QTest::newRow("keypad Enter on the start button too") << "Command2" << int(Qt::Key_Enter) << "empezar.wav";
    QTest::newRow("the space bar on it, as before") << "Command2" << int(Qt::Key_Space) << "empezar.wav";
    QTest::newRow("Enter on the new-division button") << "Command1_0" << int(Qt::Key_Return) << "boton.wav";
    QTest::newRow("Enter on the longer-dividend button") << "Command1_1" << int(Qt::Key_Return) << "boton.wav";
    QTest::newRow("Enter on the longer-divisor button") << "Command1_2" << int(Qt::Key_Return) << "boton.wav";
    QTest::newRow("Enter on the previous-division button") << "Command1_4" << int(Qt::Key_Return) << "boton.wav";
    QTest::newRow("keypad Enter on the next-division button") << "Command1_3" << int(Qt::Key_Enter) << "boton.wav";
    // clang-format on
}

void TestScreenReader::enterPressesThePictureButtonWithTheKeyboard()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(QString, cue);
    MainWindow window;
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    auto *pressed = window.control<QPushButton>(button);
    QVERIFY(pressed);
    pressed->setFocus();
    QTRY_VERIFY(pressed->hasFocus());
    int clicks = 0;
    connect(pressed, &QPushButton::clicked, this, [&clicks] { ++clicks; });
    QTest::keyClick(pressed, Qt::Key(key));
    QCOMPARE(clicks, 1);
    QCOMPARE(window.sounds.played, QStringList {cue});
    QCOMPARE(window.form.inDivision(), button == QLatin1String("Command2"));
}

void TestScreenReader::browsedDivisionIsReadAsItWasFinished_data()
{
    QTest::addColumn<QStringList>("buttons"); // pressed in turn
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<QString>("statement"); // the digits of row 0
    QTest::addColumn<QString>("firstQuotientCell");
    // Three divisions finished: 9876 : 7 without a mistake, 4218 : 6 with two wrong digits in
    // its first quotient cell, 845 : 13 with one.
    QTest::newRow("the next one from the start is the second")
        << QStringList {"Command1_3"} << "división 2 de 3: 4218 entre 6, 2 cifras equivocadas"
        << "4|2|1|8|6"
        << "7 corregida, cociente";
    QTest::newRow("the previous one from the start wraps to the last")
        << QStringList {"Command1_4"} << "división 3 de 3: 845 entre 13, 1 cifra equivocada"
        << "8|4|5|1|3"
        << "6 corregida, cociente";
    QTest::newRow("back to the first, without a mistake")
        << QStringList {"Command1_3", "Command1_4"}
        << "división 1 de 3: 9876 entre 7, sin cifras equivocadas"
        << "9|8|7|6|7"
        << "1 correcta, cociente";
}

void TestScreenReader::browsedDivisionIsReadAsItWasFinished()
{
    QFETCH(QStringList, buttons);
    QFETCH(QString, spoken);
    QFETCH(QString, statement);
    QFETCH(QString, firstQuotientCell);
    MainWindow window;
    window.start(QStringLiteral("9876"), QStringLiteral("7"));
    window.solve();
    window.start(QStringLiteral("4218"), QStringLiteral("6"));
    window.pick(8);
    window.press(1, 10);
    window.pick(9);
    window.press(1, 10);
    window.solve();
    window.start(QStringLiteral("845"), QStringLiteral("13"));
    window.pick(5);
    window.press(1, 10);
    window.solve();
    QVERIFY(window.waitUntilSaved());
    QTRY_COMPARE(window.form.savedDivisions().browseList().size(), 3);

    auto *announcement = window.control<QWidget>(QStringLiteral("SpokenNote"));
    QVERIFY(announcement);
    ShownNames heard(announcement);
    for (const QString &button : buttons)
        QTest::mouseClick(window.control<QPushButton>(button), Qt::LeftButton);
    // Each page is spoken once, as it comes into view.
    QCOMPARE(heard.names.size(), buttons.size());
    QCOMPARE(heard.names.constLast(), spoken);
    QVERIFY(announcement->isVisible());
    QCOMPARE(face(window.board())->text(QAccessible::Description), spoken);
    QVERIFY(face(window.board())->text(QAccessible::Name).endsWith(QStringLiteral(", ") + spoken));
    // The table holds the division shown, not the last one written.
    const QStringList digits = statement.split(u'|');
    QStringList read;
    for (int column = 0; column < 18 && read.size() < digits.size(); ++column) {
        // "4, dividendo": the digit, then which number it belongs to.
        const QString name = cellName(window.board(), 0, column);
        if (name != QStringLiteral("vacía"))
            read << name.section(u',', 0, 0);
    }
    QCOMPARE(read, digits);
    QCOMPARE(cellName(window.board(), 1, 10), firstQuotientCell);

    // A new problem ends the browsing: nothing of the saved division is said any more.
    QTest::mouseClick(window.command1(0), Qt::LeftButton);
    QVERIFY(!announcement->isVisible());
    QVERIFY(face(window.board())->text(QAccessible::Description) != spoken);
}

void TestScreenReader::divisionOverIsReadFromTheKeyboard_data()
{
    QTest::addColumn<bool>("browsed"); // a saved division shown, else one just left
    QTest::addColumn<QStringList>("heard"); // the focused cell after each of the keys "HvE<<"
    // 9876 : 7 with a right 1 and a wrong 5 where the 4 goes: left there, or corrected,
    // finished and paged back to.
    QTest::newRow("a division left: its grey solution, the wrong digit with the right one")
        << false
        << QStringList {"fila 1, columna 1: 9, dividendo", "fila 2, columna 1: 2 solución, resto",
                        "fila 2, columna 14: 0 solución, cociente",
                        "fila 2, columna 13: 1 solución, cociente",
                        "fila 2, columna 12: 5 equivocada, 4 solución, cociente"};
    QTest::newRow("a saved division shown: its cells as they were finished")
        << true
        << QStringList {"fila 1, columna 1: 9, dividendo", "fila 2, columna 1: 2 correcta, resto",
                        "fila 2, columna 14: 0 correcta, cociente",
                        "fila 2, columna 13: 1 correcta, cociente",
                        "fila 2, columna 12: 4 corregida, cociente"};
}

void TestScreenReader::divisionOverIsReadFromTheKeyboard()
{
    QFETCH(bool, browsed);
    QFETCH(QStringList, heard);
    MainWindow window;
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    if (browsed) {
        window.start(QStringLiteral("845"), QStringLiteral("13"));
        window.solve();
    }
    window.start(QStringLiteral("9876"), QStringLiteral("7"));
    typeOnBoard(window.board(), QStringLiteral("1>5"));
    if (browsed) {
        typeOnBoard(window.board(), QStringLiteral("4"));
        window.solve();
        QVERIFY(window.waitUntilSaved());
        QTRY_COMPARE(window.form.savedDivisions().browseList().size(), 2);
        QTest::mouseClick(window.command1(3), Qt::LeftButton);
        QCOMPARE(face(window.board())->text(QAccessible::Description),
                 QStringLiteral("división 2 de 2: 9876 entre 7, 1 cifra equivocada"));
    } else {
        QTest::keyClick(window.board(), Qt::Key_Escape);
        QTest::keyClick(window.board(), Qt::Key_Escape);
    }
    QVERIFY(!window.form.inDivision());

    // Reached by Tab, as during a division: the board after the start button.
    window.command2()->setFocus();
    QTRY_VERIFY(window.command2()->hasFocus());
    QTest::keyClick(window.command2(), Qt::Key_Tab);
    QTRY_VERIFY(window.board()->hasFocus());
    QVERIFY(!focusedCell(window.board()).isEmpty());

    // Up to the problem's row from wherever the cursor stood, then along the division.
    typeOnBoard(window.board(), QStringLiteral("^^^^^^^^^^^^"));
    QStringList read;
    for (const QChar key : QStringLiteral("HvE<<")) {
        typeOnBoard(window.board(), key);
        read << focusedCell(window.board());
    }
    QCOMPARE(read, heard);

    // A digit writes nothing, counts nothing and judges nothing; the cell reads as before.
    const QImage before = window.board()->image();
    const Exercise counted = window.exercise();
    window.sounds.played.clear();
    typeOnBoard(window.board(), QStringLiteral("7"));
    QCOMPARE(window.board()->image(), before);
    QCOMPARE(window.exercise().ErrorCount, counted.ErrorCount);
    QCOMPARE(window.exercise().CellsFilled, counted.CellsFilled);
    QCOMPARE(window.sounds.played, QStringList());
    QVERIFY(checkedDigits(window) != QStringList {QStringLiteral("7")});
    QCOMPARE(focusedCell(window.board()), heard.constLast());
    QVERIFY(!window.form.inDivision());
}

void TestScreenReader::entryBoxIsReadWithItsWholeNumber_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("number");
    QTest::newRow("the dividend box, four digits") << "Text1"
                                                   << "4218";
    QTest::newRow("the divisor box, one digit") << "Text2"
                                                << "6";
    QTest::newRow("the dividend box, eight digits") << "Text1"
                                                    << "98765432";
}

void TestScreenReader::entryBoxIsReadWithItsWholeNumber()
{
    QFETCH(QString, box);
    QFETCH(QString, number);
    MainWindow window;
    QVERIFY(QTest::qWaitForWindowActive(&window.form));
    auto *entry = window.control<QLineEdit>(box);
    QVERIFY(entry);
    entry->setText(number);
    // Reached by Tab, the box selects its number.
    entry->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(entry->hasFocus());
    QAccessibleInterface *read = face(entry);
    QCOMPARE(read->role(), QAccessible::EditableText);
    QCOMPARE(read->text(QAccessible::Value), number);
    QAccessibleTextInterface *text = read->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), number.size());
    QCOMPARE(text->selectionCount(), 1);
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(text->text(start, end), number);
    // A screen reader reads a line by its attribute runs, joined as Orca joins them: from each
    // run's start to the last run's end. The runs hold the whole number.
    int runsStart = -1;
    int runsEnd = -1;
    for (int offset = 0; offset < text->characterCount();) {
        int runStart = 0;
        int runEnd = 0;
        text->attributes(offset, &runStart, &runEnd);
        if (runsStart < 0)
            runsStart = std::max(runStart, offset);
        runsEnd = runEnd;
        offset = std::max(runEnd, offset + 1);
    }
    QCOMPARE(text->text(runsStart, runsEnd), number);
}

QTEST_MAIN(TestScreenReader)
#include "tst_screenreader.moc"
