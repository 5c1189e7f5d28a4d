#ifndef REPORTENDED_H
#define REPORTENDED_H

#include "waituntil.h"

#include "pdfreport/reportsaveprogress.h"

// A page's report runs over turns of the event loop after the click: the wait ends with it (a
// bound against a report that never ends, not a time the report must keep).
inline bool reportEnded(const ReportSaveProgress *progress)
{
    return waitUntil([progress] { return !progress->isRunning(); }, 10 * 60 * 1000);
}

#endif // REPORTENDED_H
