// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/saveddivisions.h"

#include "platform/files.h"
#include "platform/picturebox.h"
#include "platform/pictures.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QStandardPaths>
#include <algorithm>
#include <limits>
#include <utility>

namespace repartix {

namespace {

const QString FolderName = QStringLiteral("guardadivisiones");

// The number a saved picture is named after, as its digits without leading zeros; empty for a
// name that is not all digits before its extension.
QString pictureNumber(const QString &name)
{
    const QString base = QFileInfo(name).completeBaseName();
    if (base.isEmpty())
        return {};
    for (const QChar c : base) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return {};
    }
    qsizetype start = 0;
    while (start < base.size() - 1 && base.at(start) == QLatin1Char('0'))
        ++start;
    return base.mid(start);
}

// 1.bmp, 2.bmp, ..., 10.bmp: the order in which the divisions were finished. Digit strings are
// compared by length first, so no number is too long to order. Other names keep the folder
// listing's text order, after the numbered ones.
QStringList inNumberOrder(const QStringList &names)
{
    QList<std::pair<QString, QString>> keyed; // number, name
    keyed.reserve(names.size());
    for (const QString &name : names)
        keyed.append({pictureNumber(name), name});
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) {
        const QString &x = a.first;
        const QString &y = b.first;
        if (x.isEmpty() || y.isEmpty())
            return !x.isEmpty() && y.isEmpty();
        if (x.size() != y.size())
            return x.size() < y.size();
        return x < y;
    });
    QStringList ordered;
    ordered.reserve(keyed.size());
    for (const auto &entry : std::as_const(keyed))
        ordered.append(entry.second);
    return ordered;
}

} // namespace

QString savedDivisionsFolder(const QString &programFolder)
{
    const QFileInfo program(programFolder);
    if (program.isDir() && program.isWritable())
        return programFolder + QLatin1Char('/') + FolderName;
    const QString userData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Without a home there is no per-user place; saving beside the program fails quietly then.
    if (userData.isEmpty())
        return programFolder + QLatin1Char('/') + FolderName;
    return userData + QStringLiteral("/repartix/") + FolderName;
}

SavedDivisions::SavedDivisions(QString folder) : m_folder(std::move(folder)) { }

QString SavedDivisions::pathOf(const QString &name) const
{
    return m_folder + QLatin1Char('/') + name;
}

void SavedDivisions::listFolder()
{
    const QFileInfo info(m_folder);
    if (!info.exists() && !info.isSymLink())
        QDir().mkpath(m_folder);
    m_listing = listFiles(m_folder);
    m_browseList = m_listing;
}

void SavedDivisions::emptyFolder()
{
    for (const QString &name : std::as_const(m_listing)) {
        const QString path = pathOf(name);
        if (fileExists(path))
            deleteFile(path);
    }
}

QString SavedDivisions::SaveBoardPicture(const QImage &boardImage, std::int16_t &SavedCount)
{
    QString written;
    if (SavedCount < std::numeric_limits<std::int16_t>::max()) {
        ++SavedCount;
        const QString name = QString::number(SavedCount) + QStringLiteral(".bmp");
        if (SavePicture(boardImage, pathOf(name)))
            written = name;
    }
    m_browseList = inNumberOrder(listFiles(m_folder));
    return written;
}

void SavedDivisions::BrowseNext(std::int16_t &BrowseIndex, PictureBox &Picture1) const
{
    browse(+1, BrowseIndex, Picture1);
}

void SavedDivisions::BrowsePrevious(std::int16_t &BrowseIndex, PictureBox &Picture1) const
{
    browse(-1, BrowseIndex, Picture1);
}

void SavedDivisions::browse(int step, std::int16_t &BrowseIndex, PictureBox &Picture1) const
{
    // Positions past what a 16-bit index can address are out of reach.
    const int count = int(
        std::min<qsizetype>(m_browseList.size(), std::numeric_limits<std::int16_t>::max() + 1));
    if (count == 0)
        return;
    // The list may be shorter than when the index was set: out of range on either side wraps.
    int index = BrowseIndex + step;
    if (index > count - 1)
        index = 0;
    if (index < 0)
        index = count - 1;
    BrowseIndex = static_cast<std::int16_t>(index);

    const QImage picture = LoadPicture(pathOf(m_browseList.at(index)));
    if (!picture.isNull())
        Picture1.setPicture(picture);
}

} // namespace repartix
