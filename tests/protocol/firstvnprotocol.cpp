#include "firstvnprotocol.h"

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

void FirstVnProtocol::buildReadCommands()
{
    SafetyCommandGenerator *generator = commandGenerator();
    QList<QByteArray> requests;
    for (ParamType group : parameterGroups())
        requests.append(generator ? generator->readCommand(group) : QByteArray());
    sendReadBatch(requests, QStringLiteral("setting"));
}

SafetyData::SafetyOperatingStatus FirstVnProtocol::parseSensorData(const QByteArray &data)
{
    // Mode, area, error, last error, lockout, OSSD 1, warning 1, OSSD 2, warning 2 (not
    // kept), muting, reset requests, encoder speed.
    QByteArray rest = data;
    SafetyData::SafetyOperatingStatus status;
    fetchOperationMode(rest, status);
    parseStatusFields(rest, status);
    fetchErrorStatus(rest, status);
    fetchLastErrorNumber(rest, status);
    fetchLockoutStatus(rest, status);
    fetchOssdStatus(rest, status);
    fetchWarningStatus(rest, status);
    appendOssdStatus(rest, status);
    skipStatusFlags(rest);
    fetchMutingStatus(rest, status);
    fetchResetRequest(rest, status);
    fetchEncoderSpeed(rest, status);
    return status;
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
