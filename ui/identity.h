// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The maker's contact addresses, shown in the main window's caption and on the title picture.
namespace repartix {
inline constexpr char FirstContactAddress[] = "repartix@example.org";
inline constexpr char SecondContactAddress[] = "familias@example.org";
} // namespace repartix
