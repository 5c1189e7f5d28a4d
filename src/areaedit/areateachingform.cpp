/*
 * Does two jobs around one limit region: teaching a shape from scans, and editing the region that
 * caps it. startTeaching() empties m_points, processMeasurement() pulls each scan in with
 * adjustedPoints() and folds it into m_points with merged(), and stopTeaching() hands the result
 * out. Edits from the tables, the drawing tools and the handles meet in m_limitRegion, whose
 * regionChanged signal redraws the outline and places the handles. A plotter has to be set before
 * handles can appear, and the maximum range before a run, as m_maxRange starts at 0.
 */
#include "areateachingform.h"

#include "areas/regionobject.h"
#include "controlstable.h"
#include "platform/resourceicon.h"
#include "plotareaform.h"
#include "protocol/measurementresponse.h"
#include "qgraphicsmovableitem.h"
#include "regiondrawingtools.h"
#include "regionobjectundoredo.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QLineF>
#include <QPen>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Rounds to the nearest multiple of grid, halves going up: with a grid of 100, 149 gives 100, 150
// gives 200 and -150 gives -100. The grid must not be 0.
double snapToTeachingGrid(double value, double grid)
{
    return std::floor(value / grid + 0.5) * grid;
}

// The point at `length` from `origin` in the direction of `point` (the origin itself when the
// point gives no direction).
QPointF pointAtTeachingDistance(const QPointF &origin, const QPointF &point, double length)
{
    QLineF line(origin, point);
    if (line.length() == 0.0)
        return origin;
    // The direction stays and only the length changes: from (0, 0) towards (300, 400) a length of
    // 250 gives (150, 200). A negative length would point the other way, so adjustedPoints()
    // clamps at 0 first.
    line.setLength(length);
    return line.p2();
}

QToolButton *teachingButton(const QString &icon, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setIcon(resourceIcon(icon));
    button->setIconSize(QSize(20, 20));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(false);
    return button;
}

} // namespace

AreaTeachingForm::AreaTeachingForm(QWidget *parent)
    : QWidget(parent),
      m_limitRegion(new RegionObject),
      m_limitItem(new QGraphicsSelectablePathItem),
      m_previewItem(new QGraphicsSelectablePathItem),
      m_undoRedo(new RegionObjectUndoRedo(this)),
      m_drawingTools(new RegionDrawingTools(this))
{
    // Has to run first, as the lines below use the tables, the warning label and the buttons it
    // makes.
    buildForm();
    m_drawingTools->setRegion(m_limitRegion.data());
    m_drawingTools->setOutline(m_limitItem);
    // Read afresh at each call, so the drawing tools follow setActive() without being told.
    m_drawingTools->setCondition([this] { return m_active; });
    m_limitRegion->setZoneType(RegionType::WarningRegionType);
    m_limitRegion->setMaxRange(20000.0);
    m_limitRegion->setMinRange(90.0);
    m_undoRedo->setRegion(m_limitRegion.data());
    m_undoRedo->setMaxUndoSize(50);
    // An empty limit region caps nothing, which is what the warning tells the user. The connection
    // reports later changes only, so the label is also set once by hand below.
    connect(m_limitRegion.data(), &AbstractRegionObject::regionChanged, this,
            [this] { m_fieldWarning->setVisible(m_limitRegion->isEmpty()); });
    m_fieldWarning->setVisible(m_limitRegion->isEmpty());
    m_xyTable->setCoordinateType(ControlsTableModel::CartesianCoordinate);
    m_rthTable->setCoordinateType(ControlsTableModel::PolarCoordinate);
    m_xyTable->setRegion(m_limitRegion.data());
    m_rthTable->setRegion(m_limitRegion.data());
    connect(m_limitRegion.data(), &AbstractRegionObject::regionChanged, this,
            &AreaTeachingForm::refreshFromRegion, Qt::UniqueConnection);
    connect(m_startButton, &QToolButton::pressed, this, &AreaTeachingForm::startTeaching);
    connect(m_stopButton, &QToolButton::pressed, this, &AreaTeachingForm::stopTeaching);
    // The filter lets eventFilter() see the button lose focus, which ends a run.
    m_stopButton->installEventFilter(this);
    m_stopButton->setEnabled(false);

    QPen outlinePen(Qt::black);
    // A cosmetic pen keeps its width on screen at any zoom of the canvas.
    outlinePen.setCosmetic(true);
    m_limitItem->setPen(outlinePen);
    QColor limitFill(Qt::cyan);
    limitFill.setAlpha(50);
    m_limitItem->setBrush(QBrush(limitFill, Qt::SolidPattern));
    m_previewItem->setPen(Qt::NoPen);
    m_previewItem->setBrush(QBrush(Qt::magenta, Qt::SolidPattern));
    m_previewItem->setOpacity(0.5);
    m_previewItem->hide();
}

