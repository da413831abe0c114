// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a PDF back the way a person would: its text, its page count and a page as a picture,
// through poppler-utils (pdftotext, pdfinfo, pdftoppm).
#pragma once

#include <QByteArray>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdlib>
#include <limits>

namespace repartix::test {

// Runs the tool to its end; false when it is missing, fails or takes over a minute.
[[nodiscard]] inline bool runTool(const QString &tool, const QStringList &arguments,
                                  QByteArray *output = nullptr)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) {
        qWarning("%s not found (poppler-utils)", qPrintable(tool));
        return false;
    }
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(tool), process.readAllStandardError().constData());
        return false;
    }
    if (output)
        *output = process.readAllStandardOutput();
    return true;
}

// The text of the whole document, pages in order, in reading order; empty when unreadable.
inline QString pdfText(const QString &path)
{
    QByteArray text;
    if (!runTool(QStringLiteral("pdftotext"),
                 {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")},
                 &text))
        return {};
    return QString::fromUtf8(text);
}

// 0 when the file is no readable PDF.
inline int pdfPageCount(const QString &path)
{
    QByteArray info;
    if (!runTool(QStringLiteral("pdfinfo"), {path}, &info))
        return 0;
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)$"),
                                                             QRegularExpression::MultilineOption)
                                              .match(QString::fromUtf8(info));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// One page (from 1) rendered at the given dots an inch; a null image when it cannot be.
inline QImage pdfPage(const QString &path, int page, int dpi)
{
    QTemporaryDir folder;
    const QString stem = folder.filePath(QStringLiteral("page"));
    const QString number = QString::number(page);
    if (!folder.isValid()
        || !runTool(QStringLiteral("pdftoppm"),
                    {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dpi),
                     QStringLiteral("-f"), number, QStringLiteral("-l"), number,
                     QStringLiteral("-singlefile"), path, stem}))
        return {};
    return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// A board picture as a page rendered at 300 dots an inch shows it, each board pixel a square of
// 2 x 2 dots, read back at the board's own scale and compared with the picture it should show.
// The board is found by its top line, the first dark run as long as the board is wide. A
// renderer may smooth the edges of the picture's squares, so of the four dots of each square the
// reading that best matches the expected picture is taken; a dot within a rounding of the
// expected colour counts as that colour. mismatches gets how many pixels differ beyond that; a
// null image when no board is found.
inline QImage boardOnPage(const QImage &page, const QImage &expected, int *mismatches)
{
    const QImage want = expected.convertToFormat(QImage::Format_RGB32);
    const int width = want.width() * 2;
    auto near = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) < 60 && std::abs(qGreen(a) - qGreen(b)) < 60
            && std::abs(qBlue(a) - qBlue(b)) < 60;
    };
    for (int y = 0; y < page.height(); ++y) {
        int run = 0;
        for (int x = 0; x < page.width(); ++x) {
            run = qGray(page.pixel(x, y)) < 160 ? run + 1 : 0;
            if (run < width)
                continue;
            QImage best;
            int fewest = std::numeric_limits<int>::max();
            for (const QPoint choice : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
                const QPoint origin = QPoint(x - width + 1, y) + choice;
                QImage board(want.size(), QImage::Format_RGB32);
                int differing = 0;
                for (int row = 0; row < want.height(); ++row) {
                    for (int column = 0; column < want.width(); ++column) {
                        const QPoint dot = origin + QPoint(2 * column, 2 * row);
                        const QRgb shown = page.valid(dot) ? page.pixel(dot) : qRgb(255, 0, 255);
                        const QRgb wanted = want.pixel(column, row);
                        const bool same = near(shown, wanted);
                        differing += !same;
                        board.setPixel(column, row, same ? wanted : shown);
                    }
                }
                if (differing < fewest) {
                    fewest = differing;
                    best = board;
                }
            }
            if (mismatches)
                *mismatches = fewest;
            return best;
        }
    }
    if (mismatches)
        *mismatches = want.width() * want.height();
    return {};
}

// The text with every run of white space, line and page breaks included, as one space: the
// notebook wraps long result texts.
inline QString flowing(const QString &text)
{
    return text.simplified();
}

} // namespace repartix::test
