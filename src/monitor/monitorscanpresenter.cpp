// The monitor page's handling of each shown scan, live or replayed.
#include "monitor/monitorscanpresenter.h"

#include "areaedit/areaview.h"
#include "areaedit/measurementplotwidget.h"
#include "areaedit/plotareaform.h"
#include "areas/areaobject.h"
#include "diagnostics/contaminationdiagnosticwidget.h"
#include "diagnostics/diagnosticpanelwidget.h"
#include "link/kconnection.h"
#include "monitor/detectiontablemodel.h"
#include "monitor/functionmodel.h"
#include "monitor/inputoutputwidget.h"
#include "monitor/monitortoolbox.h"
#include "monitor/plotvisiblepanelwidget.h"
#include "protocol/safetylogdata.h"
#include "protocol/safetysensor.h"
#include "settings/encoderinputsetting.h"
#include "settings/interlocksetting.h"
#include "settings/mutingsetting.h"
#include "settings/safetysensorsettings.h"

#include <QGraphicsItemGroup>
#include <QMutexLocker>

MonitorScanPresenter::MonitorScanPresenter(const MonitorScanPanels &panels) : m_panels(panels)
{
    // The pacer is the connection's context object as well as its sender, so the connection ends
    // with it and the lambda cannot run once the pacer is destroyed.
    QObject::connect(&m_plotPacer, &DisplayRatePacer::due, &m_plotPacer,
                     [this] { plotLatestScan(); });
}

// Replaces only the pointer. Error texts, function flags and the shown area stay as they were
// until reloadErrorTexts(), setFunctionSettings() and forgetArea() or releaseArea() are called.
void MonitorScanPresenter::useSensor(SafetySensor *sensor)
{
    m_sensor = sensor;
}

// Reduces the settings to three flags that buildDetectionList() and updateIndicators() read on
// each scan. One enabled entry is enough for muting or interlock, and null entries count as off;
// the encoder input setting must exist.
void MonitorScanPresenter::setFunctionSettings(const SafetyData::SafetySensorSettings &settings)
{
    m_anyMutingEnabled = false;
    for (const MutingSetting *muting : settings.mutingSettings())
        m_anyMutingEnabled = m_anyMutingEnabled || (muting && muting->enabled());
    m_anyInterlockEnabled = false;
    for (const InterlockSetting *interlock : settings.interlockSettings())
        m_anyInterlockEnabled = m_anyInterlockEnabled || (interlock && interlock->enabled());
    m_encoderInputEnabled = settings.encoderInputSetting()->enabled();
    if (m_panels.ioPanel)
        m_panels.ioPanel->encoderInputEnabled(m_encoderInputEnabled);
}

// Without a sensor the table is emptied, and showErrorIndication() then shows an empty detail for
// any number.
void MonitorScanPresenter::reloadErrorTexts()
{
    m_errorTexts = m_sensor ? m_sensor->errorDetails() : QHash<int, QString>();
}

// Order matters here: the area is switched first, so that the zone counts written into the status,
// the histories and the table rows belong to this scan's area and not to the one before.
void MonitorScanPresenter::presentScan(const MeasurementResponse &scan,
                                       const SafetyData::SafetyOperatingStatus &statusIn, bool live)
{
    // A live scan carries its sensor's converter, a played one its file's.
    SafetyData::SafetyOperatingStatus status = statusIn;
    QMutexLocker locker(&m_scanMutex);
    const int area = status.monitorAreaNumber();
    if (area != m_shownArea)
        switchArea(area, live);
    // The status is a copy because it is completed here; the plot, the log and the panels below
    // get the version with the counts.
    status.setLogLastAreaUseProtectionCount(m_lastAreaProtectionCount);
    status.setLogLastAreaUseWarningCount(m_lastAreaWarningCount);
    m_panels.functionModel->setArea(m_shownArea);
    // Only the latest scan is kept for drawing. One that is replaced before the pacer reports due
    // is not plotted, but it has still gone through the histories, the lamps and, if live, the
    // log.
    m_plotScan = scan;
    m_plotStatus = status;
    m_plotPacer.request();
    // Played scans are not logged again, nor is a live one that arrives after the link has closed.
    if (live && m_sensor && m_sensor->isConnected() && m_panels.toolBox) {
        SafetyLogData log;
        log.response = scan;
        log.status = status;
        m_panels.toolBox->addData(log);
    }
    // Must come before updateIndicators(): buildDetectionList() copies the histories into the
    // table rows, whose last entry should be this scan.
    updateDetectionHistories(status);
    updateIndicators(status);
    updateContamination(status);
    m_panels.diagnostic->updateStatus(status);
}

