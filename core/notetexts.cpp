// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/notetexts.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace repartix {

const NoteTexts &BuiltInNoteTexts()
{
    // Plain sentences a 9-year-old reads, in the words Spanish schools use for the steps; they
    // speak about the division, never about the child, and a question never gives the digit.
    static const NoteTexts texts {
        {"cociente.pregunta", "¿Cuántas veces cabe el {d} en el {P}?"},
        {"cociente.grande", "{w} x {d} = {wd}, que es más que {P}: nos pasamos."},
        // {n}: how many times more the divisor goes into what is left, {wr}.
        {"cociente.pequeno",
         "{w} x {d} = {wd}; de {wd} a {P} van {wr}, y en {wr} el {d} {n, plural, one {aún cabe una "
         "vez} other {cabe más veces}}."},
        {"cociente.cero", "El {P} es menor que el {d}: el {d} no cabe ninguna vez."},
        {"cociente.pista", "Busca el número más grande que, por {d}, no pase de {P}."},
        {"cociente.paso", "{q} x {d} = {qd}, de {qd} a {P} van {r}: es un {q}."},
        {"cociente.cero.paso",
         "El {d} no cabe en el {P}: ponemos 0 en el cociente y bajamos la cifra siguiente."},
        {"cociente.cero.ultimo", "El {d} no cabe en el {P}: en el cociente va un 0."},
        {"resta.pregunta", "¿Cuánto va de {q} x {d} a {P}?"},
        // A leading zero is asked for as any remainder digit: the answer waits for the worked step.
        {"resta.cero.pregunta",
         "¿Cuánto va de {qd} a {P}? Lo que queda llena todas sus casillas: los ceros de delante "
         "también se escriben."},
        {"resta.razon", "{q} x {d} = {qd}. Lo que queda es lo que va de {qd} a {P}."},
        // The equation says the remainder as it is; a leading zero is said in words.
        {"resta.paso", "De {qd} a {P} van {r}: aquí va un {e}."},
        {"resta.cero.paso", "De {qd} a {P} van {r}; delante del {r}, en esta casilla, va un {e}."},
        {"restas.pregunta", "¿Cuánto es {P} - {qd}?"},
        // A borrow taught column by column in the way the set's schools take it: compensacion
        // adds ten to the top digit and one to the next bottom digit, descomposicion takes one
        // from the next top digit. {t} {b} the column's digits, {ta} {ba} after the borrow from
        // the right, {tc} the top with the ten borrowed, {x} the column's digit, {paso} its step.
        {"resta.manera", "compensacion"},
        {"resta.columna", "{tc} - {ba} = {x}."},
        {"resta.compensacion.presta",
         "A {ta} no se le puede quitar {ba}: {tc} - {ba} = {x}, y me llevo 1."},
        {"resta.compensacion.llevada", "Me llevaba 1: {b} y 1, {ba}. {paso}"},
        {"resta.compensacion.olvido", "Falta la que me llevaba: {b} y 1, {ba}. {paso}"},
        {"resta.descomposicion.presta",
         "A {ta} no se le puede quitar {ba}: pedimos 1 prestado a la cifra de la izquierda, {tc} "
         "- {ba} = {x}."},
        {"resta.descomposicion.llevada", "El {t} prestó 1 y ahora es {ta}. {paso}"},
        {"resta.descomposicion.olvido",
         "Falta el préstamo: el {t} prestó 1 y ahora es {ta}. {paso}"},
        // The product worked in parts from the units, {partes} the parts joined: {c} a digit of
        // the divisor, {p} = q x c, {l} the carry, {s} = p + l. A part after the first brings its
        // own separator, since a texts file drops the spaces round a text.
        {"producto.pregunta", "¿Cuánto es {q} x {d}?"},
        {"producto.parte", "{q} x {c} = {p}"},
        {"producto.sigue", "; {q} x {c} = {p}"},
        {"producto.sigue.lleva", "; {q} x {c} = {p}, y {l} que me llevaba, {s}"},
        {"producto.llevo", ", me llevo {l}"},
        {"producto.razon", "{partes}: {q} x {d} = {qd}."},
        // A divisor of one digit has no parts: the reason says where the product goes.
        {"producto.razon.cifra",
         "{q} x {d} = {qd}: el {qd} se escribe bajo el {P}, unidades bajo unidades."},
        {"producto.paso", "{q} x {d} = {qd}: aquí va un {e}."},
        {"baja.pregunta", "Baja la cifra siguiente del dividendo."},
        {"baja.razon", "Bajamos la cifra del dividendo que está arriba, en la misma columna."},
        {"baja.paso", "Bajamos el {b}: aquí va un {b}."},
        {"nada.sigue", "Aquí no va ninguna cifra: la división sigue en la casilla marcada."},
        {"nada.fin", "Aquí no va ninguna cifra: la división ya está completa."},
        {"faltan",
         "{n, plural, one {Falta una cifra por escribir: está marcada.} other {Faltan # cifras "
         "por escribir: están marcadas.}}"},
        {"faltan.ceros", "Los ceros de delante también se escriben."},
        {"ayuda.fin", "La división ya está completa."},
        {"ayuda.boton", "?"},
        {"ayuda.consejo", "¿Qué hago ahora? (F1)"},
        // The new-division button's tooltip while a teacher's list gives the problems.
        {"ayuda.lista", "La siguiente división de la lista del profesor (ejercicios/lista.txt)"},
        {"tipo.grande",
         "{n, plural, one {# cociente demasiado grande} other {# cocientes demasiado grandes}}"},
        {"tipo.pequeno",
         "{n, plural, one {# cociente demasiado pequeño} other {# cocientes demasiado pequeños}}"},
        {"tipo.cero",
         "{n, plural, one {# cero olvidado en el cociente} other {# ceros olvidados en el "
         "cociente}}"},
        {"tipo.resta", "al restar"},
        {"tipo.baja", "al bajar una cifra"},
        {"tipo.nada", "donde no va cifra"},
        {"tipo.producto", "al multiplicar"},
        {"cuaderno.ayuda", "ayuda pedida {n, plural, one {# vez} other {# veces}}"},
        {"cuaderno.pasos",
         "{n, plural, one {# paso resuelto visto} other {# pasos resueltos vistos}}"},
        {"cuaderno.totales", "Fallos de la sesión por tipo:"},
        {"cuaderno.sinfallos", "ningún fallo"},
        {"cuaderno.dejadas", "Dejadas sin terminar:"},
        {"cuaderno.dejada", "Dejada a las"},
        // The way out of a division and the problems refused: {m} why, {D} the dividend, {d}
        // the divisor, {n} how many lines, {l} the first one's number.
        {"aviso.dejar",
         "¿Dejas esta división? Pulsa otra vez para dejarla; escribe una cifra para seguir"},
        {"aviso.dejada", "Dejada sin terminar; en gris, las cifras que faltaban"},
        // On the board once a division is left, over its grey solution.
        {"aviso.dejada.tablero", "División dejada: así se termina"},
        {"aviso.cambiada", "{m}; empieza {D} : {d}"},
        // {m} starts a sentence of its own: no capital follows a colon in Spanish.
        {"aviso.lista",
         "Lista del profesor (ejercicios/lista.txt): {n, plural, one {se salta la línea {l}} "
         "other {se saltan # líneas; la primera, la {l}}}. {m}"},
        {"aviso.lista.ninguna",
         "Ninguna línea de la lista puede empezar: las divisiones nuevas son al azar."},
        {"aviso.no_son_dos_numeros", "No son un dividendo y un divisor"},
        {"aviso.mas_de_8_cifras", "Un número tiene más de 8 cifras"},
        {"aviso.dividendo_pequeno", "El dividendo tiene que ser 2 o más"},
        {"aviso.divisor_pequeno", "El divisor tiene que ser 2 o más"},
        {"aviso.divisor_no_menor", "El divisor tiene que ser menor que el dividendo"},
        {"aviso.puntos", "Los puntos no están en su sitio: van cada tres cifras (12.345)"},
        {"aviso.demasiadas_filas", "Con las restas escritas, esta división no cabe en la pizarra"},
        // The title window's lines, under the program's name.
        {"titulo.version", "VERSIÓN 2.0"},
        {"titulo.programa", "Programa para practicar la división"},
        {"titulo.gratuito", "Software gratuito"},
        {"titulo.resolucion", "Resolución mínima 800x600"},
        {"titulo.equipo", "Hecho por el equipo de Repartix"},
        // The title window's name for a screen reader when it shows the class list.
        {"titulo.alumnos",
         "Repartix: elige tu nombre con el tabulador o las flechas, y pulsa Intro"},
        // The English layout's own words, before the common keys of the same name.
        // The factors in the order of every other note: the quotient digit first.
        {"english.cociente.paso", "{q} x {d} = {qd} y {P} - {qd} = {r}: es un {q}."},
        {"english.restas.pregunta", "Resta: {P} - {qd}"},
        {"english.resta.razon", "{q} x {d} = {qd}. Resta: {P} - {qd}."},
        {"english.resta.paso", "{P} - {qd} = {r}: aquí va un {e}."},
        {"english.producto.pregunta", "¿Cuánto es {q} x {d}?"},
        {"english.producto.paso", "{q} x {d} = {qd}: aquí va un {e}."},
        {"english.baja.razon",
         "Bajamos la cifra siguiente del dividendo, el que está bajo la raya, en la misma "
         "columna."},
        {"english.baja.paso", "Baja el {b}: aquí va un {b}."},
        {"english.aviso.demasiadas_filas",
         "Escrita como en las escuelas inglesas, esta división no cabe en la pizarra"},
        // The casita's own words: where its quotient digit goes, above the dividend in the
        // column of the last digit divided, and the dividend inside the casita.
        {"casita.cociente.paso",
         "{q} x {d} = {qd}, de {qd} a {P} van {r}: es un {q}, arriba de la casita, en la columna "
         "de la última cifra del {P}."},
        {"casita.cociente.cero.paso",
         "El {d} no cabe en el {P}: ponemos 0 arriba de la casita, sobre la cifra que acabamos de "
         "bajar, y bajamos la siguiente."},
        {"casita.baja.razon",
         "Bajamos la cifra siguiente del dividendo, el que está dentro de la casita, en la misma "
         "columna."},
        // What a problem chosen from the pupil's record practises, at its start.
        {"practica.cero", "Para practicar: un cero dentro del cociente"},
        {"practica.estimar", "Para practicar: un divisor que engaña al calcular cada cifra"},
        {"practica.restar", "Para practicar: restas en las que hay que llevar"},
        {"practica.bajar", "Para practicar: bajar una cifra y que aún no quepa"},
        {"practica.primera_cifra", "Para practicar: dónde va la primera cifra del cociente"},
        {"practica.tablas", "Para practicar: las tablas del 6 al 9"},
    };
    return texts;
}

