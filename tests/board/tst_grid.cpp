// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardfixture.h"

#include <QTest>

using namespace repartix;
using namespace repartix::test;

namespace {

// 18 columns by 9 rows: the top edge and the rows' top lines from pixel 0, the lines between
// columns; no line along the left, right or bottom edge.
const QString RuledBoard = picture(R"(
+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-
 .|.|.|.|.|.|.|.|.|.|.|.|.|.|.|.|.|.
+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-
 .|.|.|.|.|.|.|.|.|.|.|.|.|.|.|.|.|.
+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-
 .|.|.|.|.|.|.|.|.|.|.|.|.|.|.|.|.|.
+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-
 .|.|.|.|.|.|.|.|.|.|.|.|.|.|.|.|.|.
+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-
 .|.|.|.|.|.|.|.|.|.|.|.|.|.|.|.|.|.
+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-
 .|.|.|.|.|.|.|.|.|.|.|.|.|.|.|.|.|.
+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-
 .|.|.|.|.|.|.|.|.|.|.|.|.|.|.|.|.|.
+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-
 .|.|.|.|.|.|.|.|.|.|.|.|.|.|.|.|.|.
+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-+-
 .|.|.|.|.|.|.|.|.|.|.|.|.|.|.|.|.|.
)");

// True when cell size, row and column counts and grid height all match; the redrawing test uses it
// to show that DrawGridLines leaves the geometry as SetUpGrid set it.
bool sameGeometry(const GridGeometry &a, const GridGeometry &b)
{
    return a.CellWidth == b.CellWidth && a.CellHeight == b.CellHeight && a.RowCount == b.RowCount
        && a.ColumnCount == b.ColumnCount && a.GridHeight == b.GridHeight;
}

} // namespace

