// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/exercise.h"
#include "platform/imagecontrol.h"
#include "platform/picturebox.h"
#include "startup/form1load.h"
#include "tests/support/programfolder.h"
#include "ui/form1.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <vector>

namespace repartix::test {

// The real main window over a temporary program folder, loaded as at start-up and shown, with
// the cues recorded and the result dialog answered by the test.
struct MainWindow
{
    explicit MainWindow(ProgramFolder::Assets assets = ProgramFolder::WithAssets)
        : folder(assets), form(folder.path(), sounds)
    {
        form.showResult = [this](std::int16_t ErrorCount) {
            resultsShown.push_back(ErrorCount);
            commandsEnabledDuringResult = form.Command2->isEnabled();
        };
        Form1_Load(form);
        form.show();
        exposed = QTest::qWaitForWindowExposed(&form);
        sounds.played.clear();
    }

    // Centre of a board cell, in the board's pixels.
    static QPoint cellCentre(int row, int column) { return {column * 40 + 20, row * 40 + 20}; }

    void pick(int digit) { QTest::mouseClick(form.Image1[digit], Qt::LeftButton); }

    void press(int row, int column, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(form.Picture1, button, {}, cellCentre(row, column));
        QTest::mouseRelease(form.Picture1, button, {}, cellCentre(row, column));
    }

    void start(const QString &dividend, const QString &divisor)
    {
        form.Text1->setText(dividend);
        form.Text2->setText(divisor);
        QTest::mouseClick(form.Command2, Qt::LeftButton);
    }

    // Every expected cell, in row order: picks its digit and presses it.
    void solve()
    {
        std::vector<std::pair<int, int>> cells;
        for (int row = 1; row < TableSize; ++row)
            for (int column = 0; column < TableSize; ++column)
                if (form.exercise.ExpectedDigit[row][column] != NoDigit)
                    cells.emplace_back(row, column);
        for (auto [row, column] : cells) {
            pick(form.exercise.ExpectedDigit[row][column]);
            press(row, column);
        }
    }

    QImage boardCell(int row, int column) const
    {
        return form.Picture1->image().copy(column * 40, row * 40, 40, 40);
    }

    ProgramFolder folder;
    RecordingSounds sounds;
    Form1 form;
    std::vector<std::int16_t> resultsShown;
    bool commandsEnabledDuringResult = true;
    bool exposed = false;
};

} // namespace repartix::test
