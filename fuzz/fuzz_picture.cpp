// SPDX-License-Identifier: GPL-3.0-or-later
// The digit pictures: any bytes under a digit picture's name.
#include "fuzz/scratchfolder.h"
#include "platform/storage/pictures.h"

#include <QImage>

using namespace repartix;
using namespace repartix::fuzz;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    silenceReports();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The input's bytes go under the name 7.gif and are loaded as a digit picture would be.
    const QImage picture
        = LoadPicture(writeScratchFile(QStringLiteral("7.gif"), inputBytes(data, size)));
    // A null image counts as a refusal and passes; only a picture that loaded must have both sides
    // from 1 to MaxPictureSide.
    if (!picture.isNull()) {
        require(picture.width() > 0 && picture.height() > 0, "a picture has pixels");
        require(picture.width() <= MaxPictureSide && picture.height() <= MaxPictureSide,
                "no picture beyond the largest a picture of the program may be");
    }
    return 0;
}
