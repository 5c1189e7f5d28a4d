#ifndef OWR_ABSTRACTREBOOTMACHINE_H
#define OWR_ABSTRACTREBOOTMACHINE_H

#include "owr_abstractmachine.h"

#include "link/sharpgeneraldata.h"
#include "protocol/commands/safetyprotocolcommand.h"

#include <QVector>

// How a step ends a flash write: with a restart and a reconnection, without a restart, or with
// a restart the procedure does not wait for.
enum RebootType { ConfirmReboot = 0, WithOutReboot = 1, NotConnectReboot = 2 };

// A machine that ends a flash write on the sensor and, depending on its kind, waits until the
// sensor is back.
class OWR_AbstractRebootMachine : public OWR_AbstractMachine
{
    Q_OBJECT
public:
    explicit OWR_AbstractRebootMachine(QObject *parent = nullptr);

public Q_SLOTS:
    virtual void infoRead(const QVector<SharpGeneralData> &sharpINDatas) = 0;
    virtual void receiveFlashEndCommand(SafetyProtocolCommand::ConfirmStatus status) = 0;
    // The sensor refused the flash end: nothing more will come of it.
    void flashEndError();
    void closeSuccess() { emit nextStateSignal(); }
    void reConnectSuccess() { emit nextStateSignal(); }
    void reConnectFaild() { emit errorSignal(); }

Q_SIGNALS:
    void writeConfirmSignal();
    void writeConfirmWithOutRebootSignal();
    void reConnectSignal();
    void notReConnectSignal();
    void getInformationSignal();

protected:
    void failCalibration(const QString &logLine);
};

#endif // OWR_ABSTRACTREBOOTMACHINE_H
