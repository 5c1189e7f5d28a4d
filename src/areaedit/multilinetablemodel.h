#ifndef MULTILINETABLEMODEL_H
#define MULTILINETABLEMODEL_H

#include <QAbstractTableModel>
#include <QLineF>
#include <QVector>

// The points of a typed chain of lines, X and Y per row. The last row is always the input row
// at the origin ("+"): a point typed into it becomes a new row. Points stay within the range
// and on angles of whole quarter degrees.
class MultiLineTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit MultiLineTableModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    int range() const { return m_range; }
    // Also empties the table.
    void setRange(int range);
    // The lines between consecutive typed points.
    QVector<QLineF> lines() const;
    QVector<QPointF> points() const { return m_points; }

public Q_SLOTS:
    void reset();

private:
    QPointF adjusted(const QPointF &point) const;

    QVector<QPointF> m_points;
    int m_range = 0;
    double m_angleStep = 0.25;
};

#endif // MULTILINETABLEMODEL_H
