// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/classreport.h"
#include "core/problemchooser.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <string>

namespace repartix {

// The most of the record read for choosing problems: some 600,000 divisions. The rest of a
// longer file is not read, with one line on standard error.
inline constexpr std::int64_t MaxRecordBytesRead = 64LL * 1024 * 1024;

// A chooser of the pupil's next problems from every division of theirs in "registro.csv" in the
// folder, read once, a piece at a time, on whatever thread calls it. A missing record gives one
// with no divisions; a pipe, device or folder in its place is answered as any file the program
// reads (openReadableFile); lines that do not read are passed over, with one line on standard
// error for them all.
ProblemChooser ReadPupilHistory(const QString &recordFolder, const std::string &pupil);

// The pupil's last weeks (PupilWeeks up to today) from "registro.csv" in the folder, read once, a
// piece at a time, on whatever thread calls it: for the notebook's chart. The record is written
// in the order of its days, so a record longer than tailBytes is read by its header line and its
// last tailBytes only, from the first whole line in them. goOn is asked before each piece; false
// stops the reading there. A missing record, or one that cannot be read, gives weeks without a
// division; a pipe, device or folder in its place is answered as openReadableFile does.
PupilWeeks ReadPupilWeeks(const QString &recordFolder, const std::string &pupil, CivilDate today,
                          const std::function<bool()> &goOn = {},
                          std::int64_t tailBytes = MaxRecordBytesRead);

} // namespace repartix
