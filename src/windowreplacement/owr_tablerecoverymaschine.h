#ifndef OWR_TABLERECOVERYMASCHINE_H
#define OWR_TABLERECOVERYMASCHINE_H

#include "owr_abstractmachine.h"

#include <QVector>

// After an interrupted run (the sensor's contamination-incomplete flag is set) fetches the table
// to write back: this sensor's restoration file, else the sensor's backup table where the
// product keeps one. Only a whole table of values in the DA range is handed on.
class OWR_TableRecoveryMaschine : public OWR_AbstractMachine
{
    Q_OBJECT
public:
    explicit OWR_TableRecoveryMaschine(QObject *parent = nullptr);

    void initializeParameter() override
    {
        m_writeTableValue.clear();
        m_readProblem.clear();
    }
    QVector<int> writeTableValue() const { return m_writeTableValue; }
    // count values, each 0 to 4095.
    static bool isWholeTable(const QVector<int> &table, int count);

public Q_SLOTS:
    void receiveContamiTable(const QVector<int> &datas);

Q_SIGNALS:
    void getContamiBackupTableSignal();
    void noRecoverySignal();
    void nextFileRecoverySignal();
    void nextGetContamiBackupTableSignal();

private Q_SLOTS:
    void entryStartState();
    void entryCheckContamiIncompleteState();
    void entryCheckContamiRecoveryFileExistsState();
    void entryReadRecoveryFileState();
    void entryReadContamiBackupTableState();
    void entryCheckWriteContamiTableState();
    void entryEndState();
    void entryErrorState();

private:
    QVector<int> m_writeTableValue;
    // Why the restoration file was refused, naming it; empty when it was read.
    QString m_readProblem;
};

#endif // OWR_TABLERECOVERYMASCHINE_H