// Scan and status were stored together by presentScan(), so the step set first is that of the scan
// drawn next.
void MonitorScanPresenter::plotLatestScan()
{
    m_panels.scanLayer->setDetectionStep(m_plotStatus);
    m_panels.scanLayer->PlotMeasurementResponse(m_plotScan);
}

// Runs when a scan's area number differs from m_shownArea, which includes the first scan after
// forgetArea(). Without a sensor the area is null: the zone counts then keep their values and the
// area view is left alone.
void MonitorScanPresenter::switchArea(int number, bool live)
{
    m_shownArea = number;
    // Histories are keyed by zone index alone, so zone 0 of the new area would otherwise continue
    // the history of zone 0 of the old one.
    clearDetectionHistories();
    const QSharedPointer<AreaObject> area
        = m_sensor ? m_sensor->areaAt(number) : QSharedPointer<AreaObject>();
    if (m_panels.areaView && m_sensor && number < m_sensor->areaCount())
        showInAreaView(area);
    if (live) {
        m_panels.scanLayer->setSensorSettings(m_settings);
        m_panels.scanLayer->setDetectionArea(area);
    }
    // Above the new area's outlines.
    if (m_panels.plotForm) {
        m_panels.plotForm->removePlotItem(m_panels.scanLayer->detectionItemGroup());
        m_panels.plotForm->addPlotItem(m_panels.scanLayer->detectionItemGroup());
    }
    m_panels.plotPanel->updateRows(m_settings, area);
    m_panels.plotPanel->applyVisibility();
    if (area) {
        m_lastAreaProtectionCount = area->protectionCount();
        m_lastAreaWarningCount = area->warningCount();
    }
}

// Skips only a different object with the same number and content, as when the same configuration
// has been read again. The same object, a null area or a view that is still empty goes on to
// setArea(). The cheap id test comes before the content comparison.
void MonitorScanPresenter::showInAreaView(const QSharedPointer<AreaObject> &area)
{
    // Another area number writes another text: no need to write them to know.
    const QSharedPointer<AreaObject> shown = m_panels.areaView->area();
    if (area && shown && shown != area && shown->id() == area->id() && shown->hasSameContent(*area))
        return;
    m_panels.areaView->setArea(area);
}

void MonitorScanPresenter::clearDetectionHistories()
{
    for (QHash<int, QQueue<qint64>> &histories : m_histories)
        histories.clear();
}

// Zone indexes start at 0 and the oldest entry comes first. An unknown kind or a zone without
// entries gives an empty queue; value() does not create one, unlike the operator used when
// recording.
QQueue<qint64> MonitorScanPresenter::detectionHistory(DetectionKind kind, int zoneIndex) const
{
    if (kind < OssdHistory || kind > ResetHistory)
        return {};
    return m_histories[kind].value(zoneIndex);
}

// Adds one entry per zone and scan, 1 for on and 0 for off, and drops the oldest beyond
// m_historyLength. With a length of 3, a zone holding 0 1 1 that is now off becomes 1 1 0. A list
// missing from the status adds nothing for its kind.
void MonitorScanPresenter::updateDetectionHistories(const SafetyData::SafetyOperatingStatus &status)
{
    const auto record = [this](QHash<int, QQueue<qint64>> &histories, int zone, bool on) {
        QQueue<qint64> &history = histories[zone];
        history.enqueue(on ? 1 : 0);
        while (history.size() > m_historyLength)
            history.dequeue();
    };
    const QList<int> protections = status.monitorProtectionLamp();
    for (int i = 0; i < protections.size(); ++i)
        record(m_histories[OssdHistory], i, protections.at(i) != 0);
    const QList<int> warnings = status.monitorWarningLamp();
    for (int i = 0; i < warnings.size(); ++i)
        record(m_histories[WarningHistory], i, warnings.at(i) != 0);
    const QList<bool> muting = status.mutingStatus();
    for (int i = 0; i < muting.size(); ++i)
        record(m_histories[MutingHistory], i, muting.at(i));
    const QList<bool> reset = status.resetRequest();
    for (int i = 0; i < reset.size(); ++i)
        record(m_histories[ResetHistory], i, reset.at(i));
}

