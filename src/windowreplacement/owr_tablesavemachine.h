#ifndef OWR_TABLESAVEMACHINE_H
#define OWR_TABLESAVEMACHINE_H

#include "owr_abstractmachine.h"

#include <QVector>

// Reads the sensor's contamination table and keeps it as the restoration file; a file of an
// earlier run stays as it is.
class OWR_TableSaveMachine : public OWR_AbstractMachine
{
    Q_OBJECT
public:
    explicit OWR_TableSaveMachine(QObject *parent = nullptr);

    void initializeParameter() override;
    void setTableEntryCount(int count) { m_tableEntryCount = count; }
    QVector<int> contamiTable() const { return m_contamiTable; }
    // The first entry-count values of a reply that has at least that many; none otherwise.
    void receiveContamiTable(const QVector<int> &datas);

Q_SIGNALS:
    void getContamiTableSignal();

private Q_SLOTS:
    void entryStartState();
    void entryGetContamiTableState();
    void entryContamiTableSaveState();
    void entryEndState();
    void entryErrorState();

private:
    int m_tableEntryCount = 0;
    QVector<int> m_contamiTable;
};

#endif // OWR_TABLESAVEMACHINE_H
