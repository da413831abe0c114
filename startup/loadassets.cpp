// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/loadassets.h"

#include "platform/storage/files.h"
#include "platform/storage/languagefiles.h"
#include "platform/storage/pictures.h"
#include "platform/support/diagnostics.h"
#include "startup/language.h"
#include "startup/problemlistfile.h"

#include <QFileInfo>
#include <QString>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <span>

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

// The readers name a pipe, device or folder in a file's place themselves, in one line.
bool readerToldWhy(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isFile();
}

// The readers name a too large picture and one that cannot be decoded too; what is left to say is
// that the file is missing or unreadable.
void reportMissing(const QString &path)
{
    if (readerToldWhy(path))
        return;
    if (const QString problem = whatIsWrong(path); !problem.isEmpty())
        reportProblem(QStringLiteral("%1: %2").arg(path, problem));
}

// Fifty digit pictures (five styles) of 256 x 256 pixels: twice the shipped ones a side, six times
// the cell they are drawn in. However large the pictures a re-skinner puts there, their pixels stay
// within this, a few megabytes; a denser screen's pictures within this times the density squared.
constexpr qint64 DigitPicturesPixelBudget = 50 * 256 * 256;

// The densest pictures looked for, "@3x" on a screen of three device pixels a pixel.
constexpr int DensestPictures = 3;

// How many device pixels a pixel the pictures are looked for at: 1 on an ordinary screen.
int pictureDensity(qreal pixelRatio)
{
    return std::clamp(int(std::ceil(pixelRatio - 1e-6)), 1, DensestPictures);
}

QImage digitPicture(const QString &programFolder, const char *folder, int digit, int density,
                    qint64 &pixelsLeft)
{
    const QString stem
        = QStringLiteral("%1/%2/%3").arg(programFolder, QLatin1String(folder)).arg(digit);
    // The densest file there is, down to the ordinary one: a skin without the dense pictures
    // keeps working, stretched.
    for (int n = density; n > 1; --n) {
        const QString dense = QStringLiteral("%1@%2x.gif").arg(stem).arg(n);
        if (!QFileInfo::exists(dense))
            continue;
        QImage picture = LoadPicture(dense, pixelsLeft);
        if (!picture.isNull()) {
            pixelsLeft -= qint64(picture.width()) * picture.height();
            return picture;
        }
    }
    const QString path = stem + QStringLiteral(".gif");
    QImage picture = LoadPicture(path, pixelsLeft);
    if (picture.isNull())
        reportMissing(path);
    pixelsLeft -= qint64(picture.width()) * picture.height();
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

// The sounds are played only later, one at a time; a parent at a terminal learns at once
// which cue will give the system's beep instead.
void checkSound(const QString &programFolder, const char *fileName)
{
    const QString path = programFolder + QStringLiteral("/sonidos/") + QLatin1String(fileName);
    const QString problem = whatIsWrong(path);
    if (!problem.isEmpty())
        reportProblem(QStringLiteral("%1: %2").arg(path, problem));
}

// The lines of a file of the language set. A file that cannot serve is named in one line on
// standard error, with what is used instead (nothing to add when instead is empty), unless the
// reader has named it already.
using LanguageReader = std::optional<QStringList> (LanguageSet::*)(const QString &) const;
std::optional<QStringList> languageLines(const LanguageSet &language, const QString &fileName,
                                         QStringView instead,
                                         LanguageReader read = &LanguageSet::readFile)
{
    std::optional<QStringList> lines = (language.*read)(fileName);
    const QString path = language.filePath(fileName);
    if (!lines && !readerToldWhy(path)) {
        const QString problem = whatIsWrong(path);
        reportProblem(QStringLiteral("%1: %2%3")
                          .arg(path, problem.isEmpty() ? QStringLiteral("cannot be read") : problem,
                               instead));
    }
    return lines;
}

// Line i, when there and not empty, replaces *words[i]; the numbers (from 1) of the lines that
// did not are returned.
QStringList fillWords(const QStringList &lines, std::span<QString *const> words)
{
    QStringList kept;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const QString text = lines.value(qsizetype(i)).trimmed();
        if (text.isEmpty())
            kept.append(QString::number(i + 1));
        else
            *words[i] = text;
    }
    return kept;
}

// A line that is there and not empty replaces the built-in word; the rest keep theirs.
void readAccessibleTexts(const LanguageSet &language, AccessibleTexts &texts)
{
    const std::optional<QStringList> lines
        = languageLines(language, QStringLiteral("accesible.txt"), {});
    if (!lines)
        return;
    QString *const words[] = {&texts.BoardName,    &texts.Row,
                              &texts.Column,       &texts.Empty,
                              &texts.Right,        &texts.Wrong,
                              &texts.Corrected,    &texts.Dividend,
                              &texts.Divisor,      &texts.PreviousDivision,
                              &texts.NextDivision, &texts.Between,
                              &texts.TitleWindow,  &texts.Quotient,
                              &texts.Remainder,    &texts.BroughtDown,
                              &texts.Product,      &texts.Difference,
                              &texts.Missing,      &texts.Solution,
                              &texts.QuotientStep, &texts.Ordinals,
                              &texts.ToWrite,      &texts.ToCorrect,
                              &texts.Times,        &texts.Minus,
                              &texts.Equals,       &texts.BrowsedDivision};
    fillWords(*lines, words);
}

} // namespace

