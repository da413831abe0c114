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

} // namespace repartix::test
