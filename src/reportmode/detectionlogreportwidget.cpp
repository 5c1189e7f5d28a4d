/*
 * Puts the detection log table beside a plot of the area and the detection points of the selected
 * entry. Selecting an entry in the view runs updateDetectionLogArea, which copies that entry's
 * area into the area model, shows it and places the markers. Work on the area table is put off:
 * setSensor only marks the layout as due unless the widget is visible, and area contents are
 * copied when an entry first needs them. Code that uses the area table has to go through
 * ensureSensorLayout, or do the layout itself as setAllAreas does. The sensor, the settings and
 * the current entry are kept so that later events can redraw from them.
 */
#include "detectionlogreportwidget.h"

#include "abstractdetectionlogmodel.h"
#include "areaedit/areaeditgeometry.h"
#include "areaedit/areaview.h"
#include "areaedit/plotareaform.h"
#include "areas/areaobject.h"
#include "areas/areatablemodel.h"
#include "detectionlogview.h"
#include "link/kconnection.h"
#include "protocol/kltinformation.h"
#include "protocol/safetysensor.h"
#include "settings/mutingsetting.h"
#include "settings/referencemonitorsetting.h"
#include "settings/safetysensorsettings.h"
#include "settings/sensingsetting.h"
#include "settings/settingtexts.h"
#include "sheets/areareportwidget.h"

#include <QCoreApplication>
#include <QGraphicsItemGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineF>
#include <QVBoxLayout>

namespace {
// The protection range of the areas by the minimum detection width index.
double detectionLogProtectionRange(int widthIndex)
{
    if (widthIndex <= 0)
        return 2100;
    // Widths 2, 3 and 5 upward share the default of 5300; 0 and negative indexes were answered
    // above with 2100.
    switch (widthIndex) {
    case 1:
        return 3300;
    case 4:
        return 2800;
    default:
        return 5300;
    }
}
} // namespace

DetectionLogReportWidget::DetectionLogReportWidget(QWidget *parent)
    : QWidget(parent),
      m_updateTimeLabel(new QLabel(this)),
      m_view(new DetectionLogView(this)),
      m_areaModel(new AreaTableModel(this)),
      m_plot(new PlotAreaForm(this)),
      m_areaView(new AreaView(this))
{
    m_areaModel->updateRegionFactory();
    m_areaModel->deleteLocalAreas();
    m_areaModel->setMaxUndoSize(0);
    m_areaModel->resetUndoState();

    // From here the group belongs to the plot's scene, and the plotter's destructor leaves it
    // alone.
    m_plot->addPlotItem(m_plotter.itemGroup());
    m_plot->hideSensorPosturePanel();
    m_plot->hideMousePosGroup();
    m_plot->hideDrawFrame();
    m_plot->showDetectionLegend(5);
    m_plot->centerView(QPointF(0, 0));

    // The report is a part of its page: its size is the page's, and only the zoom is kept.
    const int zoom = AreaReportWidget::storedZoomLevel();
    m_plot->setZoomLevel(zoom);
    m_plotter.setZoomLevel(zoom);
    connect(m_plot, &PlotAreaForm::zoomLevelChanged, this, [this](int level) {
        m_plotter.setZoomLevel(level);
        // The marker radius depends on the zoom, so the paths built for the old level are replaced
        // by plotting the current entry again.
        plotDetections();
    });

    // The area view is disabled, hidden and left out of the layout below; it works through the
    // plot it is given.
    m_areaView->setPlotter(m_plot);
    m_areaView->setEnabled(false);
    m_areaView->hide();

    auto *body = new QWidget(this);
    auto *row = new QHBoxLayout(body);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_view);
    row->addWidget(m_plot);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->setSpacing(5);
    layout->addWidget(m_updateTimeLabel);
    layout->addWidget(body);

    m_view->verticalHeader()->hide();
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_view->horizontalHeader()->setStretchLastSection(true);

    // This connection drives the plot side: each change of the current log entry brings its area
    // and markers with it.
    connect(m_view, &DetectionLogView::currentLogChanged, this,
            &DetectionLogReportWidget::updateDetectionLogArea);
    connect(m_plot, &PlotAreaForm::plotMouseMoved, this,
            &DetectionLogReportWidget::onPlotViewMouseMoved);
}

// Members are destroyed before the child widgets, so the plot and its scene still exist when the
// plotter checks whether its group is in a scene.
DetectionLogReportWidget::~DetectionLogReportWidget() = default;

QString DetectionLogReportWidget::updateTimeText() const
{
    return m_updateTimeLabel ? m_updateTimeLabel->text() : QString();
}

