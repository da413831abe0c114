// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/exercisestart.h"
#include "core/notekeeper.h"

#include <QTest>

using namespace repartix;

namespace {

// Plural forms as a language with "one" for 1 alone would choose them, without ICU: the form
// after "one " for 1, after "other " for any other count, # written as the count. What the
// program hands the core instead reads the language's rules (platform/support/countforms.h).
std::string oneOrOther(std::string_view message, std::int64_t n)
{
    // The chosen selector includes its opening brace, so the scan below starts just inside the
    // chosen form.
    const std::string_view selector = n == 1 ? "one {" : "other {";
    std::size_t at = message.find(selector) + selector.size();
    std::string form;
    // Depth starts at 1 because the opening brace is already behind the scan. A nested name such
    // as {l} raises the depth, so its closing brace is copied instead of ending the form. For n=1,
    // "one {# línea, la {l}}" gives "1 línea, la {l}".
    for (int depth = 1; at < message.size(); ++at) {
        depth += message[at] == '{' ? 1 : message[at] == '}' ? -1 : 0;
        if (depth == 0)
            break;
        // Every # inside the form becomes the count in decimal: with n=5, "# veces" gives "5
        // veces".
        form += message[at] == '#' ? std::to_string(n) : std::string(1, message[at]);
    }
    return form;
}

// Keeps an Exercise and a NoteKeeper started on the same division, so write and help drive both as
// one press or one help request would in the program.
struct Play
{
    Exercise exercise;
    NoteKeeper keeper;

    // Texts default to none, and then every note comes from the built-in texts. The keeper picks
    // plural forms through oneOrOther.
    Play(const std::string &dividend, const std::string &divisor, NoteTexts texts = {},
         DivisionMethod method = DivisionMethod::Abbreviated)
        : keeper(std::move(texts), oneOrOther)
    {
        StartExercise(
            dividend, divisor, [] { return 0.0; }, exercise, method);
        // The guide is built from the same dividend, divisor and method as the exercise, so the
        // cells the keeper talks about match the cells being judged.
        keeper.start(DivisionGuide(dividend, divisor, method));
    }

    // Writes digit into the cell as a press there would, and returns the note then shown.
    QString write(int row, int column, int digit)
    {
        // JudgePlacement takes the digit from the exercise, so it has to be set before the call.
        exercise.SelectedDigit = static_cast<std::uint8_t>(digit);
        // Cells are 600 by 600 units, and the point used is the centre of the cell. Row 1, column
        // 10 becomes (6300, 900).
        const PlacementOutcome outcome
            = JudgePlacement(column * 600 + 300, row * 600 + 300, 600, 600, exercise);
        // An empty QString stands for "no note shown", as when the right digit clears the note.
        const std::optional<Note> &note
            = keeper.afterPlacement(outcome, static_cast<std::uint8_t>(digit), exercise);
        return note ? QString::fromStdString(note->Text) : QString();
    }

    // Asks for help on the exercise as it stands, without writing any digit.
    QString help()
    {
        const std::optional<Note> &note = keeper.help(exercise);
        return note ? QString::fromStdString(note->Text) : QString();
    }
};

} // namespace

class TstNoteKeeper : public QObject
{
    Q_OBJECT

private slots:
    void messages_data();
    void messages();
    void threeLevelsInOneCellThenTheRightDigitClearsIt();
    void levelsAreKeptPerCell();
    void mistakesAreCountedByKind();
    void writtenProductMistakesHaveTheirKind();
    void notesFollowTheWayTakenAtAZero();
    void helpPointsAtTheNextCellAndChangesNoTable();
    void missingLeadingZerosAreNamedOnceEveryRowIsEnded();
    void missingCellsNameLeadingZerosOnlyWhereOneIsMissing_data();
    void missingCellsNameLeadingZerosOnlyWhereOneIsMissing();
    void olderFileSaysTheMissingCountInTwoKeys();
    void noteAreaKeepsClearOfWrittenDigits_data();
    void noteAreaKeepsClearOfWrittenDigits();
    void noDigitNoteGoesWhenTheDivisionGoesOn();
    void textsFromAFileWithBuiltInFallback();
    void fillInLeavesUnknownNames();
    void fillInCounts_data();
    void fillInCounts();
    void parseTextsFile();
    void signsBetweenNumbersInWords_data();
    void signsBetweenNumbersInWords();
    void borrowWayIsTheTextsKey_data();
    void borrowWayIsTheTextsKey();
};

