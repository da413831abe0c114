// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/classreport.h"

#include <QTest>

using namespace repartix;

// Registered so Trend and an optional MistakeKind can be QTest data columns.
Q_DECLARE_METATYPE(repartix::Trend)
Q_DECLARE_METATYPE(std::optional<repartix::MistakeKind>)

namespace {

// The period of the made-up class: four school weeks, Monday 16 November to Sunday 13 December.
constexpr CivilDate PeriodFrom {2026, 11, 16};
// The period ends on a Sunday, so its four weeks each run Monday to Sunday with none cut short.
constexpr CivilDate PeriodTo {2026, 12, 13};

// What one pupil did in one week: divisions finished clean, finished with wrong digits of one
// kind (one digit each unless told), and left.
struct Week
{
    int clean = 0;
    int wrong = 0;
    MistakeKind kind = MistakeKind::Subtraction;
    int left = 0;
    // Wrong digits per wrong division; playWeek sets both wrongDigits and the count of kind to it,
    // so Bruno's 2 over 12 divisions make 24 zeros.
    int digitsEach = 1;
};

// Builds a finished 845 : 13 entry on the given day number; slot places entries one minute apart
// from 9:00, so slot 75 is 10:15, keeping one pupil's entries of a day distinct and in order.
RecordEntry entryOn(std::int64_t day, int slot, std::string pupil)
{
    const CivilDate date = DateOfDay(day);
    RecordEntry entry;
    entry.finishedAt
        = LocalDateTime {date.year, date.month, date.day, 9 + slot / 60, slot % 60, 0, 3600};
    entry.dividend = "845";
    entry.divisor = "13";
    entry.pupil = std::move(pupil);
    return entry;
}

// Week w (0 the period's first) of a pupil, its divisions spread over the week in the order
// clean, wrong, left; the record's alumno column names the pupil.
void playWeek(ClassReportBuilder &builder, const std::string &pupil, int w, const Week &week)
{
    // Week w starts 7 * w days after the period's first Monday; clean divisions fall on its
    // Tuesday, wrong ones on Wednesday and left ones on Thursday.
    const std::int64_t monday = DayNumber(PeriodFrom) + 7 * w;
    // One counter across all three loops gives every division of the week its own minute.
    int slot = 0;
    for (int i = 0; i < week.clean; ++i)
        builder.add(entryOn(monday + 1, slot++, pupil), "");
    for (int i = 0; i < week.wrong; ++i) {
        RecordEntry entry = entryOn(monday + 2, slot++, pupil);
        entry.wrongDigits = week.digitsEach;
        // mistakes is indexed by kind; all of a wrong division's digits go to the week's one kind.
        entry.mistakes[static_cast<int>(week.kind)] = week.digitsEach;
        builder.add(entry, "");
    }
    for (int i = 0; i < week.left; ++i) {
        RecordEntry entry = entryOn(monday + 3, slot++, pupil);
        entry.left = true;
        builder.add(entry, "");
    }
}

// One improving, one stuck on zeros, one who leaves every division, one with no lines in the
// period, one getting worse, and two on either side of the trend's step.
ClassReport madeUpClass()
{
    // No pupil is singled out, so every pupil is reported; Ana, Bruno, Carla and Eva get lines in
    // each of the four weeks.
    ClassReportBuilder builder({PeriodFrom, PeriodTo, std::nullopt});
    const Week anaBefore {.clean = 1, .wrong = 3};
    const Week anaAfter {.clean = 4};
    const Week zeros {.wrong = 3, .kind = MistakeKind::MissingQuotientZero, .digitsEach = 2};
    const Week leaves {.left = 3};
    const Week evaBefore {.clean = 3};
    const Week evaAfter {.wrong = 3, .kind = MistakeKind::QuotientTooBig};
    for (int w = 0; w < 4; ++w) {
        // Ana does 4 a week, 1 clean in each of the first two weeks and 4 in each of the last two:
        // 10 clean of 16 finished, 62.5%.
        playWeek(builder, "Ana", w, w < 2 ? anaBefore : anaAfter);
        // Bruno finishes 12 divisions, all wrong, with 2 missing zeros each, 24 in all.
        playWeek(builder, "Bruno", w, zeros);
        playWeek(builder, "Carla", w, leaves);
        // Eva has 6 clean, then 6 with a quotient too big: 50% clean, and falling.
        playWeek(builder, "Eva", w, w < 2 ? evaBefore : evaAfter);
    }
    // 3 of 4 clean before, then 9 of 10 (15 points better) and 7 of 8 (12.5 points).
    const Week twoWithOneWrong {.clean = 1, .wrong = 1, .kind = MistakeKind::QuotientTooSmall};
    // Fede and Gil share their first two weeks: 2 clean, then 1 clean and 1 wrong.
    for (const char *name : {"Fede", "Gil"}) {
        playWeek(builder, name, 0, {.clean = 2});
        playWeek(builder, name, 1, twoWithOneWrong);
    }
    playWeek(builder, "Fede", 2, twoWithOneWrong);
    playWeek(builder, "Fede", 3, {.clean = 8});
    playWeek(builder, "Gil", 2, twoWithOneWrong);
    // The tests expect Better for Fede's 15 points and Same for Gil's 12.5, so the trend's step
    // lies between the two.
    playWeek(builder, "Gil", 3, {.clean = 6});
    // Dario's divisions are all from October, before the period.
    for (int i = 0; i < 5; ++i) {
        // These lines name no pupil, so add's second argument names them; they fall before the
        // period, so they count as outside yet still give Dario a row.
        RecordEntry entry = entryOn(DayNumber({2026, 10, 5}), i, "");
        builder.add(entry, "Dario");
    }
    RecordEntry undated = entryOn(DayNumber(PeriodFrom), 0, "Ana");
    // Without finishedAt the entry is counted as undated and stays out of Ana's figures.
    undated.finishedAt.reset();
    builder.add(undated, "");
    return builder.finish();
}

// Linear search by name; returns null when the report has no such pupil, which each caller checks
// before use.
const PupilFigures *pupilNamed(const ClassReport &report, const QString &name)
{
    for (const PupilFigures &pupil : report.pupils) {
        if (QString::fromStdString(pupil.name) == name)
            return &pupil;
    }
    return nullptr;
}

// Gathers one WeekFigures field across a pupil's weeks, in week order, through a pointer to
// member.
QList<int> weekly(const PupilFigures &pupil, int WeekFigures::*field)
{
    QList<int> values;
    for (const WeekFigures &week : pupil.weeks)
        values.append(week.*field);
    return values;
}

} // namespace

