// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/explanations.h"

#include <algorithm>
#include <iterator>

namespace repartix {

// The table is built once, on the first call, and the same object is returned after that.
const ExplanationTexts &BuiltInExplanations()
{
    // Plain sentences a 9-year-old reads, in the words Spanish schools use for the steps; they
    // speak about the division, never about the child, and a question never gives the digit.
    static const ExplanationTexts texts {
        {"cociente.pregunta", "¿Cuántas veces cabe el {d} en el {P}?"},
        {"cociente.grande", "{w} x {d} = {wd}, que es más que {P}: nos pasamos."},
        {"cociente.pequeno", "{w} x {d} = {wd} y de {wd} a {P} van {wr}: aún cabe otra vez."},
        {"cociente.cero", "El {P} es menor que el {d}: el {d} no cabe ninguna vez."},
        {"cociente.pista", "Busca el número más grande que, por {d}, no pase de {P}."},
        {"cociente.paso", "{q} x {d} = {qd}, de {qd} a {P} van {r}: es un {q}."},
        {"cociente.cero.paso",
         "El {d} no cabe en el {P}: ponemos 0 en el cociente y bajamos la cifra siguiente."},
        {"cociente.cero.ultimo", "El {d} no cabe en el {P}: en el cociente va un 0."},
        {"resta.pregunta", "¿Cuánto va de {q} x {d} a {P}?"},
        {"resta.cero", "Aquí va el 0 de delante: de {qd} a {P} van {R}."},
        {"resta.razon", "{q} x {d} = {qd}. Lo que queda es lo que va de {qd} a {P}."},
        {"resta.paso", "De {qd} a {P} van {R}: aquí va un {e}."},
        {"restas.pregunta", "¿Cuánto es {P} - {qd}?"},
        // The product worked in parts from the units, {partes} the parts joined: {c} a digit of
        // the divisor, {p} = q x c, {l} the carry, {s} = p + l. A part after the first brings its
        // own separator, since a texts file drops the spaces round a text.
        {"producto.pregunta", "¿Cuánto es {q} x {d}?"},
        {"producto.parte", "{q} x {c} = {p}"},
        {"producto.sigue", "; {q} x {c} = {p}"},
        {"producto.sigue.lleva", "; {q} x {c} = {p} y {l}, {s}"},
        {"producto.llevo", ", me llevo {l}"},
        {"producto.razon", "{partes}: {qd}"},
        {"producto.paso", "{q} x {d} = {qd}: aquí va un {e}."},
        {"baja.pregunta", "Baja la cifra siguiente del dividendo."},
        {"baja.razon", "Bajamos la cifra del dividendo que está arriba, en la misma columna."},
        {"baja.paso", "Bajamos el {b}: aquí va un {b}."},
        {"nada.sigue", "Aquí no va ninguna cifra: la división sigue en la casilla marcada."},
        {"nada.fin", "Aquí no va ninguna cifra: la división ya está completa."},
        {"faltan.una",
         "Falta una cifra por escribir: está marcada. Los ceros de delante también se escriben."},
        {"faltan.varias",
         "Faltan {n} cifras por escribir: están marcadas. Los ceros de delante también se "
         "escriben."},
        {"ayuda.fin", "La división ya está completa."},
        {"ayuda.boton", "?"},
        {"ayuda.consejo", "¿Qué hago ahora? (F1)"},
        {"tipo.grande", "cociente demasiado grande"},
        {"tipo.pequeno", "cociente demasiado pequeño"},
        {"tipo.cero", "cero olvidado en el cociente"},
        {"tipo.resta", "al restar"},
        {"tipo.baja", "al bajar una cifra"},
        {"tipo.nada", "donde no va cifra"},
        {"tipo.producto", "al multiplicar"},
        {"cuaderno.ayuda", "ayuda pedida {n} veces"},
        {"cuaderno.pasos", "{n} pasos resueltos vistos"},
        {"cuaderno.totales", "Fallos de la sesión por tipo:"},
        {"cuaderno.sinfallos", "ningún fallo"},
        {"cuaderno.dejadas", "Dejadas sin terminar:"},
        {"cuaderno.dejada", "Dejada a las"},
        // The way out of a division and the problems refused: {m} why, {D} the dividend, {d}
        // the divisor, {n} how many lines, {l} the first one's number.
        {"aviso.dejar", "¿Dejas esta división? Pulsa otra vez para empezar otra"},
        {"aviso.dejada", "Dejada sin terminar; en gris, las cifras que faltaban"},
        {"aviso.cambiada", "{m}; empieza {D} : {d}"},
        {"aviso.lista", "ejercicios/lista.txt: {n} líneas saltadas; la primera, la {l}: {m}"},
        {"aviso.no_son_dos_numeros", "No son un dividendo y un divisor"},
        {"aviso.mas_de_8_cifras", "Un número tiene más de 8 cifras"},
        {"aviso.dividendo_pequeno", "El dividendo tiene que ser 2 o más"},
        {"aviso.divisor_pequeno", "El divisor tiene que ser 2 o más"},
        {"aviso.divisor_no_menor", "El divisor tiene que ser menor que el dividendo"},
        {"aviso.demasiadas_filas", "Con las restas escritas, esta división no cabe en la pizarra"},
    };
    return texts;
}

// Each line is trimmed of spaces and tabs and split at its first '=', and both sides are trimmed
// again. For example, "  a = b = c " gives key "a" and value "b = c". A later line with the same
// key replaces the earlier one.
ExplanationTexts ParseExplanations(const std::vector<std::string> &lines)
{
    // An all-blank text yields an empty view; anything else runs from its first to its last
    // non-blank character.
    const auto trimmed = [](std::string_view text) {
        const std::size_t first = text.find_first_not_of(" \t");
        if (first == std::string_view::npos)
            return std::string_view();
        return text.substr(first, text.find_last_not_of(" \t") - first + 1);
    };
    ExplanationTexts texts;
    for (const std::string &line : lines) {
        const std::string_view text = trimmed(line);
        const std::size_t equals = text.find('=');
        // The '#' test follows trimming, so indented comment lines are skipped too.
        if (text.empty() || text.front() == '#' || equals == std::string_view::npos)
            continue;
        const std::string_view key = trimmed(text.substr(0, equals));
        const std::string_view value = trimmed(text.substr(equals + 1));
        // A line such as "clave =" is dropped entirely, so ExplanationText falls back to the
        // built-in text for that key.
        if (!key.empty() && !value.empty())
            texts.insert_or_assign(std::string(key), std::string(value));
    }
    return texts;
}

std::vector<std::string> MissingExplanationKeys(const ExplanationTexts &texts)
{
    std::vector<std::string> missing;
    // Only built-in keys are checked; extra keys in the loaded texts are never reported.
    for (const auto &[key, text] : BuiltInExplanations()) {
        if (!texts.contains(key))
            missing.push_back(key);
    }
    return missing;
}

// Loaded texts win over built-in ones, and a key found in neither gives an empty string.
std::string ExplanationText(const ExplanationTexts &texts, std::string_view key)
{
    if (const auto found = texts.find(key); found != texts.end())
        return found->second;
    const ExplanationTexts &builtIn = BuiltInExplanations();
    if (const auto found = builtIn.find(key); found != builtIn.end())
        return found->second;
    return {};
}

// Each {name} is replaced by the first pair with that name, and a name with no pair is kept as
// written, braces included. For example, "{q} x {d}" with q=6 and d=3 gives "6 x 3", while "{z}"
// stays "{z}".
std::string FillIn(std::string_view text,
                   const std::vector<std::pair<std::string_view, std::string>> &values)
{
    std::string filled;
    filled.reserve(text.size() + 16);
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find('{', at);
        // A closing brace is searched for only after an opening one. When either is missing, the
        // rest of the text is copied unchanged.
        const std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
        if (close == std::string_view::npos) {
            filled.append(text.substr(at));
            break;
        }
        filled.append(text.substr(at, open - at));
        const std::string_view name = text.substr(open + 1, close - open - 1);
        const auto value = std::find_if(values.begin(), values.end(),
                                        [&](const auto &pair) { return pair.first == name; });
        if (value != values.end())
            filled.append(value->second);
        else
            filled.append(text.substr(open, close - open + 1));
        // Scanning resumes after the '}', so a value that contains braces is never expanded again.
        at = close + 1;
    }
    return filled;
}

