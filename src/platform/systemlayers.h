#ifndef SYSTEMLAYERS_H
#define SYSTEMLAYERS_H

class DeviceWatcher;
class QObject;
class QWidget;
class TaskbarIndicator;

// Makes the layers of the system the program runs on; it stands above them, so their base
// classes name none of their implementations.
class SystemLayers
{
public:
    // One that never reports where there is none (unplugging is then noticed only through
    // the link's own failure).
    static DeviceWatcher *createDeviceWatcher(QObject *parent = nullptr);
    // One that shows nothing where there is none.
    static TaskbarIndicator *createTaskbarIndicator(QWidget *window);
};

#endif // SYSTEMLAYERS_H