NoteTexts ParseNoteTexts(const std::vector<std::string> &lines)
{
    const auto trimmed = [](std::string_view text) {
        const std::size_t first = text.find_first_not_of(" \t");
        if (first == std::string_view::npos)
            return std::string_view();
        return text.substr(first, text.find_last_not_of(" \t") - first + 1);
    };
    NoteTexts texts;
    for (const std::string &line : lines) {
        const std::string_view text = trimmed(line);
        const std::size_t equals = text.find('=');
        if (text.empty() || text.front() == '#' || equals == std::string_view::npos)
            continue;
        const std::string_view key = trimmed(text.substr(0, equals));
        const std::string_view value = trimmed(text.substr(equals + 1));
        if (!key.empty() && !value.empty())
            texts.insert_or_assign(std::string(key), std::string(value));
    }
    return texts;
}

std::vector<std::string> MissingNoteKeys(const NoteTexts &texts)
{
    std::vector<std::string> missing;
    for (const auto &[key, text] : BuiltInNoteTexts()) {
        if (!texts.contains(key))
            missing.push_back(key);
    }
    return missing;
}

std::string NoteText(const NoteTexts &texts, std::string_view key)
{
    if (const auto found = texts.find(key); found != texts.end())
        return found->second;
    const NoteTexts &builtIn = BuiltInNoteTexts();
    if (const auto found = builtIn.find(key); found != builtIn.end())
        return found->second;
    return {};
}

