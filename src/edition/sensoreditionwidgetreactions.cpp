#include "edition/sensoreditionwidget.h"

#include "areaedit/areaeditionwidget.h"
#include "arrowprocesswidget.h"
#include "functionpages/functionselector.h"
#include "settings/safetysensorsettings.h"

// The area page follows the function page: at the start, and on entering the Area step.

void SensorEditionWidget::initAreaPageFromSelector()
{
    m_areaPage->setDualProtectionEnabled(m_functionSelector->isDualProtectionChecked());
    m_areaPage->setReferenceMonitorEnabled(m_functionSelector->isReferenceMonitorChecked());
    updateEditMutingEnabled();
    m_areaPage->setAreaCount(m_functionSelector->definedArea(), true);
    m_areaPage->setWarningRange(warningRangeMm());
    m_areaPage->setProtectionRange(protectionRangeMm(m_minDetectionWidth));
}

void SensorEditionWidget::handEditedSensingToAreaPage()
{
    // The function page's values, or in the window's form the window's configuration.
    int inputMode = 0;
    bool encoder = false;
    int width = 0;
    if (usesFunctionWindow()) {
        const SafetyData::SafetySensorSettings *edited = collectSettingsFromWindow();
        inputMode = int(edited->sensingSetting()->inputModeType());
        encoder = edited->encoderInputSetting()->enabled();
        width = edited->sensingSetting()->minimumDetectionWidth();
    } else {
        inputMode = int(m_functionSelector->inputModeType());
        encoder = m_functionSelector->isEncoderInputChecked();
        width = m_functionSelector->minDetectWidth();
    }
    m_areaPage->setAreaInputModeType(inputMode);
    m_areaPage->setEncoderInputEnabled(encoder);
    m_areaPage->updateAreas();
    m_areaPage->setEditionEnabled(true);
    updateEditMutingEnabled();
    // The width being edited, not the default given for new areas.
    if (m_hasMinimumDetectionWidth)
        m_areaPage->setProtectionRange(protectionRangeMm(width));
}
