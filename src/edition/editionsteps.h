#ifndef EDITIONSTEPS_H
#define EDITIONSTEPS_H

#include "edition/editionpages.h"

#include <QObject>

class AreaPageLimits;
class EditionCollector;
class EditionStepGuard;
struct EditionState;

// The General, Function, Area and Detailed steps of the configuration page: what entering a
// step shows and hands on, behind the checks that guard it. It follows the step bar's buttons.
class EditionSteps : public QObject
{
    Q_OBJECT
public:
    EditionSteps(const EditionPages &pages, EditionState &state, EditionStepGuard &guard,
                 EditionCollector &collector, AreaPageLimits &limits, QObject *parent = nullptr);

    void transitionToGeneralEdition(bool value, bool moveFlag);
    void transitionToFunctionEdition(bool value);
    void transitionToAreaEdition(bool value);
    void transitionToDetailedEdition(bool value);
    // Checks the General button (its signals blocked when asked) and enters the step; the
    // Transmit step closes.
    void showGeneralStep(bool blockSignals);
    // Checks the Area button with its signals blocked and enters the step; Transmit closes.
    void showAreaStep();

Q_SIGNALS:
    // A step (an EditionStep) was entered, or the General step shown.
    void stepEntered(int step);
    // The Area step shows the area page, open for drawing.
    void areaStepReady();

private:
    // Entering the Area step: the area page takes the input mode, the encoder input, the
    // detection width, muting and the other limits of the configuration being edited, and
    // opens for drawing.
    void handEditedToAreaPage();

    EditionPages m_pages;
    EditionState &m_state;
    EditionStepGuard &m_guard;
    EditionCollector &m_collector;
    AreaPageLimits &m_limits;
};

#endif // EDITIONSTEPS_H
