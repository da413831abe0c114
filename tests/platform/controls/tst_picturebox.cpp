// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing surface, image controls and the twips conversion they share.
#include "platform/controls/imagecontrol.h"
#include "platform/controls/picturebox.h"
#include "platform/controls/twips.h"

#include <QSignalSpy>
#include <QTest>

using namespace repartix;

namespace {

// Opaque white and black as QImage::pixel returns them for RGB32 images; art compares each pixel
// against these exact values, so any other colour or alpha shows as '?'.
constexpr QRgb White = 0xffffffff;
constexpr QRgb Black = 0xff000000;

// A small image as text: '#' the ink (black unless told), '.' white, '?' anything else; one line
// per pixel row.
QString art(const QImage &image, QRgb ink = Black)
{
    // Builds one text line per pixel row, each ended by a newline, so a whole expected picture can
    // be compared at once and a mismatch prints both drawings.
    QString text;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            text += pixel == ink ? u'#' : pixel == White ? u'.' : u'?';
        }
        text += u'\n';
    }
    return text;
}

// Lets an expected picture start on the line after R"(.
QString picture(const char *raw)
{
    // mid(1) drops the newline that follows R"( in the source, so the text starts with the first
    // pixel row and matches art's output, which ends every row, the last one included, with a
    // newline.
    return QString::fromLatin1(raw).mid(1);
}

// Format_RGB32 keeps every pixel opaque, so pixels painted from these images equal White or Black
// exactly.
QImage solid(QSize size, QRgb colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A surface of the given size in pixels, white.
void sizeBox(PictureBox &box, int widthPixels, int heightPixels)
{
    // Sizes are set in twips; at the 15 twips a pixel that twipsToWholePixels shows, a 6 x 4
    // surface is 90 x 60 twips.
    box.setWidth(widthPixels * TwipsPerPixel);
    box.setHeight(heightPixels * TwipsPerPixel);
}

} // namespace

