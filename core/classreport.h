// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/divisionguide.h"
#include "core/recordline.h"
#include "core/recordreader.h"

#include <array>
#include <compare>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace repartix {

// A day of the local calendar, as the record's lines give it.
struct CivilDate
{
    int year = 1970;
    int month = 1;
    int day = 1;
    friend auto operator<=>(const CivilDate &, const CivilDate &) = default;
};

// Days since 1970-01-01 in the proleptic Gregorian calendar, and back.
std::int64_t DayNumber(const CivilDate &date);
CivilDate DateOfDay(std::int64_t day);
// The Monday that starts the week of day (weeks run Monday to Sunday, as at school).
std::int64_t WeekStart(std::int64_t day);
// "2026-12-13", a real day of the calendar; nothing for anything else.
std::optional<CivilDate> ParseDate(std::string_view text);

// How a pupil's share of divisions without a wrong digit moved: the last two weeks against the
// two before them.
enum class Trend { Unknown, Better, Same, Worse };

struct WeekFigures
{
    std::int64_t monday = 0; // DayNumber of the week's Monday
    int done = 0; // finished and left
    int left = 0;
    int clean = 0; // finished without a wrong digit
    MistakeCounts mistakes {};
};

struct RecentDivision
{
    LocalDateTime at;
    std::string dividend;
    std::string divisor;
    int wrongDigits = 0;
    bool left = false;
    DivisionMethod method = DivisionMethod::Abbreviated;
    MistakeCounts mistakes {};
};

struct PupilFigures
{
    std::string name;
    int finished = 0;
    int left = 0;
    int clean = 0; // finished without a wrong digit
    MistakeCounts mistakes {};
    std::array<int, AllMethods.size()> methods {}; // divisions by method, in AllMethods' order
    // One entry for every week of the report's span (ClassReport::weeks), oldest first.
    std::vector<WeekFigures> weeks;
    // The latest divisions of the period, oldest first, at most ClassReportBuilder::LastKept.
    std::vector<RecentDivision> last;
    Trend trend = Trend::Unknown;
    bool needsHelp = false;
    // The kind of wrong digit that stops a pupil who needs help; nothing when the last divisions
    // were left without any.
    std::optional<MistakeKind> stoppingKind;

    int done() const { return finished + left; }
    // clean over everything done, left divisions included; 0 with nothing done.
    double cleanShare() const;
};

struct KindCount
{
    MistakeKind kind = MistakeKind::QuotientTooBig;
    std::int64_t count = 0;
    friend bool operator==(const KindCount &, const KindCount &) = default;
};

struct ClassReport
{
    std::vector<PupilFigures> pupils; // by name
    // The Mondays of the weeks the charts show, oldest first: the period's, or those of the lines
    // read when the period is open, the last MaxWeeks of them.
    std::vector<std::int64_t> weeks;
    // The period's first and last day: as given, else those of the lines read; nothing without
    // either.
    std::optional<std::int64_t> firstDay;
    std::optional<std::int64_t> lastDay;
    // Indices into pupils: those who need help now, the most stuck first.
    std::vector<std::size_t> needHelp;
    // The class's wrong digits by kind, the most frequent first; kinds without any are left out.
    std::vector<KindCount> frequentKinds;
    std::int64_t entriesUsed = 0; // lines in the period for the pupils reported
    std::int64_t entriesOutside = 0; // lines before or after the period, or of other pupils
    std::int64_t entriesUndated = 0; // lines without a date that reads, left out
};

struct ReportOptions
{
    std::optional<CivilDate> from; // first day of the period
    std::optional<CivilDate> to; // last day of the period
    std::optional<std::string> pupil; // only this pupil
};

// The report's figures, gathered as the lines stream by: what it keeps grows with the pupils and
// the weeks, never with the lines.
class ClassReportBuilder
{
public:
    static constexpr int LastKept = 8; // divisions listed on a pupil's page
    static constexpr int RecentForHelp = 5; // the divisions "now" is judged by
    static constexpr int StuckForHelp = 3; // of those, left or with a wrong digit
    static constexpr int TrendMinimum = 3; // divisions in each half of the trend's weeks
    static constexpr double TrendStep = 0.15; // a change of the share smaller than this is the same
    static constexpr int MaxWeeks = 53;
    // Names past this many are garbage, not a class: their lines are counted outside.
    static constexpr std::size_t MaxPupils = 10000;

    explicit ClassReportBuilder(ReportOptions options = {});

    // A pupil who is reported even without a line in the period (a record named by the teacher).
    void addPupil(std::string_view name);
    // One line of a record; the pupil is its alumno, else fallbackPupil.
    void add(const RecordEntry &entry, std::string_view fallbackPupil);

    ClassReport finish() const;

private:
    struct Pupil
    {
        PupilFigures figures;
        std::map<std::int64_t, WeekFigures> weeks; // by Monday
    };
    Pupil *pupilNamed(std::string_view name);

    ReportOptions m_options;
    std::map<std::string, Pupil, std::less<>> m_pupils;
    std::optional<std::int64_t> m_firstDay;
    std::optional<std::int64_t> m_lastDay;
    std::int64_t m_used = 0;
    std::int64_t m_outside = 0;
    std::int64_t m_undated = 0;
};

// One pupil's last weeks, for the notebook's chart: the weeks up to the one of today, counted
// line by line as the class report counts them. The pupil is the alumno of the lines; an empty
// one takes the lines without a pupil. Every method counts: a child who changes method is still
// the same child getting better or not.
class PupilWeeks
{
public:
    static constexpr int Shown = 8;

    PupilWeeks(std::string pupil, CivilDate today, int count = Shown);

    void add(const RecordEntry &entry);

    // count weeks, oldest first, a week without a division at zero.
    std::vector<WeekFigures> weeks() const;
    // Divisions of the pupil in those weeks.
    std::int64_t counted() const;

private:
    ClassReportBuilder m_builder;
};

} // namespace repartix
