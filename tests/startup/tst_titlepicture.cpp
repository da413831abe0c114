// SPDX-License-Identifier: GPL-3.0-or-later
// The title window's picture, in a process of its own: nothing else has loaded an image plugin
// yet when the title window is made.
#include "startup/form3.h"

#include <QFile>
#include <QtTest>

using namespace repartix;

namespace {

// The image plugins this process has loaded, from its memory map.
QStringList loadedImagePlugins()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly | QIODevice::Text))
        return {QStringLiteral("<no memory map>")};
    QStringList found;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const qsizetype at = line.indexOf("/imageformats/");
        if (at >= 0 && !found.contains(QString::fromUtf8(line.mid(at))))
            found.append(QString::fromUtf8(line.mid(at)));
    }
    return found;
}

} // namespace

class TestTitlePicture : public QObject
{
    Q_OBJECT

private slots:
    void titleIsDrawnWithoutLoadingImagePlugins()
    {
        // Loading every image plugin (SVG with its library, JPEG, GIF, ...) before the first
        // frame made the title window slower than a bare window.
        Form3 title([] {});
        title.show();
        QVERIFY(QTest::qWaitForWindowExposed(&title));
        const QImage shown = title.grab().toImage();
        QVERIFY2(loadedImagePlugins().isEmpty(), qPrintable(loadedImagePlugins().join(u'\n')));
        // The picture is there, as drawn from the top-left: most of the window shows its pixels
        // (the lines of words are drawn over it).
        const QImage picture(QStringLiteral(":/startup/title.png"));
        QVERIFY(!picture.isNull());
        qsizetype same = 0;
        qsizetype looked = 0;
        for (int y = 0; y < std::min(shown.height(), picture.height()); y += 7) {
            for (int x = 0; x < std::min(shown.width(), picture.width()); x += 7, ++looked)
                same += shown.pixel(x, y) == picture.pixel(x, y) ? 1 : 0;
        }
        QVERIFY2(looked > 0 && same * 2 > looked,
                 qPrintable(QStringLiteral("%1 of %2").arg(same).arg(looked)));
    }
};

QTEST_MAIN(TestTitlePicture)
#include "tst_titlepicture.moc"
