// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program on a screen of two device pixels a pixel, as a partially sighted child sets it
// (QT_SCALE_FACTOR=2): the board's digits drawn from their pixels to the screen's, the saved
// picture as on any other screen.
#include "platform/storage/pictures.h"
#include "tests/support/mainwindow.h"

#include <QtTest>

using namespace repartix;
using namespace repartix::test;

namespace {

constexpr int Ratio = 2;
constexpr int CellDevicePixels = 40 * Ratio;

// Every *@2x.gif of the program folder taken away: a skin made before them.
void removeDensePictures(ProgramFolder &folder)
{
    QDirIterator dense(folder.path(), {QStringLiteral("*@2x.gif")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (dense.hasNext())
        QFile::remove(dense.next());
}

// The largest difference of one colour channel between two images of one size.
int largestDifference(const QImage &a, const QImage &b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)),
                                std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    return largest;
}

} // namespace

class TestDensity : public QObject
{
    Q_OBJECT

private slots:
    // No window may outlive its test.
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void digitsAreDrawnAtTheScreensPixels_data()
    {
        QTest::addColumn<bool>("dense"); // the skin has its dense pictures
        QTest::addColumn<QString>("picture"); // the file the cell shows, stretched
        QTest::newRow("the dense picture stretched to the device's pixels")
            << true << QStringLiteral("numerosgifs/%1@2x.gif");
        QTest::newRow("a skin without dense pictures: its own, stretched to the device's pixels")
            << false << QStringLiteral("numerosgifs/%1.gif");
    }

    void digitsAreDrawnAtTheScreensPixels()
    {
        QFETCH(bool, dense);
        QFETCH(QString, picture);

        MainWindow window(ProgramFolder::WithAssets, [dense](ProgramFolder &folder) {
            if (!dense)
                removeDensePictures(folder);
        });
        QVERIFY(window.exposed);
        QCOMPARE(window.board()->devicePixelRatioF(), qreal(Ratio));
        window.start(QStringLiteral("84"), QStringLiteral("4"));
        const DivisionGuide &guide = window.form.divisionGuide();
        const std::optional<BoardCell> cell = guide.nextCell(window.exercise().CellFilled);
        QVERIFY(cell);
        const int digit = guide.expected(cell->Row, cell->Column);
        window.pick(digit);
        window.press(cell->Row, cell->Column);
        QVERIFY(window.exercise().CellFilled[cell->Row][cell->Column]);

        // The board as the screen shows it, without the cursor's frame and the digit in hand.
        window.board()->clearFocus();
        window.pointer()->hide();
        const QImage shown = window.board()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), window.board()->size() * Ratio);
        const QImage drawn
            = shown.copy(cell->Column * CellDevicePixels, cell->Row * CellDevicePixels,
                         CellDevicePixels, CellDevicePixels);
        const QImage expected = LoadPicture(window.folder.file(picture.arg(digit)))
                                    .convertToFormat(QImage::Format_RGB32)
                                    .scaled(CellDevicePixels, CellDevicePixels,
                                            Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QVERIFY(!expected.isNull());
        // Inside the grid lines and the bracket, the cell is the picture at the device's pixels.
        const QRect inside(4, 4, CellDevicePixels - 8, CellDevicePixels - 8);
        const int difference = largestDifference(drawn.copy(inside), expected.copy(inside));
        QVERIFY2(difference <= 8, qPrintable(QString::number(difference)));
    }

    void savedPictureIsAPixelPer15Twips()
    {
        MainWindow window;
        QVERIFY(window.exposed);
        const QString folder = window.form.savedDivisions().folder();
        window.start(QStringLiteral("9876"), QStringLiteral("7"));
        window.solve();
        QVERIFY(window.waitUntilSaved());
        const QImage saved = LoadPicture(folder + QStringLiteral("/1.bmp"));
        // The board's size in pixels, not in the screen's device pixels.
        QCOMPARE(saved.size(), window.board()->size());
        QCOMPARE(saved.width(), 18 * 40);
        QCOMPARE(saved.convertToFormat(QImage::Format_RGB32),
                 window.board()->image().convertToFormat(QImage::Format_RGB32));
    }
};

int main(int argc, char **argv)
{
    qputenv("QT_SCALE_FACTOR", QByteArray::number(Ratio));
    QApplication application(argc, argv);
    TestDensity test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_density.moc"
