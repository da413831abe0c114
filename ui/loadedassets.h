// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/divisionguide.h"
#include "core/notetexts.h"
#include "core/problemlist.h"
#include "results/notebook/notebookpdf.h"

#include <QImage>
#include <QString>
#include <array>

namespace repartix {

// What a screen reader says, one line each of "idioma/accesible.txt" in this order; a missing file
// or line keeps the Spanish words.
struct AccessibleTexts
{
    QString BoardName = QStringLiteral("Cuadrícula de la división");
    QString Row = QStringLiteral("fila");
    QString Column = QStringLiteral("columna");
    QString Empty = QStringLiteral("vacía");
    QString Right = QStringLiteral("correcta");
    QString Wrong = QStringLiteral("equivocada");
    QString Corrected = QStringLiteral("corregida");
    QString Dividend = QStringLiteral("dividendo"); // the entry boxes
    QString Divisor = QStringLiteral("divisor");
    QString PreviousDivision = QStringLiteral("división anterior"); // the browse buttons
    QString NextDivision = QStringLiteral("división siguiente");
    QString Between = QStringLiteral("entre"); // "9876 entre 7"
    QString TitleWindow
        = QStringLiteral("Repartix: pulsa Intro o la barra espaciadora para empezar");
    // What a board cell is for, said after what it holds.
    QString Quotient = QStringLiteral("cociente");
    QString Remainder = QStringLiteral("resto");
    QString BroughtDown = QStringLiteral("cifra bajada");
    QString Product = QStringLiteral("producto");
    QString Difference = QStringLiteral("resta");
    QString Missing = QStringLiteral("falta"); // an empty cell the note on missing digits counts
    QString Solution = QStringLiteral("solución"); // a left division's digit shown in grey
    // Where the division is: {n} an ordinal of the list after it, one for each quotient digit.
    QString QuotientStep = QStringLiteral("{n} cifra del cociente");
    QString Ordinals
        = QStringLiteral("primera, segunda, tercera, cuarta, quinta, sexta, séptima, octava");
    QString ToWrite = QStringLiteral("por escribir"); // what is left to do in the cell
    QString ToCorrect = QStringLiteral("por corregir");
    // The signs of a note in words, for the voice: "6 por 13 es 78" where it shows "6 x 13 = 78".
    QString Times = QStringLiteral("por");
    QString Minus = QStringLiteral("menos");
    QString Equals = QStringLiteral("es");
    // A saved division paged to with the browse buttons: {i} its place among {t} of the run,
    // {D} and {d} its problem, {n} its wrong digits.
    QString BrowsedDivision = QStringLiteral(
        "división {i} de {t}: {D} entre {d}, {n, plural, =0 {sin cifras equivocadas} "
        "one {# cifra equivocada} other {# cifras equivocadas}}");
};

// What the main window shows from the folders beside the program: the five digit styles,
// element k showing digit k (a null picture where the file was missing or unreadable), and the
// tooltips of the picture buttons, the board's words for assistive technology and the words of
// the notebook.
struct LoadedAssets
{
    std::array<QImage, 10> Plain; // the palette and the right digits
    std::array<QImage, 10> Corrected;
    std::array<QImage, 10> Wrong;
    std::array<QImage, 10> Statement; // the problem on the statement row
    std::array<QImage, 10> Solution; // the digits a child left unwritten, shown light
    std::array<QString, 5> Command1ToolTips; // by index; 3 and 4 are the browse buttons
    QString Command2ToolTip;
    ProblemList Problems; // a teacher's list; empty for random problems
    AccessibleTexts Accessible;
    NoteTexts Notes; // from "idioma/explicaciones.txt"; the built-ins fill the gaps
    NotebookWords Notebook;
    // The written method the language set names, or the one the command line chose.
    DivisionMethod Method = DivisionMethod::Abbreviated;
};

} // namespace repartix
