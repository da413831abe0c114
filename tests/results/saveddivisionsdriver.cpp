// SPDX-License-Identifier: GPL-3.0-or-later
// One running copy's saved divisions, driven by lines on standard input, so that tests can run
// several copies as real processes against one program folder. Each command answers one line:
//   start <programFolder>  -> "folder <path>"      the start-up listing, locking and emptying
//   save <k>               -> "saved <SavedCount>"  saves numberedPicture(k)
//   next | previous        -> "shown <BrowseIndex> <k>" (k 0: the board kept what it showed)
//   list                   -> "list <names...>"     the browse list
//   saveloop <side>        -> "saved <SavedCount>" per save of a side x side picture, forever
//   quit
#include "platform/controls/picturebox.h"
#include "results/pictures/saveddivisions.h"
#include "tests/results/numberedpicture.h"

#include <QApplication>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

using namespace repartix;
using namespace repartix::test;

namespace {

void answer(const QString &line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    constexpr QSize BoardPixels(20, 10);
    PictureBox board;
    board.setWidth(BoardPixels.width() * 15);
    board.setHeight(BoardPixels.height() * 15);
    QImage blank(BoardPixels, QImage::Format_RGB32);
    blank.fill(Qt::white);

    std::unique_ptr<SavedDivisions> saved;
    std::int16_t SavedCount = 0;
    std::int16_t BrowseIndex = 0;

    std::string input;
    while (std::getline(std::cin, input)) {
        const QStringList words = QString::fromStdString(input).split(QLatin1Char(' '));
        const QString command = words.value(0);
        const QString argument = words.mid(1).join(QLatin1Char(' '));
        if (command == QLatin1String("start")) {
            saved = std::make_unique<SavedDivisions>(savedDivisionsFolder(argument));
            saved->listFolder();
            saved->emptyFolder();
            answer(QStringLiteral("folder ") + saved->folder());
        } else if (!saved) {
            answer(QStringLiteral("error not started"));
        } else if (command == QLatin1String("save")) {
            saved->SaveBoardPicture(numberedPicture(argument.toInt(), BoardPixels), SavedCount);
            answer(QStringLiteral("saved %1").arg(SavedCount));
        } else if (command == QLatin1String("next") || command == QLatin1String("previous")) {
            board.setPicture(blank);
            if (command == QLatin1String("next"))
                saved->BrowseNext(BrowseIndex, board);
            else
                saved->BrowsePrevious(BrowseIndex, board);
            answer(QStringLiteral("shown %1 %2").arg(BrowseIndex).arg(numberOf(board.image())));
        } else if (command == QLatin1String("list")) {
            answer((QStringList {QStringLiteral("list")} + saved->browseList())
                       .join(QLatin1Char(' ')));
        } else if (command == QLatin1String("saveloop")) {
            const int side = argument.toInt();
            for (;;) {
                saved->SaveBoardPicture(numberedPicture(SavedCount + 1, QSize(side, side)),
                                        SavedCount);
                answer(QStringLiteral("saved %1").arg(SavedCount));
            }
        } else if (command == QLatin1String("quit")) {
            return 0;
        } else {
            answer(QStringLiteral("error unknown command"));
        }
    }
    return 0;
}
