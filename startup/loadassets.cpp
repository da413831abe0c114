// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/loadassets.h"

#include "platform/files.h"
#include "platform/imagecontrol.h"
#include "platform/pictures.h"
#include "ui/form1.h"

#include <QPushButton>

namespace repartix {

namespace {

QImage digitPicture(const Form1 &form, const char *folder, int digit)
{
    return LoadPicture(
        QStringLiteral("%1/%2/%3.gif").arg(form.programFolder(), QLatin1String(folder)).arg(digit));
}

// A screen reader announces a picture button by its tooltip.
void setToolTip(QPushButton &button, const QString &text)
{
    button.setToolTip(text);
    button.setAccessibleName(text);
}

} // namespace

void LoadAssets(Form1 &form)
{
    form.board().SetUpGrid();

    for (int i = 0; i < 10; ++i) {
        form.Image1[i]->setPicture(digitPicture(form, "numerosgifs", i));
        form.Image6[i] = digitPicture(form, "numerosgifscor", i);
        form.Image4[i] = digitPicture(form, "numerosgifsmal", i);
        form.Image8[i] = digitPicture(form, "numerosgifsenunciado", i);
    }
    form.Image2->setPicture(form.Image1[0]->picture());

    // A line that cannot be read repeats the last one that could; the fourth line serves both
    // browse buttons.
    const QStringList lines
        = readTextLines(form.programFolder() + QStringLiteral("/idioma/ayuda.txt"))
              .value_or(QStringList());
    QString currentLine;
    qsizetype next = 0;
    const auto readLine = [&] {
        if (next < lines.size())
            currentLine = lines.at(next++);
    };
    for (int i = 0; i <= 3; ++i) {
        readLine();
        setToolTip(*form.Command1[i], currentLine);
    }
    setToolTip(*form.Command1[4], currentLine);
    readLine();
    setToolTip(*form.Command2, currentLine);
}

} // namespace repartix
