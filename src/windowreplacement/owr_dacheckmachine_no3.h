#ifndef OWR_DACHECKMACHINE_NO3_H
#define OWR_DACHECKMACHINE_NO3_H

#include "owr_abstractdacheckmachine.h"

// The check that reads all channels at once: with channel 0 and DA 0 the sensor runs on its
// table, alternating between the low and the high values; one reading of each level is kept.
// Substrate No3; No4 and No5 are built on it.
class OWR_DACheckMachine_No3 : public OWR_AbstractDACheckMachine
{
    Q_OBJECT
public:
    explicit OWR_DACheckMachine_No3(QObject *parent = nullptr) : OWR_DACheckMachine_No3(parent, 2)
    { }

protected:
    OWR_DACheckMachine_No3(QObject *parent, int substrate);
    void createStates() override;

protected Q_SLOTS:
    virtual void entryChangeChannelState_Func();

private Q_SLOTS:
    void entryStartState();
    void entryChangeSettingModeState();
    void entryChangeChannelState();
    void entryChangeDAValueState();
    void entryChangeNormalModeState();
    void entryGetContamiValueState();
    void entryContamiAverageAppendState();
    void entryCheckAverageState();
    void entryEndState();
    void entryErrorState();

private:
    int m_readings = 0;
};

#endif // OWR_DACHECKMACHINE_NO3_H