class TstClassReport : public QObject
{
    Q_OBJECT

private slots:
    void calendar_data();
    void calendar();
    void parseDate_data();
    void parseDate();
    void pupilRows_data();
    void pupilRows();
    void weeklySeriesFollowThePeriod_data();
    void weeklySeriesFollowThePeriod();
    void needHelpListsTheMostStuckByName();
    void classKindsMostFrequentFirst();
    void linesOutsideThePeriodAndUndatedAreCountedApart();
    void aLineWithoutPupilTakesTheRecordsName_data();
    void aLineWithoutPupilTakesTheRecordsName();
    void lastDivisionsAreTheLatestWhateverTheOrderRead();
    void anOpenPeriodSpansTheLinesRead();
    void garbageNamesStopAtTheLimit();
    void aPupilsOwnWeeksForTheNotebook_data();
    void aPupilsOwnWeeksForTheNotebook();
};

void TstClassReport::calendar_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<qint64>("dayNumber");
    QTest::addColumn<qint64>("mondayNumber");

    // Day numbers count from 1 January 1970 as 0; that day is a Thursday, so its week's Monday is
    // day -3.
    QTest::newRow("the first day counted, a Thursday") << 1970 << 1 << 1 << 0LL << -3LL;
    QTest::newRow("a Monday is its own week's start") << 2026 << 12 << 14 << 20801LL << 20801LL;
    // A Sunday is six days after its Monday: 20800 - 6 = 20794.
    QTest::newRow("a Sunday belongs to the Monday before")
        << 2026 << 12 << 13 << 20800LL << 20794LL;
    QTest::newRow("a leap day") << 2024 << 2 << 29 << 19782LL << 19779LL;
    QTest::newRow("the day after a leap day") << 2024 << 3 << 1 << 19783LL << 19779LL;
    // 1 January 2027 is day 20819; its Monday, 20815, is 28 December 2026, four days earlier.
    QTest::newRow("a week across new year") << 2027 << 1 << 1 << 20819LL << 20815LL;
    // Negative day numbers must work too: 29 December 1969 is itself a Monday.
    QTest::newRow("a day before the first counted") << 1969 << 12 << 29 << -3LL << -3LL;
}

