// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/pictures/saveddivisions.h"

#include "platform/storage/files.h"
#include "platform/storage/folderlock.h"
#include "platform/storage/userdatafolder.h"
#include "platform/support/diagnostics.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <limits>
#include <utility>

namespace repartix {

namespace {

// One name for both places a picture folder can be, beside the program and under the per-user data
// folder, so both candidates end in it.
const QString FolderName = QStringLiteral("guardadivisiones");

QString pictureName(int number)
{
    // No padding: 7 gives "7.bmp" and the highest number, 32767, gives "32767.bmp".
    return QString::number(number) + QStringLiteral(".bmp");
}

// A sub-folder for one run: its start time and process, so that two runs never share one.
QString runFolderName(int attempt)
{
    // Start time to the second plus the process id. The first try, attempt 0, has no suffix. Each
    // retry in listFolder() adds "-1" up to "-9", so a retry asks for a name the earlier try did
    // not.
    QString name = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"))
        + QLatin1Char('-') + QString::number(QCoreApplication::applicationPid());
    if (attempt > 0)
        name += QLatin1Char('-') + QString::number(attempt);
    return name;
}

bool isRunFolderName(const QString &name)
{
    // Matches exactly the shape runFolderName() builds: 8 digits, 6 digits, the process id and an
    // optional attempt, joined by dashes. clearEndedRuns() therefore leaves any other sub-folder
    // alone.
    static const QRegularExpression pattern(QStringLiteral("^\\d{8}-\\d{6}-\\d+(-\\d+)?$"));
    return pattern.match(name).hasMatch();
}

void warnNotSaved(const QString &path, const QString &why)
{
    reportProblem(QStringLiteral("division not saved to \"%1\": %2").arg(path, why));
}

} // namespace

QString savedDivisionsFolder(const QString &programFolder)
{
    const QFileInfo program(programFolder);
    // The program folder is used only when it is a folder this process may write to; a file or a
    // read-only folder falls through to the per-user place.
    if (program.isDir() && program.isWritable())
        return programFolder + QLatin1Char('/') + FolderName;
    const QString perUser = perUserSavedDivisionsFolder();
    // Without a home there is no per-user place; saving beside the program fails then.
    return perUser.isEmpty() ? programFolder + QLatin1Char('/') + FolderName : perUser;
}

QString perUserSavedDivisionsFolder()
{
    const QString userData = perUserDataFolder();
    if (userData.isEmpty())
        return {};
    // Cleaned like the given folder in listFolder(), so the same folder spelt two ways compares
    // equal there and is tried only once.
    return QDir::cleanPath(userData + QLatin1Char('/') + FolderName);
}

SavedDivisions::SavedDivisions(QString folder) : m_folder(std::move(folder)) { }

SavedDivisions::~SavedDivisions() = default;

QString SavedDivisions::pathOf(const QString &name) const
{
    return m_folder + QLatin1Char('/') + name;
}

SavedDivisions::Take SavedDivisions::take(std::optional<SaveFolder> &opened, QString *whyNot)
{
    // opened must hold a folder and whyNot must be non-null; both are dereferenced without a
    // check. The lock is owned locally until the end, so any refusal drops it on return.
    auto lock = std::make_unique<FolderLock>(opened->path());
    switch (lock->tryTake(whyNot)) {
    case FolderLock::Outcome::Taken:
        break;
    // Kept apart from Failed because listFolder() makes a run sub-folder only for a folder held by
    // a live copy.
    case FolderLock::Outcome::HeldByLiveCopy:
        return Take::HeldByLiveCopy;
    case FolderLock::Outcome::Failed:
        return Take::Refused;
    }
    // The lock went in by path: the path must still name the folder held open.
    if (!opened->isStillAtItsPath()) {
        *whyNot = QStringLiteral("it was replaced while it was being opened");
        return Take::Refused;
    }
    // From here folder() and every message name the folder actually taken, not the one given.
    m_folder = opened->path();
    m_saveFolder = std::move(opened);
    m_lock = std::move(lock);
    return Take::Taken;
}

void SavedDivisions::listFolder()
{
    // Everything is reset first, including any lock held before. A second call starts from
    // nothing, and a run where no folder is taken keeps no stale listing or browse list.
    m_listing.clear();
    m_browseList.clear();
    m_written.clear();
    m_facts.clear();
    m_saveFolder.reset();
    m_lock.reset();

    const QString perUser = perUserSavedDivisionsFolder();
    // The given folder is tried first; the per-user folder is added second unless it is the same
    // folder.
    QStringList candidates {QDir::cleanPath(m_folder)};
    if (!perUser.isEmpty() && perUser != candidates.constFirst())
        candidates.append(perUser);

    QStringList notUsed; // "<path>" (why)
    for (const QString &path : std::as_const(candidates)) {
        QString why;
        std::optional<SaveFolder> opened = SaveFolder::open(path, &why);
        const Take outcome = opened ? take(opened, &why) : Take::Refused;
        if (outcome == Take::Taken)
            break;
        notUsed.append(QStringLiteral("\"%1\" (%2)").arg(path, why));
        // Only the per-user candidate gets a run sub-folder. A held given folder just moves on to
        // the per-user one. With three copies, the first takes the given folder, the second the
        // per-user one and the third a sub-folder of it. opened holds a value here, because only
        // take() returns HeldByLiveCopy.
        if (outcome == Take::HeldByLiveCopy && path == perUser) {
            std::optional<SaveFolder> runFolder;
            for (int attempt = 0; attempt < 10 && !runFolder; ++attempt)
                runFolder = opened->createSubFolder(runFolderName(attempt), &why);
            if (runFolder && take(runFolder, &why) == Take::Taken)
                break;
            notUsed.append(QStringLiteral("a folder of this run in \"%1\" (%2)").arg(path, why));
        }
    }

    // The messages wait until the loop ends, since only then is it known where the divisions go
    // instead, or that they go nowhere.
    for (const QString &refused : std::as_const(notUsed)) {
        if (m_saveFolder)
            reportProblem(
                QStringLiteral("not saving divisions in %1; saving them in \"%2\" instead")
                    .arg(refused, m_folder));
        else
            reportProblem(
                QStringLiteral("not saving divisions in %1; this run's divisions are not saved")
                    .arg(refused));
    }
    // Without a folder the listing stays empty, so emptyFolder() then deletes nothing.
    if (!m_saveFolder)
        return;

    // Whatever was there is no live copy's: a copy that died left it, or a run that ended.
    m_saveFolder->removeUnfinishedSaves();
    // The cleanup runs only while this run holds the folder's lock. The listing is read last,
    // after the removals.
    clearEndedRuns();
    m_listing = listFiles(m_folder);
}

void SavedDivisions::clearEndedRuns() const
{
    for (const QString &name : m_saveFolder->subFolderNames()) {
        if (!isRunFolderName(name))
            continue;
        QString why;
        std::optional<SaveFolder> run = m_saveFolder->openSubFolder(name, &why);
        if (!run)
            continue;
        {
            FolderLock lock(run->path());
            // A run folder still held by a live copy, or one whose path now names something else,
            // is skipped untouched.
            if (lock.tryTake(&why) != FolderLock::Outcome::Taken || !run->isStillAtItsPath())
                continue;
            run->removeUnfinishedSaves();
            for (const QString &file : listFiles(run->path())) {
                // Only ordinary files go; anything else inside keeps the sub-folder from being
                // empty.
                if (run->isFile(file))
                    run->remove(file);
            }
        } // the lock goes with the run's last file
        // Attempted outside the block, once the run's lock has been destroyed.
        m_saveFolder->removeEmptySubFolder(name);
    }
}

void SavedDivisions::emptyFolder()
{
    if (!m_saveFolder)
        return;
    // Only names from the start-up listing: pictures saved later in this run are not in it and
    // stay. isFile() is asked again for each name because the listing may be stale.
    for (const QString &name : std::as_const(m_listing)) {
        if (m_saveFolder->isFile(name))
            m_saveFolder->remove(name);
    }
}

QString SavedDivisions::SaveBoardPicture(const QImage &boardImage, std::int16_t &SavedCount)
{
    // Null when no folder was taken, so saveBoardPicture() still warns and uses a number up.
    const SavedPicture picture = saveBoardPicture(m_saveFolder ? &*m_saveFolder : nullptr, m_folder,
                                                  boardImage, SavedCount);
    SavedCount = picture.SavedCount;
    // The three lists grow together, so one browse index addresses the name, the file identity and
    // the facts. This path has no awaited facts and adds empty ones.
    if (!picture.name.isEmpty()) {
        m_browseList.append(picture.name);
        m_written.append(picture.identity);
        m_facts.append(SavedDivisionFacts {});
    }
    return picture.name;
}

std::optional<SaveFolder> SavedDivisions::folderForWriter() const
{
    if (!m_saveFolder)
        return std::nullopt;
    // A separate SaveFolder for the writer's thread, so that thread never shares m_saveFolder.
    return m_saveFolder->duplicate();
}

void SavedDivisions::awaitPicture(SavedDivisionFacts facts)
{
    m_awaiting.append(std::move(facts));
}

void SavedDivisions::pictureSaved(const SavedPicture &picture)
{
    // The count is taken even when no name came back, since a failed save still uses its number.
    m_savedCount = picture.SavedCount;
    SavedDivisionFacts facts
        = m_awaiting.isEmpty() ? SavedDivisionFacts {} : m_awaiting.takeFirst();
    if (picture.name.isEmpty())
        return;
    m_browseList.append(picture.name);
    m_written.append(picture.identity);
    m_facts.append(std::move(facts));
}

SavedPicture saveBoardPicture(const SaveFolder *folder, const QString &folderPath,
                              const QImage &boardImage, std::int16_t SavedCount)
{
    constexpr int LastNumber = std::numeric_limits<std::int16_t>::max();
    const auto pathOf = [&](const QString &name) { return folderPath + QLatin1Char('/') + name; };
    SavedPicture saved;
    saved.SavedCount = SavedCount;
    if (SavedCount >= LastNumber)
        return saved;
    // With SavedCount 4, first is 5 and the count becomes 5 before any write, so a missing folder
    // or a failed write still uses 5 up.
    const int first = SavedCount + 1;
    saved.SavedCount = static_cast<std::int16_t>(first);
    if (!folder) {
        warnNotSaved(pathOf(pictureName(first)), QStringLiteral("there is no folder to save in"));
        return saved;
    }
    QString why;
    // The picture is written once, before any name is tried. Each publishAs() below only tries to
    // give that one file a name.
    const std::unique_ptr<PendingPicture> pending = folder->writePicture(boardImage, &why);
    if (!pending) {
        warnNotSaved(pathOf(pictureName(first)), why);
        return saved;
    }
    // first is at most 32767 here, so the loop runs at least once. If 5.bmp and 6.bmp already
    // exist, 7.bmp is published and the count becomes 7.
    for (int number = first; number <= LastNumber; ++number) {
        const QString name = pictureName(number);
        switch (pending->publishAs(name, &why)) {
        case PendingPicture::Outcome::NameTaken:
            continue;
        case PendingPicture::Outcome::Published:
            saved.SavedCount = static_cast<std::int16_t>(number);
            saved.name = name;
            saved.identity = pending->identity();
            return saved;
        case PendingPicture::Outcome::Failed:
            saved.SavedCount = static_cast<std::int16_t>(number);
            warnNotSaved(pathOf(name), why);
            return saved;
        }
    }
    // Every name from first to 32767 was taken: the count goes to the top, so later saves stop at
    // once.
    saved.SavedCount = LastNumber;
    warnNotSaved(pathOf(pictureName(first)),
                 QStringLiteral("every number up to %1 is taken").arg(LastNumber));
    return saved;
}

} // namespace repartix
