/*
 * Keeps one table of sensor identities that tests can walk in full or search by name. Two family
 * lists are joined into a third, and each list is built on first use and then shared by later
 * calls. A pair found here is passed to withIdentity, which stamps its product and firmware on a
 * simulated sensor, while isEtherCat tells a test which family's expectations apply.
 */
#ifndef SENSORPAIRS_H
#define SENSORPAIRS_H

#include "simfixture.h"

#include "settings/sensortypeinformation.h"

#include <QByteArray>
#include <QList>

// The (version index, model) pairs with the identity a sensor of the pair announces: its
// product and a firmware text of its line.
struct SensorPair
{
    // The key for sensorPair, which returns the first match, so a name must stay unique over both
    // lists.
    const char *name;
    SensorTypeInformation::SensorModel model;
    int version;
    QByteArray product;
    QByteArray firmware;
};

inline const QList<SensorPair> &vnAndVnqPairs()
{
    using S = SensorTypeInformation;
    static const QList<SensorPair> pairs = {
        { "VN 0", S::VN, 0, "ZEB-05VN", "00.09.03" },
        { "VN 1", S::VN, 1, "ZEB-05VN", "01.00.03" },
        { "VN 2", S::VN, 2, "ZEB-05VN", "02.00.03" },
        { "VN 3", S::VN, 3, "ZEB-05VN", "02.01.03" },
        { "VN 4", S::VN, 4, "ZEB-05VN", "02.02.03" },
        { "VN 5", S::VN, 5, "ZEB-05VN", "02.03.03" },
        { "VN 6", S::VN, 6, "ZEB-05VN", "12.03.03" },
        { "VN 7", S::VN, 7, "ZEB-05VN", "02.04.03" },
        { "VN 8", S::VN, 8, "ZEB-05VN", "12.04.03" },
        { "VNQ 1", S::VNQ, 1, "ZEB-05VNQ", "01.00.03" },
        { "VNQ 2", S::VNQ, 2, "ZEB-05VNQ", "01.01.03" },
        { "VNQ 3", S::VNQ, 3, "ZEB-05VNQ", "01.02.03" },
        { "VNQ 4", S::VNQ, 4, "ZEB-05VNQ", "01.03.03" },
        { "VNQ 5", S::VNQ, 5, "ZEB-05VNQ", "01.04.03" },
    };
    return pairs;
}

inline const QList<SensorPair> &etherCatPairs()
{
    using S = SensorTypeInformation;
    static const QList<SensorPair> pairs = {
        { "RTV 1", S::RTV, 1, "ZEB-05RTV", "01.00.02" },
        { "RTVQ 1", S::RTVQ, 1, "ZEB-05RTVQ", "01.00.02" },
    };
    return pairs;
}

// All sixteen pairs.
inline const QList<SensorPair> &allSensorPairs()
{
    // Copies the entries in order, so the VN and VNQ pairs come first and the EtherCAT pairs last.
    static const QList<SensorPair> pairs = vnAndVnqPairs() + etherCatPairs();
    return pairs;
}

// Compares the text, not the pointer. An unknown name stops at the assertion; where assertions are
// compiled out, the caller gets "VN 0", the first entry.
inline const SensorPair &sensorPair(const char *name)
{
    for (const SensorPair &pair : allSensorPairs()) {
        if (qstrcmp(pair.name, name) == 0)
            return pair;
    }
    Q_ASSERT_X(false, "sensorPair", name);
    return allSensorPairs().first();
}

// A simulated sensor that announces the pair's identity.
inline SimFixture withIdentity(const SensorPair &pair,
                               SimFixture fixture = SimFixture::withDefaults())
{
    // The fixture is taken by value: the caller's own stays unchanged, and its other settings
    // carry over.
    fixture.product = pair.product;
    fixture.firmware = pair.firmware;
    return fixture;
}

inline bool isEtherCat(const SensorPair &pair)
{
    return pair.model == SensorTypeInformation::RTV || pair.model == SensorTypeInformation::RTVQ;
}

#endif // SENSORPAIRS_H