void TstClassReport::calendar()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(qint64, dayNumber);
    QFETCH(qint64, mondayNumber);
    const CivilDate date {year, month, day};
    QCOMPARE(DayNumber(date), dayNumber);
    // DateOfDay must give back the very date DayNumber started from.
    QVERIFY(DateOfDay(dayNumber) == date);
    QCOMPARE(WeekStart(dayNumber), mondayNumber);
}

// Dates are read as year, month and day joined by dashes; impossible days, other separators, a
// sign, trailing text and empty input must all give no date.
void TstClassReport::parseDate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("reads");

    QTest::newRow("a day of the calendar") << "2026-12-13" << true;
    QTest::newRow("a leap day of a leap year") << "2024-02-29" << true;
    QTest::newRow("a leap day of a common year") << "2026-02-29" << false;
    QTest::newRow("the 31st of a month of 30 days") << "2026-04-31" << false;
    QTest::newRow("month 13") << "2026-13-01" << false;
    QTest::newRow("day 0") << "2026-12-00" << false;
    QTest::newRow("slashes") << "2026/12/13" << false;
    QTest::newRow("a sign inside") << "2026-+1-13" << false;
    QTest::newRow("a time after it") << "2026-12-13T09:00" << false;
    QTest::newRow("empty") << "" << false;
}

void TstClassReport::parseDate()
{
    QFETCH(QString, text);
    QFETCH(bool, reads);
    const std::optional<CivilDate> date = ParseDate(text.toStdString());
    QCOMPARE(date.has_value(), reads);
    if (reads) {
        // Splitting on dashes only recovers the expected fields to compare.
        const QStringList parts = text.split(u'-');
        QCOMPARE(date->year, parts[0].toInt());
        QCOMPARE(date->month, parts[1].toInt());
        QCOMPARE(date->day, parts[2].toInt());
    }
}

// finished leaves out left divisions, the clean share is compared as a rounded whole percent, and
// stoppingKind stays empty when nothing was finished wrong.
void TstClassReport::pupilRows_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("finished");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("cleanPercent");
    QTest::addColumn<Trend>("trend");
    QTest::addColumn<bool>("needsHelp");
    QTest::addColumn<std::optional<MistakeKind>>("stoppingKind");

    const std::optional<MistakeKind> none;
    QTest::newRow("a pupil who improves is better and needs no help")
        << "Ana" << 16 << 0 << 63 << Trend::Better << false << none;
    QTest::newRow("a pupil stuck on zeros needs help with the zero")
        << "Bruno" << 12 << 0 << 0 << Trend::Same << true
        << std::optional(MistakeKind::MissingQuotientZero);
    QTest::newRow("a pupil who leaves every division needs help, no kind named")
        << "Carla" << 0 << 12 << 0 << Trend::Same << true << none;
    // All of Dario's lines fall outside the period, so his row is empty and his trend Unknown.
    QTest::newRow("a pupil with no lines in the period has an empty row")
        << "Dario" << 0 << 0 << 0 << Trend::Unknown << false << none;
    QTest::newRow("a pupil who slips is worse and stopped by the quotient too big")
        << "Eva" << 12 << 0 << 50 << Trend::Worse << true
        << std::optional(MistakeKind::QuotientTooBig);
    // Fede finished 14 with 12 clean, 85.7% or 86; Gil finished 12 with 10 clean, 83.3% or 83.
    QTest::newRow("fifteen points up is better")
        << "Fede" << 14 << 0 << 86 << Trend::Better << false << none;
    QTest::newRow("twelve and a half points up is the same")
        << "Gil" << 12 << 0 << 83 << Trend::Same << false << none;
}

