// SPDX-License-Identifier: GPL-3.0-or-later
// Several running copies of the saved divisions as real processes on one program folder: the
// lock between them, and a copy killed while it saves.
#include "platform/storage/pictures.h"
#include "tests/results/folderstate.h"
#include "tests/results/numberedpicture.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace repartix::test;

namespace {

constexpr int AnswerMilliseconds = 30000;

// One running copy, driven through the saved-divisions driver.
class Copy
{
public:
    explicit Copy(const QProcessEnvironment &environment)
    {
        m_process.setProcessEnvironment(environment);
        m_process.setProgram(QStringLiteral(SAVED_DIVISIONS_DRIVER));
    }

    ~Copy()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(AnswerMilliseconds);
        }
    }

    [[nodiscard]] bool start()
    {
        m_process.start();
        return m_process.waitForStarted(AnswerMilliseconds);
    }

    // The answer line to the command; empty when none came in time.
    QString ask(const QString &command)
    {
        m_process.write(command.toUtf8() + '\n');
        return nextLine();
    }

    QString nextLine()
    {
        const QDeadlineTimer deadline(AnswerMilliseconds);
        while (!m_process.canReadLine() && !deadline.hasExpired()
               && m_process.state() == QProcess::Running)
            m_process.waitForReadyRead(int(deadline.remainingTime()));
        return QString::fromUtf8(m_process.readLine()).trimmed();
    }

    // Only the lines this program writes; the toolkit's own notes are left out.
    QStringList errorLines()
    {
        const QStringList lines = QString::fromUtf8(m_process.readAllStandardError())
                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return lines.filter(QRegularExpression(QStringLiteral("^repartix:")));
    }

    void write(const QString &command) { m_process.write(command.toUtf8() + '\n'); }

    [[nodiscard]] bool killNow()
    {
        m_process.kill(); // SIGKILL: nothing of the copy runs any more
        return m_process.waitForFinished(AnswerMilliseconds)
            && m_process.exitStatus() == QProcess::CrashExit;
    }

    [[nodiscard]] bool quit()
    {
        m_process.write("quit\n");
        return m_process.waitForFinished(AnswerMilliseconds) && m_process.exitCode() == 0;
    }

private:
    QProcess m_process;
};

// Every picture in the folder is complete: named n.bmp and showing the picture numbered n.
bool onlyCompletePictures(const QString &folder, QSize size, QString *problem)
{
    for (const QString &name : QDir(folder).entryList(QDir::Files)) {
        const QRegularExpressionMatch match
            = QRegularExpression(QStringLiteral("^(\\d+)\\.bmp$")).match(name);
        const QImage picture = repartix::LoadPicture(folder + QLatin1Char('/') + name);
        if (!match.hasMatch() || picture.size() != size
            || numberOf(picture) != match.captured(1).toInt()) {
            *problem = name;
            return false;
        }
    }
    return true;
}

} // namespace

class TestSavedCopies : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void twoCopiesOnOneProgramFolder();
    void killedWhileSaving();

private:
    std::unique_ptr<Copy> newCopy();
    QString saveFolder() const { return m_program->path() + QStringLiteral("/guardadivisiones"); }
    QString perUserFolder() const
    {
        return m_home->path() + QStringLiteral("/data/repartix/guardadivisiones");
    }

    std::optional<QTemporaryDir> m_home;
    std::optional<QTemporaryDir> m_program;
};

void TestSavedCopies::init()
{
    m_home.emplace();
    m_program.emplace();
    QVERIFY(m_home->isValid());
    QVERIFY(m_program->isValid());
}

std::unique_ptr<Copy> TestSavedCopies::newCopy()
{
    // The per-user folder of these copies lies inside the test's own temporary folder.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), m_home->path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home->path() + QStringLiteral("/data"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return std::make_unique<Copy>(environment);
}

