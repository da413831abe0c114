// SPDX-License-Identifier: GPL-3.0-or-later
// A saved division read back for the browse buttons, after anything at all was put in its place.
#include "fuzz/scratchfolder.h"
#include "platform/storage/savefolder.h"

#include <QImage>
#include <sys/stat.h>

using namespace repartix;
using namespace repartix::fuzz;

namespace {

// Opened on the first call and kept for the whole process; a folder that does not open stops the
// run, since no input could be tried without it.
SaveFolder &saveFolder()
{
    static std::optional<SaveFolder> folder = [] {
        QString whyNot;
        std::optional<SaveFolder> opened
            = SaveFolder::open(scratchFolder() + QStringLiteral("/guardadivisiones"), &whyNot);
        if (!opened)
            std::abort();
        return opened;
    }();
    return *folder;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    silenceReports();
    // Called here so that the folder is opened before the first input.
    saveFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString path
        = writeScratchFile(QStringLiteral("guardadivisiones/1.bmp"), inputBytes(data, size));
    // The identity is built from stat of the file just written: device, inode, size and the change
    // time in nanoseconds.
    struct stat info = {};
    require(::stat(QFile::encodeName(path).constData(), &info) == 0, "the file is there");
    // Seconds times 10^9 plus the nanoseconds: 2 s and 5 ns give 2000000005.
    const FileIdentity identity {quint64(info.st_dev), quint64(info.st_ino), qint64(info.st_size),
                                 qint64(info.st_mtim.tv_sec) * 1'000'000'000
                                     + info.st_mtim.tv_nsec};

    const QImage picture = saveFolder().readPicture(QStringLiteral("1.bmp"), identity);
    if (!picture.isNull())
        require(picture.width() > 0 && picture.height() > 0, "a picture has pixels");

    // The same identity with the size off by one must give a null image, whatever bytes the file
    // holds.
    FileIdentity other = identity;
    ++other.size;
    require(saveFolder().readPicture(QStringLiteral("1.bmp"), other).isNull(),
            "a file that is not the one written is never shown");
    return 0;
}
