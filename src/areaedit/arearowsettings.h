#ifndef AREAROWSETTINGS_H
#define AREAROWSETTINGS_H

#include <QHash>

#include <optional>

// What the configuration gives every row of the area page's table. The page holds it once and
// its rows read it whenever the table is sized for a sensor and at each change, so rows made
// late show what rows made at once show.
struct AreaRowSettings
{
    // The sensor's defaults until the configuration gives others; set again when a sensor is
    // attached.
    double protectionRange = 5300;
    double warningRange = 20000;
    // None given: each zone keeps its own rain filter flag.
    std::optional<bool> rainFilter;
    // None given: each area keeps its own count.
    std::optional<int> scanSkipCount;
    // Muting item index to whether it is used.
    QHash<int, bool> mutingItems;
    bool masterSlave = false;
    int currentDevice = 0;
    bool slaveOutputs = true;
    // The coupling's compatibility mode, applied while the coupling is on.
    bool compatibleMode = false;
    bool transmitSlaveOssd = false;
    // None given since the sensor was attached: the reference row as the sizing makes it.
    std::optional<bool> referenceMonitor;
    // The laser-off area's row (-1: none).
    int laserOffRow = -1;
};

#endif // AREAROWSETTINGS_H
