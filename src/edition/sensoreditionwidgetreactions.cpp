#include "edition/sensoreditionwidget.h"

#include "areaedit/areaeditionwidget.h"
#include "arrowprocesswidget.h"
#include "functionpages/functionselector.h"

// The function page's edits reach the area page while the user edits, so that the area table
// follows the functions (count, zones, limits) before the Area step is entered.

void SensorEditionWidget::wireFunctionSelector()
{
    using W = SensorEditionWidget;
    FunctionSelector *selector = m_functionSelector;
    connect(selector, &FunctionSelector::auxOutputChanged, m_stepBar,
            [this] { m_stepBar->setFunctionDirty(true); });
    connect(selector, &FunctionSelector::selectorActiveAreaChanged, this,
            &W::setEditActiveAreaCount);
    connect(selector, &FunctionSelector::selectorDualProtectEnabled, this,
            &W::setEditDualProtectEnabled);
    connect(selector, &FunctionSelector::selectorMinDetWidthChanged, this,
            &W::setEditMinDetectWidth);
    // The laser-off area is always the first one.
    connect(selector, &FunctionSelector::selectorLaserOffChecked, m_areaPage,
            [this](bool checked) { m_areaPage->setLaserOffArea(checked, 1); });
    connect(selector, &FunctionSelector::updateMutingEnable, this, &W::updateEditMutingEnabled);
    connect(selector, &FunctionSelector::selectorMutEnabled, this, &W::setEditMutingStatus);
    connect(selector, &FunctionSelector::selectorRefMoniEnabled, this, &W::setEditRefMoniEnabled);
    connect(selector, &FunctionSelector::selectorToleranceChanged, this,
            &W::setEditRefMoniTolerance);
    connect(selector, &FunctionSelector::selectorMasterSlaveEnabled, this,
            &W::setEditMasterSlaveStatus);
    connect(selector, &FunctionSelector::selectorCurrentDeviceChanged, this,
            &W::setEditCurrentDevice);
    connect(selector, &FunctionSelector::selectorTransmitSlaveOSSDChanged, this,
            &W::setTransmitSlaveOSSD);
    connect(selector, &FunctionSelector::selectorVNCompatibleModeChanged, this,
            &W::setMSVNCompatibleModeEnabled);
    connect(selector, &FunctionSelector::selectorSlaveOutputUsed, this,
            &W::setEditSlaveOutputsUsed);
}

void SensorEditionWidget::initAreaPageFromSelector()
{
    m_areaPage->setDualProtectionEnabled(m_functionSelector->isDualProtectionChecked());
    m_areaPage->setReferenceMonitorEnabled(m_functionSelector->isReferenceMonitorChecked());
    updateEditMutingEnabled();
    m_areaPage->setAreaCount(m_functionSelector->definedArea(), true);
    m_areaPage->setWarningRange(warningRangeMm());
    m_areaPage->setProtectionRange(protectionRangeMm(m_minDetectionWidth));
}

void SensorEditionWidget::setEditActiveAreaCount(int count)
{
    m_areaPage->setAreaCount(count, true);
    updateEditMutingEnabled();
    // The page warns when the new count lowers the drawing resolution.
    emit m_areaPage->resolutionChanged(m_areaPage->resolutionForAreaCount(count));
}

void SensorEditionWidget::setEditDualProtectEnabled(bool enabled)
{
    m_areaPage->setDualProtectionEnabled(enabled);
    updateEditMutingEnabled();
}

void SensorEditionWidget::setEditMutingStatus(int type, bool enabled)
{
    m_areaPage->setMutingItemEnabled(type, enabled);
}

void SensorEditionWidget::setEditRefMoniEnabled(bool enabled)
{
    m_areaPage->setReferenceMonitorEnabled(enabled);
}

void SensorEditionWidget::setEditRefMoniTolerance(int tolerance)
{
    m_areaPage->setRefMoniTolerance(tolerance);
}

void SensorEditionWidget::setEditMasterSlaveStatus(bool enabled)
{
    m_areaPage->setMasterSlaveEnabled(enabled);
}

void SensorEditionWidget::setEditCurrentDevice(int device)
{
    m_areaPage->setCurrentDevice(device);
}

void SensorEditionWidget::setTransmitSlaveOSSD(bool transmit)
{
    m_areaPage->setTransmitSlaveOSSD(transmit);
}

void SensorEditionWidget::setMSVNCompatibleModeEnabled(bool enabled)
{
    m_areaPage->setMSVNCompatibleModeEnabled(enabled);
}

void SensorEditionWidget::setEditSlaveOutputsUsed(bool used)
{
    m_areaPage->setSlaveOutputsUsed(used);
}