// Turns a status into table rows. With two protection zones at 1 and 0 and one warning zone at 0,
// the rows are OSSD 1 on, OSSD 2 off, WARN 1 off; muting of false and true adds MUTING 2 if muting
// is enabled. Rows count from 1, the lists and histories from 0.
QVector<DetectionStatusItem>
MonitorScanPresenter::buildDetectionList(const SafetyData::SafetyOperatingStatus &status) const
{
    QVector<DetectionStatusItem> list;
    // After forgetArea() the shown area is -1, so the list is empty until a scan selects an area
    // again.
    if (!m_sensor || m_shownArea < 0 || m_shownArea >= m_sensor->areaCount())
        return list;
    const QSharedPointer<AreaObject> area = m_sensor->areaAt(m_shownArea);
    if (!area)
        return list;
    const int p = area->regionCount(RegionType::ProtectionRegionType);
    const int w = area->regionCount(RegionType::WarningRegionType);
    const auto item = [](int type, int index, bool on, const QQueue<qint64> &history) {
        DetectionStatusItem row;
        row.type = type;
        row.index = index;
        row.status = on;
        row.history = history;
        return row;
    };
    const QList<int> protections = status.monitorProtectionLamp();
    // The status may report more lamps than the area has zones, and the surplus is ignored. With
    // fewer, the kind gets no rows at all, which also keeps at(i) within the list.
    if (!protections.isEmpty() && protections.size() >= p) {
        for (int i = 0; i < p; ++i)
            list.append(item(DetectionTableModel::OSSDStatusType, i + 1, protections.at(i) != 0,
                             m_histories[OssdHistory].value(i)));
    }
    const QList<int> warnings = status.monitorWarningLamp();
    if (!warnings.isEmpty() && warnings.size() >= w) {
        for (int j = 0; j < w; ++j)
            list.append(item(DetectionTableModel::WARNStatusType, j + 1, warnings.at(j) != 0,
                             m_histories[WarningHistory].value(j)));
    }
    const QList<bool> muting = status.mutingStatus();
    // Muting and reset rows appear only while active, unlike the protection and warning rows,
    // which are listed on and off. Their size is checked against the protection zones, since they
    // are indexed by those.
    if (m_anyMutingEnabled && !muting.isEmpty() && muting.size() >= p) {
        for (int k = 0; k < p; ++k) {
            if (muting.at(k))
                list.append(item(DetectionTableModel::MUTINGStatusType, k + 1, true,
                                 m_histories[MutingHistory].value(k)));
        }
    }
    const QList<bool> reset = status.resetRequest();
    if (m_anyInterlockEnabled && !reset.isEmpty() && reset.size() >= p) {
        for (int l = 0; l < p; ++l) {
            if (reset.at(l))
                list.append(item(DetectionTableModel::RESETStatusType, l + 1, true,
                                 m_histories[ResetHistory].value(l)));
        }
    }
    // Lockout and contamination concern no single zone: their rows have index 0 and no history.
    if (status.lockoutStatus())
        list.append(item(DetectionTableModel::LockoutStatusType, 0, true, {}));
    if (status.contaminationWarningStatus())
        list.append(item(DetectionTableModel::CleanStatusType, 0, true, {}));
    return list;
}

void MonitorScanPresenter::updateIndicators(const SafetyData::SafetyOperatingStatus &status)
{
    InputOutputWidget *panel = m_panels.ioPanel;
    if (!panel)
        return;
    bool lockout = false;
    panel->setAreaNumber(status.monitorAreaNumber());
    // A lockout without the error flag shows its number and text too, but the lockout lamp follows
    // the lockout state alone. The other branch clears number, detail and plot picture, so nothing
    // of a past error stays once the status no longer reports one.
    if (status.errorStatus() || status.lockoutStatus()) {
        showErrorIndication(status.monitorErrorNumber());
        lockout = status.lockoutStatus();
    } else {
        if (status.laserOffStatus())
            panel->setDetailMessage(tr("Laser off"));
        else
            panel->setErrorDetail(QString());
        setPlotContamination(QPixmap());
        panel->setErrorNumber(-1);
    }
    panel->setStatusLamp(InputOutputWidget::LockoutLamp, lockout);
    m_panels.detectionModel->setDetectionList(buildDetectionList(status));
    if (m_encoderInputEnabled) {
        panel->setVelocity(status.encoderSpeed(), true);
        panel->setAngularVelocity(status.encoderAngularSpeed(), true);
    }
    // Called on each scan, even with the encoder input off, so that a negative pattern number or a
    // disabled encoder hides the read-out.
    const int pattern = status.monitorEncoderPatternNumber();
    panel->showPatternNumber(pattern, m_encoderInputEnabled && pattern >= 0);
    const QList<int> lamps = status.monitorProtectionLamp();
    if (!lamps.isEmpty())
        panel->setOssdLamp(0, lamps.at(0) != 0);
    const QList<bool> muting = status.mutingStatus();
    const QList<bool> reset = status.resetRequest();
    // Muting and reset share their lamps, and a reset request is set after the muting state
    // and so decides what they show. Setting the muting state first would hide and show the
    // lamps on every scan where the two differ, each time with a round trip to the display.
    const bool resetShown = m_anyInterlockEnabled && reset.size() >= 2;
    // With both functions enabled and two entries in each list, muting true, true and reset false,
    // false leave the lamps off, because only the reset state is written. The size tests here also
    // cover the at(1) calls below.
    const bool mutingShown = !resetShown && m_anyMutingEnabled && muting.size() >= 2;
    // With dual protection the second protection lamp and the second muting or reset state are
    // used, and no warning lamp is set. Otherwise up to two warnings are set and only the first
    // zone's muting or reset shows. A lamp whose list is too short is not set and keeps its state.
    if (m_dualProtected) {
        if (lamps.size() >= 2)
            panel->setOssdLamp(1, lamps.at(1) != 0);
        if (mutingShown) {
            panel->setStatusLamp(InputOutputWidget::Muting1Lamp, muting.at(0));
            panel->setStatusLamp(InputOutputWidget::Muting2Lamp, muting.at(1));
        }
        if (resetShown) {
            panel->setStatusLamp(InputOutputWidget::Reset1Lamp, reset.at(0));
            panel->setStatusLamp(InputOutputWidget::Reset2Lamp, reset.at(1));
        }
    } else {
        const QList<int> warnings = status.monitorWarningLamp();
        if (!warnings.isEmpty())
            panel->setWarningLamp(0, warnings.at(0) != 0);
        if (warnings.size() >= 2)
            panel->setWarningLamp(1, warnings.at(1) != 0);
        if (mutingShown)
            panel->setStatusLamp(InputOutputWidget::Muting1Lamp, muting.at(0));
        if (resetShown)
            panel->setStatusLamp(InputOutputWidget::Reset1Lamp, reset.at(0));
    }
    panel->setStatusLamp(InputOutputWidget::CleanLamp, status.contaminationWarningStatus());
}