NoteTexts ReadNoteTexts(const LanguageSet &language)
{
    const QString fileName = QStringLiteral("explicaciones.txt");
    const std::optional<QStringList> lines = languageLines(
        language, fileName, u", the Spanish notes are used", &LanguageSet::readKeyFile);
    if (!lines)
        return {};
    const auto parse = [](const QStringList &from) {
        std::vector<std::string> utf8;
        utf8.reserve(std::size_t(from.size()));
        for (const QString &line : from)
            utf8.push_back(line.toStdString());
        return ParseNoteTexts(utf8);
    };
    NoteTexts texts = parse(*lines);
    // A set's own file is named for the keys it lacks, even where the Spanish file has them.
    const QString path = language.filePath(fileName);
    const bool ownFile
        = path != language.programFolder() + QStringLiteral("/idioma/explicaciones.txt");
    const std::vector<std::string> missing
        = MissingNoteKeys(ownFile ? parse(readTextLines(path).value_or(QStringList())) : texts);
    if (!missing.empty()) {
        QStringList keys;
        for (const std::string &key : missing)
            keys.append(QString::fromStdString(key));
        reportProblem(QStringLiteral("%1: no text for %2, the Spanish one is used")
                          .arg(path, keys.join(QStringLiteral(", "))));
    }
    return texts;
}

namespace {

// As the board's words, and a line missing or empty is named too: the notebook is read long
// after the start, by someone who may not know that it could have been in another language.
void readNotebookWords(const LanguageSet &language, NotebookWords &words)
{
    words.Language = language.code();
    const QString fileName = QStringLiteral("cuaderno.txt");
    const std::optional<QStringList> lines
        = languageLines(language, fileName, u"; the notebook is written in Spanish");
    if (!lines)
        return;
    QString *const texts[]
        = {&words.Title,        &words.Heading,    &words.Finished,     &words.WithoutMistakes,
           &words.ChartCaption, &words.FinishedAt, &words.DateLocale,   &words.WeeksCaption,
           &words.WeekOf,       &words.WeekShare,  &words.SharePattern, &words.NoEarlierWeeks};
    const QStringList missing = fillWords(*lines, texts);
    if (!missing.isEmpty())
        reportProblem(
            QStringLiteral("%1: %2 %3 missing or empty; kept in Spanish")
                .arg(language.filePath(fileName),
                     missing.size() == 1 ? QStringLiteral("line") : QStringLiteral("lines"),
                     missing.join(QStringLiteral(", "))));
}

} // namespace

QStringList TitleWords(const NoteTexts &texts)
{
    QStringList words;
    for (const char *key : {"titulo.version", "titulo.programa", "titulo.gratuito",
                            "titulo.resolucion", "titulo.equipo"})
        words.append(QString::fromStdString(NoteText(texts, key)));
    return words;
}

LoadedAssets LoadAssets(const LanguageSet &language, NoteTexts notes,
                        const std::optional<std::string> &requestedMethod, qreal pixelRatio)
{
    const QString &programFolder = language.programFolder();
    LoadedAssets assets;
    const int n = pictureDensity(pixelRatio);
    qint64 pixelsLeft = DigitPicturesPixelBudget * n * n;
    for (int i = 0; i < 10; ++i) {
        assets.Plain[i] = digitPicture(programFolder, "numerosgifs", i, n, pixelsLeft);
        assets.Corrected[i] = digitPicture(programFolder, "numerosgifscor", i, n, pixelsLeft);
        assets.Wrong[i] = digitPicture(programFolder, "numerosgifsmal", i, n, pixelsLeft);
        assets.Statement[i] = digitPicture(programFolder, "numerosgifsenunciado", i, n, pixelsLeft);
        // Newer than the other styles: a skin made before it goes on working without it.
        const QString solution
            = QStringLiteral("%1/numerosgifssolucion/%2.gif").arg(programFolder).arg(i);
        assets.Solution[i] = QFileInfo::exists(solution)
            ? digitPicture(programFolder, "numerosgifssolucion", i, n, pixelsLeft)
            : fadedPicture(assets.Statement[i]);
    }

    // Lines 1 to 4 go to Command1(0..3); the fourth serves both browse buttons, the fifth the
    // start button.
    reportMissing(language.filePath(QStringLiteral("ayuda.txt")));
    const QStringList lines = language.readFileRepeatingLast(QStringLiteral("ayuda.txt"), 5);
    for (int i = 0; i < 4; ++i)
        assets.Command1ToolTips[i] = lines.at(i);
    assets.Command1ToolTips[4] = lines.at(3);
    assets.Command2ToolTip = lines.at(4);

    // Read again at every result window; a missing one is worth a word now.
    reportMissing(language.filePath(QStringLiteral("mensajebienmal.txt")));

    readAccessibleTexts(language, assets.Accessible);
    assets.Method = chooseMethod(language, notes, requestedMethod);
    assets.Notes = std::move(notes);
    readNotebookWords(language, assets.Notebook);

    for (const char *sound :
         {"boton.wav", "empezar.wav", "num.wav", "pulsa.wav", "acierto.wav", "fallo.wav"})
        checkSound(programFolder, sound);

    assets.Problems = LoadProblemList(programFolder);
    return assets;
}

} // namespace repartix