// Each row builds one note directly at a chosen level. The row names pair level 1 with a question,
// 2 with a reason and 3 with a worked step.
void TstNoteKeeper::messages_data()
{
    QTest::addColumn<QString>("dividend");
    QTest::addColumn<QString>("divisor");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("wrong"); // -1: asked for help
    QTest::addColumn<QString>("text");
    // The method is read by MethodNamed; "english" and "casita" name the other layouts, so their
    // row and column numbers follow those layouts.
    QTest::addColumn<QString>("method");

    // clang-format off
    QTest::newRow("quotient question")
        << "452" << "7" << 1 << 10 << 1 << 7 << "¿Cuántas veces cabe el 7 en el 45?" << "abreviado";
    QTest::newRow("quotient too big, with the product")
        << "452" << "7" << 1 << 10 << 2 << 7 << "7 x 7 = 49, que es más que 45: nos pasamos." << "abreviado";
    // For 452 : 7 the right digit is 6. A 5 falls short by one, so the note says the 7 still goes
    // in exactly once more. Rows that fall short by more say "more times" instead.
    QTest::newRow("quotient too small by one: the divisor goes once more into what is left")
        << "452" << "7" << 1 << 10 << 2 << 5 << "5 x 7 = 35; de 35 a 45 van 10, y en 10 el 7 aún cabe una vez." << "abreviado";
    QTest::newRow("quotient too small by two: the divisor goes more times, not once")
        << "845" << "13" << 1 << 10 << 2 << 4 << "4 x 13 = 52; de 52 a 84 van 32, y en 32 el 13 cabe más veces." << "abreviado";
    // In 9876 : 7 column 11 holds the second quotient digit: 28 : 7 = 4. Writing 1 falls short by
    // three.
    QTest::newRow("quotient too small by three")
        << "9876" << "7" << 1 << 11 << 2 << 1 << "1 x 7 = 7; de 7 a 28 van 21, y en 21 el 7 cabe más veces." << "abreviado";
    QTest::newRow("quotient reason when help was asked")
        << "452" << "7" << 1 << 10 << 2 << -1 << "Busca el número más grande que, por 7, no pase de 45." << "abreviado";
    QTest::newRow("quotient worked step")
        << "452" << "7" << 1 << 10 << 3 << 8 << "6 x 7 = 42, de 42 a 45 van 3: es un 6." << "abreviado";
    // For 8050 : 4 the second quotient digit is 0 because 0 < 4. Any digit written there gets the
    // missing-zero notes.
    QTest::newRow("missing zero, reason")
        << "8050" << "4" << 1 << 11 << 2 << 3 << "El 0 es menor que el 4: el 4 no cabe ninguna vez." << "abreviado";
    QTest::newRow("missing zero, worked step: the next digit comes down")
        << "8050" << "4" << 1 << 11 << 3 << 3 << "El 4 no cabe en el 0: ponemos 0 en el cociente y bajamos la cifra siguiente." << "abreviado";
    // Level 3 with no wrong digit: a worked step made for help, not after a mistake.
    QTest::newRow("missing zero of 4218 : 6 as the school says it")
        << "4218" << "6" << 1 << 11 << 3 << -1 << "El 6 no cabe en el 1: ponemos 0 en el cociente y bajamos la cifra siguiente." << "abreviado";
    // 9876 : 7 = 1410 with remainder 6. Column 13 is the last quotient digit, with no digit left
    // to bring down.
    QTest::newRow("missing last zero: nothing is left to bring down")
        << "9876" << "7" << 1 << 13 << 3 << 5 << "El 7 no cabe en el 6: en el cociente va un 0." << "abreviado";
    QTest::newRow("product question")
        << "845" << "13" << 1 << 0 << 1 << 5 << "¿Cuánto es 6 x 13?" << "restas";
    QTest::newRow("product reason worked in parts with the carry")
        << "845" << "13" << 1 << 0 << 2 << 5 << "6 x 3 = 18, me llevo 1; 6 x 1 = 6, y 1 que me llevaba, 7: 6 x 13 = 78." << "restas";
    QTest::newRow("product reason whose last part writes its carry down")
        << "1170" << "13" << 1 << 0 << 2 << 5 << "9 x 3 = 27, me llevo 2; 9 x 1 = 9, y 2 que me llevaba, 11: 9 x 13 = 117." << "restas";
    QTest::newRow("product reason with nothing carried")
        << "26" << "13" << 1 << 0 << 2 << 5 << "2 x 3 = 6; 2 x 1 = 2: 2 x 13 = 26." << "restas";
    // With a one-digit divisor the product has no parts to work out, so the reason says where the
    // product is written instead.
    QTest::newRow("product reason of a one-digit divisor says where the product goes, not its number again")
        << "4218" << "6" << 1 << 0 << 2 << 5 << "7 x 6 = 42: el 42 se escribe bajo el 42, unidades bajo unidades." << "restas";
    QTest::newRow("product worked step")
        << "845" << "13" << 1 << 0 << 3 << 5 << "6 x 13 = 78: aquí va un 7." << "restas";
    QTest::newRow("written difference asks for the subtraction as written")
        << "845" << "13" << 2 << 1 << 1 << 5 << "¿Cuánto es 84 - 78?" << "restas";
    QTest::newRow("remainder question")
        << "452" << "7" << 1 << 1 << 1 << 4 << "¿Cuánto va de 6 x 7 a 45?" << "abreviado";
    // 84 - 78 = 6 fills both cells of the remainder as "06". Its leading 0 is asked for with an
    // added sentence about leading zeros.
    QTest::newRow("leading zero of a remainder is asked for, its answer kept for the worked step")
        << "845" << "13" << 1 << 0 << 1 << 6 << "¿Cuánto va de 78 a 84? Lo que queda llena todas sus casillas: los ceros de delante también se escriben." << "abreviado";
    QTest::newRow("units of that remainder get the plain question")
        << "845" << "13" << 1 << 1 << 1 << 5 << "¿Cuánto va de 6 x 13 a 84?" << "abreviado";
    QTest::newRow("a zero remainder's units digit is no leading zero")
        << "845" << "13" << 2 << 2 << 1 << 5 << "¿Cuánto va de 5 x 13 a 65?" << "abreviado";
    QTest::newRow("remainder reason of a column that borrows nothing")
        << "452" << "7" << 1 << 1 << 2 << 4 << "6 x 7 = 42. Lo que queda es lo que va de 42 a 45." << "abreviado";
    QTest::newRow("remainder reason of a units column that borrows: its step, done in the head")
        << "845" << "13" << 1 << 1 << 2 << 5 << "A 4 no se le puede quitar 8: 14 - 8 = 6, y me llevo 1." << "abreviado";
    QTest::newRow("remainder reason of the column after a borrow")
        << "845" << "13" << 1 << 0 << 2 << 5 << "Me llevaba 1: 7 y 1, 8. 8 - 8 = 0." << "abreviado";
    QTest::newRow("a digit of the column after a borrow that forgets it")
        << "845" << "13" << 1 << 0 << 2 << 1 << "Falta la que me llevaba: 7 y 1, 8. 8 - 8 = 0." << "abreviado";
    QTest::newRow("a written difference's column that borrows")
        << "845" << "13" << 2 << 1 << 2 << 2 << "A 4 no se le puede quitar 8: 14 - 8 = 6, y me llevo 1." << "restas";
    // For 1000 : 8 the tens column of 10 - 8 borrows even though the digits above it are zeros.
    QTest::newRow("borrowing across two zeros")
        << "1000" << "8" << 2 << 1 << 2 << 0 << "A 0 no se le puede quitar 8: 10 - 8 = 2, y me llevo 1." << "restas";
    QTest::newRow("a leading zero's worked step says the zero in words, never 06")
        << "845" << "13" << 1 << 0 << 3 << 6 << "De 78 a 84 van 6; delante del 6, en esta casilla, va un 0." << "abreviado";
    QTest::newRow("remainder worked step")
        << "845" << "13" << 1 << 1 << 3 << 5 << "De 78 a 84 van 6: aquí va un 6." << "abreviado";
    QTest::newRow("a written difference's zero in front, worked step")
        << "845" << "13" << 2 << 0 << 3 << 5 << "De 78 a 84 van 6; delante del 6, en esta casilla, va un 0." << "restas";
    QTest::newRow("brought-down question")
        << "452" << "7" << 1 << 2 << 1 << 3 << "Baja la cifra siguiente del dividendo." << "abreviado";
    QTest::newRow("brought-down worked step")
        << "452" << "7" << 1 << 2 << 3 << 3 << "Bajamos el 2: aquí va un 2." << "abreviado";
    QTest::newRow("English layout: the quotient question in the common words")
        << "845" << "13" << 0 << 3 << 1 << 5 << "¿Cuántas veces cabe el 13 en el 84?" << "english";
    QTest::newRow("English layout: the product asked for with the factors of every other note")
        << "845" << "13" << 2 << 3 << 1 << 5 << "¿Cuánto es 6 x 13?" << "english";
    QTest::newRow("English layout: the product's worked step")
        << "845" << "13" << 2 << 2 << 3 << 5 << "6 x 13 = 78: aquí va un 7." << "english";
    QTest::newRow("English layout: the subtraction as written")
        << "845" << "13" << 3 << 3 << 1 << 5 << "Resta: 84 - 78" << "english";
    QTest::newRow("English layout: the digit brought down, worked step")
        << "845" << "13" << 3 << 4 << 3 << 3 << "Baja el 5: aquí va un 5." << "english";
    QTest::newRow("casita: the quotient question in the common words")
        << "845" << "13" << 0 << 3 << 1 << 5 << "¿Cuántas veces cabe el 13 en el 84?" << "casita";
    QTest::newRow("casita: the quotient's worked step says where it goes")
        << "845" << "13" << 0 << 3 << 3 << 5 << "6 x 13 = 78, de 78 a 84 van 6: es un 6, arriba de la casita, en la columna de la última cifra del 84." << "casita";
    QTest::newRow("casita: the second quotient digit goes in the column of the digit brought down")
        << "845" << "13" << 0 << 4 << 3 << 4 << "5 x 13 = 65, de 65 a 65 van 0: es un 5, arriba de la casita, en la columna de la última cifra del 65." << "casita";
    QTest::newRow("casita: a missing zero goes above the digit just brought down")
        << "4218" << "6" << 0 << 3 << 3 << 2 << "El 6 no cabe en el 1: ponemos 0 arriba de la casita, sobre la cifra que acabamos de bajar, y bajamos la siguiente." << "casita";
    QTest::newRow("casita: a last zero in the common words")
        << "9876" << "7" << 0 << 4 << 3 << 5 << "El 7 no cabe en el 6: en el cociente va un 0." << "casita";
    QTest::newRow("casita: a leading zero of a remainder as the abbreviated method asks it")
        << "845" << "13" << 2 << 2 << 1 << 6 << "¿Cuánto va de 78 a 84? Lo que queda llena todas sus casillas: los ceros de delante también se escriben." << "casita";
    QTest::newRow("casita: the digit brought down comes from inside the casita")
        << "845" << "13" << 2 << 4 << 2 << 3 << "Bajamos la cifra siguiente del dividendo, el que está dentro de la casita, en la misma columna." << "casita";
    // Row 4, column 12 is in no step of 452 : 7, so any digit written there gets the no-digit
    // note.
    QTest::newRow("no digit here")
        << "452" << "7" << 4 << 12 << 1 << 3 << "Aquí no va ninguna cifra: la división sigue en la casilla marcada." << "abreviado";
    // clang-format on
}

