#ifndef ZONECOLORS_H
#define ZONECOLORS_H

#include <QColor>

// Zone colours of the sheets and reports, all with alpha 150.
QColor protectionZoneColor();
QColor warningZoneColor();
QColor warning1ZoneColor();
QColor mutingZoneColor();
QColor referenceZoneColor();

#endif // ZONECOLORS_H
