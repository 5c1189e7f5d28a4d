#include "generationrequests.h"

#include "safetyprotocol_t05.h"
#include "settingsimage.h"

namespace GenerationRequests {

bool queueReads(SafetyProtocol_t05 &protocol, const ProtocolGeneration::Groups &groups)
{
    SafetyCommandGenerator *generator = protocol.commandGenerator();
    if (!generator)
        return false;
    QByteArrayList requests;
    for (const ProtocolGeneration::Group group : groups)
        requests.append(generator->readCommand(group));
    return queueRequests(protocol, requests);
}

bool queueRequests(SafetyProtocol_t05 &protocol, const QByteArrayList &requests)
{
    QByteArrayList rest;
    for (const QByteArray &request : requests) {
        if (!request.isEmpty())
            rest.append(request);
    }
    if (rest.isEmpty()) {
        // Nothing queued: a machine waiting for this batch is told it is complete.
        protocol.appendCommands({});
        return false;
    }
    // The first request finds the queue empty or not; its send decides the result.
    const bool result = protocol.appendCommand(rest.takeFirst());
    protocol.appendCommands(rest);
    return result;
}

QByteArrayList groupRecords(SafetyProtocol_t05 &protocol, const ProtocolGeneration::Groups &groups,
                            SafetyData::SafetySensorSettings *settings,
                            const SafetyProtocol::AreaList &areas, bool asReadReplies)
{
    QByteArrayList records;
    SafetyCommandGenerator *generator = protocol.commandGenerator();
    if (!generator)
        return records;
    for (const ProtocolGeneration::Group group : groups) {
        const QByteArray record = generator->writeCommand(group, settings, areas, asReadReplies);
        if (!record.isEmpty())
            records.append(record);
    }
    return records;
}

const ProtocolGeneration &generationOf(const SafetyProtocol_t05 &protocol)
{
    static const ProtocolGeneration none {};
    const ProtocolGeneration *row
        = ProtocolGeneration::find(protocol.versionType(), protocol.model());
    return row ? *row : none;
}

bool readGroups(SafetyProtocol_t05 &protocol)
{
    return queueReads(protocol, generationOf(protocol).readList);
}

QByteArray writeRecords(SafetyProtocol_t05 &protocol, const SafetyProtocol::RecordJoin &join,
                        SafetyData::SafetySensorSettings *settings,
                        const SafetyProtocol::AreaList &areas)
{
    return join(groupRecords(protocol, generationOf(protocol).writeList, settings, areas, true));
}

ProtocolGeneration::Groups imageGroups(const SafetyProtocol_t05 &protocol, bool excludeIpAddress)
{
    ProtocolGeneration::Groups groups = generationOf(protocol).imageList;
    if (excludeIpAddress)
        groups.removeAll(SafetyCommandGenerator::IPAddress);
    return groups;
}

QByteArray settingsImage(SafetyProtocol_t05 &protocol, const SafetyProtocol::RecordJoin &infoJoin,
                         const SafetyProtocol::RecordJoin &requestJoin,
                         const QByteArray &versionRecord, const ProtocolGeneration::Groups &groups)
{
    SafetyData::SafetySensorSettings *settings = protocol.sensorSettings();
    const SafetyProtocol::AreaList areas = protocol.allAreas(1);
    const QByteArrayList records = groupRecords(protocol, groups, settings, areas, false);
    // TODO(i15): the area write list in request form.
    const QByteArrayList areaRecords;
    return SettingsImage::build(
        protocol, infoJoin, requestJoin,
        SettingsImage::writeSequence(protocol, versionRecord, records, areaRecords));
}

} // namespace GenerationRequests