void TstClassReport::pupilRows()
{
    QFETCH(QString, name);
    QFETCH(int, finished);
    QFETCH(int, left);
    QFETCH(int, cleanPercent);
    QFETCH(Trend, trend);
    QFETCH(bool, needsHelp);
    QFETCH(std::optional<MistakeKind>, stoppingKind);

    const ClassReport report = madeUpClass();
    const PupilFigures *pupil = pupilNamed(report, name);
    QVERIFY(pupil);
    QCOMPARE(pupil->finished, finished);
    QCOMPARE(pupil->left, left);
    // cleanShare is a fraction; Ana's 0.625 becomes 62.5, which qRound takes to 63.
    QCOMPARE(qRound(pupil->cleanShare() * 100), cleanPercent);
    QCOMPARE(pupil->trend, trend);
    QCOMPARE(pupil->needsHelp, needsHelp);
    QVERIFY(pupil->stoppingKind == stoppingKind);
}

void TstClassReport::weeklySeriesFollowThePeriod_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("done");
    QTest::addColumn<QList<int>>("clean");
    QTest::addColumn<QList<int>>("left");

    QTest::newRow("the improving pupil's clean divisions rise")
        << "Ana" << QList {4, 4, 4, 4} << QList {1, 1, 4, 4} << QList {0, 0, 0, 0};
    // done counts left divisions as well: each of Carla's weeks shows 3 done and the same 3 left.
    QTest::newRow("the leaving pupil's left divisions are all of them")
        << "Carla" << QList {3, 3, 3, 3} << QList {0, 0, 0, 0} << QList {3, 3, 3, 3};
    QTest::newRow("a pupil without lines in the period has every week, empty")
        << "Dario" << QList {0, 0, 0, 0} << QList {0, 0, 0, 0} << QList {0, 0, 0, 0};
    QTest::newRow("weeks of different sizes")
        << "Fede" << QList {2, 2, 2, 8} << QList {2, 1, 1, 8} << QList {0, 0, 0, 0};
}

void TstClassReport::weeklySeriesFollowThePeriod()
{
    QFETCH(QString, name);
    QFETCH(QList<int>, done);
    QFETCH(QList<int>, clean);
    QFETCH(QList<int>, left);

    const ClassReport report = madeUpClass();
    // report.weeks holds each week's Monday as a day number, oldest first.
    const std::vector<std::int64_t> mondays {DayNumber({2026, 11, 16}), DayNumber({2026, 11, 23}),
                                             DayNumber({2026, 11, 30}), DayNumber({2026, 12, 7})};
    QVERIFY(report.weeks == mondays);
    const PupilFigures *pupil = pupilNamed(report, name);
    QVERIFY(pupil);
    QCOMPARE(weekly(*pupil, &WeekFigures::done), done);
    QCOMPARE(weekly(*pupil, &WeekFigures::clean), clean);
    QCOMPARE(weekly(*pupil, &WeekFigures::left), left);
    // Each pupil's weeks line up one to one with the report's.
    for (std::size_t w = 0; w < mondays.size(); ++w)
        QCOMPARE(pupil->weeks[w].monday, mondays[w]);
}