void TstNoteKeeper::messages()
{
    QFETCH(QString, dividend);
    QFETCH(QString, divisor);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, level);
    QFETCH(int, wrong);
    QFETCH(QString, text);
    QFETCH(QString, method);

    // A method name that MethodNamed does not know falls back to the abbreviated method.
    const DivisionGuide guide(
        dividend.toStdString(), divisor.toStdString(),
        MethodNamed(method.toStdString()).value_or(DivisionMethod::Abbreviated));
    // The value-initialised table marks no cell as written.
    const CellTable<bool> filled {};
    // -1 becomes "no digit", which is how a note made for help is asked for.
    const std::optional<std::uint8_t> digit
        = wrong < 0 ? std::nullopt : std::optional(static_cast<std::uint8_t>(wrong));
    // CellNote is called without a NoteKeeper, so the level comes from the row rather than from
    // repeated mistakes.
    const Note note = CellNote(guide, {row, column}, static_cast<NoteLevel>(level), digit, filled,
                               BuiltInNoteTexts(), oneOrOther);
    QCOMPARE(QString::fromStdString(note.Text), text);
}

void TstNoteKeeper::threeLevelsInOneCellThenTheRightDigitClearsIt()
{
    // Each wrong digit in one cell raises its note one level: 7 gives the question, 5 the reason,
    // 9 the worked step. An 8 after that stays at the worked step, and each worked step shown is
    // counted.
    Play play("452", "7");
    QCOMPARE(play.write(1, 10, 7), "¿Cuántas veces cabe el 7 en el 45?");
    QCOMPARE(play.write(1, 10, 5), "5 x 7 = 35; de 35 a 45 van 10, y en 10 el 7 aún cabe una vez.");
    QCOMPARE(play.write(1, 10, 9), "6 x 7 = 42, de 42 a 45 van 3: es un 6.");
    QCOMPARE(play.keeper.note()->Level, NoteLevel::WorkedStep);
    QCOMPARE(play.write(1, 10, 8), "6 x 7 = 42, de 42 a 45 van 3: es un 6.");
    QCOMPARE(play.keeper.counts().WorkedSteps, 2);

    // The right digit 6 clears the note. The exercise has counted the four wrong digits as errors.
    QCOMPARE(play.write(1, 10, 6), QString());
    QVERIFY(!play.keeper.note());
    QCOMPARE(play.exercise.ErrorCount, 4);
}