namespace {

// The end of the braces opened at open, braces inside counted; npos when they never close.
std::size_t closingBrace(std::string_view text, std::size_t open)
{
    int depth = 0;
    for (std::size_t at = open; at < text.size(); ++at) {
        if (text[at] == '{')
            ++depth;
        else if (text[at] == '}' && --depth == 0)
            return at;
    }
    return std::string_view::npos;
}

std::optional<std::int64_t> countOf(const std::string &value)
{
    if (value.empty() || value.size() > 18
        || value.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stoll(value);
}

} // namespace

std::string FillIn(std::string_view text,
                   const std::vector<std::pair<std::string_view, std::string>> &values,
                   const CountForms &forms)
{
    std::string filled;
    filled.reserve(text.size() + 16);
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find('{', at);
        const std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
        if (close == std::string_view::npos) {
            filled.append(text.substr(at));
            break;
        }
        filled.append(text.substr(at, open - at));
        const std::string_view inside = text.substr(open + 1, close - open - 1);
        const std::size_t comma = inside.find(',');
        if (comma != std::string_view::npos) {
            // "{n, plural, one {...} other {...}}": the whole message, its forms' braces too.
            const std::size_t end = closingBrace(text, open);
            const std::string_view name = inside.substr(0, inside.find_first_of(", "));
            const auto value = std::find_if(values.begin(), values.end(),
                                            [&](const auto &pair) { return pair.first == name; });
            const std::optional<std::int64_t> n
                = value != values.end() ? countOf(value->second) : std::nullopt;
            if (end != std::string_view::npos && forms && n) {
                filled.append(FillIn(forms(text.substr(open, end - open + 1), *n), values));
                at = end + 1;
                continue;
            }
        }
        const auto value = std::find_if(values.begin(), values.end(),
                                        [&](const auto &pair) { return pair.first == inside; });
        if (value != values.end())
            filled.append(value->second);
        else
            filled.append(text.substr(open, close - open + 1));
        at = close + 1;
    }
    return filled;
}

