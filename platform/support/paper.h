// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

namespace repartix::paper {

// The printed pages (the notebook, the class report) are drawn at this resolution.
inline constexpr int Dpi = 300;

inline double mm(double millimetres)
{
    return millimetres * Dpi / 25.4;
}

// The pages' one typeface, at a size in points.
inline QFont font(double points, bool bold = false)
{
    QFont f(QStringLiteral("Arial"), -1, bold ? QFont::Bold : QFont::Normal);
    f.setPointSizeF(points);
    return f;
}

} // namespace repartix::paper
