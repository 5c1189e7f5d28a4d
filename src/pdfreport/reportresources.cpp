/*
 * A function-local static runs the resource registration on the first call only.
 */
#include "reportresources.h"

#include <QtGlobal>

void initReportResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(pdf);
        return true;
    }();
    Q_UNUSED(registered)
}
