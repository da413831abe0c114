// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace repartix {

// True for a command line that asks for a class report: "--report OUT.pdf" (or "--report=OUT.pdf")
// before any lone "--".
bool isReportCommand(int argc, const char *const argv[]);

// "repartix --report OUT.pdf [--from DAY] [--to DAY] [--pupil NAME] [--summary] RECORD...", where
// RECORD is a record's path or NAME=path: reads the records as they stream, one line on standard
// error for each (what was read and skipped, or why it could not be), and writes the report as a
// new PDF in one step, without a window and without a display (on Qt's offscreen platform,
// whatever the environment asks for). Exit status 0 when written; 1 for a command line it cannot
// follow or a PDF it could not write (a file already of that name is never written over); 2 when
// the records hold no division to report.
int runReport(int argc, char *argv[]);

} // namespace repartix
