#ifndef CONTROLSTABLEMODEL_H
#define CONTROLSTABLEMODEL_H

#include <QAbstractTableModel>
#include <QPair>
#include <QPointF>

class RegionObject;

// The point turned about center so that its QLineF angle seen from center drops by `angle`
// degrees; the distance to center stays.
QPointF rotatePoint(const QPointF &point, const QPointF &center, double angle);
// (R, Th) of a point of the region frame: Th counted from the sensor's X axis towards Y, in
// [0, 360), or in (-90, 270] when `signedAngle`.
QPair<double, double> polarFromPoint(const QPointF &point, bool signedAngle);
// The region-frame point at distance R in direction Th.
QPointF pointFromPolar(double radius, double theta);

// The vertices of one region as the plot shows them (flip, then rotation, then the sensor's
// X = -y, Y = x axes), Cartesian or polar, with an add row ("+") while the region has room.
class ControlsTableModel : public QAbstractTableModel
{
    Q_OBJECT
    Q_PROPERTY(double rotation READ rotation WRITE setRotation NOTIFY rotationChanged)
    Q_PROPERTY(bool flipped READ isFlipped WRITE setFlipped NOTIFY flippedChanged)
    Q_PROPERTY(CoordinateType coordinateType READ coordinateType WRITE setCoordinateType NOTIFY
                   coordinateTypeChanged)
    Q_PROPERTY(double minSensorRange READ minSensorRange WRITE setMinSensorRange NOTIFY
                   minSensorRangeChanged)
public:
    enum CoordinateType { CartesianCoordinate = 0, PolarCoordinate = 1 };
    Q_ENUM(CoordinateType)
    enum Column { LabelColumn = 0, FirstColumn = 1, SecondColumn = 2, ColumnCount = 3 };

    explicit ControlsTableModel(QObject *parent = nullptr);

    double rotation() const { return m_rotation; }
    bool isFlipped() const { return m_flipped; }
    CoordinateType coordinateType() const { return m_coordinateType; }
    double minSensorRange() const { return m_minSensorRange; }
    RegionObject *region() const { return m_region; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    // A vertex given as the table shows it, (X, Y) or (R, Th) by the coordinate type.
    void addDisplayPoint(const QPointF &point);
    // Adds the vertices of a text of "a,b" lines (comma, semicolon or tab); false once a
    // field was not a number (it counts as 0 and the rest is still read).
    bool pasteText(const QString &text);
    // The region's vertices replaced by those of such a text, as one change of the region.
    bool replaceWithText(const QString &text);

    // Region frame to displayed coordinates of the given type, and back.
    QPointF toDisplay(const QPointF &regionPoint, CoordinateType type) const;
    QPointF fromDisplay(const QPointF &displayPoint, CoordinateType type) const;

private:
    // The region points of such a text's lines, those inside the minimum range left out.
    QVector<QPointF> pastedPoints(const QString &text, bool *allRead) const;
    void pastePoints(const QVector<QPointF> &points, bool replace);

public Q_SLOTS:
    void setRotation(double value);
    void setFlipped(bool state);
    void setCoordinateType(ControlsTableModel::CoordinateType value);
    void setMinSensorRange(double value);
    void setRegion(RegionObject *region);

Q_SIGNALS:
    void rotationChanged(double rotation);
    void flippedChanged(bool flipped);
    void coordinateTypeChanged(ControlsTableModel::CoordinateType coordinateType);
    void minSensorRangeChanged(double minSensorRange);

private:
    int vertexRows() const;
    bool hasAddRow() const;
    void announceAllCells();
    void regionWasChanged();
    void regionWasDestroyed();
    void addRegionPoint(const QPointF &point);

    CoordinateType m_coordinateType = CartesianCoordinate;
    RegionObject *m_region = nullptr;
    bool m_updating = false;
    double m_rotation = 0.0;
    bool m_flipped = false;
    double m_minSensorRange = 0.0;
};

#endif // CONTROLSTABLEMODEL_H