// Checks SetUpGrid and DrawGridLines on a BoardFixture, built at its default size unless a test
// passes its own board and frame sizes in twips.
class TestGrid : public QObject
{
    Q_OBJECT

private slots:
    // No window may outlive its test.
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }
    void setUpGridTrimsAndCentresTheBoard()
    {
        // The default fixture trims to 18 columns by 9 rows of 600-twip cells; 10800 twips become
        // 720 pixels, so 15 twips make a pixel and a cell is 40 pixels.
        BoardFixture f;
        f.board.SetUpGrid();
        const GridGeometry &g = f.board.geometry();
        QCOMPARE(g.CellWidth, 600);
        QCOMPARE(g.CellHeight, 600);
        QCOMPARE(g.ColumnCount, 18);
        QCOMPARE(g.RowCount, 9);
        QCOMPARE(g.GridHeight, 5400);
        QCOMPARE(f.Picture1.Width(), 10800);
        QCOMPARE(f.Picture1.Height(), 5400);
        // (11175 - 10800) / 2 = 187 and (6015 - 5400) / 2 = 307 twips.
        QCOMPARE(f.Picture1.geometry(), QRect(12, 20, 720, 360));
        // The backing image matches the control's pixel size; the 187 and 307 twip margins above
        // come to 12 and 20 pixels once divided by 15 with the fraction dropped.
        QCOMPARE(f.Picture1.image().size(), QSize(720, 360));
        // 11175 by 6015 twips of frame divided by 15 give 745 by 401 pixels.
        QCOMPARE(f.frame.size(), QSize(745, 401));
        // Each of these image controls is resized to exactly one cell, 600 twips or 40 pixels a
        // side.
        for (const ImageControl *carrier : {&f.Image2, &f.Image3, &f.Image5, &f.Image7}) {
            QCOMPARE(carrier->Width(), 600);
            QCOMPARE(carrier->Height(), 600);
            QCOMPARE(carrier->size(), QSize(CellPixels, CellPixels));
        }
    }

    void setUpGridRecordsCellCorners()
    {
        BoardFixture f;
        f.board.SetUpGrid();
        const auto &CellX = f.board.CellX();
        const auto &CellY = f.board.CellY();
        // One row and one column past the visible cells are recorded too.
        QCOMPARE(CellX[9][18], 10800);
        QCOMPARE(CellY[9][18], 5400);
        QCOMPARE(CellX[0][19], 0);
        QCOMPARE(CellY[10][0], 0);
        // Inside the recorded range X grows by 600 a column and Y by 600 a row; every other entry
        // of both tables up to TableSize stays zero.
        for (int row = 0; row < TableSize; ++row) {
            for (int column = 0; column < TableSize; ++column) {
                const bool recorded = row <= 9 && column <= 18;
                // Names the failing cell in the message, since one loop checks every entry.
                const QByteArray where
                    = QByteArray::number(row) + ", " + QByteArray::number(column);
                QVERIFY2(CellX[row][column] == (recorded ? 600 * column : 0), where);
                QVERIFY2(CellY[row][column] == (recorded ? 600 * row : 0), where);
            }
        }
    }

    void setUpGridRulesTheBoard()
    {
        BoardFixture f;
        f.board.SetUpGrid();
        // The whole image sketched as text must equal RuledBoard, so a line moved by a pixel or
        // drawn along the left, right or bottom edge fails here.
        QCOMPARE(sketch(f.Picture1.image()), RuledBoard);
    }

    void otherDesignedSizes_data()
    {
        QTest::addColumn<QSize>("board");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QPoint>("place"); // pixels in the frame
        // 10215 / 600 keeps 17 columns and 5655 / 600 keeps 9 rows; 10575 less 10200 leaves 375
        // twips, halved to 187 or 12 pixels, and 6015 less 5400 gives 307 twips or 20 pixels.
        QTest::newRow("a column narrower: 375 twips to spare, halved down")
            << QSize(10215, 5655) << QSize(10575, 6015) << 17 << 9 << QPoint(12, 20);
        QTest::newRow("exactly whole cells")
            << QSize(1200, 600) << QSize(1800, 1200) << 2 << 1 << QPoint(20, 20);
        // 13500 / 600 gives 22 columns; the margins are (13800 - 13200) / 2 = 300 twips or 20
        // pixels across and (1500 - 1200) / 2 = 150 twips or 10 pixels down.
        QTest::newRow("more columns than the tables hold")
            << QSize(13500, 1300) << QSize(13800, 1500) << 22 << 2 << QPoint(20, 10);
    }

    void otherDesignedSizes()
    {
        QFETCH(QSize, board);
        QFETCH(QSize, frame);
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(QPoint, place);
        BoardFixture f(board.width(), board.height(), frame.width(), frame.height());
        f.board.SetUpGrid();
        QCOMPARE(int(f.board.geometry().ColumnCount), columns);
        QCOMPARE(f.board.geometry().RowCount, rows);
        // The picture sits at the margins and is sized to whole cells of CellPixels each.
        QCOMPARE(f.Picture1.geometry(), QRect(place, QSize(columns, rows) * CellPixels));
        // Corners are recorded only up to column TableSize - 1, so with more columns than that the
        // last recorded corner is checked instead of the one past the last column.
        const int lastColumn = std::min(columns, TableSize - 1);
        QCOMPARE(f.board.CellX()[rows][lastColumn], 600 * lastColumn);
        QCOMPARE(f.board.CellY()[rows][lastColumn], 600 * rows);
        // Only the last cell is sketched: its top and left lines must be drawn whatever the
        // board's size.
        QCOMPARE(sketch(f.Picture1.image(), rows - 1, rows - 1, columns - 1, columns - 1),
                 picture(R"(
+-
|.
)"));
    }

    void drawGridLinesTwiceChangesNothing()
    {
        BoardFixture f;
        f.board.SetUpGrid();
        f.board.ClearBoard();
        const QImage image = f.Picture1.image();
        const GridGeometry geometry = f.board.geometry();
        // A copy rather than a reference, so the comparison below catches any change DrawGridLines
        // makes to the table.
        const auto cellX = f.board.CellX();
        const QRect place = f.Picture1.geometry();
        // Drawing over a board already ruled by ClearBoard must leave image, geometry, corners and
        // placement unchanged, however many times it runs.
        f.board.DrawGridLines();
        f.board.DrawGridLines();
        QCOMPARE(f.Picture1.image(), image);
        QVERIFY(sameGeometry(f.board.geometry(), geometry));
        QVERIFY(f.board.CellX() == cellX);
        QCOMPARE(f.Picture1.geometry(), place);
    }

    void drawGridLinesRulesOverWipedLines()
    {
        BoardFixture f;
        f.board.SetUpGrid();
        // Lines wiped by a picture copied over them, as a browsed division does.
        QImage white(40, 40, QImage::Format_RGB32);
        white.fill(White);
        // Even columns 0 to 16 with row column % 9 wipe nine cells, rows 0, 2, 4, 6 and 8 and then
        // 1, 3, 5 and 7 for columns 10 to 16; the coordinates are twips, 600 a cell.
        for (int column = 0; column < 18; column += 2)
            f.Picture1.PaintPicture(white, column * 600, column % 9 * 600, 600, 600,
                                    RasterOp::SrcCopy);
        // Confirms the wipe really removed lines, so the final comparison proves that
        // DrawGridLines drew them again.
        QVERIFY(sketch(f.Picture1.image()) != RuledBoard);
        f.board.DrawGridLines();
        QCOMPARE(sketch(f.Picture1.image()), RuledBoard);
    }
};

// QTEST_MAIN builds an application object, which the widgets in BoardFixture need.
QTEST_MAIN(TestGrid)
#include "tst_grid.moc"
