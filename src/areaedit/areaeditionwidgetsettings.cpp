/*
 * Passes the page's settings to the area table model, the region view and the plot, and runs the
 * editing commands through the action menu. Settings that the rows must get again later are also
 * stored in m_rowSettings, from which showLaserOffArea(), showReferenceMonitor() and
 * showCoupling() apply them. Setters that touch many areas hold back modelAreaChanged() so that
 * the zone budget is worked out once. Whether drawing is allowed and whether the coupling warnings
 * show depend on several settings together, so each has one method that combines them.
 */
#include "areaeditionwidget.h"

#include "areaview.h"
#include "plotareaform.h"

#include "areas/areaactionmenu.h"
#include "areas/areaobject.h"
#include "areas/areaselectoractionmenu.h"
#include "areas/areatablemodel.h"
#include "areas/areatableview.h"
#include "areas/regionobject.h"

#include <QAction>

// The area page: settings handed down to the areas, editing commands and the plot posture.

namespace {
// Whether a model's sensors keep a detection width for each zone, or one width (the sensing
// setting's) for all of them.
struct ZoneWidthKeeping
{
    SensorTypeInformation::SensorModel model;
    bool perZone;
};
constexpr ZoneWidthKeeping ZoneWidthKeepings[] = {
    { SensorTypeInformation::VN, false },
    { SensorTypeInformation::RTV, true },
    { SensorTypeInformation::VNQ, true },
    { SensorTypeInformation::RTVQ, true },
};

// A linear search of the short table above. A model that is not listed counts as having one width
// for all zones, the same answer as for VN.
bool keepsWidthPerZone(int model)
{
    for (const ZoneWidthKeeping &keeping : ZoneWidthKeepings) {
        if (keeping.model == model)
            return keeping.perZone;
    }
    return false;
}
} // namespace

// Forwarding to the area table

void AreaEditionWidget::setChangeState(bool state)
{
    m_model->setChangeState(state);
}

void AreaEditionWidget::setScanSkipCount(int count)
{
    // The value is stored as well as passed on, so that it is still known when rows have to be set
    // up again.
    m_rowSettings.scanSkipCount = count;
    m_model->setScanSkipCount(count);
}

void AreaEditionWidget::setRainFilterEnable(bool enabled)
{
    m_rowSettings.rainFilter = enabled;
    m_model->setIsRainFilter(enabled);
}

void AreaEditionWidget::setOnDelay(int delay)
{
    // While this object lives, modelAreaChanged() only notes that it was called. The destructor of
    // the outermost holder then runs it once, so however many areas report the new delay, the
    // budget is counted one time.
    const AreaChangesHeld held(this);
    m_model->setOnDelay(delay);
}

void AreaEditionWidget::setOffDelay(int delay)
{
    const AreaChangesHeld held(this);
    m_model->setOffDelay(delay);
}

void AreaEditionWidget::setRefMoniTolerance(int tolerance)
{
    const AreaChangesHeld held(this);
    m_model->setTolerance(tolerance);
}

void AreaEditionWidget::setProtectionRange(double range)
{
    // The range is stored before the model gets it, so anything the model sets off already finds
    // the new value in m_rowSettings.
    m_rowSettings.protectionRange = range;
    const AreaChangesHeld held(this);
    m_model->setProtectionRange(range);
}

void AreaEditionWidget::setWarningRange(double range)
{
    m_rowSettings.warningRange = range;
    // The plot takes whole numbers, so the fraction is cut off and not rounded: 4000.7 becomes
    // 4000. The model below gets the full value.
    if (m_plot)
        m_plot->setSensorMaxRange(int(range));
    const AreaChangesHeld held(this);
    m_model->setWarningRange(range);
}

void AreaEditionWidget::setMinDetectionWidth(int width)
{
    const AreaChangesHeld held(this);
    m_model->setMinDetectionWidth(width);
}

