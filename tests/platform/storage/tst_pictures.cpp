// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/storage/pictures.h"
#include "tests/support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace repartix;
using namespace repartix::test;

namespace {

// A board-like picture: white with a black line and a few colours that a lossy save would blur.
QImage sample()
{
    // Later comparisons convert each loaded picture to this same RGB32 format, so QImage equality
    // compares pixels and not formats.
    QImage image(720, 360, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int x = 0; x < image.width(); ++x)
        image.setPixel(x, 40, 0xff000000);
    // One coloured pixel near the corner and one on the very last pixel (719, 359), so a save that
    // lost colours or its last row or column would show.
    image.setPixel(3, 7, 0xffc80000);
    image.setPixel(719, 359, 0xff0a7b3c);
    return image;
}

// A 2 x 1 GIF: palette black, white; pixels black then white.
const QByteArray TwoPixelGif = QByteArray::fromHex("474946383961"
                                                   "02000100800000000000ffffff"
                                                   "2c000000000200010000"
                                                   "0202440a00"
                                                   "3b");

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void unreadableFilesGiveNoPicture_data()
    {
        // A null array means nothing is written, so "missing file" has no file at all, while
        // QByteArray("") is not null and writes a file of zero bytes.
        QTest::addColumn<QByteArray>("bytes"); // nothing written when null
        QTest::newRow("missing file") << QByteArray();
        QTest::newRow("zero bytes") << QByteArray("");
        QTest::newRow("random bytes") << randomBytes(5000);
        QTest::newRow("text") << QByteArray("not a picture\r\n");
        // The valid GIF cut to its first 13 bytes.
        QTest::newRow("GIF header only") << TwoPixelGif.left(13);
    }

    void unreadableFilesGiveNoPicture()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        // Every row uses a .gif name, so the name alone cannot make LoadPicture succeed.
        const QString path = dir.filePath(QStringLiteral("4.gif"));
        if (!bytes.isNull())
            QVERIFY(writeFile(path, bytes));
        QVERIFY(LoadPicture(path).isNull());
    }

    void readsGifBmpAndJpeg()
    {
        QTemporaryDir dir;
        const QString gif = dir.filePath(QStringLiteral("1.gif"));
        QVERIFY(writeFile(gif, TwoPixelGif));
        const QImage twoPixels = LoadPicture(gif);
        QCOMPARE(twoPixels.size(), QSize(2, 1));
        QCOMPARE(twoPixels.pixel(0, 0), 0xff000000);
        QCOMPARE(twoPixels.pixel(1, 0), 0xffffffff);

        const QString jpeg = dir.filePath(QStringLiteral("foto.jpg"));
        // JPEG is lossy, so only the size is compared.
        QVERIFY(sample().save(jpeg, "JPG"));
        QCOMPARE(LoadPicture(jpeg).size(), QSize(720, 360));

        // The content decides, not the name: a BMP named like a GIF still reads.
        const QString misnamed = dir.filePath(QStringLiteral("2.gif"));
        QVERIFY(sample().save(misnamed, "BMP"));
        // BMP is lossless, so every pixel must come back equal.
        QCOMPARE(LoadPicture(misnamed).convertToFormat(QImage::Format_RGB32), sample());
    }

    void saveRoundTripsExactlyAsBmp()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("1.bmp"));
        QVERIFY(SavePicture(sample(), path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file must start with the BMP signature "BM".
        QCOMPARE(file.read(2), QByteArray("BM"));
        file.close();
        QCOMPARE(LoadPicture(path).convertToFormat(QImage::Format_RGB32), sample());
    }

    void saveReplacesAnExistingFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("1.bmp"));
        // The old file is larger than the new one; the exact read-back shows no old bytes remain,
        // and the listing, hidden files included, shows that no other file is left beside it.
        QVERIFY(writeFile(path, randomBytes(100000)));
        QVERIFY(SavePicture(sample(), path));
        QCOMPARE(LoadPicture(path).convertToFormat(QImage::Format_RGB32), sample());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList {QStringLiteral("1.bmp")});
    }

    void saveFails_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QImage>("image");
        QTest::newRow("folder missing") << QStringLiteral("nada/1.bmp") << sample();
        QTest::newRow("a folder has the name") << QStringLiteral("sub") << sample();
        QTest::newRow("null image") << QStringLiteral("1.bmp") << QImage();
    }

    void saveFails()
    {
        QFETCH(QString, name);
        QFETCH(QImage, image);
        QTemporaryDir dir;
        // sub is made in every row so each row can check afterwards that the folder is still
        // there.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
        QVERIFY(!SavePicture(image, dir.filePath(name)));
        // No row may leave a 1.bmp behind, not even the null-image row that names it.
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("1.bmp"))));
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("sub"))).isDir());
    }
};

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
