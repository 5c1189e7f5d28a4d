#ifndef DECODERRIG_H
#define DECODERRIG_H

#include "firstvnprotocol.h"
#include "signalrecorder.h"

#include "areas/areaobject.h"
#include "areas/areatablemodel.h"
#include "areas/regionobject.h"
#include "catalogue/pluginsmanager.h"
#include "protocol/commands/safetyprotocolcommandfactory.h"
#include "settings/safetysensorsettings.h"

// An encoder input setting's switch, pulses of encoders 1 and 2, error tolerance and number
// of patterns.
inline QList<int> encoderFields(const EncoderInputSetting &encoder)
{
    return { encoder.enabled(), encoder.encoderPulse(0), encoder.encoderPulse(1),
             encoder.errorTolerance(), int(encoder.patterns().size()) };
}

// A pattern's use type, speed monitoring, static area, and from and to speeds of that area.
inline QList<long> patternFields(const EncoderPatternSetting &pattern)
{
    return { long(pattern.type()), long(pattern.checkSpeed()), long(pattern.staticArea()),
             pattern.independ1_or_Static12_FromSpeed_2Input(),
             pattern.independ1_or_Static12_ToSpeed_2Input() };
}

// A protocol of one pair with its judge and an area table of the pair, and a record of the
// protocol's signals: replies are fed through the judge's signals as the link would.
struct DecoderRig
{
    explicit DecoderRig(int version = 0,
                        SensorTypeInformation::SensorModel model = SensorTypeInformation::VN)
        : protocol(version, model),
          judge(SafetyProtocolCommandFactory::create(version, model, &protocol)),
          recorder(&protocol)
    {
        PluginsManager::instance()->setModelAndVersion(model, version);
        // As the sensor object lays out its table for a sensor of the pair.
        table.setMaxRange(20000);
        table.setVersionType(version, model);
        table.setRegionCount(3);
        table.updateAreaTypes(true);
        protocol.createCommandGenerator();
        protocol.setProtocolCommand(judge);
        protocol.setAreaModel(&table);
    }

    SafetyData::SafetySensorSettings &settings() { return *protocol.sensorSettings(); }
    QSharedPointer<AreaObject> area(int row) const { return table.remoteArea(row); }
    RegionObject *region(int row, RegionType::RegionTypeEnum type, int id) const
    {
        const QSharedPointer<AreaObject> a = area(row);
        return a ? qobject_cast<RegionObject *>(a->region(type, id)) : nullptr;
    }
    // A sensing reply: width, active areas, area input delay code 01, dual protection.
    void sense(int activeAreas, bool dual, int width = 0)
    {
        emit judge->geneSettingReadCommandDone(SafetyCommandGenerator::hexNumber(width, 2)
                                               + SafetyCommandGenerator::hexNumber(activeAreas, 2)
                                               + "01" + (dual ? "01" : "00"));
    }

    AreaTableModel table;
    FirstVnProtocol protocol;
    SafetyProtocolCommand *judge;
    SignalRecorder recorder;
};

#endif // DECODERRIG_H
