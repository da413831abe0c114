// SPDX-License-Identifier: GPL-3.0-or-later
// The real main window writing divisions in each school's method: by mouse and by keyboard, a
// board as tall as the division needs, the rules under the written products, both ways at a
// quotient 0, help along the method's order, a problem too tall for the screen refused, random
// problems that fit, the cells' jobs for a screen reader and a left division's solution around
// what the child wrote; the English layout's and the casita's statement under the quotient.
#include "core/problemrules.h"
#include "tests/support/mainwindow.h"

#include <QAccessible>
#include <QtTest>
#include <random>

using namespace repartix;
using namespace repartix::test;

Q_DECLARE_METATYPE(repartix::DivisionMethod)
Q_DECLARE_METATYPE(repartix::BoardRule)

class TestMethods : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }
    void wholeDivisionInEachMethod_data();
    void wholeDivisionInEachMethod();
    void bothWaysAtAQuotientZero_data();
    void bothWaysAtAQuotientZero();
    void helpLeadsTheSchoolsWay();
    void tooTallAProblemIsRefusedWithItsReason();
    void randomProblemsFitTheBoard();
    void cellsSayTheirJob_data();
    void cellsSayTheirJob();
    void leftDivisionKeepsWhatTheChildWrote();
    void englishStatementAndBracket();
    void casitaLeftShowsOnlyTheRemaindersInGrey();
};

namespace {

constexpr int CellPixels = 40;

QString problemOf(const MainWindow &window)
{
    return window.text1()->text() + QStringLiteral(" : ") + window.text2()->text();
}

// Moves the keyboard cursor from where it stands to the cell with the arrow keys and types the
// digit there.
void writeWithKeys(QWidget *board, QPoint &cursor, BoardCell cell, int digit)
{
    for (; cursor.y() < cell.Row; cursor.ry()++)
        QTest::keyClick(board, Qt::Key_Down);
    for (; cursor.y() > cell.Row; cursor.ry()--)
        QTest::keyClick(board, Qt::Key_Up);
    for (; cursor.x() < cell.Column; cursor.rx()++)
        QTest::keyClick(board, Qt::Key_Right);
    for (; cursor.x() > cell.Column; cursor.rx()--)
        QTest::keyClick(board, Qt::Key_Left);
    QTest::keyClick(board, Qt::Key(Qt::Key_0 + digit));
}

// The whole division from the keyboard, in the method's writing order.
void solveWithKeys(const MainWindow &window)
{
    // Every exercise puts the cursor on its first quotient digit.
    const BoardCell first = window.form.divisionGuide().writingOrder().front();
    QPoint cursor(first.Column, first.Row);
    for (int left = TableSize * TableSize; left > 0 && window.form.inDivision(); --left) {
        const DivisionGuide &guide = window.form.divisionGuide();
        const std::optional<BoardCell> next = guide.nextCell(window.exercise().CellFilled);
        if (!next)
            break;
        writeWithKeys(window.board(), cursor, *next, guide.expected(next->Row, next->Column));
    }
}

// Every expected cell from the bottom row up to the top one, over the statement row wherever it
// stands: at a quotient 0 the row written again below comes first, so the division takes the way
// the board holds (the design's).
void solveFromTheBottom(const MainWindow &window)
{
    std::vector<BoardCell> cells;
    for (int row = TableSize - 1; row >= 0; --row)
        for (int column = 0; column < TableSize; ++column)
            if (row != window.exercise().StatementRow
                && window.exercise().ExpectedDigit[row][column] != NoDigit)
                cells.push_back({row, column});
    for (const BoardCell cell : cells) {
        window.pick(window.exercise().ExpectedDigit[cell.Row][cell.Column]);
        window.press(cell.Row, cell.Column);
    }
}

bool isDark(QRgb pixel)
{
    return qGray(pixel) < 96;
}

QString cellName(QWidget *board, int row, int column)
{
    QAccessibleInterface *cell
        = QAccessible::queryAccessibleInterface(board)->tableInterface()->cellAt(row, column);
    return cell ? cell->text(QAccessible::Name) : QStringLiteral("no cell");
}

} // namespace

