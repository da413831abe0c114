// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/exercise.h"

namespace repartix {

Exercise::Exercise()
{
    // The three digit tables are filled with NoDigit, which is not the zero that
    // value-initialisation gives the bool tables.
    for (auto *table : {&ExpectedDigit, &OptionalDigit, &OtherWayDigit}) {
        for (auto &row : *table)
            row.fill(NoDigit);
    }
}

} // namespace repartix
