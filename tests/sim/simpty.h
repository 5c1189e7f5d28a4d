#ifndef SIMPTY_H
#define SIMPTY_H

#include "simchannel.h"

#include <QList>
#include <QObject>

class QSocketNotifier;
class SimSensor;
class SimSession;

// The simulated sensor's serial side: a pseudo-terminal whose slave device the application
// opens as its serial port. A hang-up closes it and opens a fresh one (another path).
class SimPty : public QObject, public SimChannel
{
    Q_OBJECT
public:
    explicit SimPty(SimSensor *sensor, QObject *parent = nullptr);
    ~SimPty() override;

    bool open();
    void close();
    bool isOpen() const { return m_master >= 0; }
    QString devicePath() const { return m_path; }
    QString errorString() const { return m_error; }

    void writeBytes(const QByteArray &bytes) override;
    // Writes straight to the device, unbuffered; may be called from any thread (a sensor
    // that talks while the application's thread is blocked).
    qint64 writeNow(const QByteArray &bytes);
    // Waits until written bytes can be read on the application's side: the terminal passes
    // them on asynchronously.
    bool waitForDelivery(int timeoutMs);
    void hangUp() override;
    // Closes the terminal as an unplugged device goes: its device file vanishes and the
    // application's port fails; no fresh terminal is opened.
    void unplug();

Q_SIGNALS:
    void reopened(QString devicePath);

private:
    void onReadable();
    void closeDevice();
    // Keeps the slave side open until this object goes (see close).
    void keepSlaveOpen();
    void flushPending();

    SimSensor *m_sensor;
    SimSession *m_session = nullptr;
    int m_master = -1;
    int m_slave = -1;
    // Slave sides of terminals closed or hung up, closed only with this object (see close).
    QList<int> m_hungUpSlaves;
    QString m_path;
    QString m_error;
    QSocketNotifier *m_readNotifier = nullptr;
    QSocketNotifier *m_writeNotifier = nullptr;
    QByteArray m_pending;
};

#endif // SIMPTY_H