void TstClassReport::needHelpListsTheMostStuckByName()
{
    const ClassReport report = madeUpClass();
    QStringList names;
    for (const std::size_t index : report.needHelp)
        names.append(QString::fromStdString(report.pupils[index].name));
    // needHelp holds indexes into pupils; Bruno, Carla and Eva come out in name order.
    QCOMPARE(names, (QStringList {"Bruno", "Carla", "Eva"}));
}

void TstClassReport::classKindsMostFrequentFirst()
{
    const ClassReport report = madeUpClass();
    // Bruno's 24 zeros; Ana's 6 subtractions and Eva's 6 quotients too big, a tie in the
    // record's order of kinds; Fede's and Gil's 4 quotients too small.
    const std::vector<KindCount> expected {{MistakeKind::MissingQuotientZero, 24},
                                           {MistakeKind::QuotientTooBig, 6},
                                           {MistakeKind::Subtraction, 6},
                                           {MistakeKind::QuotientTooSmall, 4}};
    // Kinds nobody got wrong do not appear; the rest come by count, and a tie keeps the record's
    // order of kinds.
    QVERIFY(report.frequentKinds == expected);
    const PupilFigures *bruno = pupilNamed(report, "Bruno");
    QVERIFY(bruno);
    QCOMPARE(bruno->mistakes[static_cast<int>(MistakeKind::MissingQuotientZero)], 24);
    // All 12 of Bruno's divisions fall under methods[0].
    QCOMPARE(bruno->methods[0], 12);
}

void TstClassReport::linesOutsideThePeriodAndUndatedAreCountedApart()
{
    const ClassReport report = madeUpClass();
    // Dario's 5 October lines are outside and the one undated line counted apart; entriesUsed must
    // equal the sum of done over all rows.
    QCOMPARE(report.entriesOutside, 5);
    QCOMPARE(report.entriesUndated, 1);
    int used = 0;
    for (const PupilFigures &pupil : report.pupils)
        used += pupil.done();
    QCOMPARE(report.entriesUsed, used);
}

void TstClassReport::aLineWithoutPupilTakesTheRecordsName_data()
{
    QTest::addColumn<QString>("alumno");
    QTest::addColumn<QString>("fallback");
    QTest::addColumn<QString>("onlyPupil");
    QTest::addColumn<QString>("reported");

    // The entry's own alumno wins over the record's name; with a pupil set in the options, a line
    // naming anyone else is dropped and the report has no rows.
    QTest::newRow("alumno names the pupil") << "Lucía"
                                            << "ana"
                                            << ""
                                            << "Lucía";
    QTest::newRow("without alumno, the record's name") << ""
                                                       << "ana"
                                                       << ""
                                                       << "ana";
    QTest::newRow("one pupil asked for, the line theirs") << "Lucía"
                                                          << "ana"
                                                          << "Lucía"
                                                          << "Lucía";
    QTest::newRow("one pupil asked for, the line another's") << "Lucía"
                                                             << "ana"
                                                             << "ana"
                                                             << "";
}

void TstClassReport::aLineWithoutPupilTakesTheRecordsName()
{
    QFETCH(QString, alumno);
    QFETCH(QString, fallback);
    QFETCH(QString, onlyPupil);
    QFETCH(QString, reported);

    ReportOptions options;
    if (!onlyPupil.isEmpty())
        options.pupil = onlyPupil.toStdString();
    ClassReportBuilder builder(options);
    builder.add(entryOn(DayNumber(PeriodFrom), 0, alumno.toStdString()), fallback.toStdString());
    const ClassReport report = builder.finish();
    QStringList names;
    for (const PupilFigures &pupil : report.pupils) {
        names.append(QString::fromStdString(pupil.name));
        // Any row the report keeps holds just this one finished line.
        QCOMPARE(pupil.finished, 1);
    }
    // Either exactly the expected name or no row at all.
    QCOMPARE(names, reported.isEmpty() ? QStringList {} : QStringList {reported});
}

