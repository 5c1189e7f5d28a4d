/*
 * Builds the zone colours from fixed RGB values and one shared opacity, ZoneAlpha: 150 of 255,
 * about 59 percent, lets what lies beneath show through.
 */
#include "zonecolors.h"

namespace {
constexpr int ZoneAlpha = 150;
} // namespace

QColor protectionZoneColor()
{
    return QColor(255, 0, 0, ZoneAlpha);
}

QColor warningZoneColor()
{
    return QColor(255, 255, 0, ZoneAlpha);
}

QColor warning1ZoneColor()
{
    return QColor(255, 170, 0, ZoneAlpha);
}

QColor mutingZoneColor()
{
    return QColor(255, 170, 255, ZoneAlpha);
}

QColor referenceZoneColor()
{
    return QColor(170, 255, 127, ZoneAlpha);
}
