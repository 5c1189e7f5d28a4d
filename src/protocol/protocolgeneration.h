#ifndef PROTOCOLGENERATION_H
#define PROTOCOLGENERATION_H

#include "protocol/commands/safetycommandgenerator.h"
#include "settings/sensortypeinformation.h"

#include <QByteArray>
#include <QList>

class QObject;
class SafetyProtocol;
class SafetyProtocolCommand;

// Everything the protocol layer chooses for one (version index, model) pair: its identity, the
// texts that name it in files, the groups it reads, writes, verifies and puts into settings
// images, and the protocol class, request builder and reply judge it is spoken with. One row
// per pair, in the order in which a sensor object makes the protocols; every factory of
// protocol objects is a look-up in these rows.
struct ProtocolGeneration
{
    using Group = SafetyCommandGenerator::SensorParamType;
    using Groups = QList<Group>;
    using ProtocolMaker = SafetyProtocol *(*)(QObject *parent);
    using BuilderMaker = SafetyCommandGenerator *(*)(QObject *parent);
    using JudgeMaker = SafetyProtocolCommand *(*)(QObject *parent);

    int versionType;
    SensorTypeInformation::SensorModel model;
    QByteArray versionCode;
    // The version record of a settings image; empty: the image has none.
    QByteArray versionCodeForFiles;
    Groups readList;
    Groups writeList;
    Groups parameterGroups;
    // IPAddress is left out when the caller excludes the address settings.
    Groups imageList;
    ProtocolMaker makeProtocol;
    BuilderMaker makeBuilder;
    JudgeMaker makeJudge;
    // The builder an areas machine writes zones with; the pair's own builder but for VN 1.
    BuilderMaker makeAreaBuilder;

    // The row of a pair; null for a pair no row describes.
    static const ProtocolGeneration *find(int versionType,
                                          SensorTypeInformation::SensorModel model);
    static const QList<ProtocolGeneration> &all();
    // The pair's row, else the model's first row, else the first row of all: for the areas
    // machine, which writes with some builder for any pair.
    static const ProtocolGeneration &findOrFirst(int versionType,
                                                 SensorTypeInformation::SensorModel model);
};

#endif // PROTOCOLGENERATION_H