void MonitorScanPresenter::forgetArea()
{
    // A scan gathered before must not be drawn over what comes next.
    m_plotPacer.cancel();
    // No longer equal to the area shown before, so even a scan of that same area goes through
    // switchArea() again: after area 3, the next scan of area 3 compares 3 with -1 and reloads the
    // view.
    m_shownArea = -1;
    if (m_panels.areaView)
        m_panels.areaView->removeBackgroundArea();
}

void MonitorScanPresenter::releaseArea()
{
    forgetArea();
    if (m_panels.areaView)
        m_panels.areaView->setArea(QSharedPointer<AreaObject>());
    // The plot panel lists the zones of no configuration, as the function dock shows none,
    // and keeps nothing of the one that is gone.
    if (m_panels.plotPanel)
        m_panels.plotPanel->updateRows(nullptr, QSharedPointer<AreaObject>());
}

// The picture is cleared through setPlotContamination() so that the remembered key changes with
// it; clearing the form directly would make the next scan with the old picture look like a repeat.
void MonitorScanPresenter::clearIndication()
{
    if (m_panels.ioPanel)
        m_panels.ioPanel->clear();
    setPlotContamination(QPixmap());
}

// Copies of one QPixmap share a cacheKey(), while pixmaps made separately differ even when they
// look alike. Callers must therefore pass the same pixmap for the same picture, which
// m_contaminationPictures provides. Null pixmaps all have key 0, so repeated clearing also stops
// here.
void MonitorScanPresenter::setPlotContamination(const QPixmap &picture)
{
    // Most scans repeat the shown picture; restyling the label for each one is not free.
    if (!m_panels.plotForm || picture.cacheKey() == m_plotContaminationKey)
        return;
    m_plotContaminationKey = picture.cacheKey();
    m_panels.plotForm->setContaminationActive(!picture.isNull());
    m_panels.plotForm->setContaminationIcon(picture);
}

// Needs ioPanel, which updateIndicators() has checked. Each number's picture is made once and
// kept, null ones included, so that repeated scans hand over the same key. A number without a text
// gives an empty detail.
void MonitorScanPresenter::showErrorIndication(int errorNumber)
{
    auto picture = m_contaminationPictures.constFind(errorNumber);
    if (picture == m_contaminationPictures.constEnd())
        picture = m_contaminationPictures.insert(
            errorNumber, InputOutputWidget::contaminationPicture(errorNumber));
    setPlotContamination(*picture);
    m_panels.ioPanel->setErrorNumber(errorNumber);
    m_panels.ioPanel->setErrorDetail(m_errorTexts.value(errorNumber));
}

// A status without exactly one level per channel, such as an empty list, sets every channel to 0,
// so that the levels of an earlier scan do not stay on display.
void MonitorScanPresenter::updateContamination(const SafetyData::SafetyOperatingStatus &status)
{
    const QList<int> levels = status.contaminationLevelStatus();
    if (levels.size() == ContaminationDiagnosticWidget::ChannelCount)
        m_panels.contamination->setContaminationLevels(levels.toVector());
    else
        m_panels.contamination->setContaminationLevels(
            QVector<int>(ContaminationDiagnosticWidget::ChannelCount, 0));
}
