/*
 * Guards entry into the steps of the configuration page and brings its contents within what the
 * firmware supports. refuseStep runs the checks a step needs and, at the first failure, puts the
 * step bar back to where the fault can be corrected. Corrections have two halves joined by
 * m_unsupportedFlags: adjustUnsupportedSettings alters the configuration and areas and gathers
 * flags, and checkUnsupportedSettings turns the gathered flags into one warning and clears them.
 */
#include "edition/sensoreditionwidget.h"

#include "areaedit/areaeditionwidget.h"
#include "arrowprocesswidget.h"
#include "catalogue/abstractcheckunsupportsettings.h"
#include "configurationchecks.h"
#include "edition/editioncollector.h"
#include "platform/prompts.h"
#include "settings/safetysensorsettings.h"

#include <QCoreApplication>
#include <QStackedWidget>

// The configuration page: the checks before a step, and the firmware rules' corrections.

using SafetyData::SafetySensorSettings;

// Built on first use and then kept, so it holds the page pointers as they were at that first call.
// The const_cast lets the const check methods hand over the page itself.
ConfigurationChecks &SensorEditionWidget::checks() const
{
    if (!m_checks) {
        m_checks = std::make_unique<ConfigurationChecks>(
            const_cast<SensorEditionWidget *>(this), m_generalPage, m_functionSelector, m_areaPage);
    }
    return *m_checks;
}

bool SensorEditionWidget::isUdpSettingInvalid(SafetySensorSettings *settings) const
{
    return checks().isUdpSettingInvalid(m_collector->settingsToCheck(settings));
}

bool SensorEditionWidget::isAreaSequenceIncomplete(SafetySensorSettings *settings) const
{
    return checks().isAreaSequenceIncomplete(m_collector->settingsToCheck(settings));
}

bool SensorEditionWidget::isEncoderInputIncomplete(SafetySensorSettings *settings) const
{
    return checks().isEncoderInputIncomplete(m_collector->settingsToCheck(settings));
}

// True means the step must not be entered. The first failing check returns at once, so a single
// refusal moves the step bar back only once.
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
        // The encoder check is skipped when the sequence check has already failed, so the user
        // does not get both warnings together.
        if (checks().isAreaSequenceIncomplete(given) || checks().isEncoderInputIncomplete(given)) {
            revertToFunctionStep();
            return true;
        }
        return false;
    case Detailed:
        if (checks().isAreaConfigurationIncomplete()) {
            revertToAreaStep();
            return true;
        }
        return false;
    case Confirm: {
        // Chosen once, so that the checks taking a configuration all judge the same one.
        SafetySensorSettings *settings = m_collector->settingsToCheck(given);
        if (checks().isEthernetSettingInvalid(settings)) {
            revertToGeneralStep();
            return true;
        }
        if (isUdpSettingInvalid(settings)) {
            revertToFunctionStep();
            return true;
        }
        if (checks().isAreaConfigurationIncomplete()) {
            revertToAreaStep();
            return true;
        }
        // Comes after the area check: with both an incomplete area and an incomplete sequence, the
        // user is sent to the Area step first.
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
    // A profile without a checker leaves the pages untouched and any flags already waiting in
    // place.
    if (!checker)
        return;
    // Flags add up until they are reported: 1 waiting and 4 from this check give 5 before
    // normalizing.
    m_unsupportedFlags |= checker->check(settings, areas);
    AbstractCheckUnSupportSettings::normalizeFlags(m_unsupportedFlags);
    SensorEditionWidget::setAllAreas(areas);
    // Must follow setAllAreas, which in the function-window form loads the window's own values;
    // loading last leaves the corrected configuration in force.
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
    // Without a checker the list is empty and the warning shows just its general sentence.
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
