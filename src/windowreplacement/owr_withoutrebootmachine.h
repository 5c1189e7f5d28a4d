#ifndef OWR_WITHOUTREBOOTMACHINE_H
#define OWR_WITHOUTREBOOTMACHINE_H

#include "owr_abstractrebootmachine.h"

// Ends a flash write without a restart and goes on a short wait after any answer.
class OWR_WithOutRebootMachine : public OWR_AbstractRebootMachine
{
    Q_OBJECT
public:
    explicit OWR_WithOutRebootMachine(QObject *parent = nullptr);

public Q_SLOTS:
    void infoRead(const QVector<SharpGeneralData> &sharpINDatas) override;
    void receiveFlashEndCommand(SafetyProtocolCommand::ConfirmStatus status) override;

private Q_SLOTS:
    void entryStartState();
    void entrySendFEState();
    void entryEndState();
    void entryErrorState();
};

#endif // OWR_WITHOUTREBOOTMACHINE_H
