#ifndef REPORTCELLDELEGATE_H
#define REPORTCELLDELEGATE_H

#include <QStyledItemDelegate>

// The cells of a report grid: a column's size hint from the model, widened to the cell's text
// as the view draws it (its font, its lines and the style's text margins), so that fitted
// columns and rows never cut a text.
class ReportCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

#endif // REPORTCELLDELEGATE_H