namespace {

// A leading zero of the written remainder: a 0 with only zeros to its left, in front of a
// remainder that has fewer digits than the divisor. The units digit of a remainder 0 is not one.
bool isLeadingZero(const CellFacts &facts)
{
    // Place is compared with a count of zeros from the left of the text. For "007" the count is 2,
    // so places 0 and 1 are leading zeros. For "000" the count is size - 1 = 2, which keeps the
    // units 0 out.
    const std::string &text = facts.RemainderText;
    const std::size_t firstSignificant = text.find_first_not_of('0');
    const std::size_t leadingZeros
        = firstSignificant == std::string::npos ? text.size() - 1 : firstSignificant;
    // A negative Place is never a leading zero.
    return facts.Place >= 0 && static_cast<std::size_t>(facts.Place) < leadingZeros;
}

std::string_view quotientKey(const CellFacts &facts, NoteLevel level,
                             std::optional<std::uint8_t> wrongDigit)
{
    const bool zero = facts.QuotientDigit == 0;
    switch (level) {
    case NoteLevel::Question:
        return "cociente.pregunta";
    case NoteLevel::Reason:
        if (zero)
            return "cociente.cero";
        if (!wrongDigit)
            return "cociente.pista";
        // The wrong digit is compared with the right one. For example, with expected 3 a 5 picks
        // "cociente.grande" and a 2 picks "cociente.pequeno".
        return *wrongDigit > facts.QuotientDigit ? "cociente.grande" : "cociente.pequeno";
    case NoteLevel::WorkedStep:
        if (zero)
            return facts.LastStep ? "cociente.cero.ultimo" : "cociente.cero.paso";
        return "cociente.paso";
    }
    // Reached only for a level outside the three handled above; the question is the fallback.
    return "cociente.pregunta";
}

std::string_view remainderKey(const CellFacts &facts, NoteLevel level, DivisionMethod method)
{
    switch (level) {
    case NoteLevel::Question:
        // Only the Subtractions method writes the subtraction out, so only it asks for "{P} -
        // {qd}".
        if (method == DivisionMethod::Subtractions)
            return "restas.pregunta"; // the subtraction is written: ask for it as written
        // At a leading zero the question gives the whole remainder {R}.
        return isLeadingZero(facts) ? "resta.cero" : "resta.pregunta";
    case NoteLevel::Reason:
        return "resta.razon";
    case NoteLevel::WorkedStep:
        return "resta.paso";
    }
    return "resta.pregunta";
}

std::string_view productKey(NoteLevel level)
{
    switch (level) {
    case NoteLevel::Question:
        return "producto.pregunta";
    case NoteLevel::Reason:
        return "producto.razon";
    case NoteLevel::WorkedStep:
        return "producto.paso";
    }
    return "producto.pregunta";
}

// "6 x 3 = 18, me llevo 1; 6 x 1 = 6 y 1, 7": q times each divisor digit from the units, with
// the carry taken into the next part.
std::string productParts(int q, std::int32_t divisor, const ExplanationTexts &texts)
{
    const std::string digits = std::to_string(divisor);
    std::string parts;
    int carry = 0;
    // Worked for q=6 and divisor 13: units 3 gives "6 x 3 = 18" then ", me llevo 1"; tens 1 gives
    // "; 6 x 1 = 6 y 1, 7". The carry is then 0.
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        const int c = *digit - '0';
        const int product = q * c;
        const int sum = product + carry;
        // The first part has no separator and no carry. A later part names the incoming carry and
        // the sum only when there is one.
        const std::string_view key = parts.empty() ? "producto.parte"
            : carry > 0                            ? "producto.sigue.lleva"
                                                   : "producto.sigue";
        parts += FillIn(ExplanationText(texts, key),
                        {{"q", std::to_string(q)},
                         {"c", std::to_string(c)},
                         {"p", std::to_string(product)},
                         {"l", std::to_string(carry)},
                         {"s", std::to_string(sum)}});
        // The carry passed on is the tens of the sum, for example 18 / 10 = 1.
        carry = sum / 10;
        // The last part writes its carry down with the product: nothing is carried on.
        if (carry > 0 && std::next(digit) != digits.rend())
            parts
                += FillIn(ExplanationText(texts, "producto.llevo"), {{"l", std::to_string(carry)}});
    }
    return parts;
}

