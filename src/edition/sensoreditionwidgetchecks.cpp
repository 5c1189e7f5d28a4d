#include "edition/sensoreditionwidget.h"

#include "areaedit/areaeditionwidget.h"
#include "arrowprocesswidget.h"
#include "catalogue/abstractcheckunsupportsettings.h"
#include "configurationchecks.h"
#include "platform/prompts.h"
#include "settings/safetysensorsettings.h"

#include <QCoreApplication>
#include <QStackedWidget>

// The configuration page: the checks before a step, and the firmware rules' corrections.

using SafetyData::SafetySensorSettings;

ConfigurationChecks &SensorEditionWidget::checks() const
{
    if (!m_checks) {
        m_checks = std::make_unique<ConfigurationChecks>(
            const_cast<SensorEditionWidget *>(this), m_generalPage, m_functionSelector, m_areaPage);
    }
    return *m_checks;
}

SafetySensorSettings *SensorEditionWidget::settingsToCheck(SafetySensorSettings *settings) const
{
    if (settings)
        return settings;
    // The window's values live only in the window: they are checked as collected.
    return usesFunctionWindow() ? collectSettingsFromWindow() : nullptr;
}

bool SensorEditionWidget::isEthernetSettingInvalid(SafetySensorSettings *settings) const
{
    return checks().isEthernetSettingInvalid(settingsToCheck(settings));
}

bool SensorEditionWidget::isUdpSettingInvalid(SafetySensorSettings *settings) const
{
    return checks().isUdpSettingInvalid(settingsToCheck(settings));
}

bool SensorEditionWidget::isAreaSequenceIncomplete(SafetySensorSettings *settings) const
{
    return checks().isAreaSequenceIncomplete(settingsToCheck(settings));
}

bool SensorEditionWidget::isEncoderInputIncomplete(SafetySensorSettings *settings) const
{
    return checks().isEncoderInputIncomplete(settingsToCheck(settings));
}

bool SensorEditionWidget::isAreaConfigurationIncomplete() const
{
    return checks().isAreaConfigurationIncomplete();
}

void SensorEditionWidget::warnResolutionChange(int type)
{
    checks().warnResolutionChange(type);
}

bool SensorEditionWidget::refuseStep(ConfigurationType step, SafetySensorSettings *given)
{
    // The Function and Area steps check the pages themselves, in either form.
    switch (step) {
    case Function:
        if (checks().isEthernetSettingInvalid(given)) {
            revertToGeneralStep();
            return true;
        }
        return false;
    case EditArea:
        if (checks().isEthernetSettingInvalid(given)) {
            revertToGeneralStep();
            return true;
        }
        if (checks().isAreaSequenceIncomplete(given) || checks().isEncoderInputIncomplete(given)) {
            revertToFunctionStep();
            return true;
        }
        return false;
    case Detailed:
        if (isAreaConfigurationIncomplete()) {
            revertToAreaStep();
            return true;
        }
        return false;
    case Confirm: {
        SafetySensorSettings *settings = settingsToCheck(given);
        if (isEthernetSettingInvalid(settings)) {
            revertToGeneralStep();
            return true;
        }
        if (isUdpSettingInvalid(settings)) {
            revertToFunctionStep();
            return true;
        }
        if (isAreaConfigurationIncomplete()) {
            revertToAreaStep();
            return true;
        }
        if (isAreaSequenceIncomplete(settings) || isEncoderInputIncomplete(settings)) {
            revertToFunctionStep();
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}

void SensorEditionWidget::adjustUnsupportedSettings()
{
    SafetySensorSettings *settings = collectSettings();
    QVector<QSharedPointer<AreaObject>> areas = m_areaPage->areas();
    AbstractCheckUnSupportSettings *checker = m_areaPage->profile().unSupportChecker();
    if (!checker)
        return;
    m_unsupportedFlags |= checker->check(settings, areas);
    AbstractCheckUnSupportSettings::normalizeFlags(m_unsupportedFlags);
    SensorEditionWidget::setAllAreas(areas);
    SensorEditionWidget::loadSettings(settings);
    if (isAreaEditionPage())
        m_areaPage->updateAreas();
}

void SensorEditionWidget::checkUnsupportedSettings()
{
    if (m_unsupportedFlags == 0)
        return;
    showGeneralEdition(false);
    m_stepBar->resetSteps();
    const AbstractCheckUnSupportSettings *checker = m_areaPage->profile().unSupportChecker();
    const QStringList lines = checker ? checker->messages(m_unsupportedFlags) : QStringList();
    Prompts::warning(this, QCoreApplication::applicationName(),
                     tr("The connected sensor does not support the current setting.")
                         + QLatin1Char('\n') + lines.join(QLatin1Char('\n')));
    m_unsupportedFlags = 0;
}

void SensorEditionWidget::checkUnsupportedSettings(bool report)
{
    adjustUnsupportedSettings();
    if (report)
        checkUnsupportedSettings();
}