void DetectionLogReportWidget::setUpdateTimeText(const QDateTime &time)
{
    if (m_updateTimeLabel)
        m_updateTimeLabel->setText(tr("Update time") + QStringLiteral(": ")
                                   + time.toString(QStringLiteral("yyyy/MM/dd hh:mm:ss")));
}

void DetectionLogReportWidget::setDetectionDataLogs(const QVector<DetectionLogData> &logs)
{
    if (m_view)
        m_view->setDetectionDataLogs(logs);
}

void DetectionLogReportWidget::setDualProtectEnabled(bool value)
{
    if (m_view)
        m_view->setDualProtectEnabled(value);
}

void DetectionLogReportWidget::setReferenceMonitorEnabled(bool value)
{
    if (m_view)
        m_view->setReferenceMonitorEnabled(value);
}

void DetectionLogReportWidget::setSlaveIOVisible(bool visible)
{
    if (m_view)
        m_view->setSlaveIOVisible(visible);
}

void DetectionLogReportWidget::setMasterSlaveSettings(MasterSlaveSetting *masterSlave)
{
    if (m_view)
        m_view->setMasterSlaveSettings(masterSlave);
}

void DetectionLogReportWidget::clear()
{
    if (m_view)
        m_view->clear();
}

void DetectionLogReportWidget::updateDetectionLogModel()
{
    // Without a sensor the model code is 0.
    updateDetectionLogModel(m_sensor ? int(m_sensor->model()) : 0);
}

void DetectionLogReportWidget::updateDetectionLogModel(int modelCode)
{
    if (!m_view)
        return;
    m_view->updateDetectionLogModel(modelCode);
    // The count is passed on again after the model update so that the model now in use gets the
    // value stored here.
    m_view->setProtectionCount(m_protectionCount);
}

void DetectionLogReportWidget::setProtectionCount(int count)
{
    // The stored count also decides how many markers plotDetections places; markers already in the
    // plot follow at the next plotting.
    m_protectionCount = count;
    if (m_view)
        m_view->setProtectionCount(count);
    if (m_plot)
        m_plot->showDetectionLegend(count);
}

void DetectionLogReportWidget::setAreaVisible(bool visible)
{
    if (m_plot)
        m_plot->setVisible(visible);
}

// The plot and the area model both take the rotation, so that the areas stay aligned with the
// sensor drawing; setSensorFlipped does the same for mirroring.
void DetectionLogReportWidget::setSensorRotation(double rotation)
{
    if (m_plot)
        m_plot->setSensorRotation(rotation);
    if (m_areaModel)
        m_areaModel->setRotationOffset(rotation);
}

void DetectionLogReportWidget::setSensorFlipped(bool state)
{
    if (m_plot)
        m_plot->setSensorFlipped(state);
    if (m_areaModel)
        m_areaModel->setMirrored(state);
}

void DetectionLogReportWidget::setSensor(SafetySensor *sensor)
{
    // Null is ignored and the earlier sensor stays in use.
    if (!sensor)
        return;
    m_sensor = sensor;
    KltInformation *information = sensor->information();
    if (!information || !m_areaModel)
        return;
    if (m_plot) {
        m_plot->setSensorMaxRange(int(information->maxRange()));
        m_plot->setSensorOpening(information->fieldOfView());
        m_plot->setAreaMaxRange(int(information->areaMaxRange()));
        m_plot->setAreaMinRange(int(information->minRange()));
    }
    // Laying out the area table waits until the widget is shown, the model is read, or areas or
    // settings arrive. A visible widget has no show event to wait for, so it is laid out at once.
    m_sensorLayoutDue = true;
    if (isVisible())
        layOutForSensor(-1);
}

// Sizes the area table for the sensor and sets its ranges. A negative row count stands for the
// sensor's maximum number of areas; setAllAreas passes the real number instead. The due flag is
// cleared even when there is no sensor information to work with.
void DetectionLogReportWidget::layOutForSensor(int rows)
{
    m_sensorLayoutDue = false;
    KltInformation *information = m_sensor ? m_sensor->information() : nullptr;
    if (!information || !m_areaModel)
        return;
    m_areaModel->setItemCount(rows < 0 ? information->maxAreas() : rows);
    m_areaModel->setRegionCount(information->maxRegions());
    m_areaModel->beginUpdate();
    m_areaModel->setFieldOfView(m_sensor->detectionRangePath());
    m_areaModel->setMinRange(information->minRange());
    m_areaModel->setMaxRange(information->areaMaxRange());
    // A starting value only: setSensorSettings replaces it with the range that belongs to the
    // detection width.
    m_areaModel->setProtectionRange(5300);
    m_areaModel->updateAreaTypes(false);
    m_areaModel->endUpdate();
}

