// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/loadassets.h"

#include "platform/storage/files.h"
#include "platform/storage/pictures.h"
#include "platform/support/diagnostics.h"
#include "startup/problemlistfile.h"

#include <QFileInfo>
#include <QString>
#include <iterator>
#include <optional>

namespace repartix {

namespace {

// Why a file the program needs cannot serve, for the line on standard error.
QString whatIsWrong(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("missing");
    if (!info.isFile())
        return QStringLiteral("not a file");
    if (!info.isReadable())
        return QStringLiteral("cannot be read");
    return {};
}

QImage digitPicture(const QString &programFolder, const char *folder, int digit)
{
    const QString path
        = QStringLiteral("%1/%2/%3.gif").arg(programFolder, QLatin1String(folder)).arg(digit);
    QImage picture = LoadPicture(path);
    if (picture.isNull()) {
        const QString problem = whatIsWrong(path);
        reportProblem(QStringLiteral("%1: %2").arg(
            path, problem.isEmpty() ? QStringLiteral("not a picture that can be read") : problem));
    }
    return picture;
}

// A solution digit for a skin without its own: the Statement picture faded toward white, so that
// it reads as shown by the program, lighter than anything the child wrote. White stays white.
QImage fadedPicture(const QImage &statement)
{
    if (statement.isNull())
        return {};
    QImage faded = statement.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < faded.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(faded.scanLine(y));
        for (int x = 0; x < faded.width(); ++x) {
            const int light = 255 - (255 - qGray(line[x])) * 45 / 100;
            line[x] = qRgb(light, light, light);
        }
    }
    return faded;
}

// The note's words: every "key=text" line of the file whose key is one of ours replaces the
// Spanish; other keys belong to other notes and are left to them.
void readNoteTexts(const QString &programFolder, NoteTexts &texts)
{
    const std::optional<QStringList> lines
        = readTextLines(programFolder + QStringLiteral("/idioma/explicaciones.txt"));
    if (!lines)
        return;
    const std::pair<const char *, QString *> keys[] = {
        {"aviso.dejar", &texts.LeaveQuestion},
        {"aviso.dejada", &texts.LeftDivision},
        {"aviso.cambiada", &texts.Replaced},
        {"aviso.lista", &texts.ListSkipped},
        {"aviso.no_son_dos_numeros", &texts.NotTwoNumbers},
        {"aviso.mas_de_8_cifras", &texts.TooManyDigits},
        {"aviso.dividendo_pequeno", &texts.DividendTooSmall},
        {"aviso.divisor_pequeno", &texts.DivisorTooSmall},
        {"aviso.divisor_no_menor", &texts.DivisorNotLess},
    };
    for (const QString &line : *lines) {
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals <= 0)
            continue;
        const QString key = line.left(equals).trimmed();
        const QString text = line.mid(equals + 1).trimmed();
        for (const auto &[name, target] : keys) {
            if (key == QLatin1String(name) && !text.isEmpty())
                *target = text;
        }
    }
}

// The sounds are played only later, one at a time; a parent at a terminal learns at once
// which cue will give the system's beep instead.
void checkSound(const QString &programFolder, const char *fileName)
{
    const QString path = programFolder + QStringLiteral("/sonidos/") + QLatin1String(fileName);
    const QString problem = whatIsWrong(path);
    if (!problem.isEmpty())
        reportProblem(QStringLiteral("%1: %2").arg(path, problem));
}

// A line that is there and not empty replaces the built-in word; the rest keep theirs.
void readAccessibleTexts(const QString &programFolder, AccessibleTexts &texts)
{
    const QString path = programFolder + QStringLiteral("/idioma/accesible.txt");
    const std::optional<QStringList> lines = readTextLines(path);
    if (!lines) {
        const QString problem = whatIsWrong(path);
        reportProblem(QStringLiteral("%1: %2").arg(
            path, problem.isEmpty() ? QStringLiteral("cannot be read") : problem));
        return;
    }
    QString *const words[] = {&texts.BoardName, &texts.Row,   &texts.Column,   &texts.Empty,
                              &texts.Right,     &texts.Wrong, &texts.Corrected};
    for (qsizetype i = 0; i < qsizetype(std::size(words)) && i < lines->size(); ++i) {
        if (!lines->at(i).trimmed().isEmpty())
            *words[i] = lines->at(i).trimmed();
    }
}

} // namespace

LoadedAssets LoadAssets(const QString &programFolder)
{
    LoadedAssets assets;
    for (int i = 0; i < 10; ++i) {
        assets.Plain[i] = digitPicture(programFolder, "numerosgifs", i);
        assets.Corrected[i] = digitPicture(programFolder, "numerosgifscor", i);
        assets.Wrong[i] = digitPicture(programFolder, "numerosgifsmal", i);
        assets.Statement[i] = digitPicture(programFolder, "numerosgifsenunciado", i);
        // Newer than the other styles: a skin made before it goes on working without it.
        const QString solution
            = QStringLiteral("%1/numerosgifssolucion/%2.gif").arg(programFolder).arg(i);
        assets.Solution[i] = QFileInfo::exists(solution)
            ? digitPicture(programFolder, "numerosgifssolucion", i)
            : fadedPicture(assets.Statement[i]);
    }

    // Lines 1 to 4 go to Command1(0..3); the fourth serves both browse buttons, the fifth the
    // start button.
    const QString toolTipFile = programFolder + QStringLiteral("/idioma/ayuda.txt");
    if (const QString problem = whatIsWrong(toolTipFile); !problem.isEmpty())
        reportProblem(QStringLiteral("%1: %2").arg(toolTipFile, problem));
    const QStringList lines = readTextLinesRepeatingLast(toolTipFile, 5);
    for (int i = 0; i < 4; ++i)
        assets.Command1ToolTips[i] = lines.at(i);
    assets.Command1ToolTips[4] = lines.at(3);
    assets.Command2ToolTip = lines.at(4);

    // Read again at every result window; a missing one is worth a word now.
    const QString resultFile = programFolder + QStringLiteral("/idioma/mensajebienmal.txt");
    if (const QString problem = whatIsWrong(resultFile); !problem.isEmpty())
        reportProblem(QStringLiteral("%1: %2").arg(resultFile, problem));

    readAccessibleTexts(programFolder, assets.Accessible);
    readNoteTexts(programFolder, assets.Notes);

    for (const char *sound :
         {"boton.wav", "empezar.wav", "num.wav", "pulsa.wav", "acierto.wav", "fallo.wav"})
        checkSound(programFolder, sound);

    assets.Problems = LoadProblemList(programFolder);
    return assets;
}

} // namespace repartix
