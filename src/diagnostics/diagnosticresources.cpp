/*
 * Chains three picture registrations behind one static flag, whose initializer C++ runs only once,
 * at the first call.
 */
#include "diagnostics/diagnosticresources.h"

#include "widgets/monitorresources.h"
#include "wiring/wireswatchresources.h"

#include <QtGlobal>

void initDiagnosticResources()
{
    static const bool registered = [] {
        initWireSwatches();
        initMonitorResources();
        Q_INIT_RESOURCE(diagnostics);
        return true;
    }();
    Q_UNUSED(registered)
}