void DetectionLogReportWidget::ensureSensorLayout() const
{
    // Laying the table out when it is first read changes nothing else a caller could see.
    if (m_sensorLayoutDue)
        const_cast<DetectionLogReportWidget *>(this)->layOutForSensor(-1);
}

AreaTableModel *DetectionLogReportWidget::areaModel() const
{
    // A caller must not see the table before its rows and ranges fit the sensor, so a pending
    // layout is done first.
    ensureSensorLayout();
    return m_areaModel;
}

void DetectionLogReportWidget::showEvent(QShowEvent *event)
{
    ensureSensorLayout();
    QWidget::showEvent(event);
}

void DetectionLogReportWidget::setAllAreas(const QVector<QSharedPointer<AreaObject>> &areas)
{
    if (!m_areaModel)
        return;
    // A pending layout is done here with the number of areas at hand, which avoids first building
    // rows for the sensor's maximum.
    if (m_sensorLayoutDue)
        layOutForSensor(areas.size());
    m_areaModel->setItemCount(areas.size());
    // A row takes its area's content when an entry first shows it: of many areas, a visit
    // shows few. The reference area is the background of every entry.
    m_sourceAreas = areas;
    // This resizes the list and marks every row as not yet copied, so contents from an earlier set
    // of areas are replaced when next needed.
    m_copiedRows.fill(false, areas.size());
    // Row 0 is the reference area, needed as background before any entry is selected.
    copyArea(0);
    if (m_areaView)
        m_areaView->setArea(QSharedPointer<AreaObject>());
}

// Copies a row's content from the source areas at most once per setAllAreas. For row 0 this
// matters beyond speed: a second copy would bring back the reference content that
// holdBackReferenceArea has taken out. Rows outside the list are ignored, so an entry's area
// number can be passed unchecked.
void DetectionLogReportWidget::copyArea(int row)
{
    if (row < 0 || row >= m_copiedRows.size() || m_copiedRows.at(row) || !m_areaModel)
        return;
    // Marked before the null test, so a missing area is not looked up again.
    m_copiedRows[row] = true;
    if (const QSharedPointer<AreaObject> &area = m_sourceAreas.at(row))
        m_areaModel->setLocalContent(row, area->content());
}

void DetectionLogReportWidget::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    // A pending layout has to run first, because it would later overwrite the protection range set
    // below with 5300.
    ensureSensorLayout();
    // Null is stored as well; applyMutingSettings then does nothing.
    m_settings = settings;
    if (!m_areaModel || !settings)
        return;
    m_areaModel->setWarningRange(m_sensor && m_sensor->information()
                                     ? double(m_sensor->information()->maxRange())
                                     : 20000.0);
    const SensingSetting *sensing = settings->sensingSetting();
    m_areaModel->setProtectionRange(
        detectionLogProtectionRange(sensing ? sensing->minimumDetectionWidth() : 0));
    applyMutingSettings();
    // The added 1 accounts for the reference area in row 0: three active areas give a count of 4,
    // which enables rows 1 to 3. Without a sensing setting the count is 1 and all rows from 1 on
    // are disabled.
    enableAreas((sensing ? sensing->activeAreas() : 0) + 1);
    const ReferenceMonitorSetting *reference = settings->referenceMonitorSetting();
    const bool referenceEnabled = reference && reference->enabled();
    // Row 0 is switched by reference monitoring alone; enableAreas starts at row 1.
    m_areaModel->setEnabled(0, referenceEnabled);
    if (reference)
        m_areaModel->setTolerance(reference->tolerance());
    if (!m_areaView)
        return;
    if (referenceEnabled)
        m_areaView->setBackgroundArea(m_areaModel->localArea(0).data());
    else
        m_areaView->removeBackgroundArea();
}

void DetectionLogReportWidget::applyMutingSettings()
{
    if (!m_settings || !m_areaModel)
        return;
    const QList<MutingSetting *> mutings = m_settings->mutingSettings();
    bool any = false;
    for (const MutingSetting *muting : mutings)
        any = any || (muting && muting->enabled());
    // Muting as a whole is on as soon as one setting is enabled; null settings count as disabled.
    // Each item then follows the setting at the same position in the list.
    m_areaModel->setMutingEnabled(any);
    for (int i = 0; i < mutings.size(); ++i)
        m_areaModel->setMutingItemEnabled(i, any && mutings.at(i) && mutings.at(i)->enabled());
}

