// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

class QImage;

namespace repartix {

class PictureBox;

// Where the pictures of the run go: "guardadivisiones" beside the program when the program
// folder can be written (a build tree, a portable copy), otherwise the per-user folder
// repartix/guardadivisiones under the user's data location, since a system-wide install cannot
// be written by the child and every save would be lost without a word.
QString savedDivisionsFolder(const QString &programFolder);

// The saved-divisions folder: its start-up listing and emptying, the numbered pictures written
// after each division and the browse list the two browse buttons page through.
class SavedDivisions
{
public:
    explicit SavedDivisions(QString folder);

    const QString &folder() const { return m_folder; }

    // Creates the folder when missing, then lists its files (File1 of the window design). A
    // folder that is itself a symbolic link lists nothing, so nothing elsewhere is ever emptied.
    void listFolder();

    // Deletes every listed name that is still an ordinary file, one by one; one that cannot be
    // deleted stays. The listing is not read again: it keeps naming the deleted files.
    void emptyFolder();

    const QStringList &listing() const { return m_listing; }

    // The start-up listing until the first save, then the folder's files as of the latest save,
    // numbered names in number order first.
    const QStringList &browseList() const { return m_browseList; }

    // SavedCount grows by one and the board is written to "<SavedCount>.bmp"; a failed write is
    // skipped, the number stays used. At 32767 nothing is written and the count stays. Gives the
    // name of the file written, or an empty text when none was.
    QString SaveBoardPicture(const QImage &boardImage, std::int16_t &SavedCount);

    // Step BrowseIndex through the browse list, wrapping at both ends, and show the picture
    // there on the board if it can be read. An empty list leaves everything as it is.
    void BrowseNext(std::int16_t &BrowseIndex, PictureBox &Picture1) const;
    void BrowsePrevious(std::int16_t &BrowseIndex, PictureBox &Picture1) const;

private:
    void browse(int step, std::int16_t &BrowseIndex, PictureBox &Picture1) const;
    QString pathOf(const QString &name) const;

    QString m_folder;
    QStringList m_listing;
    QStringList m_browseList;
};

} // namespace repartix
