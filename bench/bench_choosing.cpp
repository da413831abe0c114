// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing a pupil's problems, started by repartix_bench: reading a record of 100,000 lines (a
// class of 25 pupils, every method in turn, every tenth line with a forgotten zero) as the program
// does at its start, and one choice of a problem that practises a step; then the same record read
// for the notebook's chart of a pupil's last weeks, as the writer does at a run's first division.
// "--lines N" writes a record of N lines instead. Medians of runs, wall time. Reports "key value"
// lines: record_read_ns, record_bytes, choice_ns, choice_max_ns, weeks_read_ns, weeks_peak_kb.
#include "bench/clock.h"
#include "bench/probe.h"
#include "core/recordline.h"
#include "results/record/divisionrecord.h"
#include "results/record/pupilhistory.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <random>
#include <vector>

namespace {

std::int64_t median(std::vector<std::int64_t> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    using namespace repartix;

    int Lines = 100'000;
    const QStringList arguments = app.arguments();
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--lines"));
        at >= 0 && at + 1 < arguments.size())
        Lines = std::max(1, arguments.at(at + 1).toInt());
    QTemporaryDir folder;
    {
        QFile record(folder.filePath(DivisionRecord::FileName));
        if (!record.open(QIODevice::WriteOnly))
            return 1;
        std::string bytes = RecordHeader();
        std::mt19937 engine(7);
        for (int i = 0; i < Lines; ++i) {
            FinishedDivision division;
            division.finishedAt = {2026, 12, 1 + i % 28, 9, i % 60, 0, 3600};
            division.dividend = std::to_string(10'000 + engine() % 90'000);
            division.divisor = std::to_string(2 + engine() % 8);
            division.digitsToWrite = 9;
            division.wrongDigits = i % 10 == 0 ? 1 : 0;
            division.mistakes[std::size_t(MistakeKind::MissingQuotientZero)] = division.wrongDigits;
            division.millisecondsTaken = 60'000;
            division.pictureName = std::to_string(i % 300 + 1) + ".bmp";
            division.method = AllMethods[std::size_t(i) % AllMethods.size()];
            division.pupil = "Pupil " + std::to_string(i % 25);
            bytes += RecordLine(division);
        }
        if (record.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
            return 1;
    }

    std::vector<std::int64_t> reads;
    ProblemChooser chooser;
    for (int run = 0; run < 5; ++run) {
        const std::int64_t start = bench::monotonicNs();
        chooser = ReadPupilHistory(folder.path(), "Pupil 3");
        reads.push_back(bench::monotonicNs() - start);
    }

    // A pupil whose last divisions forgot the zero: the choice looks for a problem with one.
    RecordEntry forgotten;
    forgotten.dividend = "40506";
    forgotten.divisor = "5";
    forgotten.pupil = "Pupil 3";
    forgotten.wrongDigits = 1;
    forgotten.mistakes[std::size_t(MistakeKind::MissingQuotientZero)] = 1;
    for (int i = 0; i < 5; ++i)
        chooser.add(forgotten);
    std::mt19937 engine(11);
    std::uniform_real_distribution<double> uniform(0.0, 1.0);
    const RandomDraw random = [&] { return uniform(engine); };
    std::vector<std::int64_t> choices;
    int practising = 0;
    for (int i = 0; i < 1000; ++i) {
        const std::int64_t start = bench::monotonicNs();
        const ChosenProblem chosen = chooser.choose(DivisionMethod::Abbreviated, random);
        choices.push_back(bench::monotonicNs() - start);
        practising += chosen.practice.has_value();
    }
    if (practising == 0)
        return 1;
    bench::report("record_read_ns", median(reads));
    bench::report("record_bytes", QFile(folder.filePath(DivisionRecord::FileName)).size());
    bench::report("choice_ns", median(choices));
    bench::report("choice_max_ns", *std::max_element(choices.begin(), choices.end()));

    std::vector<std::int64_t> weekReads;
    std::int64_t counted = 0;
    for (int run = 0; run < 5; ++run) {
        const std::int64_t start = bench::monotonicNs();
        counted = ReadPupilWeeks(folder.path(), "Pupil 3", {2026, 12, 28}).counted();
        weekReads.push_back(bench::monotonicNs() - start);
    }
    if (counted == 0)
        return 1;
    bench::report("weeks_read_ns", median(weekReads));
    bench::report("weeks_peak_kb", bench::peakResidentKb());
    return 0;
}
