#ifndef AREATEACHINGFORM_H
#define AREATEACHINGFORM_H

#include "qgraphicsmovableitemdelegate.h"
#include "qgraphicsselectablepathitem.h"

#include <QPointer>
#include <QSharedPointer>
#include <QVector>
#include <QWidget>

class ControlsTable;
class MeasurementResponse;
class PlotAreaForm;
class QCheckBox;
class QGraphicsMovableItem;
class QLabel;
class QSpinBox;
class QTabWidget;
class QToolButton;
class RegionDrawingTools;
class RegionObject;
class RegionObjectUndoRedo;

// Teaching from live scans: while a run is in progress every scan becomes one point per step,
// pulled in by the offset, kept within the range limits and merged with the run's earlier
// scans by keeping the shortest distance per step. The run's polygon shows on the canvas and
// is handed over when the run stops. A limit region, drawn with the canvas tools and vertex
// handles while the form is active, caps what a run may teach; empty, it means the full field.
class AreaTeachingForm : public QWidget, public QGraphicsMovableItemDelegate
{
    Q_OBJECT
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
public:
    explicit AreaTeachingForm(QWidget *parent = nullptr);
    ~AreaTeachingForm() override;

    bool active() const { return m_active; }
    bool isTeaching() const { return m_teaching; }
    void setPlotter(PlotAreaForm *plotter);
    // One teaching step; ignored unless a run is in progress.
    void processMeasurement(const MeasurementResponse &scan, QPointF origin);
    // The zone being taught, followed while it is set: its range limits bound the teaching, and
    // every zone but the reference zone is taught with an offset. None keeps what was shown.
    void setZone(RegionObject *zone);
    void setMaxRange(qint64 range);
    void setMinRange(qint64 range);
    void setOffsetEnabled(bool on);
    bool isShowAllPoints() const;
    RegionObject *limitRegion() const { return m_limitRegion.data(); }
    QVector<QPointF> taughtPoints() const { return m_points; }

    QPointF itemPositionChange(const int &id, QPointF pos, bool moving, bool shift, bool control,
                               bool alt) override;

public Q_SLOTS:
    void startTeaching();
    void stopTeaching();
    void refreshFromRegion();
    void setActive(bool active);

Q_SIGNALS:
    void teachingDataReady(QVector<QPointF> points);
    void teachingStarted();
    void teachingStoped();
    void activeChanged(bool active);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private Q_SLOTS:
    void regionControlPlaced(int id);
    void controlSelectionChanged(int id);
    void controlDeleted(int id);
    void setSensorRotation(double rotation);
    void setSensorFlipped(bool state);
    void deleteRegion();
    void undoRegion();
    void redoRegion();

private:
    void buildForm();
    void retranslate();
    void updateControls(int skipIndex);
    void redrawLimitOutline();
    void setHandlesVisible(bool visible);
    bool canEditFromPlot() const;
    QVector<QPointF> adjustedPoints(const MeasurementResponse &scan) const;
    QVector<QPointF> merged(const QVector<QPointF> &taught, const QVector<QPointF> &scan,
                            const QPointF &origin) const;
    double capAtStep(int step) const;

    bool m_teaching = false;
    QPointer<RegionObject> m_zone;
    QPointer<PlotAreaForm> m_plotter;
    QVector<QGraphicsMovableItem *> m_handles;
    qint64 m_maxRange = 0;
    qint64 m_minRange = 0;
    QSharedPointer<RegionObject> m_limitRegion;
    // The scene deletes the items when it goes first; the guards then forget them.
    QPointer<QGraphicsSelectablePathItem> m_limitItem;
    QPointer<QGraphicsSelectablePathItem> m_previewItem;
    QColor m_handleColor = Qt::darkBlue;
    QRectF m_handleRect = QRectF(-5, -5, 10, 10);
    QVector<QPointF> m_points;
    bool m_active = false;
    RegionObjectUndoRedo *m_undoRedo = nullptr;
    RegionDrawingTools *m_drawingTools = nullptr;

    QLabel *m_titleLabel = nullptr;
    QWidget *m_offsetPanel = nullptr;
    QLabel *m_offsetLabel = nullptr;
    QSpinBox *m_offset = nullptr;
    QLabel *m_unitLabel = nullptr;
    QCheckBox *m_verticesAll = nullptr;
    QLabel *m_fieldWarning = nullptr;
    QTabWidget *m_coordinateTab = nullptr;
    ControlsTable *m_xyTable = nullptr;
    ControlsTable *m_rthTable = nullptr;
    QToolButton *m_startButton = nullptr;
    QToolButton *m_stopButton = nullptr;
};

#endif // AREATEACHINGFORM_H