namespace {

// A leading zero of the written remainder: a 0 with only zeros to its left, in front of a
// remainder that has fewer digits than the divisor. The units digit of a remainder 0 is not one.
bool isLeadingZero(const CellFacts &facts)
{
    const std::string &text = facts.RemainderText;
    const std::size_t firstSignificant = text.find_first_not_of('0');
    const std::size_t leadingZeros
        = firstSignificant == std::string::npos ? text.size() - 1 : firstSignificant;
    return facts.Place >= 0 && static_cast<std::size_t>(facts.Place) < leadingZeros;
}

// A job's keys at the three levels: the question, the reason, the worked step.
using LevelKeys = std::array<std::string_view, 3>;

constexpr LevelKeys QuotientKeys {"cociente.pregunta", "cociente.pista", "cociente.paso"};
constexpr LevelKeys ZeroQuotientKeys {"cociente.pregunta", "cociente.cero", "cociente.cero.paso"};
// Nothing is left to bring down after a last quotient digit 0.
constexpr LevelKeys LastZeroQuotientKeys {"cociente.pregunta", "cociente.cero",
                                          "cociente.cero.ultimo"};
constexpr LevelKeys RemainderKeys {"resta.pregunta", "resta.razon", "resta.paso"};
constexpr LevelKeys LeadingZeroKeys {"resta.cero.pregunta", "resta.razon", "resta.cero.paso"};
// With written subtractions the subtraction is on the board: it is asked for as written.
constexpr LevelKeys WrittenRemainderKeys {"restas.pregunta", "resta.razon", "resta.paso"};
constexpr LevelKeys WrittenLeadingZeroKeys {"restas.pregunta", "resta.razon", "resta.cero.paso"};
constexpr LevelKeys ProductKeys {"producto.pregunta", "producto.razon", "producto.paso"};
constexpr LevelKeys BroughtDownKeys {"baja.pregunta", "baja.razon", "baja.paso"};

std::string_view noteKey(const CellFacts &facts, NoteLevel level,
                         std::optional<std::uint8_t> wrongDigit, DivisionMethod method)
{
    const LevelKeys *keys = &BroughtDownKeys;
    switch (facts.Job) {
    case CellJob::QuotientDigit:
        if (facts.QuotientDigit == 0) {
            keys = facts.LastStep ? &LastZeroQuotientKeys : &ZeroQuotientKeys;
        } else {
            // The reason for a wrong digit says which way it missed.
            if (level == NoteLevel::Reason && wrongDigit)
                return *wrongDigit > facts.QuotientDigit ? "cociente.grande" : "cociente.pequeno";
            keys = &QuotientKeys;
        }
        break;
    case CellJob::RemainderDigit:
        if (WritesProducts(method))
            keys = isLeadingZero(facts) ? &WrittenLeadingZeroKeys : &WrittenRemainderKeys;
        else
            keys = isLeadingZero(facts) ? &LeadingZeroKeys : &RemainderKeys;
        break;
    case CellJob::ProductDigit:
        // One digit times one digit has no parts to work.
        if (level == NoteLevel::Reason && facts.Divisor < 10)
            return "producto.razon.cifra";
        keys = &ProductKeys;
        break;
    case CellJob::BroughtDownDigit:
    case CellJob::None:
        break;
    }
    return (*keys)[static_cast<std::size_t>(level) - 1];
}

// One column of a subtraction P - q x d, counted from the units, with the borrow taken the way
// the set's schools take it.
struct SubtractionColumn
{
    int Top = 0; // the digits as written
    int Bottom = 0;
    int TopAfter = 0; // after the borrow from the column to the right
    int BottomAfter = 0;
    int TopUsed = 0; // with the ten borrowed from the left
    int Digit = 0;
    bool BorrowIn = false;
    bool CannotTake = false; // TopAfter is less than BottomAfter: ten are borrowed
    int DigitWithoutBorrowIn = 0; // what the column gives when the borrow in is forgotten
};

int digitAt(std::int32_t number, int index)
{
    for (int i = 0; i < index; ++i)
        number /= 10;
    return static_cast<int>(number % 10);
}

SubtractionColumn subtractionColumn(std::int32_t top, std::int32_t bottom, int index,
                                    bool decomposition)
{
    SubtractionColumn column;
    bool borrow = false;
    for (int i = 0; i <= index; ++i) {
        column = {};
        column.Top = digitAt(top, i);
        column.Bottom = digitAt(bottom, i);
        column.BorrowIn = borrow;
        const int in = borrow ? 1 : 0;
        if (decomposition) {
            // A 0 that lends has borrowed first: it is 9 once it has lent.
            column.TopAfter = column.Top - in < 0 ? 9 : column.Top - in;
            column.BottomAfter = column.Bottom;
            borrow = column.Top - in < column.BottomAfter;
        } else {
            column.TopAfter = column.Top;
            column.BottomAfter = column.Bottom + in;
            borrow = column.Top < column.BottomAfter;
        }
        column.CannotTake = column.TopAfter < column.BottomAfter;
        column.TopUsed = column.TopAfter + (column.CannotTake ? 10 : 0);
        column.Digit = column.TopUsed - column.BottomAfter;
        column.DigitWithoutBorrowIn
            = (column.Top < column.Bottom ? column.Top + 10 : column.Top) - column.Bottom;
    }
    return column;
}

// "6 x 3 = 18, me llevo 1; 6 x 1 = 6 y 1, 7": q times each divisor digit from the units, with
// the carry taken into the next part.
std::string productParts(int q, std::int32_t divisor, const NoteTexts &texts)
{
    const std::string digits = std::to_string(divisor);
    std::string parts;
    int carry = 0;
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        const int c = *digit - '0';
        const int product = q * c;
        const int sum = product + carry;
        const std::string_view key = parts.empty() ? "producto.parte"
            : carry > 0                            ? "producto.sigue.lleva"
                                                   : "producto.sigue";
        parts += FillIn(NoteText(texts, key),
                        {{"q", std::to_string(q)},
                         {"c", std::to_string(c)},
                         {"p", std::to_string(product)},
                         {"l", std::to_string(carry)},
                         {"s", std::to_string(sum)}});
        carry = sum / 10;
        // The last part writes its carry down with the product: nothing is carried on.
        if (carry > 0 && std::next(digit) != digits.rend())
            parts += FillIn(NoteText(texts, "producto.llevo"), {{"l", std::to_string(carry)}});
    }
    return parts;
}

