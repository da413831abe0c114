// SPDX-License-Identifier: GPL-3.0-or-later
// The notebook of a run, from divisions solved through the real main window.
#include "platform/storage/pictures.h"
#include "tests/support/mainwindow.h"
#include "tests/support/messagecapture.h"
#include "tests/support/pdftools.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QtTest>

using namespace repartix;
using namespace repartix::test;

// Each slot builds its MainWindow on its own stack, so the window is gone when the slot returns;
// that is what lets cleanup wait for an empty list of top-level widgets.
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
        // The picked 7 goes into two cells of 125 : 5, whose quotient is 25, so both are wrong
        // digits; the middle 2 in resultsShown and "Cifras equivocadas: 2" below count them.
        window.press(1, 10); // the quotient's first digit is 2
        window.press(1, 11);
        window.solve();
        window.start(QStringLiteral("48"), QStringLiteral("12"));
        window.solve();
        // One entry per finished division, in the order solved: 0, 2, 0 for the three divisions.
        QCOMPARE(window.resultsShown, (std::vector<std::int16_t> {0, 2, 0}));

        // Written in the background: the notebook holds all three once its last write is done.
        QTRY_VERIFY_WITH_TIMEOUT(pdfText(path).contains(QStringLiteral("48 : 12")), 60000);
        // Two pages: the summary first, then one page holding all three divisions; the text is
        // split on the form feed that separates pages in pdfText's output.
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
        // Both are brought to RGB32 so that a difference in pixel format alone cannot fail a
        // comparison of equal pixels.
        QCOMPARE(saved.convertToFormat(QImage::Format_RGB32),
                 firstBoard.convertToFormat(QImage::Format_RGB32));
        // Page 2 is the divisions page, where the first board must appear.
        const QImage page = pdfPage(path, 2, 300);
        QVERIFY(!page.isNull());
        // Starting at -1 means the comparison with 0 fails if boardOnPage never writes a count.
        int mismatches = -1;
        QVERIFY(!boardOnPage(page, firstBoard, &mismatches).isNull());
        QCOMPARE(mismatches, 0);
    }

    void notebookWordsComeFromTheLanguageFile_data()
    {
        QTest::addColumn<QString>("place"); // "file", "none" or "folder" where the file goes
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("shown"); // on the summary page and the division's page
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("dateLocale"); // the language the date is written in
        QTest::addColumn<QByteArray>("error");

        // Twelve CRLF lines, as many as the line numbers the next row's message can name; the
        // seventh, en_GB, is the language the dateLocale column expects for the date.
        QTest::newRow("a translated file replaces every word")
            << "file"
            << "Repartix: division notebook\r\nDivision notebook\r\nDivisions finished:\r\n"
               "Without a wrong digit:\r\nWrong digits in each division\r\nFinished at\r\nen_GB\r\n"
               "Divisions each week\r\nWeek of\r\nNo wrong digit\r\n{n}%\r\n"
               "Nothing earlier in the record.\r\n"
            << QStringList {"Division notebook",
                            "Divisions finished: 1",
                            "Without a wrong digit: 1",
                            "Wrong digits in each division",
                            "Finished at",
                            "Nothing earlier in the record."}
            << "Repartix: division notebook"
            << "en_GB" << QByteArray();
        QTest::newRow("missing lines keep their Spanish, and are named")
            << "file"
            << "Repartix: division notebook\r\nDivision notebook\r\n\r\nWithout a wrong digit:\r\n"
            << QStringList {"Division notebook", "Divisiones terminadas: 1",
                            "Without a wrong digit: 1", "Cifras equivocadas en cada división",
                            "Terminada a las"}
            << "Repartix: division notebook"
            << "es_ES"
            << QByteArray(
                   "cuaderno.txt: lines 3, 5, 6, 7, 8, 9, 10, 11, 12 missing or empty; kept in "
                   "Spanish");
        QTest::newRow("without the file the notebook is in Spanish, and says so")
            << "none" << QString()
            << QStringList {"Cuaderno de divisiones", "Divisiones terminadas: 1",
                            "Sin ninguna cifra equivocada: 1", "Terminada a las",
                            "Aún no hay divisiones anteriores en el registro."}
            << "Repartix: cuaderno de divisiones"
            << "es_ES" << QByteArray("cuaderno.txt: missing; the notebook is written in Spanish");
        // The file is removed and a directory is made at its path; the message must still appear
        // only once.
        QTest::newRow("a folder in the file's place: as missing, said once")
            << "folder" << QString()
            << QStringList {"Cuaderno de divisiones", "Divisiones terminadas: 1"}
            << "Repartix: cuaderno de divisiones"
            << "es_ES" << QByteArray("cuaderno.txt: a folder, not an ordinary file");
    }

    void notebookWordsComeFromTheLanguageFile()
    {
        QFETCH(QString, place);
        QFETCH(QString, file);
        QFETCH(QStringList, shown);
        QFETCH(QString, title);
        QFETCH(QString, dateLocale);
        QFETCH(QByteArray, error);

        // The capture is made before the window, so messages written while the window loads its
        // files are among those taken after construction.
        MessageCapture capture;
        QVERIFY(capture.isCapturing());
        bool prepared = false;
        MainWindow window(ProgramFolder::WithAssets, [&](ProgramFolder &folder) {
            const QString path = folder.file("idioma/cuaderno.txt");
            // With "file" the text is written in place; otherwise the file is removed first, and
            // the && stops at a failed removal, leaving prepared false. "none" ends there, while
            // "folder" also needs mkdir to succeed.
            prepared = place == QLatin1String("file")
                ? folder.write("idioma/cuaderno.txt", file.toUtf8())
                : QFile::remove(path) && (place == QLatin1String("none") || QDir().mkdir(path));
        });
        QVERIFY(prepared);
        const QByteArray errors = capture.take();
        // Without an expected error, no message may name cuaderno.txt; with one, that message
        // appears exactly once and is the only one naming the file.
        if (error.isEmpty())
            QVERIFY2(!errors.contains("cuaderno.txt"), errors.constData());
        else
            QVERIFY2(errors.count(error) == 1 && errors.count("cuaderno.txt") == 1,
                     errors.constData());

        // Taken before the division is solved, so that if the day turns before the PDF is read,
        // the month of either date still passes below.
        const QDate started = QDate::currentDate();
        window.start(QStringLiteral("9876"), QStringLiteral("7"));
        window.solve();
        const QString path
            = window.form.savedDivisions().folder() + QStringLiteral("/cuaderno.pdf");
        // Two pages means both the summary and the division's page have been written; the notebook
        // is written in the background, hence the 60000 ms wait.
        QTRY_VERIFY_WITH_TIMEOUT(pdfPageCount(path) == 2, 60000);
        const QString text = flowing(pdfText(path));
        for (const QString &expected : std::as_const(shown))
            QVERIFY2(text.contains(expected), qPrintable(expected + u'\n' + text));
        // The month of the date in the file's language (the day may have turned meanwhile).
        const QLocale locale(dateLocale);
        // For example, with en_GB and a start in March this looks for "March"; with es_ES it looks
        // for "marzo", in any case.
        const QString month = locale.monthName(started.month());
        const QString monthNow = locale.monthName(QDate::currentDate().month());
        QVERIFY2(text.contains(month, Qt::CaseInsensitive)
                     || text.contains(monthNow, Qt::CaseInsensitive),
                 qPrintable(month + u'\n' + text));
        QByteArray info;
        // pdfinfo prints the document's metadata. The Title line must hold exactly the expected
        // title: it is escaped so that its characters match literally, and anchored at both ends
        // of one line by MultilineOption.
        QVERIFY(runTool(QStringLiteral("pdfinfo"), {path}, &info));
        const QRegularExpression titleLine(QStringLiteral("^Title:\\s+")
                                               + QRegularExpression::escape(title) + u'$',
                                           QRegularExpression::MultilineOption);
        QVERIFY2(QString::fromUtf8(info).contains(titleLine), info.constData());
    }
};

// QTEST_MAIN makes the application object and runs every private slot, calling cleanup after each
// test and after each data row.
QTEST_MAIN(TestNotebookRun)
#include "tst_notebookrun.moc"