// Unlike setMinDetectionWidth(), this picks the model's call by sensor: those that keep a width
// per zone get the value as a default, the others as the one width. The sensor is taken from
// m_profile and not from m_sensorModel.
void AreaEditionWidget::loadMinDetectionWidth(int width)
{
    const AreaChangesHeld held(this);
    if (keepsWidthPerZone(m_profile.model()))
        m_model->loadDefaultMinDetectionWidth(width);
    else
        m_model->loadMinDetectionWidth(width);
}

void AreaEditionWidget::setResolution(int type)
{
    m_model->setResolution(type);
}

void AreaEditionWidget::cleanAreas()
{
    m_model->cleanAreas();
}

void AreaEditionWidget::resetUndo()
{
    m_model->resetUndoState();
}

void AreaEditionWidget::resetCopy()
{
    m_model->resetCopy();
}

void AreaEditionWidget::setVersionType(int type, SensorTypeInformation::SensorModel model)
{
    m_versionType = type;
    m_sensorModel = model;
    // Another model keeps only the reference row: a waiting sizing keeps its limits, not rows.
    // It still waits, since the new model's sensor facts usually follow.
    if (m_sensorLayoutDue && model != m_model->model())
        m_dueAreaCount = 0;
    // The test above compares with the model the table still has, so it must stay ahead of the
    // table's setVersionType() below.
    m_xmlMenu->setVersionType(type, model);
    m_model->setVersionType(type, model);
}

// Editing commands

void AreaEditionWidget::copyArea()
{
    // The command goes through the menu's own action, the same object that copyAction() hands out,
    // so whatever is connected to that action runs for either way of starting it. The other
    // editing commands work alike.
    m_actionMenu->action(AreaActionMenu::CopyAction)->trigger();
}

void AreaEditionWidget::cutArea()
{
    m_actionMenu->action(AreaActionMenu::CutAction)->trigger();
}

void AreaEditionWidget::pasteArea()
{
    m_actionMenu->action(AreaActionMenu::PasteAction)->trigger();
}

void AreaEditionWidget::deleteArea()
{
    m_actionMenu->action(AreaActionMenu::DeleteAction)->trigger();
}

void AreaEditionWidget::deleteAllArea()
{
    m_actionMenu->action(AreaActionMenu::DeleteAllAction)->trigger();
}

void AreaEditionWidget::undo()
{
    // A teaching run owns the region until it ends.
    if (m_plot && m_plot->isTeachingButtonChecked())
        return;
    m_actionMenu->action(AreaActionMenu::UndoAction)->trigger();
}

void AreaEditionWidget::redo()
{
    // Held off during teaching for the same reason as undo().
    if (m_plot && m_plot->isTeachingButtonChecked())
        return;
    m_actionMenu->action(AreaActionMenu::RedoAction)->trigger();
}

QAction *AreaEditionWidget::undoAction() const
{
    return m_actionMenu->action(AreaActionMenu::UndoAction);
}

QAction *AreaEditionWidget::redoAction() const
{
    return m_actionMenu->action(AreaActionMenu::RedoAction);
}

QAction *AreaEditionWidget::copyAction() const
{
    return m_actionMenu->action(AreaActionMenu::CopyAction);
}

QAction *AreaEditionWidget::cutAction() const
{
    return m_actionMenu->action(AreaActionMenu::CutAction);
}

QAction *AreaEditionWidget::pasteAction() const
{
    return m_actionMenu->action(AreaActionMenu::PasteAction);
}

QAction *AreaEditionWidget::deleteAction() const
{
    return m_actionMenu->action(AreaActionMenu::DeleteAction);
}

QAction *AreaEditionWidget::deleteAllAction() const
{
    return m_actionMenu->action(AreaActionMenu::DeleteAllAction);
}

void AreaEditionWidget::pasteCsvContent(const QString &text, RegionType::RegionTypeEnum type,
                                        bool xy)
{
    // Reference and warning zones go to index 0 of the region view; the other types, protection
    // and muting among them, go to index 2.
    const bool firstPage
        = type == RegionType::ReferenceRegionType || type == RegionType::WarningRegionType;
    m_areaView->pasteContent(text, firstPage ? 0 : 2, xy);
}

