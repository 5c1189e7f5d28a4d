/*
 * Tells from the stack and step bar which step shows; both pointers must be set first.
 */
#include "edition/editionpages.h"

#include "edition/arrowprocesswidget.h"

#include <QStackedWidget>

bool EditionPages::showsAreaStep() const
{
    return stack->currentIndex() == AreaStackPage;
}

bool EditionPages::showsTransmitStep() const
{
    return stepBar->isTransmitChecked() || stack->currentIndex() == TransmitStackPage;
}
