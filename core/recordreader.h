// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/divisionguide.h"
#include "core/recordline.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
    friend bool operator==(const RecordEntry &, const RecordEntry &) = default;
};

// The entry the division's line reads back as: a division of this run counted as its line
// would be, whether or not the line is in the file yet.
RecordEntry EntryOf(const FinishedDivision &division);

// Reads a record as its bytes come, line by line by RFC 4180 (quoted fields may hold commas,
// quotes and line ends), never keeping more than one line. A line is a header when it names the
// column "fecha_hora", or both "dividendo" and "divisor", wherever they stand; without a header the
// columns are taken in the order this program writes them. A line that does not read (too few
// fields for the dividend and divisor, numbers that are not numbers, a line longer than
// MaxLineBytes) is skipped and counted, never fatal.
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
    // The columns read, in the order RecordHeader writes them.
    enum class Column {
        FinishedAt,
        Dividend,
        Divisor,
        DigitsToWrite,
        WrongDigits,
        Seconds,
        QuotientTooBig,
        QuotientTooSmall,
        MissingQuotientZero,
        Subtraction,
        BroughtDown,
        NoDigitHere,
        HelpAsked,
        WorkedSteps,
        State,
        Multiplication,
        Method,
        Pupil,
        Practice,
    };
    static constexpr std::size_t ColumnCount = static_cast<std::size_t>(Column::Practice) + 1;

    // Where each column stands in a line; -1 for a column the header lacks.
    using ColumnMap = std::array<int, ColumnCount>;
    static ColumnMap mapColumns(const std::vector<std::string> &names);

    void countByte();
    void take(char c);
    void endField();
    void endLine();
    void readLine();

    EntrySink m_sink;
    ColumnMap m_columns;
    bool m_firstLine = true;
    // The line being read: its fields so far, the field being read and how many bytes it has.
    std::vector<std::string> m_fields;
    std::string m_field;
    std::size_t m_lineBytes = 0; // without its line end
    std::size_t m_fieldBytes = 0; // of the field being read, its quotes too
    bool m_inQuotes = false;
    bool m_quoteSeen = false; // the quote just read may be the first of a doubled one
    bool m_tooLong = false; // past MaxLineBytes: its bytes are dropped until its end
    std::int64_t m_entries = 0;
    std::int64_t m_skipped = 0;
};

} // namespace repartix
