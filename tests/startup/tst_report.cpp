// SPDX-License-Identifier: GPL-3.0-or-later
// The class report as a teacher makes it: the built program run with --report on records written
// here, its PDF read back through poppler's tools, what it says on standard error and its status.
#include "tests/support/pdftools.h"
#include "tests/support/testfiles.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>
#include <sys/types.h>

using namespace repartix::test;

namespace {

// The columns of a record written after pupils were named, in the order the program writes them.
const QStringList CurrentColumns {"fecha_hora",
                                  "dividendo",
                                  "divisor",
                                  "cociente",
                                  "resto",
                                  "cifras_a_escribir",
                                  "cifras_mal",
                                  "segundos",
                                  "imagen",
                                  "cociente_grande",
                                  "cociente_pequeno",
                                  "cero_olvidado",
                                  "al_restar",
                                  "al_bajar",
                                  "sin_cifra",
                                  "ayudas",
                                  "pasos_resueltos",
                                  "estado",
                                  "multiplicacion",
                                  "metodo",
                                  "fecha",
                                  "hora",
                                  "alumno",
                                  "practica"};

struct Division
{
    QString day; // 2026-11-16
    QString pupil; // alumno; empty for a record without the column
    int wrong = 0; // wrong digits, all of one kind
    QString kind = QStringLiteral("al_restar");
    bool left = false;
};

// A record's text with the given columns (any order, unknown ones too): each division's fields
// by name, a count it has no value for 0.
QByteArray record(const QStringList &columns, const QList<Division> &divisions)
{
    QByteArray text = columns.join(u',').toUtf8() + "\r\n";
    int minute = 0;
    for (const Division &division : divisions) {
        const QString time = QStringLiteral("10:%1:00").arg(minute++ % 60, 2, 10, QLatin1Char('0'));
        QHash<QString, QString> field {
            {"fecha_hora", division.day + u'T' + time + QStringLiteral("+01:00")},
            {"dividendo", "845"},
            {"divisor", "13"},
            {"cociente", "65"},
            {"resto", "0"},
            {"cifras_a_escribir", "6"},
            {"cifras_mal", QString::number(division.wrong)},
            {"segundos", "40"},
            {"estado", division.left ? "dejada" : "terminada"},
            {"metodo", "abreviado"},
            {"alumno", division.pupil},
            {"nota_del_maestro", "revisar"},
        };
        field.insert(division.kind, QString::number(division.wrong));
        field.insert(QStringLiteral("fecha"), division.day);
        field.insert(QStringLiteral("hora"), time);
        // Every count the program writes is a number; the names of files and practice empty.
        const QStringList words {"imagen", "practica"};
        QStringList values;
        for (const QString &column : columns)
            values.append(field.value(column, words.contains(column) ? QString() : "0"));
        text += values.join(u',').toUtf8() + "\r\n";
    }
    return text;
}

// Four weeks of a pupil, n divisions a week from Monday 16 November 2026, each made by make.
QList<Division> weeks(const QString &pupil, int perWeek,
                      const std::function<void(Division &, int week, int i)> &make)
{
    QList<Division> divisions;
    const QDate monday(2026, 11, 16);
    for (int week = 0; week < 4; ++week) {
        for (int i = 0; i < perWeek; ++i) {
            Division division;
            division.day = monday.addDays(7 * week + i % 5).toString(Qt::ISODate);
            division.pupil = pupil;
            make(division, week, i);
            divisions.append(division);
        }
    }
    return divisions;
}

struct Run
{
    int status = -1;
    QString errors;
};

Run runReport(const QStringList &arguments, const QString &folder,
              const QString &platform = QString())
{
    QProcess program;
    program.setWorkingDirectory(folder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without a display, as a teacher's script on a server runs it.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    if (!platform.isEmpty())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(REPARTIX_PROGRAM), arguments);
    if (!program.waitForFinished(120000)) {
        program.kill();
        program.waitForFinished();
        return {};
    }
    return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
            QString::fromUtf8(program.readAllStandardError())};
}

// How many dots of the area are dark: ink of a chart's bars, marks and lines.
int inkIn(const QImage &page, const QRectF &areaMm, int dpi)
{
    const double scale = dpi / 25.4;
    const QRect area(qRound(areaMm.x() * scale), qRound(areaMm.y() * scale),
                     qRound(areaMm.width() * scale), qRound(areaMm.height() * scale));
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            dark += page.valid(x, y) && qGray(page.pixel(x, y)) < 128;
    return dark;
}

} // namespace