void TestMethods::wholeDivisionInEachMethod_data()
{
    QTest::addColumn<DivisionMethod>("method");
    QTest::addColumn<QString>("dividend");
    QTest::addColumn<QString>("divisor");
    QTest::addColumn<bool>("byKeyboard");
    QTest::addColumn<int>("rows");
    // The written products: under each, a rule once the product is written.
    QTest::addColumn<QList<BoardRule>>("rules");

    const auto Abbreviated = DivisionMethod::Abbreviated;
    const auto Subtractions = DivisionMethod::Subtractions;
    const auto English = DivisionMethod::English;
    const auto Casita = DivisionMethod::Casita;
    // clang-format off
    QTest::newRow("845 : 13 abbreviated, by mouse") << Abbreviated << "845" << "13" << false << 9 << QList<BoardRule> {};
    QTest::newRow("845 : 13 abbreviated, by keyboard") << Abbreviated << "845" << "13" << true << 9 << QList<BoardRule> {};
    QTest::newRow("845 : 13 with subtractions, by mouse") << Subtractions << "845" << "13" << false << 9
        << QList<BoardRule> {{1, 0, 1}, {3, 1, 2}};
    QTest::newRow("845 : 13 with subtractions, by keyboard") << Subtractions << "845" << "13" << true << 9
        << QList<BoardRule> {{1, 0, 1}, {3, 1, 2}};
    QTest::newRow("9876543 : 7 with subtractions takes 13 rows, by mouse") << Subtractions << "9876543" << "7" << false << 13
        << QList<BoardRule> {{1, 0, 0}, {3, 0, 1}, {5, 2, 2}, {7, 3, 4}, {9, 4, 5}, {11, 5, 6}};
    QTest::newRow("9876543 : 7 with subtractions takes 13 rows, by keyboard") << Subtractions << "9876543" << "7" << true << 13
        << QList<BoardRule> {{1, 0, 0}, {3, 0, 1}, {5, 2, 2}, {7, 3, 4}, {9, 4, 5}, {11, 5, 6}};
    QTest::newRow("845 : 13 in the English layout, by keyboard") << English << "845" << "13" << true << 9
        << QList<BoardRule> {{2, 2, 3}, {4, 3, 4}};
    QTest::newRow("98765 : 4 in the English layout takes 12 rows, by keyboard") << English << "98765" << "4" << true << 12
        << QList<BoardRule> {{2, 1, 1}, {4, 1, 2}, {6, 2, 3}, {8, 3, 4}, {10, 5, 5}};
    QTest::newRow("9876543 : 7 abbreviated keeps 9 rows") << Abbreviated << "9876543" << "7" << true << 9 << QList<BoardRule> {};
    QTest::newRow("845 : 13 in the casita, by mouse") << Casita << "845" << "13" << false << 9 << QList<BoardRule> {};
    QTest::newRow("7003 : 7 in the casita, three zeros, by keyboard") << Casita << "7003" << "7" << true << 9 << QList<BoardRule> {};
    QTest::newRow("99999999 : 9 in the casita takes 10 rows, by keyboard") << Casita << "99999999" << "9" << true << 10 << QList<BoardRule> {};
    // clang-format on
}

