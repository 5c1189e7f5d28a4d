// The reply decoders of the first VN message set, fed any reply text: the setting groups, the
// encoder input, the area replies and the scan. The judge checks a reply's length before it
// hands the text on, but later generations pass other lengths to the same decoders, so they
// are fed here directly. The first byte chooses the decoder (bits 0-3) and, for an area reply,
// the area (bits 4-6) and second zone (bit 7); the rest is the reply's text after its status.
// The first generation's own protocol class works on an area table of a first-generation sensor
// with four areas, after a muting reply has given every area its muting zone.
#include "areas/areatablemodel.h"
#include "fuzzapplication.h"
#include "fuzzregistry.h"
#include "protocol/commands/safetyprotocolcommandfactory.h"
#include "protocol/safetyprotocol_t05_v01.h"

namespace {
RegionDataArgs areaRecord(uint8_t setup, const QByteArray &text)
{
    RegionDataArgs record;
    record.areaNumber = ((setup >> 4) & 0x07) - 1; // -1 to 6: the reference row, missing rows
    record.secondZone = setup & 0x80;
    record.warningIndex = record.secondZone ? 1 : 0;
    record.data = text;
    record.rawData = text;
    return record;
}
} // namespace

VAROLAN_FUZZ_TARGET(t05replies)
{
    if (size < 1)
        return 0;
    const uint8_t setup = data[0];
    const QByteArray text = FuzzApplication::bytes(data + 1, size - 1);

    AreaTableModel table;
    table.setMaxRange(20000);
    table.setVersionType(0, SensorTypeInformation::VN);
    table.setRegionCount(3);
    table.updateAreaTypes(true);
    SafetyProtocol_t05_v01 protocol;
    protocol.createCommandGenerator();
    SafetyProtocolCommand *judge
        = SafetyProtocolCommandFactory::create(0, SensorTypeInformation::VN, &protocol);
    protocol.setProtocolCommand(judge);
    protocol.setAreaModel(&table);
    emit judge->geneSettingReadCommandDone("01040101");
    emit judge->mutingReadCommandDone("0100002207D007D0"
                                      "0100002207D007D0");

    switch (setup & 0x0F) {
    case 0:
        emit judge->geneSettingReadCommandDone(text);
        break;
    case 1:
        emit judge->projInfoReadCommandDone(text, (setup >> 4) * 32);
        break;
    case 2:
        emit judge->areaSeqReadCommandDone(text);
        break;
    case 3:
        emit judge->edmReadCommandDone(text);
        emit judge->interlockReadCommandDone(text);
        emit judge->masSlaReadCommandDone(text);
        break;
    case 4:
        emit judge->mutingReadCommandDone(text);
        break;
    case 5:
        emit judge->encInputReadCommandDone(text);
        break;
    case 6:
        emit judge->extendedEncoderReadCommandDone(text);
        break;
    case 7:
        emit judge->respTimeReadCommandDone(text);
        break;
    case 8:
        emit judge->refMoniReadCommandDone(text);
        emit judge->addressReadCommandDone(text);
        break;
    case 9:
        emit judge->protAreaReadCommandDone(areaRecord(setup, text));
        break;
    case 10:
        emit judge->warnAreaReadCommandDone(areaRecord(setup, text));
        break;
    case 11:
        emit judge->mutAreaReadCommandDone(areaRecord(setup, text));
        break;
    case 12:
        emit judge->refAreaReadCommandDone((setup >> 4) & 0x03, text);
        break;
    case 13: {
        RegionDataArgs record = areaRecord(setup, text);
        record.resolutionType = (setup >> 4) & 0x03;
        protocol.fetchRegionData(RegionType::ProtectionRegionType, record);
        break;
    }
    default:
        protocol.fetchSensorReadData(text);
        protocol.fetchPDData(text);
        break;
    }
    // Whatever was decoded, the lists built from it hold.
    protocol.applyLaserOffMode();
    protocol.buildAreaWriteCommands(protocol.sensorSettings(), protocol.allAreas(2), true);
    return 0;
}
