// SPDX-License-Identifier: GPL-3.0-or-later
// Repartix: long division, written by hand on a squared board.
#include "startup/commandline.h"
#include "startup/program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // --help and --version answer without a window, and without a display to open one on.
    if (const std::optional<int> status = repartix::answerInformationalOption(argc, argv))
        return *status;
    QApplication application(argc, argv);
    repartix::setUpApplication(application, repartix::requestedLanguage(argc, argv));

    // Every file the program reads lives beside the program itself.
    repartix::Program program(QCoreApplication::applicationDirPath());
    program.start();
    return application.exec();
}
