/*
 * Reads and writes the settings of a sensor as one request or record per parameter group, using
 * the command generator of the base class. One group list drives both directions, so its order is
 * the order of the read requests and of the joined records.
 */
#include "firstvnprotocol.h"

#include "protocol/vnstatusfields.h"

FirstVnProtocol::FirstVnProtocol(int versionType, SensorModel model, QObject *parent)
    : SafetyProtocol_t05(versionType, model, parent)
{ }

QList<FirstVnProtocol::ParamType> FirstVnProtocol::parameterGroups() const
{
    using G = SafetyCommandGenerator;
    return { G::Sensing,      G::ProjectInfo,      G::AreaSequence, G::EDM,
             G::Interlock,    G::ReferenceMonitor, G::Muting,       G::MasterSlave,
             G::EncoderInput, G::IPAddress,        G::ResponseTime };
}

bool FirstVnProtocol::buildReadCommands()
{
    SafetyCommandGenerator *generator = commandGenerator();
    QList<QByteArray> requests;
    // Without a generator the batch still has one entry per group, each empty, whereas the write
    // below adds no records and joins an empty list.
    for (ParamType group : parameterGroups())
        requests.append(generator ? generator->readCommand(group) : QByteArray());
    return sendReadBatch(requests, QStringLiteral("setting"));
}

SafetyData::SafetyOperatingStatus FirstVnProtocol::parseSensorData(const QByteArray &data)
{
    // The parser works on a copy, so the caller's bytes stay as they are.
    QByteArray rest = data;
    return VnStatusFields::parseFirst(*this, rest);
}

QByteArray FirstVnProtocol::buildWriteCommands(const RecordJoin &join,
                                               SafetyData::SafetySensorSettings *settings,
                                               const AreaList &areas)
{
    SafetyCommandGenerator *generator = commandGenerator();
    QByteArrayList records;
    for (ParamType group : parameterGroups()) {
        if (generator)
            records.append(generator->writeCommand(group, settings, areas, true));
    }
    return join(records);
}
