// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/controls/accessiblegrid.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace repartix {

namespace {

// GridCell keeps a reference to its table, and its members defined out of line call into it, so
// the table class is declared ahead of the cell.
class GridTable;

// One cell: made when a client first asks for it, kept by Qt's cache of interfaces so that it
// keeps its identity (and its D-Bus path) until the table goes.
class GridCell : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    // The cell does not own the table. The table's destructor deletes every cell it registered, so
    // a cell is never left holding a table that is gone.
    GridCell(const GridTable &table, int row, int column)
        : m_table(table), m_row(row), m_column(column)
    { }

    bool isValid() const override;
    // A cell has no QObject: it exists only for assistive technology, and clients reach it only
    // through the table.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    // Cells are leaves: they have no children and no child at any point.
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString &) override { }
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    // Only the table-cell interface is given out; any other type returns null.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableCellInterface
            ? static_cast<QAccessibleTableCellInterface *>(this)
            : nullptr;
    }

    // Cells are never selected, have no header cells, and each one spans a single row and a single
    // column.
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_column; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override;

private:
    const GridTable &m_table;
    int m_row;
    int m_column;
};

class GridTable : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    GridTable(QWidget *widget, AccessibleGrid *grid)
        // A group of cells rather than a table: a screen reader reads a whole table row at every
        // step to another row (Orca's "speak full row", on by default), 18 cells where the
        // child wants one. The table interface stays, so the cells keep their rows and columns.
        : QAccessibleWidget(widget, QAccessible::Grouping), m_grid(grid)
    { }

    // Deleting each registered cell through Qt also removes it from Qt's cache, so no client is
    // left with a cell whose table is gone.
    ~GridTable() override
    {
        for (const QAccessible::Id id : std::as_const(m_cells))
            QAccessible::deleteAccessibleInterface(id);
    }

    AccessibleGrid *grid() const { return m_grid; }

    // m_grid is a QPointer, which becomes null when the AccessibleGrid is destroyed; the table
    // then reads as invalid, with no children and no cells.
    bool isValid() const override { return QAccessibleWidget::isValid() && m_grid; }

    // Children are the cells in row-major order: with 18 columns, index 40 is row 40 / 18 = 2,
    // column 40 % 18 = 4.
    int childCount() const override { return m_grid ? rowCount() * columnCount() : 0; }
    QAccessibleInterface *child(int index) const override
    {
        if (!m_grid || index < 0 || index >= childCount())
            return nullptr;
        return cellAt(index / columnCount(), index % columnCount());
    }
    // Only this table's cells have an index, computed from their row and column as the inverse of
    // child().
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child || child->parent() != this || child->role() != QAccessible::Cell)
            return -1;
        auto *cell = const_cast<QAccessibleInterface *>(child)->tableCellInterface();
        return cell ? cell->rowIndex() * columnCount() + cell->columnIndex() : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        if (!m_grid)
            return nullptr;
        // The point is mapped into the widget and scaled evenly: in a widget 360 pixels wide with
        // 18 columns, x 100 falls in column 100 * 18 / 360 = 5.
        const QPoint local = widget()->mapFromGlobal(QPoint(x, y));
        if (!widget()->rect().contains(local))
            return nullptr;
        return cellAt(local.y() * rowCount() / widget()->height(),
                      local.x() * columnCount() / widget()->width());
    }
    QAccessibleInterface *focusChild() const override
    {
        // The current cell counts as the focused child only while the widget has the keyboard
        // focus.
        if (!m_grid || !widget()->hasFocus())
            return nullptr;
        return cellAt(m_grid->currentRow(), m_grid->currentColumn());
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    // Cells are made lazily and cached by index, so asking twice returns the same object.
    // registerAccessibleInterface gives ownership to Qt's cache and returns the id that is kept
    // here.
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        if (!m_grid || row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
            return nullptr;
        const int index = row * columnCount() + column;
        // value() returns 0 for an index that is not in the hash, and that 0 is read as "no cell
        // yet".
        if (const QAccessible::Id id = m_cells.value(index))
            return QAccessible::accessibleInterface(id);
        auto *cell = new GridCell(*this, row, column);
        m_cells.insert(index, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface *> selectedCells() const override { return {}; }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return m_grid ? m_grid->columns() : 0; }
    int rowCount() const override { return m_grid ? m_grid->rows() : 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Model changes are ignored; changed cells are replaced through renewCell.
    void modelChange(QAccessibleTableModelChangeEvent *) override { }

    // The cell is made anew the next time it is asked for, with an identity of its own.
    void renewCell(int row, int column)
    {
        // take() drops the cached id, so the next cellAt makes a new cell with a new id. A cell
        // that was never asked for has nothing to delete.
        if (const QAccessible::Id id = m_cells.take(row * columnCount() + column))
            QAccessible::deleteAccessibleInterface(id);
    }

    // Each edge is multiplied before it is divided, so the cells tile the widget with no gaps: 100
    // pixels over 3 columns gives edges 0, 33, 66 and 100, with widths 33, 33 and 34.
    QRect cellRect(int row, int column) const
    {
        const QWidget *board = widget();
        const int left = column * board->width() / columnCount();
        const int top = row * board->height() / rowCount();
        const int right = (column + 1) * board->width() / columnCount();
        const int bottom = (row + 1) * board->height() / rowCount();
        return QRect(board->mapToGlobal(QPoint(left, top)), QSize(right - left, bottom - top));
    }

private:
    QPointer<AccessibleGrid> m_grid;
    // mutable because cellAt, which is a const override, fills the cache.
    mutable QHash<int, QAccessible::Id> m_cells; // by row * columns + column
};

bool GridCell::isValid() const
{
    // Bounds are checked against the current size, because setSize can shrink the grid after a
    // cell was made.
    return m_table.isValid() && m_row < m_table.rowCount() && m_column < m_table.columnCount();
}

QWindow *GridCell::window() const
{
    return m_table.window();
}

QAccessibleInterface *GridCell::parent() const
{
    // parent() must return a non-const pointer, while the cell holds a const reference to its
    // table.
    return const_cast<GridTable *>(&m_table);
}

QAccessibleInterface *GridCell::table() const
{
    return parent();
}

QString GridCell::text(QAccessible::Text t) const
{
    // The validity check also keeps the text callback inside the rows and columns the header
    // promises it.
    if (!isValid())
        return {};
    switch (t) {
    case QAccessible::Name:
        // The callback is called once for each field asked for, so a name and a description cost
        // two calls.
        return m_table.grid()->cellText(m_row, m_column).Name;
    case QAccessible::Description:
        return m_table.grid()->cellText(m_row, m_column).Description;
    default:
        return {};
    }
}

QRect GridCell::rect() const
{
    return isValid() ? m_table.cellRect(m_row, m_column) : QRect();
}

QAccessible::State GridCell::state() const
{
    QAccessible::State state;
    // An invalid cell reports an empty state: not focusable and not focused.
    if (!isValid())
        return state;
    const AccessibleGrid &grid = *m_table.grid();
    state.disabled = !grid.widget().isEnabled();
    state.focusable = true;
    // Only one cell is focused: the current one, and only while the widget has the focus.
    state.focused = grid.widget().hasFocus() && grid.currentRow() == m_row
        && grid.currentColumn() == m_column;
    return state;
}

// Qt's factories are plain functions, handed nothing but the object: a widget's grid is found
// among its children, where it lives (see the constructor), so no list of grids is kept.
QAccessibleInterface *gridFactory(const QString &, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    // Only direct children are searched, because the constructor makes the widget the grid's
    // QObject parent.
    auto *grid = object->findChild<AccessibleGrid *>(QString(), Qt::FindDirectChildrenOnly);
    return grid ? new GridTable(&grid->widget(), grid) : nullptr;
}

} // namespace

// The widget is the QObject parent, so it deletes the grid when it goes, and gridFactory finds the
// grid among its direct children.
AccessibleGrid::AccessibleGrid(QWidget &widget, int rows, int columns, CellTextOf cellText)
    : QObject(&widget)
    , m_widget(widget)
    , m_rows(rows)
    , m_columns(columns)
    , m_cellText(std::move(cellText))
{
    QAccessible::installFactory(gridFactory);
    // The event filter tells the grid when the widget gains or loses the keyboard focus.
    widget.installEventFilter(this);
}

void AccessibleGrid::setSize(int rows, int columns)
{
    // Only the counts change here; cached cells outside the new size read as invalid.
    m_rows = rows;
    m_columns = columns;
}

void AccessibleGrid::setCurrent(int row, int column)
{
    // The same cell again sends nothing, so a screen reader does not repeat it.
    if (row == m_currentRow && column == m_currentColumn)
        return;
    m_currentRow = row;
    m_currentColumn = column;
    // Without the focus, the cell is told later, when the event filter queues focusCurrent on
    // FocusIn.
    if (m_widget.hasFocus())
        focusCurrent();
}

void AccessibleGrid::cellChanged(int row, int column)
{
    // Qt returns the interface it keeps for the widget. The cast is null when that interface is
    // not a GridTable, and then no cell is renewed.
    if (auto *table = dynamic_cast<GridTable *>(QAccessible::queryAccessibleInterface(&m_widget)))
        table->renewCell(row, column);
    // renewCell has given the cell a new id, so focusCurrent's comparison with m_focusedCell lets
    // the focus event through.
    if (row == m_currentRow && column == m_currentColumn && m_widget.hasFocus())
        focusCurrent();
}

QAccessibleInterface *AccessibleGrid::cellInterface(int row, int column) const
{
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(&m_widget);
    QAccessibleTableInterface *cells = table ? table->tableInterface() : nullptr;
    // Going through the table interface returns the same cached cell objects that clients see.
    return cells ? cells->cellAt(row, column) : nullptr;
}

bool AccessibleGrid::eventFilter(QObject *, QEvent *event)
{
    // Qt tells of the widget's focus after this event; the cell's focus is told after that, so
    // that a screen reader ends up on the cell.
    if (event->type() == QEvent::FocusIn)
        QMetaObject::invokeMethod(this, &AccessibleGrid::focusCurrent, Qt::QueuedConnection);
    else if (event->type() == QEvent::FocusOut)
        m_focusedCell = 0;
    // Returning false lets the widget handle its own focus events as usual.
    return false;
}

void AccessibleGrid::focusCurrent()
{
    // When no assistive technology is active, this returns before any cell object is made.
    if (!QAccessible::isActive() || !m_widget.hasFocus())
        return;
    QAccessibleInterface *cell = cellInterface(m_currentRow, m_currentColumn);
    // Told once: the focus coming back to the widget more than once (a window in between) does
    // not repeat the cell.
    if (!cell || QAccessible::uniqueId(cell) == m_focusedCell)
        return;
    m_focusedCell = QAccessible::uniqueId(cell);
    QAccessibleEvent focus(cell, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

} // namespace repartix