void TestMethods::wholeDivisionInEachMethod()
{
    QFETCH(DivisionMethod, method);
    QFETCH(QString, dividend);
    QFETCH(QString, divisor);
    QFETCH(bool, byKeyboard);
    QFETCH(int, rows);
    QFETCH(QList<BoardRule>, rules);

    MainWindow window;
    window.form.setDivisionMethod(method);
    window.start(dividend, divisor);
    QCOMPARE(problemOf(window), dividend + QStringLiteral(" : ") + divisor);

    // The board shows every row the division needs, the palette under it, the window whole on a
    // 1366 x 768 screen with a panel and a title bar.
    QCOMPARE(window.form.gridGeometry().RowCount, rows);
    QCOMPARE(window.board()->height(), rows * CellPixels);
    const QRect frame = window.control<QWidget>(QStringLiteral("Picture2"))->geometry();
    QVERIFY(window.board()->mapTo(&window.form, QPoint(0, window.board()->height())).y()
            <= frame.bottom());
    QCOMPARE(window.palette(0)->y(), 456 + (rows - AbbreviatedRows) * CellPixels);
    QVERIFY(window.palette(0)->geometry().bottom() < window.form.height());
    QVERIFY2(window.form.height() <= 768 - 40 - 30,
             qPrintable(QString::number(window.form.height())));
    QCOMPARE(QAccessible::queryAccessibleInterface(window.board())->tableInterface()->rowCount(),
             rows);

    // The rules stay off the board until their product is written.
    const auto ruled = [&window](const BoardRule &rule) {
        const int y = (rule.Row + 1) * CellPixels;
        for (int column = rule.FirstColumn; column <= rule.LastColumn; ++column) {
            const int x = column * CellPixels + CellPixels / 2;
            if (!isDark(window.board()->image().pixel(x, y - 1))
                || !isDark(window.board()->image().pixel(x, y + 1)))
                return false;
        }
        return true;
    };
    for (const BoardRule &rule : rules)
        QVERIFY(!ruled(rule));

    if (byKeyboard)
        solveWithKeys(window);
    else
        window.solve();

    QCOMPARE(window.resultsShown, std::vector<std::int16_t> {0});
    QCOMPARE(int(window.exercise().ErrorCount), 0);
    QCOMPARE(int(window.exercise().CellsFilled), window.exercise().CellsToFill);
    for (const BoardRule &rule : rules)
        QVERIFY2(ruled(rule), qPrintable(QStringLiteral("rule under row %1").arg(rule.Row)));
    // The picture saved is the board's, rules included, every row of it.
    QVERIFY(window.waitUntilSaved());
    // The record names the method the division was written in (column "metodo").
    QFile record(window.dataHome->recordFile());
    QVERIFY(record.open(QIODevice::ReadOnly));
    const std::string_view name = MethodName(method);
    QCOMPARE(record.readAll().split('\n').at(1).split(',').at(19),
             QByteArray(name.data(), qsizetype(name.size())));
    QTRY_COMPARE(window.form.savedDivisions().browseList().size(), 1);
    const QImage saved(window.form.savedDivisions().folder() + QLatin1Char('/')
                       + window.form.savedDivisions().browseList().front());
    QCOMPARE(saved.height(), rows * CellPixels);
    QCOMPARE(saved, window.board()->image().convertToFormat(saved.format()));

    // After a shorter division, the browse button shows this one whole again.
    window.form.setDivisionMethod(DivisionMethod::Abbreviated);
    window.start(QStringLiteral("9"), QStringLiteral("2"));
    window.solve();
    QTRY_COMPARE(window.form.savedDivisions().browseList().size(), 2);
    QTest::mouseClick(window.command1(4), Qt::LeftButton); // the last one, wrapping round
    QTest::mouseClick(window.command1(4), Qt::LeftButton);
    QCOMPARE(window.board()->image().copy(0, 0, saved.width(), saved.height()),
             saved.convertToFormat(window.board()->image().format()));
}

void TestMethods::bothWaysAtAQuotientZero_data()
{
    QTest::addColumn<DivisionMethod>("method");
    QTest::addColumn<QString>("dividend");
    QTest::addColumn<QString>("divisor");
    QTest::addColumn<bool>("schoolsWay");

    for (const DivisionMethod method : {DivisionMethod::Abbreviated, DivisionMethod::Casita}) {
        const QString name = QString::fromUtf8(MethodName(method)) + QStringLiteral(": ");
        QTest::newRow(qPrintable(name + "4218 : 6 the school's way, 018 on one row"))
            << method << "4218"
            << "6" << true;
        QTest::newRow(qPrintable(name + "4218 : 6 the design's way, 01 written again"))
            << method << "4218"
            << "6" << false;
        QTest::newRow(qPrintable(name + "9876 : 7 the school's way, the last 06 is the remainder"))
            << method << "9876"
            << "7" << true;
        QTest::newRow(qPrintable(name + "9876 : 7 the design's way, 6 written again"))
            << method << "9876"
            << "7" << false;
    }
}

