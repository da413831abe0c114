// SPDX-License-Identifier: GPL-3.0-or-later
// repartix_bench: starts the measuring child programs over and over and prints the medians of
// what they report beside the targets. A benchmark, not a test: it fails only when a child does.
//
// How the start of a process is timed: the runner reads CLOCK_MONOTONIC right before
// QProcess::start(), and the child prints CLOCK_MONOTONIC when its window's first frame is out.
// The difference holds everything a person waits for: fork and exec, dynamic loading and
// relocation of Qt, static initialisers, the application object and the window. (The start time
// in /proc/<pid>/stat counts in clock ticks, 10 ms, too coarse for this.) The fork and exec
// overhead of QProcess is the same for both children, so the ratio stays fair.
#include "bench/clock.h"
#include "core/divisionguide.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

using repartix::bench::median;
using repartix::bench::monotonicNs;
using Figures = QHash<QString, std::int64_t>;

struct Child
{
    QString program;
    QStringList arguments;
};

// A child's report: one "name value" pair a line.
Figures readFigures(const QByteArray &output)
{
    Figures figures;
    for (const QByteArray &line : output.split('\n')) {
        const QList<QByteArray> parts = line.trimmed().split(' ');
        if (parts.size() == 2)
            figures.insert(QString::fromLatin1(parts[0]), parts[1].toLongLong());
    }
    return figures;
}

// Runs the child to its end; the start time it reports is turned into a duration from the
// moment just before the process was started.
bool runOnce(const Child &child, const QProcessEnvironment &environment, Figures &figures)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProgram(child.program);
    process.setArguments(child.arguments);
    const std::int64_t startNs = monotonicNs();
    process.start();
    if (!process.waitForStarted(10'000) || !process.waitForFinished(60'000)) {
        process.kill();
        process.waitForFinished();
        std::fprintf(stderr, "%s did not run to its end: %s\n", qPrintable(child.program),
                     qPrintable(process.errorString()));
        return false;
    }
    const QByteArray errors = process.readAllStandardError();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        std::fprintf(stderr, "%s failed (exit %d):\n%s\n", qPrintable(child.program),
                     process.exitCode(), errors.constData());
        return false;
    }
    figures = readFigures(process.readAllStandardOutput());
    if (!figures.contains(QStringLiteral("shown_ns"))) {
        std::fprintf(stderr, "%s reported no window:\n%s\n", qPrintable(child.program),
                     errors.constData());
        return false;
    }
    figures.insert(QStringLiteral("start_to_shown_ns"),
                   figures.value(QStringLiteral("shown_ns")) - startNs);
    return true;
}

// Runs a child that only computes and reports, such as the notebook's long run.
bool runFigures(const Child &child, const QProcessEnvironment &environment, Figures &figures)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(child.program, child.arguments);
    if (!process.waitForStarted(10'000) || !process.waitForFinished(300'000)
        || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        process.kill();
        process.waitForFinished();
        std::fprintf(stderr, "%s failed:\n%s\n", qPrintable(child.program),
                     process.readAllStandardError().constData());
        return false;
    }
    figures = readFigures(process.readAllStandardOutput());
    return true;
}

// How often each thread of a process has been switched out, voluntarily or not, by thread id:
// every wake-up of a sleeping thread ends in one. Read with the standard library, since /proc
// files report a size of 0.
struct ThreadSwitches
{
    std::string name;
    std::int64_t switches = 0;
};

std::map<std::string, ThreadSwitches> threadSwitches(qint64 pid)
{
    std::map<std::string, ThreadSwitches> threads;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString &tid : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        std::ifstream status(
            (tasks + QLatin1Char('/') + tid + QStringLiteral("/status")).toStdString());
        ThreadSwitches thread;
        std::string line;
        while (std::getline(status, line)) {
            if (line.rfind("Name:", 0) == 0)
                thread.name = line.substr(line.find_first_not_of(" \t", 5));
            else if (line.rfind("voluntary_ctxt_switches:", 0) == 0
                     || line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
                thread.switches += std::stoll(line.substr(line.find(':') + 1));
        }
        threads[tid.toStdString()] = thread;
    }
    return threads;
}

