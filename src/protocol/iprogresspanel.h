#ifndef IPROGRESSPANEL_H
#define IPROGRESSPANEL_H

#include <QString>

// The progress panel a long sensor exchange shows; the application shell implements it with
// its own panel widget.
class IProgressPanel
{
public:
    enum Direction { Sending = 0, Receiving = 1 };

    virtual ~IProgressPanel() = default;

    // Reloads the picture of the current model's sensor.
    virtual void updateSensorImage() = 0;
    virtual void setTitle(const QString &title) = 0;
    virtual void setDirection(int direction) = 0;
    // A busy bar in place of a percentage.
    virtual void setIndeterminate(bool indeterminate) = 0;
    virtual void showPanel() = 0;
    virtual void hidePanel() = 0;
};

#endif // IPROGRESSPANEL_H
