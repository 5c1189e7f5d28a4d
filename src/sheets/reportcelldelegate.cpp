#include "reportcelldelegate.h"

#include <QApplication>
#include <QStyle>

QSize ReportCellDelegate::sizeHint(const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    // The model measures in a font of its own and leaves out the margins the style draws
    // around a text.
    const QSize hint = index.data(Qt::SizeHintRole).toSize();
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    // Measured unwrapped: the width a cell needs is that of its longest line.
    cell.rect = QRect();
    const QWidget *view = option.widget;
    const QStyle *style = view ? view->style() : QApplication::style();
    const QSize drawn = style->sizeFromContents(QStyle::CT_ItemViewItem, &cell, QSize(), view);
    return hint.isValid() ? hint.expandedTo(drawn) : drawn;
}
