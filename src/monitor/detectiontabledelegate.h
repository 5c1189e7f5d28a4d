#ifndef DETECTIONTABLEDELEGATE_H
#define DETECTIONTABLEDELEGATE_H

#include <QPixmap>
#include <QStyledItemDelegate>

// Paints the detection table's status cells as a red (active) or green (inactive) lamp.
class DetectionTableDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit DetectionTableDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

    const QPixmap &activePicture() const { return m_offPicture; }
    const QPixmap &inactivePicture() const { return m_onPicture; }

private:
    QPixmap m_offPicture;
    QPixmap m_onPicture;
};

#endif // DETECTIONTABLEDELEGATE_H
