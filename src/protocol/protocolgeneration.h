#ifndef PROTOCOLGENERATION_H
#define PROTOCOLGENERATION_H

#include "protocol/commands/safetycommandgenerator.h"
#include "settings/sensortypeinformation.h"

#include <QByteArray>
#include <QList>

// What one firmware generation of the wired models exchanges: its identity, the texts that
// name it in files, the groups it reads, writes, verifies and puts into settings images, and
// the groups of its settings images. One row per protocol class.
struct ProtocolGeneration
{
    using Group = SafetyCommandGenerator::SensorParamType;
    using Groups = QList<Group>;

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

    // The row of a pair; null for a pair no row describes.
    static const ProtocolGeneration *find(int versionType,
                                          SensorTypeInformation::SensorModel model);
    static const QList<ProtocolGeneration> &all();
};

#endif // PROTOCOLGENERATION_H
