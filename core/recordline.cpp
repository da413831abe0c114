// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/recordline.h"

#include "core/digits.h"

#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace repartix {

namespace {

// Every header and record line ends in CR LF, as RFC 4180 lines do.
constexpr std::string_view LineEnd = "\r\n";

} // namespace

// Halves rounded up; a clock that went back counts as no time.
std::int64_t RoundedSeconds(std::int64_t milliseconds)
{
    // Adding 500 rounds halves up: 1499 ms gives 1, 1500 ms gives 2, -5 ms gives 0.
    return milliseconds <= 0 ? 0 : (milliseconds + 500) / 1000;
}

std::string FormatDateTime(const LocalDateTime &moment)
{
    // The sign comes from the signed offset, the hours and minutes from its size: -3600 s writes
    // "-01:00", 19800 s writes "+05:30".
    const int offsetMinutes = std::abs(moment.utcOffsetSeconds) / 60;
    // Room for the 25 characters of the usual shape and its terminator; snprintf cuts anything
    // longer to fit.
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", moment.year,
                  moment.month, moment.day, moment.hour, moment.minute, moment.second,
                  moment.utcOffsetSeconds < 0 ? '-' : '+', offsetMinutes / 60, offsetMinutes % 60);
    return text;
}

std::string FormatDate(const LocalDateTime &moment)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", moment.year, moment.month, moment.day);
    return text;
}

std::string FormatTime(const LocalDateTime &moment)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", moment.hour, moment.minute, moment.second);
    return text;
}

std::optional<QuotientRemainder> DivideDigits(std::string_view dividend, std::string_view divisor)
{
    // Digit texts are checked before they are read, and a zero divisor before dividing.
    if (!isDigitText(dividend) || !isDigitText(divisor))
        return std::nullopt;
    const std::int32_t a = valueOf(dividend);
    const std::int32_t b = valueOf(divisor);
    if (b == 0)
        return std::nullopt;
    // "17" and "5" give quotient 3, remainder 2.
    return QuotientRemainder {a / b, a % b};
}

std::string CsvField(std::string_view text)
{
    // Only text holding a comma, quote, CR or LF is quoted: a"b becomes "a""b" within outer
    // quotes.
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"')
            quoted.push_back('"');
        quoted.push_back(c);
    }
    quoted.push_back('"');
    return quoted;
}

std::string RecordHeader()
{
    // The names follow RecordLine's fields one for one, and the record reader finds its columns by
    // these names.
    return "fecha_hora,dividendo,divisor,cociente,resto,cifras_a_escribir,cifras_mal,segundos,"
           "imagen,cociente_grande,cociente_pequeno,cero_olvidado,al_restar,al_bajar,sin_cifra,"
           "ayudas,pasos_resueltos,estado,multiplicacion,metodo,fecha,hora,alumno,practica"
        + std::string(LineEnd);
}

std::string RecordLine(const FinishedDivision &division)
{
    const std::optional<QuotientRemainder> result
        = DivideDigits(division.dividend, division.divisor);
    // The order here must match RecordHeader: the first six mistake counts go by index, the
    // product's by its kind, in the column after the state.
    const std::string fields[] = {
        FormatDateTime(division.finishedAt),
        CsvField(division.dividend),
        CsvField(division.divisor),
        result ? std::to_string(result->quotient) : std::string(),
        result ? std::to_string(result->remainder) : std::string(),
        std::to_string(division.digitsToWrite),
        std::to_string(division.wrongDigits),
        std::to_string(RoundedSeconds(division.millisecondsTaken)),
        CsvField(division.pictureName),
        std::to_string(division.mistakes[0]),
        std::to_string(division.mistakes[1]),
        std::to_string(division.mistakes[2]),
        std::to_string(division.mistakes[3]),
        std::to_string(division.mistakes[4]),
        std::to_string(division.mistakes[5]),
        std::to_string(division.helpAsked),
        std::to_string(division.workedSteps),
        division.left ? "dejada" : "terminada",
        std::to_string(division.mistakes[static_cast<std::size_t>(MistakeKind::Multiplication)]),
        std::string(MethodName(division.method)),
        FormatDate(division.finishedAt),
        FormatTime(division.finishedAt),
        CsvField(division.pupil),
        CsvField(division.practice),
    };
    // Fields are joined by commas; text fields went through CsvField, so a comma inside one stays
    // quoted.
    std::string line = fields[0];
    for (std::size_t i = 1; i < std::size(fields); ++i)
        line += ',' + fields[i];
    return line + std::string(LineEnd);
}

} // namespace repartix
