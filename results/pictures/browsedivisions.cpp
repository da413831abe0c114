// SPDX-License-Identifier: GPL-3.0-or-later
// Paging through this run's saved pictures with the two browse buttons, shown on the board.
#include "platform/controls/picturebox.h"
#include "results/pictures/saveddivisions.h"

#include <QImage>
#include <algorithm>

namespace repartix {

bool SavedDivisions::BrowseNext(std::int16_t &BrowseIndex, PictureBox &Picture1) const
{
    return browse(+1, BrowseIndex, Picture1);
}

bool SavedDivisions::BrowsePrevious(std::int16_t &BrowseIndex, PictureBox &Picture1) const
{
    return browse(-1, BrowseIndex, Picture1);
}

bool SavedDivisions::browse(int step, std::int16_t &BrowseIndex, PictureBox &Picture1) const
{
    // Positions past what a 16-bit index can address are out of reach.
    const int count = int(std::min<qsizetype>(m_browseList.size(), LastNumber + 1));
    if (count == 0 || !m_saveFolder)
        return false;
    // The index may come from elsewhere: out of range on either side wraps.
    int index = BrowseIndex + step;
    if (index > count - 1)
        index = 0;
    if (index < 0)
        index = count - 1;
    BrowseIndex = static_cast<std::int16_t>(index);

    const QImage picture = m_saveFolder->readPicture(m_browseList.at(index), m_written.at(index));
    if (picture.isNull())
        return false;
    Picture1.setPicture(picture);
    return true;
}

const SavedDivisionFacts *SavedDivisions::factsAt(int index) const
{
    if (index < 0 || index >= m_facts.size())
        return nullptr;
    return &m_facts.at(index);
}

} // namespace repartix
