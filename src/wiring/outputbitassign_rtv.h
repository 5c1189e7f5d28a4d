#ifndef OUTPUTBITASSIGN_RTV_H
#define OUTPUTBITASSIGN_RTV_H

#include "abstractpinaassigntablemodel.h"
#include "bitassignnames.h"

// The RTV's output process data (sensor to controller), 55 rows that no setting changes. The
// table is left as it is until the first configuration arrives.
class OutputBitAssign_RTV : public AbstractPinAassignTableModel
{
    Q_OBJECT
public:
    OutputBitAssign_RTV(QTableWidget *table, QObject *parent);

    void setSensorSettings(SafetyData::SafetySensorSettings *settings) override;
    QStringList headerLabels() const override;

protected:
    void fillTypeColumn();
    void setDefaultNames();
    void applyNames();

private:
    void nameNumbered(int firstRow, int count, const QString &label, const QString &word);

    BitRowNames m_rowNames;
};

#endif // OUTPUTBITASSIGN_RTV_H
