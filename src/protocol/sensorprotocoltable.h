#ifndef SENSORPROTOCOLTABLE_H
#define SENSORPROTOCOLTABLE_H

#include "settings/sensortypeinformation.h"

#include <QList>

#include <functional>

class QObject;
class SafetyProtocol;

// The protocol classes a sensor object makes, one row per firmware pair, in the order in
// which they are made; where two rows name one pair, the first one is the active protocol.
// The standard table is the protocol column of ProtocolGeneration; tests make their own.
class SensorProtocolTable
{
public:
    using SensorModel = SensorTypeInformation::SensorModel;
    using Maker = std::function<SafetyProtocol *(QObject *parent)>;
    struct Row
    {
        int versionType;
        SensorModel model;
        Maker make;
    };

    // A row for the protocol class P of the pair, made with P(QObject *parent).
    template<typename P> SensorProtocolTable &add(int versionType, SensorModel model)
    {
        return add(versionType, model,
                   [](QObject *parent) -> SafetyProtocol * { return new P(parent); });
    }
    SensorProtocolTable &add(int versionType, SensorModel model, const Maker &make);

    const QList<Row> &rows() const { return m_rows; }
    bool contains(int versionType, SensorModel model) const;
    // A new protocol of the pair's first row; null when no row names the pair.
    SafetyProtocol *create(int versionType, SensorModel model, QObject *parent) const;

    // The application's rows: every supported firmware pair, in ProtocolGeneration's order.
    static SensorProtocolTable standard();

private:
    const Row *find(int versionType, SensorModel model) const;

    QList<Row> m_rows;
};

#endif // SENSORPROTOCOLTABLE_H
