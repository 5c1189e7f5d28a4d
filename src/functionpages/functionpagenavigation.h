#ifndef FUNCTIONPAGENAVIGATION_H
#define FUNCTIONPAGENAVIGATION_H

#include "selectorfunction.h"

#include <QFlags>

class FunctionPageStack;
class FunctionRowColumn;

// Which page of the function page is shown, and which rows are marked for a review: the steps
// the selector's definitions and its reactions to a ticked function share.
class FunctionPageNavigation
{
public:
    // The review marks.
    enum Review { SensingReview = 0x01, InterlockReview = 0x04, AreaSequenceReview = 0x20 };
    Q_DECLARE_FLAGS(Reviews, Review)

    FunctionPageNavigation(FunctionRowColumn *rows, FunctionPageStack *pages);

    void open(SelectorFunction page);
    // The sensing page while its row is shown; otherwise the first ticked function of those that
    // have a page of their own, or the page shown while no function is chosen.
    void showTitle();
    // A function switched off by the user leaves its page for the title page.
    void leave(SelectorFunction page, bool on);
    // Marks the functions to look at again after a change elsewhere, unless their page is open.
    void markForReview(Reviews reviews);

private:
    FunctionRowColumn *m_rows;
    FunctionPageStack *m_pages;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(FunctionPageNavigation::Reviews)

#endif // FUNCTIONPAGENAVIGATION_H
