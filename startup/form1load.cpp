// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/form1load.h"

#include "core/windowplacement.h"
#include "platform/imagecontrol.h"
#include "platform/picturebox.h"
#include "platform/twips.h"
#include "startup/loadassets.h"
#include "ui/form1.h"

namespace repartix {

namespace {
// The main window sits this much above the centre of the screen.
constexpr int MainWindowRaise = 200;
} // namespace

void Form1_Load(Form1 &form)
{
    // Both sizes are in twips, so PlaceWindow works in a single unit and its result goes straight
    // to moveTwips.
    const QSize screen = screenSizeTwips(form);
    const QSize outer = outerSizeTwips(form);
    const WindowPosition place = PlaceWindow(screen.width(), screen.height(), outer.width(),
                                             outer.height(), MainWindowRaise);
    moveTwips(form, place.Left, place.Top);

    // Seeded from the clock, so each run gets different problems from randomSource.
    form.randomSource.seedFromClock();
    LoadAssets(form);
    form.exercise.DividendExtraDigits = 4;
    form.exercise.DivisorDigits = 1;
    form.board().ClearBoard();
    form.Image2->setPicture(form.Image1[0]->picture());
    form.Image5->setPicture(form.Image4[0]);
    form.exercise.CellsToFill = 0;
    form.Picture1->setEnabled(false);
    form.Image2->hide();
    form.savedDivisions.listFolder();
    // The folder is listed first and only then emptied; the order of these two calls is kept.
    form.savedDivisions.emptyFolder();
}

} // namespace repartix
