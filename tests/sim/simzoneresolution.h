#ifndef SIMZONERESOLUTION_H
#define SIMZONERESOLUTION_H

#include "simgeneration.h"

#include <QByteArray>

// Protection and warning zones of the sensors whose zone requests carry a resolution digit:
// the sensor keeps one contour per kind, zone and area, at full resolution, and the digit of a
// request only says in how many steps it travels (0: every step, 1: every second, 2: every
// fourth). A contour written at one resolution reads back unchanged at the same one.
class SimZoneResolution
{
public:
    // For such a zone's read request ("PR0051"): the key of its contour ("PR005") and the
    // digit's step factor (1, 2 or 4). False for any other request.
    static bool split(const SimGeneration &generation, const QByteArray &readRequest,
                      QByteArray *key, int *factor);
    // Every step of the contour, each coarse step standing for the factor steps it covers.
    static QByteArray toFullResolution(const QByteArray &data, int factor);
    // Every factor-th step of a full contour.
    static QByteArray atFactor(const QByteArray &full, int factor);
};

#endif // SIMZONERESOLUTION_H