void TstNoteKeeper::levelsAreKeptPerCell()
{
    Play play("452", "7");
    // Two wrong digits leave cell (1, 10) at the reason level. The next wrong digit there goes
    // straight to the worked step, even after a note about another cell.
    play.write(1, 10, 7);
    play.write(1, 10, 7);
    // Another cell starts at its own first level, and the first keeps its place.
    QCOMPARE(play.write(1, 1, 4), "¿Cuánto va de 6 x 7 a 45?");
    QCOMPARE(play.write(1, 10, 7), "6 x 7 = 42, de 42 a 45 van 3: es un 6.");
    // A right digit somewhere else leaves the note alone.
    play.write(1, 2, 2);
    QVERIFY(play.keeper.note());

    // Starting again clears the note and every cell's level, so (1, 10) begins again at the
    // question.
    play.keeper.start(DivisionGuide("452", "7"));
    QVERIFY(!play.keeper.note());
    QCOMPARE(play.write(1, 10, 7), "¿Cuántas veces cabe el 7 en el 45?");
}

void TstNoteKeeper::mistakesAreCountedByKind()
{
    Play play("8050", "4");
    play.write(1, 10, 3); // too big
    play.write(1, 10, 1); // too small
    play.write(1, 11, 2); // the zero of the quotient
    play.write(1, 0, 1); // remainder
    play.write(1, 0, 2); // remainder again
    play.write(1, 1, 5); // brought down
    play.write(6, 15, 0); // free area
    play.write(1, 10, 2); // right
    // The counts follow the kinds in this order: too big, too small, forgotten zero, subtraction,
    // bring-down, no digit here. The summary keeps the same order.
    const MistakeCounts expected {1, 1, 1, 2, 1, 1};
    QCOMPARE(play.keeper.counts().Mistakes, expected);
    QCOMPARE(QString::fromStdString(MistakeSummary(expected, BuiltInNoteTexts(), oneOrOther)),
             "1 cociente demasiado grande, 1 cociente demasiado pequeño, 1 cero olvidado en el "
             "cociente, 2 al restar, 1 al bajar una cifra, 1 donde no va cifra");
    // With every count zero, the summary is empty.
    QCOMPARE(QString::fromStdString(MistakeSummary({}, BuiltInNoteTexts(), oneOrOther)), QString());
    // Each kind in the form for its own count.
    QCOMPARE(
        QString::fromStdString(MistakeSummary({2, 1, 3, 0, 0, 0}, BuiltInNoteTexts(), oneOrOther)),
        "2 cocientes demasiado grandes, 1 cociente demasiado pequeño, 3 ceros olvidados en "
        "el cociente");
    // A file of an older version has one form without {n}: the count goes before it.
    QCOMPARE(QString::fromStdString(MistakeSummary(
                 {2, 0, 0, 0, 0, 0}, {{"tipo.grande", "cociente demasiado grande"}}, oneOrOther)),
             "2 cociente demasiado grande");
}

