// SPDX-License-Identifier: GPL-3.0-or-later
// The PDF notebook of the run's divisions: what a reader finds in it, how it is written while
// divisions keep coming, and what happens when it cannot be written.
#include "results/notebook/notebook.h"
#include "results/notebook/pdfbinder.h"
#include "results/writer/divisionsaver.h"
#include "tests/board/boardfixture.h"
#include "tests/support/pdftools.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <optional>

using namespace repartix;
using namespace repartix::test;

namespace {

// The moment the notebook is made, handed in as the writer hands in the last division's.
const QDateTime Made(QDate(2026, 12, 13), QTime(10, 31, 0));

// A board picture as the window leaves it: the problem on row 0, the quotient under the bracket.
QImage boardPicture(const QString &dividend, const QString &divisor, const QString &quotient)
{
    // Each call builds a new fixture, so nothing drawn for an earlier picture carries over. The
    // grid is set up and cleared before the dividend and divisor go on row 0, and the quotient
    // digits are painted over that.
    BoardFixture f;
    f.board.SetUpGrid();
    f.board.ClearBoard();
    f.board.DrawDividend(dividend);
    f.board.DrawDivisor(divisor);
    // Each quotient digit goes on row 1 from column 10 on. For "1410" that is columns 10 to 13,
    // under the divisor "7" at column 10, which is the layout the sketch in
    // threeDivisionsMakeANotebook compares against.
    for (int k = 0; k < quotient.size(); ++k) {
        f.board.PaintBlankCell(1, 10 + k);
        // The digit's value picks the entry of f.Image8, so "1410" paints entries 1, 4, 1 and 0 in
        // turn. Its cell was painted blank just before, so only the digit shows in it.
        f.board.PaintDigit(f.Image8[quotient.at(k).digitValue()], f.Image2, 1, 10 + k);
    }
    return f.Picture1.image();
}

// A division as the window hands it to the writer.
FinishedWork work(const QString &dividend, const QString &divisor, std::int16_t errors,
                  const NoteCounts &notes, const QDateTime &finished = Made)
{
    // The board's pixels are never filled here, unlike the notes and counts. The tests below look
    // at the words and figures a page gets from this work, and at the board only by its cacheKey.
    FinishedWork finishedWork;
    finishedWork.board = QImage(720, 360, QImage::Format_RGB32);
    finishedWork.dividend = dividend;
    finishedWork.divisor = divisor;
    // The total of wrong digits and the counts by kind in notes are set independently, and nothing
    // here makes them agree. In mistakesByKindPerDivisionAndForTheRun, for example, four wrong
    // digits go with kinds counting 1, 2 and 1.
    finishedWork.ErrorCount = errors;
    finishedWork.finished = finished;
    finishedWork.notes = notes;
    return finishedWork;
}

// Every division made here finished at 10:30:15 on 13 December, which is the time
// threeDivisionsMakeANotebook looks for on its division page. The last member is left at its
// default, and firstPageNamesTheMethod sets method afterwards.
NotebookDivision division(const QString &problem, std::int16_t errors, const QString &result,
                          const QImage &board = {})
{
    return {board, problem, QDateTime(QDate(2026, 12, 13), QTime(10, 30, 15)), errors, result, {}};
}

// A problem as pdftotext gives it: the spaces around the colon are guessed from the gaps
// between the glyphs, and some short problems come out without them.
bool holdsProblem(const QString &text, const QString &problem)
{
    // For "9 : 3" the pattern is 9\s*:\s*3, so both "9:3" and "9 : 3" match. With no " : " in the
    // problem, sides.value(1) is empty and only the first side followed by a colon is sought.
    const QStringList sides = problem.split(QStringLiteral(" : "));
    return text.contains(QRegularExpression(QRegularExpression::escape(sides.value(0))
                                            + QStringLiteral("\\s*:\\s*")
                                            + QRegularExpression::escape(sides.value(1))));
}

bool hasQpdf()
{
    // findExecutable looks qpdf up on the PATH. The tests that need it check this first and skip,
    // rather than fail, where it is missing.
    return !QStandardPaths::findExecutable(QStringLiteral("qpdf")).isEmpty();
}

// qpdf's command line to its end: what it said, or nothing when it failed to run. exitCode gets
// its exit code (2 for errors, 3 for warnings only).
std::optional<QByteArray> runQpdf(const QStringList &arguments, int *exitCode = nullptr)
{
    // The run is allowed one minute. A timeout, a crash or a program that never started all give
    // nullopt. When exitCode is given, the output is returned whatever the code was, so the caller
    // can show the complaint. Without exitCode, any nonzero exit counts as a failure.
    QProcess qpdf;
    qpdf.start(QStandardPaths::findExecutable(QStringLiteral("qpdf")), arguments);
    if (!qpdf.waitForFinished(60000) || qpdf.exitStatus() != QProcess::NormalExit)
        return std::nullopt;
    if (exitCode)
        *exitCode = qpdf.exitCode();
    else if (qpdf.exitCode() != 0)
        return std::nullopt;
    // Standard output and standard error are joined into one array, so the caller sees every
    // message whichever stream it went to.
    return qpdf.readAllStandardOutput() + qpdf.readAllStandardError();
}

// What qpdf's check of the file's structure and of every stream finds wrong; empty for nothing.
QString qpdfCheck(const QString &path)
{
    int exitCode = -1;
    const std::optional<QByteArray> said = runQpdf({QStringLiteral("--check"), path}, &exitCode);
    if (!said)
        return QStringLiteral("qpdf did not run");
    // A zero exit alone is not taken as a pass: the clean-file sentence must also be in the
    // output. For example, an exit of 3 for warnings returns the whole output as the complaint.
    if (exitCode != 0 || !said->contains("No syntax or stream encoding errors found"))
        return QString::fromUtf8(*said);
    return {};
}

QStringList hiddenOrOtherFiles(const QString &folder)
{
    // Hidden and system entries are listed too, so that a temporary file left beside the notebook
    // shows up. Only the notebook's own name is removed, so an empty list means the folder holds
    // nothing else.
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    names.removeAll(QLatin1String(Notebook::FileName));
    return names;
}

} // namespace

