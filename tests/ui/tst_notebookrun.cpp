// SPDX-License-Identifier: GPL-3.0-or-later
// The notebook of a run, from divisions solved through the real main window.
#include "platform/storage/pictures.h"
#include "tests/support/mainwindow.h"
#include "tests/support/pdftools.h"

#include <QtTest>

using namespace repartix;
using namespace repartix::test;

class TestNotebookRun : public QObject
{
    Q_OBJECT

private slots:
    // No window may outlive its test.
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void threeSolvedDivisionsFillTheNotebook()
    {
        MainWindow window;
        QVERIFY(window.exposed);
        const QString folder = window.form.savedDivisions().folder();
        const QString path = folder + QStringLiteral("/cuaderno.pdf");

        window.start(QStringLiteral("9876"), QStringLiteral("7"));
        window.solve();
        const QImage firstBoard = window.board()->image();
        window.start(QStringLiteral("125"), QStringLiteral("5"));
        window.pick(7);
        window.press(1, 10); // the quotient's first digit is 2
        window.press(1, 11);
        window.solve();
        window.start(QStringLiteral("48"), QStringLiteral("12"));
        window.solve();
        QCOMPARE(window.resultsShown, (std::vector<std::int16_t> {0, 2, 0}));

        // Written in the background: the notebook holds all three once its last write is done.
        QTRY_VERIFY_WITH_TIMEOUT(pdfText(path).contains(QStringLiteral("48 : 12")), 60000);
        QCOMPARE(pdfPageCount(path), 2);
        const QStringList pages = pdfText(path).split(u'\f');
        QVERIFY(pages.size() >= 2);
        const QString summary = flowing(pages.at(0));
        QVERIFY2(summary.contains(QStringLiteral("Divisiones terminadas: 3")), qPrintable(summary));
        QVERIFY(summary.contains(QStringLiteral("Sin ninguna cifra equivocada: 2")));
        const QString divisions = flowing(pages.at(1));
        for (const QString &expected :
             {QStringLiteral("9876 : 7"), QStringLiteral("125 : 5"), QStringLiteral("48 : 12"),
              QStringLiteral("¡Muy bien! Has hecho la división sin fallos."),
              QStringLiteral("Has terminado. Cifras equivocadas: 2")})
            QVERIFY2(divisions.contains(expected), qPrintable(expected + u'\n' + divisions));

        // The first division's board, as saved and as on the screen, is on the page pixel for
        // pixel: its statement-style problem, its blue digits, the bracket.
        const QImage saved = LoadPicture(folder + QStringLiteral("/1.bmp"));
        QVERIFY(!saved.isNull());
        QCOMPARE(saved.convertToFormat(QImage::Format_RGB32),
                 firstBoard.convertToFormat(QImage::Format_RGB32));
        const QImage page = pdfPage(path, 2, 300);
        QVERIFY(!page.isNull());
        int mismatches = -1;
        QVERIFY(!boardOnPage(page, firstBoard, &mismatches).isNull());
        QCOMPARE(mismatches, 0);
    }
};

QTEST_MAIN(TestNotebookRun)
#include "tst_notebookrun.moc"