class TstReport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pagesOfASmallClass_data();
    void pagesOfASmallClass();
    void chartsAreDrawn();
    void aDesktopPlatformWithoutDisplayStillWrites();
    void badInput_data();
    void badInput();

private:
    // A shared account's record with Ana (getting better) and Bruno (stuck on the zero) in its
    // alumno column; Carla's own record of an older version, no alumno, its columns reordered
    // and one unknown, all of her divisions left.
    QTemporaryDir m_class;
};

void TstReport::initTestCase()
{
    QVERIFY(m_class.isValid());
    const QList<Division> ana = weeks(
        "Ana", 4, [](Division &d, int week, int i) { d.wrong = week < 2 && i > 0 ? 1 : 0; });
    const QList<Division> bruno = weeks("Bruno", 3, [](Division &d, int, int) {
        d.wrong = 2;
        d.kind = QStringLiteral("cero_olvidado");
    });
    QVERIFY(writeFile(m_class.filePath("compartida/registro.csv"),
                      record(CurrentColumns, ana + bruno)));
    // A teacher's spreadsheet moved the columns about and added one of its own.
    const QStringList older {"estado",    "nota_del_maestro", "divisor",  "fecha_hora",
                             "dividendo", "cifras_mal",       "al_restar"};
    QVERIFY(writeFile(m_class.filePath("carla/registro.csv"),
                      record(older, weeks("", 3, [](Division &d, int, int) { d.left = true; }))));
}

void TstReport::pagesOfASmallClass_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QStringList>("named");
    QTest::addColumn<QStringList>("notNamed");
    QTest::addColumn<QStringList>("words");

    const QStringList everyone {"Ana", "Bruno", "Carla"};
    const QStringList records {"compartida/registro.csv", "Carla=carla/registro.csv"};
    QTest::newRow("the class page and a page a pupil")
        << QStringList {} << records << 4 << everyone << QStringList {}
        << QStringList {"Informe de la clase", "Necesitan ayuda ahora",
                        "Bruno: le frena cero olvidado", "Carla: deja las divisiones sin terminar",
                        "Últimas divisiones"};
    QTest::newRow("a summary is the class page alone")
        << QStringList {"--summary"} << records << 1 << everyone << QStringList {}
        << QStringList {"Los fallos más frecuentes de la clase"};
    QTest::newRow("one pupil: their row and their page")
        << QStringList {"--pupil", "Bruno"} << records << 2 << QStringList {"Bruno"}
        << QStringList {"Ana", "Carla"} << QStringList {"Divisiones cada semana"};
    QTest::newRow("a period of the last two weeks")
        << QStringList {"--from", "2026-11-30", "--to", "2026-12-13", "--summary"} << records << 1
        << everyone << QStringList {} << QStringList {"2026-11-30", "2026-12-13"};
    QTest::newRow("in English") << QStringList {"--language", "en", "--summary"} << records << 1
                                << everyone << QStringList {}
                                << QStringList {"Class report", "Who needs help now",
                                                "Bruno: stopped by zero left out"};
    QTest::newRow("a record without alumno or a name given: its folder's pupil")
        << QStringList {"--summary"} << QStringList {"carla/registro.csv"} << 1
        << QStringList {"carla"} << QStringList {"Carla", "Ana"} << QStringList {};
}

