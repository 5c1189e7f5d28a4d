#ifndef IOTABLEDELEGATE_H
#define IOTABLEDELEGATE_H

#include <QColor>
#include <QHash>
#include <QImage>
#include <QStyledItemDelegate>

// Paints the picture cells of the input/output table: the wire colour, the state lamp and the
// status graph of the last states; the text cells are painted as usual.
class IOTableDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit IOTableDelegate(QObject *parent = nullptr);

    void setHistoryLength(int length) { m_historyLength = qMax(1, length); }
    int historyLength() const { return m_historyLength; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    void paintGraph(QPainter *painter, const QRect &cell, const QVariant &value) const;
    const QImage &colourPicture(const QString &key) const;

    // Decoded once per key: a table repaints on every record.
    mutable QHash<QString, QImage> m_colourPictures;
    QImage m_offPicture;
    QImage m_onPicture;
    int m_historyLength = 100;
    QColor m_graphColor = Qt::darkBlue;
};

#endif // IOTABLEDELEGATE_H
