/*
 * Ties the common VN protocol to the first firmware generation without adding state of its own.
 * Requests, group lists, write records and settings images come from GenerationRequests, which is
 * handed this object; scan status decoding goes to VnStatusFields.
 */
#include "safetyprotocol_t05_v01.h"

#include "generationrequests.h"
#include "vnstatusfields.h"

SafetyProtocol_t05_v01::SafetyProtocol_t05_v01(QObject *parent)
    : SafetyProtocol_t05_v01(0, SensorTypeInformation::VN, parent)
{ }

SafetyProtocol_t05_v01::SafetyProtocol_t05_v01(int versionType, SensorModel model, QObject *parent)
    : SafetyProtocol_t05(versionType, model, parent)
{ }

// True may only mean that the reads were appended behind requests already queued; on an empty
// queue it is the result of the send itself.
bool SafetyProtocol_t05_v01::buildReadCommands()
{
    return sendReadBatch(GenerationRequests::readRequests(*this), QStringLiteral("setting"));
}

QList<SafetyProtocol::ParamType> SafetyProtocol_t05_v01::parameterGroups() const
{
    return GenerationRequests::generationOf(*this).parameterGroups;
}

QByteArray SafetyProtocol_t05_v01::buildWriteCommands(const RecordJoin &join,
                                                      SafetyData::SafetySensorSettings *settings,
                                                      const AreaList &areas)
{
    return GenerationRequests::writeRecords(*this, join, settings, areas);
}

QByteArray SafetyProtocol_t05_v01::buildSettingsImage(const RecordJoin &infoJoin,
                                                      const RecordJoin &requestJoin,
                                                      bool excludeIpAddress)
{
    // excludeIpAddress acts only through the group list chosen here, and the empty argument stands
    // where later generations pass their version record.
    return GenerationRequests::settingsImage(
        *this, infoJoin, requestJoin, QByteArray(),
        GenerationRequests::imageGroups(*this, excludeIpAddress));
}

SafetyData::SafetyOperatingStatus SafetyProtocol_t05_v01::parseSensorData(const QByteArray &data)
{
    // The parser takes its fields off the front of the buffer, so it works on a copy of the const
    // reply.
    QByteArray rest = data;
    return VnStatusFields::parseFirst(*this, rest);
}
