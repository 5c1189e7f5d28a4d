#ifndef STATETYPE_H
#define STATETYPE_H

#include <QMetaType>

// The steps of a configuration write, in the order the transmission view lists them.
enum StateType : int {
    WriteStartProcess = 0,
    ParametersWrite = 1,
    ReferenceAreaWrite = 2,
    ProtectAreaWrite = 3,
    WarningAreaWrite = 4,
    MutingAreaWrite = 5,
    WriteEndProcess = 6,
    SensorRestart = 7
};

Q_DECLARE_METATYPE(StateType)

#endif // STATETYPE_H