void TestMethods::bothWaysAtAQuotientZero()
{
    QFETCH(DivisionMethod, method);
    QFETCH(QString, dividend);
    QFETCH(QString, divisor);
    QFETCH(bool, schoolsWay);

    MainWindow window;
    window.form.setDivisionMethod(method);
    window.start(dividend, divisor);
    QCOMPARE(window.exercise().Way, ZeroWay::Open);
    if (schoolsWay)
        window.solve();
    else
        solveFromTheBottom(window);

    QCOMPARE(window.exercise().Way, schoolsWay ? ZeroWay::School : ZeroWay::Design);
    QCOMPARE(window.resultsShown, std::vector<std::int16_t> {0});
    QCOMPARE(int(window.exercise().CellsFilled), window.exercise().CellsToFill);
    QCOMPARE(window.sounds.played.count(QStringLiteral("fallo.wav")), 0);
}

void TestMethods::helpLeadsTheSchoolsWay()
{
    // F1 sends the cursor to the cell the method writes next; the digit typed there is right
    // every time, and the division ends the school's way.
    for (const DivisionMethod method : {DivisionMethod::Abbreviated, DivisionMethod::Casita}) {
        MainWindow window;
        window.form.setDivisionMethod(method);
        window.start(QStringLiteral("4218"), QStringLiteral("6"));
        for (int left = TableSize * TableSize; left > 0 && window.form.inDivision(); --left) {
            const DivisionGuide &guide = window.form.divisionGuide();
            const std::optional<BoardCell> next = guide.nextCell(window.exercise().CellFilled);
            QVERIFY(next);
            QTest::keyClick(window.board(), Qt::Key_F1);
            QTest::keyClick(window.board(),
                            Qt::Key(Qt::Key_0 + guide.expected(next->Row, next->Column)));
        }
        QCOMPARE(window.exercise().Way, ZeroWay::School);
        QCOMPARE(window.resultsShown, std::vector<std::int16_t> {0});
    }
}

void TestMethods::tooTallAProblemIsRefusedWithItsReason()
{
    // 98765432 : 7 = 14109347 has seven quotient digits that are not 0: 15 rows with written
    // subtractions. The abbreviated method writes it on its 9 rows.
    MainWindow window;
    window.form.setDivisionMethod(DivisionMethod::Subtractions);
    window.start(QStringLiteral("98765432"), QStringLiteral("7"));
    QVERIFY(problemOf(window) != QStringLiteral("98765432 : 7"));
    QVERIFY(window.form.gridGeometry().RowCount <= MaxBoardRows);
    const QString note = window.board()->overlayNote().text;
    QVERIFY2(note.contains(QStringLiteral("Con las restas escritas, esta división no cabe")),
             qPrintable(note));
    QVERIFY2(note.contains(problemOf(window).section(QLatin1Char(' '), 0, 0)), qPrintable(note));

    MainWindow abbreviated;
    abbreviated.start(QStringLiteral("98765432"), QStringLiteral("7"));
    QCOMPARE(problemOf(abbreviated), QStringLiteral("98765432 : 7"));
    QVERIFY(abbreviated.board()->overlayNote().text.isEmpty());
}

