#ifndef TASKBARINDICATOR_H
#define TASKBARINDICATOR_H

#include <QObject>
#include <QPixmap>
#include <QString>

// A small picture laid over the window's taskbar entry (the connection state), with the text
// that describes it.
class TaskbarIndicator : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void setOverlayIcon(const QPixmap &overlay, const QString &description) = 0;
    virtual void clearOverlayIcon() = 0;
    virtual QString overlayDescription() const = 0;
};

#endif // TASKBARINDICATOR_H