void AreaEditionWidget::setPlotEditable(bool value)
{
    if (m_plot)
        m_plot->setAddButtonChecked(value);
}

void AreaEditionWidget::setEditionEnabled(bool enabled)
{
    // The flag is stored because updateDrawingEnabled() joins it with the laser-off row: enabling
    // edition does not by itself allow drawing.
    m_editionEnabled = enabled;
    m_actionMenu->setActionsEnabled(enabled);
    m_xmlMenu->setEnabled(enabled);
    updateDrawingEnabled();
}

void AreaEditionWidget::setTeachingEnabled(bool enabled)
{
    if (!m_plot)
        return;
    // Only the button is offered or taken away: the plot's own flag says that teaching is under
    // way, and set with the button up it would hide every zone's outline from the drawing tools.
    m_plot->setTeachingButtonEnabled(enabled);
}

// Drawing needs edition to be enabled and the selected row not to be the laser-off one. With
// laser-off row 3, selecting row 3 turns drawing off and selecting row 2 turns it on again. A
// negative laser-off number means there is none, and that test comes first so that it cannot match
// the -1 used when there is no table. To be called after a change to any of the three inputs.
void AreaEditionWidget::updateDrawingEnabled()
{
    const int shown = m_areaTable ? m_areaTable->currentSelectedIndex() : -1;
    const int laserOff = m_model->noLaserAreaNumber();
    setDrawingEnabled(m_editionEnabled && (laserOff < 0 || shown != laserOff));
}

void AreaEditionWidget::setDrawingEnabled(bool on)
{
    if (m_plot)
        m_plot->setDrawFrameEnabled(on);
    if (m_areaView)
        m_areaView->setEnabled(on);
}

// Plot posture

int AreaEditionWidget::zoomLevel() const
{
    // Without a plot the posture getters answer with fixed values: zoom 50, rotation 0 and not
    // flipped.
    return m_plot ? m_plot->zoomLevel() : 50;
}

double AreaEditionWidget::sensorRotation() const
{
    return m_plot ? m_plot->sensorRotation() : 0.0;
}

bool AreaEditionWidget::isSensorFlipped() const
{
    return m_plot && m_plot->isSensorFlipped();
}

void AreaEditionWidget::setZoomLevel(int value)
{
    if (!m_plot)
        return;
    // The plot's signals are blocked so that a zoom set from outside is not reported back as if
    // the user had changed it. The earlier blocking state is put back, not simply cleared, so a
    // block set by a caller survives. setCenterPos() does the same.
    const bool blocked = m_plot->blockSignals(true);
    m_plot->setZoomLevel(value);
    m_plot->blockSignals(blocked);
}

void AreaEditionWidget::setCenterPos(QPointF pos)
{
    if (!m_plot)
        return;
    const bool blocked = m_plot->blockSignals(true);
    m_plot->setCenterPos(pos);
    m_plot->blockSignals(blocked);
}

void AreaEditionWidget::setSensorRotation(double degrees)
{
    if (m_plot)
        m_plot->setSensorRotation(degrees);
    // The model needs the rotation too and gets it even when there is no plot. The plot's signals
    // are not blocked here, unlike for zoom and centre.
    m_model->setRotationOffset(degrees);
}

void AreaEditionWidget::setSensorFlipped(bool flipped)
{
    if (m_plot)
        m_plot->setSensorFlipped(flipped);
    m_model->setMirrored(flipped);
}

// Area settings

