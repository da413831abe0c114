// SPDX-License-Identifier: GPL-3.0-or-later
// The division bracket on the board: drawn with the grid, whole after any painting next to it,
// and part of the saved picture.
#include "boardfixture.h"
#include "core/layout.h"
#include "platform/storage/pictures.h"

#include <QTemporaryDir>
#include <QTest>
#include <functional>

using namespace repartix;
using namespace repartix::test;

namespace {

// The cleared 720 x 360 board, pixel by pixel: the 9 row lines from pixel 0, the 17 column
// lines, the bracket over them, white elsewhere.
QImage clearedBoard()
{
    QImage expected(720, 360, QImage::Format_RGB32);
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const bool line = y % CellPixels == 0 || (x % CellPixels == 0 && x > 0);
            expected.setPixel(x, y, inBracket({x, y}) ? test::BracketBlue : line ? Black : White);
        }
    }
    return expected;
}

// The first pixel that differs, for a readable failure; empty when the images are equal.
QByteArray firstDifference(const QImage &actual, const QImage &expected)
{
    if (actual.size() != expected.size())
        return "sizes differ";
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return QByteArray("pixel ") + QByteArray::number(x) + ", " + QByteArray::number(y)
                    + ": " + QByteArray::number(actual.pixel(x, y), 16) + " instead of "
                    + QByteArray::number(expected.pixel(x, y), 16);
        }
    }
    return {};
}

