// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/divisionguide.h"
#include "core/recordline.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace repartix {

// One line of a record read back, by the header's column names: a column the header lacks (an
// older record) keeps its default here.
struct RecordEntry
{
    std::optional<LocalDateTime> finishedAt; // fecha_hora; empty when it does not read as one
    std::string dividend;
    std::string divisor;
    int digitsToWrite = 0;
    int wrongDigits = 0;
    std::int64_t seconds = 0;
    MistakeCounts mistakes {}; // in the order of MistakeKind
    int helpAsked = 0;
    int workedSteps = 0;
    bool left = false; // estado "dejada"
    DivisionMethod method = DivisionMethod::Abbreviated; // a record before the column: abbreviated
    bool knownMethod = true; // false for a metodo that names no method
    std::string pupil; // alumno; empty without one
    std::string practice; // practica; empty for a random, typed or listed problem
};

// Reads a record as its bytes come, line by line by RFC 4180 (quoted fields may hold commas,
// quotes and line ends), never keeping more than one line. The first line is the header when its
// first field is "fecha_hora"; without a header the columns are taken in the order this program
// writes them. A line that does not read (too few fields for the dividend and divisor, numbers
// that are not numbers, a line longer than MaxLineBytes) is skipped and counted, never fatal.
class RecordReader
{
public:
    static constexpr std::size_t MaxLineBytes = 64 * 1024;
    using EntrySink = std::function<void(const RecordEntry &)>;

    explicit RecordReader(EntrySink sink);

    void feed(std::string_view bytes);
    // The last line, when it lacks its line end.
    void finish();

    std::int64_t entriesRead() const;
    std::int64_t linesSkipped() const;

private:
    // The line being read, its fields so far and the header's column map live here.
};

} // namespace repartix
