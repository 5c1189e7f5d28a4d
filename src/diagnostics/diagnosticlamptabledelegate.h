#ifndef DIAGNOSTICLAMPTABLEDELEGATE_H
#define DIAGNOSTICLAMPTABLEDELEGATE_H

#include <QColor>
#include <QPixmap>
#include <QStyledItemDelegate>

// Paints the lamp table's Status column as an on or off lamp and its Graph column as the
// row's recent samples; the name column is painted as usual.
class DiagnosticLampTableDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit DiagnosticLampTableDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

    int historyLength() const { return m_historyLength; }
    void setHistoryLength(int length) { m_historyLength = length; }
    const QPixmap &onImage() const { return m_onImage; }
    const QPixmap &offImage() const { return m_offImage; }

private:
    void paintLamp(QPainter *painter, const QRect &cell, const QString &text) const;
    void paintHistory(QPainter *painter, const QRect &cell, const QList<qint64> &samples) const;

    QPixmap m_offImage;
    QPixmap m_onImage;
    QColor m_lineColor = Qt::darkBlue;
    QColor m_baseLineColor = Qt::red;
    int m_historyLength = 0;
};

#endif // DIAGNOSTICLAMPTABLEDELEGATE_H
