#ifndef OWR_DACHECKMACHINE_NO1_H
#define OWR_DACHECKMACHINE_NO1_H

#include "owr_abstractdacheckmachine.h"

// The check that takes one channel per pass: sixteen passes write the DA values in table
// order, the low values of channels 1 to 8 and then their high values, and keep one reading of
// the channel each. Substrate No1; No2 and the RTV variant of No3 are built on it.
class OWR_DACheckMachine_No1 : public OWR_AbstractDACheckMachine
{
    Q_OBJECT
public:
    explicit OWR_DACheckMachine_No1(QObject *parent = nullptr) : OWR_DACheckMachine_No1(parent, 0)
    { }

    // 1 to 7 go to the next channel, anything else to channel 1.
    static int nextChannel(int channel);

protected:
    OWR_DACheckMachine_No1(QObject *parent, int substrate);
    void createStates() override;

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
    // The RTV variant of No3 reads all channels at channel select 0 on falling levels and keeps
    // the value of the pass's channel.
    bool channelZero() const;

    int m_channel = 1;
    int m_passCount = 0;
};

#endif // OWR_DACHECKMACHINE_NO1_H
