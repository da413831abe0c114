// SPDX-License-Identifier: GPL-3.0-or-later
// Paging through this run's saved pictures with the two browse buttons, shown on the board.
#include "platform/controls/picturebox.h"
#include "results/pictures/saveddivisions.h"

#include <QImage>
#include <algorithm>

namespace repartix {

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
    const int count = int(std::min<qsizetype>(m_browseList.size(), LastNumber + 1));
    if (count == 0 || !m_saveFolder)
        return;
    // The index may come from elsewhere: out of range on either side wraps.
    int index = BrowseIndex + step;
    if (index > count - 1)
        index = 0;
    if (index < 0)
        index = count - 1;
    BrowseIndex = static_cast<std::int16_t>(index);

    const QImage picture = m_saveFolder->readPicture(m_browseList.at(index), m_written.at(index));
    if (!picture.isNull())
        Picture1.setPicture(picture);
}

} // namespace repartix
