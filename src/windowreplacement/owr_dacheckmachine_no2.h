#ifndef OWR_DACHECKMACHINE_NO2_H
#define OWR_DACHECKMACHINE_NO2_H

#include "owr_dacheckmachine_no1.h"

// The one-channel-per-pass check of substrate No2, with its thresholds.
class OWR_DACheckMachine_No2 : public OWR_DACheckMachine_No1
{
    Q_OBJECT
public:
    explicit OWR_DACheckMachine_No2(QObject *parent = nullptr) : OWR_DACheckMachine_No1(parent, 1)
    { }
};

#endif // OWR_DACHECKMACHINE_NO2_H