void TstClassReport::lastDivisionsAreTheLatestWhateverTheOrderRead()
{
    // Two records of one pupil read one after the other: their lines interleave in time.
    ClassReportBuilder builder;
    // Entry i of file f falls on day i at minute f, and its dividend 1000 + 10 * i + f names both,
    // so 1061 is day 6 of the second file.
    const std::int64_t day = DayNumber(PeriodFrom);
    for (int file = 0; file < 2; ++file) {
        for (int i = 0; i < 10; ++i) {
            RecordEntry entry = entryOn(day + i, file, "Ana");
            entry.dividend = std::to_string(1000 + 10 * i + file);
            builder.add(entry, "");
        }
    }
    // The whole first file is added before the second, yet last keeps the eight latest by time,
    // oldest first: days 6 to 9, both files on each.
    const ClassReport report = builder.finish();
    QCOMPARE(report.pupils.size(), std::size_t(1));
    QStringList dividends;
    for (const RecentDivision &division : report.pupils[0].last)
        dividends.append(QString::fromStdString(division.dividend));
    QCOMPARE(dividends,
             (QStringList {"1060", "1061", "1070", "1071", "1080", "1081", "1090", "1091"}));
}

void TstClassReport::anOpenPeriodSpansTheLinesRead()
{
    // With no period, the weeks run from the Monday of the earliest line, 23 November for the
    // 25th, to the Monday of the latest, 7 December for the 9th, whatever the order added.
    ClassReportBuilder builder;
    builder.add(entryOn(DayNumber({2026, 12, 9}), 0, "Ana"), "");
    builder.add(entryOn(DayNumber({2026, 11, 25}), 0, "Ana"), "");
    // addPupil gives Berta a row with no lines that still spans every week.
    builder.addPupil("Berta");
    const ClassReport report = builder.finish();
    const std::vector<std::int64_t> mondays {DayNumber({2026, 11, 23}), DayNumber({2026, 11, 30}),
                                             DayNumber({2026, 12, 7})};
    QVERIFY(report.weeks == mondays);
    const PupilFigures *berta = pupilNamed(report, "Berta");
    QVERIFY(berta);
    QCOMPARE(berta->weeks.size(), mondays.size());
    QCOMPARE(berta->done(), 0);
}

void TstClassReport::garbageNamesStopAtTheLimit()
{
    // A file of noise may give every line another alumno: what is kept stops growing.
    ClassReportBuilder builder;
    // MaxPupils plus 50 distinct names, one line each.
    const std::size_t lines = ClassReportBuilder::MaxPupils + 50;
    for (std::size_t i = 0; i < lines; ++i)
        builder.add(entryOn(DayNumber(PeriodFrom), 0, "x" + std::to_string(i)), "");
    const ClassReport report = builder.finish();
    // The report stops at MaxPupils rows, and the 50 lines beyond are counted as outside.
    QCOMPARE(report.pupils.size(), ClassReportBuilder::MaxPupils);
    QCOMPARE(report.entriesOutside, 50);
}