QImage solidPicture(QRgb colour)
{
    QImage picture(120, 120, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// The cells whose painting reaches the bracket: rows 0 and 1 from column 9 to the right edge.
QList<QPoint> cellsNextToTheBracket()
{
    QList<QPoint> cells; // (column, row)
    for (int row = 0; row <= 1; ++row) {
        for (int column = 9; column < 18; ++column)
            cells.append({column, row});
    }
    return cells;
}

using Painting = std::function<void(BoardFixture &, int row, int column)>;

} // namespace

class TestBracket : public QObject
{
    Q_OBJECT

private slots:
    void bracketOverTheRuledBoard_data()
    {
        QTest::addColumn<Painting>("after");
        QTest::newRow("set up") << Painting {};
        QTest::newRow("cleared over digits and a browsed picture")
            << Painting([](BoardFixture &f, int, int) {
                   f.Picture1.setPicture(solidPicture(0xff336699));
                   f.board.PaintStatementDigit(4, 1, 10);
                   f.board.ClearBoard();
               });
        QTest::newRow("ruled again over blanked cells") << Painting([](BoardFixture &f, int, int) {
            for (const QPoint cell : cellsNextToTheBracket())
                f.board.PaintBlankCell(cell.y(), cell.x());
            f.board.DrawGridLines();
        });
        QTest::newRow("empty statement texts drawn") << Painting([](BoardFixture &f, int, int) {
            f.board.DrawDividend({});
            f.board.DrawDivisor({});
        });
    }

    void bracketOverTheRuledBoard()
    {
        // Pixel for pixel: the bracket where it belongs and the grid unchanged everywhere else.
        QFETCH(Painting, after);
        BoardFixture f;
        f.board.SetUpGrid();
        if (after)
            after(f, 0, 0);
        const QByteArray difference = firstDifference(f.Picture1.image(), clearedBoard());
        QVERIFY2(difference.isEmpty(), difference.constData());
    }

    void bracketStaysWholeWhileNeighboursArePainted_data()
    {
        QTest::addColumn<Painting>("paint");
        // Rows 0 and 1, columns 7..17, once all are painted. Painting keeps every grid line;
        // where one runs under the bracket the sketch leaves it to bracketWhole.
        QTest::addColumn<QString>("rows");
        QTest::newRow("blank cells") << Painting([](BoardFixture &f, int row, int column) {
            f.board.PaintBlankCell(row, column);
        }) << picture(R"(
+-+-+-+-+-+-+-+-+-+-+-
|.|.|.|.|.|.|.|.|.|.|.
+-+-+-+-+-+-+-+-+-+-+-
|.|.|.|.|.|.|.|.|.|.|.
)");
        QTest::newRow("digits written: blank, then the digit")
            << Painting([](BoardFixture &f, int row, int column) {
                   f.board.PaintBlankCell(row, column);
                   f.board.PaintDigit(f.Image8[column % 10], f.Image5, row, column);
               })
            << picture(R"(
+-+-+-+-+-+-+-+-+-+-+-
|.|.|9|0|1|2|3|4|5|6|7
+-+-+-+-+-+-+-+-+-+-+-
|.|.|9|0|1|2|3|4|5|6|7
)");
        QTest::newRow("statement digits") << Painting([](BoardFixture &f, int row, int column) {
            f.board.PaintStatementDigit(8, row, column);
        }) << picture(R"(
+-+-+-+-+-+-+-+-+-+-+-
|.|.|8|8|8|8|8|8|8|8|8
+-+-+-+-+-+-+-+-+-+-+-
|.|.|8|8|8|8|8|8|8|8|8
)");
        QTest::newRow("pictures dark all over, ANDed onto the ruled cells")
            << Painting([](BoardFixture &f, int row, int column) {
                   f.board.PaintDigit(solidPicture(Black), f.Image2, row, column);
               })
            << picture(R"(
+-+-+-+-+-+-+-+-+-+-+-
|.|.|#|#|#|#|#|#|#|#|#
+-+-+-+-+-+-+-+-+-+-+-
|.|.|#|#|#|#|#|#|#|#|#
)");
    }

    void bracketStaysWholeWhileNeighboursArePainted()
    {
        QFETCH(Painting, paint);
        QFETCH(QString, rows);
        BoardFixture f;
        f.board.SetUpGrid();
        f.board.ClearBoard();
        for (const QPoint cell : cellsNextToTheBracket()) {
            paint(f, cell.y(), cell.x());
            const QByteArray where
                = QByteArray::number(cell.y()) + ", " + QByteArray::number(cell.x());
            QVERIFY2(bracketWhole(f.Picture1.image()), where);
        }
        QCOMPARE(sketch(f.Picture1.image(), 0, 1, 7, 17), rows);
        // Row 2 and the cells left of column 9 are as ruled.
        QCOMPARE(sketch(f.Picture1.image(), 2, 2, 0, 17), picture(R"(
+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-
 .|.|.|.|.|.|.|.|.|.|.|.|.|.|.|.|.|.
)"));
    }

    void englishBarSpansTheDividend_data()
    {
        QTest::addColumn<QString>("before"); // a problem started before it, as "dividend:divisor"
        QTest::addColumn<QString>("dividend");
        QTest::addColumn<QString>("divisor");
        QTest::addColumn<bool>("drawn"); // shown whole as a drawn problem is, not started
        // clang-format off
        QTest::newRow("845 : 13 on a fresh board") << "" << "845" << "13" << false;
        QTest::newRow("845 : 13 after a longer dividend") << "98765432:4" << "845" << "13" << false;
        QTest::newRow("a one-digit dividend after a longer divisor") << "9876:123" << "7" << "3" << false;
        QTest::newRow("longer than the one before") << "12:3" << "98765" << "4" << false;
        QTest::newRow("845 : 13 drawn after a longer dividend") << "98765432:4" << "845" << "13" << true;
        // clang-format on
    }

    void englishBarSpansTheDividend()
    {
        // Started as the window starts a division: the place, the cleared board, the numbers;
        // or drawn whole as a random problem is. The bar lies along the top of the statement
        // row over the dividend and no further, whatever was drawn before.
        QFETCH(QString, before);
        QFETCH(QString, dividend);
        QFETCH(QString, divisor);
        QFETCH(bool, drawn);
        BoardFixture f;
        f.board.SetUpGrid();
        const auto start = [&f](const QString &number, const QString &by) {
            f.board.SetStatementPlace(
                StatementPlaceOf(DivisionMethod::English, static_cast<int>(by.size())));
            f.board.ClearBoard();
            f.board.DrawDividend(number);
            f.board.DrawDivisor(by);
        };
        if (!before.isEmpty())
            start(before.section(QLatin1Char(':'), 0, 0), before.section(QLatin1Char(':'), 1));
        if (drawn)
            f.board.DrawStatement(
                dividend, divisor,
                StatementPlaceOf(DivisionMethod::English, static_cast<int>(divisor.size())));
        else
            start(dividend, divisor);
        const QImage board = f.Picture1.image();
        const int from = static_cast<int>(divisor.size()) * CellPixels;
        const int to = from + static_cast<int>(dividend.size()) * CellPixels;
        for (int x = from - 1; x < board.width(); ++x) {
            const bool bar = x <= to + 1; // the pen reaches a pixel past each end
            for (int y = CellPixels - 1; y <= CellPixels + 1; ++y)
                QVERIFY2((board.pixel(x, y) == test::BracketBlue) == bar,
                         qPrintable(QStringLiteral("pixel %1, %2").arg(x).arg(y)));
        }
        // The stroke between divisor and dividend, down the statement row.
        for (int y = CellPixels; y < 2 * CellPixels; ++y)
            QCOMPARE(board.pixel(from, y), test::BracketBlue);
    }

    void savedDivisionShowsTheBracket_data()
    {
        QTest::addColumn<QString>("dividend");
        QTest::addColumn<QString>("divisor");
        QTest::addColumn<QString>("rows"); // rows 0 and 1, columns 7..17
        QTest::newRow("an eight-digit quotient under the bracket") << "98765432"
                                                                   << "1" << picture(R"(
+-+-+-+-+-+-+-+-+-+-+-
|2|.|.|1|.|.|.|.|.|.|.
+-+-+-+-+-+-+-+-+-+-+-
|.|.|.|9|8|7|6|5|4|3|2
)");
        QTest::newRow("a seven-digit divisor behind the bracket") << "99999999"
                                                                  << "9876543" << picture(R"(
+-+-+-+-+-+-+-+-+-+-+-
|9|.|.|9|8|7|6|5|4|3|.
+-+-+-+-+-+-+-+-+-+-+-
|9|.|.|1|0|.|.|.|.|.|.
)");
    }

    void savedDivisionShowsTheBracket()
    {
        // A whole division written as the window writes it, each cell blanked and then given
        // its digit, then saved and read back as the browse buttons read it.
        QFETCH(QString, dividend);
        QFETCH(QString, divisor);
        QFETCH(QString, rows);
        BoardFixture f;
        f.board.SetUpGrid();
        f.board.ClearBoard();
        f.board.DrawDividend(dividend);
        f.board.DrawDivisor(divisor);
        Exercise exercise;
        LayOutDivision(dividend.toStdString(), divisor.toStdString(), exercise);
        for (int row = 1; row < TableSize; ++row) {
            for (int column = 0; column < TableSize; ++column) {
                const int digit = exercise.ExpectedDigit[row][column];
                if (digit == NoDigit)
                    continue;
                f.board.PaintBlankCell(row, column);
                f.board.PaintDigit(f.Image8[digit], f.Image2, row, column);
            }
        }
        QVERIFY(bracketWhole(f.Picture1.image()));

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("1.bmp"));
        QVERIFY(SavePicture(f.Picture1.image(), path));
        const QImage saved = LoadPicture(path).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(saved.size(), QSize(720, 360));
        QVERIFY(bracketWhole(saved));
        QCOMPARE(sketch(saved, 0, 1, 7, 17), rows);
    }
};

QTEST_MAIN(TestBracket)
#include "tst_bracket.moc"
