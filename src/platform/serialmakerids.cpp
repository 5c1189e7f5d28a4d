/*
 * Settles each of the two USB IDs from its environment variable first and its build setting
 * second, reading the environment again at each call.
 */
#include "serialmakerids.h"

#include <QByteArray>

#ifndef VAROLAN_SENSOR_USB_ID
#define VAROLAN_SENSOR_USB_ID "VID_FFF0&PID_0001"
#endif
#ifndef VAROLAN_SECOND_USB_ID
#define VAROLAN_SECOND_USB_ID "VID_FFF0&PID_0002"
#endif

namespace {
QString idSetting(const char *variable, const char *builtIn)
{
    const QByteArray value = qgetenv(variable).trimmed();
    // A variable that is unset or holds only blanks falls back to the built-in ID.
    return QString::fromLatin1(value.isEmpty() ? QByteArray(builtIn) : value);
}
} // namespace

SerialMakerIds SerialMakerIds::configured()
{
    return { idSetting("VAROLAN_SENSOR_USB_ID", VAROLAN_SENSOR_USB_ID),
             idSetting("VAROLAN_SECOND_USB_ID", VAROLAN_SECOND_USB_ID) };
}
