#ifndef SERIALMAKERIDS_H
#define SERIALMAKERIDS_H

#include <QString>

// The USB vendor and product IDs, in the hardware-ID form "VID_xxxx&PID_xxxx", by which the
// port listing recognises the sensor family's own USB serial devices.
class SerialMakerIds
{
public:
    QString sensorFamilyId; // listed as "VGD Series USB Device Driver"
    QString secondFamilyId; // listed as "VDR USB Device Driver"

    // The build settings VAROLAN_SENSOR_USB_ID and VAROLAN_SECOND_USB_ID, each overridden by
    // the environment variable of the same name.
    static SerialMakerIds configured();
};

#endif // SERIALMAKERIDS_H
