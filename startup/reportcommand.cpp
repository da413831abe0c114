// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/reportcommand.h"

#include "core/classreport.h"
#include "core/recordreader.h"
#include "platform/storage/newfile.h"
#include "platform/storage/readablefile.h"
#include "platform/support/countforms.h"
#include "platform/support/diagnostics.h"
#include "results/report/reportpdf.h"
#include "startup/commandline.h"
#include "startup/loadassets.h"
#include "startup/program.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace repartix {

namespace {

// A record past this size is a mistake, not a school's year: the rest of it is not read.
constexpr std::int64_t MaxRecordBytes = std::int64_t(2) << 30;
// Each read takes at most 1 << 20 bytes (1 MiB) into one buffer, which is reused for the whole
// record.
constexpr qint64 ChunkBytes = 1 << 20;

// One record named on the command line: either a bare path, or NAME=path split at its first '='.
struct RecordArgument
{
    // Kept as given, decoded from the local 8-bit encoding. Whether it exists is checked only in
    // readRecord.
    QString path;
    QString name; // the teacher's name for the pupil, from NAME=path
};

// What readCommandLine gathers: the PDF to write, the pupil and period filter handed to
// ClassReportBuilder, whether --summary was given, and the records in command-line order.
struct ReportRequest
{
    QString output;
    ReportOptions options;
    bool summary = false;
    std::vector<RecordArgument> records;
};

// The value of an option given as "--option VALUE" or "--option=VALUE"; i moves past it.
std::optional<QString> valueOf(std::string_view option, int argc, char *argv[], int &i)
{
    // Precondition: isOption has matched argv[i], so the argument is the option itself or the
    // option followed by '='.
    const std::string_view argument = argv[i];
    // Separate form: the next argument is the value, and i moves onto it so the caller's loop
    // skips it. With "--report out.pdf", i ends on "out.pdf". When the option is last in argv,
    // there is no value.
    if (argument == option)
        return i + 1 < argc ? std::optional(QString::fromLocal8Bit(argv[++i])) : std::nullopt;
    // Joined form: the value is everything after "option=". "--report=" gives an empty text, which
    // the --report and --pupil branches refuse.
    return QString::fromLocal8Bit(argument.substr(option.size() + 1));
}

bool isOption(std::string_view argument, std::string_view option)
{
    // Only an exact match or the option directly followed by '=' counts. "--reportx" and
    // "--report-x" fall to the unknown-argument branch.
    return argument == option
        || (argument.size() > option.size() && argument.starts_with(option)
            && argument[option.size()] == '=');
}

std::optional<CivilDate> dateOption(std::string_view option, const std::optional<QString> &value)
{
    // A missing value (the option ended argv) and an unparseable one get the same message. A
    // missing value is passed to it as an empty text.
    if (value) {
        if (const std::optional<CivilDate> date = ParseDate(value->toStdString()))
            return date;
    }
    reportProblem(QStringLiteral("%1 wants a day written as 2026-12-31, not \"%2\"")
                      .arg(QString::fromUtf8(option), printableValue(value.value_or(QString()))));
    // An empty result makes readCommandLine give up on the whole command line.
    return std::nullopt;
}

std::optional<ReportRequest> readCommandLine(int argc, char *argv[])
{
    ReportRequest request;
    bool operandsOnly = false;
    // Arguments are read left to right, and valueOf consumes an option's value by moving i. A null
    // argv[i] also ends the loop.
    for (int i = 1; i < argc && argv[i]; ++i) {
        const std::string_view argument = argv[i];
        // After "--", and for any argument not starting with "--", the argument is a record, so
        // "-x" is a path and not an option.
        if (operandsOnly || !argument.starts_with("--")) {
            // NAME=path names the pupil of a record without the alumno column; a path with "="
            // in its file name is written ./a=b.
            const QString text = QString::fromLocal8Bit(argv[i]);
            const qsizetype equals = text.indexOf(u'=');
            // The name counts only when it is non-empty and has no '/'. "ana=clase/registro.csv"
            // names ana, while "./a=b" and "=x" stay paths ("=x" has equals 0).
            if (equals > 0 && !text.left(equals).contains(u'/'))
                request.records.push_back({text.mid(equals + 1), text.left(equals)});
            else
                request.records.push_back({text, {}});
        } else if (argument == "--") {
            // Every later argument becomes a record, even "--report".
            operandsOnly = true;
        } else if (isOption(argument, "--report")) {
            // A later --report replaces an earlier one; --from, --to and --pupil behave the same
            // way.
            const std::optional<QString> value = valueOf("--report", argc, argv, i);
            if (!value || value->isEmpty()) {
                reportProblem(QStringLiteral("--report wants the name of the PDF to write"));
                return std::nullopt;
            }
            request.output = *value;
        } else if (isOption(argument, "--from")) {
            request.options.from = dateOption("--from", valueOf("--from", argc, argv, i));
            if (!request.options.from)
                return std::nullopt;
        } else if (isOption(argument, "--to")) {
            request.options.to = dateOption("--to", valueOf("--to", argc, argv, i));
            if (!request.options.to)
                return std::nullopt;
        } else if (isOption(argument, "--pupil")) {
            const std::optional<QString> value = valueOf("--pupil", argc, argv, i);
            if (!value || value->isEmpty()) {
                reportProblem(QStringLiteral("--pupil wants a pupil's name"));
                return std::nullopt;
            }
            request.options.pupil = value->toStdString();
        } else if (argument == "--summary") {
            request.summary = true;
        } else if (isOption(argument, "--language")) {
            // The value is consumed so that it is not taken for a record.
            valueOf("--language", argc, argv, i); // read by requestedLanguage
        } else {
            reportProblem(QStringLiteral("--report does not take %1; see repartix --help")
                              .arg(printableValue(QString::fromLocal8Bit(argv[i]))));
            return std::nullopt;
        }
    }
    // This is checked after all arguments, so the order of --from and --to does not matter. The
    // same day for both is a one-day period.
    if (request.options.from && request.options.to && *request.options.to < *request.options.from) {
        reportProblem(QStringLiteral("--to is before --from: the period holds no day"));
        return std::nullopt;
    }
    if (request.records.empty()) {
        reportProblem(QStringLiteral("--report wants at least one record (registro.csv) to read"));
        return std::nullopt;
    }
    return request;
}

// The pupil of a record whose lines do not name one: the owner of the folder that holds it, as it
// lies in its account; a copy the one running the report gathered into a folder of its own is
// named by that folder ("clase/ana/registro.csv" is ana's).
QString recordOwner(const QFileInfo &record)
{
    // The folder is made absolute, so a bare "registro.csv" gives the current folder.
    const QFileInfo folder(record.absolutePath());
    const QString owner = folder.owner();
    // A folder is taken as gathered when the running user owns it and it is not named "repartix";
    // its name is then the pupil. Otherwise the owner's account name is used, or the numeric owner
    // id when the account has no name.
    const bool gathered = folder.ownerId() == ::getuid() && folder.fileName() != u"repartix";
    // The root folder has an empty file name, so it falls through to the owner.
    if (gathered && !folder.fileName().isEmpty())
        return folder.fileName();
    return owner.isEmpty() ? QString::number(folder.ownerId()) : owner;
}

// Streams one record into the report; one line on standard error says what became of it.
void readRecord(const RecordArgument &record, ClassReportBuilder &builder)
{
    const QString shown = printableValue(record.path, 200);
    const QFileInfo info(record.path);
    // A missing file gets its own wording, and runReport goes on with the other records.
    if (!info.exists()) {
        reportProblem(QStringLiteral("%1: not read: there is no such file").arg(shown));
        return;
    }
    const std::unique_ptr<QFile> file = openReadableFile(record.path);
    if (!file) {
        // A pipe, device or folder has been told of already.
        if (info.isFile())
            reportProblem(QStringLiteral("%1: not read: it cannot be opened").arg(shown));
        return;
    }
    // Only NAME=path records add their pupil, before any of their lines are read.
    if (!record.name.isEmpty())
        builder.addPupil(record.name.toStdString());
    // Lines that name no pupil take this one. The lambda captures it by reference; it outlives
    // reader because it is declared first in the same scope.
    const std::string fallback
        = (record.name.isEmpty() ? recordOwner(info) : record.name).toStdString();
    RecordReader reader(
        [&builder, &fallback](const RecordEntry &entry) { builder.add(entry, fallback); });
    QByteArray chunk(ChunkBytes, Qt::Uninitialized);
    std::int64_t total = 0;
    bool cut = false;
    bool failed = false;
    while (true) {
        // A negative count is a read error. What was fed before it stays in the report, and the
        // error text is added to the summary line.
        const qint64 got = file->read(chunk.data(), chunk.size());
        if (got < 0) {
            failed = true;
            break;
        }
        if (got == 0)
            break;
        // Only bytes up to the limit are fed. With total at 2 GiB minus 100 bytes and 1 MiB read,
        // 100 bytes are fed and cut is set. room never goes negative because the loop stops as
        // soon as total reaches the limit.
        const std::int64_t room = MaxRecordBytes - total;
        reader.feed(
            std::string_view(chunk.constData(), std::size_t(std::min<std::int64_t>(got, room))));
        total += got;
        if (total >= MaxRecordBytes) {
            cut = true;
            break;
        }
    }
    // finish is called on every way out of the loop (end, cut or error), before the counts are
    // read.
    reader.finish();
    QString line = QStringLiteral("%1: %2 lines read, %3 skipped")
                       .arg(shown)
                       .arg(reader.entriesRead())
                       .arg(reader.linesSkipped());
    if (cut)
        line += QStringLiteral("; the rest past %1 GiB not read").arg(MaxRecordBytes >> 30);
    if (failed)
        line += QStringLiteral("; the rest could not be read: %1").arg(file->errorString());
    // Every record that was opened gives this line, problems or not, such as "path: 120 lines
    // read, 3 skipped".
    reportProblem(line);
}

// A day number written as YYYY-MM-DD, zero-padded: year 7, month 3, day 5 gives "0007-03-05".
QString dayText(std::int64_t day)
{
    const CivilDate date = DateOfDay(day);
    return QStringLiteral("%1-%2-%3")
        .arg(date.year, 4, 10, QLatin1Char('0'))
        .arg(date.month, 2, 10, QLatin1Char('0'))
        .arg(date.day, 2, 10, QLatin1Char('0'));
}

// The report's words: the set's informe.txt over the method names of its notes.
ReportWords readWords(const LanguageSet &language)
{
    // The notes come first so that informe.txt's keys, parsed the same key=text way, overwrite any
    // notes of the same name.
    ReportWords words;
    words.texts = ReadNoteTexts(language);
    // When readKeyFile gives nothing, the notes' texts stand unchanged, and no line is written
    // here.
    if (const std::optional<QStringList> lines
        = language.readKeyFile(QStringLiteral("informe.txt"))) {
        std::vector<std::string> utf8;
        for (const QString &line : *lines)
            utf8.push_back(line.toStdString());
        for (auto &[key, text] : ParseNoteTexts(utf8))
            words.texts[key] = text;
    }
    words.forms = countFormsFor(language.code());
    return words;
}

} // namespace

