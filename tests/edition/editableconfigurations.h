#ifndef EDITABLECONFIGURATIONS_H
#define EDITABLECONFIGURATIONS_H

#include "sensorpairs.h"

#include "simethercatconfiguration.h"
#include "simfullconfiguration.h"
#include "simwiredconfiguration.h"

#include "edition/editiontransmission.h"

// The configurations of the simulated sensor that the configuration page tests start from.
namespace EditableConfigurations {

// A complete configuration of the pair, written record by record from its layouts. The RTVQ
// keeps its encoder input off with its signals not on the hardware inputs.
inline SimFixture configurationOf(const SensorPair &pair)
{
    using S = SensorTypeInformation;
    if (pair.model == S::RTV || pair.model == S::RTVQ) {
        SimFixture fixture = SimEtherCatConfiguration::fixture(pair.model == S::RTV);
        if (pair.model == S::RTVQ)
            fixture.records["SR1A"][1] = '0';
        return fixture;
    }
    return pair.model == S::VNQ ? SimWiredConfiguration::vnq(pair.version - 1)
                                : SimWiredConfiguration::vn(pair.version);
}

// The same with the functions the pages let a user set together. The laser-off mode is off:
// the page empties the laser-off area as it loads it (no zone, comment or delay of its own),
// and the fixture's laser-off area holds a full area. The EtherCAT sensors' interlock is off:
// it takes the inputs that their muting, which stays on, needs.
inline SimFixture withFunctionsTheEditorsTake(SimFixture fixture)
{
    for (const char *extendedFunctions : { "SR0A", "SR14" }) {
        const auto record = fixture.records.find(extendedFunctions);
        if (record != fixture.records.end() && record->startsWith("11"))
            (*record)[1] = '0';
    }
    if (fixture.product.contains("RTV")) {
        QByteArray &interlocks = fixture.records["SR04"];
        interlocks = QByteArray("00000022").repeated(interlocks.size() / 8);
    }
    return fixture;
}

// The same configuration dated today, as the Confirm step dates what it writes.
inline SimFixture datedToday(const SimFixture &fixture)
{
    return SimFullConfiguration::withDate(fixture, EditionTransmission::stampDate().toLatin1());
}

} // namespace EditableConfigurations

#endif // EDITABLECONFIGURATIONS_H
