// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/recordreader.h"

#include "core/digits.h"

#include <algorithm>
#include <charconv>
#include <type_traits>
#include <utility>

namespace repartix {

namespace {

using namespace std::string_view_literals;

// The names of RecordReader::Column, in its order.
constexpr std::string_view ColumnNames[] = {
    "fecha_hora"sv,    "dividendo"sv,       "divisor"sv,         "cifras_a_escribir"sv,
    "cifras_mal"sv,    "segundos"sv,        "cociente_grande"sv, "cociente_pequeno"sv,
    "cero_olvidado"sv, "al_restar"sv,       "al_bajar"sv,        "sin_cifra"sv,
    "ayudas"sv,        "pasos_resueltos"sv, "estado"sv,          "multiplicacion"sv,
    "metodo"sv,        "alumno"sv,          "practica"sv,
};

constexpr std::string_view Bom = "\xEF\xBB\xBF";

// The column names this program writes, in its order.
std::vector<std::string> ownColumnNames()
{
    std::string header = RecordHeader();
    while (!header.empty() && (header.back() == '\n' || header.back() == '\r'))
        header.pop_back();
    std::vector<std::string> names(1);
    for (const char c : header) {
        if (c == ',')
            names.emplace_back();
        else
            names.back().push_back(c);
    }
    return names;
}

// The whole text as a number of 0 or more; nothing for anything else, an empty text too.
template<typename Number> std::optional<Number> countIn(std::string_view text)
{
    Number value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

// "2026-12-13T11:20:05+01:00" as FormatDateTime writes it; nothing for anything else.
std::optional<LocalDateTime> dateTimeIn(std::string_view text)
{
    constexpr std::string_view Shape = "dddd-dd-ddTdd:dd:dd+dd:dd";
    if (text.size() != Shape.size())
        return std::nullopt;
    for (std::size_t i = 0; i < Shape.size(); ++i) {
        const char c = text[i];
        const bool fits = Shape[i] == 'd' ? c >= '0' && c <= '9'
            : Shape[i] == '+'             ? c == '+' || c == '-'
                                          : c == Shape[i];
        if (!fits)
            return std::nullopt;
    }
    const auto number
        = [&](std::size_t at, std::size_t length) { return valueOf(text.substr(at, length)); };
    LocalDateTime moment;
    moment.year = number(0, 4);
    moment.month = number(5, 2);
    moment.day = number(8, 2);
    moment.hour = number(11, 2);
    moment.minute = number(14, 2);
    moment.second = number(17, 2);
    const int offsetHours = number(20, 2);
    const int offsetMinutes = number(23, 2);
    if (moment.month < 1 || moment.month > 12 || moment.day < 1 || moment.day > 31
        || moment.hour > 23 || moment.minute > 59 || moment.second > 60 || offsetHours > 18
        || offsetMinutes > 59)
        return std::nullopt;
    const int offset = offsetHours * 3600 + offsetMinutes * 60;
    if (offset > 18 * 3600)
        return std::nullopt;
    moment.utcOffsetSeconds = text[19] == '-' ? -offset : offset;
    return moment;
}

// A header names the date's column or both numbers' columns, wherever a spreadsheet moved them; no
// line of divisions can, since its dividend and divisor are digits.
bool isHeader(const std::vector<std::string> &fields)
{
    const auto names = [&](std::string_view name) {
        return std::find(fields.begin(), fields.end(), name) != fields.end();
    };
    return names("fecha_hora") || (names("dividendo") && names("divisor"));
}

} // namespace

RecordEntry EntryOf(const FinishedDivision &division)
{
    RecordEntry entry;
    entry.finishedAt = division.finishedAt;
    entry.dividend = division.dividend;
    entry.divisor = division.divisor;
    entry.digitsToWrite = division.digitsToWrite;
    entry.wrongDigits = division.wrongDigits;
    entry.seconds = RoundedSeconds(division.millisecondsTaken);
    entry.mistakes = division.mistakes;
    entry.helpAsked = division.helpAsked;
    entry.workedSteps = division.workedSteps;
    entry.left = division.left;
    entry.method = division.method;
    entry.pupil = division.pupil;
    entry.practice = division.practice;
    return entry;
}

RecordReader::RecordReader(EntrySink sink)
    : m_sink(std::move(sink)), m_columns(mapColumns(ownColumnNames()))
{ }

RecordReader::ColumnMap RecordReader::mapColumns(const std::vector<std::string> &names)
{
    // A header that begins as this program's does is an older one of its own: the columns added
    // since are appended to it unnamed, so they are read where this program writes them.
    static const std::vector<std::string> own = ownColumnNames();
    const bool olderOwn
        = names.size() <= own.size() && std::equal(names.begin(), names.end(), own.begin());
    ColumnMap map;
    for (std::size_t column = 0; column < ColumnCount; ++column) {
        const std::string_view name = ColumnNames[column];
        auto at = std::find(names.begin(), names.end(), name);
        if (at == names.end() && olderOwn) {
            at = std::find(own.begin(), own.end(), name);
            map[column] = at == own.end() ? -1 : static_cast<int>(at - own.begin());
        } else {
            map[column] = at == names.end() ? -1 : static_cast<int>(at - names.begin());
        }
    }
    return map;
}

void RecordReader::feed(std::string_view bytes)
{
    for (const char c : bytes) {
        if (m_inQuotes) {
            if (!m_quoteSeen) {
                if (c == '"') {
                    m_quoteSeen = true;
                    countByte();
                } else {
                    take(c);
                }
                continue;
            }
            m_quoteSeen = false;
            if (c == '"') {
                take(c); // a doubled quote is one quote in the field
                continue;
            }
            m_inQuotes = false; // that quote closed the field: c is read as outside it
        }
        // A lone CR, a lone LF or both end a line; the empty line between CR and LF is no line.
        if (c == '\r' || c == '\n') {
            endLine();
        } else if (c == ',') {
            countByte();
            endField();
        } else if (c == '"' && m_fieldBytes == 0 && !m_tooLong) {
            countByte();
            m_fieldBytes = 1; // a quote after the closing one is a character of the field
            m_inQuotes = true;
        } else {
            take(c);
        }
    }
}

void RecordReader::countByte()
{
    if (++m_lineBytes > MaxLineBytes && !m_tooLong) {
        m_tooLong = true;
        m_fields = {};
        m_field = {};
        // The next line end ends it, quoted or not: an opening quote that never closes (a line
        // cut or edited by hand) costs the lines up to the limit, not the rest of the record.
        m_inQuotes = false;
        m_quoteSeen = false;
    }
}

void RecordReader::take(char c)
{
    countByte();
    ++m_fieldBytes;
    if (!m_tooLong)
        m_field.push_back(c);
}

void RecordReader::finish()
{
    m_quoteSeen = false;
    m_inQuotes = false; // a line cut inside a quoted field ends where the bytes end
    endLine();
}

std::int64_t RecordReader::entriesRead() const
{
    return m_entries;
}

std::int64_t RecordReader::linesSkipped() const
{
    return m_skipped;
}

void RecordReader::endField()
{
    if (!m_tooLong)
        m_fields.push_back(std::move(m_field));
    m_field.clear();
    m_fieldBytes = 0;
}

void RecordReader::endLine()
{
    const bool empty = m_lineBytes == 0;
    if (m_tooLong) {
        ++m_skipped;
    } else if (!empty) {
        endField();
        readLine();
    }
    m_fields.clear();
    m_field.clear();
    m_fieldBytes = 0;
    m_lineBytes = 0;
    m_tooLong = false;
    m_inQuotes = false;
    m_quoteSeen = false;
}

void RecordReader::readLine()
{
    if (m_firstLine && m_fields[0].starts_with(Bom))
        m_fields[0].erase(0, Bom.size());
    m_firstLine = false;
    // A header anywhere, as when two records were put one after the other, names the columns of
    // the lines after it.
    if (isHeader(m_fields)) {
        m_columns = mapColumns(m_fields);
        return;
    }

    const auto field = [&](Column column) -> const std::string * {
        const int at = m_columns[static_cast<std::size_t>(column)];
        return at >= 0 && static_cast<std::size_t>(at) < m_fields.size() ? &m_fields[at] : nullptr;
    };
    bool reads = true;
    const auto count = [&](Column column, auto &into) {
        if (const std::string *text = field(column)) {
            const auto value = countIn<std::remove_reference_t<decltype(into)>>(*text);
            if (value)
                into = *value;
            else
                reads = false;
        }
    };

    RecordEntry entry;
    const std::string *dividend = field(Column::Dividend);
    const std::string *divisor = field(Column::Divisor);
    if (!dividend || !divisor || !isDigitText(*dividend) || !isDigitText(*divisor)) {
        ++m_skipped;
        return;
    }
    entry.dividend = *dividend;
    entry.divisor = *divisor;
    if (const std::string *text = field(Column::FinishedAt))
        entry.finishedAt = dateTimeIn(*text);
    count(Column::DigitsToWrite, entry.digitsToWrite);
    count(Column::WrongDigits, entry.wrongDigits);
    count(Column::Seconds, entry.seconds);
    constexpr Column kinds[]
        = {Column::QuotientTooBig, Column::QuotientTooSmall, Column::MissingQuotientZero,
           Column::Subtraction,    Column::BroughtDown,      Column::NoDigitHere,
           Column::Multiplication};
    static_assert(std::size(kinds) == MistakeKindCount);
    for (std::size_t kind = 0; kind < std::size(kinds); ++kind)
        count(kinds[kind], entry.mistakes[kind]);
    count(Column::HelpAsked, entry.helpAsked);
    count(Column::WorkedSteps, entry.workedSteps);
    if (!reads) {
        ++m_skipped;
        return;
    }
    if (const std::string *text = field(Column::State))
        entry.left = *text == "dejada";
    if (const std::string *text = field(Column::Method)) {
        const std::optional<DivisionMethod> method = MethodNamed(*text);
        entry.knownMethod = method.has_value();
        if (method)
            entry.method = *method;
    }
    if (const std::string *text = field(Column::Pupil))
        entry.pupil = *text;
    if (const std::string *text = field(Column::Practice))
        entry.practice = *text;
    ++m_entries;
    if (m_sink)
        m_sink(entry);
}

} // namespace repartix
