#ifndef RECORDVALUES_H
#define RECORDVALUES_H

#include "sensorpairs.h"

#include "simethercatconfiguration.h"
#include "simfixture.h"
#include "simwiredconfiguration.h"

#include "settings/sensortypeinformation.h"

#include <QByteArray>
#include <QMetaType>
#include <QVector>

// A value of a record, put in at a place as the sensor keeps it.
struct RecordValue
{
    const char *record;
    int at;
    QByteArray text;
};
Q_DECLARE_METATYPE(QVector<RecordValue>)

// The records a simulated sensor of the pair starts with, the values put in. `tooShort` names
// the first record too short for its value (none: every value went in).
inline SimFixture fixtureWithValues(const SensorPair &pair, const QVector<RecordValue> &values,
                                    const char **tooShort)
{
    using S = SensorTypeInformation;
    SimFixture fixture = pair.model == S::VNQ ? SimWiredConfiguration::vnq(pair.version - 1)
        : pair.model == S::VN                 ? SimWiredConfiguration::vn(pair.version)
                              : SimEtherCatConfiguration::fixture(pair.model == S::RTV);
    *tooShort = nullptr;
    for (const RecordValue &value : values) {
        QByteArray &record = fixture.records[value.record];
        if (record.size() < value.at + value.text.size()) {
            *tooShort = value.record;
            break;
        }
        record.replace(value.at, value.text.size(), value.text);
    }
    return fixture;
}

#endif // RECORDVALUES_H
