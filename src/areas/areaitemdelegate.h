#ifndef AREAITEMDELEGATE_H
#define AREAITEMDELEGATE_H

#include <QStyledItemDelegate>

// Paints the cells of the area tables: the state cell as a colour swatch, the preview cell as
// the area's picture; the label cell as usual. Works on the table and on its transposition.
class AreaItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit AreaItemDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

#endif // AREAITEMDELEGATE_H
