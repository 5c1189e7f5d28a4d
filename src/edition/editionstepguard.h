#ifndef EDITIONSTEPGUARD_H
#define EDITIONSTEPGUARD_H

#include "edition/configurationchecks.h"

class ArrowProcessWidget;
class EditionCollector;
struct EditionPages;
struct EditionState;

// The checks that guard entering a step of the configuration page, and the step bar's
// corrections after a refused step: a failing check has warned, and the step bar goes back to
// the step where the fault is corrected.
class EditionStepGuard
{
public:
    using Settings = SafetyData::SafetySensorSettings;

    // Warnings open over boxParent.
    EditionStepGuard(QWidget *boxParent, const EditionPages &pages, const EditionState &state,
                     EditionCollector &collector);

    ConfigurationChecks &configurationChecks() { return m_checks; }

    // Runs the checks of a step (an EditionStep) on the given configuration or, without one,
    // as settingsToCheck chooses; true when the step is not to be entered.
    bool refuses(int step, Settings *given = nullptr);
    // Checks the step's button again with its signals blocked, and closes the later steps.
    void fallBackTo(int step);

private:
    ConfigurationChecks m_checks;
    ArrowProcessWidget *m_stepBar;
    const EditionState &m_state;
    EditionCollector &m_collector;
};

#endif // EDITIONSTEPGUARD_H
