/*
 * Decides whether a step may be entered and, if a check fails, moves the step bar back to where
 * the fault can be corrected. Each step has its own chain of checks, and the first failure picks
 * the step to fall back to, so the order of the chain decides where the user lands. Configurations
 * collected for a check live only as long as that case.
 */
#include "edition/editionstepguard.h"

#include "edition/arrowprocesswidget.h"
#include "edition/editioncollector.h"
#include "edition/editionpages.h"
#include "edition/editionstate.h"

// The checks receive the general, function and area pages here, so those must already be made.
EditionStepGuard::EditionStepGuard(QWidget *boxParent, const EditionPages &pages,
                                   const EditionState &state, EditionCollector &collector)
    : m_checks(boxParent, pages.general, pages.functions, pages.areas),
      m_stepBar(pages.stepBar),
      m_state(state),
      m_collector(collector)
{ }

bool EditionStepGuard::refuses(int step, Settings *given)
{
    // The Function and Area steps check the pages themselves, in either form.
    int fallBack = 0;
    switch (step) {
    case EditionStep::Function:
        if (m_checks.isEthernetSettingInvalid(given))
            fallBack = EditionStep::General;
        break;
    case EditionStep::EditArea: {
        // The area sequence is checked on the configuration as the write would carry it, in
        // either form (a row "all assigned" or one that lists its own area alone is complete
        // there, and the refusal names the rows); the encoder input on the pages, naming the
        // pattern from the same configuration.
        std::unique_ptr<Settings> collected;
        // The owner is declared outside this expression so that the collected configuration
        // outlives both checks below. A given configuration is used as it stands and nothing is
        // collected.
        Settings *settings = given ? given : (collected = m_collector.collect()).get();
        if (m_checks.isEthernetSettingInvalid(given))
            fallBack = EditionStep::General;
        else if (m_checks.isAreaSequenceIncomplete(settings)
                 || m_checks.isEncoderInputIncomplete(given, settings))
            fallBack = EditionStep::Function;
        break;
    }
    case EditionStep::Detailed:
        if (m_checks.isAreaConfigurationIncomplete())
            fallBack = EditionStep::EditArea;
        break;
    case EditionStep::Confirm: {
        std::unique_ptr<Settings> collected;
        Settings *settings = m_collector.settingsToCheck(given, collected);
        std::unique_ptr<Settings> carried;
        // The chosen settings may be null, and the Ethernet, UDP and encoder checks receive them
        // that way. The sequence check needs a real configuration, so one is collected for it.
        Settings *written = settings ? settings : (carried = m_collector.collect()).get();
        // Function appears twice in this chain: a bad UDP setting outranks incomplete areas, but
        // incomplete areas outrank an incomplete sequence. With both of the latter wrong, the user
        // goes to the Area step first.
        if (m_checks.isEthernetSettingInvalid(settings))
            fallBack = EditionStep::General;
        else if (m_checks.isUdpSettingInvalid(settings))
            fallBack = EditionStep::Function;
        else if (m_checks.isAreaConfigurationIncomplete())
            fallBack = EditionStep::EditArea;
        else if (m_checks.isAreaSequenceIncomplete(written)
                 || m_checks.isEncoderInputIncomplete(settings, written))
            fallBack = EditionStep::Function;
        break;
    }
    default:
        break;
    }
    // Zero can mean "no fallback" because the step flags start at 1.
    if (fallBack == 0)
        return false;
    fallBackTo(fallBack);
    return true;
}

void EditionStepGuard::fallBackTo(int step)
{
    const bool windowForm = m_state.usesFunctionWindow;
    switch (step) {
    case EditionStep::General:
        if (windowForm) {
            // The window form corrects this fault from the Area step. The nested call also closes
            // Transmit, and it recurses no further.
            fallBackTo(EditionStep::EditArea);
            return;
        }
        m_stepBar->setGeneralChecked(true, true);
        m_stepBar->resetSteps();
        // Returns before the Transmit line at the end, leaving the later buttons to resetSteps.
        return;
    case EditionStep::Function:
        if (windowForm) {
            m_stepBar->setAreaChecked(true, true);
            // With its signals blocked, the Area button does not run the step's entry code, so
            // Confirm has to be opened here.
            m_stepBar->setConfirmEnabled(true);
        } else {
            m_stepBar->setFunctionChecked(true, true);
            m_stepBar->setDetailedEnabled(false);
            m_stepBar->setConfirmEnabled(false);
        }
        break;
    case EditionStep::EditArea:
        m_stepBar->setAreaChecked(true, true);
        m_stepBar->setConfirmEnabled(true);
        break;
    case EditionStep::Confirm:
        m_stepBar->setConfirmChecked(true, true);
        break;
    default:
        return;
    }
    m_stepBar->setTransmitEnabled(false);
}
