#ifndef OPTICALWINDOWREPLACEMENTWIDGET_H
#define OPTICALWINDOWREPLACEMENTWIDGET_H

#include <QDialog>
#include <QPointer>

class SafetySensor;

// Stand-in for the window replacement dialog until it is built: the interface the main
// window drives.
class OpticalWindowReplacementWidget : public QDialog
{
    Q_OBJECT
public:
    explicit OpticalWindowReplacementWidget(QWidget *parent = nullptr);

    virtual void attachSensor(QPointer<SafetySensor> sensor) { Q_UNUSED(sensor) }
    // True when the dialog told the user about the lost link itself.
    virtual bool forceDisconnectedEvent() { return false; }

Q_SIGNALS:
    void OWR_hideEvent();
};

#endif // OPTICALWINDOWREPLACEMENTWIDGET_H
