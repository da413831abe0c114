// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/classreport.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace repartix {

// Years are shifted to start in March, so a leap day falls at the end of the year. Month 3 maps to
// (153 * 0 + 2) / 5 = 0 and month 1 to (153 * 10 + 2) / 5 = 306. This is why January and February
// count in the previous year. The final offset makes day 0 the epoch that WeekStart assumes.
std::int64_t DayNumber(const CivilDate &date)
{
    // Howard Hinnant's days_from_civil: whole eras of 400 years, March-based years.
    const std::int64_t year = date.year - (date.month <= 2 ? 1 : 0);
    // Subtracting 399 makes the integer division round down for negative years, so each era holds
    // exactly 400 years.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t month = date.month;
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

// The inverse of DayNumber; ParseDate relies on the round trip giving back the same date.
CivilDate DateOfDay(std::int64_t day)
{
    day += 719468;
    const std::int64_t era = (day >= 0 ? day : day - 146096) / 146097;
    const std::int64_t dayOfEra = day - era * 146097;
    const std::int64_t yearOfEra
        = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t shifted = (5 * dayOfYear + 2) / 153;
    const int dayOfMonth = static_cast<int>(dayOfYear - (153 * shifted + 2) / 5 + 1);
    // Values 0 to 9 of shifted are March to December. Values 10 and 11 are January and February,
    // which belong to the next civil year.
    const int month = static_cast<int>(shifted < 10 ? shifted + 3 : shifted - 9);
    const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
    return {year, month, dayOfMonth};
}

std::int64_t WeekStart(std::int64_t day)
{
    // 1970-01-01 was a Thursday, three days after a Monday.
    const std::int64_t sinceMonday = ((day + 3) % 7 + 7) % 7;
    return day - sinceMonday;
}

std::optional<CivilDate> ParseDate(std::string_view text)
{
    // Only the exact ten-character form with dashes at positions 4 and 7 is read.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    auto number = [text](std::size_t from, std::size_t length, int &value) {
        const char *first = text.data() + from;
        const char *last = first + length;
        // from_chars alone would accept a leading minus sign, so every character is checked to be
        // a digit first. The pointer test requires the whole field to be consumed.
        if (!std::all_of(first, last, [](char c) { return c >= '0' && c <= '9'; }))
            return false;
        return std::from_chars(first, last, value).ptr == last;
    };
    CivilDate date;
    if (!number(0, 4, date.year) || !number(5, 2, date.month) || !number(8, 2, date.day))
        return std::nullopt;
    if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > 31)
        return std::nullopt;
    // A day the month lacks (31 April, 29 February of a common year) comes back as another.
    if (DateOfDay(DayNumber(date)) != date)
        return std::nullopt;
    return date;
}

double PupilFigures::cleanShare() const
{
    // With nothing done, the share is 0.0 instead of a division by zero.
    return done() == 0 ? 0.0 : static_cast<double>(clean) / done();
}

namespace {

bool isEarlier(const LocalDateTime &a, const LocalDateTime &b)
{
    const auto key = [](const LocalDateTime &t) {
        // Arrays compare lexicographically, so moments order by date first, then by time of day.
        return std::array<int, 6> {t.year, t.month, t.day, t.hour, t.minute, t.second};
    };
    return key(a) < key(b);
}

std::optional<double> shareOf(const std::vector<WeekFigures> &weeks, std::size_t from,
                              std::size_t to)
{
    int done = 0;
    int clean = 0;
    for (std::size_t i = from; i < to; ++i) {
        done += weeks[i].done;
        clean += weeks[i].clean;
    }
    // A two-week half with fewer than TrendMinimum divisions has no share, and trendOf then
    // reports Unknown.
    if (done < ClassReportBuilder::TrendMinimum)
        return std::nullopt;
    return static_cast<double>(clean) / done;
}

// The last four weeks of the span: the share of the last two against that of the two before.
Trend trendOf(const std::vector<WeekFigures> &weeks)
{
    if (weeks.size() < 4)
        return Trend::Unknown;
    const std::size_t end = weeks.size();
    const std::optional<double> before = shareOf(weeks, end - 4, end - 2);
    const std::optional<double> recent = shareOf(weeks, end - 2, end);
    if (!before || !recent)
        return Trend::Unknown;
    // Compared in whole hundredths, so that 0.9 - 0.75 counts as the step it is.
    const long change = std::lround((*recent - *before) * 100.0);
    // The step is rounded to the same hundredths, and a change exactly equal to it already counts
    // as Better or Worse.
    const long step = std::lround(ClassReportBuilder::TrendStep * 100.0);
    if (change >= step)
        return Trend::Better;
    if (change <= -step)
        return Trend::Worse;
    return Trend::Same;
}

void judgeHelp(PupilFigures &pupil)
{
    const std::size_t count
        = std::min<std::size_t>(pupil.last.size(), ClassReportBuilder::RecentForHelp);
    int stuck = 0;
    MistakeCounts kinds {};
    // Only the newest RecentForHelp entries of last are counted. A division is stuck if it was
    // left or has any wrong digit.
    for (std::size_t i = pupil.last.size() - count; i < pupil.last.size(); ++i) {
        const RecentDivision &division = pupil.last[i];
        if (division.left || division.wrongDigits > 0)
            ++stuck;
        for (int k = 0; k < MistakeKindCount; ++k)
            kinds[k] += division.mistakes[k];
    }
    pupil.needsHelp = stuck >= ClassReportBuilder::StuckForHelp;
    if (!pupil.needsHelp)
        return;
    // max_element returns the first maximum, so a tie goes to the lowest kind index. If every
    // count is zero, stoppingKind is not changed.
    const auto most = std::max_element(kinds.begin(), kinds.end());
    if (*most > 0)
        pupil.stoppingKind = static_cast<MistakeKind>(most - kinds.begin());
}

// Counts stuck divisions the same way judgeHelp does; it is used to order pupils who need help.
int stuckCount(const PupilFigures &pupil)
{
    const std::size_t count
        = std::min<std::size_t>(pupil.last.size(), ClassReportBuilder::RecentForHelp);
    return static_cast<int>(std::count_if(
        pupil.last.end() - static_cast<std::ptrdiff_t>(count), pupil.last.end(),
        [](const RecentDivision &division) { return division.left || division.wrongDigits > 0; }));
}

} // namespace

