#ifndef GENERATIONREQUESTS_H
#define GENERATIONREQUESTS_H

#include "protocolgeneration.h"
#include "safetyprotocol.h"

class SafetyProtocol_t05;

// The request lists a firmware class builds from its group lists.
namespace GenerationRequests {
// The builder's read request of every group the generation reads; an empty request for each
// when there is no builder.
QByteArrayList readRequests(SafetyProtocol_t05 &protocol);
// The record of every group, in request or read-reply form; a group the builder gives
// nothing for is left out, and there are none without a builder.
QByteArrayList groupRecords(SafetyProtocol_t05 &protocol, const ProtocolGeneration::Groups &groups,
                            SafetyData::SafetySensorSettings *settings,
                            const SafetyProtocol::AreaList &areas, bool asReadReplies);

// The row of the protocol's pair; an empty row for a pair the table lacks.
const ProtocolGeneration &generationOf(const SafetyProtocol_t05 &protocol);
// The reply-form records of the groups the generation writes, joined.
QByteArray writeRecords(SafetyProtocol_t05 &protocol, const SafetyProtocol::RecordJoin &join,
                        SafetyData::SafetySensorSettings *settings,
                        const SafetyProtocol::AreaList &areas);
// The image groups of the row, IPAddress left out when excluded.
ProtocolGeneration::Groups imageGroups(const SafetyProtocol_t05 &protocol, bool excludeIpAddress);
// The image of the protocol's own settings and project-side areas with these groups.
QByteArray settingsImage(SafetyProtocol_t05 &protocol, const SafetyProtocol::RecordJoin &infoJoin,
                         const SafetyProtocol::RecordJoin &requestJoin,
                         const QByteArray &versionRecord, const ProtocolGeneration::Groups &groups);
} // namespace GenerationRequests

#endif // GENERATIONREQUESTS_H
