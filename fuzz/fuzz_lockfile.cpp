// SPDX-License-Identifier: GPL-3.0-or-later
// The lock file of the saved-divisions folder, left there by anyone.
#include "fuzz/scratchfolder.h"
#include "platform/storage/folderlock.h"

#include <QCoreApplication>
#include <QDir>

using namespace repartix;
using namespace repartix::fuzz;

// The "locked" folder is made once; each input only rewrites the lock file inside it.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    silenceReports();
    if (!QDir(scratchFolder()).mkpath(QStringLiteral("locked")))
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString folder = scratchFolder() + QStringLiteral("/locked");
    // The lock file holds the input's bytes before each attempt, as a lock left by another run or
    // written by hand would.
    writeScratchFile(QStringLiteral("locked/") + FolderLock::fileName(), inputBytes(data, size));
    QString whyNot;
    FolderLock lock(folder);
    const FolderLock::Outcome outcome = lock.tryTake(&whyNot);
    // Any outcome other than Taken must come with a reason in whyNot.
    require(outcome == FolderLock::Outcome::Taken || !whyNot.isEmpty(),
            "a lock not taken says why");
    if (outcome == FolderLock::Outcome::Taken) {
        // When taken, the file's first line, trimmed of whitespace, must be this process's id in
        // decimal.
        QFile file(folder + QLatin1Char('/') + FolderLock::fileName());
        require(file.open(QIODevice::ReadOnly), "a lock taken is there");
        require(file.readLine().trimmed() == QByteArray::number(QCoreApplication::applicationPid()),
                "a lock taken names this process");
    }
    return 0;
}