void TestMethods::randomProblemsFitTheBoard()
{
    // Eight-digit dividends and one-digit divisors: most such problems need more than 13 rows
    // with written subtractions. Every problem the buttons draw starts as drawn.
    MainWindow window;
    window.form.setDivisionMethod(DivisionMethod::Subtractions);
    std::mt19937 generator(29);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    window.form.setRandomDraw([&] { return uniform(generator); });
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(window.command1(1), Qt::LeftButton); // 8 digits
    QCOMPARE(window.text1()->text().size(), 8);
    for (int i = 0; i < 40; ++i) {
        QTest::mouseClick(window.command1(i % 4 == 3 ? 1 : 0), Qt::LeftButton);
        if (window.text1()->text().size() < 8)
            continue; // the dividend button wrapped round to 5 digits
        const std::string dividend = window.text1()->text().toStdString();
        const std::string divisor = window.text2()->text().toStdString();
        QVERIFY2(CheckProblem(dividend, divisor, DivisionMethod::Subtractions),
                 qPrintable(problemOf(window)));
    }
    const QString drawn = problemOf(window);
    QTest::mouseClick(window.command2(), Qt::LeftButton);
    QCOMPARE(problemOf(window), drawn);
}

void TestMethods::cellsSayTheirJob_data()
{
    QTest::addColumn<DivisionMethod>("method");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("name");

    const auto Abbreviated = DivisionMethod::Abbreviated;
    const auto Subtractions = DivisionMethod::Subtractions;
    const auto English = DivisionMethod::English;
    const auto Casita = DivisionMethod::Casita;
    // 845 : 13 = 65, remainder 0.
    // clang-format off
    QTest::newRow("a quotient digit") << Subtractions << 1 << 11 << "vacía, cociente";
    QTest::newRow("a product digit") << Subtractions << 1 << 0 << "vacía, producto";
    QTest::newRow("a written difference") << Subtractions << 2 << 1 << "vacía, resta";
    QTest::newRow("an optional leading zero of a difference") << Subtractions << 2 << 0 << "vacía, resta";
    QTest::newRow("a digit brought down") << Subtractions << 2 << 2 << "vacía, cifra bajada";
    QTest::newRow("the remainder") << Subtractions << 4 << 2 << "vacía, resto";
    QTest::newRow("a cell that takes no digit") << Subtractions << 5 << 2 << "vacía";
    QTest::newRow("a remainder written by the abbreviated method") << Abbreviated << 1 << 1 << "vacía, resto";
    QTest::newRow("a digit brought down by the abbreviated method") << Abbreviated << 1 << 2 << "vacía, cifra bajada";
    QTest::newRow("no product in the abbreviated method") << Abbreviated << 3 << 0 << "vacía";
    QTest::newRow("a statement digit: the dividend's first") << Subtractions << 0 << 0 << "8, dividendo";
    QTest::newRow("a statement digit: the divisor's last") << Subtractions << 0 << 11 << "3, divisor";
    QTest::newRow("English: a quotient digit above the dividend") << English << 0 << 3 << "vacía, cociente";
    QTest::newRow("English: the divisor's first digit, left of the bracket") << English << 1 << 0 << "1, divisor";
    QTest::newRow("English: the dividend's last digit") << English << 1 << 4 << "5, dividendo";
    QTest::newRow("English: right of the dividend") << English << 1 << 5 << "vacía";
    QTest::newRow("English: a product digit") << English << 2 << 2 << "vacía, producto";
    QTest::newRow("English: a written difference") << English << 3 << 3 << "vacía, resta";
    QTest::newRow("English: a digit brought down") << English << 3 << 4 << "vacía, cifra bajada";
    QTest::newRow("English: the remainder") << English << 5 << 4 << "vacía, resto";
    QTest::newRow("casita: a quotient digit above the dividend") << Casita << 0 << 4 << "vacía, cociente";
    QTest::newRow("casita: the divisor's last digit, left of the bracket") << Casita << 1 << 1 << "3, divisor";
    QTest::newRow("casita: the dividend's first digit") << Casita << 1 << 2 << "8, dividendo";
    QTest::newRow("casita: the leading zero of a remainder") << Casita << 2 << 2 << "vacía, resto";
    QTest::newRow("casita: a digit brought down") << Casita << 2 << 4 << "vacía, cifra bajada";
    QTest::newRow("casita: the remainder") << Casita << 3 << 3 << "vacía, resto";
    QTest::newRow("casita: under the divisor") << Casita << 2 << 1 << "vacía";
    QTest::newRow("casita: no product under the remainder") << Casita << 4 << 3 << "vacía";
    // clang-format on
}

