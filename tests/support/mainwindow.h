// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/exercise.h"
#include "platform/controls/imagecontrol.h"
#include "platform/controls/picturebox.h"
#include "startup/program.h"
#include "tests/support/datahome.h"
#include "tests/support/programfolder.h"
#include "ui/form1.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace repartix::test {

// The real program over a temporary program folder, started as main() starts it: the title
// window, a click on it, the main window loaded and shown. The cues are recorded and the result
// window is answered by the test. Controls are found by their names in the window design.
struct MainWindow
{
    // prepare runs on the program folder before the program starts. The user's data folder is a
    // temporary one, the window's own unless a test shares one between windows (runs). The texts
    // come from the language set named, Spain's Spanish unless another is.
    explicit MainWindow(ProgramFolder::Assets assets = ProgramFolder::WithAssets,
                        const std::function<void(ProgramFolder &)> &prepare = {},
                        std::shared_ptr<TemporaryDataHome> home = {},
                        const QString &languageCode = QLatin1String(DefaultLanguage))
        : dataHome(home ? std::move(home) : std::make_shared<TemporaryDataHome>())
        , folder(assets)
        , sounds(*new RecordingSounds)
        , program(LanguageSet(prepareFolder(folder, prepare), languageCode),
                  std::unique_ptr<SoundCues>(&sounds))
        , form(openMainWindow(program))
    {
        form.setResultPresenter([this](std::int16_t ErrorCount, std::function<void()> closed) {
            resultsShown.push_back(ErrorCount);
            commandsEnabledDuringResult = command2()->isEnabled();
            closed();
        });
        exposed = QTest::qWaitForWindowExposed(&form);
        sounds.played.clear();
    }

    template<typename Control> Control *control(const QString &name) const
    {
        return form.findChild<Control *>(name);
    }
    QPushButton *command1(int index) const
    {
        return control<QPushButton>(QStringLiteral("Command1_%1").arg(index));
    }
    QPushButton *command2() const { return control<QPushButton>(QStringLiteral("Command2")); }
    QLineEdit *text1() const { return control<QLineEdit>(QStringLiteral("Text1")); }
    QLineEdit *text2() const { return control<QLineEdit>(QStringLiteral("Text2")); }
    PictureBox *board() const { return control<PictureBox>(QStringLiteral("Picture1")); }
    ImageControl *pointer() const { return control<ImageControl>(QStringLiteral("Image2")); }
    ImageControl *palette(int digit) const
    {
        return control<ImageControl>(QStringLiteral("Image1_%1").arg(digit));
    }
    const Exercise &exercise() const { return form.exercise(); }

    // Centre of a board cell, in the board's pixels.
    static QPoint cellCentre(int row, int column) { return {column * 40 + 20, row * 40 + 20}; }

    void pick(int digit) const { QTest::mouseClick(palette(digit), Qt::LeftButton); }

    void press(int row, int column, Qt::MouseButton button = Qt::LeftButton) const
    {
        QTest::mousePress(board(), button, {}, cellCentre(row, column));
        QTest::mouseRelease(board(), button, {}, cellCentre(row, column));
    }

    void start(const QString &dividend, const QString &divisor) const
    {
        text1()->setText(dividend);
        text2()->setText(divisor);
        QTest::mouseClick(command2(), Qt::LeftButton);
    }

    // The division as its method writes it: the cell the method writes next, its digit picked
    // and pressed, until none is left (at a quotient 0 the school's way, as help leads).
    void solve() const
    {
        for (int left = TableSize * TableSize; left > 0 && form.inDivision(); --left) {
            const DivisionGuide &guide = form.divisionGuide();
            const std::optional<BoardCell> next = guide.nextCell(exercise().CellFilled);
            if (!next)
                break;
            pick(guide.expected(next->Row, next->Column));
            press(next->Row, next->Column);
        }
    }

    // Every expected cell, from the bottom row up: picks its digit and presses it. At a quotient
    // 0 the row written again below comes first, so the division takes the way the board holds
    // (the design's).
    void solveBottomUp() const
    {
        std::vector<std::pair<int, int>> cells;
        for (int row = TableSize - 1; row >= 1; --row)
            for (int column = 0; column < TableSize; ++column)
                if (exercise().ExpectedDigit[row][column] != NoDigit)
                    cells.emplace_back(row, column);
        for (auto [row, column] : cells) {
            pick(exercise().ExpectedDigit[row][column]);
            press(row, column);
        }
    }

    // Once every finished division's picture, record line and notebook entry have been handed
    // over by the writer (the notebook writes itself after that).
    [[nodiscard]] bool waitUntilSaved(int timeoutMs = 10000) const
    {
        return QTest::qWaitFor([this] { return form.divisionsBeingSaved() == 0; }, timeoutMs);
    }

    QImage boardCell(int row, int column) const
    {
        return board()->image().copy(column * 40, row * 40, 40, 40);
    }

    std::shared_ptr<TemporaryDataHome> dataHome;
    ProgramFolder folder;
    RecordingSounds &sounds; // owned by the program
    Program program;
    Form1 &form;
    std::vector<std::int16_t> resultsShown;
    bool commandsEnabledDuringResult = true;
    bool exposed = false;

private:
    static QString prepareFolder(ProgramFolder &folder,
                                 const std::function<void(ProgramFolder &)> &prepare)
    {
        if (prepare)
            prepare(folder);
        return folder.path();
    }

    static Form1 &openMainWindow(Program &program)
    {
        program.start();
        QTest::mouseClick(program.titleWindow(), Qt::LeftButton);
        return *program.mainWindow();
    }
};

} // namespace repartix::test
