#ifndef PINASSIGN_RTV_H
#define PINASSIGN_RTV_H

#include "abstractpinaassigntablemodel.h"
#include "connectorpins.h"

#include <QMap>

// The connector pin table of an EtherCAT model. Every rebuild starts from the default texts;
// a later rule overwrites an earlier one, so encoders win over muting over interlock over the
// auxiliary outputs.
class PinAssign_RTV : public AbstractPinAassignTableModel
{
    Q_OBJECT
public:
    PinAssign_RTV(QTableWidget *table, QObject *parent);

    void setSensorSettings(SafetyData::SafetySensorSettings *settings) override;
    QStringList headerLabels() const override;
    virtual void updateEncoderRows(SafetyData::SafetySensorSettings *settings);

protected:
    // Assigns the group's pins, translated in `context`.
    void assignPins(const ConnectorPins::PinText *pins, int count, const char *context);

private:
    void fillPinNumbers();
    void resetPinTexts();
    void updateAuxiliaryOutputRows(SafetyData::SafetySensorSettings *settings);
    void updateInterlockRows(SafetyData::SafetySensorSettings *settings);
    void updateMutingRows(SafetyData::SafetySensorSettings *settings);
    void writePinTexts();

    QMap<int, QString> m_pinTexts;
};

#endif // PINASSIGN_RTV_H