void TestMethods::cellsSayTheirJob()
{
    QFETCH(DivisionMethod, method);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, name);

    MainWindow window;
    window.form.setDivisionMethod(method);
    window.start(QStringLiteral("845"), QStringLiteral("13"));
    QCOMPARE(cellName(window.board(), row, column), name);
}

void TestMethods::leftDivisionKeepsWhatTheChildWrote()
{
    // 845 : 13 with subtractions: the 6 right, a wrong 4 where the 5 goes, a wrong 9 where the
    // product's 7 goes, then the division left: the wrong digits move aside for the right ones.
    MainWindow window;
    window.form.setDivisionMethod(DivisionMethod::Subtractions);
    window.start(QStringLiteral("845"), QStringLiteral("13"));
    window.pick(6);
    window.press(1, 10);
    window.pick(4);
    window.press(1, 11);
    window.pick(9);
    window.press(1, 0);
    // Inside the cells: the rules drawn once the solution is shown run along their edges.
    const auto inside = [&window](int row, int column) {
        return window.boardCell(row, column).copy(3, 3, CellPixels - 6, CellPixels - 6);
    };
    // A wrong digit moved aside for the right one: its red ink only in the cell's top left
    // corner.
    const auto movedAside = [&window](int row, int column) {
        const QImage cell = window.boardCell(row, column);
        int corner = 0;
        int elsewhere = 0;
        for (int y = 1; y < cell.height(); ++y) {
            for (int x = 1; x < cell.width(); ++x) {
                const QColor c = cell.pixelColor(x, y);
                if (c.red() > 150 && c.green() < 120 && c.blue() < 120)
                    ++(x < cell.width() * 2 / 5 && y < cell.height() * 2 / 5 ? corner : elsewhere);
            }
        }
        return corner > 3 && elsewhere == 0;
    };
    QVERIFY(!movedAside(1, 11));
    QVERIFY(!movedAside(1, 0));
    const QImage blank = inside(1, 1);
    const QImage optionalZero = inside(2, 0);

    QTest::keyClick(window.board(), Qt::Key_Escape);
    QTest::keyClick(window.board(), Qt::Key_Escape);
    QVERIFY(!window.form.inDivision());

    QVERIFY(movedAside(1, 11));
    QVERIFY(movedAside(1, 0));
    QVERIFY(inside(1, 1) != blank); // the product's 8, in the solution's grey
    QCOMPARE(inside(2, 0), optionalZero); // an optional zero is not part of it
    for (const BoardCell cell :
         {BoardCell {2, 1}, BoardCell {2, 2}, BoardCell {3, 1}, BoardCell {3, 2}, BoardCell {4, 2}})
        QVERIFY(inside(cell.Row, cell.Column) != blank);
    // Every product's rule, as on a division finished.
    QVERIFY(isDark(window.board()->image().pixel(20, 2 * CellPixels + 1)));
    QVERIFY(isDark(window.board()->image().pixel(60, 4 * CellPixels + 1)));
}

