#ifndef OWR_RTVQSUBSTRATECHECKMACHINE_H
#define OWR_RTVQSUBSTRATECHECKMACHINE_H

#include "owr_vnqsubstratecheckmachine.h"

// RTVQ: the contamination version "02"/"02" is substrate No5; any other version fails.
class OWR_RTVQSubstrateCheckMachine : public OWR_VNQSubstrateCheckMachine
{
    Q_OBJECT
public:
    explicit OWR_RTVQSubstrateCheckMachine(QObject *parent = nullptr)
        : OWR_VNQSubstrateCheckMachine(parent, QStringLiteral("02"), No5)
    { }
};

#endif // OWR_RTVQSUBSTRATECHECKMACHINE_H
