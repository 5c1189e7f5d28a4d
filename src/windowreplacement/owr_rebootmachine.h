#ifndef OWR_REBOOTMACHINE_H
#define OWR_REBOOTMACHINE_H

#include "owr_abstractrebootmachine.h"

#include <QElapsedTimer>

// Ends a flash write with a restart. With reconnection it waits for the restart, reconnects and
// polls the device state until the sensor is ready (3 or 4) or the ready limit has passed since
// the reconnection was asked for; without, it ends at the flash-end answer.
class OWR_RebootMachine : public OWR_AbstractRebootMachine
{
    Q_OBJECT
public:
    OWR_RebootMachine(QObject *parent, bool reconnect);

    bool isReconnecting() const { return m_reconnect; }

public Q_SLOTS:
    void infoRead(const QVector<SharpGeneralData> &sharpINDatas) override;
    void receiveFlashEndCommand(SafetyProtocolCommand::ConfirmStatus status) override;

private Q_SLOTS:
    void entryStartState();
    void entrySendFEState();
    void entryReConnectState();
    void entryGetInformationState();
    void entryCheckDeviceState();
    void entryEndState();
    void entryErrorState();

private:
    QState *m_sendFE = nullptr;
    QString m_deviceState;
    bool m_reconnect;
    QElapsedTimer m_reconnectTimer;
};

#endif // OWR_REBOOTMACHINE_H
