// SPDX-License-Identifier: GPL-3.0-or-later
// Repartix: long division, written by hand on a squared board.
#include "platform/soundcues.h"
#include "startup/commandline.h"
#include "startup/form1load.h"
#include "startup/form3.h"
#include "ui/form1.h"
#include "ui/uiresources.h"

#include <QApplication>
#include <memory>

int main(int argc, char *argv[])
{
    if (const std::optional<int> status = repartix::answerInformationalOption(argc, argv))
        return *status;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("repartix"));
    QApplication::setApplicationDisplayName(QStringLiteral("Repartix"));
    QApplication::setWindowIcon(repartix::windowIcon());

    // Every file the program reads lives beside the program itself.
    const QString programFolder = QCoreApplication::applicationDirPath();

    std::unique_ptr<repartix::SystemSoundCues> sounds;
    std::unique_ptr<repartix::Form1> form1;
    auto *form3 = new repartix::Form3([&] {
        sounds = std::make_unique<repartix::SystemSoundCues>(programFolder
                                                             + QStringLiteral("/sonidos"));
        form1 = std::make_unique<repartix::Form1>(programFolder, *sounds);
        repartix::Form1_Load(*form1);
        form1->show();
    });
    form3->Form_Load();
    form3->show();
    return app.exec();
}
