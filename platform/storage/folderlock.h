// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLockFile>
#include <QString>

namespace repartix {

// Marks a folder as owned by this running copy for as long as the object lives, with a hidden
// lock file in it. A lock left by a copy that died on this machine, or before the machine last
// started, is taken over; one whose process still runs, or written on another machine, is never
// taken, however old.
class FolderLock
{
public:
    enum class Outcome { Taken, HeldByLiveCopy, Failed };

    explicit FolderLock(const QString &folder);
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    // whyNot says, in a few words, why on HeldByLiveCopy and Failed.
    Outcome tryTake(QString *whyNot);

    // The lock file's name inside the folder.
    static QString fileName();

private:
    QString m_path;
    QLockFile m_lock;
};

} // namespace repartix