class TestNotebook : public QObject
{
    Q_OBJECT

private slots:
    // The notebook lives in its own scope, so the object is gone before the folder is searched for
    // stray files. writtenCount then reports 3, one for each division added before the single
    // write.
    void threeDivisionsMakeANotebook()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QImage firstBoard
            = boardPicture(QStringLiteral("9876"), QStringLiteral("7"), QStringLiteral("1410"));
        {
            Notebook notebook(folder.path());
            QCOMPARE(notebook.path(), folder.filePath(QStringLiteral("cuaderno.pdf")));
            notebook.add(division(QStringLiteral("9876 : 7"), 0,
                                  QStringLiteral("¡Muy bien! Sin fallos."), firstBoard));
            notebook.add(division(
                QStringLiteral("125 : 5"), 2, QStringLiteral("Cifras equivocadas: 2"),
                boardPicture(QStringLiteral("125"), QStringLiteral("5"), QStringLiteral("25"))));
            notebook.add(division(
                QStringLiteral("48 : 12"), 0, QStringLiteral("¡Muy bien! Sin fallos."),
                boardPicture(QStringLiteral("48"), QStringLiteral("12"), QStringLiteral("4"))));
            QVERIFY(notebook.write(Made));
            QCOMPARE(notebook.writtenCount(), 3);
        }
        const QString path = folder.filePath(QStringLiteral("cuaderno.pdf"));
        QVERIFY(QFileInfo(path).isFile());
        QVERIFY2(hiddenOrOtherFiles(folder.path()).isEmpty(),
                 qPrintable(hiddenOrOtherFiles(folder.path()).join(u' ')));

        // The summary page, then the three divisions on one page.
        QCOMPARE(pdfPageCount(path), 2);
        const QString text = pdfText(path);
        const QStringList pages = text.split(u'\f');
        QVERIFY2(pages.size() >= 2, qPrintable(text));
        // "Sin ninguna cifra equivocada: 2" counts 9876 : 7 and 48 : 12, the two divisions added
        // with no wrong digit. The long date is Made's, not today's.
        for (const char *expected : {"Repartix", "Divisiones terminadas: 3",
                                     "Sin ninguna cifra equivocada: 2", "13 de diciembre de 2026"})
            QVERIFY2(pages.at(0).contains(QString::fromUtf8(expected)), expected);
        for (const char *expected : {"9876 : 7", "125 : 5", "48 : 12", "¡Muy bien! Sin fallos.",
                                     "Cifras equivocadas: 2", "10:30:15"})
            QVERIFY2(pages.at(1).contains(QString::fromUtf8(expected)), expected);
        // indexOf returns -1 for a missing problem, but the loop above has already required all
        // three to be on the page. So these two checks test only their order.
        QVERIFY(pages.at(1).indexOf(QStringLiteral("9876 : 7"))
                < pages.at(1).indexOf(QStringLiteral("125 : 5")));
        QVERIFY(pages.at(1).indexOf(QStringLiteral("125 : 5"))
                < pages.at(1).indexOf(QStringLiteral("48 : 12")));

        // The first board on the page, pixel for pixel at 300 dots an inch: grid, bracket and
        // digits as on the screen.
        const QImage page = pdfPage(path, 2, 300);
        QVERIFY(!page.isNull());
        // The count starts at -1, so a boardOnPage that never sets it fails the comparison with 0
        // instead of passing.
        int mismatches = -1;
        const QImage shown = boardOnPage(page, firstBoard, &mismatches);
        QVERIFY(!shown.isNull());
        QCOMPARE(mismatches, 0);
        QVERIFY(bracketWhole(shown));
        QCOMPARE(sketch(shown), sketch(firstBoard));
        // Only rows 0 and 1, columns 0 to 13, are compared here: the dividend at columns 0 to 3,
        // the divisor at column 10 and the quotient beneath it.
        QCOMPARE(sketch(shown, 0, 1, 0, 13), picture(R"(
+-+-+-+-+-+-+-+-+-+-+-+-+-+-
 9|8|7|6|.|.|.|.|.|.|7|.|.|.
+-+-+-+-+-+-+-+-+-+-+-+-+-+-
 .|.|.|.|.|.|.|.|.|.|1|4|1|0
)"));
    }

