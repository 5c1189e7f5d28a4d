/*
 * Registers two resource sets on the first call; later calls do nothing.
 */
#include "widgets/monitorresources.h"

#include <QtGlobal>

void initMonitorResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(monitor);
        Q_INIT_RESOURCE(canvas);
        return true;
    }();
    Q_UNUSED(registered)
}