void TstReport::pagesOfASmallClass()
{
    QFETCH(QStringList, options);
    QFETCH(QStringList, records);
    QFETCH(int, pages);
    QFETCH(QStringList, named);
    QFETCH(QStringList, notNamed);
    QFETCH(QStringList, words);

    QTemporaryDir out;
    QVERIFY(out.isValid());
    const QString pdf = out.filePath("informe.pdf");
    const Run run = runReport(QStringList {"--report", pdf} + options + records, m_class.path());
    QVERIFY2(run.status == 0, qPrintable(run.errors));
    QCOMPARE(pdfPageCount(pdf), pages);
    const QString text = flowing(pdfText(pdf));
    for (const QString &name : named)
        QVERIFY2(text.contains(name), qPrintable(name));
    for (const QString &name : notNamed)
        QVERIFY2(!text.contains(name), qPrintable(name));
    for (const QString &word : words)
        QVERIFY2(text.contains(word), qPrintable(word + u'\n' + text));
    // Every record is accounted for in one line.
    if (records.contains("compartida/registro.csv"))
        QVERIFY2(run.errors.contains("compartida/registro.csv: 28 lines read, 0 skipped"),
                 qPrintable(run.errors));
    QVERIFY2(run.errors.contains("carla/registro.csv: 12 lines read, 0 skipped"),
             qPrintable(run.errors));
}

void TstReport::chartsAreDrawn()
{
    // Ana and Bruno worked every week of the period; Dora's divisions are all from October, so
    // her page has the charts' frames and labels alone, and every chart of Ana's holds more.
    QTemporaryDir out;
    QVERIFY(out.isValid());
    QList<Division> october;
    for (int i = 0; i < 5; ++i)
        october.append({QStringLiteral("2026-10-0%1").arg(i + 5), QString(), 1});
    QVERIFY(writeFile(out.filePath("dora.csv"), record(CurrentColumns, october)));
    const QString pdf = out.filePath("informe.pdf");
    const Run run = runReport({"--report", pdf, "--from", "2026-11-16", "--to", "2026-12-13",
                               "compartida/registro.csv", "Dora=" + out.filePath("dora.csv")},
                              m_class.path());
    QVERIFY2(run.status == 0, qPrintable(run.errors));
    QCOMPARE(pdfPageCount(pdf), 4);
    QVERIFY(flowing(pdfText(pdf)).contains("Dora"));

    const int dpi = 100;
    const QImage ana = pdfPage(pdf, 2, dpi);
    const QImage dora = pdfPage(pdf, 4, dpi);
    QVERIFY(!ana.isNull() && !dora.isNull());
    // The three charts, one under the other, from about 45 mm to 215 mm from the top: divisions
    // a week, the share without mistakes, wrong digits by kind (Ana's subtractions).
    const QList<QRectF> charts {{30, 47, 160, 46}, {30, 106, 160, 46}, {30, 165, 110, 46}};
    for (const QRectF &chart : charts) {
        const int drawn = inkIn(ana, chart, dpi);
        const int frame = inkIn(dora, chart, dpi);
        QVERIFY2(drawn > frame + 100,
                 qPrintable(QStringLiteral("%1 dark dots against %2 at %3 mm")
                                .arg(drawn)
                                .arg(frame)
                                .arg(chart.top())));
    }
}

void TstReport::aDesktopPlatformWithoutDisplayStillWrites()
{
    // A script on a server that inherited the desktop's platform, and no display to open.
    QTemporaryDir out;
    QVERIFY(out.isValid());
    const QString pdf = out.filePath("informe.pdf");
    const Run run = runReport({"--report", pdf, "--summary", "compartida/registro.csv"},
                              m_class.path(), QStringLiteral("xcb"));
    QVERIFY2(run.status == 0, qPrintable(run.errors));
    QCOMPARE(pdfPageCount(pdf), 1);
}

