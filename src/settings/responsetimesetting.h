/*
 * Declares a QObject that carries two integer codes as Qt properties, so they can be read, written
 * and watched through the property system or through direct calls.
 */
#ifndef RESPONSETIMESETTING_H
#define RESPONSETIMESETTING_H

#include <QObject>

// A standalone pair of area response times (codes); no configuration holds one.
class ResponseTimeSetting : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int singleResponseTime READ singleResponseTime WRITE setSingleResponseTime NOTIFY
                   singleResponseTimeChanged)
    Q_PROPERTY(int dualResponseTime READ dualResponseTime WRITE setDualResponseTime NOTIFY
                   dualResponseTimeChanged)

public:
    // The constructor does not apply these values: its arguments default to 0, so a caller who
    // wants them has to pass them in.
    enum ResponseTime_Default_Value { DEFAULT_AREA_RESPONSE_ON = 9, DEFAULT_AREA_RESPONSE_OFF = 2 };

    explicit ResponseTimeSetting(QObject *parent = nullptr, int singleResponseTime = 0,
                                 int dualResponseTime = 0);

    int singleResponseTime() const { return m_singleResponseTime; }
    int dualResponseTime() const { return m_dualResponseTime; }

signals:
    void singleResponseTimeChanged(int singleResponseTime);
    void dualResponseTimeChanged(int dualResponseTime);

public slots:
    // As slots, the setters can be connected directly to another object's int signal.
    void setSingleResponseTime(int value);
    void setDualResponseTime(int value);

private:
    int m_singleResponseTime;
    int m_dualResponseTime;
};

#endif // RESPONSETIMESETTING_H
