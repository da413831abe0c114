// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/storage/savefolder.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

class QImage;

namespace repartix {

class FolderLock;
class PictureBox;

// Where the pictures of the run go: "guardadivisiones" beside the program when the program
// folder can be written (a build tree, a portable copy), otherwise the per-user folder, since a
// system-wide install cannot be written by the child and every save would be lost without a word.
QString savedDivisionsFolder(const QString &programFolder);

// repartix/guardadivisiones under the user's data location; empty when there is no such place.
QString perUserSavedDivisionsFolder();

// What became of a board picture saved: its name in the folder (empty when none was written),
// which file that name stands for, and SavedCount after the save.
struct SavedPicture
{
    QString name;
    FileIdentity identity;
    std::int16_t SavedCount = 0;
};

// Writes the board to "<SavedCount + 1>.bmp" in the folder, or to the next free number when a file
// of that name is already there (it is never replaced); the picture is written in full and flushed
// to the disk under a hidden name before it is given its own. A failed write leaves no file, uses
// the number up and prints one line on standard error; so does a missing folder (null). At 32767
// nothing is written and the count stays. Safe on any thread; folderPath only names the folder in
// messages.
SavedPicture saveBoardPicture(const SaveFolder *folder, const QString &folderPath,
                              const QImage &boardImage, std::int16_t SavedCount);

// What a screen reader reads of a finished division while its saved picture is shown: the
// problem, the count of wrong digits and the words of every cell of the board as they were when
// it was finished, row by row. Kept for this run only, beside the picture: the picture file stays
// a plain picture.
struct SavedDivisionFacts
{
    QString Dividend;
    QString Divisor;
    std::int16_t ErrorCount = 0;
    int Columns = 0; // cells a row

    // The words of the next cell, row by row.
    void addCell(const QString &words)
    {
        qsizetype at = m_words.indexOf(words);
        if (at < 0) {
            at = m_words.size();
            m_words.append(words);
        }
        m_cells.push_back(static_cast<std::uint16_t>(at));
    }

    // The words of a cell; empty for a cell it does not hold.
    QString cell(int row, int column) const
    {
        if (row < 0 || column < 0 || column >= Columns)
            return {};
        const std::size_t at = std::size_t(row) * std::size_t(Columns) + std::size_t(column);
        return at < m_cells.size() ? m_words.at(m_cells[at]) : QString();
    }

private:
    // Most cells say the same few things ("vacía, resto"): each text is kept once, which keeps a
    // run of hundreds of divisions small.
    QStringList m_words;
    std::vector<std::uint16_t> m_cells; // into m_words
};

// The saved-divisions folder: its start-up listing and emptying, the numbered pictures written
// after each division and the browse list the two browse buttons page through.
//
// The pictures are the child's work, and the folder may be shared (a school's drive, a USB stick,
// several copies started from one program folder): nothing here writes through a link, replaces a
// file or deletes one in a folder that another running copy holds.
class SavedDivisions
{
public:
    explicit SavedDivisions(QString folder);
    ~SavedDivisions();
    SavedDivisions(const SavedDivisions &) = delete;
    SavedDivisions &operator=(const SavedDivisions &) = delete;

    // The folder the pictures go to: the one given until listFolder() has chosen.
    const QString &folder() const { return m_folder; }

    // Takes the folder for this run, then lists its files (File1 of the window design). The folder
    // given is created when missing and used if it is a real folder, not a link, and no other
    // running copy holds it; otherwise the per-user folder is, or when that is held too a fresh
    // sub-folder of it named for the run; each folder not used is named in one line on standard
    // error. Taking a folder over from a copy that died removes its unfinished saves, and the
    // folders of runs that ended, left in it as sub-folders, go.
    void listFolder();

    // Deletes every listed name that is still an ordinary file (a link to one goes as a link),
    // one by one, in the folder taken; one that cannot be deleted stays. The listing is not read
    // again: it keeps naming the deleted files.
    void emptyFolder();

    const QStringList &listing() const { return m_listing; }

    // This run's saved pictures in the order they were finished; empty before the first save.
    const QStringList &browseList() const { return m_browseList; }

    // saveBoardPicture() into the folder taken, then pictureSaved(): SavedCount becomes the number
    // used. Gives the name of the file written, or an empty text when none was.
    QString SaveBoardPicture(const QImage &boardImage, std::int16_t &SavedCount);

    // The folder taken, opened once more for a writer on another thread; none when no folder was
    // taken.
    std::optional<SaveFolder> folderForWriter() const;

    // A division handed to a writer, its facts waiting for its picture. Called in the order the
    // writer takes them, which is the order their pictures come back in; a division that gets no
    // picture (one left unfinished) waits with no facts.
    void awaitPicture(SavedDivisionFacts facts = {});

    // A picture saved by a writer: this run's count becomes its count, and a name goes to the end
    // of the browse list, with the facts of the division that waited longest for it.
    void pictureSaved(const SavedPicture &picture);

    // The facts of the division at a place in the browse list; null where there is none.
    const SavedDivisionFacts *factsAt(int index) const;

    // Step BrowseIndex through the browse list, wrapping at both ends, and show the picture
    // there on the board if it is still the file this run wrote. An empty list leaves everything
    // as it is. True when a picture was shown.
    bool BrowseNext(std::int16_t &BrowseIndex, PictureBox &Picture1) const;
    bool BrowsePrevious(std::int16_t &BrowseIndex, PictureBox &Picture1) const;

    // The same with this run's own count of saved pictures and browse position, which start at 0.
    QString SaveBoardPicture(const QImage &boardImage)
    {
        return SaveBoardPicture(boardImage, m_savedCount);
    }
    bool BrowseNext(PictureBox &Picture1) { return BrowseNext(m_browseIndex, Picture1); }
    bool BrowsePrevious(PictureBox &Picture1) { return BrowsePrevious(m_browseIndex, Picture1); }
    std::int16_t SavedCount() const { return m_savedCount; }
    std::int16_t BrowseIndex() const { return m_browseIndex; }

private:
    enum class Take { Taken, HeldByLiveCopy, Refused };

    // The highest picture number, and the last browse position, a 16-bit count reaches.
    static constexpr int LastNumber = std::numeric_limits<std::int16_t>::max();

    Take take(std::optional<SaveFolder> &opened, QString *whyNot);
    void clearEndedRuns() const;
    bool browse(int step, std::int16_t &BrowseIndex, PictureBox &Picture1) const;
    QString pathOf(const QString &name) const;

    QString m_folder;
    std::optional<SaveFolder> m_saveFolder;
    std::unique_ptr<FolderLock> m_lock;
    QStringList m_listing;
    QStringList m_browseList;
    QList<FileIdentity> m_written; // of each name in m_browseList
    QList<SavedDivisionFacts> m_facts; // of each name in m_browseList
    QList<SavedDivisionFacts> m_awaiting; // handed to a writer, oldest first
    std::int16_t m_savedCount = 0;
    std::int16_t m_browseIndex = 0;
};

} // namespace repartix