ClassReportBuilder::ClassReportBuilder(ReportOptions options) : m_options(std::move(options)) { }

ClassReportBuilder::Pupil *ClassReportBuilder::pupilNamed(std::string_view name)
{
    // With a pupil filter, any other name is refused. A new pupil is created only while the count
    // is below MaxPupils.
    if (m_options.pupil && name != *m_options.pupil)
        return nullptr;
    if (const auto found = m_pupils.find(name); found != m_pupils.end())
        return &found->second;
    if (m_pupils.size() >= MaxPupils)
        return nullptr;
    Pupil &pupil = m_pupils[std::string(name)];
    pupil.figures.name = std::string(name);
    return &pupil;
}

void ClassReportBuilder::addPupil(std::string_view name)
{
    // Registers a pupil without records, so it still appears in the report with zero figures.
    pupilNamed(name);
}

void ClassReportBuilder::add(const RecordEntry &entry, std::string_view fallbackPupil)
{
    if (!entry.finishedAt) {
        ++m_undated;
        return;
    }
    const LocalDateTime &at = *entry.finishedAt;
    const CivilDate date {at.year, at.month, at.day};
    const bool inPeriod
        = (!m_options.from || date >= *m_options.from) && (!m_options.to || date <= *m_options.to);
    // The pupil is looked up before the period test, so an entry outside the period can still
    // create its pupil. A refused pupil and a date out of the period are both counted as outside.
    Pupil *pupil = pupilNamed(entry.pupil.empty() ? fallbackPupil : std::string_view(entry.pupil));
    if (!pupil || !inPeriod) {
        ++m_outside;
        return;
    }
    ++m_used;
    const std::int64_t day = DayNumber(date);
    // The span of days actually used, needed when the options give no period.
    m_firstDay = m_firstDay ? std::min(*m_firstDay, day) : day;
    m_lastDay = m_lastDay ? std::max(*m_lastDay, day) : day;

    PupilFigures &figures = pupil->figures;
    const bool clean = !entry.left && entry.wrongDigits == 0;
    (entry.left ? figures.left : figures.finished) += 1;
    figures.clean += clean ? 1 : 0;
    for (int k = 0; k < MistakeKindCount; ++k)
        figures.mistakes[k] += entry.mistakes[k];
    if (entry.knownMethod)
        figures.methods[static_cast<std::size_t>(entry.method)] += 1;

    // Weekly figures are keyed by the day number of the week's Monday.
    const std::int64_t monday = WeekStart(day);
    WeekFigures &week = pupil->weeks[monday];
    week.monday = monday;
    week.done += 1;
    week.left += entry.left ? 1 : 0;
    week.clean += clean ? 1 : 0;
    for (int k = 0; k < MistakeKindCount; ++k)
        week.mistakes[k] += entry.mistakes[k];

    // The latest few, oldest first; records gathered from several files need not be in order.
    std::vector<RecentDivision> &last = figures.last;
    // When full, an entry no later than the oldest kept one is dropped before any insertion.
    if (last.size() == LastKept && !isEarlier(last.front().at, at))
        return;
    RecentDivision division {at,         entry.dividend, entry.divisor, entry.wrongDigits,
                             entry.left, entry.method,   entry.mistakes};
    // upper_bound places an entry after others with the same moment, so equal times keep their
    // arrival order. Erasing the front then drops the oldest to stay at LastKept.
    const auto place = std::upper_bound(last.begin(), last.end(), at,
                                        [](const LocalDateTime &moment, const RecentDivision &d) {
                                            return isEarlier(moment, d.at);
                                        });
    last.insert(place, std::move(division));
    if (last.size() > LastKept)
        last.erase(last.begin());
}

