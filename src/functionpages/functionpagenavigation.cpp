/*
 * Chooses the page to show and the rows to mark by reading the row column's state and driving the
 * page stack. It owns neither object, so both have to outlive it. Switching a function off leads
 * through leave to showTitle, which picks the replacement page.
 */
#include "functionpagenavigation.h"

#include "areaedit/areasequencesettingwidget.h"
#include "functionpagestack.h"
#include "functionrowcolumn.h"

#include <QCheckBox>
#include <QSignalBlocker>
#include <QToolButton>

FunctionPageNavigation::FunctionPageNavigation(FunctionRowColumn *rows, FunctionPageStack *pages)
    : m_rows(rows), m_pages(pages)
{ }

void FunctionPageNavigation::open(SelectorFunction page)
{
    m_pages->showPage(page);
    if (page == AreaSequenceFunction)
        m_pages->areaSequence()->resizeTableRows();
}

void FunctionPageNavigation::showTitle()
{
    // isHidden reports an explicit hide, so a row whose window is not on screen yet still counts
    // as shown. With the whole column hidden the sensing page is used too.
    if (!m_rows->button(SensingFunction)->isHidden() || m_rows->isHidden()) {
        m_pages->showPage(SensingFunction);
        // The page is already switched, so the button is checked without its signals setting off
        // another reaction.
        const QSignalBlocker blocker(m_rows->button(SensingFunction));
        m_rows->button(SensingFunction)->setChecked(true);
        return;
    }
    // The order is the priority: with muting and encoder both ticked, the muting page opens.
    for (SelectorFunction page :
         { InterlockFunction, MutingFunction, AreaSequenceFunction, EncoderFunction }) {
        if (m_rows->isTicked(page)) {
            m_pages->showPage(page);
            return;
        }
    }
    m_pages->showPage(NoFunction);
}

void FunctionPageNavigation::leave(SelectorFunction page, bool on)
{
    // A box that is disabled was not switched off by the user, so the current page stays.
    if (on || !m_rows->box(page)->isEnabled())
        return;
    showTitle();
    if (m_pages->isShown(SensingFunction))
        m_rows->button(SensingFunction)->setChecked(true);
}

void FunctionPageNavigation::markForReview(Reviews reviews)
{
    if (reviews.testFlag(SensingReview) && !m_rows->isButtonChecked(SensingFunction))
        m_rows->markForReview(SensingFunction);
    const QCheckBox *areaSequence = m_rows->box(AreaSequenceFunction);
    if (reviews.testFlag(AreaSequenceReview) && areaSequence->isEnabled()
        && areaSequence->isChecked() && !m_rows->isButtonChecked(AreaSequenceFunction))
        m_rows->markForReview(AreaSequenceFunction);
    // Unlike the area sequence, the interlock is marked even when its box is not ticked.
    if (reviews.testFlag(InterlockReview) && m_rows->box(InterlockFunction)->isEnabled()
        && !m_rows->isButtonChecked(InterlockFunction))
        m_rows->markForReview(InterlockFunction);
}
