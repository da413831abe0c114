// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/divisionguide.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace repartix {

// A moment of local time as the clock gave it; the core reads no clock of its own.
struct LocalDateTime
{
    int year = 1970; // 0..9999
    int month = 1; // 1..12
    int day = 1; // 1..31
    int hour = 0; // 0..23
    int minute = 0; // 0..59
    int second = 0; // 0..60
    int utcOffsetSeconds = 0; // local time minus UTC, -18 h..+18 h
    friend bool operator==(const LocalDateTime &, const LocalDateTime &) = default;
};

// "2026-12-13T11:20:05+01:00": ISO 8601 with the offset always written, "+00:00" for UTC.
std::string FormatDateTime(const LocalDateTime &moment);

// Whole seconds as the record writes a duration: rounded, never below 0.
std::int64_t RoundedSeconds(std::int64_t milliseconds);

// "2026-12-13" and "23:12:36", the local date and time apart: a spreadsheet reads these as a
// date and a time, where it leaves the ISO 8601 moment with its offset as text.
std::string FormatDate(const LocalDateTime &moment);
std::string FormatTime(const LocalDateTime &moment);

struct QuotientRemainder
{
    std::int32_t quotient = 0;
    std::int32_t remainder = 0;
};

// For digit texts of 1 to 8 digits and a divisor above 0; nothing otherwise.
std::optional<QuotientRemainder> DivideDigits(std::string_view dividend, std::string_view divisor);

// One finished division, as the record keeps it.
struct FinishedDivision
{
    LocalDateTime finishedAt;
    std::string dividend; // the digit texts the division was laid out from
    std::string divisor;
    int digitsToWrite = 0; // CellsToFill
    int wrongDigits = 0; // ErrorCount
    std::int64_t millisecondsTaken = 0; // from the start button to the last digit
    std::string pictureName; // UTF-8; empty when no picture was saved
    MistakeCounts mistakes {}; // wrong digits by kind, in the order of MistakeKind
    int helpAsked = 0;
    int workedSteps = 0; // notes shown at their third level
    bool left = false; // given up before its last digit: finishedAt is when it was left
    DivisionMethod method = DivisionMethod::Abbreviated;
    std::string pupil {}; // UTF-8; empty without a pupil
    std::string practice {}; // what a chosen problem practises; empty for any other problem
};

// A field as RFC 4180 wants it: quoted, with quotes doubled, when it holds a comma, a quote,
// CR or LF; as it stands otherwise.
std::string CsvField(std::string_view text);

// The header line of the record, ending in CR LF.
std::string RecordHeader();

// One line of the record, ending in CR LF: date and time finished, dividend, divisor, quotient,
// remainder, digits to write, wrong digits, whole seconds taken (rounded, never below 0), the
// picture's file name, then the wrong digits of each kind, the requests for help and the worked
// steps shown, how it ended: "terminada" (finished) or "dejada" (left), the wrong digits of a
// product, the method's name, the local date and time finished again, as a spreadsheet reads
// them, the pupil and what a chosen problem practises. New columns only ever
// go at the end, so a reader of older lines finds its columns. Quotient and remainder stay empty
// for texts DivideDigits refuses.
std::string RecordLine(const FinishedDivision &division);

} // namespace repartix
