// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/problemlist.h"

#include <QImage>
#include <QString>
#include <array>

namespace repartix {

// What a screen reader says about the board, one line each of "idioma/accesible.txt" in this
// order; a missing file or line keeps the Spanish words.
struct AccessibleTexts
{
    QString BoardName = QStringLiteral("Cuadrícula de la división");
    QString Row = QStringLiteral("fila");
    QString Column = QStringLiteral("columna");
    QString Empty = QStringLiteral("vacía");
    QString Right = QStringLiteral("correcta");
    QString Wrong = QStringLiteral("equivocada");
    QString Corrected = QStringLiteral("corregida");
};

// The note's words for the way out of a division and for refused problems, "key=text" lines of
// "idioma/explicaciones.txt"; a missing file or key keeps the Spanish. %1, %2, %3 stand for the
// values given with each.
struct NoteTexts
{
    // aviso.dejar: the question at the first press of the way out.
    QString LeaveQuestion
        = QStringLiteral("¿Dejas esta división? Pulsa otra vez para empezar otra");
    // aviso.dejada: beside a left division in the notebook.
    QString LeftDivision = QStringLiteral("Dejada sin terminar; en gris, las cifras que faltaban");
    // aviso.cambiada: why a typed problem was refused (%1), and the problem started instead.
    QString Replaced = QStringLiteral("%1; empieza %2 : %3");
    // aviso.lista: lines of a teacher's list skipped (%1), the first one's number (%2), why (%3).
    QString ListSkipped
        = QStringLiteral("ejercicios/lista.txt: %1 líneas saltadas; la primera, la %2: %3");
    // aviso.no_son_dos_numeros, aviso.mas_de_8_cifras, aviso.dividendo_pequeno,
    // aviso.divisor_pequeno, aviso.divisor_no_menor: why a problem is refused.
    QString NotTwoNumbers = QStringLiteral("No son un dividendo y un divisor");
    QString TooManyDigits = QStringLiteral("Un número tiene más de 8 cifras");
    QString DividendTooSmall = QStringLiteral("El dividendo tiene que ser 2 o más");
    QString DivisorTooSmall = QStringLiteral("El divisor tiene que ser 2 o más");
    QString DivisorNotLess = QStringLiteral("El divisor tiene que ser menor que el dividendo");
};

// What the main window shows from the folders beside the program: the five digit styles,
// element k showing digit k (a null picture where the file was missing or unreadable), and the
// tooltips of the picture buttons, and the board's words for assistive technology.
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
    NoteTexts Notes;
};

} // namespace repartix