void DetectionLogReportWidget::enableAreas(int count)
{
    if (!m_areaModel)
        return;
    // Rows from count on are disabled. Below count, the row numbered noLaserAreaNumber keeps the
    // state it has and the others are enabled.
    for (int row = 1; row < m_areaModel->rowCount(); ++row) {
        if (row >= count)
            m_areaModel->setEnabled(row, false);
        else if (row != m_areaModel->noLaserAreaNumber())
            m_areaModel->setEnabled(row, true);
    }
}

void DetectionLogReportWidget::showFirstEntry()
{
    if (!m_view)
        return;
    m_view->showEntry(0);
    QHeaderView *header = m_view->horizontalHeader();
    // Switching the resize mode away and back, and the stretch off and on, makes the header apply
    // both again now that the entries are loaded, so the columns are measured by their present
    // content.
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setStretchLastSection(false);
    header->setStretchLastSection(true);
}

// Brings the plot in line with the selected entry. The order matters: the row must have its
// content before it is shown, and row 0 must be held back or restored before the view takes the
// area.
void DetectionLogReportWidget::updateDetectionLogArea(const DetectionLogData &log)
{
    if (m_view)
        m_view->fitLastColumn();
    const int area = log.detail.areaNumber;
    copyArea(area);
    holdBackReferenceArea(area, log.referenceMonitorEnabled);
    if (m_areaView && m_areaModel)
        m_areaView->setArea(m_areaModel->localArea(area));
    // Applied again because the steps above may have just replaced the content of a row.
    applyMutingSettings();
    // Kept so that a zoom change can plot the same entry again.
    m_currentEntry = log;
    plotDetections();
}

// With reference monitoring on, takes the reference content out of row 0 while an entry of area 0
// is shown and puts it back for a numbered area. The saved text doubles as the mark that content
// is held. For entries of areas 0, 0 and 2, the first saves and resets row 0, the second changes
// nothing, and the third restores the content and clears the mark.
void DetectionLogReportWidget::holdBackReferenceArea(int area, bool referenceMonitoring)
{
    if (!referenceMonitoring || !m_areaModel)
        return;
    if (area <= 0 && m_heldBackReference.isEmpty()) {
        m_heldBackReference = area < 0 ? QString() : m_areaModel->localContent(area);
        m_areaModel->resetArea(0);
    } else if (area > 0 && !m_heldBackReference.isEmpty()) {
        m_areaModel->setLocalContent(0, m_heldBackReference);
        m_heldBackReference.clear();
    }
}

void DetectionLogReportWidget::plotDetections()
{
    if (!m_sensor)
        return;
    const Converter converter = m_sensor->converter();
    const DetectionLogDetail &detail = m_currentEntry.detail;
    for (int i = 0; i < 8; ++i) {
        // The origin tells plotItem to hide the marker, so outputs beyond the protection count
        // vanish: with a count of 2, markers 0 and 1 are placed and 2 to 4 hidden. The plotter
        // ignores indexes 5 to 7, for which it has no marker.
        QPointF point(0, 0);
        if (i < m_protectionCount)
            point = converter.stepToPoint(detail.detectionSteps.value(i),
                                          detail.minimumDistances.value(i), 0.0, 0.0, 0.0, 0);
        m_plotter.plotItem(point, i);
    }
}

void DetectionLogReportWidget::onPlotViewMouseMoved(const QPointF &rawPos, const QPointF &fixPos)
{
    // The readout panel stays hidden in this view; it is filled only for a held sensor.
    if (!m_plot || !m_sensor)
        return;
    // X, Y, radius and angle are taken from the raw position, while the step is worked out from
    // the fixed one.
    const QPointF position = rotateQuarterTurn(rawPos);
    const QPair<double, double> polar = pointToRadiusAngle(rawPos, true);
    const Converter converter = m_sensor->converter();
    const int step = converter.isValid()
        ? converter.degreeToStep(360.0 - QLineF(QPointF(), fixPos).angle())
        : -1;
    m_plot->setMouseXText(tr("X : %1[mm]").arg(numberText(position.x(), 7, 0)));
    m_plot->setMouseYText(tr("Y : %1[mm]").arg(numberText(position.y(), 7, 0)));
    m_plot->setMouseRadiusText(tr("Radius : %1[mm]").arg(numberText(polar.first, 7, 0)));
    m_plot->setMouseAngleText(tr("Angle : %1[deg]").arg(numberText(polar.second, 7, 2)));
    m_plot->setMouseStepText(tr("Step : %1").arg(numberText(step, 4, 0)));
}
