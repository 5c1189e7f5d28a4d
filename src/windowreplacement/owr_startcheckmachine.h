#ifndef OWR_STARTCHECKMACHINE_H
#define OWR_STARTCHECKMACHINE_H

#include "owr_abstractmachine.h"

#include "link/sharpgeneraldata.h"

class MasterSlaveSetting;

// The first step of a window replacement: reads the sensor's information, contamination
// version, master/slave setting, value list and contamination-incomplete flag, and refuses a
// sensor in lockout or with the master/slave function on before anything is changed.
class OWR_StartCheckMachine : public OWR_AbstractMachine
{
    Q_OBJECT
public:
    explicit OWR_StartCheckMachine(QObject *parent = nullptr);

    // Hexadecimal text; true exactly for 1.
    static bool incompleteFlagOf(const QString &value);

public Q_SLOTS:
    void setInformation();
    void setContamiVersionPass();
    void receiveContamiVersionSignal(const QByteArray &data);
    void setConfigurationList();
    void receiveMSSetting(MasterSlaveSetting *data);
    void setConfigurationDataSignal(const SharpGeneralData &sharpCRData);

Q_SIGNALS:
    void getInformationSignal();
    void getContamiVersionSignal();
    void getMSSettingSignal();
    void getConfigurationListSignal();
    void getContamiIncompleteSignal();

private Q_SLOTS:
    void entryStartState();
    void entrySensorInfoState();
    void entryContamiVersionState();
    void entryMSSettingState();
    void entrySharpInDeviceStateCheckState();
    void entryGetConfigurationListState();
    void entryGetContamiIncompleteState();
    void entryEndState();
    void entryErrorState();

private:
    int m_waitingIncompleteFlag = 0;
};

#endif // OWR_STARTCHECKMACHINE_H
