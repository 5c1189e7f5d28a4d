/*
 * Copies the function settings that affect the area page from a configuration into that page. The
 * follow methods pass on the detection width as it is, while the show and load methods turn it
 * into a protection range first. The edition state decides which values a model receives. Nothing
 * is cached, so a changed configuration reaches the page only through another call. The
 * configuration must have the parts a method reads, as they are used without a null test.
 */
#include "edition/areapagelimits.h"

#include "areaedit/areaeditionwidget.h"
#include "edition/editionstate.h"
#include "edition/functionpagefields.h"
#include "settings/safetysensorsettings.h"
#include "settings/settingtexts.h"

using SafetyData::SafetySensorSettings;

// The state is held by reference, so it must outlive this object, and later changes to it take
// effect at the next call.
AreaPageLimits::AreaPageLimits(AreaEditionWidget *areaPage, const EditionState &state)
    : m_areaPage(areaPage), m_state(state)
{ }

bool AreaPageLimits::anyMutingEntryEnabled(const SafetySensorSettings *settings)
{
    return FunctionPageFields::anyEntryEnabled(settings->mutingSettings());
}

void AreaPageLimits::followConfiguration(const SafetySensorSettings *settings)
{
    follow(settings, &AreaEditionWidget::setMinDetectionWidth);
}

void AreaPageLimits::followLoad(const SafetySensorSettings *settings)
{
    follow(settings, &AreaEditionWidget::loadMinDetectionWidth);
}

// The two callers differ only in the page method that takes the width, passed as a member pointer,
// so an edit and a load cannot drift apart in the rest.
void AreaPageLimits::follow(const SafetySensorSettings *settings,
                            void (AreaEditionWidget::*takeWidth)(int))
{
    if (m_state.hasMinimumDetectionWidth)
        (m_areaPage->*takeWidth)(settings->sensingSetting()->minimumDetectionWidth());
    const ReferenceMonitorSetting *reference = settings->referenceMonitorSetting();
    m_areaPage->setReferenceMonitorEnabled(reference->enabled());
    m_areaPage->setRefMoniTolerance(reference->tolerance());
    showMutingOf(settings);
    m_areaPage->setMasterSlaveEnabled(settings->masterSlaveSetting()->enabled());
}

void AreaPageLimits::showMutingItems(const SafetySensorSettings *settings)
{
    const QList<MutingSetting *> mutings = settings->mutingSettings();
    // A null entry still uses up its index and switches its item off, so the page's items stay in
    // step with the list.
    for (int i = 0; i < mutings.size(); ++i)
        m_areaPage->setMutingItemEnabled(i, mutings.at(i) && mutings.at(i)->enabled());
}

void AreaPageLimits::showMutingOf(const SafetySensorSettings *settings)
{
    showMutingItems(settings);
    m_areaPage->setMutingEnabled(anyMutingEntryEnabled(settings));
}

void AreaPageLimits::showLimitsOf(const SafetySensorSettings *settings)
{
    showLimits(settings->sensingSetting()->minimumDetectionWidth(), anyMutingEntryEnabled(settings),
               settings->referenceMonitorSetting()->enabled(),
               settings->referenceMonitorSetting()->tolerance());
}

void AreaPageLimits::showLimits(int widthIndex, bool muting, bool reference, int tolerance)
{
    // For these two models the page keeps the protection range it has; muting and reference
    // monitoring are still updated.
    if (m_state.model != SensorTypeInformation::VNQ && m_state.model != SensorTypeInformation::RTVQ)
        m_areaPage->setProtectionRange(protectionRangeMm(widthIndex));
    m_areaPage->setMutingEnabled(muting);
    m_areaPage->setReferenceMonitorEnabled(reference);
    // The tolerance is likewise left alone for this one model.
    if (m_state.model != SensorTypeInformation::RTV)
        m_areaPage->setRefMoniTolerance(tolerance);
}

// Unlike showLimits, this sets the protection range whatever the model. It passes on neither the
// reference tolerance nor whether master/slave is enabled; those come through follow.
void AreaPageLimits::loadLimits(const SafetySensorSettings *settings, double warningRangeMm)
{
    m_areaPage->setWarningRange(warningRangeMm);
    m_areaPage->setProtectionRange(
        protectionRangeMm(settings->sensingSetting()->minimumDetectionWidth()));
    m_areaPage->setDualProtectionEnabled(settings->auxiliarySetting()->dualProtectionEnabled());
    m_areaPage->setReferenceMonitorEnabled(settings->referenceMonitorSetting()->enabled());
    m_areaPage->setMutingEnabled(anyMutingEntryEnabled(settings));
    showMutingItems(settings);
    const MasterSlaveSetting *coupling = settings->masterSlaveSetting();
    m_areaPage->setCurrentDevice(coupling->currentDevice());
    m_areaPage->setSlaveOutputsUsed(coupling->slaveOutputsUsed());
    m_areaPage->setTransmitSlaveOSSD(coupling->sendSlaveOssd());
    m_areaPage->setMSVNCompatibleModeEnabled(coupling->vnCompatibleModeEnabled());
    // The area count goes last, after the limits, muting and coupling values are in the page.
    m_areaPage->setAreaCount(settings->sensingSetting()->activeAreas(), true);
}

void AreaPageLimits::showEditedWidth(int minimumDetectionWidth)
{
    // Takes the width as an argument because the value being edited need not be in a configuration
    // yet.
    if (m_state.hasMinimumDetectionWidth)
        m_areaPage->setProtectionRange(protectionRangeMm(minimumDetectionWidth));
}
