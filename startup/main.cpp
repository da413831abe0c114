// SPDX-License-Identifier: GPL-3.0-or-later
// Repartix: long division, written by hand on a squared board.
#include "startup/program.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    repartix::setUpApplication(application);

    // Every file the program reads lives beside the program itself.
    repartix::Program program(QCoreApplication::applicationDirPath());
    program.start();
    return application.exec();
}