void AreaEditionWidget::setLaserOffArea(bool laserOff, int areaNumber)
{
    // Read before holdLaserOffArea() below overwrites the number in the model. When laser-off
    // ends, this row is the one reset and areaNumber is ignored: with row 4 held, a call with
    // false and 0 restores the defaults of row 4.
    const int held = m_model->noLaserAreaNumber();
    if (laserOff) {
        m_model->setOnDelay(areaNumber, m_laserOffOnDelay);
        m_model->setOffDelay(areaNumber, m_laserOffOffDelay);
        m_model->setMinDetectionWidth(areaNumber, m_laserOffMinDetection);
        // The zones of the row are deleted because a laser-off area has nothing to detect with;
        // its delays and width come from the laser-off constants set just before.
        m_model->deleteLocalArea(areaNumber);
    } else if (held >= 0) {
        m_model->resetDefaultOnOffDelay(held);
        m_model->resetDefaultMinDetection(held);
    }
    // -1 stands for no laser-off area.
    holdLaserOffArea(laserOff ? areaNumber : -1);
}

// Stores the row first and then applies it, so showLaserOffArea() can be run again later from the
// stored value alone.
void AreaEditionWidget::holdLaserOffArea(int row)
{
    m_rowSettings.laserOffRow = row;
    showLaserOffArea();
}

void AreaEditionWidget::showLaserOffArea()
{
    const int row = m_rowSettings.laserOffRow;
    // Must be read before the next line replaces it, or the old row could not be given back.
    const int previous = m_model->noLaserAreaNumber();
    m_model->setNoLaserAreaNumber(row);
    // The row that was the laser-off area is an area like the others again, if it is in use.
    if (previous > 0 && previous != row)
        m_model->setEnabled(previous, previous <= areaCount());
    // Row 0 is the reference area and -1 means none, so neither is disabled here. The old row
    // above comes back only within the count: with 3 areas in use, row 5 stays disabled.
    if (row > 0)
        m_model->setEnabled(row, false);
    // The laser-off row is one of the inputs to the drawing state, so that state is worked out
    // again after the change.
    updateDrawingEnabled();
}

void AreaEditionWidget::setReferenceMonitorEnabled(bool value)
{
    m_rowSettings.referenceMonitor = value;
    showReferenceMonitor();
    // The plot shows the reference area under the edited one while the monitoring is on.
    if (value == (m_areaView->backgroundArea() != nullptr))
        return;
    // The view gets a bare pointer to the reference area, while the table holds it through a
    // shared pointer. If the background already matches the wanted state the method has returned
    // above, so a repeated call does not move the user's selection.
    if (value)
        m_areaView->setBackgroundArea(m_model->localArea(0).data());
    else
        m_areaView->removeBackgroundArea();
    // Switching on selects the reference row and switching off selects the first normal area. The
    // index is then read back from the table, so m_currentIndex follows what is really selected.
    m_areaTable->setCurrentSelectedIndex(value ? 0 : 1);
    m_currentIndex = m_areaTable->currentSelectedIndex();
}

void AreaEditionWidget::showReferenceMonitor()
{
    // The setting has three states: until setReferenceMonitorEnabled() has been called once it
    // holds no value, and row 0 is left as it is.
    if (!m_rowSettings.referenceMonitor)
        return;
    m_model->setEnabled(0, *m_rowSettings.referenceMonitor);
    m_areaTable->setItemVisible(0, *m_rowSettings.referenceMonitor);
}

void AreaEditionWidget::updateWarningVisibility()
{
    const AreaRowSettings &rows = m_rowSettings;
    // The response time warning needs a coupling with device 0 shown, and then either its own flag
    // or the compatible mode. The master delay warning below depends only on the coupling and the
    // transmitted slave OSSD, whichever device is shown.
    const bool visible = (m_responseTimeWarningTextVisible || rows.compatibleMode)
        && rows.masterSlave && rows.currentDevice == 0;
    m_areaView->setWarningVisible(visible);
    m_areaView->setWarningMasterDelayVisible(rows.masterSlave && rows.transmitSlaveOssd);
}

void AreaEditionWidget::setMasterSlaveEnabled(bool enabled)
{
    m_rowSettings.masterSlave = enabled;
    m_model->setMasterSlaveEnabled(enabled);
    // The compatible mode counts only while the coupling is on, so it is worked out again here.
    // That call also updates the warnings, which is why this method does not.
    applyCompatibleMode();
}