void TstNoteKeeper::writtenProductMistakesHaveTheirKind()
{
    // In the subtractions layout, row 1 holds the product 78 and row 2 the written difference.
    // That gives multiplication and subtraction mistakes kinds of their own.
    Play play("845", "13", {}, DivisionMethod::Subtractions);
    QCOMPARE(play.write(1, 0, 5), "¿Cuánto es 6 x 13?");
    QCOMPARE(play.write(2, 1, 7), "¿Cuánto es 84 - 78?");
    MistakeCounts expected {};
    expected[static_cast<std::size_t>(MistakeKind::Multiplication)] = 1;
    expected[static_cast<std::size_t>(MistakeKind::Subtraction)] = 1;
    QCOMPARE(play.keeper.counts().Mistakes, expected);
    // Called without a plural chooser. Subtraction is listed before multiplication whatever order
    // the mistakes were made in.
    QCOMPARE(QString::fromStdString(MistakeSummary(expected, BuiltInNoteTexts())),
             "1 al restar, 1 al multiplicar");
}

void TstNoteKeeper::notesFollowTheWayTakenAtAZero()
{
    // 4218 : 6 = 703 after "01" and the quotient's 0: help shows the school's way while both are
    // open, and the design's once its "1" is written again on the row below.
    const auto upToTheZero = [](Play &play) {
        // Quotient 7, remainder "01", then the quotient's 0: both ways of going on are open after
        // this.
        play.write(1, 10, 7);
        play.write(1, 1, 0);
        play.write(1, 2, 1);
        play.write(1, 11, 0);
    };
    Play open("4218", "6");
    upToTheZero(open);
    QCOMPARE(open.help(), "Baja la cifra siguiente del dividendo.");
    // While both ways are open, help points at (1, 3), where the school brings the 8 down on the
    // same row.
    QCOMPARE(open.keeper.note()->About, (BoardCell {1, 3}));

    Play design("4218", "6");
    upToTheZero(design);
    // Writing the 1 again on the row below takes the design's way, and help then points at (2, 3).
    design.write(2, 2, 1);
    design.help();
    QCOMPARE(design.keeper.note()->About, (BoardCell {2, 3}));
    // The school's cell is no cell of the way taken.
    QCOMPARE(design.write(1, 3, 8),
             "Aquí no va ninguna cifra: la división sigue en la casilla marcada.");
    // The wrong cell counts as a no-digit mistake, not as a bring-down mistake.
    QCOMPARE(design.keeper.counts().Mistakes[static_cast<std::size_t>(MistakeKind::NoDigitHere)],
             1);
}

void TstNoteKeeper::helpPointsAtTheNextCellAndChangesNoTable()
{
    Play play("452", "7");
    play.write(1, 10, 6);
    // A copy of the exercise, compared below to show that help left every table and count
    // unchanged.
    const Exercise before = play.exercise;

    // After the right quotient digit, help moves on to the next cell to write, (1, 1). Each help
    // request raises that cell's level by one.
    QCOMPARE(play.help(), "¿Cuánto va de 6 x 7 a 45?");
    QCOMPARE(play.keeper.note()->About, (BoardCell {1, 1}));
    QCOMPARE(play.help(), "6 x 7 = 42. Lo que queda es lo que va de 42 a 45.");
    QCOMPARE(play.help(), "De 42 a 45 van 3: aquí va un 3.");
    // Asked again, the worked step is made again, to be shown and spoken again, and counted.
    QCOMPARE(play.keeper.notesMade(), 3);
    QCOMPARE(play.help(), "De 42 a 45 van 3: aquí va un 3.");
    QCOMPARE(play.keeper.notesMade(), 4);

    const NoteCounts &counts = play.keeper.counts();
    // Four help requests, of which two were worked steps. Help adds no mistake and no error.
    QCOMPARE(counts.HelpAsked, 4);
    QCOMPARE(counts.WorkedSteps, 2);
    QCOMPARE(counts.Mistakes, MistakeCounts {});
    QCOMPARE(play.exercise.ErrorCount, before.ErrorCount);
    QCOMPARE(play.exercise.CellsFilled, before.CellsFilled);
    QVERIFY(play.exercise.MarkedWrong == before.MarkedWrong);
    QVERIFY(play.exercise.CellFilled == before.CellFilled);

    // After a wrong digit there, help carries on from the level the cell reached.
    play.write(1, 1, 3);
    play.write(1, 2, 5);
    QCOMPARE(play.help(), "Bajamos la cifra del dividendo que está arriba, en la misma columna.");
}