    void mistakesByKindPerDivisionAndForTheRun()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // The first list holds seven counts by kind, then come the times help was asked and the
        // worked steps seen. Kinds at 0, 3 and 6 give "cociente demasiado grande", "al restar" and
        // "al multiplicar", and any kind counted 0 is left out.
        const NotebookDivision first = notebookPage(
            work(QStringLiteral("9876"), QStringLiteral("7"), 4, {{1, 0, 0, 2, 0, 0, 1}, 2, 1}),
            LanguageSet(folder.path()), BuiltInNoteTexts());
        QCOMPARE(first.notes,
                 QStringLiteral("1 cociente demasiado grande, 2 al restar, 1 al multiplicar; "
                                "ayuda pedida 2 veces, 1 paso resuelto visto"));
        // Here help was asked 0 times, so that clause is dropped and only the worked step follows
        // the semicolon.
        const NotebookDivision second = notebookPage(
            work(QStringLiteral("845"), QStringLiteral("13"), 5, {{0, 0, 0, 3, 0, 0, 2}, 0, 1}),
            LanguageSet(folder.path()), BuiltInNoteTexts());
        // Three wrong digits in one cell reach the worked step without any help asked: no
        // word of help then.
        QCOMPARE(second.notes,
                 QStringLiteral("3 al restar, 2 al multiplicar; 1 paso resuelto visto"));
        // With no counts and empty texts, the notes come out as an empty string, not as a line of
        // zeros.
        const NotebookDivision clean
            = notebookPage(work(QStringLiteral("48"), QStringLiteral("12"), 0, {}),
                           LanguageSet(folder.path()), {});
        QCOMPARE(clean.notes, QString());

