#ifndef OWR_DACHECKMACHINE_NO4_H
#define OWR_DACHECKMACHINE_NO4_H

#include "owr_dacheckmachine_no3.h"

// The all-channel check of substrate No4: only the high readings are held to a threshold.
class OWR_DACheckMachine_No4 : public OWR_DACheckMachine_No3
{
    Q_OBJECT
public:
    explicit OWR_DACheckMachine_No4(QObject *parent = nullptr) : OWR_DACheckMachine_No3(parent, 3)
    { }
};

#endif // OWR_DACHECKMACHINE_NO4_H
