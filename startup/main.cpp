// SPDX-License-Identifier: GPL-3.0-or-later
// Repartix: long division, written by hand on a squared board.
#include "core/pupils.h"
#include "results/writer/divisionsaver.h"
#include "startup/commandline.h"
#include "startup/program.h"
#include "startup/reportcommand.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    // --help and --version answer without a window, and without a display to open one on.
    if (const std::optional<int> status = repartix::answerInformationalOption(argc, argv))
        return *status;
    // A class report is written without a window, display or not.
    if (repartix::isReportCommand(argc, argv))
        return repartix::runReport(argc, argv);
    QApplication application(argc, argv);
    // Every file the program reads lives beside the program itself.
    repartix::Program program(
        repartix::setUpApplication(application, repartix::requestedLanguage(argc, argv)), nullptr,
        repartix::requestedMethod(argc, argv));
    program.setChoosing(!repartix::plainRandomProblems(argc, argv));
    if (const std::optional<std::string> pupil = repartix::requestedPupil(argc, argv)) {
        // A name that cannot be one runs as without "--pupil", and says so.
        if (const std::optional<std::string> name = repartix::PupilName(*pupil))
            program.setPupil(QString::fromStdString(*name));
        else
            std::fprintf(stderr, "repartix: --pupil takes a name of 1 to %zu bytes; none is used\n",
                         repartix::MaxPupilNameBytes);
    }
    program.start();
    const int status = application.exec();
    // The window is gone; the process stays until what it was writing is written. A disk that
    // does not answer by the limit holds the writer in a system call: what is not written is on
    // standard error by then, and the process ends without waiting for it, before the application
    // object goes, which the writer's drawing needs.
    if (!program.finishWriting(repartix::DivisionSaver::ClosingLimit))
        std::_Exit(EXIT_FAILURE);
    return status;
}