std::string_view broughtDownKey(NoteLevel level)
{
    switch (level) {
    case NoteLevel::Question:
        return "baja.pregunta";
    case NoteLevel::Reason:
        return "baja.razon";
    case NoteLevel::WorkedStep:
        return "baja.paso";
    }
    return "baja.pregunta";
}

} // namespace

Note ExplainCell(const DivisionGuide &guide, BoardCell cell, NoteLevel level,
                 std::optional<std::uint8_t> wrongDigit, const CellTable<bool> &filled,
                 const ExplanationTexts &texts)
{
    Note note;
    note.About = cell;
    note.Level = level;
    const CellFacts facts = guide.facts(cell.Row, cell.Column);
    // A cell with no job gets a note that points at the next cell to write, or says the division
    // is complete. Cells holds only that next cell.
    if (facts.Job == CellJob::None) {
        const std::optional<BoardCell> next = guide.nextCell(filled);
        note.Text = ExplanationText(texts, next ? "nada.sigue" : "nada.fin");
        note.PointsElsewhere = true;
        if (next)
            note.Cells.push_back(*next);
        return note;
    }

    const std::int32_t d = facts.Divisor;
    // Without a wrong digit w is 0. For example, with P=17, d=5 and w=2, wd is 10 and wr is 7;
    // with w=4, wd is 20, more than 17.
    const int w = wrongDigit.value_or(0);
    // Every placeholder is computed for every job. Those the chosen text does not name are simply
    // unused by FillIn.
    const std::vector<std::pair<std::string_view, std::string>> values {
        {"d", std::to_string(d)},
        {"P", std::to_string(facts.Partial)},
        {"q", std::to_string(facts.QuotientDigit)},
        {"qd", std::to_string(facts.QuotientDigit * d)},
        {"r", std::to_string(facts.Remainder)},
        {"R", facts.RemainderText},
        {"w", std::to_string(w)},
        {"wd", std::to_string(w * d)},
        {"wr", std::to_string(facts.Partial - w * d)},
        {"e", std::to_string(facts.Expected)},
        {"b", std::to_string(facts.Expected)},
        {"partes",
         facts.Job == CellJob::ProductDigit && level == NoteLevel::Reason
             ? productParts(facts.QuotientDigit, d, texts)
             : std::string()},
    };
    std::string_view key;
    switch (facts.Job) {
    case CellJob::QuotientDigit:
        key = quotientKey(facts, level, wrongDigit);
        break;
    case CellJob::RemainderDigit:
        key = remainderKey(facts, level, guide.method());
        break;
    case CellJob::ProductDigit:
        key = productKey(level);
        break;
    case CellJob::BroughtDownDigit:
    // None cannot arrive here because of the early return above.
    case CellJob::None:
        key = broughtDownKey(level);
        break;
    }
    note.Text = FillIn(ExplanationText(texts, key), values);
    // The tinted cells come from the guide for this cell, not from the text chosen.
    note.Cells = guide.cellsToTint(cell.Row, cell.Column);
    return note;
}