// The reason for a remainder digit whose column borrows or has lent: the column's own step, or
// that the borrow was forgotten when the digit is what the column gives without it; nothing for
// a column without a borrow.
std::optional<std::string>
borrowStep(const CellFacts &facts, std::optional<std::uint8_t> wrongDigit,
           const std::vector<std::pair<std::string_view, std::string>> &numbers,
           const NoteTexts &texts, const CountForms &forms)
{
    const int index = static_cast<int>(facts.RemainderText.size()) - 1 - facts.Place;
    if (facts.Place < 0 || index < 0)
        return std::nullopt;
    const bool decomposition = NoteText(texts, "resta.manera") == "descomposicion";
    const SubtractionColumn column = subtractionColumn(
        facts.Partial, facts.QuotientDigit * facts.Divisor, index, decomposition);
    if (!column.BorrowIn && !column.CannotTake)
        return std::nullopt;
    const std::string way = decomposition ? "resta.descomposicion." : "resta.compensacion.";
    // The column's own names first: its {b} is the bottom digit, not a digit brought down.
    std::vector<std::pair<std::string_view, std::string>> values {
        {"t", std::to_string(column.Top)},       {"b", std::to_string(column.Bottom)},
        {"ta", std::to_string(column.TopAfter)}, {"ba", std::to_string(column.BottomAfter)},
        {"tc", std::to_string(column.TopUsed)},  {"x", std::to_string(column.Digit)},
    };
    values.insert(values.end(), numbers.begin(), numbers.end());
    std::string step = FillIn(NoteText(texts, column.CannotTake ? way + "presta" : "resta.columna"),
                              values, forms);
    if (!column.BorrowIn)
        return step;
    const bool forgotten = wrongDigit && *wrongDigit == column.DigitWithoutBorrowIn
        && column.DigitWithoutBorrowIn != column.Digit;
    values.insert(values.begin(), {"paso", std::move(step)});
    return FillIn(NoteText(texts, way + (forgotten ? "olvido" : "llevada")), values, forms);
}

} // namespace