// For Ana on 10 December over 4 weeks: 18 November alone and clean; 23 and 25 November, one clean;
// none in the week of 30 November; 8, 9, 10 and 13 December, the 8th and 13th clean; 1 November,
// the undated line and the 14th are left out.
void TstClassReport::aPupilsOwnWeeksForTheNotebook_data()
{
    QTest::addColumn<QString>("pupil");
    QTest::addColumn<int>("todayDay"); // of December 2026
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("done");
    QTest::addColumn<QList<int>>("clean");

    // The record below: Ana's lines among Bruno's and the lines without a pupil; weeks start on
    // Mondays 16, 23 and 30 November, 7 and 14 December.
    QTest::newRow("her own lines a week, a week without any among them")
        << "Ana" << 10 << 4 << QList {1, 2, 0, 4} << QList {1, 1, 0, 2};
    QTest::newRow("the week's Sunday is the week's own, the next Monday a new week")
        << "Ana" << 13 << 2 << QList {0, 4} << QList {0, 2};
    // The 14th is the Monday of a new week, so with today on it a third week holds that one wrong
    // line.
    QTest::newRow("today on the next Monday: the line of that day is in")
        << "Ana" << 14 << 3 << QList {0, 4, 1} << QList {0, 2, 0};
    // Bruno's lines of 7, 9 and 11 December all fall in the week of the 7th, all clean.
    QTest::newRow("another pupil's lines are theirs alone")
        << "Bruno" << 10 << 4 << QList {0, 0, 0, 3} << QList {0, 0, 0, 3};
    // An empty name takes the lines of 8 and 9 December that name nobody; the 9th has wrong
    // digits.
    QTest::newRow("without a pupil, the lines that name none")
        << "" << 10 << 4 << QList {0, 0, 0, 2} << QList {0, 0, 0, 1};
    QTest::newRow("a pupil without lines has every week, empty")
        << "Carla" << 10 << 3 << QList {0, 0, 0} << QList {0, 0, 0};
}

void TstClassReport::aPupilsOwnWeeksForTheNotebook()
{
    QFETCH(QString, pupil);
    QFETCH(int, todayDay);
    QFETCH(int, count);
    QFETCH(QList<int>, done);
    QFETCH(QList<int>, clean);

    // Builds one line of the record below; any wrong digits are counted as BroughtDown mistakes,
    // and left marks the division as left.
    const auto line = [](int month, int day, std::string name, int wrong = 0, bool left = false) {
        RecordEntry entry = entryOn(DayNumber({2026, month, day}), 0, std::move(name));
        entry.wrongDigits = wrong;
        entry.mistakes[static_cast<int>(MistakeKind::BroughtDown)] = wrong;
        entry.left = left;
        return entry;
    };
    RecordEntry undated = line(12, 8, "Ana");
    undated.finishedAt.reset();
    const std::vector<RecordEntry> record {
        line(11, 1, "Ana"), // long before
        line(11, 18, "Ana"),
        line(11, 23, "Ana"),
        line(11, 25, "Ana", 2),
        line(12, 7, "Bruno"),
        line(12, 8, "Ana"),
        line(12, 8, ""),
        line(12, 9, "Ana", 1),
        line(12, 9, "", 3),
        line(12, 9, "Bruno"),
        line(12, 10, "Ana", 0, true),
        undated,
        line(12, 11, "Bruno"),
        line(12, 13, "Ana"),
        line(12, 14, "Ana", 1),
    };
    // PupilWeeks keeps count weeks ending with today's week and counts only the dated lines of the
    // named pupil.
    PupilWeeks weeks(pupil.toStdString(), {2026, 12, todayDay}, count);
    for (const RecordEntry &entry : record)
        weeks.add(entry);

    const std::vector<WeekFigures> series = weeks.weeks();
    QCOMPARE(int(series.size()), count);
    const std::int64_t thisMonday = WeekStart(DayNumber({2026, 12, todayDay}));
    QList<int> doneGot;
    QList<int> cleanGot;
    int total = 0;
    for (std::size_t w = 0; w < series.size(); ++w) {
        // Weeks come oldest first, each seven days before the next, the last being today's week.
        QCOMPARE(series[w].monday, thisMonday - 7 * std::int64_t(series.size() - 1 - w));
        doneGot.append(series[w].done);
        cleanGot.append(series[w].clean);
        total += series[w].done;
    }
    QCOMPARE(doneGot, done);
    QCOMPARE(cleanGot, clean);
    // counted must equal the lines done over all the weeks returned.
    QCOMPARE(weeks.counted(), total);
}

// These tests use no widgets, so no QApplication is built.
QTEST_APPLESS_MAIN(TstClassReport)
#include "tst_classreport.moc"
