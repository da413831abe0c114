// SPDX-License-Identifier: GPL-3.0-or-later
// A finished division is saved off the window's thread: with the writer held, as a disk that does
// not answer holds it, the completing press still shows the result window; let go, the writer
// leaves the picture, the record line and the notebook complete. A run that closes while the
// writer is held says what it could not save and leaves nothing half-written under a real name.
#include "platform/storage/pictures.h"
#include "results/window/form2.h"
#include "tests/support/latch.h"
#include "tests/support/mainwindow.h"
#include "tests/support/pdftools.h"

#include <QElapsedTimer>
#include <QtTest>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

using namespace repartix;
using namespace repartix::test;

namespace {

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The names in the folder that are not hidden, as a listing shows them.
QStringList visibleNames(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class TestSavingWriter : public QObject
{
    Q_OBJECT

private slots:
    // No window may outlive its test.
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void resultWindowShowsWhileTheWriterIsHeld()
    {
        MainWindow window;
        QVERIFY(window.exposed);
        window.form.setResultPresenter({}); // the real result window
        const auto latch = std::make_shared<Latch>();
        window.form.setBeforeSave([latch] { latch->hold(); });
        const QString folder = window.form.savedDivisions().folder();
        const QString record = window.dataHome->recordFile();

        window.start(QStringLiteral("9876"), QStringLiteral("7"));
        window.solve();
        const QImage board = window.board()->image();

        // Up at once, and modal, while the writer is still held before the picture.
        QPointer<Form2> result = qobject_cast<Form2 *>(QApplication::activeModalWidget());
        QVERIFY(result);
        QVERIFY(QTest::qWaitForWindowExposed(result));
        QTRY_VERIFY(latch->isHolding());
        QVERIFY2(visibleNames(folder).isEmpty(), qPrintable(visibleNames(folder).join(u' ')));
        QVERIFY(!contents(record).contains("9876"));
        QCOMPARE(window.form.divisionsBeingSaved(), 1);
        QVERIFY(!window.command2()->isEnabled());

        latch->release();
        QVERIFY(window.waitUntilSaved());
        QCOMPARE(window.form.savedDivisions().SavedCount(), 1);
        QCOMPARE(window.form.savedDivisions().browseList(), QStringList {"1.bmp"});
        const QImage saved = LoadPicture(folder + QStringLiteral("/1.bmp"));
        QCOMPARE(saved.convertToFormat(QImage::Format_RGB32),
                 board.convertToFormat(QImage::Format_RGB32));
        const QList<QByteArray> lines = contents(record).split('\n');
        QCOMPARE(lines.size(), 3); // the header, the division, nothing after the last line end
        QVERIFY2(lines.at(1).contains(",9876,7,1410,6,") && lines.at(1).contains(",1.bmp,"),
                 lines.at(1).constData());
        const QString notebook = folder + QStringLiteral("/cuaderno.pdf");
        QTRY_VERIFY_WITH_TIMEOUT(pdfText(notebook).contains(QStringLiteral("9876 : 7")), 30000);

        // The commands come back once the window is closed, not before.
        QVERIFY(!window.command2()->isEnabled());
        QTest::keyClick(result, Qt::Key_Return);
        QVERIFY(window.command2()->isEnabled());
        QTRY_VERIFY(result.isNull());
    }

    void closingHidesTheWindowAtOnceAndWaitsForTheWriter()
    {
        const auto latch = std::make_shared<Latch>();
        MainWindow window;
        QVERIFY(window.exposed);
        window.form.setBeforeSave([latch] { latch->hold(); });
        const QString record = window.dataHome->recordFile();
        window.start(QStringLiteral("9876"), QStringLiteral("7"));
        window.solve();
        QTRY_VERIFY(latch->isHolding());

        // The disk answers a second after the window is closed: the window goes at once, the
        // writing ends, and the end of the run waits for it and no longer.
        QVERIFY(window.form.close());
        QVERIFY(!window.form.isVisible());
        std::thread disk([latch] {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            latch->release();
        });
        QElapsedTimer timer;
        timer.start();
        const bool written = window.form.finishWriting(std::chrono::steady_clock::now()
                                                       + std::chrono::seconds(30));
        const qint64 waited = timer.elapsed();
        disk.join();
        QVERIFY(written);
        QVERIFY2(waited < 20'000, qPrintable(QString::number(waited)));
        QVERIFY(contents(record).contains(",9876,7,1410,6,"));
    }
};

QTEST_MAIN(TestSavingWriter)
#include "tst_savingwriter.moc"
