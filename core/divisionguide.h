// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/exercise.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace repartix {

// How the child's school writes the division under the dividend.
enum class DivisionMethod {
    Abbreviated, // the subtractions are done in the head: only the remainders are written
    Subtractions, // every product is written and subtracted under the number divided
    // As English-speaking schools write it: the divisor left of the bracket, the quotient above
    // the dividend, every product and difference written under it
    English,
    // Mexico's "casita": the statement and the quotient placed as English, only the remainders
    // written under the dividend as the abbreviated method writes them
    Casita
};
inline constexpr std::array<DivisionMethod, 4> AllMethods {
    DivisionMethod::Abbreviated, DivisionMethod::Subtractions, DivisionMethod::English,
    DivisionMethod::Casita};

// The name a language set or the command line gives the method: "abreviado", "restas", "english",
// "casita".
std::string_view MethodName(DivisionMethod method);
std::optional<DivisionMethod> MethodNamed(std::string_view name);

// Where the quotient stands: under the divisor behind the bracket, or above the dividend.
enum class QuotientPlace { UnderDivisor, AboveDividend };
// The bracket between the numbers: one cell tall with its bar under the divisor to the board's
// edge, or the English one, its stroke before the dividend and its bar over it.
enum class BracketShape { UnderDivisor, OverDividend };
// Which number the statement writes first, left to right.
enum class StatementOrder { DividendFirst, DivisorFirst };

// A method as its parts: everything the board and the window ask about where things go, so that
// nothing outside core has to tell one method from another.
struct MethodShape
{
    QuotientPlace Quotient = QuotientPlace::UnderDivisor;
    BracketShape Bracket = BracketShape::UnderDivisor;
    StatementOrder Order = StatementOrder::DividendFirst;
    bool WritesProducts = false; // each product written and subtracted under the number divided
    friend bool operator==(const MethodShape &, const MethodShape &) = default;
};

constexpr MethodShape ShapeOf(DivisionMethod method)
{
    switch (method) {
    case DivisionMethod::Abbreviated:
        return {};
    case DivisionMethod::Subtractions:
        return {.WritesProducts = true};
    case DivisionMethod::English:
        return {.Quotient = QuotientPlace::AboveDividend,
                .Bracket = BracketShape::OverDividend,
                .Order = StatementOrder::DivisorFirst,
                .WritesProducts = true};
    case DivisionMethod::Casita:
        return {.Quotient = QuotientPlace::AboveDividend,
                .Bracket = BracketShape::OverDividend,
                .Order = StatementOrder::DivisorFirst};
    }
    return {};
}

// True for the methods that write each product and subtract it on the board.
constexpr bool WritesProducts(DivisionMethod method)
{
    return ShapeOf(method).WritesProducts;
}

// Where a method writes the problem and the quotient. The abbreviated and written-subtractions
// methods put the statement on row 0 (dividend from column 0, divisor from DivisorColumn) and the
// quotient under the divisor on row 1; the English layout and the casita put the quotient on row 0
// and the statement on row 1, the divisor from column 0 and the dividend right after it. The
// method's shape travels with it, for whoever draws the statement and the bracket.
struct StatementPlace
{
    int Row = 0;
    int FirstDividendColumn = 0;
    int FirstDivisorColumn = DivisorColumn;
    int QuotientRow = 1;
    MethodShape Shape {};
    friend bool operator==(const StatementPlace &, const StatementPlace &) = default;

    // Where the divisor's length decides where the dividend goes, the statement is drawn whole.
    bool dividendFollowsDivisor() const { return Shape.Order == StatementOrder::DivisorFirst; }
};
StatementPlace StatementPlaceOf(DivisionMethod method, int divisorLength);

// The most rows the board shows on a small screen with a desktop panel (1366 x 768), the
// statement row included; the abbreviated method always takes AbbreviatedRows of them, the casita
// one more for the tallest divisions.
inline constexpr int MaxBoardRows = 13;
inline constexpr int AbbreviatedRows = 9;

