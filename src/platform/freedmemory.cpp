/*
 * Trims the glibc heap at once, or later from the application's event loop; without glibc nothing
 * is trimmed.
 */
#include "freedmemory.h"

#include <QCoreApplication>
#include <QTimer>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void FreedMemory::returnToSystem()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void FreedMemory::returnToSystemLater(int delayMs)
{
    QTimer::singleShot(delayMs, QCoreApplication::instance(), [] { returnToSystem(); });
}