Note CellNote(const DivisionGuide &guide, BoardCell cell, NoteLevel level,
              std::optional<std::uint8_t> wrongDigit, const CellTable<bool> &filled,
              const NoteTexts &texts, const CountForms &forms)
{
    Note note;
    note.About = cell;
    note.Level = level;
    const CellFacts facts = guide.facts(cell.Row, cell.Column);
    if (facts.Job == CellJob::None) {
        const std::optional<BoardCell> next = guide.nextCell(filled);
        note.Text = NoteText(texts, next ? "nada.sigue" : "nada.fin");
        note.PointsElsewhere = true;
        if (next)
            note.Cells.push_back(*next);
        return note;
    }

    const std::int32_t d = facts.Divisor;
    const int w = wrongDigit.value_or(0);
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
        // A quotient digit too small: how many times more the divisor goes into {wr}.
        {"n", std::to_string(std::max(0, int(facts.QuotientDigit) - w))},
        {"partes",
         facts.Job == CellJob::ProductDigit && level == NoteLevel::Reason
             ? productParts(facts.QuotientDigit, d, texts)
             : std::string()},
    };
    if (facts.Job == CellJob::RemainderDigit && level == NoteLevel::Reason) {
        if (std::optional<std::string> column
            = borrowStep(facts, wrongDigit, values, texts, forms)) {
            note.Text = std::move(*column);
            note.Cells = guide.cellsToTint(cell.Row, cell.Column);
            return note;
        }
    }
    // A method may word a note its own way: "english.baja.paso" before "baja.paso".
    const std::string_view key = noteKey(facts, level, wrongDigit, guide.method());
    std::string text
        = NoteText(texts, std::string(MethodName(guide.method())) + '.' + std::string(key));
    if (text.empty())
        text = NoteText(texts, key);
    note.Text = FillIn(text, values, forms);
    note.Cells = guide.cellsToTint(cell.Row, cell.Column);
    return note;
}

