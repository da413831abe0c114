// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/sizedicon.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

using namespace repartix;

class TestSizedIcon : public QObject
{
    Q_OBJECT

private:
    // Holds the 16, 32 and 64 files for the whole test object; the temporary folder lasts as long
    // as the object does.
    QTemporaryDir m_folder;

    QString path(int size) const
    {
        return m_folder.filePath(QStringLiteral("icon-%1.png").arg(size));
    }

    // [[nodiscard]] makes each caller check the save, which returns false when the PNG cannot be
    // written.
    [[nodiscard]] bool writeSquare(int size, QColor colour) const
    {
        QImage image(size, size, QImage::Format_RGB32);
        image.fill(colour);
        return image.save(path(size), "PNG");
    }

    // The sizes are given out of order; listsEverySize shows they come back sorted ascending.
    QIcon icon() const
    {
        // 128 is named but missing: the sizes around it stand in.
        return iconFromSizedFiles(
            {{64, path(64)}, {16, path(16)}, {128, path(128)}, {32, path(32)}});
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        QVERIFY(writeSquare(16, Qt::red));
        QVERIFY(writeSquare(32, Qt::green));
        QVERIFY(writeSquare(64, Qt::blue));
    }

    void drawsTheNearestFileAtOrAboveTheSize_data()
    {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("given");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("exact smallest") << 16 << 16 << QColor(Qt::red);
        // Below every file, the smallest file is scaled down to the asked 8 x 8.
        QTest::newRow("below the smallest") << 8 << 8 << QColor(Qt::red);
        QTest::newRow("between: the larger file, scaled down") << 20 << 20 << QColor(Qt::green);
        QTest::newRow("exact middle") << 32 << 32 << QColor(Qt::green);
        // The 128 file is named but missing, so 100 falls back to the 64 file at its own 64 x 64
        // rather than failing.
        QTest::newRow("the file above is missing: the largest below")
            << 100 << 64 << QColor(Qt::blue);
        QTest::newRow("above every file: the largest, not enlarged")
            << 300 << 64 << QColor(Qt::blue);
    }

    void drawsTheNearestFileAtOrAboveTheSize()
    {
        QFETCH(int, asked);
        QFETCH(int, given);
        QFETCH(QColor, colour);
        const QImage picture = icon().pixmap(QSize(asked, asked)).toImage();
        QCOMPARE(picture.size(), QSize(given, given));
        QCOMPARE(picture.pixelColor(given / 2, given / 2), colour);
    }

    // Painted where it is asked, from the file for that size (as a button or a menu draws it).
    void paintsTheNearestFileIntoTheRectangle()
    {
        QImage canvas(40, 40, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        {
            QPainter painter(&canvas);
            // The 20 x 20 rectangle is drawn from the 32 file scaled down, hence green, and pixels
            // outside the rectangle stay white.
            icon().paint(&painter, QRect(10, 10, 20, 20));
        }
        QCOMPARE(canvas.pixelColor(20, 20), QColor(Qt::green));
        QCOMPARE(canvas.pixelColor(5, 5), QColor(Qt::white));
        QCOMPARE(canvas.pixelColor(35, 35), QColor(Qt::white));
    }

    void listsEverySize()
    {
        // The missing 128 is still listed: availableSizes reports the named sizes, not only the
        // readable ones.
        QCOMPARE(icon().availableSizes(),
                 QList<QSize>({QSize(16, 16), QSize(32, 32), QSize(64, 64), QSize(128, 128)}));
    }

    // Making the icon reads no file: a window may never draw most sizes.
    void readsAFileOnlyWhenItsSizeIsDrawn()
    {
        const QIcon lazy = icon();
        QCOMPARE(lazy.pixmap(QSize(16, 16)).toImage().pixelColor(8, 8), QColor(Qt::red));
        // The 64 file is rewritten after the 16 file was drawn but before any 64 draw; it then
        // shows yellow, so it is read only when that size is first drawn.
        QVERIFY(writeSquare(64, Qt::yellow));
        QCOMPARE(lazy.pixmap(QSize(64, 64)).toImage().pixelColor(32, 32), QColor(Qt::yellow));
        // Restores blue for the tests that share the folder.
        QVERIFY(writeSquare(64, Qt::blue));
    }

    void noReadableFileGivesAnEmptyIcon()
    {
        const QIcon missing
            = iconFromSizedFiles({{16, m_folder.filePath(QStringLiteral("no.png"))}});
        // A file that does not exist and an empty list both give a null pixmap.
        QVERIFY(missing.pixmap(QSize(16, 16)).isNull());
        QVERIFY(iconFromSizedFiles({}).pixmap(QSize(16, 16)).isNull());
    }
};

QTEST_MAIN(TestSizedIcon)
#include "tst_sizedicon.moc"
