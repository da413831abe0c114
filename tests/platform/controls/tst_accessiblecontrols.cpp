// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology reads of a grid widget and of image controls: a table of named
// cells with the current cell focused, and a palette of choices that says which one is checked.
#include "platform/controls/accessiblegrid.h"
#include "platform/controls/imagecontrol.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

using namespace repartix;

namespace {

AccessibleGrid::CellText sayWhere(int row, int column)
{
    return {QStringLiteral("r%1c%2").arg(row).arg(column),
            QStringLiteral("at %1,%2").arg(row).arg(column)};
}

// A grid of 3 rows by 4 columns, 20 pixels a cell, whose cells say where they are unless told.
struct GridWindow
{
    explicit GridWindow(AccessibleGrid::CellTextOf cellText = sayWhere)
    {
        window.resize(200, 100);
        board = new QWidget(&window);
        board->setGeometry(10, 10, 80, 60);
        board->setFocusPolicy(Qt::StrongFocus);
        other = new QWidget(&window);
        other->setGeometry(100, 10, 20, 20);
        other->setFocusPolicy(Qt::StrongFocus);
        grid = new AccessibleGrid(*board, 3, 4, std::move(cellText));
    }

    QAccessibleInterface *table() const { return QAccessible::queryAccessibleInterface(board); }

    QWidget window;
    QWidget *board = nullptr;
    QWidget *other = nullptr;
    AccessibleGrid *grid = nullptr;
};

// The names of the children that say they are focused.
QStringList focusedChildren(QAccessibleInterface *table)
{
    QStringList names;
    for (int i = 0; i < table->childCount(); ++i)
        if (table->child(i)->state().focused)
            names << table->child(i)->text(QAccessible::Name);
    return names;
}

} // namespace

class TestAccessibleControls : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty()); }
    void gridIsAGroupOfNamedCells();
    void cellUnderAPoint_data();
    void cellUnderAPoint();
    void currentCellIsTheFocusedChild();
    void changedCellIsANewObject();
    void paletteChoiceSaysWhetherItIsChecked();
};

void TestAccessibleControls::gridIsAGroupOfNamedCells()
{
    GridWindow grid;
    QAccessibleInterface *table = grid.table();
    QVERIFY(table);
    // A group of cells with a table's interface: no "speak full row" in a screen reader.
    QCOMPARE(table->role(), QAccessible::Grouping);
    QAccessibleTableInterface *cells = table->tableInterface();
    QVERIFY(cells);
    QCOMPARE(cells->rowCount(), 3);
    QCOMPARE(cells->columnCount(), 4);
    // Row by row, every cell a child, and each child knows its place.
    QCOMPARE(table->childCount(), 12);
    for (int index = 0; index < 12; ++index) {
        QAccessibleInterface *cell = table->child(index);
        QVERIFY(cell);
        const int row = index / 4;
        const int column = index % 4;
        QCOMPARE(cell->role(), QAccessible::Cell);
        QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("r%1c%2").arg(row).arg(column));
        QCOMPARE(cell->text(QAccessible::Description),
                 QStringLiteral("at %1,%2").arg(row).arg(column));
        QCOMPARE(cell->tableCellInterface()->rowIndex(), row);
        QCOMPARE(cell->tableCellInterface()->columnIndex(), column);
        QCOMPARE(cell->parent(), table);
        QCOMPARE(table->indexOfChild(cell), index);
        // The same cell every time it is asked for: a client's path to it stays valid.
        QCOMPARE(cells->cellAt(row, column), cell);
    }
    QVERIFY(!table->child(12));
    QVERIFY(!cells->cellAt(3, 0));
    QVERIFY(!cells->cellAt(0, -1));
    // The widget's children (pictures lying on the board) are no part of the table.
    auto *picture = new QWidget(grid.board);
    picture->show();
    QCOMPARE(table->childCount(), 12);
}

void TestAccessibleControls::cellUnderAPoint_data()
{
    QTest::addColumn<QPoint>("point"); // in the board's pixels
    QTest::addColumn<QString>("cell");

    QTest::newRow("the top-left corner is the first cell") << QPoint(0, 0) << "r0c0";
    QTest::newRow("the last pixel of the first cell") << QPoint(19, 19) << "r0c0";
    QTest::newRow("the first pixel of the next column") << QPoint(20, 19) << "r0c1";
    QTest::newRow("the bottom-right corner is the last cell") << QPoint(79, 59) << "r2c3";
    QTest::newRow("outside the board is no cell") << QPoint(80, 30) << "";
}