// What a cell outside the statement row is for in the written division.
enum class CellJob {
    None, // takes no digit
    QuotientDigit, // on the quotient row (StatementPlace): how many times d fits into P
    RemainderDigit, // a digit of P - q x d: the remainder the abbreviated method writes (the
                    // first L digits of a partial-dividend row, or the final remainder), or a
                    // digit of a written difference
    BroughtDownDigit, // the dividend digit above it, brought down beside a remainder
    ProductDigit // a digit of q x d, written under the number divided
};

// The kinds of wrong digit, in the order the record's columns and the notebook list them. New
// kinds only ever go at the end, so the record's older columns keep their meaning.
enum class MistakeKind {
    QuotientTooBig, // w x d is more than P
    QuotientTooSmall, // P - w x d is still d or more
    MissingQuotientZero, // P is less than d, so the digit is 0, and w is not
    Subtraction, // a digit of the remainder
    BroughtDown, // another digit than the dividend's in that column
    NoDigitHere, // a cell that takes no digit
    Multiplication // a digit of a written product
};
inline constexpr int MistakeKindCount = 7;
using MistakeCounts = std::array<int, MistakeKindCount>; // indexed by MistakeKind

struct BoardCell
{
    int Row = 0;
    int Column = 0;
    friend bool operator==(const BoardCell &, const BoardCell &) = default;
};

// A rule the board draws (never a digit cell) under the cells of one row, from FirstColumn to
// LastColumn: under a written product.
struct BoardRule
{
    int Row = 0;
    int FirstColumn = 0;
    int LastColumn = 0;
    friend bool operator==(const BoardRule &, const BoardRule &) = default;
};

// A cell's job with the numbers of that job. Step is k, counted from 0: the k-th quotient digit
// and the subtraction that follows it.
struct CellFacts
{
    CellJob Job = CellJob::None;
    int Step = -1; // 0..n-1 for the digit jobs, -1 for None
    std::int32_t Divisor = 0; // d
    std::int32_t Partial = 0; // P: the number divided at this step
    int QuotientDigit = 0; // q, 0..9
    std::int32_t Remainder = 0; // P - q x d
    // The remainder as the board writes it: padded to L digits by the abbreviated method, to the
    // digits of P by the written differences
    std::string RemainderText;
    int Place = -1; // remainder or product digit: its index in its text, 0 the leftmost
    int SourceColumn = -1; // brought-down digit: the dividend digit's column on the statement row
    std::uint8_t Expected = NoDigit; // the digit this cell takes
    bool Optional = false; // accepted there, never required
    bool LastStep = false; // no dividend digit is left to bring down after this step
};

// One division as a method writes it. Everything is computed once when it is made, so the
// questions a press asks (which job, which kind of mistake) are table look-ups. A division that
// the abbreviated method writes two ways (a quotient digit 0) keeps both; it follows the school's
// way until told which way the child took.
class DivisionGuide
{
public:
    DivisionGuide() = default; // no division: every cell takes no digit
    // Texts that passed CheckProblem, without leading zeros, as the start button lays them out.
    DivisionGuide(std::string_view dividend, std::string_view divisor,
                  DivisionMethod method = DivisionMethod::Abbreviated);

    DivisionMethod method() const { return m_method; }
    // Where this division's statement and quotient stand on the board.
    const StatementPlace &statement() const { return m_statement; }

    // The way whose tables the questions below read: Open and School read the school's way,
    // Design the design's; a division written one way has nothing to follow.
    void follow(ZeroWay way);
    bool hasTwoWays() const { return m_ways.size() == 2; }

    // Rows the board shows for it, the statement row included.
    int rowsNeeded() const { return m_rows; }

    CellFacts facts(int row, int column) const;
    CellJob job(int row, int column) const;
    // The digit a cell takes, required or optional; NoDigit for none.
    std::uint8_t expected(int row, int column) const;
    bool isOptional(int row, int column) const;