Note ExplainMissing(const std::vector<BoardCell> &missing, const ExplanationTexts &texts)
{
    Note note;
    note.Cells = missing;
    note.PointsElsewhere = true;
    if (!missing.empty())
        note.About = missing.front();
    // Exactly one missing cell picks the singular text; any other count, 0 included, picks the
    // plural with {n}. An empty list leaves About at its default.
    note.Text = FillIn(ExplanationText(texts, missing.size() == 1 ? "faltan.una" : "faltan.varias"),
                       {{"n", std::to_string(missing.size())}});
    return note;
}

std::string MistakeWords(MistakeKind kind, const ExplanationTexts &texts)
{
    // The array is indexed by the MistakeKind value, so its order has to follow the enum's.
    static constexpr std::string_view keys[MistakeKindCount] {
        "tipo.grande", "tipo.pequeno", "tipo.cero",     "tipo.resta",
        "tipo.baja",   "tipo.nada",    "tipo.producto",
    };
    return ExplanationText(texts, keys[static_cast<int>(kind)]);
}

// Kinds are listed in enum order, zero counts skipped and the rest joined with ", ". For example,
// 2 too big and 1 forgotten zero give "2 cociente demasiado grande, 1 cero olvidado en el
// cociente". All zeros give an empty string.
std::string MistakeSummary(const MistakeCounts &counts, const ExplanationTexts &texts)
{
    std::string summary;
    for (int i = 0; i < MistakeKindCount; ++i) {
        if (counts[static_cast<std::size_t>(i)] == 0)
            continue;
        if (!summary.empty())
            summary += ", ";
        summary += std::to_string(counts[static_cast<std::size_t>(i)]) + ' '
            + MistakeWords(static_cast<MistakeKind>(i), texts);
    }
    return summary;
}

} // namespace repartix