void TstNoteKeeper::missingLeadingZerosAreNamedOnceEveryRowIsEnded()
{
    // 845 : 13 = 65 written as "65" and "0": the zeros of "065" and "00" missing.
    Play play("845", "13");
    play.write(1, 10, 6);
    play.write(1, 11, 5);
    play.write(1, 1, 6);
    // A row is not ended yet, so nothing is named as missing.
    QCOMPARE(play.write(1, 2, 5), QString());
    // The final 0 ends every row. The note then names both empty leading-zero cells and marks them
    // in Cells.
    const QString note = play.write(2, 2, 0);
    QCOMPARE(note,
             "Faltan 2 cifras por escribir: están marcadas. Los ceros de delante también se "
             "escriben.");
    QCOMPARE(play.keeper.note()->Cells, (std::vector<BoardCell> {{1, 0}, {2, 1}}));

    // With one cell left, the note takes the singular text.
    QCOMPARE(play.write(1, 0, 0),
             "Falta una cifra por escribir: está marcada. Los ceros de "
             "delante también se escriben.");
    // Filling the last cell leaves no note, and every cell to fill is filled.
    QCOMPARE(play.write(2, 1, 0), QString());
    QCOMPARE(play.exercise.CellsFilled, play.exercise.CellsToFill);
}

void TstNoteKeeper::missingCellsNameLeadingZerosOnlyWhereOneIsMissing_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QList<QPoint>>("skipped"); // column, row of the cells left empty
    QTest::addColumn<QString>("note");

    const QString one = QStringLiteral("Falta una cifra por escribir: está marcada.");
    const QString zeros = QStringLiteral(" Los ceros de delante también se escriben.");
    // 845 : 13 abbreviated: "065" on row 1, "00" on row 2.
    QTest::newRow("abbreviated, the 0 of 065 missing")
        << "abreviado" << QList<QPoint> {{0, 1}} << one + zeros;
    // A quotient digit is no leading zero, so the sentence about zeros is left out.
    QTest::newRow("abbreviated, the 6 of the quotient missing")
        << "abreviado" << QList<QPoint> {{10, 1}} << one;
    // With subtractions a difference's leading zeros are optional: "78", "6" "5", "65", "0"; the
    // 7 of 78 missing.
    QTest::newRow("subtractions, a product digit missing")
        << "restas" << QList<QPoint> {{0, 1}} << one;
}

void TstNoteKeeper::missingCellsNameLeadingZerosOnlyWhereOneIsMissing()
{
    QFETCH(QString, method);
    QFETCH(QList<QPoint>, skipped);
    QFETCH(QString, note);

    const DivisionMethod chosen = *MethodNamed(method.toStdString());
    Play play("845", "13", {}, chosen);
    const DivisionGuide guide("845", "13", chosen);
    QString last; // the last note shown
    // Writes every cell in the guide's order with its expected digit, leaving out the skipped
    // cells.
    for (const BoardCell cell : guide.writingOrder()) {
        if (skipped.contains(QPoint(cell.Column, cell.Row)))
            continue;
        const QString shown
            = play.write(cell.Row, cell.Column, play.exercise.ExpectedDigit[cell.Row][cell.Column]);
        // Only the last note is compared, because the missing-cells note comes once the last row
        // is ended.
        if (!shown.isEmpty())
            last = shown;
    }
    QCOMPARE(last, note);
}

void TstNoteKeeper::olderFileSaysTheMissingCountInTwoKeys()
{
    // An older texts file has a singular key and a plural key with {n}, instead of one text with
    // plural forms. The keeper picks between them by the count.
    const NoteTexts older {{"faltan.una", "One missing."}, {"faltan.varias", "{n} missing."}};
    Play play("845", "13", older);
    play.write(1, 10, 6);
    play.write(1, 11, 5);
    play.write(1, 1, 6);
    play.write(1, 2, 5);
    QCOMPARE(play.write(2, 2, 0), "2 missing.");
    QCOMPARE(play.write(1, 0, 0), "One missing.");
}

void TstNoteKeeper::noteAreaKeepsClearOfWrittenDigits_data()
{
    // Without any written digit, the free area spans columns 10 to 17 and rows 2 to 8.
    QTest::addColumn<QList<QPoint>>("written"); // (column, row)
    QTest::addColumn<QRect>("area"); // columns and rows, both ends included

    const auto cells = [](int left, int top, int right, int bottom) {
        return QRect(QPoint(left, top), QPoint(right, bottom));
    };
    QTest::newRow("nothing written: the whole free area")
        << QList<QPoint> {} << cells(10, 2, 17, 8);
    QTest::newRow("digits outside it change nothing")
        << QList<QPoint> {{9, 2}, {10, 1}, {18, 5}, {12, 9}} << cells(10, 2, 17, 8);
    QTest::newRow("a digit in its top row: the rows under it")
        << QList<QPoint> {{13, 2}} << cells(10, 3, 17, 8);
    // A digit at (12, 5) leaves four parts: rows 2–4 and rows 6–8 (8 × 3 = 24 cells each), columns
    // 10–11 (2 × 7 = 14), and columns 13–17 (5 × 7 = 35). The largest part, columns 13–17, is
    // kept.
    QTest::newRow("a digit in its middle: the larger part beside it")
        << QList<QPoint> {{12, 5}} << cells(13, 2, 17, 8);
    QTest::newRow("a digit in its right column: the columns left of it")
        << QList<QPoint> {{17, 4}} << cells(10, 2, 16, 8);
    // Four corner digits cut off columns 10 and 17 and keep every row.
    QTest::newRow("a digit in each corner: shorter and narrower")
        << QList<QPoint> {{10, 2}, {17, 2}, {10, 8}, {17, 8}} << cells(11, 2, 16, 8);
    QList<QPoint> everything;
    for (int row = 2; row <= 8; ++row)
        for (int column = 10; column <= 17; ++column)
            everything.append({column, row});
    QTest::newRow("every cell written: no room at all") << QList<QPoint>(everything) << QRect();
}

