#ifndef OWR_RTVSUBSTRATECHECKMACHINE_H
#define OWR_RTVSUBSTRATECHECKMACHINE_H

#include "owr_abstractsubstratecheckmachine.h"

// RTV: always the RTV variant of No3; nothing is read from the sensor.
class OWR_RTVSubstrateCheckMachine : public OWR_AbstractSubstrateCheckMachine
{
    Q_OBJECT
public:
    explicit OWR_RTVSubstrateCheckMachine(QObject *parent = nullptr);

protected:
    void createStates() override;

private Q_SLOTS:
    void entryStartState();
    void entryEndState();
};

#endif // OWR_RTVSUBSTRATECHECKMACHINE_H