class TestPictureBox : public QObject
{
    Q_OBJECT

private slots:
    // No window may outlive its test.
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }
    // Conversion truncates toward zero: 14 twips is still pixel 0, 29 is pixel 1, 187 / 15 = 12.47
    // gives 12, and 10815 / 15 = 721 exactly.
    void twipsToWholePixels_data()
    {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        QTest::newRow("zero") << 0 << 0;
        QTest::newRow("first twip still pixel 0") << 1 << 0;
        QTest::newRow("a part pixel is dropped") << 14 << 0;
        QTest::newRow("one pixel") << 15 << 1;
        QTest::newRow("just under two pixels") << 29 << 1;
        QTest::newRow("one cell") << 600 << 40;
        QTest::newRow("board left in its frame") << 187 << 12;
        QTest::newRow("board top in its frame") << 307 << 20;
        QTest::newRow("designed board width") << 10815 << 721;
    }

    void twipsToWholePixels()
    {
        QFETCH(int, twips);
        QFETCH(int, pixels);
        QCOMPARE(twipsToPixels(twips), pixels);
    }

    // Every placement below is given in twips and checked in pixels: 11175 / 15 = 745 and 6015 /
    // 15 = 401, while pixelsToTwips goes back without rounding, so 12.5 pixels is 187.5 twips.
    void controlsArePlacedInTwips()
    {
        QWidget frame;
        setGeometryTwips(frame, 0, 0, 11175, 6015);
        QCOMPARE(frame.geometry(), QRect(0, 0, 745, 401));
        QCOMPARE(pixelsToTwips(QPointF(12.5, 3)), QPointF(187.5, 45));

        PictureBox board(&frame);
        board.setWidth(10800);
        board.setHeight(5400);
        board.Move(187, 307);
        // 187 and 307 twips truncate to 12 and 20 pixels, 10800 x 5400 twips is exactly 720 x 360
        // pixels, and the backing image takes the same size as the widget.
        QCOMPARE(board.geometry(), QRect(12, 20, 720, 360));
        QCOMPARE(board.image().size(), QSize(720, 360));

        ImageControl cell(&board);
        cell.setWidth(600);
        cell.setHeight(585);
        cell.Move(1207, 622);
        // A child's place is relative to the board: 1207 / 15 = 80.47 and 622 / 15 = 41.47
        // truncate to 80 and 41, and 585 / 15 = 39 pixels high.
        QCOMPARE(cell.geometry(), QRect(80, 41, 40, 39));
        // A place that is no whole pixel is kept to the twip: the pointer image is moved
        // relative to its own place, and a rounded place would drift by a pixel at every move.
        QCOMPARE(QPoint(cell.Left(), cell.Top()), QPoint(1207, 622));
    }

    // Each row fills a 6 x 6 surface with one colour, then paints a second colour over part of it
    // with the given operation; the expected value must appear only inside that part.
    void rasterOperations_data()
    {
        QTest::addColumn<QRgb>("surface");
        QTest::addColumn<QRgb>("paint");
        QTest::addColumn<RasterOp>("op");
        QTest::addColumn<QRgb>("expected");
        QTest::newRow("copy replaces")
            << 0xff123456u << 0xffabcdefu << RasterOp::SrcCopy << 0xffabcdefu;
        QTest::newRow("copy of white wipes a black line")
            << Black << White << RasterOp::SrcCopy << White;
        QTest::newRow("and: white keeps a black line")
            << Black << White << RasterOp::SrcAnd << Black;
        QTest::newRow("and: white keeps white") << White << White << RasterOp::SrcAnd << White;
        QTest::newRow("and: black stroke darkens white")
            << White << Black << RasterOp::SrcAnd << Black;
        // SrcAnd combines the two pixels bit by bit: 0x12 & 0x3c = 0x10, 0xf0 & 0x0f = 0x00 and
        // 0xa5 & 0xff = 0xa5.
        QTest::newRow("and: colours combine bit by bit")
            << 0xff12f0a5u << 0xff3c0fffu << RasterOp::SrcAnd << 0xff1000a5u;
    }

    void rasterOperations()
    {
        QFETCH(QRgb, surface);
        QFETCH(QRgb, paint);
        QFETCH(RasterOp, op);
        QFETCH(QRgb, expected);
        PictureBox box;
        sizeBox(box, 6, 6);
        // Covers the whole 90 x 90-twip surface with the starting colour, since a new surface is
        // white.
        box.PaintPicture(solid({6, 6}, surface), 0, 0, 90, 90, RasterOp::SrcCopy);
        // At (30, 15) twips and 45 x 60 twips in size, the 3 x 3 picture is stretched over pixels
        // x 2 to 4 and y 1 to 4, which is the inside test below.
        box.PaintPicture(solid({3, 3}, paint), 30, 15, 45, 60, op);
        for (int y = 0; y < 6; ++y) {
            for (int x = 0; x < 6; ++x) {
                const bool inside = x >= 2 && x < 5 && y >= 1 && y < 5;
                QCOMPARE(box.image().pixel(x, y), inside ? expected : surface);
            }
        }
    }

    void paintingStretchesThePicture()
    {
        // Twelve by six, left half black: a third of its size lands on 4 x 2 pixels.
        QImage halves = solid({12, 6}, White);
        for (int y = 0; y < 6; ++y) {
            for (int x = 0; x < 6; ++x)
                halves.setPixel(x, y, Black);
        }
        PictureBox box;
        sizeBox(box, 6, 4);
        // At (15, 15) twips and 60 x 30 twips in size, the picture lands on 4 x 2 pixels from (1,
        // 1); its black left half becomes the two left columns, and SrcAnd over white leaves black
        // exactly there.
        box.PaintPicture(halves, 15, 15, 60, 30, RasterOp::SrcAnd);
        QCOMPARE(art(box.image()), picture(R"(
......
.##...
.##...
......
)"));
    }

    void transparentPartsCountAsWhite_data()
    {
        QTest::addColumn<RasterOp>("op");
        QTest::newRow("and") << RasterOp::SrcAnd;
        QTest::newRow("copy") << RasterOp::SrcCopy;
    }

    void transparentPartsCountAsWhite()
    {
        // A GIF with a transparent colour reads as see-through pixels of value 0, not as black.
        QFETCH(RasterOp, op);
        QImage stroke(6, 4, QImage::Format_ARGB32);
        stroke.fill(Qt::transparent);
        for (int y = 1; y < 3; ++y)
            stroke.setPixel(4, y, Black);
        PictureBox box;
        sizeBox(box, 6, 4);
        // The top row is drawn black first, so the two operations differ where the stroke is
        // transparent: SrcAnd keeps the line, SrcCopy overwrites it with white.
        box.Line(0, 0, 90, 0);
        // 90 x 60 twips is the whole 6 x 4 surface, so the 6 x 4 stroke lands pixel for pixel.
        box.PaintPicture(stroke, 0, 0, 90, 60, op);
        const QString andPainted = picture(R"(
######
....#.
....#.
......
)");
        const QString copyPainted = picture(R"(
......
....#.
....#.
......
)");
        QCOMPARE(art(box.image()), op == RasterOp::SrcAnd ? andPainted : copyPainted);
    }

    // Each row asks for a paint that covers no pixel: no picture, a width of 0 or of 14 twips,
    // which is under one pixel, or a negative height.
    void paintingNothing_data()
    {
        QTest::addColumn<QImage>("paint");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<RasterOp>("op");
        const QImage black = solid({4, 4}, Black);
        QTest::newRow("null picture, copy") << QImage() << 60 << 60 << RasterOp::SrcCopy;
        QTest::newRow("null picture, and") << QImage() << 60 << 60 << RasterOp::SrcAnd;
        QTest::newRow("zero width") << black << 0 << 60 << RasterOp::SrcCopy;
        QTest::newRow("narrower than a pixel") << black << 14 << 60 << RasterOp::SrcCopy;
        QTest::newRow("negative height") << black << 60 << -60 << RasterOp::SrcCopy;
    }

    void paintingNothing()
    {
        QFETCH(QImage, paint);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(RasterOp, op);
        PictureBox box;
        sizeBox(box, 6, 4);
        // A line on pixel row 1 gives the surface some content, so a paint that cleared or changed
        // it would show in the comparison.
        box.Line(0, 15, 90, 15);
        const QImage before = box.image();
        box.PaintPicture(paint, 15, 15, width, height, op);
        QCOMPARE(box.image(), before);
    }

    // An 8 x 6 picture stretched to 60 x 45 twips covers 4 x 3 pixels: at (60, 30) twips it would
    // reach x 4 to 7 and y 2 to 4 and keeps only x 4 to 5, y 2 to 3; at (-30, -15) it starts at
    // pixel (-2, -1) and keeps a 2 x 2 top-left corner; at 120 twips it starts at pixel 8, past
    // the 6-pixel width.
    void paintingIsClippedToTheSurface_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QString>("expected");
        QTest::newRow("past the right and bottom edges") << 60 << 30 << picture(R"(
......
......
....##
....##
)");
        QTest::newRow("before the left and top edges") << -30 << -15 << picture(R"(
##....
##....
......
......
)");
        QTest::newRow("entirely outside") << 120 << 0 << picture(R"(
......
......
......
......
)");
    }

    void paintingIsClippedToTheSurface()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QString, expected);
        PictureBox box;
        sizeBox(box, 6, 4);
        box.PaintPicture(solid({8, 6}, Black), x, y, 60, 45, RasterOp::SrcCopy);
        QCOMPARE(art(box.image()), expected);
    }

    // On an 8 x 5 surface each end is truncated to a pixel and both end pixels are drawn, so 15 to
    // 75 twips is pixels 1 to 5; a line running past the surface is cut at its edge, 90 to 300
    // twips keeping pixels 6 and 7, and one at 150 twips, pixel row 10, draws nothing.
    void lines_data()
    {
        QTest::addColumn<QLine>("ends");
        QTest::addColumn<QString>("expected");
        QTest::newRow("horizontal, both ends included") << QLine(15, 30, 75, 30) << picture(R"(
........
........
.#####..
........
........
)");
        QTest::newRow("from x = 1 twip, which is pixel 0") << QLine(1, 0, 120, 0) << picture(R"(
########
........
........
........
........
)");
        QTest::newRow("vertical, past the bottom edge") << QLine(30, 0, 30, 75) << picture(R"(
..#.....
..#.....
..#.....
..#.....
..#.....
)");
        QTest::newRow("end points reversed") << QLine(75, 45, 15, 45) << picture(R"(
........
........
........
.#####..
........
)");
        QTest::newRow("past the right edge") << QLine(90, 15, 300, 15) << picture(R"(
........
......##
........
........
........
)");
        QTest::newRow("below the surface") << QLine(0, 150, 120, 150) << picture(R"(
........
........
........
........
........
)");
        QTest::newRow("diagonal") << QLine(0, 0, 60, 60) << picture(R"(
#.......
.#......
..#.....
...#....
....#...
)");
    }

    void lines()
    {
        QFETCH(QLine, ends);
        QFETCH(QString, expected);
        PictureBox box;
        sizeBox(box, 8, 5);
        box.Line(ends.x1(), ends.y1(), ends.x2(), ends.y2());
        QCOMPARE(art(box.image()), expected);
    }

    // A width in pixels spreads the line across it and past its ends: width 3 adds one pixel on
    // every side, so 30 to 90 twips, pixels 2 to 6 of row 2, fills x 1 to 7 and y 1 to 3; an even
    // width puts the extra pixel after the line, to the right or below.
    void wideColouredLines_data()
    {
        QTest::addColumn<QList<QLine>>("lines");
        QTest::addColumn<int>("drawWidth");
        QTest::addColumn<QString>("expected");
        QTest::newRow("three pixels wide, centred, its ends as far out as its sides")
            << QList<QLine> {QLine(30, 30, 90, 30)} << 3 << picture(R"(
.........
.#######.
.#######.
.#######.
.........
)");
        QTest::newRow("three pixels wide along the top edge, clipped")
            << QList<QLine> {QLine(60, 0, 60, 45)} << 3 << picture(R"(
...###...
...###...
...###...
...###...
...###...
)");
        QTest::newRow("two pixels wide: the extra pixel after the line")
            << QList<QLine> {QLine(30, 30, 60, 30)} << 2 << picture(R"(
.........
.........
..####...
..####...
.........
)");
        // The vertical stroke covers x 1 to 3 and the horizontal one starts at x 1, so their union
        // leaves no notch at the bend.
        QTest::newRow("two wide lines meeting make a closed corner")
            << QList<QLine> {QLine(30, 0, 30, 30), QLine(30, 30, 120, 30)} << 3 << picture(R"(
.###.....
.########
.########
.########
.........
)");
        QTest::newRow("no width draws one pixel")
            << QList<QLine> {QLine(15, 15, 45, 15)} << 0 << picture(R"(
.........
.###.....
.........
.........
.........
)");
    }

    void wideColouredLines()
    {
        QFETCH(QList<QLine>, lines);
        QFETCH(int, drawWidth);
        QFETCH(QString, expected);
        // Drawn in a colour that is neither white nor black, with art told it is the ink, so any
        // black pixel on the surface would show as '?'.
        const QRgb blue = qRgb(0, 0, 192);
        PictureBox box;
        sizeBox(box, 9, 5);
        for (const QLine &line : lines)
            box.Line(line.x1(), line.y1(), line.x2(), line.y2(), blue, drawWidth);
        QCOMPARE(art(box.image(), blue), expected);
    }

    void resizingKeepsTheDrawing()
    {
        PictureBox box;
        sizeBox(box, 4, 3);
        // On 4 x 3 pixels these lines are row 1 and column 3, both cut at the edge; growing to 6 x
        // 4 keeps them at the top left and fills the new part white.
        box.Line(0, 15, 60, 15);
        box.Line(45, 0, 45, 45);
        sizeBox(box, 6, 4);
        QCOMPARE(box.size(), QSize(6, 4));
        QCOMPARE(art(box.image()), picture(R"(
...#..
####..
...#..
......
)"));
        // What a smaller surface cut off is gone when it grows again.
        sizeBox(box, 2, 2);
        // Shrinking to 2 x 2 kept only the first two pixels of row 1, and growing again adds white
        // rather than the part that was lost.
        sizeBox(box, 6, 4);
        QCOMPARE(art(box.image()), picture(R"(
......
##....
......
......
)"));
    }

    void assignedPictureIsTheWholeContent()
    {
        PictureBox box;
        sizeBox(box, 6, 4);
        // A 1 x 1 black picture stretched over the whole surface, so the next step shows that
        // setPicture replaces the content rather than drawing over it.
        box.PaintPicture(solid({1, 1}, Black), 0, 0, 90, 60, RasterOp::SrcCopy);
        QImage small = solid({3, 2}, White);
        small.setPixel(1, 0, Black);
        small.setPixel(2, 1, Black);
        box.setPicture(small);
        QCOMPARE(art(box.image()), picture(R"(
.#....
..#...
......
......
)"));
        // A larger picture is cut at the surface's edge, unscaled; the surface keeps its size.
        QImage large = solid({10, 10}, White);
        large.setPixel(5, 3, Black);
        large.setPixel(6, 0, Black);
        // Of the 10 x 10 picture only pixels x 0 to 5 and y 0 to 3 fit: (5, 3) shows, while (6, 0)
        // is cut off.
        box.setPicture(large);
        QCOMPARE(box.size(), QSize(6, 4));
        QCOMPARE(art(box.image()), picture(R"(
......
......
......
.....#
)"));
    }

    void drawingSurvivesHideAndShow()
    {
        PictureBox box;
        sizeBox(box, 40, 20);
        box.Line(0, 150, 600, 150);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.hide();
        // Drawn while nobody can see it.
        box.PaintPicture(solid({1, 1}, Black), 150, 0, 150, 75, RasterOp::SrcCopy);
        const QImage drawn = box.image();
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QCOMPARE(box.image(), drawn);
        const QImage shown = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown, drawn.convertToFormat(QImage::Format_RGB32));
        // (12, 2) lies in the painted block, (30, 10) on the line, and (30, 12) below both.
        QCOMPARE(shown.pixel(12, 2), Black);
        QCOMPARE(shown.pixel(30, 10), Black);
        QCOMPARE(shown.pixel(30, 12), White);
    }

    void mouseIsReportedInTwips()
    {
        QWidget frame;
        frame.resize(100, 60);
        PictureBox board(&frame);
        board.setWidth(1200);
        board.setHeight(600);
        // 1200 x 600 twips at (150, 150) is an 80 x 40-pixel board at (10, 10) in the frame;
        // positions are the board's own pixels times 15, so (10, 4) is reported as (150, 60).
        board.Move(150, 150);
        ImageControl pointer(&board); // lies over the board, as the pointer image does
        pointer.setWidth(300);
        pointer.setHeight(300);
        pointer.Move(300, 0);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QSignalSpy downs(&board, &PictureBox::mouseDown);

        QTest::mousePress(&board, Qt::LeftButton, {}, QPoint(10, 4));
        QCOMPARE(downs.size(), 1);
        QCOMPARE(downs.at(0).at(0).toPointF(), QPointF(150, 60));

        // A press on the image over the board reaches the board, in the board's twips.
        QTest::mousePress(&pointer, Qt::RightButton, {}, QPoint(3, 5));
        QCOMPARE(downs.size(), 2);
        // The pointer image sits at board pixel (20, 0), so its (3, 5) is the board's (23, 5), or
        // 345 x 75 twips.
        QCOMPARE(downs.at(1).at(0).toPointF(), QPointF(345, 75));

        // A disabled board reports no press.
        board.setEnabled(false);
        QTest::mousePress(&board, Qt::LeftButton, {}, QPoint(10, 4));
        QCOMPARE(downs.size(), 2);
    }

    void clickableImageClicksOnPressAndReleaseInside()
    {
        QWidget frame;
        frame.resize(100, 100);
        ImageControl image(&frame);
        // 600 twips makes the image 40 pixels square.
        image.setWidth(600);
        image.setHeight(600);
        image.setClickable(true);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QSignalSpy clicks(&image, &ImageControl::clicked);

        QTest::mouseClick(&image, Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(clicks.size(), 1);
        QTest::mousePress(&image, Qt::LeftButton, {}, QPoint(20, 20));
        // A release at x 60 is outside the 40-pixel image, so a press and release that leave the
        // image do not count as a click.
        QTest::mouseRelease(&image, Qt::LeftButton, {}, QPoint(60, 20));
        QCOMPARE(clicks.size(), 1);
    }
};

QTEST_MAIN(TestPictureBox)
#include "tst_picturebox.moc"