void TestSavedCopies::twoCopiesOnOneProgramFolder()
{
    const QString program = m_program->path();
    auto a = newCopy();
    QVERIFY(a->start());
    QCOMPARE(a->ask("start " + program), "folder " + saveFolder());
    QCOMPARE(a->ask("save 1"), QStringLiteral("saved 1"));
    QCOMPARE(a->ask("save 2"), QStringLiteral("saved 2"));
    QCOMPARE(a->errorLines(), QStringList());
    const auto aPictures = folderState(saveFolder());

    // B neither empties nor writes A's folder, and says where it saves instead.
    auto b = newCopy();
    QVERIFY(b->start());
    QCOMPARE(b->ask("start " + program), "folder " + perUserFolder());
    QCOMPARE(b->ask("save 101"), QStringLiteral("saved 1"));
    QCOMPARE(b->ask("save 102"), QStringLiteral("saved 2"));
    QCOMPARE(b->ask("save 103"), QStringLiteral("saved 3"));
    const QStringList bSaid = b->errorLines();
    QCOMPARE(bSaid.size(), 1);
    QVERIFY2(
        bSaid.first().contains("\"" + saveFolder() + "\" (it is in use by another running copy")
            && bSaid.first().endsWith("saving them in \"" + perUserFolder() + "\" instead"),
        qPrintable(bSaid.first()));
    QCOMPARE(folderState(saveFolder()), aPictures);
    const auto bPictures = folderState(perUserFolder());

    // A goes on in its own folder and pages through its own three divisions only.
    QCOMPARE(a->ask("save 3"), QStringLiteral("saved 3"));
    QCOMPARE(a->ask("list"), QStringLiteral("list 1.bmp 2.bmp 3.bmp"));
    QCOMPARE(a->ask("next"), QStringLiteral("shown 1 2"));
    QCOMPARE(a->ask("next"), QStringLiteral("shown 2 3"));
    QCOMPARE(a->ask("next"), QStringLiteral("shown 0 1"));
    QCOMPARE(b->ask("previous"), QStringLiteral("shown 2 103"));
    QCOMPARE(folderState(perUserFolder()), bPictures);

    // With A and B running, a third copy gets a fresh folder of its own inside the per-user one.
    auto d = newCopy();
    QVERIFY(d->start());
    const QString dAnswer = d->ask("start " + program);
    QVERIFY2(
        QRegularExpression("^folder " + QRegularExpression::escape(perUserFolder()) + "/[0-9-]+$")
            .match(dAnswer)
            .hasMatch(),
        qPrintable(dAnswer));
    QCOMPARE(d->ask("save 201"), QStringLiteral("saved 1"));
    QCOMPARE(d->errorLines().size(), 2);
    QVERIFY(d->quit());

    // A killed: its lock is stale, C takes the folder over and empties A's pictures (A's run is
    // over); B's folder stays B's.
    QVERIFY(a->killNow());
    auto c = newCopy();
    QVERIFY(c->start());
    QCOMPARE(c->ask("start " + program), "folder " + saveFolder());
    QCOMPARE(c->errorLines(), QStringList());
    QCOMPARE(allEntries(saveFolder()), QStringList {QStringLiteral(".repartix.lock")});
    QCOMPARE(c->ask("save 301"), QStringLiteral("saved 1"));
    QCOMPARE(numberOf(repartix::LoadPicture(saveFolder() + "/1.bmp")), 301);
    QCOMPARE(b->ask("save 104"), QStringLiteral("saved 4"));
    QCOMPARE(numberOf(repartix::LoadPicture(perUserFolder() + "/4.bmp")), 104);
    QCOMPARE(numberOf(repartix::LoadPicture(saveFolder() + "/1.bmp")), 301);
    QVERIFY(b->quit());
    QVERIFY(c->quit());
}

void TestSavedCopies::killedWhileSaving()
{
    // Big enough that a kill often lands while a picture is being written.
    constexpr int Side = 700;
    const QString program = m_program->path();
    for (int round = 1; round <= 6; ++round) {
        auto copy = newCopy();
        QVERIFY(copy->start());
        QCOMPARE(copy->ask("start " + program), "folder " + saveFolder());
        QVERIFY2(unfinishedSaves(saveFolder()).isEmpty(), "left over by the copy killed before");
        copy->write(QStringLiteral("saveloop %1").arg(Side));
        for (int saved = 1; saved <= round; ++saved)
            QCOMPARE(copy->nextLine(), QStringLiteral("saved %1").arg(saved));
        QVERIFY(copy->killNow());

        QString problem;
        QVERIFY2(onlyCompletePictures(saveFolder(), QSize(Side, Side), &problem),
                 qPrintable(problem));
        QVERIFY(QDir(saveFolder()).entryList(QDir::Files).size() >= round);
    }
    auto last = newCopy();
    QVERIFY(last->start());
    QCOMPARE(last->ask("start " + program), "folder " + saveFolder());
    QCOMPARE(allEntries(saveFolder()), QStringList {QStringLiteral(".repartix.lock")});
    QVERIFY(last->quit());
    QCOMPARE(allEntries(saveFolder()), QStringList());
}

QTEST_MAIN(TestSavedCopies)
#include "tst_savedcopies.moc"
