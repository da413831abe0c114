// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/exercise.h"

namespace repartix {

Exercise::Exercise()
{
    for (auto &row : ExpectedDigit)
        row.fill(NoDigit);
}

} // namespace repartix
