// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/classreport.h"
#include "core/notetexts.h"

#include <QByteArray>
#include <QString>

namespace repartix {

// The words of the report: the "informe.*" keys of the set's informe.txt; a key missing there is
// the Spanish built in here. forms chooses the words of a count by the set's language.
struct ReportWords
{
    NoteTexts texts;
    CountForms forms;
};

// The text of key in words, else the built-in Spanish one.
QString ReportText(const ReportWords &words, const char *key);

// The report as a PDF, A4 portrait: the class pages (a row a pupil with the divisions finished and
// left, the share without a wrong digit, the trend, and the wrong digits by kind as a grid of
// numbers shaded by size; then who needs help now and the class's most frequent kinds), then,
// unless summary, a page a pupil with three charts over the weeks (divisions, the share without
// a wrong digit, wrong digits by kind), the methods used and the last divisions. Every chart
// reads in black and white: bars and marks carry patterns and numbers, not colour alone. period
// is the period's text as the title gives it. Empty when it could not be drawn.
QByteArray ReportPdf(const ClassReport &report, const ReportWords &words, const QString &period,
                     bool summary);

} // namespace repartix