void TestAccessibleControls::cellUnderAPoint()
{
    QFETCH(QPoint, point);
    QFETCH(QString, cell);

    GridWindow grid;
    grid.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid.window));
    QAccessibleInterface *found = grid.table()->childAt(grid.board->mapToGlobal(point).x(),
                                                        grid.board->mapToGlobal(point).y());
    QCOMPARE(found ? found->text(QAccessible::Name) : QString(), cell);
    if (found) // and the cell says it is where it was found
        QVERIFY(found->rect().contains(grid.board->mapToGlobal(point)));
}

void TestAccessibleControls::currentCellIsTheFocusedChild()
{
    GridWindow grid;
    grid.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&grid.window));
    QAccessibleInterface *table = grid.table();

    // Without the keyboard focus no cell is focused.
    grid.other->setFocus();
    QTRY_VERIFY(grid.other->hasFocus());
    grid.grid->setCurrent(1, 2);
    QCOMPARE(focusedChildren(table), QStringList());
    QVERIFY(!table->focusChild());

    grid.board->setFocus();
    QTRY_VERIFY(grid.board->hasFocus());
    QCOMPARE(focusedChildren(table), QStringList {"r1c2"});
    QCOMPARE(table->focusChild()->text(QAccessible::Name), QStringLiteral("r1c2"));

    grid.grid->setCurrent(2, 3);
    QCOMPARE(focusedChildren(table), QStringList {"r2c3"});
    QCOMPARE(table->focusChild(), table->tableInterface()->cellAt(2, 3));
}

void TestAccessibleControls::changedCellIsANewObject()
{
    QString held = QStringLiteral("empty");
    GridWindow grid([&held](int row, int column) {
        return AccessibleGrid::CellText {row == 1 && column == 2 ? held : QStringLiteral("other"),
                                         {}};
    });
    QAccessibleTableInterface *cells = grid.table()->tableInterface();
    QAccessibleInterface *before = cells->cellAt(1, 2);
    const QAccessible::Id beforeId = QAccessible::uniqueId(before);
    QAccessibleInterface *neighbour = cells->cellAt(1, 3);

    held = QStringLiteral("3 right");
    grid.grid->cellChanged(1, 2);
    QAccessibleInterface *after = cells->cellAt(1, 2);
    QVERIFY(after);
    QCOMPARE(after->text(QAccessible::Name), QStringLiteral("3 right"));
    // A screen reader that held the old object finds it gone; the neighbour stays itself.
    QVERIFY(QAccessible::uniqueId(after) != beforeId);
    QVERIFY(!QAccessible::accessibleInterface(beforeId));
    QCOMPARE(cells->cellAt(1, 3), neighbour);
    QCOMPARE(grid.table()->child(1 * 4 + 2), after);
}

void TestAccessibleControls::paletteChoiceSaysWhetherItIsChecked()
{
    QWidget window;
    auto *choice = new ImageControl(&window);
    choice->setClickable(true);
    choice->setAccessibleName(QStringLiteral("7"));
    auto *picture = new ImageControl(&window);

    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(choice);
    QVERIFY(face);
    // Clickable, it is a button; given a state, one of a set of choices.
    QCOMPARE(face->role(), QAccessible::Button);
    choice->setChecked(false);
    QCOMPARE(face->role(), QAccessible::RadioButton);
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("7"));
    QVERIFY(face->state().checkable);
    QVERIFY(!face->state().checked);
    choice->setChecked(true);
    QVERIFY(face->state().checked);
    choice->setChecked(false);
    QVERIFY(!face->state().checked);

    // Pressed through assistive technology, it does what a click does.
    QSignalSpy clicked(choice, &ImageControl::clicked);
    QVERIFY(face->actionInterface());
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(clicked.count(), 1);

    // A picture that takes no clicks is only a picture.
    QCOMPARE(QAccessible::queryAccessibleInterface(picture)->role(), QAccessible::Graphic);
}

QTEST_MAIN(TestAccessibleControls)
#include "tst_accessiblecontrols.moc"
