#ifndef RTVQBITASSIGNFRONT_H
#define RTVQBITASSIGNFRONT_H

#include "abstractpinaassigntablemodel.h"

class BaseBitAssign;

// One direction of the RTVQ process data: picks the static or the encoder layout from the
// configuration's encoder input and lets that variant model fill the shared table.
class RtvqBitAssignFront : public AbstractPinAassignTableModel
{
    Q_OBJECT
public:
    enum Variant { StaticVariant = 0, EncoderVariant = 1, NoVariant = 2 };

    RtvqBitAssignFront(QTableWidget *table, QObject *parent);
    ~RtvqBitAssignFront() override;

    void setSensorSettings(SafetyData::SafetySensorSettings *settings) override;
    QStringList headerLabels() const override;

    BaseBitAssign *variantModel() const { return m_variantModel; }
    int variant() const { return m_variant; }

protected:
    // Subclasses select the static variant from their constructor.
    void selectVariant(int variant);
    virtual BaseBitAssign *createVariant(int variant) = 0;

private:
    BaseBitAssign *m_variantModel = nullptr;
    int m_variant = NoVariant;
};

#endif // RTVQBITASSIGNFRONT_H
