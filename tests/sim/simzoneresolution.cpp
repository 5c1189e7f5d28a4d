/*
 * Converts between the full contour a simulated sensor stores and the thinned one a request
 * carries; split() supplies the key and the factor that the other two functions work with.
 */
#include "simzoneresolution.h"

namespace {
const int FieldWidth = 4;
const int FullSteps = 1081;
} // namespace

bool SimZoneResolution::split(const SimGeneration &generation, const QByteArray &readRequest,
                              QByteArray *key, int *factor)
{
    if (generation.zones != SimGeneration::ResolutionZones || readRequest.size() != 6)
        return false;
    const QByteArray letters = readRequest.left(2);
    if (letters != "PR" && letters != "WR")
        return false;
    const char digit = readRequest.at(5);
    if (digit < '0' || digit > '2')
        return false;
    *key = readRequest.left(5);
    *factor = 1 << (digit - '0');
    return true;
}

QByteArray SimZoneResolution::toFullResolution(const QByteArray &data, int factor)
{
    const int steps = data.size() / FieldWidth;
    QByteArray full;
    full.reserve(FullSteps * FieldWidth);
    // A coarse step is repeated factor times, and the last one fills any remainder: at factor 4,
    // steps 0 to 3 read field 0 and step 1080 reads field 270.
    for (int i = 0; i < FullSteps; ++i)
        full += data.mid(qMin(i / factor, steps - 1) * FieldWidth, FieldWidth);
    return full;
}

QByteArray SimZoneResolution::atFactor(const QByteArray &full, int factor)
{
    QByteArray data;
    for (int i = 0; i * FieldWidth < full.size(); i += factor)
        data += full.mid(i * FieldWidth, FieldWidth);
    return data;
}