void TstNoteKeeper::noteAreaKeepsClearOfWrittenDigits()
{
    QFETCH(QList<QPoint>, written);
    QFETCH(QRect, area);
    // The table is indexed by row first, so QPoint's y comes before its x.
    CellTable<bool> table {};
    for (const QPoint &cell : written)
        table[cell.y()][cell.x()] = true;
    const CellArea found = NoteArea(table);
    // An empty area becomes a null QRect, matching the last row's expectation.
    const QRect shown = found.empty()
        ? QRect()
        : QRect(QPoint(found.Left, found.Top), QPoint(found.Right, found.Bottom));
    QCOMPARE(shown, area);
    // Whatever the area, no written cell may lie inside it.
    for (const QPoint &cell : written)
        QVERIFY(!shown.contains(cell));
}

void TstNoteKeeper::noDigitNoteGoesWhenTheDivisionGoesOn()
{
    Play play("452", "7");
    // A digit at (5, 14) belongs to no cell to fill. The note marks (1, 10), the cell where the
    // division goes on.
    play.write(5, 14, 1);
    QCOMPARE(play.keeper.note()->Cells, (std::vector<BoardCell> {{1, 10}}));
    // The right digit in the marked cell clears the no-digit note.
    QCOMPARE(play.write(1, 10, 6), QString());
}

void TstNoteKeeper::textsFromAFileWithBuiltInFallback()
{
    // Only the question text is given: {d} is filled with the divisor 7 and {P} with 45. The
    // reason shown next comes from the built-in texts.
    NoteTexts texts {{"cociente.pregunta", "How many times does {d} go into {P}?"}};
    Play play("452", "7", texts);
    QCOMPARE(play.write(1, 10, 7), "How many times does 7 go into 45?");
    QCOMPARE(play.write(1, 10, 7), "7 x 7 = 49, que es más que 45: nos pasamos.");
}

void TstNoteKeeper::fillInLeavesUnknownNames()
{
    // Names that have no value keep their braces. An opening brace that never closes is left as
    // written.
    QCOMPARE(QString::fromStdString(FillIn("{a} y {b} {c}", {{"a", "1"}, {"c", "3"}})),
             "1 y {b} 3");
    QCOMPARE(QString::fromStdString(FillIn("abierta {a", {{"a", "1"}})), "abierta {a");
}

void TstNoteKeeper::fillInCounts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("n");
    QTest::addColumn<QString>("filled");

    // The {l} and {m} names sit inside and after the plural forms, and are filled as well.
    const QString skipped = "{n, plural, one {# línea saltada, la {l}} other {# líneas saltadas; "
                            "la primera, la {l}}}: {m}";
    // clang-format off
    QTest::newRow("one line takes the singular, its other names filled in")
        << skipped << "1" << "1 línea saltada, la 4: no";
    QTest::newRow("five lines take the plural") << skipped << "5" << "5 líneas saltadas; la primera, la 4: no";
    // oneOrOther keeps "one" for 1 alone, so 0 takes the other form.
    QTest::newRow("zero takes the other form where one is 1 alone") << skipped << "0" << "0 líneas saltadas; la primera, la 4: no";
    QTest::newRow("a single form serves every count") << "ayuda pedida {n} veces" << "1" << "ayuda pedida 1 veces";
    QTest::newRow("a count that is no number leaves the forms as written")
        << "{n, plural, one {# vez} other {# veces}}" << "x" << "{n, plural, one {# vez} other {# veces}}";
    QTest::newRow("forms that never close are left as written")
        << "{n, plural, one {# vez} other {# veces}" << "2" << "{n, plural, one {# vez} other {# veces}";
    // clang-format on
}

void TstNoteKeeper::fillInCounts()
{
    QFETCH(QString, text);
    QFETCH(QString, n);
    QFETCH(QString, filled);
    // The count is passed as text under "n" together with the other names, and oneOrOther picks
    // the form.
    QCOMPARE(QString::fromStdString(FillIn(text.toStdString(),
                                           {{"n", n.toStdString()}, {"l", "4"}, {"m", "no"}},
                                           oneOrOther)),
             filled);
}