AreaTeachingForm::~AreaTeachingForm()
{
    // The handles are the outline's children and go with it.
    delete m_limitItem.data();
    // If the scene went first, the guarded pointers are null and deleting them does nothing.
    delete m_previewItem.data();
    // m_undoRedo is a child widget's object and outlives the members, m_limitRegion among them, so
    // it lets go of the region here.
    m_undoRedo->setRegion(nullptr);
}

void AreaTeachingForm::buildForm()
{
    resize(304, 346);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    m_titleLabel = new QLabel(this);
    QFont bold = m_titleLabel->font();
    bold.setBold(true);
    m_titleLabel->setFont(bold);
    layout->addWidget(m_titleLabel);

    m_offsetPanel = new QWidget(this);
    m_offsetPanel->setObjectName(QStringLiteral("offsetPanel"));
    auto *offsetLayout = new QHBoxLayout(m_offsetPanel);
    offsetLayout->setContentsMargins(0, 0, 0, 0);
    m_offsetLabel = new QLabel(m_offsetPanel);
    m_offset = new QSpinBox(m_offsetPanel);
    m_offset->setObjectName(QStringLiteral("teachingDistanceOffset"));
    // The offset is held at 0 until setMaxRange() widens this range.
    m_offset->setRange(0, 0);
    m_unitLabel = new QLabel(m_offsetPanel);
    offsetLayout->addWidget(m_offsetLabel);
    offsetLayout->addWidget(m_offset, 1);
    offsetLayout->addWidget(m_unitLabel);
    layout->addWidget(m_offsetPanel);

    m_verticesAll = new QCheckBox(this);
    m_verticesAll->setObjectName(QStringLiteral("verticesAll"));
    layout->addWidget(m_verticesAll);
    m_fieldWarning = new QLabel(this);
    m_fieldWarning->setObjectName(QStringLiteral("fieldWarning"));
    m_fieldWarning->setFont(bold);
    m_fieldWarning->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    m_fieldWarning->setWordWrap(true);
    layout->addWidget(m_fieldWarning);

    m_coordinateTab = new QTabWidget(this);
    m_coordinateTab->setObjectName(QStringLiteral("coordinateTab"));
    m_coordinateTab->setTabPosition(QTabWidget::South);
    auto *xyPage = new QWidget(m_coordinateTab);
    auto *xyLayout = new QVBoxLayout(xyPage);
    xyLayout->setContentsMargins(0, 0, 0, 0);
    m_xyTable = new ControlsTable(xyPage);
    m_xyTable->setObjectName(QStringLiteral("xyTable"));
    xyLayout->addWidget(m_xyTable);
    auto *polarPage = new QWidget(m_coordinateTab);
    auto *polarLayout = new QVBoxLayout(polarPage);
    polarLayout->setContentsMargins(0, 0, 0, 0);
    m_rthTable = new ControlsTable(polarPage);
    m_rthTable->setObjectName(QStringLiteral("rthTable"));
    polarLayout->addWidget(m_rthTable);
    // The tabs start without text; retranslate() fills them by index, so the order here must match
    // the indexes there.
    m_coordinateTab->addTab(xyPage, QString());
    m_coordinateTab->addTab(polarPage, QString());
    m_coordinateTab->setCurrentIndex(0);
    layout->addWidget(m_coordinateTab, 1);

    auto *buttons = new QHBoxLayout;
    m_startButton = teachingButton(QStringLiteral(":/icons/record"), this);
    m_startButton->setObjectName(QStringLiteral("teachingStartButton"));
    m_stopButton = teachingButton(QStringLiteral(":/icons/stop"), this);
    m_stopButton->setObjectName(QStringLiteral("teachingStopButton"));
    buttons->addWidget(m_startButton);
    buttons->addWidget(m_stopButton);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    layout->addStretch(0);
    // Sets the first texts with the same code that serves a later change of language.
    retranslate();
}

