/*
 * Works out the key anew at each call, so a changed environment variable takes effect at the next
 * one.
 */
#include "pluginfilekey.h"

#include <QByteArray>

#ifndef VAROLAN_PLUGIN_KEY
#define VAROLAN_PLUGIN_KEY 0x5A3C96E1
#endif

quint64 pluginFileKey()
{
    const QByteArray text = qgetenv("VAROLAN_PLUGIN_KEY");
    if (!text.isEmpty()) {
        bool ok = false;
        // Base 0 goes by the prefix: 0x10 reads as 16, 010 as 8. Unreadable text falls through to
        // the build setting.
        const quint64 key = text.trimmed().toULongLong(&ok, 0);
        if (ok)
            return key;
    }
    return quint64(VAROLAN_PLUGIN_KEY);
}