Note MissingCellsNote(const std::vector<BoardCell> &missing, const NoteTexts &texts,
                      const CountForms &forms, bool leadingZeroMissing)
{
    Note note;
    note.Cells = missing;
    note.PointsElsewhere = true;
    if (!missing.empty())
        note.About = missing.front();
    // A file of an older version says the one and the many in keys of their own.
    std::string_view key = "faltan";
    if (!texts.contains(key) && texts.contains("faltan.una") && texts.contains("faltan.varias"))
        key = missing.size() == 1 ? "faltan.una" : "faltan.varias";
    note.Text = FillIn(NoteText(texts, key), {{"n", std::to_string(missing.size())}}, forms);
    // Only where a zero the child may think needless is missing; the older keys said it always.
    if (leadingZeroMissing && key == "faltan")
        note.Text += ' ' + NoteText(texts, "faltan.ceros");
    return note;
}

std::string MistakeWords(MistakeKind kind, const NoteTexts &texts)
{
    static constexpr std::string_view keys[MistakeKindCount] {
        "tipo.grande", "tipo.pequeno", "tipo.cero",     "tipo.resta",
        "tipo.baja",   "tipo.nada",    "tipo.producto",
    };
    return NoteText(texts, keys[static_cast<int>(kind)]);
}

std::string MistakeSummary(const MistakeCounts &counts, const NoteTexts &texts,
                           const CountForms &forms)
{
    std::string summary;
    for (int i = 0; i < MistakeKindCount; ++i) {
        const int count = counts[static_cast<std::size_t>(i)];
        if (count == 0)
            continue;
        if (!summary.empty())
            summary += ", ";
        const std::string words = MistakeWords(static_cast<MistakeKind>(i), texts);
        if (words.find("{n") != std::string::npos)
            summary += FillIn(words, {{"n", std::to_string(count)}}, forms);
        else
            summary += std::to_string(count) + ' ' + words;
    }
    return summary;
}

std::string SignsInWords(std::string_view shown, const SignWords &words)
{
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    // The signs as a set may write them: ASCII, or print's times and minus signs (UTF-8), the
    // times sign a middle dot where schools write one (German's "6 · 13").
    const std::pair<std::string_view, const std::string *> signs[] {
        {"x", &words.Times},   {"\xC3\x97", &words.Times},     {"\xC2\xB7", &words.Times},
        {"-", &words.Minus},   {"\xE2\x88\x92", &words.Minus}, {"=", &words.Equals},
        {":", &words.Divided},
    };
    std::string spoken;
    spoken.reserve(shown.size() + 16);
    for (std::size_t at = 0; at < shown.size();) {
        // A sign with a space and a digit on each side; a letter x in a word, a hyphen, a "=" or
        // a colon elsewhere stays (a time, "10:30", or French's no-break space before a colon).
        const std::string *word = nullptr;
        std::size_t length = 1;
        if (at >= 2 && shown[at - 1] == ' ' && isDigit(shown[at - 2])) {
            for (const auto &[sign, signWord] : signs) {
                const std::size_t after = at + sign.size();
                if (shown.substr(at, sign.size()) == sign && after + 1 < shown.size()
                    && shown[after] == ' ' && isDigit(shown[after + 1])) {
                    word = signWord;
                    length = sign.size();
                    break;
                }
            }
        }
        if (word && !word->empty())
            spoken += *word;
        else
            spoken.append(shown.substr(at, length));
        at += length;
    }
    return spoken;
}

} // namespace repartix