void TstReport::badInput_data()
{
    QTest::addColumn<QString>("kind"); // what stands where the second record is read
    QTest::addColumn<QStringList>("extra"); // more of the command line
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("said"); // on standard error
    QTest::addColumn<bool>("written");

    QTest::newRow("binary garbage is skipped, the rest reported")
        << "garbage" << QStringList {} << 0 << "bad.csv: 0 lines read, " << true;
    QTest::newRow("a named pipe is passed over without waiting")
        << "fifo" << QStringList {} << 0 << "bad.csv: a named pipe" << true;
    QTest::newRow("a folder is passed over")
        << "folder" << QStringList {} << 0 << "bad.csv: a folder" << true;
    QTest::newRow("a missing record is named")
        << "missing" << QStringList {} << 0 << "bad.csv: not read: there is no such file" << true;
    QTest::newRow("a record whose last line is cut short")
        << "cut" << QStringList {} << 0 << "bad.csv: 1 lines read, 1 skipped" << true;
    QTest::newRow("only garbage: nothing to report")
        << "garbage alone" << QStringList {} << 2 << "no division to report" << false;
    QTest::newRow("an empty record alone: nothing to report")
        << "empty alone" << QStringList {} << 2 << "no division to report" << false;
    QTest::newRow("a period with no line")
        << "fine" << QStringList {"--from", "2027-01-01"} << 2 << "in the period" << false;
    QTest::newRow("a day that is no day")
        << "fine" << QStringList {"--to", "2026-02-30"} << 1 << "--to wants a day" << false;
    QTest::newRow("the end of the period before its start")
        << "fine" << QStringList {"--from", "2026-12-01", "--to", "2026-11-01"} << 1
        << "--to is before --from" << false;
    QTest::newRow("an option the report does not know")
        << "fine" << QStringList {"--colour"} << 1 << "does not take --colour" << false;
    QTest::newRow("the PDF's name already taken: never written over")
        << "taken" << QStringList {} << 1 << "exists already" << false;
}

void TstReport::badInput()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, extra);
    QFETCH(int, status);
    QFETCH(QString, said);
    QFETCH(bool, written);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString good = m_class.filePath("compartida/registro.csv");
    const QString bad = folder.filePath("bad.csv");
    QStringList records {good, bad};
    if (kind == "garbage" || kind == "garbage alone")
        QVERIFY(writeFile(bad, randomBytes(200000)));
    else if (kind == "fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(bad).constData(), 0600), 0);
    else if (kind == "folder")
        QVERIFY(QDir().mkdir(bad));
    else if (kind == "cut")
        // A whole line of Eva's, then one cut before its divisor, the file's last bytes.
        QVERIFY(writeFile(
            bad, record(CurrentColumns, {{"2026-11-20", "Eva"}}) + "2026-11-21T10:00:00+01:00,84"));
    else if (kind == "empty alone")
        QVERIFY(writeFile(bad, {}));
    else if (kind == "fine" || kind == "taken")
        records = {good};
    if (kind.endsWith("alone"))
        records = {bad};

    const QString pdf = folder.filePath("informe.pdf");
    const QByteArray teachersFile("a teacher's own file");
    if (kind == "taken")
        QVERIFY(writeFile(pdf, teachersFile));
    const Run run = runReport(QStringList {"--report", pdf} + extra + records, m_class.path());
    QVERIFY2(run.status == status, qPrintable(run.errors));
    QVERIFY2(run.errors.contains(said), qPrintable(run.errors));
    QCOMPARE(QFileInfo::exists(pdf), written || kind == "taken");
    if (kind == "taken") {
        QFile kept(pdf);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), teachersFile);
    }
    if (written)
        QVERIFY(flowing(pdfText(pdf)).contains("Bruno"));
    // One line for each record read, never more; nothing half-written is left in the folder.
    if (status != 1)
        QCOMPARE(run.errors.count(QFileInfo(records.last()).fileName() + ':'), qsizetype(1));
    const QStringList left = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
    for (const QString &name : left)
        QVERIFY2(!name.startsWith(".saving-"), qPrintable(name));
}

QTEST_GUILESS_MAIN(TstReport)
#include "tst_report.moc"
