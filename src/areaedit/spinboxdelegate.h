#ifndef SPINBOXDELEGATE_H
#define SPINBOXDELEGATE_H

#include "controlstablemodel.h"

#include <QStyledItemDelegate>

// The numeric cell editor of a vertex table: Cartesian cells within plus or minus the region's
// maximum range, R in whole millimetres up to it, Th within plus or minus 359.9999 degrees.
class SpinBoxDelegate : public QStyledItemDelegate
{
    Q_OBJECT
    Q_PROPERTY(double minRange READ minRange WRITE setMinRange NOTIFY minRangeChanged)
    Q_PROPERTY(double maxRange READ maxRange WRITE setMaxRange NOTIFY maxRangeChanged)
    Q_PROPERTY(ControlsTableModel::CoordinateType coordinateType READ coordinateType WRITE
                   setCoordinateType NOTIFY coordinateTypeChanged)
public:
    explicit SpinBoxDelegate(QObject *parent = nullptr);

    // The region's range, which bounds the cells.
    double minRange() const { return m_minimum; }
    double maxRange() const { return m_maximum; }
    ControlsTableModel::CoordinateType coordinateType() const { return m_coordinateType; }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model,
                      const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

public Q_SLOTS:
    void setMinRange(double minimum);
    void setMaxRange(double maximum);
    void setCoordinateType(ControlsTableModel::CoordinateType coordinateType);

Q_SIGNALS:
    void minRangeChanged(double minimum);
    void maxRangeChanged(double maximum);
    void coordinateTypeChanged(ControlsTableModel::CoordinateType coordinateType);

private:
    double m_minimum = 0.0;
    double m_maximum = 100.0;
    ControlsTableModel::CoordinateType m_coordinateType = ControlsTableModel::CartesianCoordinate;
};

#endif // SPINBOXDELEGATE_H
