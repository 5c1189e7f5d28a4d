#ifndef OWR_MACHINE_H
#define OWR_MACHINE_H

#include "owr_abstractrebootmachine.h"
#include "owr_contamidatamachine.h"
#include "owr_contamidetail.h"

#include "link/sharpgeneraldata.h"

#include <QList>
#include <QMap>
#include <QMetaObject>
#include <QVector>

class MasterSlaveSetting;
class OWR_AbstractSubstrateCheckMachine;

// The window replacement procedure: a fixed chain of steps, each run by one sub-machine that
// only this machine is connected to. Requests of the running step leave as this machine's
// signals; the answers come back through it. A failure before anything was changed ends the
// run; one after the preparation first returns the sensor's parameters.
class OWR_Machine : public OWR_AbstractMachine
{
    Q_OBJECT
public:
    // Keys of the steps.
    enum Step {
        StartCheckStep = 0,
        RecoveryStep = 1,
        TableSaveStep = 2,
        PreparationStep = 3,
        SubstrateCheckStep = 4,
        DACalculationStep = 5,
        TableWriteStep = 6,
        DACheckStep = 7,
        ReturnStep = 8,
    };

    explicit OWR_Machine(QObject *parent = nullptr);

    void setTableEntryCount(int count) { m_tableEntryCount = count; }
    OWR_AbstractMachine *stepMachine(int key) const { return m_stepMachines.value(key); }
    // The decided substrate of the run, NoSelect (6) before.
    int substrateNumber() const;
    // The run's error text and those of its steps, then the created files.
    QString failureMessage() const;

public Q_SLOTS:
    void receiveInformation(const QVector<SharpGeneralData> &sharpINDatas);
    void receiveErrorInformation(const QString &errMsg);
    void receiveContamiVersion(const QByteArray &data);

Q_SIGNALS:
    // Requests.
    void getInformationSignal();
    void getContamiVersionSignal();
    void getMSSettingSignal();
    void getConfigurationListSignal();
    void getContamiIncompleteFlagSignal();
    void getContamiLowSignal();
    void getContamiHighSignal();
    void getContamiTableSignal();
    void getContamiBackupTableSignal();
    void changeSettingModeSignal();
    void changeNormalModeSignal();
    void setContamiIncompleteSignal(bool flag);
    void setContamiLowThresholdSignal(int value);
    void setContamiHighThresholdSignal(int value);
    void getLockoutStateSignal();
    void setDeveloperModeSignal(int value);
    void setContamiChSignal(int value);
    void setContamiDaSignal(int value);
    void setContamiChDaSignal(int ch, int value);
    void setContamiAverageCountSignal(int value);
    void writeContamiTable(QVector<int> datas);
    void flashWriteStartSignal();
    void crcCalculation();
    void reConnectSignal();
    void writeConfirmSignal();
    void rebootRequestSignal(RebootType startType);
    void getContamiDataSignal(OWR_ContamiDataMachine::ContamiDataGetType contamiGetType);
    // Answers.
    void setInformationSignal();
    void contamiVersionPassSignal();
    void receiveContamiVersionSignal(QByteArray data);
    void setMSSettingSignal(MasterSlaveSetting *data);
    void setConfigurationListSignal();
    void setConfigurationDataSignal(SharpGeneralData sharpCRData);
    void setContamiTableSignal(QVector<int> datas);
    void correctionWriteDone(QByteArray receiveData);
    void reConnectSuccess();
    void reConnectFailed();
    void settingModeReadySignal();
    void normalModeReadySignal();
    void configurationWriteDoneSignal();
    void rebootedSignal();
    void errorRebootedSignal();
    void setLockoutStateSignal(bool state);
    void setContamiAveSignal(OWR_ContamiDetail datas);
    void failedContamiAveSignal();
    void flashWriteStartRedadySignal();
    void crcCalculationDone();
    void commandRetryCountError();
    void forceDisconnectedError();
    // A value write failed; title names the value in the user's words.
    void configurationWriteFailedSignal(SharpGeneralData data, QString title,
                                        RunEndCause::Cause cause);
    void writeConfirmed(SafetyProtocolCommand::ConfirmStatus status);
    // Progress and result.
    void stateUpdate(QString msg);
    void failureSignal(QString title, QString msg);

private Q_SLOTS:
    void entryStartState();
    void entryStartCheckState();
    void entryContamiIncompleteCheckState();
    void entrycheckRecoveryTableWriteState();
    void entryTableSaveState();
    void entryPreparationState();
    void entrySubstrateCheckState();
    void entryDACalcState();
    void entryTableWriteState();
    void entryContamiCheckState();
    void entryReturnParamState();
    void entryErrorReturnParamState();
    void entryEndState();
    void entryErrorState();

private:
    void stopSteps();
    void resetRun();
    void connectStep(int key);
    // Puts the machine of the decided substrate under the step; false when there is none.
    bool chooseStep(int key, const QMap<int, OWR_AbstractMachine *> &machines);
    void startStep(int key);
    QVector<int> savedTable() const;
    void progress(const char *text);

    int m_tableEntryCount = 0;
    QMap<int, OWR_AbstractMachine *> m_stepMachines;
    QMap<int, OWR_AbstractMachine *> m_substrateCheckMachines;
    QMap<int, OWR_AbstractMachine *> m_daCalculationMachines;
    QMap<int, OWR_AbstractMachine *> m_daCheckMachines;
    QMap<int, OWR_AbstractMachine *> m_returnParameterMachines;
    QList<QMetaObject::Connection> m_stepConnections;
};

#endif // OWR_MACHINE_H
