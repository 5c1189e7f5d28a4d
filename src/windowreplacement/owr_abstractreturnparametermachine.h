#ifndef OWR_ABSTRACTRETURNPARAMETERMACHINE_H
#define OWR_ABSTRACTRETURNPARAMETERMACHINE_H

#include "owr_abstractrebootmachine.h"

#include <QVector>

// Puts the sensor back into its operating configuration at the end of a window replacement
// and on its error path: reconnection, one flash write with, on the error path, the saved
// contamination table written back and verified, the thresholds of the substrate, channel, DA,
// average count and developer mode back to 0, the incomplete mark, checksum and restart.
// The state graph is the subclass's.
class OWR_AbstractReturnParameterMachine : public OWR_AbstractMachine
{
    Q_OBJECT
public:
    explicit OWR_AbstractReturnParameterMachine(QObject *parent = nullptr);

    void initializeParameter() override;
    void setWriteContamiTable(bool write) { m_isWriteContamiTable = write; }
    void setWriteContamiTableValue(const QVector<int> &table) { m_writeContamiTableValue = table; }
    int lowThreshold() const { return m_lowThreshold; }
    int highThreshold() const { return m_highThreshold; }

public Q_SLOTS:
    void changedSettingMode();
    void flashWriteStartRedadySignal();
    void configurationWriteDone();
    void crcCalculationDone();
    void rebooted();
    void errorRebooted();
    void correctionWriteDone(const QByteArray &receiveData);
    void receiveContamiTable(const QVector<int> &datas);
    void infoRead(const QVector<SharpGeneralData> &sharpINDatas);
    void reConnectSuccess();
    void reConnectFailed();

Q_SIGNALS:
    void nextWriteContamiSignal();
    void changeSettingModeSignal();
    void flashWriteStartSignal();
    void setContamiIncompleteSignal(bool flag);
    void setContamiLowThresholdSignal(int value);
    void setContamiHighThresholdSignal(int value);
    void setContamiChSignal(int value);
    void setContamiDaSignal(int value);
    void setContamiChDaSignal(int ch, int value);
    void setContamiAverageCountSignal(int value);
    void setDeveloperModeSignal(int value);
    void crcCalculation();
    void rebootRequestSignal(RebootType startType);
    void writeContamiTable(QVector<int> datas);
    void getContamiTableSignal();
    void reConnectSignal();

protected Q_SLOTS:
    void entryStartState();
    void entryReConnectionState();
    void entryChangeSettingModeState();
    void entrySetFlashWriteStartState();
    void entryCheckContamiTableWriteState();
    void entryWriteContamiTableState();
    void entryReadContamiTableState();
    void entryVerifyContamiTableState();
    void entrySetContamiLowThresholdState();
    void entrySetContamiHighThresholdState();
    void entrySetContamiDAState();
    void entrySetDeveloperModeState();
    void entrySetContamiIncompleteState();
    void entryCrcCalculationState();
    void entryRebootState();
    void entryEndState();
    void entryErrorState();

protected:
    // Builds the states once; each concrete constructor calls it.
    virtual void createStates() = 0;
    // Whether the incomplete mark stays as it is after the table was written back.
    virtual bool keepsIncompleteFlag() const;
    // The part of the graph every return shares up to the thresholds: Start, ReConnection,
    // ChangeSettingMode, SetFlashWriteStart, the table branch, both thresholds. The error and
    // end states are the subclass's; the last state returned is the high threshold.
    QList<QState *> createLeadingStates(QAbstractState *error);
    void writeFixedValue(const char *label,
                         void (OWR_AbstractReturnParameterMachine::*signal)(int));
    void writeThreshold(const char *name, const char *label, int value,
                        void (OWR_AbstractReturnParameterMachine::*signal)(int));

    bool m_isWriteContamiTable = false;
    int m_lowThreshold = -1;
    int m_highThreshold = -1;
    QVector<int> m_writeContamiTableValue;
    QVector<int> m_readContamiTableValue;
};

#endif // OWR_ABSTRACTRETURNPARAMETERMACHINE_H
