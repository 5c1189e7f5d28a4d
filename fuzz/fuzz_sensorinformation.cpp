// The VNQ sensor-information reply ("SI00") and the VNQ 1.3 scan status, fed any text, and what
// they decode to handed to the diagnostic input/output table as the diagnostic page and the
// monitor's panel hand it. The first byte chooses the reader (bit 0); the rest is the reply's
// text after its status.
#include "diagnostics/iotable.h"
#include "fuzzapplication.h"
#include "fuzzregistry.h"
#include "protocol/safetyvexprotocol_t05_ver1_3_x.h"
#include "settings/safetysensorsettings.h"

VAROLAN_FUZZ_TARGET(sensorinformation)
{
    if (size < 1)
        return 0;
    const QByteArray text = FuzzApplication::bytes(data + 1, size - 1);
    static SafetyVexProtocol_t05_Ver1_3_X protocol;
    static SafetyData::SafetySensorSettings settings(nullptr, protocol.model());
    static IOTable table;
    table.setSensorSettings(&settings);
    if (data[0] & 1)
        table.setOperatingStatus(protocol.parseSensorData(text));
    else
        table.setSensorInformation(protocol.defaultSensorInformation(text));
    return 0;
}
