/*
 * Delegates to one variant model at a time: an enabled encoder input selects the encoder variant,
 * a missing or disabled one the static variant, and null settings keep the current one.
 */
#include "rtvqbitassignfront.h"

#include "basebitassign.h"
#include "settings/safetysensorsettings.h"

RtvqBitAssignFront::RtvqBitAssignFront(QTableWidget *table, QObject *parent)
    : AbstractPinAassignTableModel(table, parent)
{ }

RtvqBitAssignFront::~RtvqBitAssignFront()
{
    delete m_variantModel;
}

void RtvqBitAssignFront::setSensorSettings(SafetyData::SafetySensorSettings *settings)
{
    AbstractPinAassignModel::setSensorSettings(settings);
    if (settings) {
        const EncoderInputSetting *encoder = settings->encoderInputSetting();
        selectVariant(encoder && encoder->enabled() ? EncoderVariant : StaticVariant);
    }
    m_variantModel->setSensorSettings(settings);
}

QStringList RtvqBitAssignFront::headerLabels() const
{
    return m_variantModel ? m_variantModel->headerLabels() : QStringList();
}

void RtvqBitAssignFront::selectVariant(int variant)
{
    if (variant == m_variant)
        return;
    m_variant = variant;
    delete m_variantModel;
    // Cleared before createVariant runs, so that headerLabels, if called meanwhile, returns an
    // empty list instead of using the deleted model.
    m_variantModel = nullptr;
    m_variantModel = createVariant(variant);
}
