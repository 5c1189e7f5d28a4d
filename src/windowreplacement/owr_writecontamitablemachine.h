#ifndef OWR_WRITECONTAMITABLEMACHINE_H
#define OWR_WRITECONTAMITABLEMACHINE_H

#include "owr_abstractrebootmachine.h"

#include <QVector>

// Writes a contamination table in one flash write, has the sensor compute its checksum and
// confirm the write, then reads the table back and compares it with what was written. A
// verified write clears a pending recovery table.
class OWR_WriteContamiTableMachine : public OWR_AbstractMachine
{
    Q_OBJECT
public:
    explicit OWR_WriteContamiTableMachine(QObject *parent = nullptr);

    void setWriteContamiTableValue(const QVector<int> &table) { m_writeContamiTableValue = table; }
    void setRebootType(RebootType type) { m_rebootType = type; }
    QVector<int> readContamiTableValue() const { return m_readContamiTableValue; }

public Q_SLOTS:
    void settingModeReadySignal();
    void flashWriteStartRedadySignal();
    void correctionWriteDone(const QByteArray &receiveData);
    void receiveContamiTable(const QVector<int> &datas);
    void rebooted();
    void errorRebooted();
    void crcCalculationDone();

Q_SIGNALS:
    void changeSettingModeSignal();
    void flashWriteStartSignal();
    void rebootRequestSignal(RebootType startType);
    void crcCalculation();
    void writeContamiTable(QVector<int> datas);
    void getContamiTableSignal();

private Q_SLOTS:
    void entryStartState();
    void entrySettingModeState();
    void entryFlashWriteStateStateState();
    void entryContamiTableWriteStateState();
    void entryCrcCalculationStateState();
    void entryRebootWaitState();
    void entryContamiTableReadStateState();
    void entryContamiTableReadVerifyStateState();
    void entryEndState();
    void entryErrorState();

private:
    RebootType m_rebootType = ConfirmReboot;
    QVector<int> m_writeContamiTableValue;
    QVector<int> m_readContamiTableValue;
};

#endif // OWR_WRITECONTAMITABLEMACHINE_H