        {
            // The notebook's own texts rename "tipo.resta" for the first page's run totals: 1
            // cociente demasiado grande, 2+3 = 5 subtracting and 1+2 = 3 al multiplicar. The
            // division pages were already made by notebookPage with the built-in texts, so they
            // keep "al restar".
            Notebook notebook(folder.path(), NotebookWords(), {{"tipo.resta", "subtracting"}});
            notebook.add(first);
            notebook.add(second);
            notebook.add(clean);
            QVERIFY(notebook.write(Made));
        }
        // pdftotext breaks lines where the page does; compare the words only.
        const auto words = [](const QString &text) { return text.simplified(); };
        const QStringList pages
            = pdfText(folder.filePath(QStringLiteral("cuaderno.pdf"))).split(u'\f');
        QVERIFY(pages.size() >= 2);
        QVERIFY2(words(pages.at(0))
                     .contains(QStringLiteral("Fallos de la sesión por tipo: 1 cociente demasiado "
                                              "grande, 5 subtracting, 3 al multiplicar")),
                 qPrintable(pages.at(0)));
        QVERIFY2(words(pages.at(1))
                     .contains(QStringLiteral("1 cociente demasiado grande, 2 al "
                                              "restar, 1 al multiplicar; ayuda pedida 2 veces")),
                 qPrintable(pages.at(1)));
    }

    void eachLanguageSetGivesItsOwnWordsAndCountForms()
    {
        // Two sets side by side in one run: each division's page takes the result words of its
        // set and the plural forms of its language (Polish says "2" with its "few" form, Spanish
        // with "other"), and so does the first page's count of the run.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("idioma/pl")));
        const auto write = [&folder](const QString &name, const QByteArray &bytes) {
            QFile file(folder.filePath(name));
            return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
        };
        // Each file's first line is praise and its second the error text, which takes the count
        // after it. So two wrong digits read "Mal: 2" in Spanish and "Bledy: 2" in Polish.
        QVERIFY(write(QStringLiteral("idioma/mensajebienmal.txt"), "Bien\r\nMal: \r\nVale\r\n"));
        QVERIFY(
            write(QStringLiteral("idioma/pl/mensajebienmal.txt"), "Dobrze\r\nBledy: \r\nOK\r\n"));
        // The Polish "few" form applies to 2 and the Spanish "other" form does, so one text with
        // three forms gives "2 restas pocas" in one language and "2 restas" in the other.
        const NoteTexts texts {
            {"tipo.resta", "{n, plural, one {# resta} few {# restas pocas} other {# restas}}"}};
        const FinishedWork twoWrong
            = work(QStringLiteral("845"), QStringLiteral("13"), 2, {{0, 0, 0, 2, 0, 0}, 0, 0});

        const LanguageSet polish(folder.path(), QStringLiteral("pl"));
        const LanguageSet spanish(folder.path());
        // The two languages alternate over two rounds. If words or plural forms from one call were
        // kept, the second round would show them in the other language's page.
        for (int i = 0; i < 2; ++i) {
            const NotebookDivision inPolish = notebookPage(twoWrong, polish, texts);
            const NotebookDivision inSpanish = notebookPage(twoWrong, spanish, texts);
            QCOMPARE(inPolish.notes, QStringLiteral("2 restas pocas"));
            QCOMPARE(inPolish.result, QStringLiteral("Bledy: 2"));
            QCOMPARE(inSpanish.notes, QStringLiteral("2 restas"));
            QCOMPARE(inSpanish.result, QStringLiteral("Mal: 2"));
        }

        // The run's count on the first page uses the notebook's own language, set here to Polish,
        // so it too says "2 restas pocas".
        NotebookWords words;
        words.Language = polish.code();
        {
            Notebook notebook(folder.path(), words, texts);
            notebook.add(notebookPage(twoWrong, polish, texts));
            QVERIFY(notebook.write(Made));
        }
        const QString firstPage
            = pdfText(folder.filePath(QStringLiteral("cuaderno.pdf"))).split(u'\f').value(0);
        QVERIFY2(firstPage.simplified().contains(QStringLiteral("2 restas pocas")),
                 qPrintable(firstPage));
    }

    void pagesHoldThreeDivisionsEach_data()
    {
        QTest::addColumn<int>("divisions");
        QTest::addColumn<int>("pages");
        // One page holds the summary, and each page after it holds up to three divisions: 4
        // divisions need 1 + 2 = 3 pages, and 300 need 1 + 100 = 101.
        QTest::newRow("one division: the summary and one page") << 1 << 2;
        QTest::newRow("four divisions spill onto a third page") << 4 << 3;
        QTest::newRow("three hundred divisions") << 300 << 101;
    }

    void pagesHoldThreeDivisionsEach()
    {
        QFETCH(int, divisions);
        QFETCH(int, pages);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QImage board
            = boardPicture(QStringLiteral("9876"), QStringLiteral("7"), QStringLiteral("1410"));
        // Written after every division, as the run writes it: the pages written before a new
        // one comes are numbered again out of the new count.
        Notebook notebook(folder.path());
        for (int i = 1; i <= divisions; ++i) {
            // i % 4 gives the wrong digits 1, 2, 3, 0 over and over, so the pages mix divisions
            // with and without mistakes.
            notebook.add(division(QStringLiteral("%1 : 7").arg(1000 + i), std::int16_t(i % 4),
                                  QStringLiteral("texto"), board));
            QVERIFY(notebook.write(Made));
        }
        QCOMPARE(notebook.writtenCount(), divisions);
        QCOMPARE(pdfPageCount(notebook.path()), pages);
        const QString text = pdfText(notebook.path());
        QVERIFY(text.contains(QStringLiteral("Divisiones terminadas: %1").arg(divisions)));
        QVERIFY(holdsProblem(text, QStringLiteral("%1 : 7").arg(1000 + divisions)));
        const QStringList pageTexts = text.split(u'\f');
        QVERIFY(pageTexts.size() >= pages);
        // Every page, the summary included, carries the footer with its number and the final
        // count. A page written when there were fewer pages but not rewritten would show an old
        // total.
        for (int page = 1; page <= pages; ++page) {
            const QString footer = QStringLiteral("Repartix · %1 / %2").arg(page).arg(pages);
            QVERIFY2(pageTexts.at(page - 1).contains(footer), qPrintable(footer));
        }
        // Each division on its page, in order.
        for (int i = 1; i <= divisions; ++i) {
            // Division pages start at page 2. For example, division 4 with three per page lands on
            // 2 + 3/3 = page 3.
            const int page = 2 + (i - 1) / NotebookDivisionsPerPage;
            QVERIFY2(holdsProblem(pageTexts.at(page - 1), QStringLiteral("%1 : 7").arg(1000 + i)),
                     qPrintable(QStringLiteral("division %1 on page %2").arg(i).arg(page)));
        }

        // A reader stricter than poppler's, which forgives a wrong offset or length.
        if (!hasQpdf())
            QSKIP("qpdf is not installed (tools/packages.txt installs it)");
        // An empty string is qpdfCheck's answer for a file with no structure or stream error.
        QCOMPARE(qpdfCheck(notebook.path()), QString());
    }

    // The notebook reads each page QPdfWriter draws through qpdf, so that any valid form of the
    // file does: here the same page as another writer might give it.
    void aPageKeptInAnyFormAPdfMayTake_data()
    {
        QTest::addColumn<QStringList>("rewrite"); // qpdf's options; none: as QPdfWriter wrote it
        QTest::newRow("as QPdfWriter writes it") << QStringList();
        QTest::newRow("objects in object streams, a cross-reference stream")
            << QStringList {QStringLiteral("--object-streams=generate")};
        QTest::newRow("streams uncompressed")
            << QStringList {QStringLiteral("--stream-data=uncompress")};
        QTest::newRow("qpdf's QDF form") << QStringList {QStringLiteral("--qdf")};
        QTest::newRow("linearized") << QStringList {QStringLiteral("--linearize")};
    }

    void aPageKeptInAnyFormAPdfMayTake()
    {
        QFETCH(QStringList, rewrite);
        if (!hasQpdf())
            QSKIP("qpdf is not installed (tools/packages.txt installs it)");
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString drawn = folder.filePath(QStringLiteral("drawn.pdf"));
        {
            // The painter is declared after the writer, so it is destroyed first and ends the
            // painting, which completes the PDF before the file is read below.
            QPdfWriter pdf(drawn);
            QPainter painter(&pdf);
            painter.setFont(QFont(QStringLiteral("Arial"), 20));
            painter.drawText(QPointF(500, 1000), QStringLiteral("una hoja ñ"));
            painter.drawImage(
                QPointF(500, 1500),
                boardPicture(QStringLiteral("48"), QStringLiteral("12"), QStringLiteral("4")));
        }
        QString given = drawn;
        if (!rewrite.isEmpty()) {
            given = folder.filePath(QStringLiteral("given.pdf"));
            // Without an exit code, any nonzero qpdf exit makes runQpdf return nullopt, so a
            // rewrite that qpdf only warned about fails here too.
            QVERIFY(runQpdf(rewrite + QStringList {drawn, given}).has_value());
        }
        QFile file(given);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();

        PdfBinder binder;
        // A header with no page in it is refused with nullopt and nothing kept, and the same
        // binder then goes on to keep a real page.
        QVERIFY(!binder.keep("%PDF-1.4\nno page at all").has_value());
        const std::optional<int> kept = binder.keep(bytes);
        QVERIFY(kept.has_value());
        const QString bound = folder.filePath(QStringLiteral("bound.pdf"));
        {
            QFile out(bound);
            QVERIFY(out.open(QIODevice::WriteOnly));
            // Drawn on two pages, as a form is drawn on every page of a notebook written again.
            QList<PdfBinder::Page> pages(2);
            for (qsizetype i = 0; i < pages.size(); ++i) {
                // Both pages draw the one kept page through the same value, so the bound file
                // holds two pages that share what keep took in.
                pages[i].kept = {*kept};
                pages[i].footer = QStringLiteral("pie · %1").arg(i + 1);
            }
            // The two strings are handed to write along with the pages. The file is closed at the
            // end of the scope, before qpdf and poppler read it.
            QVERIFY(binder.write(out, pages, QStringLiteral("título"), QStringLiteral("prueba")));
        }
        QCOMPARE(qpdfCheck(bound), QString());
        QCOMPARE(pdfPageCount(bound), 2);
        const QStringList text = pdfText(bound).split(u'\f');
        for (int page = 1; page <= 2; ++page) {
            QVERIFY2(text.value(page - 1).contains(QStringLiteral("una hoja ñ")),
                     qPrintable(text.join(u'|')));
            QVERIFY2(text.value(page - 1).contains(QStringLiteral("pie · %1").arg(page)),
                     qPrintable(text.join(u'|')));
        }
    }

    // A long run costs the same for its last division as for its first: each division's block is
    // drawn once, as it comes, and a write draws again only the first page.
    void eachDivisionIsDrawnOnce()
    {
        const QImage board
            = boardPicture(QStringLiteral("9876"), QStringLiteral("7"), QStringLiteral("1410"));
        NotebookPdf pdf;
        for (int i = 1; i <= 10; ++i) {
            QVERIFY(pdf.add(division(QStringLiteral("%1 : 7").arg(1000 + i), 0,
                                     QStringLiteral("texto"), board)));
            // A buffer in memory stands where the file would be, so each write is counted without
            // touching the disk.
            QBuffer file;
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(pdf.write(Made, file));
            // After i divisions, i blocks and i first pages have been drawn, 2·i in all. If each
            // write drew every block again the count would be i(i+1)/2 + i, so after three
            // divisions 9 instead of 6.
            QCOMPARE(pdf.drawings(), 2 * i);
        }
    }

    void aPupilsNotebookIsTheirOwnFileWithTheirName_data()
    {
        QTest::addColumn<QString>("pupil");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("without a pupil, the run's notebook") << QString() << "cuaderno.pdf";
        QTest::newRow("a pupil's own notebook")
            << QStringLiteral("Ana") << QStringLiteral("cuaderno-Ana.pdf");
        QTest::newRow("a name with slashes stays in the folder")
            << QStringLiteral("../Ana/x") << QStringLiteral("cuaderno-%2E%2E%2FAna%2Fx.pdf");
        QTest::newRow("an accented name as it is")
            << QStringLiteral("Iñaki Núñez") << QStringLiteral("cuaderno-Iñaki Núñez.pdf");
    }

    void aPupilsNotebookIsTheirOwnFileWithTheirName()
    {
        QFETCH(QString, pupil);
        QFETCH(QString, fileName);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        NotebookWords words;
        words.Pupil = pupil;
        Notebook notebook(folder.path(), words);
        QCOMPARE(notebook.path(), folder.filePath(fileName));
        notebook.add(division(QStringLiteral("845 : 13"), 0, QStringLiteral("bien")));
        QVERIFY(notebook.write(Made));
        // Listing hidden files as well shows that the write left only the notebook in the folder,
        // with no temporary file beside it.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList {fileName});
        const QString firstPage = pdfText(folder.filePath(fileName)).split(u'\f').value(0);
        // Without a pupil there is no name to look for, so only a named pupil's first page is
        // checked for it.
        QVERIFY2(pupil.isEmpty() || firstPage.contains(pupil), qPrintable(firstPage));
    }

    void firstPageNamesTheMethod_data()
    {
        QTest::addColumn<QList<int>>("methods"); // each division's DivisionMethod, in order
        QTest::addColumn<bool>("withWords"); // the language's words for the methods
        QTest::addColumn<QString>("line");
        const int abbreviated = int(DivisionMethod::Abbreviated);
        const int written = int(DivisionMethod::Subtractions);
        // Two divisions by the same method: the line names it once, not once for each division.
        const QList<int> subtractions {written, written};
        const QList<int> both {abbreviated, written, abbreviated};
        QTest::newRow("one method, named once") << subtractions << true << "Method: long division";
        QTest::newRow("two methods in a run, in the order first used")
            << both << true << "Method: short division, long division";
        // With no texts for the methods, the first page falls back to its built-in Spanish line,
        // "Método: restas".
        QTest::newRow("a language without the words: the method's own name")
            << subtractions << false << "Método: restas";
    }

    void firstPageNamesTheMethod()
    {
        QFETCH(QList<int>, methods);
        QFETCH(bool, withWords);
        QFETCH(QString, line);
        QList<NotebookDivision> divisions;
        for (const int method : methods) {
            divisions.append(division(QStringLiteral("845 : 13"), 0, QStringLiteral("bien")));
            divisions.last().method = DivisionMethod(method);
        }
        const NoteTexts words {{"cuaderno.metodo", "Method:"},
                               {"cuaderno.metodo.abreviado", "short division"},
                               {"cuaderno.metodo.restas", "long division"}};
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("cuaderno.pdf"));
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Default words are used, and the texts for the methods are given only in the rows
            // that have them.
            QVERIFY(writeNotebookPdf(divisions, Made, file, NotebookWords(),
                                     withWords ? words : NoteTexts()));
        }
        const QString firstPage = pdfText(path).split(u'\f').value(0);
        QVERIFY2(firstPage.contains(line), qPrintable(firstPage));
    }

    void summaryChartHasABarPerDivision_data()
    {
        QTest::addColumn<QList<int>>("errors"); // wrong digits of each division, in order

        QTest::newRow("mistakes make red bars, a division without any a blue mark")
            << QList<int> {3, 0, 1, 5, 0, 2};
        QTest::newRow("a single division without mistakes") << QList<int> {0};
        QTest::newRow("a dozen divisions") << QList<int> {1, 2, 3, 4, 0, 4, 3, 2, 1, 0, 1, 2};
    }

    // The first page read as a person reads the chart: the red and blue marks from left to right,
    // one for each division, each red bar as tall as its wrong digits against the tallest.
    void summaryChartHasABarPerDivision()
    {
        QFETCH(QList<int>, errors);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("cuaderno.pdf"));
        {
            QList<NotebookDivision> divisions;
            for (const int count : errors)
                divisions.append(division(QStringLiteral("125 : 5"), std::int16_t(count),
                                          QStringLiteral("texto")));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(
                writeNotebookPdf(divisions, QDateTime(QDate(2026, 12, 13), QTime(11, 0)), file));
        }
        const QImage page = pdfPage(path, 1, 100);
        QVERIFY(!page.isNull());

        // Each column of the page: red or blue dots (as far as smoothing lets a dot be told),
        // how many of them.
        auto isRed = [](QRgb c) { return qRed(c) > 140 && qGreen(c) < 90 && qBlue(c) < 90; };
        auto isBlue = [](QRgb c) { return qBlue(c) > 140 && qRed(c) < 90 && qGreen(c) < 90; };
        struct Mark
        {
            bool red = false;
            int height = 0; // dots, the tallest column of the mark
        };
        QList<Mark> marks;
        bool inMark = false;
        // Each column of the page is counted top to bottom. Columns without red or blue end a
        // mark, and each run of coloured columns becomes one mark.
        for (int x = 0; x < page.width(); ++x) {
            int red = 0, blue = 0;
            for (int y = 0; y < page.height(); ++y) {
                red += isRed(page.pixel(x, y));
                blue += isBlue(page.pixel(x, y));
            }
            if (red == 0 && blue == 0) {
                inMark = false;
                continue;
            }
            // A column is expected to be all red or all blue, never a mix; a mix would mean two
            // marks overlap.
            QVERIFY2(red == 0 || blue == 0,
                     qPrintable(QStringLiteral("red and blue at x %1").arg(x)));
            if (!inMark)
                marks.append(Mark {red > 0, 0});
            inMark = true;
            QCOMPARE(marks.last().red, red > 0);
            // A mark's height is the count of coloured dots in its fullest column, so an edge
            // softened by smoothing does not lower it.
            marks.last().height = std::max(marks.last().height, red + blue);
        }

        // Every red or blue run counts, so any other red or blue on the first page would add a
        // mark and fail here.
        QCOMPARE(marks.size(), errors.size());
        const int most = *std::max_element(errors.cbegin(), errors.cend());
        int tallest = 0;
        for (const Mark &mark : std::as_const(marks))
            tallest = std::max(tallest, mark.red ? mark.height : 0);
        for (qsizetype i = 0; i < errors.size(); ++i) {
            const QString which = QStringLiteral("division %1").arg(i + 1);
            QVERIFY2(marks.at(i).red == (errors.at(i) > 0), qPrintable(which));
            if (errors.at(i) > 0) {
                // Within two dots of its share of the tallest bar.
                QVERIFY2(std::abs(marks.at(i).height * most - tallest * errors.at(i)) <= 2 * most,
                         qPrintable(which));
            } else {
                // A division without mistakes shows only a blue mark on the base line, under 10
                // dots tall at 100 dots an inch.
                QVERIFY2(marks.at(i).height < 10, qPrintable(which)); // a mark on the base line
            }
        }
    }

    void weeksChartHasABarPerWeekWithDivisions_data()
    {
        QTest::addColumn<QList<int>>("done"); // eight weeks, oldest first
        QTest::addColumn<QList<int>>("clean");
        QTest::addColumn<bool>("earlier");
        QTest::addColumn<int>("bars");

        QTest::newRow("weeks without divisions among them have no bar")
            << QList {0, 4, 4, 2, 0, 4, 4, 4} << QList {0, 2, 3, 2, 0, 3, 4, 2} << true << 6;
        QTest::newRow("one week of the record")
            << QList {0, 0, 0, 0, 0, 0, 0, 3} << QList {0, 0, 0, 0, 0, 0, 0, 3} << true << 1;
        QTest::newRow("nothing earlier in the record: the line, no bar")
            << QList {0, 0, 0, 0, 0, 0, 0, 2} << QList {0, 0, 0, 0, 0, 0, 0, 1} << false << 0;
    }

    // The band at the page's foot read as a person reads it: the black bars from left to right.
    void weeksChartHasABarPerWeekWithDivisions()
    {
        QFETCH(QList<int>, done);
        QFETCH(QList<int>, clean);
        QFETCH(bool, earlier);
        QFETCH(int, bars);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        NotebookWeeks weeks {{}, earlier};
        for (qsizetype w = 0; w < done.size(); ++w) {
            // The weeks start on Monday 19 October 2026 and go seven days apart, so the eighth is
            // 7 December. Those are the first and last labels looked for below.
            WeekFigures week {DayNumber({2026, 10, 19}) + 7 * w, done.at(w), 0, clean.at(w)};
            weeks.weeks.push_back(week);
        }
        {
            Notebook notebook(folder.path());
            notebook.add(division(QStringLiteral("125 : 5"), 1, QStringLiteral("texto")));
            notebook.setWeeks(weeks);
            QVERIFY(notebook.write(Made));
        }
        const QString path = folder.filePath(QStringLiteral("cuaderno.pdf"));
        const QString text = pdfText(path).split(u'\f').value(0).simplified();
        const NotebookWords words;
        // The line saying there are no earlier weeks appears exactly when the record had nothing
        // earlier. The chart's headings and week labels appear only when it did.
        QCOMPARE(text.contains(words.NoEarlierWeeks), !earlier);
        for (const QString &label :
             {words.WeekOf, words.WeekShare, QStringLiteral("19 oct"), QStringLiteral("7 dic")})
            QVERIFY2(text.contains(label) == earlier, qPrintable(label + u'\n' + text));

        // Columns of the page's lower part with much black: a bar's filled part (here at least half
        // the tallest bar) or its sides; the letters of a column add up to less.
        const QImage page = pdfPage(path, 1, 100);
        QVERIFY(!page.isNull());
        int found = 0;
        bool inBar = false;
        for (int x = 0; x < page.width(); ++x) {
            int black = 0;
            // Only the band from 60 % to 95 % of the page's height is scanned, and dots under 60
            // in all three channels count as black.
            for (int y = page.height() * 60 / 100; y < page.height() * 95 / 100; ++y) {
                const QRgb c = page.pixel(x, y);
                black += qRed(c) < 60 && qGreen(c) < 60 && qBlue(c) < 60;
            }
            const bool bar = black > 40;
            // A column with more than 40 black dots belongs to a bar, and only the first column of
            // each run is counted, so a bar several columns wide counts once.
            found += bar && !inBar;
            inBar = bar;
        }
        QCOMPARE(found, bars);
    }

    void notebookThatCannotBeWrittenIsReported_data()
    {
        QTest::addColumn<QString>("inTheWay"); // what is at cuaderno.pdf before the first write
        QTest::newRow("a missing save folder") << "no folder";
        QTest::newRow("a folder in the notebook's place") << "folder";
        QTest::newRow("a link in its place, never written through") << "link";
        QTest::newRow("a file this run did not write") << "file";
    }

    void notebookThatCannotBeWrittenIsReported()
    {
        QFETCH(QString, inTheWay);
        QTemporaryDir top;
        QVERIFY(top.isValid());
        // For "no folder", the notebook's folder is given as one that is not created until later.
        const QString folder
            = top.filePath(inTheWay == QLatin1String("no folder") ? "missing" : "save");
        const QString path = folder + QStringLiteral("/cuaderno.pdf");
        const QString outside = top.filePath(QStringLiteral("outside.pdf"));
        const QByteArray foreign("not this run's notebook");
        if (inTheWay != QLatin1String("no folder"))
            QVERIFY(QDir().mkpath(folder));
        if (inTheWay == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(path));
        if (inTheWay == QLatin1String("link") || inTheWay == QLatin1String("file")) {
            // For "link", the foreign bytes go to a file outside the save folder, and the
            // notebook's name is then made a link to it.
            QFile file(inTheWay == QLatin1String("link") ? outside : path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(foreign) == foreign.size());
        }
        if (inTheWay == QLatin1String("link"))
            QVERIFY(QFile::link(outside, path));

        Notebook notebook(folder);
        // The warning must be given, or the test fails, and matching it here keeps it out of the
        // test's output.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral(
                                 "^repartix: the notebook .*cuaderno.pdf could not be written: ")));
        notebook.add(division(QStringLiteral("9 : 3"), 0, QStringLiteral("bien")));
        QVERIFY(!notebook.write(Made));
        QCOMPARE(notebook.writtenCount(), 0);
        // Whatever stood in the way keeps its bytes, the file outside the folder included. A path
        // that cannot be opened, such as a missing file, is skipped.
        for (const QString &file : {path, outside}) {
            QFile kept(file);
            if (kept.open(QIODevice::ReadOnly))
                QCOMPARE(kept.readAll(), foreign);
        }
        // The folder must hold nothing but what stood in the way: no temporary notebook left
        // beside it.
        if (QFileInfo::exists(folder))
            QCOMPARE(hiddenOrOtherFiles(folder), QStringList());

        // Once the way is clear, the next division brings the whole notebook.
        if (inTheWay == QLatin1String("no folder"))
            QVERIFY(QDir().mkpath(folder));
        else if (inTheWay == QLatin1String("folder"))
            QVERIFY(QDir(path).removeRecursively());
        else
            QVERIFY(QFile::remove(path));
        notebook.add(division(QStringLiteral("8 : 4"), 0, QStringLiteral("bien")));
        QVERIFY(notebook.write(Made));
        // The division whose write failed stayed in the notebook, so the next write brings both of
        // them and writtenCount is 2.
        QCOMPARE(notebook.writtenCount(), 2);
        const QString text = pdfText(path);
        QVERIFY2(holdsProblem(text, QStringLiteral("9 : 3")), qPrintable(text));
        QVERIFY(holdsProblem(text, QStringLiteral("8 : 4")));
    }

    void finishedDivisionSpeaksLikeTheResultWindow_data()
    {
        QTest::addColumn<QByteArray>("file"); // idioma/mensajebienmal.txt; empty: no file
        QTest::addColumn<int>("errors");
        QTest::addColumn<QString>("result");
        // Lines end in CRLF and the error text keeps its trailing space, so 12 wrong digits give
        // "Cifras equivocadas: 12". The third line is not used for the result.
        const QByteArray texts("¡Muy bien!\r\nCifras equivocadas: \r\nAceptar\r\n");
        QTest::newRow("no wrong digit: the praise") << texts << 0 << "¡Muy bien!";
        QTest::newRow("wrong digits: the error text and the count")
            << texts << 12 << "Cifras equivocadas: 12";
        // With one line it serves as the praise and as the error text, and nothing stands between
        // the text and the count, so 3 wrong digits give "Hecho3".
        QTest::newRow("a one-line file is praise and error text at once")
            << QByteArray("Hecho\n") << 3 << "Hecho3";
        // Without the file there is no text at all, and the result is the count alone.
        QTest::newRow("no language file: the count alone") << QByteArray() << 3 << "3";
    }

    void finishedDivisionSpeaksLikeTheResultWindow()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, errors);
        QFETCH(QString, result);
        QTemporaryDir program;
        QVERIFY(program.isValid());
        if (!file.isEmpty()) {
            QVERIFY(QDir(program.path()).mkpath(QStringLiteral("idioma")));
            QFile texts(program.filePath(QStringLiteral("idioma/mensajebienmal.txt")));
            QVERIFY(texts.open(QIODevice::WriteOnly) && texts.write(file) == file.size());
        }
        const QDateTime finished(QDate(2026, 12, 13), QTime(9, 5, 0));
        FinishedWork finishedWork
            = work(QStringLiteral("9876"), QStringLiteral("7"), std::int16_t(errors), {}, finished);
        finishedWork.method = DivisionMethod::Subtractions;
        const NotebookDivision made = notebookPage(finishedWork, LanguageSet(program.path()), {});
        QCOMPARE(made.method, DivisionMethod::Subtractions);
        QCOMPARE(made.problem, QStringLiteral("9876 : 7"));
        QCOMPARE(made.result, result);
        QCOMPARE(made.errorCount, errors);
        QCOMPARE(made.finished, finished);
        // An equal cacheKey shows the page holds the board image as it was handed in, with no
        // change made to it.
        QCOMPARE(made.board.cacheKey(), finishedWork.board.cacheKey());
    }
};

// QTEST_MAIN runs each private slot in the order declared, and each _data slot first to fill the
// rows its namesake runs once each.
QTEST_MAIN(TestNotebook)
#include "tst_notebook.moc"