// Only the arguments before "--" are scanned. A "--report" or "--report=..." there switches to the
// report wherever it stands; after "--" it is a record path and the window starts.
bool isReportCommand(int argc, const char *const argv[])
{
    for (int i = 1; i < argc && argv[i]; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--")
            return false;
        if (isOption(argument, "--report"))
            return true;
    }
    return false;
}

int runReport(int argc, char *argv[])
{
    // The command line is checked before the application object exists, so a bad option exits with
    // 1 without starting Qt.
    std::optional<ReportRequest> request = readCommandLine(argc, argv);
    if (!request)
        return 1;
    // No window is ever opened, so no display is needed: a platform that wants one (the desktop's
    // own, asked for in the environment of a script on a server) would stop the program instead.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt is given only the program name, so the report's options never reach QApplication's own
    // argument parsing.
    int qtArgc = 1;
    char *qtArgv[] = {argv[0], nullptr};
    QApplication application(qtArgc, qtArgv);
    // setUpApplication needs the application object. The language comes from the full argv, and
    // the set it returns names the files readWords reads.
    const LanguageSet language = setUpApplication(application, requestedLanguage(argc, argv));

    // The records stream into one builder in command-line order. A record that cannot be read only
    // costs a line on standard error.
    ClassReportBuilder builder(request->options);
    for (const RecordArgument &record : request->records)
        readRecord(record, builder);
    const ClassReport report = builder.finish();
    // Exit status 2 tells "nothing to report" apart from 1, which is a bad command line or a
    // failure to draw or write. The parts of the message combine: with --pupil and --from it reads
    // "no line of that pupil in the period".
    if (report.entriesUsed == 0) {
        reportProblem(
            QStringLiteral("no division to report: the records hold no line%1%2; no PDF written")
                .arg(request->options.pupil ? QStringLiteral(" of that pupil") : QString(),
                     request->options.from || request->options.to ? QStringLiteral(" in the period")
                                                                  : QString()));
        return 2;
    }

    const ReportWords words = readWords(language);
    // The first and last day the report used fill the keys a and b of the informe.periodo text.
    const QString period = QString::fromStdString(
        FillIn(ReportText(words, "informe.periodo").toStdString(),
               {{"a", dayText(report.firstDay.value_or(0)).toStdString()},
                {"b", dayText(report.lastDay.value_or(0)).toStdString()}}));
    // Only an empty result counts as a failed drawing.
    const QByteArray pdf = ReportPdf(report, words, period, request->summary);
    if (pdf.isEmpty()) {
        reportProblem(QStringLiteral("%1: not written: the report could not be drawn")
                          .arg(printableValue(request->output, 200)));
        return 1;
    }
    QString why;
    // On failure writeNewFile puts the reason in why, and the run exits with 1.
    if (!writeNewFile(request->output, pdf, &why)) {
        reportProblem(
            QStringLiteral("%1: not written: %2").arg(printableValue(request->output, 200), why));
        return 1;
    }
    // The status is 0 only when the PDF was written.
    return 0;
}

} // namespace repartix