void TstNoteKeeper::parseTextsFile()
{
    // Lines starting with # are skipped. Spaces around the key, the = and the text are dropped.
    // Lines without =, or with an empty key or an empty text, add nothing.
    const NoteTexts texts = ParseNoteTexts({
        "# cociente.pregunta=a comment",
        "baja.paso = Bring down the {b}.",
        "  resta.paso=From {qd} to {P}: {R} = x",
        "no equals sign here",
        "baja.razon=",
        "=a text without a key",
        "",
    });
    const NoteTexts expected {{"baja.paso", "Bring down the {b}."},
                              {"resta.paso", "From {qd} to {P}: {R} = x"}};
    QVERIFY(texts == expected);

    // Only the two keys given count as present, so two fewer keys are missing than are built in. A
    // key with an empty text counts as missing.
    const std::vector<std::string> missing = MissingNoteKeys(texts);
    QCOMPARE(missing.size() + 2, BuiltInNoteTexts().size());
    QVERIFY(std::find(missing.begin(), missing.end(), "baja.razon") != missing.end());
    QVERIFY(std::find(missing.begin(), missing.end(), "baja.paso") == missing.end());
}

void TstNoteKeeper::signsBetweenNumbersInWords_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("spoken");
    // clang-format off
    QTest::newRow("times and equals between numbers") << "7 x 7 = 49, que es más que 45." << "7 por 7 es 49, que es más que 45.";
    QTest::newRow("minus in a question") << "¿Cuánto es 84 - 78?" << "¿Cuánto es 84 menos 78?";
    QTest::newRow("a product in parts") << "6 x 3 = 18; 6 x 1 = 6 y 1, 7" << "6 por 3 es 18; 6 por 1 es 6 y 1, 7";
    QTest::newRow("an x, a hyphen or a = not between numbers stays") << "x 2 - a, 3 = b - 4 -" << "x 2 - a, 3 = b - 4 -";
    QTest::newRow("the division's colon between numbers") << "empieza 9 : 2" << "empieza 9 entre 2";
    QTest::newRow("a colon in a time, after a word or before a no-break space stays") << "a las 10:30, fila 2: 3 y 1\u00a0: 4" << "a las 10:30, fila 2: 3 y 1\u00a0: 4";
    QTest::newRow("the printed times and minus signs") << "6 \u00d7 13 = 78 and 84 \u2212 78 = 6" << "6 por 13 es 78 and 84 menos 78 es 6";
    QTest::newRow("the middle dot German schools write for times") << "6 \u00b7 13 = 78" << "6 por 13 es 78";
    QTest::newRow("a printed sign not between numbers stays") << "\u00d7 2 \u2212 a \u00b7 3" << "\u00d7 2 \u2212 a \u00b7 3";
    // clang-format on
}

void TstNoteKeeper::signsBetweenNumbersInWords()
{
    QFETCH(QString, shown);
    QFETCH(QString, spoken);
    // The four words stand for times, minus, equals and the division's colon, in that order.
    QCOMPARE(
        QString::fromStdString(SignsInWords(shown.toStdString(), {"por", "menos", "es", "entre"})),
        spoken);
}

void TstNoteKeeper::borrowWayIsTheTextsKey_data()
{
    QTest::addColumn<QString>("way"); // the line resta.manera= of the texts, empty for none
    QTest::addColumn<QString>("tens"); // 845 : 13, the tens of 84 - 78 after the units borrowed
    QTest::addColumn<QString>("zero"); // 1001 : 13, the tens of 100 - 91: a 0 that lends
    // clang-format off
    QTest::newRow("without the key, compensation as in Spain: the 1 goes onto the 7 below")
        << "" << "Me llevaba 1: 7 y 1, 8. 8 - 8 = 0." << "Me llevaba 1: 9 y 1, 10. A 0 no se le puede quitar 10: 10 - 10 = 0, y me llevo 1.";
    QTest::newRow("decomposition: the 8 above lends 1")
        << "descomposicion" << "El 8 prestó 1 y ahora es 7. 7 - 7 = 0." << "El 0 prestó 1 y ahora es 9. 9 - 9 = 0.";
    QTest::newRow("a way nobody knows is compensation")
        << "prestamo" << "Me llevaba 1: 7 y 1, 8. 8 - 8 = 0." << "Me llevaba 1: 9 y 1, 10. A 0 no se le puede quitar 10: 10 - 10 = 0, y me llevo 1.";
    // clang-format on
}

void TstNoteKeeper::borrowWayIsTheTextsKey()
{
    QFETCH(QString, way);
    QFETCH(QString, tens);
    QFETCH(QString, zero);
    // An empty column gives no texts at all, which checks the built-in way of borrowing.
    const NoteTexts texts
        = way.isEmpty() ? NoteTexts {} : ParseNoteTexts({"resta.manera=" + way.toStdString()});
    const CellTable<bool> filled {};
    // Cell (2, 0) in the subtractions layout of 845 : 13 is the tens digit of 84 - 78. For 1001 :
    // 13, cell (2, 1) is the tens digit of 100 - 91.
    const DivisionGuide first("845", "13", DivisionMethod::Subtractions);
    QCOMPARE(QString::fromStdString(
                 CellNote(first, {2, 0}, NoteLevel::Reason, std::nullopt, filled, texts).Text),
             tens);
    const DivisionGuide second("1001", "13", DivisionMethod::Subtractions);
    QCOMPARE(QString::fromStdString(
                 CellNote(second, {2, 1}, NoteLevel::Reason, std::nullopt, filled, texts).Text),
             zero);
}

QTEST_APPLESS_MAIN(TstNoteKeeper)
#include "tst_notekeeper.moc"
