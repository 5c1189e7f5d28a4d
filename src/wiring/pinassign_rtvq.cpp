/*
 * Replaces the encoder rule so that hardware-wired encoders claim four pins, and four more when
 * encoders 3 and 4 are in use.
 */
#include "pinassign_rtvq.h"

#include "settings/safetysensorsettings.h"

PinAssign_RTVQ::PinAssign_RTVQ(QTableWidget *table, QObject *parent) : PinAssign_RTV(table, parent)
{ }

void PinAssign_RTVQ::updateEncoderRows(SafetyData::SafetySensorSettings *settings)
{
    const EncoderInputSetting *encoder = settings->encoderInputSetting();
    if (!encoder || !encoder->enabled() || !encoder->hardwareInputUsed())
        return;
    // Uses the RTV's translation context, so both models share these translations.
    assignPins(ConnectorPins::Encoder12, 4, "PinAssign_RTV");
    if (encoder->encoder34Use())
        assignPins(ConnectorPins::Encoder34, 4, "PinAssign_RTVQ");
}