ClassReport ClassReportBuilder::finish() const
{
    ClassReport report;
    report.entriesUsed = m_used;
    report.entriesOutside = m_outside;
    report.entriesUndated = m_undated;

    // The span: the period where it is given, else the lines read.
    std::optional<std::int64_t> first = m_options.from ? DayNumber(*m_options.from) : m_firstDay;
    std::optional<std::int64_t> last = m_options.to ? DayNumber(*m_options.to) : m_lastDay;
    // With only a start given, the span ends at the later of that day and the latest day read; the
    // branch below mirrors this for an end.
    if (first && !last)
        last = std::max(*first, m_lastDay.value_or(*first));
    if (last && !first)
        first = std::min(*last, m_firstDay.value_or(*last));
    report.firstDay = first;
    report.lastDay = last;
    if (first && last && *first <= *last) {
        // At most MaxWeeks Mondays, the latest ones, ending with the week of the last day. A start
        // after the end gives no weeks at all.
        std::int64_t monday = std::max(WeekStart(*first), WeekStart(*last) - 7 * (MaxWeeks - 1));
        for (; monday <= *last; monday += 7)
            report.weeks.push_back(monday);
    }

    std::array<std::int64_t, MistakeKindCount> classKinds {};
    for (const auto &[name, pupil] : m_pupils) {
        PupilFigures figures = pupil.figures;
        for (const std::int64_t monday : report.weeks) {
            const auto found = pupil.weeks.find(monday);
            // A week without entries gets zero figures, so every pupil's weeks line up with
            // report.weeks.
            figures.weeks.push_back(found != pupil.weeks.end() ? found->second
                                                               : WeekFigures {monday});
        }
        figures.trend = trendOf(figures.weeks);
        judgeHelp(figures);
        for (int k = 0; k < MistakeKindCount; ++k)
            classKinds[k] += figures.mistakes[k];
        report.pupils.push_back(std::move(figures));
    }

    for (std::size_t i = 0; i < report.pupils.size(); ++i) {
        if (report.pupils[i].needsHelp)
            report.needHelp.push_back(i);
    }
    // Indices of pupils needing help, most stuck first. The stable sort keeps pupil order among
    // equal counts.
    std::stable_sort(report.needHelp.begin(), report.needHelp.end(),
                     [&report](std::size_t a, std::size_t b) {
                         return stuckCount(report.pupils[a]) > stuckCount(report.pupils[b]);
                     });

    // Only kinds seen in the class are listed, sorted by count, with kind order kept on ties.
    for (int k = 0; k < MistakeKindCount; ++k) {
        if (classKinds[k] > 0)
            report.frequentKinds.push_back({static_cast<MistakeKind>(k), classKinds[k]});
    }
    std::stable_sort(report.frequentKinds.begin(), report.frequentKinds.end(),
                     [](const KindCount &a, const KindCount &b) { return a.count > b.count; });
    return report;
}

namespace {

ReportOptions recentWeeks(std::string pupil, CivilDate today, int count)
{
    const std::int64_t monday = WeekStart(DayNumber(today));
    // With count 3, the period runs from the Monday two weeks before this week's Monday to this
    // week's Sunday; count is first clamped to 1..MaxWeeks.
    const int weeks = std::clamp(count, 1, ClassReportBuilder::MaxWeeks);
    // To the week's Sunday: a line of later today, or of the rest of the week, still counts.
    return {DateOfDay(monday - 7 * (weeks - 1)), DateOfDay(monday + 6), std::move(pupil)};
}

} // namespace

PupilWeeks::PupilWeeks(std::string pupil, CivilDate today, int count)
    : m_builder(recentWeeks(std::move(pupil), today, count))
{ }

void PupilWeeks::add(const RecordEntry &entry)
{
    // The fallback is the empty pupil, so that the lines without one are the empty pupil's.
    m_builder.add(entry, {});
}

std::vector<WeekFigures> PupilWeeks::weeks() const
{
    // Each call builds a whole report. With the pupil filter, the first pupil is the only one the
    // report can hold.
    const ClassReport report = m_builder.finish();
    if (!report.pupils.empty())
        return report.pupils.front().weeks;
    // Without a pupil, the span's weeks are still returned, each with zero figures.
    std::vector<WeekFigures> none;
    for (const std::int64_t monday : report.weeks)
        none.push_back(WeekFigures {monday});
    return none;
}

std::int64_t PupilWeeks::counted() const
{
    // A full report is built only to read how many entries were used.
    return m_builder.finish().entriesUsed;
}

} // namespace repartix
