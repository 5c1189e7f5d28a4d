/*
 * Turns the group lists of a protocol's generation row into read requests, write records and the
 * settings image. generationOf picks the row, groupRecords has the builder make a record for each
 * group, and the other functions choose the list and the form. The builder and settings come from
 * the protocol, so both must be in place before records are wanted.
 */
#include "generationrequests.h"

#include "safetyprotocol_t05.h"
#include "settingsimage.h"

namespace GenerationRequests {

QByteArrayList readRequests(SafetyProtocol_t05 &protocol)
{
    SafetyCommandGenerator *generator = protocol.commandGenerator();
    QByteArrayList requests;
    // Keeps one entry per group even without a builder, whereas groupRecords then returns an empty
    // list.
    for (const ProtocolGeneration::Group group : generationOf(protocol).readList)
        requests.append(generator ? generator->readCommand(group) : QByteArray());
    return requests;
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
    // Static because a reference to it is returned. Its lists are empty, so an unknown pair leads
    // to no requests and no records.
    static const ProtocolGeneration none {};
    const ProtocolGeneration *row
        = ProtocolGeneration::find(protocol.versionType(), protocol.model());
    return row ? *row : none;
}

QByteArray writeRecords(SafetyProtocol_t05 &protocol, const SafetyProtocol::RecordJoin &join,
                        SafetyData::SafetySensorSettings *settings,
                        const SafetyProtocol::AreaList &areas)
{
    return join(groupRecords(protocol, generationOf(protocol).writeList, settings, areas, true));
}

ProtocolGeneration::Groups imageGroups(const SafetyProtocol_t05 &protocol, bool excludeIpAddress)
{
    // A copy, so that taking a group out leaves the shared row as it is.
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
    // Both lists are built from the same settings and areas, and both in request form (false),
    // unlike writeRecords, which joins the reply form.
    const QByteArrayList records = groupRecords(protocol, groups, settings, areas, false);
    const QByteArrayList areaRecords = protocol.buildAreaWriteCommands(settings, areas, false);
    return SettingsImage::build(
        protocol, infoJoin, requestJoin,
        SettingsImage::writeSequence(protocol, versionRecord, records, areaRecords));
}

} // namespace GenerationRequests
