#ifndef OWR_DACHECKMACHINE_NO5_H
#define OWR_DACHECKMACHINE_NO5_H

#include "owr_dacheckmachine_no3.h"

// The all-channel check of substrate No5: only the high readings are held to a threshold, and
// there is no channel selection to write, the channels running on their own DA settings.
class OWR_DACheckMachine_No5 : public OWR_DACheckMachine_No3
{
    Q_OBJECT
public:
    explicit OWR_DACheckMachine_No5(QObject *parent = nullptr) : OWR_DACheckMachine_No3(parent, 5)
    { }

protected Q_SLOTS:
    void entryChangeChannelState_Func() override
    {
        log(QStringLiteral("OWR_DACheckMachine_No5::entryChangeChannelState_Func"));
        emit nextStateSignal();
    }
};

#endif // OWR_DACHECKMACHINE_NO5_H