void AreaTeachingForm::retranslate()
{
    m_titleLabel->setText(tr("Teaching Control"));
    m_offsetLabel->setText(tr("Offset:"));
    m_unitLabel->setText(tr("mm"));
    m_verticesAll->setText(tr("Show all points"));
    m_fieldWarning->setText(tr("Teaching is applied to the full field view"));
    m_coordinateTab->setTabText(0, tr("Controls XY"));
    m_coordinateTab->setTabText(1, tr("Controls Polar"));
    m_startButton->setText(tr("Start"));
    m_stopButton->setText(tr("Stop"));
}

void AreaTeachingForm::changeEvent(QEvent *event)
{
    // The texts were set from code, so they have to be set again for a new language.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void AreaTeachingForm::setPlotter(PlotAreaForm *plotter)
{
    if (plotter == m_plotter)
        return;
    m_plotter = plotter;
    if (!m_plotter)
        return;
    m_plotter->addPlotItem(m_limitItem);
    m_plotter->addPlotItem(m_previewItem);
    // The signals connected below report changes only, so the plotter's present rotation and flip
    // are fetched once here.
    setSensorRotation(m_plotter->sensorRotation());
    setSensorFlipped(m_plotter->isSensorFlipped());
    m_drawingTools->setPlotter(plotter);
    const auto unique = Qt::UniqueConnection;
    connect(plotter, &PlotAreaForm::sensorRotationChanged, this,
            &AreaTeachingForm::setSensorRotation, unique);
    connect(plotter, &PlotAreaForm::sensorFlipped, this, &AreaTeachingForm::setSensorFlipped,
            unique);
    connect(plotter, &PlotAreaForm::onRegionDeleted, this, &AreaTeachingForm::deleteRegion);
    connect(plotter, &PlotAreaForm::undoTriggered, this, &AreaTeachingForm::undoRegion);
    connect(plotter, &PlotAreaForm::redoTriggered, this, &AreaTeachingForm::redoRegion);
}

void AreaTeachingForm::setZone(RegionObject *zone)
{
    // Drops the earlier zone's connections, the lambdas included since they have this form as
    // context; otherwise changes to the old zone would still run them.
    if (m_zone)
        disconnect(m_zone, nullptr, this, nullptr);
    // Must be set before the lambdas run, as they read m_zone and not the argument.
    m_zone = zone;
    if (!zone)
        return;
    const auto showRanges = [this] {
        setMaxRange(qint64(m_zone->maxRange()));
        setMinRange(qint64(m_zone->minRange()));
    };
    const auto showOffset
        = [this] { setOffsetEnabled(m_zone->zoneType() != RegionType::ReferenceRegionType); };
    // The ranges come first: while the spin box still allows only 0, the 100 set by showOffset()
    // would be clamped to 0.
    showRanges();
    showOffset();
    connect(zone, &AbstractRegionObject::maxRangeChanged, this, showRanges);
    connect(zone, &AbstractRegionObject::minRangeChanged, this, showRanges);
    connect(zone, &RegionObject::onZoneTypeChanged, this, showOffset);
}

void AreaTeachingForm::setMaxRange(qint64 range)
{
    // The spin box pulls its value into the new range, so an offset of 100 becomes 80 when the
    // range drops to 80.
    m_offset->setRange(0, int(range));
    m_limitRegion->setMaxRange(double(range));
    m_maxRange = range;
}

void AreaTeachingForm::setMinRange(qint64 range)
{
    // The tables and the limit region get the same minimum that adjustedPoints() applies to the
    // scans.
    m_minRange = range;
    m_xyTable->setMinSensorRange(double(range));
    m_rthTable->setMinSensorRange(double(range));
    m_limitRegion->setMinRange(double(range));
}

void AreaTeachingForm::setOffsetEnabled(bool on)
{
    // Each call overwrites an offset the user has typed, also when it comes from a change of zone
    // type. Off means 0, so the hidden panel leaves no offset at work in adjustedPoints().
    m_offset->setValue(on ? 100 : 0);
    m_offsetPanel->setVisible(on);
}

bool AreaTeachingForm::isShowAllPoints() const
{
    return m_verticesAll->isChecked();
}

void AreaTeachingForm::startTeaching()
{
    if (m_teaching)
        return;
    m_teaching = true;
    // The outline and its handles give way to the preview for the length of the run.
    if (m_limitItem)
        m_limitItem->hide();
    setHandlesVisible(false);
    if (m_previewItem) {
        m_previewItem->setPath(QPainterPath());
        m_previewItem->show();
    }
    // Empty points make merged() treat the next scan as the first of a run.
    m_points.clear();
    m_startButton->setEnabled(false);
    // Has to come before setFocus(), since a disabled button cannot take the focus. The focus is
    // needed because losing it is what ends the run in eventFilter().
    m_stopButton->setEnabled(true);
    m_stopButton->setFocus(Qt::OtherFocusReason);
    emit teachingStarted();
}

void AreaTeachingForm::stopTeaching()
{
    // Disabling the focused button moves the focus away, which can call this method again through
    // eventFilter(). Whichever call gets to clear m_teaching first ends the run, and the other
    // only sets the buttons.
    m_stopButton->setEnabled(false);
    if (m_teaching) {
        m_teaching = false;
        emit teachingStoped();
        if (!m_points.isEmpty()) {
            // The points are copied and cleared before the signal, so a slot gets them from the
            // argument while taughtPoints() is already empty. A run without scans emits no data.
            const QVector<QPointF> points = m_points;
            m_points.clear();
            emit teachingDataReady(points);
        }
        if (m_previewItem)
            m_previewItem->hide();
        if (m_limitItem)
            m_limitItem->hide();
        setHandlesVisible(false);
    }
    m_startButton->setEnabled(true);
}

QVector<QPointF> AreaTeachingForm::adjustedPoints(const MeasurementResponse &scan) const
{
    QVector<QPointF> points = scan.toPoints(0.0, 0.0, 0.0, 0, 0);
    const double offset = m_offset->value();
    for (QPointF &point : points) {
        const double distance = QLineF(QPointF(), point).length();
        // The offset is taken off before the cap. With a maximum of 5000, a minimum of 90 and an
        // offset of 100, a distance of 3000 gives 2900, 6000 gives 5000, and 50 gives -50, raised
        // to 0 on the next line.
        double length = qMin(double(m_maxRange), distance - offset);
        length = qMax(length, 0.0);
        // A length equal to the minimum is dropped too: with a minimum of 90, distances of 190 and
        // 180 leave 90 and 80 after an offset of 100, and both become 0.
        if (!(length > double(m_minRange)))
            length = 0.0;
        point = pointAtTeachingDistance(QPointF(), point, length);
    }
    return points;
}

double AreaTeachingForm::capAtStep(int step) const
{
    // The limit region's points are matched to the scan by index. Steps past its last point, or
    // all steps when it is empty, are held back only by the maximum range.
    if (m_limitRegion->isEmpty() || step >= m_limitRegion->pointCount())
        return double(m_maxRange);
    return double(m_limitRegion->pointAt(step).range);
}

QVector<QPointF> AreaTeachingForm::merged(const QVector<QPointF> &taught,
                                          const QVector<QPointF> &scan, const QPointF &origin) const
{
    // The first scan of a run is capped like every later one, so a run of a single scan
    // cannot reach beyond the limit region either.
    const bool first = taught.size() != scan.size();
    // A size that differs from the scan marks the first scan. That is the case after
    // startTeaching(), and also when the number of steps changes during a run, which starts the
    // merge over from the new scan.
    QVector<QPointF> result(scan.size());
    for (int i = 0; i < scan.size(); ++i) {
        const double b = QLineF(origin, scan.at(i)).length();
        const double a = first ? b : QLineF(origin, taught.at(i)).length();
        // With 2900 taught, 3100 scanned and a cap of 2500 the step becomes 2500; a later 2000
        // shortens it to 2000, and no scan lengthens it again. The direction is taken from the new
        // scan.
        result[i] = pointAtTeachingDistance(origin, scan.at(i), qMin(qMin(a, b), capAtStep(i)));
    }
    return result;
}

void AreaTeachingForm::processMeasurement(const MeasurementResponse &scan, QPointF origin)
{
    if (!m_teaching)
        return;
    m_points = merged(m_points, adjustedPoints(scan), origin);
    if (m_previewItem) {
        QPolygonF polygon;
        polygon.reserve(m_points.size() + 1);
        // Starting at the origin turns the row of points into a closed sector. The origin goes
        // into the preview only, not into m_points.
        polygon.append(origin);
        polygon += QPolygonF(m_points);
        QPainterPath path;
        path.addPolygon(polygon);
        path.closeSubpath();
        m_previewItem->setPath(path);
    }
}

bool AreaTeachingForm::eventFilter(QObject *watched, QEvent *event)
{
    // Any loss of focus ends the run, be it a click on another widget or a switch to another
    // window. The event still goes on to the button, as the result comes from the base class.
    if (watched == m_stopButton && event->type() == QEvent::FocusOut && m_teaching)
        stopTeaching();
    return QWidget::eventFilter(watched, event);
}

void AreaTeachingForm::hideEvent(QHideEvent *event)
{
    // A spontaneous hide comes from the window system, as when the window is minimised, and does
    // not end the run here; a hide made by the program does.
    if (!event->spontaneous() && m_teaching)
        stopTeaching();
    QWidget::hideEvent(event);
}

void AreaTeachingForm::setActive(bool active)
{
    if (active == m_active)
        return;
    // Set before the signal, so listeners and the drawing tools' condition already see the new
    // state. The undo state is reset last, after the listeners have run.
    m_active = active;
    if (m_limitItem)
        m_limitItem->setVisible(active);
    setHandlesVisible(active);
    emit activeChanged(active);
    if (active)
        m_undoRedo->resetUndoState();
}

void AreaTeachingForm::setHandlesVisible(bool visible)
{
    // m_handles can be longer than the vertex list, as spare handles are kept. With 6 handles and
    // 4 vertices only the first 4 change, and the spares stay hidden.
    const int vertices = m_limitRegion->vertexCount();
    for (int i = 0; i < m_handles.size() && i < vertices; ++i)
        m_handles.at(i)->setVisible(visible);
}

void AreaTeachingForm::redrawLimitOutline()
{
    if (m_limitItem)
        m_limitItem->setPath(m_limitRegion->path());
}

void AreaTeachingForm::refreshFromRegion()
{
    redrawLimitOutline();
    // -1 matches no vertex, so no handle is skipped.
    updateControls(-1);
}

void AreaTeachingForm::updateControls(int skipIndex)
{
    // Handles are children of the outline, so none can be made once the scene has deleted it.
    if (!m_limitRegion->regionType() || !m_plotter || !m_limitItem)
        return;
    const int vertices = m_limitRegion->vertexCount();
    for (int i = 0; i < vertices; ++i) {
        if (i == skipIndex)
            continue;
        // Handles are made once and used again: the list grows to the largest vertex count so far
        // and does not shrink.
        if (i >= m_handles.size()) {
            auto *handle = new QGraphicsMovableItem(m_handleRect, m_limitItem);
            // Keeps the handle the same size on screen while the canvas zooms.
            handle->setFlag(QGraphicsItem::ItemIgnoresTransformations, true);
            handle->setDelegate(this);
            handle->setNormalColor(m_handleColor);
            connect(handle, &QGraphicsMovableItem::selected, this,
                    &AreaTeachingForm::controlSelectionChanged);
            connect(handle, &QGraphicsMovableItem::deleted, this,
                    &AreaTeachingForm::controlDeleted);
            connect(handle, &QGraphicsMovableItem::placed, this,
                    &AreaTeachingForm::regionControlPlaced);
            m_handles.append(handle);
        }
        m_handles.at(i)->placeAtVertex(i, m_limitRegion->vertex(i), m_handleRect, m_active);
    }
    // When vertices go from 6 to 4, handles 4 and 5 are hidden and wait for reuse. Their signals
    // are blocked so that hiding them tells no listener.
    for (int i = vertices; i < m_handles.size(); ++i) {
        const QSignalBlocker blocker(m_handles.at(i));
        m_handles.at(i)->hide();
    }
}

QPointF AreaTeachingForm::itemPositionChange(const int &id, QPointF pos, bool moving, bool shift,
                                             bool control, bool alt)
{
    // The step is 1 with no key, 10 with Control, 100 with Shift and 1000 with both: 1234 becomes
    // 1234, 1230, 1200 or 1000.
    double grid = shift ? 100.0 : 1.0;
    if (control)
        grid *= 10.0;
    const QPointF snapped(snapToTeachingGrid(pos.x(), grid), snapToTeachingGrid(pos.y(), grid));
    // With Alt the position is snapped but the limit region is left alone.
    if (alt)
        return snapped;
    // A negative id has no vertex behind it, so nothing is moved.
    if (id < 0) {
        m_limitRegion->setContinuousOperation(true);
        return snapped;
    }
    if (m_limitRegion->regionType() && moving) {
        // Marks the move as part of a running drag; regionControlPlaced() takes the mark off when
        // the handle is put down.
        m_limitRegion->setContinuousOperation(true);
        m_limitRegion->moveVertex(id, snapped);
        redrawLimitOutline();
    }
    return snapped;
}

void AreaTeachingForm::controlSelectionChanged(int id)
{
    // The vertex index is also the row in both tables, so one id keeps the tables and the region
    // on the same vertex.
    m_xyTable->selectRow(id);
    m_rthTable->selectRow(id);
    m_limitRegion->setSelectedVertex(id);
}

void AreaTeachingForm::regionControlPlaced(int)
{
    // The drag has to end first, so that the update that follows no longer counts as part of it.
    m_limitRegion->setContinuousOperation(false);
    m_limitRegion->beginUpdate();
    m_limitRegion->endUpdate();
    redrawLimitOutline();
    updateControls(-1);
}

void AreaTeachingForm::controlDeleted(int id)
{
    if (id < 0)
        return;
    // Nothing is redrawn here: the outline and the handles follow when regionChanged reaches
    // refreshFromRegion().
    m_limitRegion->beginUpdate();
    m_limitRegion->deleteVertex(id);
    m_limitRegion->endUpdate();
}

void AreaTeachingForm::setSensorRotation(double rotation)
{
    // The drawing tools and both tables must share one rotation, or they would read the same
    // vertices differently.
    m_drawingTools->setSensorRotation(rotation);
    m_xyTable->setRotation(rotation);
    m_rthTable->setRotation(rotation);
}

void AreaTeachingForm::setSensorFlipped(bool state)
{
    m_drawingTools->setSensorFlipped(state);
    m_xyTable->setFlipped(state);
    m_rthTable->setFlipped(state);
}

bool AreaTeachingForm::canEditFromPlot() const
{
    // The plotter's delete, undo and redo signals arrive whether or not this form is in use, so
    // the three slots below act only while it is active and on show. isVisible() is also false
    // when a parent is hidden.
    return m_active && isVisible();
}

void AreaTeachingForm::deleteRegion()
{
    if (!canEditFromPlot())
        return;
    // With the region emptied, capAtStep() falls back to the maximum range.
    m_limitRegion->clear();
    updateControls(-1);
}

void AreaTeachingForm::undoRegion()
{
    // Works on the limit region handed to m_undoRedo in the constructor; taught points are not
    // part of it.
    if (canEditFromPlot())
        m_undoRedo->undo();
}

void AreaTeachingForm::redoRegion()
{
    if (canEditFromPlot())
        m_undoRedo->redo();
}
