#ifndef GENERATIONREQUESTS_H
#define GENERATIONREQUESTS_H

#include "protocolgeneration.h"
#include "safetyprotocol.h"

class SafetyProtocol_t05;

// The request lists a firmware class builds from its group lists.
namespace GenerationRequests {
// Appends the read request of every group behind what is queued. On an empty queue it
// starts sending and returns what the send gives; behind queued requests it returns true.
// Without a builder nothing is queued and the result is false.
bool queueReads(SafetyProtocol_t05 &protocol, const ProtocolGeneration::Groups &groups);
// Appends the requests, skipping empty ones, with the same rule; an empty batch is reported
// complete at once.
bool queueRequests(SafetyProtocol_t05 &protocol, const QByteArrayList &requests);
// The record of every group, in request or read-reply form; a group the builder gives
// nothing for is left out, and there are none without a builder.
QByteArrayList groupRecords(SafetyProtocol_t05 &protocol, const ProtocolGeneration::Groups &groups,
                            SafetyData::SafetySensorSettings *settings,
                            const SafetyProtocol::AreaList &areas, bool asReadReplies);

// The row of the protocol's pair; an empty row for a pair the table lacks.
const ProtocolGeneration &generationOf(const SafetyProtocol_t05 &protocol);
// The operations of a firmware class, driven by its row.
bool readGroups(SafetyProtocol_t05 &protocol);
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
