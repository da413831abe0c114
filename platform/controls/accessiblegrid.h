// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QAccessibleInterface;
class QWidget;

namespace repartix {

// A widget that draws a grid of cells, shown to assistive technology (a screen reader over
// AT-SPI) as a group of cells with a table's interface: each cell a child with a name (what it
// holds) and a description (where it is), the current cell the focused child while the widget has
// the keyboard focus. The widget's own accessible name and description become the group's. Rows and
// columns split the widget evenly. Made once per widget, which owns it, before anything asks for
// the widget's accessible interface (Qt keeps the first one it made).
class AccessibleGrid : public QObject
{
    Q_OBJECT

public:
    struct CellText
    {
        QString Name; // "3 correcta"
        QString Description; // "fila 2, columna 11"
    };
    // Asked only for 0 <= row < rows(), 0 <= column < columns().
    using CellTextOf = std::function<CellText(int row, int column)>;

    AccessibleGrid(QWidget &widget, int rows, int columns, CellTextOf cellText);

    // The grid once its size is known (a board ruled for its pictures).
    void setSize(int rows, int columns);

    int rows() const { return m_rows; }
    int columns() const { return m_columns; }
    int currentRow() const { return m_currentRow; }
    int currentColumn() const { return m_currentColumn; }
    QWidget &widget() const { return m_widget; }
    CellText cellText(int row, int column) const { return m_cellText(row, column); }

    // The current cell: one focus event for it when it is another cell and the widget has the
    // focus, so that a screen reader speaks it.
    void setCurrent(int row, int column);
    // What a cell holds has changed. The cell becomes a new object for assistive technology,
    // since screen readers say nothing of a table cell's new name, nor of a focus that stays on
    // the same object; the current cell, while the widget has the focus, is focused anew: one
    // focus event, and the screen reader speaks the cell with what it now holds.
    void cellChanged(int row, int column);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void focusCurrent();
    QAccessibleInterface *cellInterface(int row, int column) const;

    QWidget &m_widget;
    int m_rows;
    int m_columns;
    CellTextOf m_cellText;
    int m_currentRow = 0;
    int m_currentColumn = 0;
    unsigned m_focusedCell = 0; // the QAccessible::Id of the cell last told focused, 0 for none
};

} // namespace repartix
