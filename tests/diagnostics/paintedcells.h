#ifndef PAINTEDCELLS_H
#define PAINTEDCELLS_H

#include <QModelIndex>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QVariant>
#include <QVector>

// A view's delegate that notes every cell it paints, with the value the cell showed, and
// paints it as Delegate does.
template<typename Delegate> class PaintedCells : public Delegate
{
public:
    struct Cell
    {
        int row;
        int column;
        QVariant value;
    };

    using Delegate::Delegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        cells.append({ index.row(), index.column(), index.data() });
        Delegate::paint(painter, option, index);
    }

    // (row, column) of the cells painted, in order.
    QVector<QPair<int, int>> places() const
    {
        QVector<QPair<int, int>> found;
        for (const Cell &cell : cells)
            found.append({ cell.row, cell.column });
        return found;
    }

    mutable QVector<Cell> cells;
};

#endif // PAINTEDCELLS_H