    // The kind of mistake of digit w (0..9) in the cell; nothing when w is its digit.
    std::optional<MistakeKind> classify(int row, int column, std::uint8_t w) const;

    // Every cell that must take a digit, in the order the method writes them: quotient digit k,
    // then (written subtractions) its product from the units leftwards, then its remainder from
    // the units leftwards (the subtraction is done from the right), then the digit brought down,
    // then quotient digit k + 1 ... Optional cells are not in it.
    const std::vector<BoardCell> &writingOrder() const;

    // The first cell of the writing order that is not filled; nothing when all are.
    std::optional<BoardCell> nextCell(const CellTable<bool> &filled) const;

    // The cells a note about this cell points at: for a quotient digit the digits of P and of
    // the divisor; for a product digit the quotient digit and the divisor; for a remainder digit
    // those of P, and the quotient digit and the divisor (abbreviated) or the product (written
    // subtractions); for a brought-down digit the dividend digit. Empty for a cell that takes no
    // digit.
    std::vector<BoardCell> cellsToTint(int row, int column) const;

    // Once the last cell of every written row (quotient, partial dividends, products, remainders)
    // is filled, the cells still empty, in writing order; empty before that moment and after
    // completion.
    std::vector<BoardCell> missingCells(const CellTable<bool> &filled) const;

    // The rules under the products whose digits are all written.
    std::vector<BoardRule> rulesToDraw(const CellTable<bool> &filled) const;

    // Writes the way followed into the board tables: ExpectedDigit, OptionalDigit, CellsToFill
    // (one for every required digit), and for a division with two ways the design's in
    // ExpectedDigit and the school's in OtherWayDigit, with Way Open. Expects ClearBoard just run.
    void writeInto(Exercise &exercise) const;

private:
    struct Step
    {
        std::int32_t Partial = 0;
        int QuotientDigit = 0;
        std::string RemainderText;
        std::string ProductText;
        std::vector<BoardCell> PartialCells; // where P stands on the board
        std::vector<BoardCell> ProductCells;
        BoardCell QuotientCell;
    };
    struct Role
    {
        CellJob Job = CellJob::None;
        std::int8_t Step = -1;
        std::int8_t Place = -1; // remainder or product: index in its text
        bool Optional = false;
    };
    // One way of writing the division.
    struct Way
    {
        std::vector<Step> Steps;
        CellTable<Role> Roles {};
        CellTable<std::uint8_t> Expected {};
        std::vector<BoardCell> Order;
        std::vector<BoardCell> RowEnds; // the last required cell of every written row
        std::vector<BoardRule> Rules;
        int CellsToFill = 0;
    };
    // Which way build() writes: one of the two at a quotient 0, or the one way of the methods
    // that write their products.
    enum class WayKind { Design, School, WithProducts };

    Way build(WayKind kind) const;
    const Way &way() const { return m_ways[m_followed]; }

    DivisionMethod m_method = DivisionMethod::Abbreviated;
    StatementPlace m_statement;
    std::int32_t m_divisor = 0;
    int m_divisorLength = 0;
    std::string m_dividend;
    std::string m_quotient;
    int m_rows = AbbreviatedRows;
    // The first way is the one followed by default (the school's when there are two, then the
    // design's second).
    std::vector<Way> m_ways;
    std::size_t m_followed = 0;
};

// The rows the board needs for the problem in the method, the statement row included. Written
// subtractions take 1 + 2 per non-zero quotient digit (2 + 2 in the English layout, whose quotient
// has a row of its own). A method that writes only the remainders takes a row per quotient digit
// (the design's way, which never takes fewer than the school's) under its statement and quotient
// rows, and never fewer than AbbreviatedRows: the abbreviated method always AbbreviatedRows, the
// casita up to one more. Texts of digits with a divisor above 0.
int RowsNeeded(std::string_view dividend, std::string_view divisor, DivisionMethod method);

} // namespace repartix
