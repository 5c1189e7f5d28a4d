/*
 * Declares the table model whose entry point, setSensorSettings(), runs the protected fill and
 * naming steps in a fixed order.
 */
#ifndef INPUTBITASSIGN_RTV_H
#define INPUTBITASSIGN_RTV_H

#include "abstractpinaassigntablemodel.h"
#include "bitassignnames.h"

// The RTV's input process data (controller to sensor), 54 rows of type and name.
class InputBitAssign_RTV : public AbstractPinAassignTableModel
{
    Q_OBJECT
public:
    InputBitAssign_RTV(QTableWidget *table, QObject *parent);

    void setSensorSettings(SafetyData::SafetySensorSettings *settings) override;
    QStringList headerLabels() const override;

protected:
    void fillTypeColumn();
    // Both ends are included, and a later call overwrites an earlier one.
    void setRowNames(int from, int to, const QString &name) { m_rowNames.set(from, to, name); }
    void setDefaultNames();
    void applyNames();
    void updateMutingNames(SafetyData::SafetySensorSettings *settings);
    void updateInterlockNames(SafetyData::SafetySensorSettings *settings);
    void updateEncoderNames(SafetyData::SafetySensorSettings *settings);

private:
    // `entry` counts from 0, the number in the text from 1.
    QString protectionName(int entry, const QString &word) const;

    // Emptied and refilled on each rebuild.
    BitRowNames m_rowNames;
};

#endif // INPUTBITASSIGN_RTV_H
