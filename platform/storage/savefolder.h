// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/storage/publishfile.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace repartix {

// A real folder, never a symbolic link, held open for the whole run: every name below is looked up
// in this very folder, even when its path is later renamed, removed or replaced by a link. Names
// are plain file names without '/'. Nothing here follows a link when it writes or deletes.
class SaveFolder
{
public:
    // Opens the folder at the path, creating it (and missing parents) when nothing is there.
    // Nothing when the path is a symbolic link, is not a folder or cannot be opened; whyNot then
    // says which, in a few words.
    static std::optional<SaveFolder> open(const QString &path, QString *whyNot);

    SaveFolder(SaveFolder &&other) noexcept;
    SaveFolder &operator=(SaveFolder &&other) noexcept;
    SaveFolder(const SaveFolder &) = delete;
    SaveFolder &operator=(const SaveFolder &) = delete;
    ~SaveFolder();

    const QString &path() const { return m_path; }

    // The same folder through a descriptor of its own, for another thread; none when the system
    // refuses one.
    std::optional<SaveFolder> duplicate() const;

    // True while the path still names this folder itself (not a link, not another folder).
    bool isStillAtItsPath() const;

    // A new sub-folder that did not exist before, opened as above.
    std::optional<SaveFolder> createSubFolder(const QString &name, QString *whyNot) const;

    // An existing sub-folder, opened as above.
    std::optional<SaveFolder> openSubFolder(const QString &name, QString *whyNot) const;

    // The names of the real sub-folders (links to folders not included).
    QStringList subFolderNames() const;

    // Removes the sub-folder if it is empty.
    bool removeEmptySubFolder(const QString &name) const;

    // True for an ordinary file, or a link to one (the existence test of the start-up emptying).
    bool isFile(const QString &name) const;

    // Removes the entry; a link goes as a link, a folder is never removed.
    bool remove(const QString &name) const;

    // Removes the temporary files that a save cut short (the program killed while writing) left.
    void removeUnfinishedSaves() const;

    // Writes the image as a BMP file under a hidden temporary name, completely and flushed to the
    // disk; it is then given its name with PendingPicture::publishAs. Nothing, with whyNot set,
    // when it could not be written; no file is left then.
    std::unique_ptr<PendingPicture> writePicture(const QImage &image, QString *whyNot) const;

    // The picture of that name if it is still the very file described; a null image otherwise.
    QImage readPicture(const QString &name, const FileIdentity &identity) const;

private:
    SaveFolder(QString path, int fd);
    QStringList entryNames() const;

    QString m_path;
    int m_fd = -1;
};

} // namespace repartix
