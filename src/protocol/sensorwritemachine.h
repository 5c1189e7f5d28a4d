#ifndef SENSORWRITEMACHINE_H
#define SENSORWRITEMACHINE_H

#include "safetyprotocol.h"

#include "link/runendcause.h"

#include <QPointer>
#include <QStateMachine>

#include <memory>

class AreaTableModel;
class AreasCommandMachine;
class ParametersCommandMachine;
class QState;
class SingleCommandMachine;

// Writes a whole configuration inside one flash write: flash start, every parameter group,
// then the areas, each payload written and read back, then flash end with the codes complete
// and confirm. Any failure or cancel between flash start and flash end ends the flash write
// with the discard code, and nothing more is written once the discard is under way.
class SensorWriteMachine : public QStateMachine
{
    Q_OBJECT
public:
    using AreaList = SafetyProtocol::AreaList;
    enum Phase { FlashStart = 0, Parameters = 1, Areas = 2, FlashEnd = 3 };

    explicit SensorWriteMachine(QObject *parent = nullptr);
    ~SensorWriteMachine() override;

    // Binds the machine and its two sub-machines to a protocol (not owned); the areas are
    // written by the variant of the protocol's model. Only the first call binds.
    void setProtocol(SafetyProtocol *protocol);
    // What ended the last write: the link's loss, or a failure (a group or zone refused or
    // read back otherwise, no answer); none for a write that succeeded, was cancelled on a
    // live link or still runs.
    RunEndCause::Cause endCause() const { return m_end.cause(); }
    // Not owned; the machine's own object stands in until one is given.
    void setSensorSettings(SafetyData::SafetySensorSettings *settings);
    void setAreas(const AreaList &areas);
    int versionType() const;
    int model() const;
    bool isSucceeded() const { return m_succeeded; }
    Phase phase() const { return m_phase; }
    ParametersCommandMachine *parametersMachine() const { return m_parameters.get(); }
    AreasCommandMachine *areasMachine() const { return m_areas.get(); }

Q_SIGNALS:
    // A cancel request.
    void errorStateCleared();
    void jumpToErrorState();
    // The areas hold a zone the sensor cannot number: the write ends before its first request.
    void zonesRefused();
    void flashWriteStarted();
    void parameterCountUpdated(int max, int value);
    void parameterWriteSucceeded();
    void parameterWriteFailed();
    void referenceAreaCountUpdated(int current);
    void protectionAreaCountUpdated(int current);
    void warningAreaCountUpdated(int current);
    void mutingAreaCountUpdated(int current);
    void referenceAreaWriteSucceeded();
    void protectAreaWriteSucceeded();
    void warningAreaWriteSucceeded();
    void mutingAreaWriteSucceeded();
    void referenceAreaWriteFailed();
    void protectAreaWriteFailed();
    void warningAreaWriteFailed();
    void mutingAreaWriteFailed();
    void flashWriteFinished(SafetyProtocolCommand::ConfirmStatus status);
    void flashWriteStartFailed();
    void flashWriteEndFailed();

private Q_SLOTS:
    void enterStartState();
    void enterParametersWrite();
    void enterAreasWrite();
    void completeWriteProcess();
    void confirmWriteProcess();
    void discardWriteProcess();
    void enterEndState();
    void enterErrorState();
    void finishParameterWrite();
    void stopStateMachine();

private:
    void buildStates();
    void relayAreaSignals();
    // Nothing more is written in this run.
    void haltSubMachines(bool stopThem);
    // The protocol has a link and it is down.
    bool isLinkLost() const;
    // A sub-machine's write ended: its cause is the write's unless one came first.
    void noteSubMachineEnd(const SingleCommandMachine *single);
    // The failure signal of the phase the write stopped in, unless already given.
    void reportPhaseFailure();
    // While the groups are written their read-backs decode into a container of their own: the
    // configuration being written may be the protocol's own, and a decoder that resets a part
    // (the sensing reply resets the auxiliary outputs, which hold the muting switch) would
    // change what the later groups write.
    void divertReadBacks();
    void restoreReadBacks();
    void restoreAreaModel();

    QPointer<SafetyProtocol> m_protocol;
    // Held here, not as QObject children: a child of a state machine would join its graph.
    std::unique_ptr<ParametersCommandMachine> m_parameters;
    std::unique_ptr<AreasCommandMachine> m_areas;
    std::unique_ptr<SafetyData::SafetySensorSettings> m_ownSettings;
    QPointer<SafetyData::SafetySensorSettings> m_settings;
    std::unique_ptr<SafetyData::SafetySensorSettings> m_readBacks;
    QPointer<SafetyData::SafetySensorSettings> m_protocolSettings;
    bool m_diverted = false;
    QPointer<AreaTableModel> m_protocolAreas;
    bool m_areasDiverted = false;
    AreaList m_areaList;
    bool m_succeeded = false;
    bool m_phaseFailureReported = false;
    Phase m_phase = FlashStart;
    RunEndCause m_end;
};

#endif // SENSORWRITEMACHINE_H
