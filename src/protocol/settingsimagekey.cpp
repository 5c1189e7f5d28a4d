/*
 * Picks the key byte anew at each call.
 */
#include "settingsimagekey.h"

#include <QByteArray>

#ifndef VAROLAN_IMAGE_KEY
#define VAROLAN_IMAGE_KEY 0xA5
#endif

quint8 settingsImageKey()
{
    const QByteArray text = qgetenv("VAROLAN_IMAGE_KEY");
    if (!text.isEmpty()) {
        bool ok = false;
        // Base 0 reads 0x1F, 31 and 037 as the same number; unreadable text or a value above 0xFF
        // falls back to the build setting.
        const uint key = text.trimmed().toUInt(&ok, 0);
        if (ok && key <= 0xFF)
            return quint8(key);
    }
    return quint8(VAROLAN_IMAGE_KEY);
}
