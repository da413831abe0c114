// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/divisionguide.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace repartix {

// Message texts by key, UTF-8, with named numbers in braces: {d} the divisor, {P} the number
// divided at the step, {q} its quotient digit, {qd} = q x d, {r} the remainder P - q x d, {R} the
// remainder as the board writes it (leading zeros), {w} the wrong digit, {wd} = w x d,
// {wr} = P - w x d, {e} the cell's digit, {b} the digit brought down, {n} a count (in a note
// about a quotient digit too small, how many times more d goes into {wr}), {partes} a product
// worked in parts.
using NoteTexts = std::map<std::string, std::string, std::less<>>;

// Every key the program uses, with its Spanish text.
const NoteTexts &BuiltInNoteTexts();

// The lines of a texts file: "key=text", lines starting with "#" and lines without "=" skipped,
// spaces round key and text dropped. A key with an empty text is left out, so its built-in text
// stays.
NoteTexts ParseNoteTexts(const std::vector<std::string> &lines);

// The built-in keys that texts lacks, in their order.
std::vector<std::string> MissingNoteKeys(const NoteTexts &texts);

// The text of key from texts, else the built-in one; empty for a key nobody knows.
std::string NoteText(const NoteTexts &texts, std::string_view key);

// The form of a count's words that a language uses for n: message is ICU's plural syntax,
// "{n, plural, one {# paso resuelto} other {# pasos resueltos}}", and the result the chosen form
// with # replaced by n. The rules are the language's own, so the core is handed them (from
// platform/support) as it is handed randomness.
using CountForms = std::function<std::string(std::string_view message, std::int64_t n)>;

// Each {name} replaced by its value; a name without a value stays as it is. A count in the plural
// syntax above, "{n, plural, ...}", becomes the form forms chooses for the value of n, whose own
// {names} are then filled in too; without forms, or when n is not a number, it stays as it is.
std::string FillIn(std::string_view text,
                   const std::vector<std::pair<std::string_view, std::string>> &values,
                   const CountForms &forms = {});

// How far a note about one cell goes: a question about its job, the reason with the numbers,
// then the worked step with the digit.
enum class NoteLevel { Question = 1, Reason = 2, WorkedStep = 3 };

// What the note in the margin says and which cells it tints. About is the cell it explains.
struct Note
{
    std::string Text;
    std::vector<BoardCell> Cells;
    BoardCell About;
    NoteLevel Level = NoteLevel::Question;
    // The note sends the child to other cells (where the division goes on, the cells still
    // empty): a right digit in any of them answers it.
    bool PointsElsewhere = false;
};

// The note about cell at the level. wrongDigit is the digit just written there, nothing when the
// child asked for help; filled tells where the division goes on for a cell that takes no digit;
// forms chooses the words of a count.
Note CellNote(const DivisionGuide &guide, BoardCell cell, NoteLevel level,
              std::optional<std::uint8_t> wrongDigit, const CellTable<bool> &filled,
              const NoteTexts &texts, const CountForms &forms = {});

// "Faltan 2 cifras ...", tinting the cells; missing is not empty. leadingZeroMissing adds that
// leading zeros are written too.
Note MissingCellsNote(const std::vector<BoardCell> &missing, const NoteTexts &texts,
                      const CountForms &forms = {}, bool leadingZeroMissing = false);

// The words of a kind of mistake ("al restar").
std::string MistakeWords(MistakeKind kind, const NoteTexts &texts);

// "2 al restar, 1 cociente demasiado grande": the kinds that occurred, in their order, each in
// the form for its count; empty when none did. A kind's words without {n} (an older file) get the
// count put before them.
std::string MistakeSummary(const MistakeCounts &counts, const NoteTexts &texts,
                           const CountForms &forms = {});

// The words a voice says for the signs a note writes between two numbers.
struct SignWords
{
    std::string Times; // "por"
    std::string Minus; // "menos"
    std::string Equals; // "es"
    std::string Divided {}; // "entre": the division's colon, "845 : 13"
};

// The note as a screen reader should say it: each x, ×, ·, -, −, = or : that stands alone between
// two numbers ("6 x 13 = 78", "845 : 13") becomes its word ("6 por 13 es 78", "845 entre 13"),
// since a speech synthesiser reads an x as a letter, drops a minus, says a colon as a pause and
// may say the printed signs in its own language. A sign whose word is empty stays.
std::string SignsInWords(std::string_view shown, const SignWords &words);

} // namespace repartix
