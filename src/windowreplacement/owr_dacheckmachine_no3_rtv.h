#ifndef OWR_DACHECKMACHINE_NO3_RTV_H
#define OWR_DACHECKMACHINE_NO3_RTV_H

#include "owr_dacheckmachine_no1.h"

// The one-channel-per-pass check of substrate No3_RTV, with its thresholds.
class OWR_DACheckMachine_No3_RTV : public OWR_DACheckMachine_No1
{
    Q_OBJECT
public:
    explicit OWR_DACheckMachine_No3_RTV(QObject *parent = nullptr)
        : OWR_DACheckMachine_No1(parent, 4)
    { }
};

#endif // OWR_DACHECKMACHINE_NO3_RTV_H