void TestMethods::englishStatementAndBracket()
{
    // 845 : 13 as English-speaking schools write it: "13" then "845" on row 1, the bracket's
    // stroke between them and its bar over the dividend, the quotient row above left blank.
    MainWindow window;
    window.form.setDivisionMethod(DivisionMethod::English);
    window.start(QStringLiteral("845"), QStringLiteral("13"));
    const QImage board = window.board()->image();
    const auto inked = [&board](int row, int column) {
        for (int y = 5; y < CellPixels - 5; ++y)
            for (int x = 5; x < CellPixels - 5; ++x)
                if (isDark(board.pixel(column * CellPixels + x, row * CellPixels + y)))
                    return true;
        return false;
    };
    for (int column = 0; column < 5; ++column) {
        QVERIFY2(inked(1, column), qPrintable(QStringLiteral("statement column %1").arg(column)));
        QVERIFY2(!inked(0, column), qPrintable(QStringLiteral("quotient column %1").arg(column)));
    }
    QVERIFY(!inked(0, DivisorColumn));
    const QRgb blue = qRgb(0, 0, 192);
    QCOMPARE(board.pixel(2 * CellPixels, CellPixels + CellPixels / 2), blue); // the stroke
    QCOMPARE(board.pixel(3 * CellPixels + CellPixels / 2, CellPixels), blue); // the bar
    QVERIFY(board.pixel(2 * CellPixels, CellPixels / 2) != blue); // nothing beside the quotient
    QVERIFY(board.pixel(DivisorColumn * CellPixels, CellPixels / 2) != blue);

    // A press on the statement writes nothing; the first quotient digit stands above the 4.
    window.pick(6);
    window.press(1, 3);
    QCOMPARE(int(window.exercise().ErrorCount), 0);
    window.press(0, 3);
    QCOMPARE(int(window.exercise().CellsFilled), 1);
}

void TestMethods::casitaLeftShowsOnlyTheRemaindersInGrey()
{
    // 845 : 13 in the casita: the English statement and bracket, the 6 written above the 4, then
    // the division left: the grey solution fills the quotient's 5 and the rows 065 and 00, and
    // draws no rule, there being no product.
    MainWindow window;
    window.form.setDivisionMethod(DivisionMethod::Casita);
    window.start(QStringLiteral("845"), QStringLiteral("13"));
    const QRgb blue = qRgb(0, 0, 192);
    QCOMPARE(window.board()->image().pixel(2 * CellPixels, CellPixels + CellPixels / 2), blue);
    QCOMPARE(window.board()->image().pixel(3 * CellPixels + CellPixels / 2, CellPixels), blue);
    window.pick(6);
    window.press(0, 3);
    QCOMPARE(int(window.exercise().CellsFilled), 1);
    const auto inside = [&window](int row, int column) {
        return window.boardCell(row, column).copy(3, 3, CellPixels - 6, CellPixels - 6);
    };
    const QImage blank = inside(5, 5);
    const QImage before = window.board()->image();

    QTest::keyClick(window.board(), Qt::Key_Escape);
    QTest::keyClick(window.board(), Qt::Key_Escape);
    QVERIFY(!window.form.inDivision());

    for (const BoardCell cell : {BoardCell {0, 4}, BoardCell {2, 2}, BoardCell {2, 3},
                                 BoardCell {2, 4}, BoardCell {3, 3}, BoardCell {3, 4}})
        QVERIFY2(inside(cell.Row, cell.Column) != blank,
                 qPrintable(QStringLiteral("(%1,%2)").arg(cell.Row).arg(cell.Column)));
    for (const BoardCell cell :
         {BoardCell {0, 2}, BoardCell {2, 1}, BoardCell {3, 2}, BoardCell {4, 3}, BoardCell {4, 4}})
        QVERIFY2(inside(cell.Row, cell.Column) == blank,
                 qPrintable(QStringLiteral("(%1,%2)").arg(cell.Row).arg(cell.Column)));
    // No rule under any row of the solution: the cells' bottom edges as before.
    for (int row = 2; row <= 3; ++row)
        for (int column = 2; column <= 4; ++column)
            QCOMPARE(window.board()->image().pixel(column * CellPixels + CellPixels / 2,
                                                   (row + 1) * CellPixels),
                     before.pixel(column * CellPixels + CellPixels / 2, (row + 1) * CellPixels));
}

QTEST_MAIN(TestMethods)
#include "tst_methods.moc"