void AreaEditionWidget::setCurrentDevice(int device)
{
    m_rowSettings.currentDevice = device;
    m_model->setMasterSlaveCurrentDevice(device);
    updateWarningVisibility();
}

void AreaEditionWidget::setSlaveOutputsUsed(bool used)
{
    m_rowSettings.slaveOutputs = used;
    m_model->setMasterSlave_SlaveOutputsUsed(used);
    updateWarningVisibility();
}

void AreaEditionWidget::setTransmitSlaveOSSD(bool transmit)
{
    m_rowSettings.transmitSlaveOssd = transmit;
    updateWarningVisibility();
}

void AreaEditionWidget::setMSVNCompatibleModeEnabled(bool on)
{
    // Only the wish is stored here; the model and the view get it from applyCompatibleMode(),
    // joined with the coupling state.
    m_rowSettings.compatibleMode = on;
    applyCompatibleMode();
}

// Hands the stored coupling settings to the table once more. The compatible mode comes last
// because it walks the rows and changes their zones, so the rows have to exist by then.
void AreaEditionWidget::showCoupling()
{
    m_model->setMasterSlaveEnabled(m_rowSettings.masterSlave);
    m_model->setMasterSlaveCurrentDevice(m_rowSettings.currentDevice);
    m_model->setMasterSlave_SlaveOutputsUsed(m_rowSettings.slaveOutputs);
    applyCompatibleMode();
}

void AreaEditionWidget::applyCompatibleMode()
{
    // A coupling that is off keeps its mode for when it is switched on again, unapplied.
    const bool on = m_rowSettings.masterSlave && m_rowSettings.compatibleMode;
    if (on) {
        // The warning zones switch with their protection zone.
        for (int row = 0; row < m_model->rowCount(); ++row) {
            // The walk starts at row 0, so the reference row is included; a row without an area is
            // passed over.
            const auto area = m_model->localArea(row);
            if (!area)
                continue;
            // Only the first protection zone sets the pace, even if the area has two. qobject_cast
            // gives null for a missing region or one of another class, and the warning zones of
            // that row then keep their own delays.
            const auto *protection = qobject_cast<const RegionObject *>(
                area->region(RegionType::ProtectionRegionType, 0));
            if (!protection)
                continue;
            const int warnings = area->regionCount(RegionType::WarningRegionType);
            for (int id = 0; id < warnings; ++id) {
                AbstractRegionObject *warning = area->region(RegionType::WarningRegionType, id);
                if (!warning || warning->zoneType() != RegionType::WarningRegionType)
                    continue;
                // With a protection zone at on delay 4 and off delay 6, each warning zone of the
                // area gets 4 and 6. Its former delays are not stored here, so switching the mode
                // off does not bring them back from this method.
                warning->setOnDelay(protection->onDelay());
                warning->setOffDelay(protection->offDelay());
            }
        }
    }
    m_areaView->setMSVNCompatibleModeEnabled(on);
    m_model->setMasterSlave_VNCompatibleModeEnabled(on);
    updateWarningVisibility();
}

void AreaEditionWidget::setDualProtectionEnabled(bool enabled)
{
    m_model->setDualProtectionEnabled(enabled);
    // Run after the model has taken the switch, so the warning delays are matched against the
    // protection zones as they are now.
    applyCompatibleMode();
}

void AreaEditionWidget::setMutingEnabled(bool enabled)
{
    m_model->setMutingEnabled(enabled);
    // Muting changes how zones are counted, so the highest area count has to be found anew.
    // Without muting one zone of each area is free: five areas of 2 zones count as 10 with muting
    // and as 5 without.
    updateAreasMaximum(enabled, true);
}

void AreaEditionWidget::setMutingItemEnabled(int index, bool state)
{
    // Stored by index because activeAreasEdited() sends the stored states for 0 to 7 to the model
    // again after the count has been edited.
    m_rowSettings.mutingItems.insert(index, state);
    m_model->setMutingItemEnabled(index, state);
}
