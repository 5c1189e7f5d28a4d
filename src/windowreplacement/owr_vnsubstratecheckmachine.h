#ifndef OWR_VNSUBSTRATECHECKMACHINE_H
#define OWR_VNSUBSTRATECHECKMACHINE_H

#include "owr_abstractsubstratecheckmachine.h"

// VN: an FPGA from 211A on tells the substrate by the firmware; an older one by the channel 1
// reading at the end of a DA sweep from 1000 to 3000.
class OWR_VNSubstrateCheckMachine : public OWR_AbstractSubstrateCheckMachine
{
    Q_OBJECT
public:
    explicit OWR_VNSubstrateCheckMachine(QObject *parent = nullptr);

    // No3 or its RTV variant when the FPGA decides, NoSelect when the sweep must.
    static SubstrateNumber substrateOfVersions(const QString &fpgaVersion,
                                               const QString &firmwareVersion);
    // The sweep's decision from the channel 1 average at its last DA value.
    static SubstrateNumber substrateOfSweep(int channel1Average);

private Q_SLOTS:
    void entryStartState();
    void entryCheckFpgaVersionState();
    void entryChangeSettingModeState();
    void entrySetChannelState();
    void entrySetDaState();
    void entryChangeNormalModeState();
    void entryCalcAverageState();
    void entryCheckState();
    void entrySelectState();
    void entryEndState();
    void entryErrorState();

protected:
    void createStates() override;

private:
    int m_daStart = 1000;
    int m_daEnd = 3000;
    int m_da = 0;
    int m_daPitch = 100;
    int m_threshold = 400;
};

#endif // OWR_VNSUBSTRATECHECKMACHINE_H
