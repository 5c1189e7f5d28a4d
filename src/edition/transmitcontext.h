#ifndef TRANSMITCONTEXT_H
#define TRANSMITCONTEXT_H

#include <QJsonObject>
#include <QObject>
#include <QPointer>

class SafetySensor;

// What the pages of the Transmit step show besides the write under way: the sensor they write
// to and the edition model's "transmit" description. The Transmit page keeps it whether its
// pages exist or not; a page reads it when it is made and again at every change.
class TransmitContext : public QObject
{
    Q_OBJECT

public:
    explicit TransmitContext(QObject *parent = nullptr) : QObject(parent) { }

    SafetySensor *sensor() const;
    // The description's flags; a description without them gives the defaults.
    bool isIpAddressVisible() const { return flag("isIpAddressVisible", true); }
    bool isSerialPlusType() const { return flag("isSerialPlusType", false); }
    bool isOutputFoeType() const { return flag("isOutputFoeType", false); }

    // A null sensor leaves the one there was.
    void setSensor(SafetySensor *sensor);
    void setFileModel(const QJsonObject &model);

signals:
    void changed();

private:
    bool flag(const char *key, bool fallback) const;

    QPointer<SafetySensor> m_sensor;
    QJsonObject m_fileModel;
};

#endif // TRANSMITCONTEXT_H
