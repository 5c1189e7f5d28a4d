#ifndef OWR_PREPARATIONMACHINE_H
#define OWR_PREPARATIONMACHINE_H

#include "owr_abstractrebootmachine.h"

#include "link/sharpgeneraldata.h"

// Prepares the sensor for measuring the new window: setting mode, the thresholds read and kept
// for a later return, the calibration marked incomplete so that an interrupted run is found
// next time, the thresholds switched off, a restart, a lockout check, setting mode again and
// the developer mode on.
class OWR_PreparationMachine : public OWR_AbstractMachine
{
    Q_OBJECT
public:
    explicit OWR_PreparationMachine(QObject *parent = nullptr);

    // The "developer_mode" value that switches the mode on.
    static int developerModeValue() { return s_developerModeValue; }
    static void setDeveloperModeValue(int value) { s_developerModeValue = value; }

    void setLockoutState(bool state);

public Q_SLOTS:
    void changedSettingMode();
    void setConfigurationData(const SharpGeneralData &sharpCRData);
    void configurationWriteDone();
    void rebooted();
    void errorRebooted();

Q_SIGNALS:
    void changeSettingModeSignal();
    void getContamiLowSignal();
    void getContamiHighSignal();
    void setContamiIncompleteSignal(bool flag);
    void setContamiLowThresholdSignal(int value);
    void setContamiHighThresholdSignal(int value);
    void rebootRequestSignal(RebootType startType);
    void getLockoutStateSignal();
    void setDeveloperModeSignal(int value);

private Q_SLOTS:
    void entryStartState();
    void entryChangeSettingModeState();
    void entryGetContamiLowState();
    void entryGetContamiHighState();
    void entrySetContamiIncompleteState();
    void entrySetContamiLowDisableState();
    void entrySetContamiHighDisableState();
    void entryRebootState();
    void entryGetLockoutState();
    void entryCheckLockoutState();
    void entryChangeDeveloperModeState();
    void entryEndState();
    void entryErrorState();

private:
    // VNQ and RTVQ keep no low threshold.
    static bool hasLowThreshold();

    int m_requestType = 0; // 1 low, 2 high threshold read pending
    bool m_lockoutState = false;
    static int s_developerModeValue;
};

#endif // OWR_PREPARATIONMACHINE_H