// Wake-ups a second of the process over the window, and which threads woke ("name count, ...").
// A thread that appeared meanwhile counts whole; one that ended is not seen.
double wakeUpsPerSecond(qint64 pid, double seconds, QString *byThread)
{
    const auto before = threadSwitches(pid);
    QThread::msleep(static_cast<unsigned long>(seconds * 1000));
    const auto after = threadSwitches(pid);
    std::int64_t total = 0;
    QStringList woke;
    for (const auto &[tid, thread] : after) {
        const auto earlier = before.find(tid);
        const std::int64_t count
            = thread.switches - (earlier != before.end() ? earlier->second.switches : 0);
        total += count;
        if (count > 0)
            woke.append(
                QStringLiteral("%1 %2").arg(QString::fromStdString(thread.name)).arg(count));
    }
    *byThread = woke.isEmpty() ? QStringLiteral("none") : woke.join(QStringLiteral(", "));
    return double(total) / seconds;
}

// The state of the sound server's default sink ("RUNNING", "IDLE", "SUSPENDED"); empty when there
// is no server to ask.
QString sinkState(const QProcessEnvironment &environment)
{
    QProcess pactl;
    pactl.setProcessEnvironment(environment);
    pactl.start(QStringLiteral("pactl"),
                {QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sinks")});
    if (!pactl.waitForFinished(5000) || pactl.exitCode() != 0)
        return {};
    QString state;
    for (const QByteArray &line : pactl.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> fields = line.trimmed().split('\t');
        // One playing sink is enough to keep the card awake.
        if (fields.size() >= 5 && (state.isEmpty() || fields[4] == "RUNNING"))
            state = QString::fromLatin1(fields[4]);
    }
    return state;
}

// Reads "key value" lines from a running child until the key comes; -1 after the time limit or
// when the child ends first.
std::int64_t waitForFigure(QProcess &process, const QByteArray &key, Figures &figures,
                           int timeoutMs)
{
    const std::int64_t deadline = monotonicNs() + std::int64_t(timeoutMs) * 1'000'000;
    while (!figures.contains(QString::fromLatin1(key))) {
        if (monotonicNs() > deadline || process.state() != QProcess::Running)
            return -1;
        process.waitForReadyRead(100);
        while (process.canReadLine()) {
            const QList<QByteArray> parts = process.readLine().trimmed().split(' ');
            if (parts.size() == 2)
                figures.insert(QString::fromLatin1(parts[0]), parts[1].toLongLong());
        }
    }
    return figures.value(QString::fromLatin1(key));
}

struct IdleRun
{
    double wakeUpsPerSecond = -1;
    QString byThread;
    double releasedMs = -1; // from the cue's end to the sink no longer running; -1: never seen
    bool sinkRan = false; // the cue was seen playing at all
};

constexpr double IdleSeconds = 10;
// How long after its cue's end the sink is watched for going idle.
constexpr int ReleaseWatchMs = 5000;

// Starts a child that stays up, waits for its figure, watches the sound server's sink after the
// cue (when the child plays one), then counts the wake-ups over the idle window and ends it.
bool runIdle(const Child &child, const QProcessEnvironment &environment, bool playsCue,
             IdleRun &run)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProgram(child.program);
    process.setArguments(child.arguments);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start();
    Figures figures;
    const char *key = playsCue ? "cue_length_ns" : "shown_ns";
    if (!process.waitForStarted(10'000) || waitForFigure(process, key, figures, 60'000) < 0) {
        std::fprintf(stderr, "%s did not report %s\n", qPrintable(child.program), key);
        process.kill();
        process.waitForFinished();
        return false;
    }
    std::int64_t idleFrom = monotonicNs();
    if (playsCue) {
        const std::int64_t cueEnd = figures.value(QStringLiteral("cue_started_ns"))
            + figures.value(QStringLiteral("cue_length_ns"));
        const std::int64_t watchEnd = cueEnd + std::int64_t(ReleaseWatchMs) * 1'000'000;
        for (;;) {
            const QString state = sinkState(environment);
            const std::int64_t now = monotonicNs();
            if (state == QLatin1String("RUNNING")) {
                run.sinkRan = true;
            } else if (run.sinkRan || now > cueEnd) {
                if (run.sinkRan)
                    run.releasedMs = std::max<double>(0, double(now - cueEnd) / 1e6);
                break;
            }
            if (now > watchEnd)
                break;
            QThread::msleep(10);
        }
        idleFrom = std::max(monotonicNs(), cueEnd);
    } else {
        idleFrom += 1'000'000'000; // a second for the window's first moments
    }
    const std::int64_t wait = idleFrom - monotonicNs();
    if (wait > 0)
        QThread::msleep(static_cast<unsigned long>(wait / 1'000'000));
    run.wakeUpsPerSecond = wakeUpsPerSecond(process.processId(), IdleSeconds, &run.byThread);
    process.terminate();
    if (!process.waitForFinished(10'000)) {
        process.kill();
        process.waitForFinished();
    }
    return true;
}

bool copyFolder(const QString &from, const QString &to)
{
    if (!QDir().mkpath(to))
        return false;
    const QDir source(from);
    for (const QFileInfo &entry : source.entryInfoList(QDir::Files)) {
        if (!QFile::copy(entry.filePath(), to + QLatin1Char('/') + entry.fileName()))
            return false;
    }
    return true;
}

void printRow(const char *measure, const QString &value, const QString &target, const char *verdict)
{
    std::printf("%-42s %12s   %-26s %s\n", measure, qPrintable(value), qPrintable(target), verdict);
}

QString ms(double ns, int decimals = 1)
{
    return QString::number(ns / 1e6, 'f', decimals);
}

QString mib(double kb)
{
    return QString::number(kb / 1024.0, 'f', 1);
}

QString ratio(double part, double whole)
{
    return QString::number(part / whole, 'f', 2);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Times the start of Repartix against a bare Qt window, and presses on its board."));
    parser.addHelpOption();
    const QCommandLineOption runsOption(QStringLiteral("runs"),
                                        QStringLiteral("Measured runs of each child (15)."),
                                        QStringLiteral("n"), QStringLiteral("15"));
    const QCommandLineOption displayOption(
        QStringLiteral("display"),
        QStringLiteral("Show the windows on the display in DISPLAY instead of offscreen."));
    const QCommandLineOption folderOption(
        QStringLiteral("program-folder"),
        QStringLiteral("Use this folder's assets in place (saved pictures are written there)."),
        QStringLiteral("folder"));
    const QCommandLineOption idleRunsOption(
        QStringLiteral("idle-runs"),
        QStringLiteral("Runs of the idle measures, %1 s each (1; 0 leaves them out).")
            .arg(IdleSeconds),
        QStringLiteral("n"), QStringLiteral("1"));
    parser.addOptions({runsOption, displayOption, folderOption, idleRunsOption});
    parser.process(app);

    const int runs = std::max(1, parser.value(runsOption).toInt());
    const int idleRuns = std::max(0, parser.value(idleRunsOption).toInt());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (parser.isSet(displayOption)) {
        if (!environment.contains(QStringLiteral("DISPLAY"))
            && !environment.contains(QStringLiteral("WAYLAND_DISPLAY"))) {
            std::fprintf(stderr, "--display needs DISPLAY or WAYLAND_DISPLAY\n");
            return 2;
        }
    } else {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.multimedia*=false"));

    // The divisions solved while measuring go into a record of their own, not the user's.
    QTemporaryDir dataHome;
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome.path());

    // By default a copy of the built program's asset folders, so that the pictures saved while
    // measuring land in a temporary folder and not in the build tree.
    QTemporaryDir scratch;
    QString programFolder = parser.value(folderOption);
    const bool usingScratch = programFolder.isEmpty();
    if (usingScratch) {
        programFolder = scratch.path();
        // The build's list of asset folders, separated by spaces.
        const QStringList folders = QStringLiteral(REPARTIX_BENCH_ASSET_FOLDERS)
                                        .split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString &name : folders) {
            if (!copyFolder(QStringLiteral(REPARTIX_BENCH_ASSETS_DIR "/") + name,
                            programFolder + QLatin1Char('/') + name)) {
                std::fprintf(stderr, "cannot copy the asset folder %s\n", qPrintable(name));
                return 2;
            }
        }
    }

    // The worst asset folders: every digit picture a GIF of 35 bytes that declares 5700 x 5700
    // pixels, 130 MB each once decoded.
    QTemporaryDir oversized;
    {
        const QByteArray bomb = QByteArray::fromHex("47494638396144164416800000000000ffffff2c"
                                                    "00000000441644160002024401003b");
        const QStringList folders = QStringLiteral(REPARTIX_BENCH_ASSET_FOLDERS)
                                        .split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString &name : folders) {
            const QString to = oversized.filePath(name);
            if (!copyFolder(programFolder + QLatin1Char('/') + name, to)) {
                std::fprintf(stderr, "cannot copy the asset folder %s\n", qPrintable(name));
                return 2;
            }
            if (!name.startsWith(QLatin1String("numerosgifs")))
                continue;
            for (int digit = 0; digit < 10; ++digit) {
                QFile picture(QStringLiteral("%1/%2.gif").arg(to).arg(digit));
                if (!picture.open(QIODevice::WriteOnly | QIODevice::Truncate)
                    || picture.write(bomb) != bomb.size()) {
                    std::fprintf(stderr, "cannot write %s\n", qPrintable(picture.fileName()));
                    return 2;
                }
            }
        }
    }

    const QString here = QCoreApplication::applicationDirPath();
    const Child bare {here + QStringLiteral("/bench_bare"), {}};
    const Child title {here + QStringLiteral("/bench_title"), {programFolder}};
    const Child bareIdle {here + QStringLiteral("/bench_bare"), {QStringLiteral("--stay")}};
    const Child programIdle {here + QStringLiteral("/bench_idle"), {programFolder}};
    const Child oversizedTitle {here + QStringLiteral("/bench_title"), {oversized.path()}};

    // One unmeasured run each first, so that every measured run finds the libraries in the page
    // cache; then the two children alternate, so that drift on the machine touches both alike.
    QHash<QString, std::vector<double>> bareFigures;
    QHash<QString, std::vector<double>> titleFigures;
    std::vector<double> oversizedPeaks;
    Figures figures;
    for (int run = -1; run < runs; ++run) {
        if (!runOnce(bare, environment, figures))
            return 1;
        if (run >= 0)
            for (auto it = figures.cbegin(); it != figures.cend(); ++it)
                bareFigures[it.key()].push_back(double(it.value()));
        // Each start finds an empty saved-divisions folder, as on a first start, and not the
        // pictures the previous run saved while measuring.
        if (usingScratch)
            QDir(programFolder + QStringLiteral("/guardadivisiones")).removeRecursively();
        if (!runOnce(title, environment, figures))
            return 1;
        if (run >= 0)
            for (auto it = figures.cbegin(); it != figures.cend(); ++it)
                titleFigures[it.key()].push_back(double(it.value()));
        if (!runOnce(oversizedTitle, environment, figures))
            return 1;
        if (run >= 0)
            oversizedPeaks.push_back(double(figures.value(QStringLiteral("main_peak_kb"))));
    }

    // Idle: the program after its last cue beside the bare window, and the sound server's sink.
    std::vector<double> bareWakeUps, programWakeUps, released;
    QString bareThreads, programThreads;
    bool sinkSeen = true;
    for (int run = 0; run < idleRuns; ++run) {
        IdleRun bareRun, programRun;
        if (!runIdle(bareIdle, environment, false, bareRun))
            return 1;
        if (usingScratch)
            QDir(programFolder + QStringLiteral("/guardadivisiones")).removeRecursively();
        if (!runIdle(programIdle, environment, true, programRun))
            return 1;
        bareWakeUps.push_back(bareRun.wakeUpsPerSecond);
        programWakeUps.push_back(programRun.wakeUpsPerSecond);
        bareThreads = bareRun.byThread;
        programThreads = programRun.byThread;
        sinkSeen = sinkSeen && programRun.sinkRan;
        released.push_back(programRun.releasedMs < 0 ? 1e9 : programRun.releasedMs);
    }
    const bool soundServer = !sinkState(environment).isEmpty();

    auto bareMedian
        = [&](const char *key) { return median(bareFigures.value(QLatin1String(key))); };
    auto titleMedian
        = [&](const char *key) { return median(titleFigures.value(QLatin1String(key))); };
    auto verdict = [](bool ok) { return ok ? "ok" : "OVER"; };

    const double bareShown = bareMedian("start_to_shown_ns");
    const double titleShown = titleMedian("start_to_shown_ns");
    const double mainAfterClick = titleMedian("main_after_click_ns");
    const double press = titleMedian("press_median_ns");
    const double clear = titleMedian("start_median_ns");
    const double save = titleMedian("save_median_ns");
    const double barePeak = bareMedian("shown_peak_kb");
    const double titlePeak = titleMedian("shown_peak_kb");
    const double mainPeak = titleMedian("main_peak_kb");

    std::printf("Repartix start-up and board benchmark: %d runs per child, %s, medians\n", runs,
                parser.isSet(displayOption) ? "on the display" : "offscreen");
    std::printf(
        "(micro-measures: median of each run's median over %lld presses, the starts among them, "
        "50 saves)\n\n",
        static_cast<long long>(titleMedian("press_samples")));
    printRow("measure", QStringLiteral("median"), QStringLiteral("target"), "");
    printRow("bare window shown (ms)", ms(bareShown), QStringLiteral("floor"), "");
    printRow("title window shown (ms)", ms(titleShown),
             QStringLiteral("<= 1.2 x bare = %1").arg(ms(1.2 * bareShown)),
             verdict(titleShown <= 1.2 * bareShown));
    printRow("  title / bare", ratio(titleShown, bareShown), QStringLiteral("<= 1.2"),
             verdict(titleShown <= 1.2 * bareShown));
    printRow("main window prepared, hidden (ms)", ms(titleMedian("main_prepare_ns")),
             QStringLiteral("while the title is up"), "");
    printRow("sound module loaded (ms)", ms(titleMedian("sound_module_ns")),
             QStringLiteral("while the title is up"), "");
    printRow("click -> main window shown (ms)", ms(mainAfterClick), QStringLiteral("<= 16"),
             verdict(mainAfterClick <= 16e6));
    printRow("  click -> shown / bare", ratio(mainAfterClick, bareShown), QStringLiteral("<= 0.2"),
             verdict(mainAfterClick <= 0.2 * bareShown));
    printRow("  of which load sequence and show() (ms)", ms(titleMedian("main_click_handled_ns")),
             QString(), "");
    printRow("board press painted (ms)", ms(press, 3), QStringLiteral("<= 1"),
             verdict(press <= 1e6));
    printRow("  board press, 90th pct (ms)", ms(titleMedian("press_p90_ns"), 3), QString(), "");
    const double notedPress = titleMedian("noted_press_median_ns");
    printRow("wrong press, note and tint painted (ms)", ms(notedPress, 3), QStringLiteral("<= 1"),
             verdict(notedPress <= 1e6));
    // The same presses in every other method, as bench_title names them.
    for (const repartix::DivisionMethod method : repartix::AllMethods) {
        if (method == repartix::DivisionMethod::Abbreviated)
            continue;
        const std::string name(repartix::MethodName(method));
        const double methodPress = titleMedian((name + "_press_median_ns").c_str());
        printRow(("  " + name + ": board press (ms)").c_str(), ms(methodPress, 3),
                 QStringLiteral("<= 1"), verdict(methodPress <= 1e6));
        const double methodNotedPress = titleMedian((name + "_noted_press_median_ns").c_str());
        printRow(("  " + name + ": wrong press (ms)").c_str(), ms(methodNotedPress, 3),
                 QStringLiteral("<= 1"), verdict(methodNotedPress <= 1e6));
    }
    printRow("start button: clear board, draw problem (ms)", ms(clear, 3), QString(), "");
    printRow("completing press -> result window shown (ms)",
             ms(titleMedian("completion_median_ns"), 3), QString(), "");
    printRow("  with a 500 ms flush (ms)", ms(titleMedian("slow_completion_median_ns"), 3),
             QStringLiteral("<= 16"), verdict(titleMedian("slow_completion_median_ns") <= 16e6));
    printRow("SaveBoardPicture (ms)", ms(save, 3), QString(), "");
    printRow("peak memory, bare shown (MiB)", mib(barePeak), QStringLiteral("floor"), "");
    printRow("peak memory, title shown (MiB)", mib(titlePeak),
             QStringLiteral("<= 1.3 x bare = %1").arg(mib(1.3 * barePeak)),
             verdict(titlePeak <= 1.3 * barePeak));
    printRow("peak memory, main window (MiB)", mib(mainPeak), QString(), "");
    if (idleRuns > 0) {
        const double bareIdleRate = median(bareWakeUps);
        const double programIdleRate = median(programWakeUps);
        printRow("idle wake-ups per second, bare window", QString::number(bareIdleRate, 'f', 2),
                 QStringLiteral("floor"), "");
        printRow("idle wake-ups per second, after a cue", QString::number(programIdleRate, 'f', 2),
                 QStringLiteral("<= 0.1"), verdict(programIdleRate <= 0.1));
        const double releasedMs = median(released);
        const QString releasedText = !soundServer ? QStringLiteral("no server")
            : !sinkSeen                           ? QStringLiteral("not played")
            : releasedMs >= 1e9                   ? QStringLiteral("> %1").arg(ReleaseWatchMs)
                                                  : QString::number(releasedMs, 'f', 0);
        printRow("sound output released after a cue (ms)", releasedText, QStringLiteral("< 1000"),
                 verdict(soundServer && sinkSeen && releasedMs < 1000));
        std::printf("\n(idle: medians of %d runs of %.0f s; the last run's wake-ups by thread: "
                    "bare window: %s; program: %s)\n",
                    idleRuns, IdleSeconds, qPrintable(bareThreads), qPrintable(programThreads));
    }
    // The notebook over a long run: one run of 300 divisions, its updates timed in CPU.
    Figures notebook;
    if (!runFigures({here + QStringLiteral("/bench_notebook"), {}}, environment, notebook))
        return 1;
    const double notebook20 = double(notebook.value(QStringLiteral("notebook_20_ns")));
    const double notebook300 = double(notebook.value(QStringLiteral("notebook_300_ns")));
    printRow("notebook update, 20th division (ms CPU)", ms(notebook20), QString(), "");
    printRow("notebook update, 300th division (ms CPU)", ms(notebook300),
             QStringLiteral("<= 1.2 x 20th = %1").arg(ms(1.2 * notebook20)),
             verdict(notebook300 <= 1.2 * notebook20));
    printRow(
        "  notebook of 300 divisions (KiB)",
        QString::number(double(notebook.value(QStringLiteral("notebook_bytes"))) / 1024, 'f', 0),
        QString(), "");
    // Choosing problems: the record read at the start, and one choice.
    Figures choosing;
    if (!runFigures({here + QStringLiteral("/bench_choosing"), {}}, environment, choosing))
        return 1;
    const double recordRead = double(choosing.value(QStringLiteral("record_read_ns")));
    const double choice = double(choosing.value(QStringLiteral("choice_ns")));
    printRow("record of 100,000 lines read for choosing (ms)", ms(recordRead),
             QStringLiteral("< 200"), verdict(recordRead < 200e6));
    printRow("  record's size (MiB)",
             mib(double(choosing.value(QStringLiteral("record_bytes"))) / 1024), QString(), "");
    printRow("one problem chosen, practising a step (ms)", ms(choice, 3), QStringLiteral("< 1"),
             verdict(choice < 1e6));
    printRow("  slowest of 1000 choices (ms)",
             ms(double(choosing.value(QStringLiteral("choice_max_ns"))), 3), QString(), "");
    printRow("the same record read for the notebook's weeks, on the writer (ms)",
             ms(double(choosing.value(QStringLiteral("weeks_read_ns")))), QString(), "");
    const double oversizedPeak = median(oversizedPeaks);
    printRow("  with 5700 x 5700 digit GIFs (MiB)", mib(oversizedPeak),
             QStringLiteral("<= 1.5 x main = %1").arg(mib(1.5 * mainPeak)),
             verdict(oversizedPeak <= 1.5 * mainPeak));
    return 0;
}
